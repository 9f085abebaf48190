// Checking an arrangement, pointing its references at the destinations, its file texts and its
// sends through the transmit spool.
#include "model/SetupArrangeClass.h"
#include "platform/Sentences.h"

#include "midi/DataReq_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <map>
#include <set>

namespace {

using Int = SetupArrangeClass::Int;

bool userProgramId(Int id) { return id >= SetupArrangeClass::kFirstUserProgram && id <= SetupArrangeClass::kLastId; }

std::string typeName(Int type)
{
    switch (type) {
    case 138: return "Program";
    case 149: return "Algorithm";
    case 155: return "Multi";
    default: return "FX Chain";
    }
}

std::string described(Int type, Int id, const StoredObject& object)
{
    std::string line = typeName(type) + " " + StoredObjects::fourDigits(id);
    if (type != 149)
        line += " \"" + ObjectNames::shownName(object.Name()) + "\"";
    return line;
}

} // namespace

bool SetupArrangeClass::VerifyMe() const
{
    if (!DepList.Visible)
        return false;
    // A program that needs no chain and no algorithm has no row, and is still a whole arrangement.
    if (DepList.Count() == 0 && (objSet_->OK() || !HasPrg(mCHAN)))
        return false;
    // The event loop has a turn after every row that passes.
    platform::LoopTurns turns(loop_);
    for (const DependencyRow& r : DepList.Rows()) {
        if (r.cells[DependencyList::Status] == "!") {
            platform::messageBox("Missing object data: " + r.cells[DependencyList::KindColumn] + " " +
                                 r.cells[DependencyList::CurrentId] + " " + r.cells[DependencyList::Object]);
            return false;
        }
        turns.yield();
    }
    return true;
}

SetupArrangeClass::Int SetupArrangeClass::referenceOf(const SlotRef& s, bool sending) const
{
    const Int n = newOf(s);
    switch (s.slot) {
    case Slot::Program:
        // A program is only ever written to the user range; elsewhere the zone keeps its program.
        return n > 0 && (!sending || userProgramId(n)) ? n : sourceOf(s);
    case Slot::LayerAlg:
        // A built-in algorithm is not sent either (below, for chains).
        if (sending && alg_[std::size_t(s.zone)][std::size_t(s.layer)] &&
            alg_[std::size_t(s.zone)][std::size_t(s.layer)]->ROM)
            return sourceOf(s);
        break;
    default: {
        const auto* chain = static_cast<const ObjFXChainClass*>(copyOf(s));
        // A built-in chain is not sent: it is referred to where the instrument holds it. Pointed
        // at its new ID, the program sent would refer to an ID the chain never went to, and play
        // whatever the instrument keeps there.
        if (sending && chain && chain->ROM)
            return sourceOf(s);
        break;
    }
    }
    return n > 0 ? n : sourceOf(s);
}

void SetupArrangeClass::repointPrograms(bool sending)
{
    // The event loop has a turn after every layer slot and every zone, also of a zone without a
    // program (which has nothing to point).
    platform::LoopTurns turns(loop_);
    for (Int zone = 0; zone < kZones; ++zone) {
        const std::size_t zi = std::size_t(zone);
        ObjProgramClass* p = prg_[zi].get();
        if (p && IDP_Ins[zi] > 0)
            p->Change_Insert(referenceOf({Slot::Insert, zone, 0}, sending));
        if (p && IDP_Aux1[zi] > 0)
            p->Change_AUX1(referenceOf({Slot::Aux1, zone, 0}, sending));
        if (p && IDP_Aux2[zi] > 0)
            p->Change_AUX2(referenceOf({Slot::Aux2, zone, 0}, sending));
        for (Int layer = 0; layer < kLayers; ++layer) {
            const std::size_t li = std::size_t(layer);
            if (p && IDL_Ins[zi][li] > 0)
                p->Change_LayInsert(layer, referenceOf({Slot::LayerInsert, zone, layer}, sending));
            if (p && IDL_Alg[zi][li] > 0)
                p->Change_LayAlg(layer, referenceOf({Slot::LayerAlg, zone, layer}, sending));
            turns.yield();
        }
        turns.yield();
    }
}

