// Destination IDs of an arrangement's objects, the send flags and the renames.
#include "model/SetupArrangeClass.h"

#include "model/MtnClass.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <QtGlobal>


namespace {

using Int = SetupArrangeClass::Int;
// Answers of the destination dialog that are not plain IDs. Both lie above kLastId, so
// ApplyDestination can tell them from an ID; 777777 also lies above 10000 and so has to be tested
// first.
constexpr Int kAssignUnused = 777777;
constexpr Int kSequential = 10000;

} // namespace

// One set of hooks serves all arrangements. It is built on the first call and its entries may be
// unset, so callers test a hook before they run it.
SetupArrangeClass::Hooks& SetupArrangeClass::hooks()
{
    static Hooks h;
    return h;
}

// Matches the whole tag, unlike Det_Type, which compares four characters. On false the slot is
// left untouched; callers pass an uninitialised one and must not read it then.
bool SetupArrangeClass::slotOfKind(std::string_view kind, Slot& slot)
{
    if (kind == kProgram)
        slot = Slot::Program;
    else if (kind == kInsert)
        slot = Slot::Insert;
    else if (kind == kAux1)
        slot = Slot::Aux1;
    else if (kind == kAux2)
        slot = Slot::Aux2;
    else if (kind == kLayerInsert)
        slot = Slot::LayerInsert;
    else if (kind == kLayerAlg)
        slot = Slot::LayerAlg;
    else
        return false;
    return true;
}

// The type code doubles as the ID space: insert, both aux and layer insert slots fall to the
// default and share the FX chain IDs, so one chain ID cannot stand for two different chains among
// them.
SetupArrangeClass::Int SetupArrangeClass::typeOf(Slot slot)
{
    switch (slot) {
    case Slot::Program: return ObjProgramClass::kKind.typeCode;
    case Slot::LayerAlg: return ObjAlgClass::kKind.typeCode;
    default: return ObjFXChainClass::kKind.typeCode;
    }
}

namespace {
// Picks the field behind a slot, from the source IDs or the new IDs. As a template it serves const
// and non-const callers alike. The case numbers must follow the order of the Slot enumerators,
// because callers pass int(s.slot).
template <class Self>
auto& fieldOf(Self& self, bool source, SetupArrangeClass::Int zone, SetupArrangeClass::Int layer, int slot)
{
    // The layer is checked for zone-wide slots too, although they don't use it, so such a slot has
    // to carry a layer in range, by custom 0.
    if (zone < 0 || zone >= SetupArrangeClass::kZones || layer < 0 || layer >= SetupArrangeClass::kLayers)
        throw platform::OutOfBoundsException("slot outside the arrangement's 16 zones and 32 layers");
    const std::size_t zi = std::size_t(zone), li = std::size_t(layer);
    switch (slot) {
    case 0: return source ? self.IDP_PN[zi] : self.nIDP_PN[zi];
    case 1: return source ? self.IDP_Ins[zi] : self.nIDP_Ins[zi];
    case 2: return source ? self.IDP_Aux1[zi] : self.nIDP_Aux1[zi];
    case 3: return source ? self.IDP_Aux2[zi] : self.nIDP_Aux2[zi];
    case 4: return source ? self.IDL_Ins[zi][li] : self.nIDL_Ins[zi][li];
    default: return source ? self.IDL_Alg[zi][li] : self.nIDL_Alg[zi][li];
    }
}
} // namespace

// The non-const forms return a reference to the field itself, so an assignment to newOf(s) changes
// the arrangement; the const forms return a copy of the number.
SetupArrangeClass::Int& SetupArrangeClass::sourceOf(const SlotRef& s) { return fieldOf(*this, true, s.zone, s.layer, int(s.slot)); }
SetupArrangeClass::Int SetupArrangeClass::sourceOf(const SlotRef& s) const { return fieldOf(*this, true, s.zone, s.layer, int(s.slot)); }
SetupArrangeClass::Int& SetupArrangeClass::newOf(const SlotRef& s) { return fieldOf(*this, false, s.zone, s.layer, int(s.slot)); }
SetupArrangeClass::Int SetupArrangeClass::newOf(const SlotRef& s) const { return fieldOf(*this, false, s.zone, s.layer, int(s.slot)); }

