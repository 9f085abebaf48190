/*
 * Defines the shared FX state, which is zero, empty or false until other code writes it.
 */
#include "tables/FX_Module.h"

namespace FX_Module {

ModTable f_Mod_Exists{};
ModTable f_Mod_No{};
ModTable f_Mod_Adj{};
ModTable f_Mod_Src{};
ModTable f_Mod_Dph{};
ModTable f_MOD_BoxNum{};
ModTable f_MOD_BoxFXID{};

std::array<std::string, 17> ChainMapCaption{};
bool FXCHANGED = false;

} // namespace FX_Module