void SetupArrangeClass::repointMulti(bool sending)
{
    if (!objSet_->OK())
        return;
    // The event loop has a turn after every zone, for a file as for a send.
    platform::LoopTurns turns(loop_);
    const Int zones = std::min<Int>(objSet_->FUN_Zone_Count(), kZones);
    for (Int zone = 0; zone < kZones; ++zone) {
        if (zone < zones && IDP_PN[std::size_t(zone)] > 0)
            objSet_->Change_Zone_Prg(zone, referenceOf({Slot::Program, zone, 0}, sending));
        turns.yield();
    }
}

void SetupArrangeClass::repoint(bool sending)
{
    repointMulti(sending);
    repointPrograms(sending);
}

// The multi's zone programs are pointed at their destinations by the renders and sends themselves.
void SetupArrangeClass::ApplyNewDest() { repointPrograms(false); }

std::string SetupArrangeClass::sharedDestination(bool sending) const
{
    std::map<std::pair<Int, Int>, Int> occupant; // (type, ID) -> source ID of the object there
    for (const SlotRef& s : occupiedSlots()) {
        const Int type = typeOf(s.slot);
        const Int id = referenceOf(s, sending);
        const Int source = sourceOf(s);
        auto [it, fresh] = occupant.emplace(std::make_pair(type, id), source);
        if (!fresh && it->second != source)
            return typeName(type) + " ID# " + StoredObjects::fourDigits(id) + " is given to two different objects (" +
                   StoredObjects::fourDigits(it->second) + " and " + StoredObjects::fourDigits(source) +
                   "). Give one of them another new ID.";
    }
    return {};
}

// ---- File texts ------------------------------------------------------------------------------------------

namespace {

// A multi image that holds its own closing tags would be cut short when the file is read back.
void checkFramable(const ObjMultiClass& multi)
{
    const std::string image = multi.DATA.toString();
    const std::string tail = std::string(ObjMultiClass::kInnerEnd) + std::string(ObjMultiClass::kKind.endTag);
    if (image.find(tail) != std::string::npos)
        throw platform::FormatException("the multi holds the bytes of its chunk's closing marker and cannot be saved");
}

} // namespace

std::string SetupArrangeClass::dependentChunks(Int zone, bool withEmptyAlgorithms)
{
    const std::size_t zi = std::size_t(zone);
    std::string text;
    if (IDP_Ins[zi] > 0)
        text += ObjFXins(zone).Format_FXC(effective({Slot::Insert, zone, 0}));
    if (IDP_Aux1[zi] > 0)
        text += ObjFXaux1(zone).Format_FXC(effective({Slot::Aux1, zone, 0}));
    if (IDP_Aux2[zi] > 0)
        text += ObjFXaux2(zone).Format_FXC(effective({Slot::Aux2, zone, 0}));
    // The event loop has a turn after every layer slot.
    platform::LoopTurns turns(loop_);
    for (Int layer = 0; layer < kLayers; ++layer) {
        const std::size_t li = std::size_t(layer);
        if (IDL_Ins[zi][li] > 0)
            text += ObjFXinsLR(zone, layer).Format_FXC(effective({Slot::LayerInsert, zone, layer}));
        // A program file leaves out an algorithm without data; a multi file writes it empty.
        if (IDL_Alg[zi][li] > 0 && (withEmptyAlgorithms || Obj_Alg(zone, layer).OK()))
            text += Obj_Alg(zone, layer).Format_Alg(effective({Slot::LayerAlg, zone, layer}));
        turns.yield();
    }
    return text;
}