// The send flag of a slot, which send() reads. A negative zone becomes a huge index in the cast
// and is refused by at(), as is one past the end.
bool& SetupArrangeClass::okOf(const SlotRef& s)
{
    const std::size_t zi = std::size_t(s.zone), li = std::size_t(s.layer);
    switch (s.slot) {
    case Slot::Program: return okIDP_PN.at(zi);
    case Slot::Insert: return okIDP_Ins.at(zi);
    case Slot::Aux1: return okIDP_Aux1.at(zi);
    case Slot::Aux2: return okIDP_Aux2.at(zi);
    case Slot::LayerInsert: return okIDL_Ins.at(zi).at(li);
    case Slot::LayerAlg: return okIDL_Alg.at(zi).at(li);
    }
    // Reached only by a value that is no enumerator; a function returning a reference needs
    // something to return here.
    return okIDP_PN.at(zi);
}

// The arrangement keeps ownership of the object. The result is null where no copy was made for the
// slot, so send() tests it before use.
const StoredObject* SetupArrangeClass::copyOf(const SlotRef& s) const
{
    const std::size_t zi = std::size_t(s.zone), li = std::size_t(s.layer);
    switch (s.slot) {
    case Slot::Program: return prg_.at(zi).get();
    case Slot::Insert: return fxIns_.at(zi).get();
    case Slot::Aux1: return fxAux1_.at(zi).get();
    case Slot::Aux2: return fxAux2_.at(zi).get();
    case Slot::LayerInsert: return fxLayer_.at(zi).at(li).get();
    case Slot::LayerAlg: return alg_.at(zi).at(li).get();
    }
    return nullptr;
}

// A slot counts as occupied by its source ID alone, whatever its new ID or copy. The order is part
// of the contract: send() walks the list with a single cursor and expects zone by zone, zone-wide
// slots first, then layer by layer.
std::vector<SetupArrangeClass::SlotRef> SetupArrangeClass::occupiedSlots() const
{
    std::vector<SlotRef> out;
    for (Int zone = 0; zone < kZones; ++zone) {
        const std::size_t zi = std::size_t(zone);
        if (IDP_PN[zi] > 0)
            out.push_back({Slot::Program, zone, 0});
        if (IDP_Ins[zi] > 0)
            out.push_back({Slot::Insert, zone, 0});
        if (IDP_Aux1[zi] > 0)
            out.push_back({Slot::Aux1, zone, 0});
        if (IDP_Aux2[zi] > 0)
            out.push_back({Slot::Aux2, zone, 0});
        for (Int layer = 0; layer < kLayers; ++layer) {
            // Within a layer the chain comes before the algorithm, which is also the order in
            // which they are transmitted.
            if (IDL_Ins[zi][std::size_t(layer)] > 0)
                out.push_back({Slot::LayerInsert, zone, layer});
            if (IDL_Alg[zi][std::size_t(layer)] > 0)
                out.push_back({Slot::LayerAlg, zone, layer});
        }
    }
    return out;
}

// The ID under which the object ends up: source 4100 with new ID 0 gives 4100, with new ID 4200 it
// gives 4200.
SetupArrangeClass::Int SetupArrangeClass::effective(const SlotRef& s) const
{
    const Int n = newOf(s);
    return n > 0 ? n : sourceOf(s);
}

// ---- Checks and assignment ---------------------------------------------------------------------------------

bool SetupArrangeClass::CheckForObj(std::string_view kind, Int id, Int zone, Int layer) const
{
    Slot slot;
    if (id < 1 || !slotOfKind(kind, slot))
        return false;
    // Only slots of the same family can collide; program 4100 and algorithm 4100 are different
    // objects.
    const Int family = typeOf(slot);
    const bool layered = slot == Slot::LayerInsert || slot == Slot::LayerAlg;
    // The event loop has a turn after each zone.
    platform::LoopTurns loop(loop_);
    for (Int zo = 0; zo < kZones; ++zo, loop.yield()) {
        for (Slot other : {Slot::Program, Slot::Insert, Slot::Aux1, Slot::Aux2, Slot::LayerInsert, Slot::LayerAlg}) {
            if (typeOf(other) != family)
                continue;
            const bool otherLayered = other == Slot::LayerInsert || other == Slot::LayerAlg;
            for (Int la = 0; la < (otherLayered ? kLayers : 1); ++la) {
                if (other == slot && zo == zone && (!layered || la == layer))
                    continue; // the slot being edited
                const SlotRef r{other, zo, la};
                // A new ID frees the slot's source ID. A slot with source 4100 and new ID 4200
                // makes 4200 taken and 4100 available; with new ID 0 it still holds 4100.
                const Int n = newOf(r);
                if (n == id || (n == 0 && sourceOf(r) == id))
                    return true;
            }
        }
    }
    return false;
}

