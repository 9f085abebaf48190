#pragma once
// The arrangement engine behind the program, multi and object loaders: one multi (up to 16
// zones, each playing a program) or one program, together with every object it depends on (the
// zone programs, their insert, aux 1 and aux 2 FX chains, the layers' own insert chains and the
// layers' algorithms). For each object it keeps the ID it was found under (the source ID), an
// optional new destination ID, a send flag, a private copy of its image and one row of the
// dependency list. From this the engine writes arrangement files and sends the whole set to the
// instrument under the destination IDs, with every reference between the objects pointing at
// them.
//
// How a loader uses it (no window is needed):
//   auto a = SetupArrangeClass::ForMulti(store, multiId, factory);        // or ForProgram,
//                                                                          // files/ArrangementFiles
//   a->DepList.Rows() ...                        show the rows; toggles go to ObjEnable
//   a->DestObj(...), AssignUnused(...), MakeItSequential(...), ClearAllnewdest()
//   a->RenderSTP(id) / RenderPRG(id)             the file text (files/ArrangementFiles saves it)
//   a->SetNo = destination; a->SendSetupArr(false) / SendProgramArr(false)
//
// What holds, whatever the user chose:
// - Nothing reaches the editor's store before the instrument has confirmed it: the sends queue
//   each object with StoredObject::Spool_Confirmed. A stopped or failed transfer leaves the store
//   as it was, and sending again sends again.
// - References are worked out afresh from the source and new IDs on every render and send, so a
//   new ID that is cleared points the references back at the source ID.
// - Two different objects never share a destination, and an object already in the editor's store
//   under a destination is replaced only after the user agreed. A built-in FX chain or algorithm,
//   which is never sent, is referred to under its own ID, where the instrument holds it.
// - IDs from images and files are range-checked before they index a store: an ID above 8191 gives
//   a row marked "!", a program naming more than 32 layers is marked "!" and brings no layers.
#include "model/DependencyList.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "tables/ArrangementChunks.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class MtnClass;
namespace platform {
class LongLoop;
}

class SetupArrangeClass {
public:
    using Int = int64_t;
    static constexpr int kZones = 16;
    static constexpr int kLayers = 32;
    static constexpr Int kLastId = 8191;
    static constexpr Int kFirstUserProgram = 4096;

    // Row kinds (the tag of a row's cell 0); the two layer kinds end in a blank.
    static constexpr std::string_view kProgram = "PROG_";
    static constexpr std::string_view kInsert = "INSRT";
    static constexpr std::string_view kAux1 = "AUX1";
    static constexpr std::string_view kAux2 = "AUX2";
    static constexpr std::string_view kLayerInsert = "Lr INS ";
    static constexpr std::string_view kLayerAlg = "Lr ALG ";
    static constexpr std::string_view kSetup = "SETUP";

    // factory: the store of built-in FX chains and algorithms the copies are compared with
    // (nullptr: none is built-in).
    explicit SetupArrangeClass(const MtnClass* factory = nullptr);
    SetupArrangeClass(const SetupArrangeClass&) = delete;
    SetupArrangeClass& operator=(const SetupArrangeClass&) = delete;

    // ---- Building from a store (the loaders' internal load) ----------------------------------------
    // A multi of the store with all its zones, every row ticked and the list shown; nullptr when the
    // store holds no such multi (or its zones cannot be read).
    static std::unique_ptr<SetupArrangeClass> ForMulti(const MtnClass& store, Int multiId, const MtnClass* factory);
    // The long loop a whole build (the emptying, then the zones or the program) runs in: the
    // emptying and every pass give the event loop their turns on it, and a window's close a turn
    // delivers waits until the build is done (nullptr: each pass runs a loop of its own). The
    // builder sets it back to nullptr before its loop ends.
    void setLongLoop(platform::LongLoop* loop) { loop_ = loop; }
    // A multi image (the edit multi's, as the windows show it) under multiId, its dependents from
    // the store; nullptr when the image holds no multi or its zones cannot be read.
    static std::unique_ptr<SetupArrangeClass> ForMultiImage(const MtnClass& store, const platform::ByteBuffer& image,
                                                            Int multiId, const MtnClass* factory);
    // A program (a copy of a stored program, or an edit buffer's) in slot `slot` (the channel the
    // user works on, 0-15), its dependents from the store; nullptr when the program holds no data.
    static std::unique_ptr<SetupArrangeClass> ForProgram(const MtnClass& store, const ObjProgramClass& program,
                                                         Int programId, Int slot, const MtnClass* factory);

