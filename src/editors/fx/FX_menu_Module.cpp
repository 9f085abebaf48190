/*
 * Holds the two FX box slots, both null until first filled.
 */
#include "editors/fx/FX_menu_Module.h"

namespace FX_menu_Module {

std::unique_ptr<FXBoxObjClass> Copy_FXBox;
std::unique_ptr<FXBoxObjClass> Exchange_FXBox;

} // namespace FX_menu_Module
