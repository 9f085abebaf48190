/*
 * Gives the module's shared globals their one definition and start values.
 */
#include "model/MacModule.h"

namespace MacModule {

bool MACX = false;
bool FLICKER = false;
std::string INI_FILE;

} // namespace MacModule