std::string SetupArrangeClass::RenderSTP(Int multiId)
{
    if (!VerifyMe())
        return {};
    try {
        repoint(false);
        if (const std::string shared = sharedDestination(false); !shared.empty()) {
            platform::messageBox(shared);
            return {};
        }
        checkFramable(*objSet_);
        std::string text = objSet_->Format_STP(multiId);
        const platform::LentLoop render(loop_);
        platform::LoopTurns turns(loop_);
        for (Int zone = 0; zone < kZones; ++zone) {
            if (IDP_PN[std::size_t(zone)] > 0)
                text += ObjPrg(zone).Format_PRG(effective({Slot::Program, zone, 0}));
            text += dependentChunks(zone, true);
            turns.yield();
        }
        return text;
    } catch (const platform::RuntimeException& e) {
        platform::messageBox(platform::afterColon("The arrangement cannot be saved", e.what()));
        return {};
    }
}

std::string SetupArrangeClass::RenderPRG(Int id)
{
    // A program without chains or algorithms of its own has an empty list, and its file is the
    // program chunk alone.
    const bool noDependents = DepList.Visible && DepList.Count() == 0;
    if (!noDependents && !VerifyMe())
        return {};
    const Int s = mCHAN;
    try {
        repoint(false);
        if (const std::string shared = sharedDestination(false); !shared.empty()) {
            platform::messageBox(shared);
            return {};
        }
        const platform::LentLoop render(loop_);
        return ObjPrg(s).Format_PRG(id) + dependentChunks(s, false);
    } catch (const platform::RuntimeException& e) {
        platform::messageBox(platform::afterColon("The arrangement cannot be saved", e.what()));
        return {};
    }
}

// ---- Sending -----------------------------------------------------------------------------------------------

