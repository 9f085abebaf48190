#pragma once
// The commands that open the write dialogs: Win_Manage_Module::Write_Program (declared in
// src/editors/shell/Win_Manage_Windows.h), the write of the multi being edited and of the current layer's
// algorithm; install() gives the main window's named openers "write-program", "write-multi" and
// "write-alg" to them.
//
// The other dialogs of the family open through their own entry points, each modal and returning
// the choice: WriteFX::ShowMe (FX chains, mode 13; 997 for the object loader), WriteAlg::ShowMe
// (mode 0; 997), WriteARP::ShowWrite (33), WriteCCS::ShowWrite (55), WriteObj::ShowMe (songs,
// patterns, presets and intonation tables handed over as images).
#include <cstdint>

namespace WriteCommands {

// The multi write dialog for the edited multi (mode 11), offered under the name the edit multi
// has. Returns when the dialog has closed.
// The write-multi dialog for stored multi `number` (below 1: the current multi).
void Write_Multi(int64_t number = 0);

// The algorithm write dialog for the current layer of the current channel's program (mode 0).
void Write_Algorithm();

// Installs the named openers (start-up).
void install();

} // namespace WriteCommands
