#include "editors/select/ObjectSelectMenu.h"

#include "controls/PopupMenu.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"
#include "midi/IOClass.h"
#include "midi/Master_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjectClipboards.h"
#include "platform/Dialogs.h"

namespace ObjectSelectMenu {

namespace {

constexpr Int kLastId = MtnClass::kSlots - 1;

std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

const StoredObject* pastable(Int typeCode)
{
    const StoredObject* clip = ObjectClipboards::held(typeCode);
    return clip && clip->OK() ? clip : nullptr;
}

struct Transfer {
    Int typeCode;
    const char* text;
    Int kind;
};
constexpr Transfer kTransfers[] = {
    {103, "Intonation Table", 475}, {112, "Songs", 405},           {133, "Keymaps", 480},
    {156, "FX Chains", 13},         {163, "Shift Pattern", 455},   {164, "Velocity Pattern", 465},
    {168, "Arp Preset", 4555},      {174, "CCS Preset", 4775},
};

} // namespace

MenuTree::Node editMenu(const MtnClass& store, Int typeCode, Int id)
{
    MenuTree::Node root;
    if (id < 1 || id > kLastId || !MtnClass::HasType(typeCode) || !ObjectClipboards::hasClipboard(typeCode))
        return root;
    const StoredObject& o = store.ObjectOf(typeCode, id);
    if (o.OK())
        root.add(MenuTree::Node::leaf("Copy " + o.Name(), kCopy));
    if (const StoredObject* clip = pastable(typeCode))
        root.add(MenuTree::Node::leaf("Paste " + clip->Name(), kPaste));
    if (o.OK()) {
        root.add(MenuTree::Node::leaf("-", MenuTree::kNoChoice));
        root.add(MenuTree::Node::leaf("Delete " + o.Name(), kDelete));
    }
    return root;
}

Int PopSubObjEdit(Int typeCode, Int id, Int x, Int y)
{
    if (!Declaration_Module::MtnOBJ)
        return kNone;
    MtnClass& store = Declaration_Module::MtnOBJ();
    const MenuTree::Node root = editMenu(store, typeCode, id);
    if (root.children.empty())
        return kNone;
    const auto chosen = PopupMenu::choose(root, x, y);
    if (!chosen)
        return kNone;
    switch (*chosen) {
    case kCopy:
        ObjectClipboards::copy(typeCode, store.ObjectOf(typeCode, id));
        return kCopy;
    case kPaste: {
        const StoredObject* clip = pastable(typeCode);
        if (!clip)
            return kNone;
        if (store.ObjectOf(typeCode, id).OK()) {
            const std::string question = "Replace " + trimmed(IOClass::ObjectLabel(typeCode, id)) + " with " +
                                         trimmed(clip->Name()) + "?";
            if (platform::askBox(question, {"Cancel", "Replace"}, 0) != 1)
                return kNone;
        }
        // Written once under the ID; the store's object follows the instrument's confirmation.
        const auto copy = ObjectClipboards::makeCopy(typeCode, *clip);
        copy->SendMe(id);
        return kPaste;
    }
    case kDelete:
        Master_Module::COM_Delete_OBJ(typeCode, id);
        return kDelete;
    default:
        return kNone;
    }
}

std::string kindText(Int typeCode)
{
    for (const Transfer& t : kTransfers)
        if (t.typeCode == typeCode)
            return t.text;
    return {};
}

Int bulkKind(Int typeCode)
{
    for (const Transfer& t : kTransfers)
        if (t.typeCode == typeCode)
            return t.kind;
    return 0;
}

MenuTree::Node transferMenu(Int typeCode)
{
    MenuTree::Node root;
    const std::string text = kindText(typeCode);
    if (text.empty())
        return root;
    root.add(MenuTree::Node::leaf("Receive " + text + " Data", 1));
    // Sending is offered for the kinds the transmit dialog can send (not CC-sequencer presets).
    if (M_TRN::kindOf(bulkKind(typeCode)))
        root.add(MenuTree::Node::leaf("Send " + text + " Data", 2));
    return root;
}

Int PopSubObjMIDI(Int typeCode, Int x, Int y)
{
    const MenuTree::Node root = transferMenu(typeCode);
    if (root.children.empty())
        return kNone;
    const auto chosen = PopupMenu::choose(root, x, y);
    if (!chosen)
        return kNone;
    if (*chosen == 1)
        M_REC::instance().ShowMe(bulkKind(typeCode));
    else if (*chosen == 2)
        M_TRN::instance().ShowMe(bulkKind(typeCode));
    return *chosen;
}

} // namespace ObjectSelectMenu
