// The arrangement's copies and how they are gathered: from an object store zone by zone, or
// from the chunks of an arrangement file.
#include "model/SetupArrangeClass.h"

#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <optional>

using platform::ByteBuffer;
namespace AC = ArrangementChunks;

namespace {

using Int = SetupArrangeClass::Int;

constexpr const char* kIndent = "      - ";
// A chunk body (what stands between the outer tags with their digits: the inner tags and the
// image) shorter than this holds no object, as the chunk readers of the bank files take it.
constexpr std::size_t kShortestBody = 100;
// Added to the image length so that an image can be measured against the whole-body limit: 80
// bytes of image give 100 and pass, 79 give 99 and count as empty.
constexpr std::size_t kInnerTags = 20;

bool holdsObject(const ArrangementChunks::Chunk& c) { return c.image.size() + kInnerTags >= kShortestBody; }

// IDs start at 1, so 0 and negative values fail here. The store and factory lookups in this code
// test this before they index by ID.
bool validId(Int id) { return id >= 1 && id <= SetupArrangeClass::kLastId; }

void checkZone(Int zone)
{
    if (zone < 0 || zone >= SetupArrangeClass::kZones)
        throw platform::OutOfBoundsException("zone " + std::to_string(zone) + " outside 0-15");
}

// The upper bound is a parameter because the layer chains have one slot more than there are
// layers; ObjFXinsLR passes kLayers + 1, other callers keep the default.
void checkLayer(Int layer, Int slots = SetupArrangeClass::kLayers)
{
    if (layer < 0 || layer >= slots)
        throw platform::OutOfBoundsException("layer " + std::to_string(layer) + " outside 0-" +
                                             std::to_string(slots - 1));
}

// The check has to come before the cast, since a negative zone would turn into a huge index.
std::size_t z(Int zone)
{
    checkZone(zone);
    return static_cast<std::size_t>(zone);
}

std::size_t l(Int layer)
{
    checkLayer(layer);
    return static_cast<std::size_t>(layer);
}

// Turns an empty slot into a NilObjectException that names the missing copy. The returned
// reference lasts only as long as the slot keeps its object; filling the slot again destroys it.
template <class T>
T& need(const std::unique_ptr<T>& p, const char* what)
{
    if (!p)
        throw platform::NilObjectException(std::string("the arrangement holds no ") + what);
    return *p;
}

} // namespace

SetupArrangeClass::SetupArrangeClass(const MtnClass* factory)
    : factory_(factory), objSet_(std::make_unique<ObjMultiClass>())
{
}

ObjProgramClass& SetupArrangeClass::ObjPrg(Int zone) { return need(prg_[z(zone)], "program copy in this zone"); }
ObjFXChainClass& SetupArrangeClass::ObjFXins(Int zone) { return need(fxIns_[z(zone)], "insert chain copy"); }
ObjFXChainClass& SetupArrangeClass::ObjFXaux1(Int zone) { return need(fxAux1_[z(zone)], "aux 1 chain copy"); }
ObjFXChainClass& SetupArrangeClass::ObjFXaux2(Int zone) { return need(fxAux2_[z(zone)], "aux 2 chain copy"); }
// Accepts layer == kLayers as well, so it checks the wider range itself instead of going through
// l(), which would refuse that last slot.
ObjFXChainClass& SetupArrangeClass::ObjFXinsLR(Int zone, Int layer)
{
    checkLayer(layer, kLayers + 1);
    return need(fxLayer_[z(zone)][static_cast<std::size_t>(layer)], "layer chain copy");
}
ObjAlgClass& SetupArrangeClass::Obj_Alg(Int zone, Int layer) { return need(alg_[z(zone)][l(layer)], "algorithm copy"); }
// Answers false for a zone out of range where ObjPrg would throw, so it can be asked before ObjPrg
// is called.
bool SetupArrangeClass::HasPrg(Int zone) const { return zone >= 0 && zone < kZones && prg_[std::size_t(zone)]; }

// Replaces the zone's copy and clears its damage mark, which readProgramFields sets again from the
// new data. References taken earlier from ObjPrg for this zone are invalid afterwards. The caller
// still has to fill the copy.
ObjProgramClass& SetupArrangeClass::NewPrg(Int zone)
{
    prg_[z(zone)] = std::make_unique<ObjProgramClass>();
    damaged_[z(zone)] = false;
    return *prg_[z(zone)];
}

