#pragma once
// The context menu on one multi of the main window's multi list (number and name columns): copy;
// for user multis also paste/write, rename, load/write from and save as a multi arrangement file
// (both through the multi loader) and delete. The items depend on the ID's range (factory or user)
// and on whether the slot holds a multi; each carries the tag its command runs under.
#include "app/mainwin/ProgramBankMenu.h"

#include <vector>

namespace Menu_Module {

// The menu of multi id; empty when the ID gets none (0, above 8191, an empty factory slot).
std::vector<MenuItem> multiMenuItems(Int id);

// Pops the menu of multi id up at the mouse (x, y are recorded only) and runs the chosen command.
// The list has made the multi current before.
void PopUpSetupInBank(Int id, Int x, Int y);

// Runs the command of a tag on multi id: 1 copy, 2 paste/write, 3 save as a multi arrangement
// file and 4 load/write one (the multi loader's "multi-arrangement-save" and
// "multi-arrangement-load"), 5 delete, 6 rename the current multi; any other tag does nothing.
void HandlerPopUpSetupInBank(Int tag, Int id);

} // namespace Menu_Module
