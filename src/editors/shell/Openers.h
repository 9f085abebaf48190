#pragma once
// The named openers: how one part of the editor opens a window that another part builds. A
// window installs its opener by name when it is installed; anyone (the main window, another
// editor, a menu) opens it by that name; a name nothing installed (a test without the
// application's wiring) logs it and opens nothing. Names in use: "global", "aux-fx", "mixer", "mixer-receive",
// "write-program", "write-multi", "edit-program" (installed by the editor commands),
// "edit-multi", "edit-organ" (the organ window), "controls", "info",
// "program-params", "program-params-afresh" (the info page window for the current channel's
// program, the second closing an open one first), "librarian", and the pop-up
// menus "file-program", "midi-program", "file-multi", "midi-multi" (given the screen point).
#include <cstdint>
#include <functional>
#include <string>

namespace TMAIN_Module {

using Int = int64_t;

using Opener = std::function<void(Int x, Int y)>;
void setOpener(const std::string& name, Opener opener);
// Runs the named opener; false (and a log line) when none is installed.
bool open(const std::string& name, Int x = 0, Int y = 0);

} // namespace TMAIN_Module
