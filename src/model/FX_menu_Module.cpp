/*
 * Defines the FX clipboard storage; both box pointers start null, the texts empty.
 */
#include "model/FX_menu_Module.h"

namespace FX_menu_Module {

std::unique_ptr<FXBoxObjClass> Copy_FXBox;
std::unique_ptr<FXBoxObjClass> Exchange_FXBox;
std::array<std::string, 2561> Copy_FXChain;
int64_t Copy_FXChain_count = 0;

} // namespace FX_menu_Module
