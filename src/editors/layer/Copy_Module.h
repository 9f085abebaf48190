#pragma once
// The editor's clipboard of programs, multis, layers, zones and algorithms.
#include <array>
#include <string>

namespace Copy_Module {

// Program clipboard, filled from element 0 up; element 0 is empty when nothing was copied.
// Every entry begins with the program's name padded with blanks (or cut) to 20 bytes.
extern std::array<std::string, 1001> Copy_Program;
// The same for multis.
extern std::array<std::string, 1001> Copy_Setup;
// Layer name padded with zero bytes to 20 bytes, then the layer's data; empty when none.
extern std::string Copy_Layer;
// The same for a multi zone.
extern std::string Copy_Zone;
// The copied program-common part: the 20-byte name field and the 7-bit packed common image, as
// MtnProgClass::PackCommon gives it; empty when none.
extern std::string Copy_ProgCom;
// The copied algorithm; empty when none.
extern std::string Copy_Alg;

} // namespace Copy_Module