// Gives each occupied slot of one ID space the next location that is free in the store. The space
// is named by kProgram, kInsert (which covers all chain slots) or kLayerAlg; with any other kind
// no slot is given an ID.
void SetupArrangeClass::AssignUnused(const MtnClass& store, std::string_view space)
{
    if (DepList.Count() == 0)
        return;
    // The event loop has a turn after each row cleared, each ID tried, each layer, each zone and
    // each row shown: a search over a nearly full store walks thousands of IDs.
    platform::LentLoop lent(loop_);
    platform::LoopTurns loop(loop_);
    // Clearing the whole column loses nothing of the other spaces: Reset_NewIDs at the end writes
    // it again from the new ID fields.
    for (std::size_t i = 0; i < DepList.Count(); ++i, loop.yield())
        DepList.Row(i).cells[DependencyList::NewId].clear();
    // Programs are only ever written to the user range, so their free IDs are sought there: a
    // free ID below it is a factory slot, and a program given one could not be written.
    Int programCursor = kFirstUserProgram - 1, chainCursor = 0, algCursor = 1;
    // Returns the first free ID at or after from and moves the cursor there. With none left it
    // returns 0 and leaves the cursor, and the slot then keeps the new ID it had.
    auto search = [&loop](Int& cursor, Int from, const auto& isFree) -> Int {
        for (Int id = from; id <= kLastId; ++id, loop.yield())
            if (isFree(id)) {
                cursor = id;
                return id;
            }
        return 0;
    };
    auto freeProgram = [&](Int id) { return !store.Program[id].OK(); };
    auto freeChain = [&](Int id) { return !store.FXXChain[id].OK(); };
    auto freeAlg = [&](Int id) { return !store.Alg[id].OK(); };
    const bool programs = space == kProgram, chains = space == kInsert, algs = space == kLayerAlg;
    for (std::size_t zi = 0; zi < kZones; ++zi) {
        if (programs && IDP_PN[zi] > 0)
            if (Int id = search(programCursor, programCursor + 1, freeProgram))
                nIDP_PN[zi] = id;
        if (chains) {
            // Each pair ties a source field to its new ID field, so the three zone-wide chain
            // slots go through the same search in a fixed order.
            for (auto [source, target] : {std::pair{&IDP_Ins[zi], &nIDP_Ins[zi]}, std::pair{&IDP_Aux1[zi], &nIDP_Aux1[zi]},
                                          std::pair{&IDP_Aux2[zi], &nIDP_Aux2[zi]}})
                if (*source > 0)
                    if (Int id = search(chainCursor, chainCursor + 1, freeChain))
                        *target = id;
        }
        for (std::size_t li = 0; li < kLayers; ++li) {
            if (chains && IDL_Ins[zi][li] > 0)
                if (Int id = search(chainCursor, chainCursor + 1, freeChain))
                    nIDL_Ins[zi][li] = id;
            if (algs) {
                ++algCursor; // every layer slot moves the algorithm search on
                if (IDL_Alg[zi][li] > 0) {
                    // The search starts at the cursor itself, already moved on above. The first
                    // layer slot starts at 2; if 2 and 3 are taken it gets 4. An empty slot then
                    // moves the cursor to 5, and the next occupied one starts at 6. A failed
                    // search takes its step back.
                    if (Int id = search(algCursor, algCursor, freeAlg))
                        nIDL_Alg[zi][li] = id;
                    else
                        --algCursor;
                }
            }
            loop.yield();
        }
        loop.yield();
    }
    Reset_NewIDs();
}

