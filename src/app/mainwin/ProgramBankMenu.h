#pragma once
// The context menu on one program of the main window's program list (ID and name columns): copy,
// paste/write, rename, load from and save as an arrangement file, add to the program library,
// delete, info page and program properties. The items depend on the ID's range (factory or
// user) and on whether the slot holds a program; each carries the tag its command runs under.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Menu_Module {

using Int = int64_t;

// The x and y of the most recent program context menu (kept as given; nothing reads them).
extern Int CurX;
extern Int CurY;

struct MenuItem {
    std::string caption; // "-" is a separator
    Int tag = 0;         // 0: runs nothing
    bool enabled = true;
};

// The menu of program id; empty when the ID gets none (0, above 8191, an empty factory slot).
std::vector<MenuItem> programMenuItems(Int id);

// Replaces the pop-up in tests (and headless runs): given the items, answers the chosen tag (0:
// nothing chosen). An empty function restores the real menu.
using MenuRunner = std::function<Int(const std::vector<MenuItem>& items)>;
void setMenuRunner(MenuRunner runner);

// Pops items up (at the mouse, or at the screen point x, y) and answers the chosen tag, 0 for
// none; the runner answers in its place when one is installed.
Int chooseFrom(const std::vector<MenuItem>& items, Int x, Int y, bool atMouse);

// Pops the menu of program id up at the mouse (x, y are recorded only) and runs the chosen
// command. The caller has made the program current on the current channel.
void PopUpPrgInBank(Int id, Int x, Int y);

// Runs the command of a tag on program id: 1 copy, 2 paste/write, 3 save as arrangement file
// (opener "program-file-save", x the ID, y the channel), 4 load/write from arrangement file
// ("program-file-load", likewise), 5 delete, 6 rename, 9 info page, 10 add to the program
// library, 11 program properties; any other tag does nothing.
void HandlerPopUpInBank(Int tag, Int id);

} // namespace Menu_Module