void SetupArrangeClass::Reset()
{
    // The list stays hidden while rows are added; ForMultiImage and ForProgram show it again as
    // their last step.
    DepList.Visible = false;
    DepList.DeleteAllRows();
    // The multi is replaced by a new empty one, so a caller must load its multi image after Reset,
    // as ForMultiImage does.
    objSet_ = std::make_unique<ObjMultiClass>();
    // The event loop has a turn after each layer and each zone, as in every pass over them.
    platform::LoopTurns loop(loop_);
    for (std::size_t zone = 0; zone < kZones; ++zone) {
        IDP_PN[zone] = IDP_Ins[zone] = IDP_Aux1[zone] = IDP_Aux2[zone] = 0;
        nIDP_PN[zone] = nIDP_Ins[zone] = nIDP_Aux1[zone] = nIDP_Aux2[zone] = 0;
        for (std::size_t layer = 0; layer < kLayers; ++layer) {
            IDL_Ins[zone][layer] = IDL_Alg[zone][layer] = nIDL_Ins[zone][layer] = nIDL_Alg[zone][layer] = 0;
            loop.yield();
        }
        loop.yield();
    }
}

// ---- Copies and their rows ----------------------------------------------------------------------------

ByteBuffer SetupArrangeClass::storeChain(const MtnClass& store, Int id) const
{
    // An ID out of range gives an empty buffer, not an error; the row built from it later gets the
    // status "!".
    return validId(id) ? store.FXXChain[id].DATA : ByteBuffer();
}

ByteBuffer SetupArrangeClass::storeAlg(const MtnClass& store, Int id) const
{
    return validId(id) ? store.Alg[id].DATA : ByteBuffer();
}

ByteBuffer SetupArrangeClass::fileChain(Int id) const
{
    const AC::Chunk* c = validId(id) ? AC::first(chunks_, AC::Kind::FXChain, id) : nullptr;
    // A chunk too short to hold a chain (an image under 80 bytes) reads back as a chain without
    // data.
    if (!c || !holdsObject(*c))
        return {};
    return ByteBuffer::fromString(c->image);
}

ByteBuffer SetupArrangeClass::fileAlg(Int id) const
{
    // No length test here, unlike fileChain: an image that is no algorithm is caught by algFrom
    // instead.
    const AC::Chunk* c = validId(id) ? AC::first(chunks_, AC::Kind::Algorithm, id) : nullptr;
    return c ? ByteBuffer::fromString(c->image) : ByteBuffer();
}

std::unique_ptr<ObjFXChainClass> SetupArrangeClass::chainFrom(const ByteBuffer& image, Int id) const
{
    // Used for both sources, store and file, so a chain is built and marked the same way wherever
    // its image came from. Without factory data ROM is false.
    auto chain = std::make_unique<ObjFXChainClass>();
    chain->Constructor();
    chain->CopyFrom(image);
    // Built-in when it equals the factory chain of the same ID, in length and every byte.
    chain->ROM = factory_ && validId(id) && factory_->FXXChain[id].DATA == chain->DATA;
    return chain;
}

std::unique_ptr<ObjAlgClass> SetupArrangeClass::algFrom(const ByteBuffer& image, Int id) const
{
    auto alg = std::make_unique<ObjAlgClass>();
    alg->Constructor();
    // One unreadable algorithm must not stop the whole build, so the format error ends here and
    // the copy goes back to its constructed state.
    try {
        alg->CopyFrom(image);
    } catch (const platform::FormatException&) {
        alg->Constructor(); // no algorithm image: the row shows the data as missing
    }
    // Compares the copy's own DATA after CopyFrom, not the image passed in; Ad_ProgLayObj
    // overrides this with a comparison against the image itself.
    alg->ROM = factory_ && validId(id) && factory_->Alg[id].DATA == alg->DATA;
    return alg;
}