    // Hides and empties the list, gives the multi copy a new empty object and sets every source
    // and new ID to 0.
    void Reset();
    void Ad__Zone(const MtnClass& store, Int zone, Int programId);
    void Ad_Program(Int zone);
    void Ad_ProgInsert(const MtnClass& store, Int zone);
    void Ad_ProgAux1(const MtnClass& store, Int zone);
    void Ad_ProgAux2(const MtnClass& store, Int zone);
    void Ad_LayIns(const MtnClass& store, Int zone);
    void Ad_LayAlg(const MtnClass& store, Int zone);
    void Ad_ProgLayObj(const MtnClass& store, Int zone);
    void Ad__ProgramEdit(const MtnClass& store, Int slot);

    // ---- Building from an arrangement file's text ------------------------------------------------------
    // Takes the file's text and reads its chunks; a damaged text raises FormatException and the
    // arrangement keeps what it had.
    void SetArrData(std::string text);
    const std::string& ArrData() const { return arrData_; }
    const std::vector<ArrangementChunks::Chunk>& ArrChunks() const { return chunks_; }
    void Im__Zone(Int zone, Int programId);
    void Im_ProgInsert(Int zone);
    void Im_ProgAux1(Int zone);
    void Im_ProgAux2(Int zone);
    void Im_LayIns(Int zone);
    void Im_LayAlg(Int zone);
    void Im__ProgramEdit(Int slot);

    // ---- Checks, references, file texts --------------------------------------------------------------
    // False when the list is hidden or empty (silently) or a row's data is missing ("Missing object
    // data: " + kind + " " + ID + " " + object, shown). The renders and sends check besides that no
    // two different objects share one destination.
    bool VerifyMe() const;
    // Points every reference of the program copies (chains and algorithms) at the object's new ID
    // where one is chosen, else at its source ID. The multi copy's zone programs are left alone:
    // the multi renders and sends point them at their destinations themselves.
    void ApplyNewDest();
    // The multi arrangement text under multiId; empty when the check fails.
    std::string RenderSTP(Int multiId);
    // The program arrangement text with the program under id (the ID it was loaded from; 0 for an
    // edit buffer); empty when the check fails.
    std::string RenderPRG(Int id);

    // ---- Destinations ---------------------------------------------------------------------------------
    bool CheckForObj(std::string_view kind, Int id, Int zone, Int layer) const;
    void AssignUnused(const MtnClass& store, std::string_view space);
    void MakeItSequential(std::string_view kind, Int zone, Int layer, Int start);
    void Reset_NewIDs();
    // Asks the destination dialog (hooks().chooseDestination) for one row and applies the answer.
    void DestObj(const MtnClass& store, std::string_view kind, Int currentId, Int zone, Int layer, Int row,
                 const std::string& objectText);
    // The answer of the destination dialog for one row: below 1 nothing, 777777 free IDs for the
    // row's ID space, 10001-18191 consecutive IDs from answer - 10000, 1-8191 this ID.
    void ApplyDestination(const MtnClass& store, std::string_view kind, Int zone, Int layer, Int answer);
    void ClearAllnewdest();
    void EditSelectAll(bool on);
    // The Options menu of both loaders, by tag: clear every new destination ID, give each row a
    // free ID of the store's (nothing without a store), select or deselect every row. False when
    // the tag is none of these and nothing was done.
    enum DestinationOption : int { kOptionClearNewIds = 1, kOptionAssignUnused = 3, kOptionSelectAll = 4, kOptionDeselectAll = 5 };
    bool ApplyOption(Int tag, const MtnClass* store);
    void ObjEnable(std::string_view kind, Int zone, Int layer, bool on);
    // Object type code of a row kind by its first four characters (0 for none).
    static Int Det_Type(std::string_view kind);
    void RenameSet(const platform::ByteBuffer& name);
    void RenamePrg(const platform::ByteBuffer& name);

    // ---- Sending ---------------------------------------------------------------------------------------
    // The multi under SetNo and every selected dependent under its destination, in one transfer
    // through a new transmit spool (modal); true when a transfer ran.
    bool SendSetupArr(bool onlyChanged);
    // The program under SetNo and its selected dependents, likewise.
    bool SendProgramArr(bool onlyChanged);
    // The program alone into the current channel's edit buffer, for playing it before writing;
    // false when nothing went (the check refused the arrangement).
    bool SendProgramAudit();
    // Asks the instrument again for one object (149, 156, 138), then refreshes the zone strip.
    static void ReloadObj(Int typeCode, Int id);
    // The main window's user list of the editor's mode (programs in mode 0, multis in mode 1).
    static void UpdateUserLists();

    // What the engine asks of windows; unset members do nothing (the destination dialog answers -1).
    struct Hooks {
        std::function<Int(const SetupArrangeClass&, std::string_view kind, Int currentId, const std::string& text)>
            chooseDestination;
        std::function<void()> userProgramsChanged;
        std::function<void()> userMultisChanged;
    };
    static Hooks& hooks();

