// The one layer value text that depends on the platform switch; the tables' formatters take the
// switch as an argument and read no global.
#include "model/PlatformValueTexts.h"

#include "model/MacModule.h"

namespace Mtn_Labels_Module {

std::string PEPLFOPhase(int64_t v) { return PEPLFOPhase(v, MacModule::MACX); }

} // namespace Mtn_Labels_Module
