#pragma once
// How the model and the MIDI layer show that a channel now plays a program: the name display,
// the channel button and the program list row of the main window
// (Mtn_Program_Setup_Module::Select_Prg_Program, src/app/), which installs itself here when the
// library loads. Until something is installed nothing is shown.
#include <cstdint>
#include <functional>

namespace ProgramSelection {

using Int = int64_t;

void Select_Prg_Program(Int channel, Int id);
void install(std::function<void(Int channel, Int id)> show);

} // namespace ProgramSelection
