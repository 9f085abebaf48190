#pragma once
// Drawing-support globals shared by the windows.
namespace Global_Module {

// The connection flag, in spite of its name: true once the instrument has answered the identity
// request, false while the editor waits for an answer. Written only through
// MIDI_Module::Set_OnOffLine.
extern bool offline;

// The user level the instrument reports (its edit section's user type); the main window's bank
// view paints differently while it is 1.
extern long long Advanced_type;
// Keeps a new user level; the value reported last wins.
void Change_Advanced_type(long long value);

} // namespace Global_Module
