#pragma once
// The modulation menus that show what the program on a channel describes (its info page): the
// control-source menu and the setup controller destination menu. Their rows are the tables'
// (src/tables/Modul_Module.h); the descriptions come from VP_Module::INFOVP.
#include "tables/Modul_Module.h"

namespace Modul_Module {

// The control-source menu for the channel; with globalsOnly the sources a program-level
// control cannot take (note-level ones) are left out. Leaves return control-source numbers.
MenuTree::Node ModContolMenu_Vor(Int channel, bool globalsOnly);
// The setup controller destination menu for the channel: controllers its program describes
// stand in "PARAMETERS" with the connected marker, the rest in "MIDI". Leaves return -1-181.
MenuTree::Node MultiDestMenu_Vor(Int channel);

} // namespace Modul_Module
