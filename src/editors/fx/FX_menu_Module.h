#pragma once
// The FX chain editor's box clipboard holders.
#include "model/FXBoxObjClass.h"

#include <memory>

namespace FX_menu_Module {

// The copied FX box; absent until the first copy, replaced at each copy.
extern std::unique_ptr<FXBoxObjClass> Copy_FXBox;
// The two boxes being exchanged; replaced when the FX transfer window starts an exchange.
extern std::unique_ptr<FXBoxObjClass> Exchange_FXBox;

} // namespace FX_menu_Module
