#pragma once
// The main window's mode switch and function buttons, and the seam to the windows that other
// parts of the editor build (global settings, mixer, program editor, file and MIDI menus,
// librarian, write dialog): each installs its opener; an action without one is logged.
#include <cstdint>
#include <functional>
#include <string>

class BankCont;

namespace TMAIN_Module {

using Int = int64_t;

// 0 multi mode, 1 program mode, 2 song mode; 3 and 4 the global-settings window, 5 the master
// auxiliary-FX window.
void Belmar_SelectMode(Int mode);
// A function button (CHANNEL 0, EDIT 1, FILE 2, MIDI 3, WRITE 4) at its place in the browser.
void FunctionButton(BankCont& bank, Int functionType, Int left, Int top, Int height);
// Window commands: 0 mixer, 1 mixer receive, 3 write program, 5 channel bar, 6 on-screen
// controls, 7 parameter info, 8 librarian; other codes do nothing.
void BarButClick(Int code);

// Openers the windows install by name: "global", "aux-fx", "mixer", "mixer-receive",
// "write-program", "write-multi", "edit-program" (installed by the editor commands), "edit-multi",
// "edit-organ" (the organ window), "controls", "info", "librarian",
// and the pop-up menus "file-program", "midi-program", "file-multi", "midi-multi" (given the
// screen point).
using Opener = std::function<void(Int x, Int y)>;
void setOpener(const std::string& name, Opener opener);
// Runs the named opener; false (and a log line) when none is installed.
bool open(const std::string& name, Int x = 0, Int y = 0);

} // namespace TMAIN_Module
