#pragma once
// The small pick menus (category, layer, zone) that lists and editors pop up, over the items
// the model builds (Program_Banks_Module::catMainItems, countedItems).
#include "model/Program_Banks_Module.h"

#include <functional>

namespace Program_Banks_Module {

// A pop-up menu of (text, tag) items at a screen position; answers the chosen tag or -1. Tests
// replace the runner (the platform's menu runs its own loop).
using MenuRunner = std::function<Int(const MenuItems& items, Int x, Int y)>;
void setMenuRunner(MenuRunner runner);
Int runMenu(const MenuItems& items, Int x, Int y);
Int PopProgramCatMain(Int x, Int y);
Int PopProgramLayers(Int count, Int x, Int y);
Int PopSetupZones(Int count, Int x, Int y);

} // namespace Program_Banks_Module
