#pragma once
// The two application menu bars. Both carry the same item names (the QAction object names,
// which the menu commands are registered under); only some captions differ. The start-up bar
// is the application's bar until the opening routine installs the main bar.
#include <string>

class QAction;
class QMenuBar;

namespace MenuBarAppVor {
// The main menu bar (File, Edit, Mode, MIDI, Options, View, Help), built on first use and
// anew after the window that showed it is gone.
QMenuBar* instance();
} // namespace MenuBarAppVor

namespace MenuBarAppBlm {
// The start-up menu bar.
QMenuBar* instance();
} // namespace MenuBarAppBlm

namespace MenuBars {
// The item (or menu) of that name in the bar; nullptr when the bar has none.
QAction* item(QMenuBar* bar, const std::string& name);
} // namespace MenuBars
