#include "editors/keymap/KeyMapMenu.h"

#include "editors/select/ObjectSelectMenu.h"
#include "model/MtnClass.h"

namespace KeyMapMenu {

// The key map rows have the edit menu of every object list.
MenuTree::Node menu(const MtnClass& store, Int id)
{
    return ObjectSelectMenu::editMenu(store, ObjKeyMapClass::kKind.typeCode, id);
}

Int run(Int id, Int x, Int y) { return ObjectSelectMenu::PopSubObjEdit(ObjKeyMapClass::kKind.typeCode, id, x, y); }

} // namespace KeyMapMenu