void SetupArrangeClass::addChainRow(std::string_view kind, Int zone, std::optional<Int> layer, Int id,
                                    const ObjFXChainClass* chain)
{
    // The row is added even when the chain is missing, so that the list shows which ID the program
    // asks for.
    DependencyRow& row = DepList.Append();
    // Layers are shown counting from 1 while layerTag keeps the index from 0: layer index 4 reads
    // as 5 in the cell. Chains of the whole program have no layer and get no number.
    row.cells[DependencyList::KindColumn] = std::string(kind) + (layer ? std::to_string(*layer + 1) : "");
    row.cells[DependencyList::CurrentId] = StoredObjects::fourDigits(id);
    row.kindTag = std::string(kind);
    row.zoneTag = zone;
    row.layerTag = layer;
    // The ID is tested as well as the data, so an ID above kLastId gets "!" and no name.
    if (chain && chain->OK() && validId(id)) {
        row.cells[DependencyList::Object] = kIndent + chain->Name();
        row.cells[DependencyList::Status] = chain->ROM ? "ROM" : "USER";
    } else {
        row.cells[DependencyList::Status] = "!";
    }
}

void SetupArrangeClass::addAlgRow(Int zone, Int layer, Int id, const ObjAlgClass* alg, const std::string& text)
{
    DependencyRow& row = DepList.Append();
    row.cells[DependencyList::KindColumn] = std::string(kLayerAlg) + std::to_string(layer + 1);
    row.cells[DependencyList::CurrentId] = StoredObjects::fourDigits(id);
    row.kindTag = std::string(kLayerAlg);
    row.zoneTag = zone;
    row.layerTag = layer;
    // The object text comes from the caller, since the passes word it differently; it is shown
    // only when the copy holds usable data.
    if (alg && alg->OK() && validId(id)) {
        row.cells[DependencyList::Object] = text;
        row.cells[DependencyList::Status] = alg->ROM ? "ROM" : "USER";
    } else {
        row.cells[DependencyList::Status] = "!";
    }
}

// ---- The zone program ---------------------------------------------------------------------------------

void SetupArrangeClass::readProgramFields(Int zone, bool freshLayerChains)
{
    // Copies the IDs out of the zone's program into the per-zone and per-layer tables. The passes
    // for chains and algorithms read those tables, so this must run before them, and the program
    // copy must already exist.
    const std::size_t zi = z(zone);
    const ObjProgramClass& p = ObjPrg(zone);
    const Int count = p.FUN_Layer_Count();
    damaged_[zi] = count > kLayers;
    if (damaged_[zi]) {
        // A program never has more than 32 layers: a damaged image brings nothing along.
        IDP_Ins[zi] = IDP_Aux1[zi] = IDP_Aux2[zi] = 0;
        // With -1 as the last layer, eachLayer runs no turn at all, so the later passes need no
        // damage test of their own.
        IDP_PNLAYS[zi] = -1;
        return;
    }
    // A value of 0 or below in these three means that the program uses no such chain; programChain
    // then skips it.
    IDP_Ins[zi] = p.PAR_GET_Common(84);
    IDP_Aux1[zi] = p.PAR_GET_Common(96);
    IDP_Aux2[zi] = p.PAR_GET_Common(108);
    // Holds the index of the last layer, not the count: 3 layers give 2, and a program without
    // layers gives -1.
    IDP_PNLAYS[zi] = count - 1;
    // The event loop has a turn after each layer, on the zone loop's long loop when there is one.
    platform::LoopTurns loop(loop_);
    for (Int layer = 0; layer < count; ++layer) {
        const std::size_t li = static_cast<std::size_t>(layer);
        // When a single program is edited, each of its layers gets an empty chain, so ObjFXinsLR
        // finds an object even for a layer without FX of its own. The zone passes leave such slots
        // as they are.
        if (freshLayerChains) {
            fxLayer_[zi][li] = std::make_unique<ObjFXChainClass>();
            fxLayer_[zi][li]->Constructor();
        }
        IDL_FXMode[zi][li] = p.FUN_FX_Layer_Type(layer);
        IDL_Ins[zi][li] = p.FUN_FX_Layer_ID(layer);
        IDL_Alg[zi][li] = p.FUN_Alg_Layer_ID(layer);
        loop.yield();
    }
}

