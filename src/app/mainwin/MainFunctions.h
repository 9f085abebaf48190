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
// A function button (CHANNEL 0, EDIT 1, FILE 2, MIDI 3, WRITE 4) at its place in the browser.
void FunctionButton(BankCont& bank, Int functionType, Int left, Int top, Int height);
// The channel bar's commands: 0 the mixer window, 1 the mixer receive, 3 the write-program
// dialog; every other code does nothing.
void BarButClick(Int code);

} // namespace TMAIN_Module
