/*
 * Forwards name and caption lookups to the tables that hold them, with no range check of its own.
 */
#include "tables/Modul_Module.h"

#include "tables/FXSourceNames.h"
#include "tables/InfoPageCaptions.h"

namespace Modul_Module {

std::string get_FXModControl(Int number) { return get_FXModControl_Vor(number); }
std::string get_FXModControl_Vor(Int number) { return FXSourceNames::name(number); }

std::string Description_Control_Vor(Int number) { return InfoPageCaptions::controlCaption(number); }

} // namespace Modul_Module
