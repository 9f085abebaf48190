#pragma once
// Globals of object transfer and FX chain editing that several subsystems share.
#include <cstdint>

class IOClass;

namespace ObjectModule {

// The one object-transfer object, made on first use.
IOClass& I_O_I();
// Replaces it by a new, idle one (the opening routine, also in a restart).
IOClass& New_I_O_I();
// The number of the FX chain edit object being edited (an index into Declaration_Module::MtnChain).
extern int64_t Cur_Chain;
// Object-data bytes per chunk when objects are read from (IN) and written to (OUT) the instrument;
// 0 at program start, set by the opening routine, the settings file and the MIDI setup window.
extern int64_t Chunk_Size_IN;
extern int64_t Chunk_Size_OUT;

} // namespace ObjectModule