void SetupArrangeClass::Ad_Program(Int zone)
{
    // Serves store and file alike, because it needs only the program copy and IDP_PN, both set by
    // the caller. It also reads the IDs that the later passes depend on, so it comes first in both
    // zone builds.
    const std::size_t zi = z(zone);
    readProgramFields(zone, false);
    const ObjProgramClass& p = ObjPrg(zone);
    DependencyRow& row = DepList.Append();
    row.cells[DependencyList::KindColumn] = std::string(kProgram) + std::to_string(zone + 1);
    row.cells[DependencyList::CurrentId] = StoredObjects::fourDigits(IDP_PN[zi]);
    row.kindTag = std::string(kProgram);
    row.zoneTag = zone;
    row.layerTag = 0;
    row.bold = true;
    const Int id = IDP_PN[zi];
    // The order of the cases matters: damage outranks everything, then an ID out of range, and
    // only then is the ID used to tell built-in from user programs.
    if (damaged_[zi]) {
        // The cell gives the layer count that the image claims, for example "(names 40 layers)",
        // so the reason for the "!" can be seen.
        row.cells[DependencyList::Object] =
            p.Name() + " (names " + std::to_string(p.FUN_Layer_Count()) + " layers)";
        row.cells[DependencyList::Status] = "!";
    } else if (id > kLastId || id < 0) {
        row.cells[DependencyList::Status] = "!";
    } else if (id < kFirstUserProgram) {
        // Programs count as built-in by their ID alone, below kFirstUserProgram; chains and
        // algorithms are compared byte by byte with the factory data instead.
        row.cells[DependencyList::Object] = p.Name();
        row.cells[DependencyList::Status] = "ROM";
    } else if (p.OK()) {
        row.cells[DependencyList::Object] = p.Name();
        row.cells[DependencyList::Status] = "USER";
    } else {
        row.cells[DependencyList::Status] = "!";
    }
}

void SetupArrangeClass::Ad__Zone(const MtnClass& store, Int zone, Int programId)
{
    // The ID is stored before Ad_Program runs, because the program row takes its number and status
    // from IDP_PN.
    IDP_PN[z(zone)] = programId;
    ObjProgramClass& copy = NewPrg(zone);
    copy.Constructor();
    if (validId(programId))
        copy.CopyFrom(store.Program[programId].DATA);
    // From here on the order is fixed at the start: Ad_Program fills the ID tables, and the five
    // passes after it add their rows below the program's row in the order of the calls.
    Ad_Program(zone);
    Ad_ProgInsert(store, zone);
    Ad_ProgAux1(store, zone);
    Ad_ProgAux2(store, zone);
    Ad_LayIns(store, zone);
    Ad_LayAlg(store, zone);
}

void SetupArrangeClass::programChain(Slot slot, Int zone, const ByteBuffer& image, bool)
{
    // The common part of the six insert and aux passes. The slot selects ID, target field and row
    // kind together, so the three cannot get out of step; the caller has already fetched the image
    // for the same ID.
    const std::size_t zi = z(zone);
    Int id = 0;
    std::unique_ptr<ObjFXChainClass>* field = nullptr;
    std::string_view kind;
    switch (slot) {
    case Slot::Insert: id = IDP_Ins[zi], field = &fxIns_[zi], kind = kInsert; break;
    case Slot::Aux1: id = IDP_Aux1[zi], field = &fxAux1_[zi], kind = kAux1; break;
    case Slot::Aux2: id = IDP_Aux2[zi], field = &fxAux2_[zi], kind = kAux2; break;
    default: return;
    }
    // No ID means no row and an untouched field. An ID above kLastId does go on: it gets a chain
    // from an empty image and a row marked "!".
    if (id <= 0)
        return;
    *field = chainFrom(image, id);
    addChainRow(kind, zone, std::nullopt, id, field->get());
}

void SetupArrangeClass::Ad_ProgInsert(const MtnClass& store, Int zone)
{
    programChain(Slot::Insert, zone, storeChain(store, IDP_Ins[z(zone)]), false);
}
void SetupArrangeClass::Ad_ProgAux1(const MtnClass& store, Int zone)
{
    programChain(Slot::Aux1, zone, storeChain(store, IDP_Aux1[z(zone)]), false);
}
void SetupArrangeClass::Ad_ProgAux2(const MtnClass& store, Int zone)
{
    programChain(Slot::Aux2, zone, storeChain(store, IDP_Aux2[z(zone)]), false);
}
void SetupArrangeClass::Im_ProgInsert(Int zone) { programChain(Slot::Insert, zone, fileChain(IDP_Ins[z(zone)]), false); }
void SetupArrangeClass::Im_ProgAux1(Int zone) { programChain(Slot::Aux1, zone, fileChain(IDP_Aux1[z(zone)]), false); }
void SetupArrangeClass::Im_ProgAux2(Int zone) { programChain(Slot::Aux2, zone, fileChain(IDP_Aux2[z(zone)]), false); }