// Numbers slots upward from start, beginning at the given one. Programs go by zone, chains and
// algorithms by the order of the rows in DepList.
void SetupArrangeClass::MakeItSequential(std::string_view kind, Int zone, Int layer, Int start)
{
    if (start > kLastId)
        return;
    Slot slot;
    if (!slotOfKind(kind, slot)) {
        Reset_NewIDs();
        return;
    }
    // The event loop has a turn after each zone or row numbered and each row shown.
    platform::LentLoop lent(loop_);
    platform::LoopTurns loop(loop_);
    if (slot == Slot::Program) {
        Int number = start;
        // Numbers follow the zone's position: start 4100 at zone 3 gives zone 5 the ID 4102. Past
        // kLastId the new ID becomes 0, so from 8190 two zones are numbered and the later ones
        // fall back to their source.
        for (Int zo = std::max<Int>(zone, 0); zo < kZones; ++zo, ++number, loop.yield())
            nIDP_PN[std::size_t(zo)] = number <= kLastId ? number : 0;
        Reset_NewIDs();
        return;
    }
    auto isChainKind = [](const std::string& k) {
        return k == kInsert || k == kAux1 || k == kAux2 || k == kLayerInsert;
    };
    // Stays at the first row when no row matches the given slot, so the whole list is then
    // numbered.
    std::size_t first = 0;
    for (std::size_t i = 0; i < DepList.Count(); ++i) {
        const DependencyRow& r = DepList.Row(i);
        if (r.kindTag == kind && r.zoneTag == zone && r.layer() == layer) {
            first = i;
            break;
        }
    }
    Int number = start;
    for (std::size_t i = first; i < DepList.Count(); ++i, loop.yield()) {
        const DependencyRow& r = DepList.Row(i);
        Slot rowSlot;
        if (!slotOfKind(r.kindTag, rowSlot))
            continue;
        // An algorithm run takes only algorithm rows with a source ID. A run begun at any chain
        // kind takes insert, aux and layer chains together, since they share one ID space.
        const bool takes = slot == Slot::LayerAlg
                               ? rowSlot == Slot::LayerAlg && sourceOf({rowSlot, r.zoneTag, r.layer()}) > 0
                               : isChainKind(r.kindTag);
        if (!takes)
            continue;
        // Rows past kLastId keep the new ID they had.
        if (number <= kLastId)
            newOf({rowSlot, r.zoneTag, r.layer()}) = number;
        ++number;
    }
    Reset_NewIDs();
}

// Copies the new ID fields into the list's column. A row whose slot has no new ID keeps its text,
// so a caller that wants it blank clears it beforehand.
void SetupArrangeClass::Reset_NewIDs()
{
    // The event loop has a turn after each row.
    platform::LoopTurns loop(loop_);
    for (std::size_t i = 0; i < DepList.Count(); ++i, loop.yield()) {
        DependencyRow& r = DepList.Row(i);
        Slot slot;
        // Rows that name no valid slot are passed over here, because newOf would throw for a zone
        // or layer out of range.
        if (!slotOfKind(r.kindTag, slot) || r.zoneTag < 0 || r.zoneTag >= kZones || r.layer() < 0 || r.layer() >= kLayers)
            continue;
        const Int n = newOf({slot, r.zoneTag, r.layer()});
        if (n > 0)
            r.cells[DependencyList::NewId] = StoredObjects::fourDigits(n);
    }
}

// Asks for a destination through the dialog hook and hands the answer to ApplyDestination.
// currentId 0 means there is no object to move.
void SetupArrangeClass::DestObj(const MtnClass& store, std::string_view kind, Int currentId, Int zone, Int layer,
                                Int row, const std::string& objectText)
{
    (void)row;
    Slot slot;
    if (!slotOfKind(kind, slot) || currentId == 0)
        return;
    std::string text = objectText;
    // The list indents dependents with an eight-character prefix, which the dialog text goes
    // without.
    if (text.rfind("      - ", 0) == 0)
        text.erase(0, 8);
    // Stays -1 without a dialog, and ApplyDestination ignores answers below 1.
    Int answer = -1;
    if (hooks().chooseDestination)
        answer = hooks().chooseDestination(*this, kind, currentId, text);
    else
        qWarning("arrangement: the destination dialog is not installed");
    ApplyDestination(store, kind, zone, layer, answer);
}

// Decodes the answer: 777777 assigns free IDs, 14100 numbers from 4100 onward, and 1 to kLastId is
// an ID for this slot alone.
void SetupArrangeClass::ApplyDestination(const MtnClass& store, std::string_view kind, Int zone, Int layer, Int answer)
{
    Slot slot;
    if (!slotOfKind(kind, slot) || answer < 1)
        return;
    if (answer == kAssignUnused) {
        // The aux and layer chains have no space of their own, so they all map to kInsert.
        AssignUnused(store, slot == Slot::Program ? kProgram : slot == Slot::LayerAlg ? kLayerAlg : kInsert);
        return;
    }
    if (answer > kSequential) {
        MakeItSequential(kind, zone, layer, answer - kSequential);
        return;
    }
    if (answer > kLastId)
        return;
    const bool layered = slot == Slot::LayerInsert || slot == Slot::LayerAlg;
    // A zone-wide slot is addressed with layer 0, whatever layer the caller passed, to satisfy the
    // range check in fieldOf.
    const SlotRef s{slot, zone, layered ? layer : 0};
    // The edited slot itself is left out of this check, so giving it the ID it already has raises
    // no message.
    if (CheckForObj(kind, answer, zone, layer)) {
        platform::messageBox(" ID# " + StoredObjects::fourDigits(answer) + " is already assigned.");
        return;
    }
    if (slot == Slot::Program && answer < kFirstUserProgram) {
        // The instrument keeps its factory programs there; a program is written to 4096-8191.
        platform::messageBox(" ID# " + StoredObjects::fourDigits(answer) +
                             " holds a factory program. Programs are written to IDs 4096 to 8191.");
        return;
    }
    if (answer == sourceOf(s))
        return;
    newOf(s) = answer;
    for (std::size_t i = 0; i < DepList.Count(); ++i) {
        DependencyRow& r = DepList.Row(i);
        if (r.kindTag == kind && r.zoneTag == zone && (!layered || r.layer() == layer))
            r.cells[DependencyList::NewId] = StoredObjects::fourDigits(answer);
    }
}

