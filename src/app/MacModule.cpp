/*
 * Holds the module's globals and loads recent files before the controls' support.
 */
#include "app/MacModule.h"

#include "controls/Visual_Par_Module.h"

namespace MacModule {

bool MACX = false;
bool FLICKER = false;
std::string INI_FILE;

void StartMeUp()
{
    FileHistory("R");
    Visual_Par_Module::LoadAllControlSupport();
}

} // namespace MacModule
