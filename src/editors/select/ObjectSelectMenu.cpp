#include "editors/select/ObjectSelectMenu.h"

#include "controls/PopupMenu.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"
#include "midi/Master_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjMinorClasses.h"
#include "model/ObjectClipboards.h"
#include "platform/Exceptions.h"

namespace ObjectSelectMenu {

namespace {

constexpr Int kLastId = MtnClass::kSlots - 1;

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
    if (id < 1 || !MtnClass::HasType(typeCode) || !ObjectClipboards::hasClipboard(typeCode))
        return root;
    // The store holds IDs 0..8191: one past them is the index error.
    if (id > kLastId)
        throw platform::OutOfBoundsException("no stored object " + std::to_string(id));
    // Every slot gets the same menu, an empty one and a factory ID alike. A clipboard that holds
    // no data offers no paste: it would empty the slot here while the instrument keeps its object.
    const StoredObject& o = store.ObjectOf(typeCode, id);
    root.add(MenuTree::Node::leaf("Copy " + o.Name(), kCopy));
    if (const StoredObject* clip = pastable(typeCode))
        root.add(MenuTree::Node::leaf("Paste " + clip->Name(), kPaste));
    root.add(MenuTree::Node::leaf("-", MenuTree::kNoChoice));
    root.add(MenuTree::Node::leaf("Delete " + o.Name(), kDelete));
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
        // The user chose to paste over this slot: it takes the paste at once, holding an object
        // or not (only a delete asks first).
        // The store takes the image as it is; sample settings are kept here only, every other
        // kind is written once under the ID (a song only when its image is long enough to be
        // one), and what is sent the store then holds as the instrument does
        // (StoredObject::HeldImage).
        StoredObject& target = store.ObjectOf(typeCode, id);
        if (target.DATA != clip->DATA)
            target.CopyFrom(clip->DATA);
        if (typeCode != ObjSampleClass::kKind.typeCode)
            ObjectClipboards::makeCopy(typeCode, *clip)->SendMe(id);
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
