#pragma once
// The FX chain editor's box clipboard holders.
#include "model/FXBoxObjClass.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace FX_menu_Module {

// The copied FX box; absent until the first copy, replaced at each copy.
extern std::unique_ptr<FXBoxObjClass> Copy_FXBox;
// The two boxes being exchanged; replaced when the FX transfer window starts an exchange.
extern std::unique_ptr<FXBoxObjClass> Exchange_FXBox;
// The FX chain clipboard, written at Copy_FXChain_count (Copy_Module::Copy_FXChain_Fun); slot 0 is
// what the menus show and paste.
extern std::array<std::string, 2561> Copy_FXChain;
extern int64_t Copy_FXChain_count;

} // namespace FX_menu_Module
