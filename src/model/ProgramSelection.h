#pragma once
// How the model and the MIDI layer show that a channel now plays a program: the name display,
// the channel button and the program list row of the main window
// (Mtn_Program_Setup_Module::Select_Prg_Program, src/app/), which installs itself here when the
// library loads. Until something is installed nothing is shown.
//
// Other windows that show a channel's program (the program librarian's bank list) register a
// Views table with ViewHub<ProgramSelection::Views> (model/ViewHub.h) while open; the installed
// display tells every one of them through shown(), whichever path chose the program.
#include <cstdint>
#include <functional>

namespace ProgramSelection {

using Int = int64_t;

void Select_Prg_Program(Int channel, Int id);
void install(std::function<void(Int channel, Int id)> show);

// The instrument said which channel it plays on (its answer to the get-channel command that
// program mode sends): the installed choice makes that channel the current one, as a press on
// its channel button does (CommandModule::Select_ProgramChannel, src/app/). Until something is
// installed nothing happens. Installing answers the choice installed before.
void Select_ProgramChannel(Int channel);
std::function<void(Int channel)> installChannelChoice(std::function<void(Int channel)> choose);

// The channel's program is named as its edit buffer holds it (its button, and the name display
// for the current channel; Mtn_Program_Setup_Module::showChannelsBuffer, src/app/): the program
// the channel was put on could not be read, and the stored name (or the ID alone) shown for the
// pick is not what the buffer holds. Until something is installed nothing is shown.
void showChannelsBuffer(Int channel);
void installBufferShown(std::function<void(Int channel)> show);

struct Views {
    // The channel (0-15) now plays stored program id.
    std::function<void(Int channel, Int id)> programShown;
};
// Tells every registered Views table that the channel now plays program id.
void shown(Int channel, Int id);

// The current channel changed (a channel in program mode, a zone in multi mode): every window
// that shows the current channel's program (Program Common, the layer window and its pages, the
// organ editor, the algorithm diagram, the layer mixers, the channel button, the librarian's
// highlight) reads it again from that channel's edit buffer, as when a program comes into the
// buffer, so nothing stays of what another channel's program drew. The current layer is kept within the program's layers.
void currentChannelShown();

} // namespace ProgramSelection
