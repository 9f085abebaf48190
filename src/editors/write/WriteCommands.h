#pragma once
// The commands that open the write dialogs: Win_Manage_Module::Write_Program (declared in
// src/editors/shell/Win_Manage_Windows.h) and the write of the multi being edited; install() gives the main window's named
// openers "write-program" and "write-multi" to them.
#include <cstdint>

namespace WriteCommands {

// The multi write dialog for the edited multi (mode 11), offered under the name the edit multi
// has. Returns when the dialog has closed.
void Write_Multi();

// Installs the named openers (start-up).
void install();

} // namespace WriteCommands
