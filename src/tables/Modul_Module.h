#pragma once
// FX modulation source names, physical-control captions, and the item trees of the three
// modulation menus (control source, FX modulation source, setup controller destination). The
// menus are shown by controls/Modul_Menus.h; each builder here gives the whole tree so its
// content is known without a screen.
#include "tables/MenuTree.h"

#include <cstdint>
#include <string>

namespace Modul_Module {

using Int = int64_t;

// The FX pages' text of a source: its row, "MIDI nn" below 128, the empty text from 128 up.
std::string get_FXModControl(Int number);
std::string get_FXModControl_Vor(Int number);

// The info page's caption of a physical-control number.
std::string Description_Control_Vor(Int number);

// The control-source menu for the channel; with globalsOnly the sources a program-level
// control cannot take (note-level ones) are left out. Leaves return control-source numbers.
MenuTree::Node ModContolMenu_Vor(Int channel, bool globalsOnly);
// The FX modulation source menu; it is the same on every call.
MenuTree::Node ModFXMenu_Vor();
// The setup controller destination menu for the channel: controllers its program describes
// stand in "PARAMETERS" with the connected marker, the rest in "MIDI". Leaves return -1-181.
MenuTree::Node MultiDestMenu_Vor(Int channel);

} // namespace Modul_Module