    // ---- Copies ------------------------------------------------------------------------------------------
    // Raise NilObjectException for a slot that holds no copy.
    ObjProgramClass& ObjPrg(Int zone);
    ObjFXChainClass& ObjFXins(Int zone);
    ObjFXChainClass& ObjFXaux1(Int zone);
    ObjFXChainClass& ObjFXaux2(Int zone);
    ObjFXChainClass& ObjFXinsLR(Int zone, Int layer);
    ObjAlgClass& Obj_Alg(Int zone, Int layer);
    bool HasPrg(Int zone) const;
    ObjMultiClass& ObjSet() { return *objSet_; }
    const ObjMultiClass& ObjSet() const { return *objSet_; }
    // Puts a new, empty program object into the slot and answers it.
    ObjProgramClass& NewPrg(Int zone);

    // ---- Fields --------------------------------------------------------------------------------------------
    using PerZone = std::array<Int, kZones>;
    using PerLayer = std::array<std::array<Int, kLayers>, kZones>;
    using FlagsZone = std::array<bool, kZones>;
    using FlagsLayer = std::array<std::array<bool, kLayers>, kZones>;

    PerLayer IDL_Alg{}, IDL_Ins{}, IDL_FXMode{};
    PerZone IDP_Aux1{}, IDP_Aux2{}, IDP_Ins{}, IDP_PN{}, IDP_PNLAYS{};
    PerLayer nIDL_Alg{}, nIDL_Ins{};
    PerZone nIDP_Aux1{}, nIDP_Aux2{}, nIDP_PN{}, nIDP_Ins{};
    FlagsLayer okIDL_Alg{}, okIDL_Ins{};
    FlagsZone okIDP_Aux1{}, okIDP_Aux2{}, okIDP_Ins{}, okIDP_PN{};

    DependencyList DepList;
    Int SetNo = 0;
    bool WriteON = false;
    Int PrgId = 0;
    Int mCHAN = 0;
    Int SetID = 0;

private:
    enum class Slot { Program, Insert, Aux1, Aux2, LayerInsert, LayerAlg };
    struct SlotRef {
        Slot slot;
        Int zone;
        Int layer;
    };
    static bool slotOfKind(std::string_view kind, Slot& slot);
    static Int typeOf(Slot slot);
    Int& sourceOf(const SlotRef& s);
    Int sourceOf(const SlotRef& s) const;
    Int& newOf(const SlotRef& s);
    Int newOf(const SlotRef& s) const;
    bool& okOf(const SlotRef& s);
    const StoredObject* copyOf(const SlotRef& s) const;
    // Every slot holding an object (source ID above 0), zone by zone in send order.
    std::vector<SlotRef> occupiedSlots() const;
    Int effective(const SlotRef& s) const;
    // The ID references name: the destination, except for a built-in chain or algorithm, which
    // stays under its own ID when it is not written (sending).
    Int referenceOf(const SlotRef& s, bool sending) const;
    void repoint(bool sending);
    void repointPrograms(bool sending);
    void repointMulti(bool sending);
    // Names the first pair of different objects that would share one destination.
    std::string sharedDestination(bool sending) const;

    // Copies of a chain or algorithm from an image, with its built-in mark; rows for them.
    void addChainRow(std::string_view kind, Int zone, std::optional<Int> layer, Int id, const ObjFXChainClass* chain);
    void addAlgRow(Int zone, Int layer, Int id, const ObjAlgClass* alg, const std::string& text);
    std::unique_ptr<ObjFXChainClass> chainFrom(const platform::ByteBuffer& image, Int id) const;
    std::unique_ptr<ObjAlgClass> algFrom(const platform::ByteBuffer& image, Int id) const;
    platform::ByteBuffer storeChain(const MtnClass& store, Int id) const;
    platform::ByteBuffer storeAlg(const MtnClass& store, Int id) const;
    platform::ByteBuffer fileChain(Int id) const;
    platform::ByteBuffer fileAlg(Int id) const;
    void programChain(Slot slot, Int zone, const platform::ByteBuffer& image, bool missing);
    void readProgramFields(Int zone, bool freshLayerChains);
    bool send(bool multi, bool onlyChanged);
    // The chunks of a zone's chains and algorithms, in file order, under their destinations.
    std::string dependentChunks(Int zone, bool withEmptyAlgorithms);

    const MtnClass* factory_ = nullptr;
    platform::LongLoop* loop_ = nullptr;
    std::unique_ptr<ObjMultiClass> objSet_;
    std::array<std::unique_ptr<ObjProgramClass>, kZones> prg_;
    std::array<std::unique_ptr<ObjFXChainClass>, kZones> fxIns_, fxAux1_, fxAux2_;
    std::array<std::array<std::unique_ptr<ObjFXChainClass>, kLayers + 1>, kZones> fxLayer_;
    std::array<std::array<std::unique_ptr<ObjAlgClass>, kLayers>, kZones> alg_;
    // Programs whose image names more than 32 layers: marked "!" and bring nothing.
    std::array<bool, kZones> damaged_{};
    std::string arrData_;
    std::vector<ArrangementChunks::Chunk> chunks_;
};
