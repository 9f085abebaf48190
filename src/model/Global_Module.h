#pragma once
// Drawing-support globals shared by the windows.
#include <functional>

namespace Global_Module {

// The connection flag, in spite of its name: true once the instrument has answered the identity
// request, false while the editor waits for an answer. Written only through
// MIDI_Module::Set_OnOffLine.
extern bool offline;

// The user level the instrument reports (its edit section's user type); the main window's bank
// view paints differently while it is 1.
extern long long USER_TYPE_ADV;
// Keeps a new user level; the value reported last wins. In multi mode a new level also asks the
// bank view to repaint (through BankViewRedraw, which the main window installs).
void Change_Advanced_type(long long value);
extern std::function<void()> BankViewRedraw;

} // namespace Global_Module