bool SetupArrangeClass::send(bool multi, bool onlyChanged)
{
    if (SetNo < 1)
        return false;
    // A multi goes to the store under its destination: one past the store's last ID is the
    // out-of-bounds failure, raised before the copies are re-pointed for a send that cannot be.
    // A program there is only not written (it is written to the user range alone); its
    // dependents still are.
    if (multi && SetNo > kLastId)
        throw platform::OutOfBoundsException("multi ID " + std::to_string(SetNo));
    if (!VerifyMe())
        return false;
    if (!multi)
        IDP_PN[std::size_t(mCHAN)] = SetNo;
    repoint(true);
    if (const std::string shared = sharedDestination(true); !shared.empty()) {
        platform::messageBox(shared);
        return false;
    }

    // What goes out, in transmit order: the multi, then zone by zone the program, its chains and
    // layer by layer the layer's chain and algorithm. Each destination is written once.
    struct Item {
        Int type;
        Int id;
        const StoredObject* copy;
    };
    std::vector<Item> items;
    if (multi && objSet_->OK())
        items.push_back({ObjMultiClass::kKind.typeCode, SetNo, objSet_.get()});
    std::set<std::pair<Int, Int>> handled;
    const auto take = [&](const SlotRef& s) {
        const bool isProgram = s.slot == Slot::Program;
        if (!(isProgram && !multi) && !okOf(s))
            return;
        const Int type = typeOf(s.slot);
        const Int id = effective(s);
        if (!handled.insert({type, id}).second)
            return;
        const StoredObject* copy = copyOf(s);
        if (!copy)
            throw platform::NilObjectException("the arrangement holds no copy for " + typeName(type) + " " +
                                               StoredObjects::fourDigits(sourceOf(s)));
        bool writable = true;
        if (isProgram)
            writable = userProgramId(id);
        else if (s.slot == Slot::LayerAlg)
            writable = !static_cast<const ObjAlgClass*>(copy)->ROM;
        else
            writable = !static_cast<const ObjFXChainClass*>(copy)->ROM;
        if (writable && copy->OK())
            items.push_back({type, id, copy});
    };
    // Zone by zone, the zone's own slots, then layer by layer; the event loop has a turn after
    // every layer slot of the program sent, and for a multi after every layer slot and zone. The
    // turns come before anything is spooled or stored, and nothing run in them changes the
    // arrangement (the instrument's replies wait for the loop's end).
    const std::vector<SlotRef> occupied = occupiedSlots();
    const auto isLayer = [](Slot slot) { return slot == Slot::LayerInsert || slot == Slot::LayerAlg; };
    std::size_t next = 0;
    platform::LoopTurns turns(loop_);
    for (Int zone = 0; zone < kZones; ++zone) {
        const bool turning = multi || zone == mCHAN;
        while (next < occupied.size() && occupied[next].zone == zone && !isLayer(occupied[next].slot))
            take(occupied[next++]);
        for (Int layer = 0; layer < kLayers; ++layer) {
            while (next < occupied.size() && occupied[next].zone == zone && isLayer(occupied[next].slot) &&
                   occupied[next].layer == layer)
                take(occupied[next++]);
            if (turning)
                turns.yield();
        }
        if (multi)
            turns.yield();
    }
    // The walk reaches every slot there is (zones 0-15, layers 0-31); none is ever left behind.
    for (; next < occupied.size(); ++next)
        take(occupied[next]);

    // Objects the editor knows under a destination are replaced only when the user agrees.
    std::string replaced;
    if (Declaration_Module::MtnOBJ) {
        const MtnClass& store = Declaration_Module::MtnOBJ();
        for (const Item& item : items) {
            const StoredObject& there = store.ObjectOf(item.type, item.id);
            if (there.OK() && !item.copy->HeldAs(there.DATA))
                replaced += "\n" + described(item.type, item.id, there);
        }
    }
    if (!replaced.empty() &&
        platform::askBox("These objects in the instrument are replaced by the arrangement:" + replaced +
                             "\n\nReplace them?",
                         {"Replace", "Cancel"}, 1) != 0)
        return false;

    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    std::size_t queued = 0;
    try {
        for (const Item& item : items)
            if (item.copy->Spool_Confirmed(item.id, onlyChanged))
                ++queued;
    } catch (...) {
        Write_Module::SendSpool = nullptr; // nothing half queued is ever sent
        throw;
    }
    if (queued == 0)
        return false;
    Write_Module::SendSpool->Start(1);
    UpdateUserLists();
    return true;
}

bool SetupArrangeClass::SendSetupArr(bool onlyChanged) { return send(true, onlyChanged); }

bool SetupArrangeClass::SendProgramArr(bool onlyChanged) { return send(false, onlyChanged); }

bool SetupArrangeClass::SendProgramAudit()
{
    if (!VerifyMe())
        return false;
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    IDP_PN[std::size_t(mCHAN)] = SetNo;
    ObjPrg(mCHAN).Spool_PRG(0, Declaration_Module::CUR_CHANNEL);
    Write_Module::SendSpool->Start(1);
    return true;
}

void SetupArrangeClass::ReloadObj(Int typeCode, Int id)
{
    if (id == 0)
        return;
    switch (typeCode) {
    case 149: DumpReq_Module::ASK_ROM_ALG(id); break;
    case 156: DumpReq_Module::ASK_ROM_FXCHAIN(id); break;
    case 138: DumpReq_Module::ASK_ROM_PROGRAM(id); break;
    default: break;
    }
    Off_Line_Module::SetV_SetupSum(Program_Banks_Module::MtnSET());
}

void SetupArrangeClass::UpdateUserLists()
{
    // Every open list of stored programs (the librarian's bank among them) shows what was sent.
    StoredProgramViews::current()->redrawProgramGrid();
    if (Win_Manage_Module::Mtn_Mode == 0 && hooks().userProgramsChanged)
        hooks().userProgramsChanged();
    else if (Win_Manage_Module::Mtn_Mode == 1 && hooks().userMultisChanged)
        hooks().userMultisChanged();
}