namespace {

// Layer passes over the zone program's own layers (never beyond the 32 slots).
template <class Fn>
void eachLayer(const SetupArrangeClass::PerZone& lastLayer, std::size_t zi, Fn fn)
{
    // The last index is included in the loop, so the cap is kLayers - 1; a value of 2 visits
    // layers 0, 1 and 2.
    const Int last = std::min<Int>(lastLayer[zi], SetupArrangeClass::kLayers - 1);
    for (Int layer = 0; layer <= last; ++layer)
        fn(layer, static_cast<std::size_t>(layer));
}

} // namespace

void SetupArrangeClass::Ad_LayIns(const MtnClass& store, Int zone)
{
    const std::size_t zi = z(zone);
    // The event loop has a turn after each layer, as the file's twin gives it.
    platform::LoopTurns loop(loop_);
    eachLayer(IDP_PNLAYS, zi, [&](Int layer, std::size_t li) {
        // Only a layer with FX of its own brings a chain along.
        if (IDL_FXMode[zi][li] == 1 && IDL_Ins[zi][li] >= 1) {
            fxLayer_[zi][li] = chainFrom(storeChain(store, IDL_Ins[zi][li]), IDL_Ins[zi][li]);
            addChainRow(kLayerInsert, zone, layer, IDL_Ins[zi][li], fxLayer_[zi][li].get());
        } else {
            // Clearing the ID leaves IDL_Ins above 0 only for layers that brought a chain along,
            // whatever ID the program itself still holds.
            IDL_Ins[zi][li] = 0;
        }
        loop.yield();
    });
}

void SetupArrangeClass::Im_LayIns(Int zone)
{
    const std::size_t zi = z(zone);
    // The event loop has a turn after each layer, imported or not.
    platform::LoopTurns loop(loop_);
    eachLayer(IDP_PNLAYS, zi, [&](Int layer, std::size_t li) {
        // The same condition as in Ad_LayIns; the two passes differ only in where the image comes
        // from and should be changed together.
        if (IDL_FXMode[zi][li] == 1 && IDL_Ins[zi][li] >= 1) {
            fxLayer_[zi][li] = chainFrom(fileChain(IDL_Ins[zi][li]), IDL_Ins[zi][li]);
            addChainRow(kLayerInsert, zone, layer, IDL_Ins[zi][li], fxLayer_[zi][li].get());
        } else {
            IDL_Ins[zi][li] = 0;
        }
        loop.yield();
    });
}

namespace {
std::string layerAlgText(Int layer) { return std::string(kIndent) + "Layer " + std::to_string(layer + 1) + " Alg"; }
} // namespace

void SetupArrangeClass::Ad_LayAlg(const MtnClass& store, Int zone)
{
    const std::size_t zi = z(zone);
    platform::LoopTurns loop(loop_);
    eachLayer(IDP_PNLAYS, zi, [&](Int layer, std::size_t li) {
        const Int id = IDL_Alg[zi][li];
        // Algorithms depend on the ID alone; the FX mode that decides about a layer's chain plays
        // no part here.
        if (id > 0) {
            alg_[zi][li] = algFrom(storeAlg(store, id), id);
            addAlgRow(zone, layer, id, alg_[zi][li].get(), layerAlgText(layer));
        }
        loop.yield();
    });
}

void SetupArrangeClass::Im_LayAlg(Int zone)
{
    const std::size_t zi = z(zone);
    platform::LoopTurns loop(loop_);
    eachLayer(IDP_PNLAYS, zi, [&](Int layer, std::size_t li) {
        const Int id = IDL_Alg[zi][li];
        if (id > 0) {
            // An ID without a chunk in the file gives an empty image, and the layer still gets its
            // row.
            alg_[zi][li] = algFrom(fileAlg(id), id);
            addAlgRow(zone, layer, id, alg_[zi][li].get(), layerAlgText(layer));
        }
        loop.yield();
    });
}

