#pragma once
// The right-click menu of a key map row: "Copy <name>", "Paste <clipboard's name>" (while the
// clipboard holds a key map) and "Delete <name>". Copy fills the key map clipboard; Paste writes
// the clipboard's key map to the instrument under the row's ID (asking first when a key map is
// stored there) and into the store; Delete asks and deletes it on the instrument, and the store
// follows when the instrument confirms.
#include "tables/MenuTree.h"

#include <cstdint>

class MtnClass;

namespace KeyMapMenu {

using Int = int64_t;
enum Item : Int { kNone = -1, kCopy = 1, kPaste = 2, kDelete = 3 };

// The menu of a key map ID as data: Copy and Delete only for a stored key map.
MenuTree::Node menu(const MtnClass& store, Int id);
// Pops the menu at the screen point and carries out the choice; the item carried out, or kNone
// when nothing was chosen, the paste was not confirmed or the ID lies outside 1-8191.
Int run(Int id, Int x, Int y);

} // namespace KeyMapMenu
