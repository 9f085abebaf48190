#pragma once
// FX modulation source names, physical-control captions, and the item trees of the three
// modulation menus (control source, FX modulation source, setup controller destination). The
// menus are shown by controls/Modul_Menus.h; each builder gives the whole tree so its content
// is known without a screen. The two menus that show what the channel's program describes are
// built in the model (src/model/ChannelMenus.h).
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

// The FX modulation source menu; it is the same on every call.
MenuTree::Node ModFXMenu_Vor();

} // namespace Modul_Module