void SetupArrangeClass::Ad_ProgLayObj(const MtnClass& store, Int zone)
{
    // Reads the layers straight from the program instead of relying on readProgramFields, and
    // leaves the insert and aux IDs of the program alone. Too many layers end the pass quietly
    // with the zone marked as damaged.
    const std::size_t zi = z(zone);
    const ObjProgramClass& p = ObjPrg(zone);
    const Int count = p.FUN_Layer_Count();
    if (count > kLayers) {
        damaged_[zi] = true;
        IDP_PNLAYS[zi] = -1;
        return;
    }
    IDP_PNLAYS[zi] = count - 1;
    for (Int layer = 0; layer < count; ++layer) {
        const std::size_t li = static_cast<std::size_t>(layer);
        fxLayer_[zi][li] = std::make_unique<ObjFXChainClass>();
        IDL_FXMode[zi][li] = p.FUN_FX_Layer_Type(layer);
        IDL_Ins[zi][li] = p.FUN_FX_Layer_ID(layer);
        IDL_Alg[zi][li] = p.FUN_Alg_Layer_ID(layer);
        // Here the ID alone decides: unlike Ad_LayIns, this pass takes a chain along whatever the
        // layer's FX mode is, and does not clear the ID of a layer without one.
        if (IDL_Ins[zi][li] >= 1) {
            fxLayer_[zi][li] = chainFrom(storeChain(store, IDL_Ins[zi][li]), IDL_Ins[zi][li]);
            addChainRow(kLayerInsert, zone, layer, IDL_Ins[zi][li], fxLayer_[zi][li].get());
            // addChainRow has just appended the last row with a layer number in its kind cell;
            // this pass shows the kind without the number. layerTag still holds the layer.
            DepList.Row(DepList.Count() - 1).cells[DependencyList::KindColumn] = std::string(kLayerInsert);
        }
        // Filled before the ID is looked at, so Obj_Alg finds an object for each layer of the
        // program, even one that names no algorithm.
        alg_[zi][li] = std::make_unique<ObjAlgClass>();
        const Int id = IDL_Alg[zi][li];
        if (id >= 1) {
            const ByteBuffer image = storeAlg(store, id);
            alg_[zi][li] = algFrom(image, id);
            // This pass marks the copy by the image as the store holds it, packed or not.
            alg_[zi][li]->ROM = factory_ && validId(id) && factory_->Alg[id].DATA == image;
            addAlgRow(zone, layer, id, alg_[zi][li].get(), std::string(kIndent) + "Alg: " + StoredObjects::fourDigits(id));
            DepList.Row(DepList.Count() - 1).cells[DependencyList::KindColumn] = std::string(kLayerAlg);
        }
    }
}

// ---- Single programs -------------------------------------------------------------------------------------

void SetupArrangeClass::Ad__ProgramEdit(const MtnClass& store, Int slot)
{
    mCHAN = static_cast<Int>(z(slot));
    // The program copy must already be in this slot, as ForProgram puts it there; otherwise ObjPrg
    // throws. No row is added for the program itself, only for what it depends on.
    readProgramFields(slot, true);
    // A zone of a multi shows a damaged program as a row with "!"; with a single program there is
    // nothing else to show, so the build stops with an exception.
    if (damaged_[z(slot)])
        throw platform::FormatException("the program names " + std::to_string(ObjPrg(slot).FUN_Layer_Count()) +
                                        " layers; a program holds at most 32");
    Ad_ProgInsert(store, slot);
    Ad_ProgAux1(store, slot);
    Ad_ProgAux2(store, slot);
    Ad_LayIns(store, slot);
    Ad_LayAlg(store, slot);
}

void SetupArrangeClass::Im__ProgramEdit(Int slot)
{
    mCHAN = static_cast<Int>(z(slot));
    // Works like Ad__ProgramEdit but takes the chains and algorithms from the chunks, so
    // SetArrData has to come first.
    readProgramFields(slot, true);
    if (damaged_[z(slot)])
        throw platform::FormatException("the program names " + std::to_string(ObjPrg(slot).FUN_Layer_Count()) +
                                        " layers; a program holds at most 32");
    Im_ProgInsert(slot);
    Im_ProgAux1(slot);
    Im_ProgAux2(slot);
    Im_LayIns(slot);
    Im_LayAlg(slot);
}

// ---- Files -------------------------------------------------------------------------------------------------

void SetupArrangeClass::SetArrData(std::string text)
{
    // The text is walked before any member changes. If the walk reports an error, the exception
    // leaves the previous text and chunks in place.
    AC::Walk w = AC::walk(text);
    if (!w.error.empty())
        throw platform::FormatException(w.error);
    arrData_ = std::move(text);
    chunks_ = std::move(w.chunks);
}

