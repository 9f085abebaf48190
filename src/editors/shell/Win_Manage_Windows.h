#pragma once
// The window half of Win_Manage_Module: the Write Program command and the key behaviour every
// editor window shares (the stored-object commands are the application's: app/EditorCommands.h). The mode, preferences and front-editor state are in
// src/model/Win_Manage_Module.h.
#include "model/Win_Manage_Module.h"

#include <string>

class QWidget;

namespace Win_Manage_Module {

// The Write Program command (src/editors/write/WriteCommands.cpp): in program and multi mode the
// program write dialog for the current channel's edit buffer (a channel on no stored ID is
// offered ID 1; its current program stays 0, as it plays no stored program until a write stores
// it); nothing in song mode. Returns when the dialog has closed.
void Write_Program();
// The key behaviour every editor window shares, by the key's code (the first byte of its
// text; Qt's arrow, Return, Enter and Escape keys mapped to 28-31, 13, 3 and 27): Escape, and
// Command-W on macOS, close the window; Return, Enter and the arrows go to the parameter control
// the mouse last pointed at (a and b are its channel and layer), unless only another window's
// page shows that control (the pointer rests on a window behind): then they step nothing, as a and
// b are not that window's numbers; every other key goes to the
// computer-keyboard note player. The close is deferred to the event loop, so the key event
// that asked for it never touches a window that is gone. True when the key was handled.
bool Win_Key_Down(QWidget* window, Int a, Int b, int code, const std::string& key, bool command);
// The code of a Qt key as Win_Key_Down takes it.
int keyCode(int qtKey, const std::string& text);

} // namespace Win_Manage_Module
