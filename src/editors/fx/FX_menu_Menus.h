#pragma once
// The FX chain editor's menus and transfers: the menu of one box (copy, paste, paste from
// another stored chain, insert, remove, move), the chain's edit menu (copy, paste, import a box)
// and file menu (save, load), and the one entry to the FX transfer window. Every box action
// goes to the instrument and then has the chain read back, so the rack follows the instrument.
#include <cstdint>
#include <string>

namespace FX_menu_Module {

using Int = int64_t;

// The box the last box menu worked on.
extern Int MyIndex;

void PopUpFXChainBev(const std::string& name, Int chain, Int box, Int x, Int y);
// Runs one box menu tag (as PopUpFXChainBev does for the chosen entry).
void boxAction(Int tag, Int chain, Int box);
void InsertFX(Int position);
void RemoveFX(Int box);
void PopFX_ChainEdit(Int chain, Int x, Int y);
void chainEditAction(Int tag, Int chain);
void PopFX_ChainFile(Int chain, Int x, Int y);
void chainFileAction(Int tag, Int chain);
// Opens the FX transfer window for an action; returns when it has closed.
void ReceiveFX(Int action, Int a, Int b);
// The "Select" button of a box: the FX preset selector (opener "fx-preset-select", x the chain,
// y the box), which has the chain read again when it closes.
void selectPreset(Int chain, Int box);
// Writes the chain edit object of the chain being edited (filled from the clipboard or a file)
// into the instrument's edit buffer of that chain, marks it changed, and reads it back.
void sendWholeChain(Int chain);

} // namespace FX_menu_Module
