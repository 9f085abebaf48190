#pragma once
// The editor commands that bring a program, a layer or a channel up for editing: the main
// window's EDIT button and double click, the program window's layer tiles and the layer
// window's chooser all come here, so every road opens the same windows with the same data.
#include <cstdint>

namespace CommandModule {

using Int = int64_t;

// True once a program has been put on a channel in this run (the first edit asks the instrument
// for the channel's program when nothing was chosen before, and changes no program).
extern bool Loaded_PN;

// Makes channel 0-15 current and asks the instrument for its program's common part.
void Select_ProgramChannel(Int channel);
// Puts stored program `id` on the channel: the change-program command, the stored program into
// the channel's edit buffer (shown where the channel is current) and the request of its summary.
// IDs outside 1-8191 and channels outside 0-15 change and send nothing.
bool Select_Program(Int channel, Int id);
// Opens the program editor of a channel: the program-common window, or for an organ program the
// organ window (through the main window's "edit-organ" opener until it exists), then shows the
// channel's edit buffer. With show false only the front editor and the requests change.
void Edit_Program(Int channel, bool show);
// Asks for the current channel's program common part and summary.
void Request_PRG_COM(Int channel);
// Opens the layer window on a layer (show true) or switches the open one to it (show false).
// An organ program hides the layer window; an open algorithm window leaves everything as it is.
void Edit_Layer(Int channel, Int layer, bool show);

// Installs the commands where the windows look for them: the main window's "edit-program"
// opener and double click, the program window's tiles, the layer window's chooser, and the list
// refresh after a bulk receive.
void install();
// Takes them out again (tests; a restart installs them anew).
void clear();

} // namespace CommandModule