// Source IDs stay, so effective() falls back to them for every slot.
void SetupArrangeClass::ClearAllnewdest()
{
    // The event loop has a turn after each row, each layer and each zone.
    platform::LoopTurns loop(loop_);
    for (std::size_t i = 0; i < DepList.Count(); ++i) {
        DepList.Row(i).cells[DependencyList::NewId].clear();
        loop.yield();
    }
    for (std::size_t zone = 0; zone < kZones; ++zone) {
        nIDP_PN[zone] = nIDP_Ins[zone] = nIDP_Aux1[zone] = nIDP_Aux2[zone] = 0;
        for (std::size_t layer = 0; layer < kLayers; ++layer) {
            nIDL_Ins[zone][layer] = nIDL_Alg[zone][layer] = 0;
            loop.yield();
        }
        loop.yield();
    }
}

void SetupArrangeClass::EditSelectAll(bool on)
{
    // The event loop has a turn after each row.
    platform::LoopTurns loop(loop_);
    for (std::size_t i = 0; i < DepList.Count(); ++i) {
        DependencyRow& r = DepList.Row(i);
        r.checked = on;
        // The row's check mark is only what the list shows; the send flag has to be set along with
        // it for send() to follow.
        ObjEnable(r.kindTag, r.zoneTag, r.layer(), on);
        loop.yield();
    }
}

// True means the option was carried out; an unknown tag, or assigning without a store, gives
// false.
bool SetupArrangeClass::ApplyOption(Int tag, const MtnClass* store)
{
    switch (tag) {
    case kOptionClearNewIds:
        ClearAllnewdest();
        return true;
    // Takes one pass per ID space, with kInsert standing for all the chain slots.
    case kOptionAssignUnused:
        if (!store)
            return false;
        // Free locations of the instrument, as the editor's store mirrors it.
        for (std::string_view space : {kProgram, kInsert, kLayerAlg})
            AssignUnused(*store, space);
        return true;
    case kOptionSelectAll:
    case kOptionDeselectAll:
        EditSelectAll(tag == kOptionSelectAll);
        return true;
    default:
        return false;
    }
}

void SetupArrangeClass::ObjEnable(std::string_view kind, Int zone, Int layer, bool on)
{
    Slot slot;
    // The range is tested here so that a row without a valid slot is ignored, where okOf would
    // throw.
    if (!slotOfKind(kind, slot) || zone < 0 || zone >= kZones || layer < 0 || layer >= kLayers)
        return;
    okOf({slot, zone, layer}) = on;
}

// Turns a kind tag into the type code that ReloadObj switches on: 138 program, 149 algorithm, 155
// multi, 156 FX chain, and 0 for anything else.
SetupArrangeClass::Int SetupArrangeClass::Det_Type(std::string_view kind)
{
    const std::string_view head = kind.substr(0, 4);
    // substr gives a shorter view for a short tag, which can match none of the four-character
    // heads.
    if (head.size() < 4)
        return 0;
    if (head == "Lr A")
        return 149;
    if (head == "Lr I" || head == "AUX1" || head == "AUX2" || head == "INSR")
        return 156;
    if (head == "PROG")
        return 138;
    if (head == "SETU")
        return 155;
    return 0;
}

void SetupArrangeClass::RenameSet(const platform::ByteBuffer& name) { objSet_->ReName(name); }

void SetupArrangeClass::RenamePrg(const platform::ByteBuffer& name)
{
    ObjProgramClass& p = ObjPrg(mCHAN);
    // An image shorter than the name field has no room for a name and is left as it is.
    if (p.DATA.size() >= StoredObject::kNameSize)
        p.ReName(name);
}
