#pragma once
// The Edit menu's copy, paste, write and rename commands of the front editors (program common
// and organ windows, layer window, algorithm windows, multi window) and of the main window's
// stored programs and multis, with the clipboard they share.
#include <cstdint>
#include <string>

namespace EditorCommands {

using Int = int64_t;

// The current program of the channel's edit buffer from the clipboard's program entry: the
// entry is read and checked first (a malformed one is refused with a message and nothing is
// sent), then it becomes the channel's edit program and is sent whole to the instrument's edit
// buffer, so editor and instrument hold the same program. True when it was sent.
bool PasteProgramToChannel(Int channel);
// The clipboard's algorithm into the layer of the channel's program (the function values saved
// with it are not used). True when it was sent.
bool PasteAlgorithm(Int channel, Int layer);
// Copies the layer's algorithm with the function values of its four blocks.
void CopyAlgorithm(Int channel, Int layer);

// Fetches the zone of the edit multi from the instrument and puts it on the zone clipboard.
void CopyZone(Int zone);
// The zone clipboard into zone `zone` of the edit multi, after the entry was checked whole: a
// damaged or foreign entry is refused with a message and nothing changes. True when pasted.
bool PasteZone(Int zone);

// Registers the Edit-command handlers of front editors 100, 101, 102, 103 and 200, the main
// window's copy and paste openers, and the clipboard's progress-window actions; run at start-up.
void install();

} // namespace EditorCommands

namespace Win_Manage_Module {

// A copy, paste or write of a program (kind 138) or multi (155) stored in the instrument under
// number: action 1 fetches it with progress and puts it in the clipboard, action 2 writes the
// clipboard's entry into it, action 3 opens the write dialog. Numbers outside 1-8191 do nothing.
void Editor_ROM_Functions(int64_t kind, int64_t action, int64_t number);

} // namespace Win_Manage_Module
