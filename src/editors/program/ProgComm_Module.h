#pragma once
// The one routine through which every program-common edit is applied: the channel's edit buffer
// takes the value, the instrument is told (a parameter message, the extra parameters' class-1
// message, or one deferred dump of the whole common part of that channel), and then the open
// windows that show the value repaint it; a failing view cannot keep the edit from the buffer or
// the instrument, which come first.
#include <cstdint>

namespace ProgComm_Module {

using Int = int64_t;

// Applies one changed program-common value of a channel (0-15) and parameter (0-402). Called by
// the program pages' dispatch after it has cached the value.
void COM_Parameter(Int channel, Int parameter, Int value);

// Installs COM_Parameter into the program pages' hook (start-up; again after a reset).
void install();

} // namespace ProgComm_Module
