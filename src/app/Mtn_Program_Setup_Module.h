#pragma once
// Creation of the object model at start-up and the editor's mode change.
#include <cstdint>

namespace Mtn_Program_Setup_Module {

using Int = int64_t;

// The current channel kept for program mode and for multi mode; a mode change restores the
// one of the mode it enters.
extern Int ProgramModeChannel;
extern Int MultiModeChannel;

// Makes the object model anew, in this order: the 501 FX-chain edit objects, the object store,
// the 16 program edit buffers (each channel's program set to 1), current setup 1, the master
// object, the setup edit object; then loads stored multi 1 into the setup edit object and the
// program category names. Raises on the first failure.
void InitializeMtnClass();
// Loads the program category names.
void Category_Vor_Load();
// Switches the editor mode (0 program, 1 multi, 2 song): closes the mode's editor windows,
// stores the mode, restores the channel kept for it, sets where received notes are shown and
// reports the main window as the front editor.
void Change_Mode(Int mode);
// Shows a newly selected program of a channel in the editor; sends nothing. IDs outside 0-8191
// do nothing.
void Select_Prg_Program(Int channel, Int id);

} // namespace Mtn_Program_Setup_Module