void SetupArrangeClass::Im__Zone(Int zone, Int programId)
{
    IDP_PN[z(zone)] = programId;
    ObjProgramClass& copy = NewPrg(zone);
    copy.Constructor();
    // Without a usable chunk the copy stays as Constructor left it, and the passes below still run
    // on it.
    const AC::Chunk* c = validId(programId) ? AC::first(chunks_, AC::Kind::Program, programId) : nullptr;
    // A sectioned chunk has to be put together by U_Format_PRG, and the length test is not applied
    // to it; other images become the program data as they are, if long enough.
    if (c && c->sectioned)
        copy.U_Format_PRG(ByteBuffer::fromString(c->image));
    else if (c && holdsObject(*c))
        copy.DATA = ByteBuffer::fromString(c->image);
    Ad_Program(zone);
    Im_ProgInsert(zone);
    Im_ProgAux1(zone);
    Im_ProgAux2(zone);
    Im_LayIns(zone);
    Im_LayAlg(zone);
}

// ---- Whole builds ---------------------------------------------------------------------------------------------

namespace {

// The zones a multi holds, at most 16; a multi whose zones cannot be read raises FormatException.
Int zoneCount(const ObjMultiClass& multi) { return std::min<Int>(multi.FUN_Zone_Count(), SetupArrangeClass::kZones); }

} // namespace

std::unique_ptr<SetupArrangeClass> SetupArrangeClass::ForMulti(const MtnClass& store, Int multiId,
                                                               const MtnClass* factory)
{
    // The ID is tested first because it indexes the store in the second half of the condition.
    if (!validId(multiId) || !store.Multi[multiId].OK())
        return nullptr;
    return ForMultiImage(store, store.Multi[multiId].DATA, multiId, factory);
}

std::unique_ptr<SetupArrangeClass> SetupArrangeClass::ForMultiImage(const MtnClass& store,
                                                                    const platform::ByteBuffer& image, Int multiId,
                                                                    const MtnClass* factory)
{
    // The multi itself comes from the image; the ID is only checked and recorded as SetID. The
    // store supplies the programs, chains and algorithms.
    if (!validId(multiId))
        return nullptr;
    // Declared before the loop objects, which work on its loop_ member: they are destroyed in
    // reverse order, so the arrangement outlives them on every return.
    auto a = std::make_unique<SetupArrangeClass>(factory);
    // One long loop from the emptying to the ticked rows: a window's close that a turn delivers
    // waits until the whole arrangement is built, not only until the emptying is done.
    const platform::LentLoop lent(a->loop_);
    platform::LoopTurns loop(a->loop_);
    a->Reset();
    a->ObjSet().CopyFrom(image);
    if (!a->ObjSet().OK())
        return nullptr;
    a->SetID = multiId;
    try {
        // At most 16 zones are built even if the multi names more: a count of 20 is cut to 16,
        // which keeps the zone index within the tables.
        const Int n = zoneCount(a->ObjSet());
        for (Int zone = 0; zone < n; ++zone) {
            a->Ad__Zone(store, zone, a->ObjSet().FUN_Zone_Program(zone));
            loop.yield();
        }
    } catch (const platform::RuntimeException&) {
        return nullptr; // a damaged multi: nothing is built
    }
    // Runs after the last zone because the selection has to cover the finished list of rows.
    a->EditSelectAll(true);
    a->DepList.Visible = true;
    return a;
}

std::unique_ptr<SetupArrangeClass> SetupArrangeClass::ForProgram(const MtnClass& store, const ObjProgramClass& program,
                                                                 Int programId, Int slot, const MtnClass* factory)
{
    // The program is passed in by the caller and need not be in the store; only its chains and
    // algorithms are looked up there. A bad slot gives null here, before z() could throw.
    if (!program.OK() || slot < 0 || slot >= kZones)
        return nullptr;
    auto a = std::make_unique<SetupArrangeClass>(factory);
    // One long loop for the emptying and every pass, as for a multi.
    const platform::LentLoop lent(a->loop_);
    a->PrgId = a->SetNo = programId;
    a->Reset();
    // The build works on its own copy of the program data, placed in the slot before
    // Ad__ProgramEdit reads it.
    a->NewPrg(slot).CopyFrom(program.DATA);
    try {
        // Throws when the program names more than 32 layers; the caller then gets null and the
        // half-built arrangement is discarded.
        a->Ad__ProgramEdit(store, slot);
    } catch (const platform::FormatException&) {
        return nullptr;
    }
    a->EditSelectAll(true);
    a->DepList.Visible = true;
    return a;
}
