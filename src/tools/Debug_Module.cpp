#include "tools/Debug_Module.h"

namespace Debug_Module {

bool DEBUGNRPN_WIN = false;

} // namespace Debug_Module
