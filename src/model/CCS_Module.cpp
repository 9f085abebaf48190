#include "model/CCS_Module.h"

namespace CCS_Module {

bool ccsWin_ON = false;

} // namespace CCS_Module
