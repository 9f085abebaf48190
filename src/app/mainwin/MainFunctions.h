#pragma once
// The main window's mode switch and function buttons. The windows other parts of the editor
// build (global settings, mixer, program editor, file and MIDI menus, librarian, write dialog)
// are reached through their openers (editors/shell/Openers.h); an action without one is logged.
#include "editors/shell/Openers.h"

#include <cstdint>
#include <string>

class BankCont;

namespace TMAIN_Module {

using Int = int64_t;

// 0 multi mode, 1 program mode, 2 song mode; 3 and 4 the global-settings window, 5 the master
// auxiliary-FX window.
void Belmar_SelectMode(Int mode);
// A function button (CHANNEL 0, EDIT 1, FILE 2, MIDI 3, WRITE 4) at its place in the browser:
// CHANNEL always, the others in program mode, go to Prog_Functions; the others in multi mode to
// Multi_Functions; in song mode they do nothing.
void FunctionButton(BankCont& bank, Int functionType, Int left, Int top, Int height);
// The function buttons in multi mode (1 EDIT, 2 FILE, 3 MIDI, 4 WRITE; others nothing) and in
// program mode (0 CHANNEL, 1 EDIT, 2 FILE, 3 MIDI, 4 WRITE, 5 the program's Info window; others
// nothing). left, top and height are the button's place in the bank browser: a pop-up menu opens
// at the button's lower-left corner on the screen.
void Multi_Functions(Int functionType, Int left, Int top, Int height);
void Prog_Functions(Int functionType, Int left, Int top, Int height);
// The program functions: 1 the program File menu, 2 the program MIDI menu (both for the bank of
// the current channel's program, at screen x, y), 3 the program editor of the current channel,
// 4 the program's Info window, 5 the channel bar; other codes nothing.
void BarButPClick_prg(Int code, Int x, Int y);
// The channel bar's commands: 0 the mixer window, 1 the mixer receive, 3 the write-program
// dialog; every other code does nothing.
void BarButClick(Int code);

} // namespace TMAIN_Module
