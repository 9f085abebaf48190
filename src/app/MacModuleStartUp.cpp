/*
 * Reads the recent-files list, then loads the controls' support.
 */
#include "app/MacModuleFiles.h"

#include "controls/Visual_Par_Module.h"

namespace MacModule {

void StartMeUp()
{
    FileHistory("R");
    Visual_Par_Module::LoadAllControlSupport();
}

} // namespace MacModule
