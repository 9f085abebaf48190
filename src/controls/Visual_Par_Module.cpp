#include "controls/Visual_Par_Module.h"

namespace Visual_Par_Module {

void LoadAllControlSupport()
{
    // The parameter controls draw their LEDs and value boxes themselves for now; their
    // pictures come here when the controls take them.
}

} // namespace Visual_Par_Module
