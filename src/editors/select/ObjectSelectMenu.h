#pragma once
// The two menus the lists of stored objects share. The edit menu of one object: "Copy <name>"
// (its kind's clipboard takes a copy), "Paste <clipboard's name>" (while the clipboard holds an
// object with data: the object is written into the instrument under the ID once, after one
// question when an object is stored there; the store takes it when the instrument confirms),
// and "Delete <name>" (asked, then deleted on the instrument; the store follows its answer).
// The transfer menu of a kind: "Receive <kind> Data" and, where the transmit dialog can send the
// kind, "Send <kind> Data".
#include "tables/MenuTree.h"

#include <cstdint>
#include <string>

class MtnClass;

namespace ObjectSelectMenu {

using Int = int64_t;
enum Item : Int { kNone = -1, kCopy = 1, kPaste = 2, kDelete = 3 };

// The edit menu of an ID as data: Copy and Delete for every slot (an empty one and a factory ID
// alike), Paste only while the kind's clipboard holds an object with data.
MenuTree::Node editMenu(const MtnClass& store, Int typeCode, Int id);
// Pops the edit menu at the screen point and carries out the choice: the item carried out, or
// kNone when no menu could be shown (ID outside 1-8191, a kind without a clipboard), nothing
// was chosen or the paste was not confirmed. Delete answers kDelete whatever the user then
// answers to its question.
Int PopSubObjEdit(Int typeCode, Int id, Int x, Int y);

// The kind text of the transfer menu ("FX Chains", "Songs" …) and the bulk-transfer kind code;
// an empty text for a kind without transfers.
std::string kindText(Int typeCode);
Int bulkKind(Int typeCode);
MenuTree::Node transferMenu(Int typeCode);
// Pops the transfer menu and opens the bulk receive (1) or transmit (2) dialog of the kind
// with its bulk-transfer kind code.
Int PopSubObjMIDI(Int typeCode, Int x, Int y);

} // namespace ObjectSelectMenu
