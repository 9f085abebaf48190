#include "editors/keymap/KeyMapMenu.h"

#include "model/Declaration_Module.h"
#include "controls/PopupMenu.h"
#include "midi/IOClass.h"
#include "midi/Master_Module.h"
#include "model/KeyMapLists.h"
#include "model/MtnClass.h"
#include "platform/Dialogs.h"

namespace KeyMapMenu {

namespace {

std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

} // namespace

MenuTree::Node menu(const MtnClass& store, Int id)
{
    MenuTree::Node root;
    const ObjKeyMapClass& k = store.KeyMap[id];
    const bool stored = k.OK();
    if (stored)
        root.add(MenuTree::Node::leaf("Copy " + k.Name(), kCopy));
    if (const ObjKeyMapClass* clip = KeyMapClipboard::held())
        root.add(MenuTree::Node::leaf("Paste " + clip->Name(), kPaste));
    if (stored) {
        root.add(MenuTree::Node::leaf("-", MenuTree::kNoChoice));
        root.add(MenuTree::Node::leaf("Delete " + k.Name(), kDelete));
    }
    return root;
}

Int run(Int id, Int x, Int y)
{
    if (id < KeyMapLists::kFirstId || id > KeyMapLists::kLastId || !Declaration_Module::MtnOBJ)
        return kNone;
    MtnClass& store = Declaration_Module::MtnOBJ();
    const MenuTree::Node root = menu(store, id);
    if (root.children.empty())
        return kNone;
    const auto chosen = PopupMenu::choose(root, x, y);
    if (!chosen)
        return kNone;
    switch (*chosen) {
    case kCopy:
        KeyMapClipboard::copy(store.KeyMap[id]);
        return kCopy;
    case kPaste: {
        const ObjKeyMapClass* clip = KeyMapClipboard::held();
        if (!clip || !clip->OK())
            return kNone;
        if (store.KeyMap[id].OK()) {
            const std::string question = "Replace " + trimmed(IOClass::ObjectLabel(ObjKeyMapClass::kKind.typeCode, id)) + " with " + trimmed(clip->Name()) + "?";
            if (platform::askBox(question, {"Cancel", "Replace"}, 0) != 1)
                return kNone;
        }
        // Written under the row's ID; the store's key map follows the write.
        ObjKeyMapClass pasted = *clip;
        pasted.SendMe(id);
        return kPaste;
    }
    case kDelete:
        Master_Module::COM_Delete_OBJ(ObjKeyMapClass::kKind.typeCode, id);
        return kDelete;
    default:
        return kNone;
    }
}

} // namespace KeyMapMenu
