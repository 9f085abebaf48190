/*
 * Defines the three developer switches, all off at program start.
 */
#include "tools/Debug_Module.h"

namespace Debug_Module {

bool DEBUGNRPN_WIN = false;
bool DebExtra_ON = false;
bool DebugOb_Win = false;

} // namespace Debug_Module
