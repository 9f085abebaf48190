#pragma once
// A simulated instrument on the far end of the loopback transport. It answers as the real one
// does: identity replies, dumps, acknowledgements, error replies, object-transfer replies.
// Each kind of behaviour is a handler in its own file (SimIdentity.cpp, ...), registered with
// the instrument; a message goes to the handlers in order until one takes it.
//
// It keeps its own copy of the objects, so a test can check that an edit reached the
// instrument's object and not only that bytes went out.
#include "platform/ByteBuffer.h"
#include "platform/LoopbackTransport.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ObjProgramClass;

namespace testsupport {

class SimulatedInstrument;

// One kind of behaviour. handle() answers true when it took the message.
class SimHandler {
public:
    virtual ~SimHandler() = default;
    virtual bool handle(SimulatedInstrument& sim, const std::string& message) = 0;
};

class SimulatedInstrument {
public:
    // Installs a loopback transport as the editor's transport and attaches to it.
    SimulatedInstrument();
    // The instrument on another wire (real MIDI ports, JackInstrument.h): its answers go to out,
    // and the wire hands what the editor sent to take(). The editor's transport is left alone.
    using Wire = std::function<void(const std::string& bytes)>;
    explicit SimulatedInstrument(Wire out);
    ~SimulatedInstrument();

    // The loopback (only on the loopback wire).
    platform::LoopbackTransport& transport() { return *transport_; }
    // A message from the editor, on another wire.
    void take(const std::string& bytes);

    void addHandler(std::unique_ptr<SimHandler> handler) { handlers_.push_back(std::move(handler)); }
    // A handler that sees every message before the standard ones.
    void addHandlerFirst(std::unique_ptr<SimHandler> handler) { handlers_.insert(handlers_.begin(), std::move(handler)); }

    // Sends a message to the editor's instrument input.
    void send(const std::string& bytes);
    // Everything the editor sent, and the messages no handler took.
    const std::vector<std::string>& received() const { return transport_ ? transport_->sent() : taken_; }
    const std::vector<std::string>& unhandled() const { return unhandled_; }

    // While silent the instrument takes messages but answers nothing. Otherwise it answers every
    // dump request, as the real one does: with the dump its handlers hold for it, or else
    // (answerUnmodelled) with a dump carrying nothing of a part it does not model, or with the
    // error reply a test gave a request (`dumpErrors`; kNotPresentCode for an object it lacks). A
    // test that wants a request left unanswered says so: silent, or its answer held (holdBack).
    void setSilent(bool silent) { silent_ = silent; }
    bool silent() const { return silent_; }

    // Answers held on their way: while set, each answer `which` picks is kept, in order, and
    // reaches the editor only when releaseHeld() sends it, as an answer still on the wire while
    // the editor sends more (what the instrument holds changes meanwhile, as it takes them).
    using Pick = std::function<bool(const std::string& answer)>;
    void holdBack(Pick which) { holdBack_ = std::move(which); }
    // Sends the held answers in order and holds nothing more; how many went.
    std::size_t releaseHeld();
    std::size_t heldCount() const { return held_.size(); }
    // Picks the instrument's dump of zone `zone` of its edit multi (type 11, slot 0, part 2).
    Pick editMultiZoneDump(int zone) const;

    // The error code of the reply to a request for an object the instrument does not hold.
    static constexpr int kNotPresentCode = 2;

    // Identity the instrument reports.
    int family = 70;
    int member = 2;
    std::string version = "1.25";
    int deviceId = 0;

    // The instrument's own objects: key (dump type byte, id) -> image.
    std::map<std::pair<int, int>, platform::ByteBuffer> objects;

    // Dump replies (SimReceiveDumps.cpp): a dump request's fields (type, ID, slot, part, sub) ->
    // the data bytes of the reply (F7 is added). A request that neither these nor any handler
    // answers gets a dump carrying nothing (answerUnmodelled).
    std::map<std::array<int, 5>, std::string> dumps;
    // Requests answered with an error reply of this code instead of data (kNotPresentCode: the
    // instrument does not hold the object).
    std::map<std::array<int, 5>, int> dumpErrors;
    // Every dump (mode 1) the editor sends is acknowledged, and so is each section (mode 3) of an
    // object sent whole; these get an error reply instead.
    std::map<std::array<int, 5>, int> refusedDumps;
    // The sections of a program sent whole (type 2, mode 3) are acknowledged, as the real
    // instrument does. A test of an instrument that takes them and answers nothing (the send's
    // wait runs out and the editor goes off line) clears this.
    bool acknowledgesProgramSections = true;

    // Objects answered by their own dump parts (SimDumps.cpp), by dump type byte and ID (ID 0: the
    // edit buffer): setups (11) as whole stored-multi images, algorithms (5) as 24-byte images.
    // FX chains (13) by slot and sub-index: the stored chain ID under slot 32 and sub 0, an edit
    // buffer chain under its slot and its FX-chain position.
    struct FXChain {
        std::string name; // up to 20 bytes
        platform::ByteBuffer base;
        std::map<int, platform::ByteBuffer> boxes;
        platform::ByteBuffer info;
    };
    std::map<std::pair<int, int>, FXChain> fxChains; // (slot, ID or position)
    // FX editing (SimFXEditing.cpp): the edit chain the enter command (0x12) named, as
    // (channel, chain position), -1 when none; every FX command as (command, channel, chain,
    // argument); the bypassed boxes by (channel, chain, box); the box image an insert puts in;
    // and per FX algorithm the index of its first value among a box's values (a box's values
    // start at byte 6 + 2 x that index). Edit-buffer chain dumps (ID 0, mode 1) write the edit
    // chain's base or box; FX box parameter messages change its box values.
    std::pair<int, int> fxEditing{-1, -1};
    std::vector<std::array<int, 4>> fxCommands;
    std::map<std::array<int, 3>, bool> fxBypassed;
    platform::ByteBuffer fxNewBox;
    std::map<int, int> fxValueOffsets;

    // Objects of the object transfer (SimTransfer.cpp), by (type code, ID): the name as the
    // prepare or save-as message carried it (18 bytes) and the data.
    struct TransferObject {
        std::string name;
        platform::ByteBuffer data;
    };
    std::map<std::pair<int, int>, TransferObject> transferObjects;
    // Opens, prepares and deletes of these objects are refused with this reason code.
    std::map<std::pair<int, int>, int> transferRefusals;
    // Every read asked for (offset, size) and the raw size of every data chunk written.
    std::vector<std::pair<int, int>> transferReads;
    std::vector<int> transferChunkSizes;
    // Added to the size field of every data reply (a damaged reply claims more than it brings).
    int transferSizeFieldExtra = 0;
    // Added to the offset field of every data reply (a reply that does not fit the read asked).
    int transferOffsetFieldExtra = 0;
    // Zero bytes added after the data of every data reply, its size field counting them (a reply
    // that brings more than the read asked for).
    int transferDataExtra = 0;
    // Deletes by dump message (mode 18) answered with an error reply of this code.
    std::map<std::pair<int, int>, int> dumpDeleteRefusals;

    // Parameter messages (SimParameters.cpp): every completed message, the value last stored under
    // each full address (channel, class, 111, 112, 113, 114), and the layer parameters of each
    // channel's edit program as the instrument now holds them.
    struct ParameterMessage {
        int channel, msgClass, address1, address2, address3, parameter, value;
    };
    std::vector<ParameterMessage> parameterMessages;
    std::map<std::array<int, 6>, int> parameterMemory;
    // Layer parameters by (channel, layer, subsystem, instance, parameter), read from the message
    // bytes as the instrument reads them, never through the editor's address table.
    std::map<std::array<int, 5>, int> layerParameters;
    // The edit program of each MIDI channel as the instrument holds it, as a stored-program image
    // (SimEditPrograms.cpp): a test puts the program a channel starts with; program dumps to the
    // edit buffer and parameter messages change it, a save-as stores it under an ID.
    std::map<int, platform::ByteBuffer> editPrograms;
    // The edit programs program mode left while the instrument is in multi mode, where the
    // zones' programs play (SimMultiZoneFields.cpp); back in program mode each channel plays its
    // own again.
    std::optional<std::map<int, platform::ByteBuffer>> programModePrograms;
    // The stored programs program mode's channels were on (`channelPrograms`), kept the same way.
    std::optional<std::map<int, int>> programModeChannelPrograms;
    // The pads blocks of program mode's channels, kept the same way: a zone's block sent or edited
    // in multi mode is the zone's, and program mode's channel plays its own again at the return.
    std::optional<std::map<int, platform::ByteBuffer>> programModePadBlocks;
    // The pads block of each channel's edit program as the instrument holds it
    // (SimPadParameters.cpp): a test puts the block a channel starts with; pads parameter
    // messages change it, read from the message bytes by the instrument's own layout.
    std::map<int, platform::ByteBuffer> padBlocks;
    // The arpeggiator block of each channel's edit program as the instrument holds it
    // (SimArpeggiator.cpp): a test puts the block a channel starts with; arpeggiator dump requests
    // are answered from it and arpeggiator parameter and step messages change it.
    std::map<int, platform::ByteBuffer> arpBlocks;
    // Write commands (SimWriteCommands.cpp): every change-program command (channel, ID; a stored
    // program it holds in `objects` becomes the channel's edit program, with its arpeggiator and
    // pads where the channel has blocks, and its FM parts from `storedFM`) and the
    // multi the change-multi command made current; the edit multi as a stored-multi image (a
    // multi save-as stores it under an ID where `objects[{11, 0}]` holds no edit multi).
    std::vector<std::pair<int, int>> programChanges;
    int currentMulti = 0;
    platform::ByteBuffer editMulti;
    // The zones of a whole multi's dump to the edit multi (mode 3), which the instrument takes
    // into `objects[{11, 0}]` with the multi's FX section or base (mode 1) at its end.
    std::map<int, std::string> editMultiZonesSent;
    // Save-as under a name of the FX chain being edited (dump type 13, the edit chain in the
    // sub-index), the arpeggiator preset (6) and the CC-sequencer preset (15) it holds
    // (SimPresetSaves.cpp): each stores what the instrument holds, as the object transfer's data
    // without the name, under the ID with the name the message carries, and acknowledges. What it
    // holds is its own edit copy: the chain in FX editing (`fxEditing`, from `fxChains`, as a
    // stored chain's body: header, base marker, base, each box with its preset ID, info block),
    // the arpeggiator block last asked for, dumped or edited (`arpEditing`, from `arpBlocks`) and
    // the sequencer block last asked for or edited (`ccsEditing`: the zone's while `first` is
    // set, from `ccsZones`, else the channel's from `ccsPrograms`). Where it holds none of these,
    // the bodies below, which a test may put, stand for it. Nothing held: not answered. A
    // save-as in saveAsRefusals (dump type, ID) gets an error reply of that code and stores
    // nothing.
    std::map<int, platform::ByteBuffer> editChainBodies; // by edit chain number
    platform::ByteBuffer editArpPreset;
    platform::ByteBuffer editCCSPreset;
    int arpEditing = -1;
    std::optional<std::pair<bool, int>> ccsEditing;
    std::map<std::pair<int, int>, int> saveAsRefusals;
    // Algorithm editing (SimAlgorithmEdit.cpp): the algorithm of each (channel, layer) of the edit
    // programs as a 24-byte image, the layers in algorithm editing, and how many of
    // `parameterMessages` the algorithm editor has taken.
    std::map<std::pair<int, int>, platform::ByteBuffer> editAlgorithms;
    std::vector<std::pair<int, int>> algorithmEditing;
    std::size_t algorithmMessagesTaken = 0;

    // The FM part of each FM layer by (channel, layer), 2000 bytes (SimFMData.cpp): FM dump
    // requests are answered from it, and FM parameter messages (class 22) change it or, for the
    // FM values a layer keeps in its image, that layer of `editPrograms`.
    std::map<std::pair<int, int>, platform::ByteBuffer> fmBlocks;
    // The FM parts a stored program holds by (ID, layer): a save-as stores the channel's, and a
    // change to the program gives them to the channel (an FM layer of a program with none starts
    // from its FM part again).
    std::map<std::pair<int, int>, platform::ByteBuffer> storedFM;
    // The arpeggiator and pads blocks a stored program holds by ID where its image does not hold
    // them whole (a channel's program as its dumps built it): a save-as stores the channel's, and a
    // change to the program gives them to the channel, as the program's own.
    std::map<int, platform::ByteBuffer> storedArp;
    std::map<int, platform::ByteBuffer> storedPads;
    // Organ parameters of each channel's edit program as the organ messages (class 3) set them,
    // by (channel, organ parameter), read by the instrument's own organ layout (SimOrganData.cpp).
    std::map<std::pair<int, int>, int> organParameters;
    // Command messages: channel, domain (115), sub-domain (111), action (112).
    std::vector<std::array<int, 4>> commands;
    // Layer mute and solo (SimLayerMuteSolo.cpp), by (channel, layer): muted while 1, soloed
    // while 1 (one solo per channel).
    std::map<std::pair<int, int>, int> layerMuted;
    std::map<std::pair<int, int>, int> layerSoloed;

    // The auxiliary-FX sections as the instrument holds them (SimAuxFX.cpp): the master's FX
    // section (500 bytes) and the edit multi's (394 bytes). While a section is there, its dump
    // requests are answered from it and its parameter messages (class 15 master, 6 multi) change
    // it, read by the instrument's own layout. The instrument grants an allocation asked for.
    platform::ByteBuffer masterFX;
    platform::ByteBuffer multiFX;
    // The program playing on each MIDI channel (SimMixer.cpp): while any is set, the volume/pan
    // section request (type 4, part 3) is answered with them (unset channels play program 0),
    // and a change-program command (SimWriteCommands.cpp) sets the channel's.
    std::map<int, int> channelPrograms;

    // The CC step sequencer (SimCCSequencer.cpp): the block of each channel's edit program and of
    // each zone of the edit multi, as the instrument holds them. Program requests (part 10) and
    // setup requests (part 4, all zones' blocks one after another) are answered from them;
    // sequencer parameter and step messages change the program's block, or the zone's while
    // ccsMultiMode is set.
    std::map<int, platform::ByteBuffer> ccsPrograms;
    std::map<int, platform::ByteBuffer> ccsZones;
    bool ccsMultiMode = false;

    // The edit multi's settings as the instrument holds them after the multi's parameter messages
    // (class 5), read by its own layout (SimEditMulti.cpp): the multi's tempo (whole BPM, 0 while
    // the clock is external) and its hundredths, and per zone its riff: active, the trigger and
    // release keys, the root note, the tempo (a code -2..0 or whole BPM) and its hundredths, the
    // start and stop as positions in ticks.
    struct EditMultiRiff {
        int active = 0, triggerLow = 0, triggerHigh = 127, releaseLow = 0, releaseHigh = 127, rootNote = 60;
        int tempo = -1, tempoHundredths = 0;
        int startHigh = 0, startLow = 0, stopHigh = 0, stopLow = 0;
        int start() const { return startHigh * 8192 + startLow; }
        int stop() const { return stopHigh * 8192 + stopLow; }
    };
    int multiTempo = 120;
    int multiTempoHundredths = 0;
    std::map<int, EditMultiRiff> multiRiffs;
    // Per zone, the per-key velocities of each switch-type controller's chord (46 controllers,
    // 8 keys) and the "Single Pad" setting: the zone's additional data (part 5).
    std::map<int, std::array<std::array<int, 8>, 46>> multiPerKey;
    std::map<int, int> multiSinglePad;

    // Channel voice messages (SimChannelVoice.cpp): every note-on and note-off in order (a
    // note-on of velocity 0 counts as a note-off), the notes sounding now by (channel, note) ->
    // how many note-ons wait for a note-off, note-offs that found no sounding note, the last
    // value of each controller by (channel, controller) with every controller message in order
    // (All Notes Off, controller 123, silences its channel), each channel's last pitch bend
    // (14 bits), and messages with a data byte of 128 or more.
    struct NoteEvent {
        bool on;
        int channel, note, velocity;
        bool operator==(const NoteEvent&) const = default;
    };
    std::vector<NoteEvent> noteEvents;
    std::map<std::pair<int, int>, int> sounding;
    int strayNoteOffs = 0;
    std::map<std::pair<int, int>, int> controllerValues;
    std::vector<std::array<int, 3>> controllerMessages;
    std::map<int, int> pitchBends;
    int badDataBytes = 0;
    // Notes sounding on every channel, all told.
    int soundingCount() const;

    // The five header bytes F0, manufacturer, family, model, device, as the editor sends them.
    std::string header() const;

private:
    void addStandardHandlers();
    void onMessage(const std::string& bytes);

    platform::LoopbackTransport* transport_ = nullptr;
    Wire out_;
    std::vector<std::string> taken_;
    std::unique_ptr<platform::MidiTransport> previous_;
    std::vector<std::unique_ptr<SimHandler>> handlers_;
    std::vector<std::string> unhandled_;
    bool silent_ = false;
    Pick holdBack_;
    std::vector<std::string> held_;
};

// Parameter and command messages on controllers 110..119.
std::unique_ptr<SimHandler> makeParameterHandler();
// Notes, controllers other than the parameter messages' and pitch bends (SimChannelVoice.cpp).
std::unique_ptr<SimHandler> makeChannelVoiceHandler();
// The universal identity request and reply.
std::unique_ptr<SimHandler> makeIdentityHandler();
// Dump requests answered from `dumps`, and dumps from the editor acknowledged.
std::unique_ptr<SimHandler> makeDumpReplyHandler();
// A dump request (mode 0) that no handler answered: a dump carrying nothing of the part asked
// for (the editor hears it and stores nothing), as the real instrument answers every request; a
// stored object a test says the instrument lacks is refused before this, in `dumpErrors` with
// kNotPresentCode. False for any other message.
bool answerUnmodelled(SimulatedInstrument& sim, const std::string& message);
// The FX catalogue (dump requests of object type 12) from the factory catalogue rows (SimFXCatalogue.cpp).
std::unique_ptr<SimHandler> makeFXCatalogueHandler();
// The master volume/pan section request answered from `channelPrograms`.
std::unique_ptr<SimHandler> makeVolumePanHandler();
// Dump requests for setups, algorithms and FX chains answered from `objects` and `fxChains`.
std::unique_ptr<SimHandler> makeObjectDumpHandler();

// Algorithm editing: the enter, leave, step and output-mode commands (class 11) change
// `editAlgorithms`; a layer's algorithm request is answered from it, and an algorithm dump to a
// layer replaces it (the dump handler acknowledges it).
std::unique_ptr<SimHandler> makeAlgorithmEditHandler();
// Applies the class 11 messages taken since the last call.
void applyAlgorithmEdits(SimulatedInstrument& sim);

// The object transfer: open / read / prepare / data / save / save as / delete, from
// `transferObjects`, and deletes by dump message.
std::unique_ptr<SimHandler> makeTransferHandler();
// Program dumps to the edit buffers build `editPrograms`; a save-as (mode 17) stores one under an
// ID, in `objects` and `transferObjects`.
std::unique_ptr<SimHandler> makeEditProgramHandler();
// Applies a layer (class 2) or program-common (class 1) parameter message to the channel's edit
// program; false when the instrument holds no program there or the address is no single setting.
bool applyParameterToEditProgram(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Applies a pads parameter message (class 1, 0, 7) to the channel's pads block; false when it
// is none, the channel has no block, or the address names no pads setting.
bool applyPadParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Info block dumps to the edit programs' FX chains replace their `info`; the dump handler
// acknowledges them (SimFXChainEdits.cpp).
std::unique_ptr<SimHandler> makeFXChainEditHandler();
// Applies an FX chain parameter message (class 8 layer chains, class 7 chains 32, 33, 35) to the
// chain base in `fxChains`; false when it addresses no chain the instrument holds or no field.
bool applyFXChainParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// The change-program and change-multi commands and the multi save-as (see the fields above).
std::unique_ptr<SimHandler> makeWriteCommandHandler();
// The channel plays program id, by the change-program command or a program change message (or
// on the instrument's own panel, where a test plays it): its `channelPrograms` entry (while any is
// set) is id, and where the instrument stores the program (`objects`) it becomes the channel's
// edit program, with its arpeggiator, pads and FM parts.
void playStoredProgram(SimulatedInstrument& sim, int channel, int id);
std::unique_ptr<SimHandler> makePresetSaveHandler();
// The body of a stored FX chain as the instrument stores the chain it holds.
platform::ByteBuffer storedChainBody(const SimulatedInstrument::FXChain& chain);
// Dump requests for a channel's edit program answered from `editPrograms` where `dumps` holds
// nothing for them (SimLayerCommands.cpp).
std::unique_ptr<SimHandler> makeEditProgramRequestHandler();
// A completed command message (domain 115, sub-domain 111, action 112, x from 113/114, y from
// 116/117): the layer commands change the channel's program in `editPrograms`.
void applyLayerCommand(SimulatedInstrument& sim, int channel, int domain, int subDomain, int action, int x, int y);
// The layer mute (0x21: mode 0 all unmuted, 1 unmuted, 2 muted) and solo (0x22) messages.
std::unique_ptr<SimHandler> makeLayerMuteSoloHandler();
// The FX editing commands and the edit-buffer dumps of a chain's base and boxes (SimFXEditing.cpp).
std::unique_ptr<SimHandler> makeFXEditingHandler();
// Applies an FX box parameter message (class 8 a layer's insert chain, 7 the program's aux and
// insert chains; address 2 the value 4, address 3 the box) to that edit chain's box; false when
// it names none.
bool applyFXBoxParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Dump requests for an edit program's FM part (part 9) answered from `fmBlocks`.
std::unique_ptr<SimHandler> makeFMDumpRequestHandler();
// Applies an FM parameter message (class 22) by the instrument's own FM layout; false when the
// address names no setting.
bool applyFMParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Dump requests for an edit program's organ part (part 2) answered from `editPrograms`.
std::unique_ptr<SimHandler> makeOrganRequestHandler();
// Dump requests for an edit program's arpeggiator part (part 6) answered from `arpBlocks`.
std::unique_ptr<SimHandler> makeArpRequestHandler();
// Arpeggiator dumps to an edit buffer replace the channel's `arpBlocks` entry (before the dump
// handler, which acknowledges them).
std::unique_ptr<SimHandler> makeArpDumpHandler();
// Pads dumps to an edit buffer replace the channel's `padBlocks` entry, where it has one (before
// the dump handler, which acknowledges them).
std::unique_ptr<SimHandler> makePadDumpHandler();
// Applies an arpeggiator parameter or step message (class 1, 0, 6) to the channel's block, or a
// zone's (class 5, channel 0, zone, 5) to that zone of the edit multi in `objects`; false when it
// is none, there is no such block, or the address names no setting.
bool applyArpParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Applies an organ parameter message (class 3) by the instrument's own organ layout; false when
// it is none or the address names no organ setting.
bool applyOrganParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Requests of a channel's virtual-parameter table answered from `editPrograms` (SimInfoPage.cpp).
std::unique_ptr<SimHandler> makeInfoPageRequestHandler();
// Applies an info-page parameter message (class 1, 112 = 9) to the entry of the channel's edit
// program table that it names; false when it names none.
bool applyInfoPageParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Dump requests of the master's and the edit multi's FX sections answered from `masterFX` and
// `multiFX` (when they hold a section).
std::unique_ptr<SimHandler> makeAuxFXHandler();
// Applies a master FX (class 15) or multi FX (class 6) parameter message to its section; false
// when it is none, the section is not there, or the address names no setting.
bool applyAuxFXParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Dump requests of the CC step sequencer answered from `ccsPrograms` and `ccsZones`.
std::unique_ptr<SimHandler> makeCCSequencerHandler();
// Applies a CC-sequencer parameter or step message (class 1, segment 11); false when it names no
// block the instrument holds or no setting.
bool applyCCSParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// A sequencer block of n steps (1..64) as the instrument makes one: lanes in mode "User", each
// step at 64.
platform::ByteBuffer ccsBlock(int n);
// Applies a parameter message of the edit multi (class 5) to `multiTempo` and `multiRiffs`; false
// when it names none of those settings.
bool applyEditMultiParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// Applies a zone parameter message of the edit multi (class 5: key and velocity range, volume
// and pan with their exit values, a continuous controller's scale and offset) to the instrument's edit multi in `objects[{11, 0}]`
// (SimMultiZoneFields.cpp); false when it names none of those settings.
bool applyEditMultiZoneField(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// A zone's new program (class 5, the zone's bank and number) becomes the zone's edit program
// (in multi mode edit program n is zone n's, whatever MIDI channel the zone plays on), where the
// instrument stores that program (SimMultiZoneFields.cpp); false for any other message.
bool applyZoneProgram(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// The mode change (class 12, parameter 11: 1 program mode, 2 multi mode): multi mode keeps the
// program mode's edit programs in `programModePrograms`, program mode plays them again; false for
// any other message.
bool applyModeChange(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);
// In multi mode each zone of the edit multi (`objects[{11, 0}]`) plays its program: edit program
// n becomes zone n's, where the instrument stores that program; the others keep theirs.
void playZonePrograms(SimulatedInstrument& sim);
// The zone commands (domain 4, sub-domain 0 on the first channel: 9 duplicates zone x after the
// last zone, 10 removes zone x) change the edit multi in `objects[{11, 0}]` (SimMultiZoneFields.cpp).
void applyZoneCommand(SimulatedInstrument& sim, int channel, int domain, int subDomain, int action, int x);
// A zone dump into the edit multi (mode 1) replaces that zone of `objects[{11, 0}]`; false when
// the dump does not fit.
bool storeEditMultiZone(SimulatedInstrument& sim, int zone, const std::string& payload);
// The edit multi's base (part 0) or FX section (1) dumped into it: it replaces that part of
// `objects[{11, 0}]` (the FX section `multiFX` too, where it holds one), after the zones of a
// whole multi's dump sent before it; false when the dump does not fit.
bool storeEditMultiSection(SimulatedInstrument& sim, int part, const std::string& payload);
// Program section dumps (mode 3) acknowledged (`acknowledgesProgramSections`, `refusedDumps`).
std::unique_ptr<SimHandler> makeProgramDumpHandler();
// Puts one program section dump into a stored program as the instrument assembles it; false
// for a message that is not one.
bool applyProgramDump(ObjProgramClass& program, const std::string& message);
// The 20-byte name field the instrument keeps for the name bytes it is sent (a save-as's, a
// prepare's, a stored program's common part): the bytes up to the first zero byte, cut at 20 and
// padded with blanks, as its dumps and its object transfer answer them.
std::string heldName(const std::string& sent);
// A stored object's image (20-byte name field, then the data) as the instrument holds it once it
// took the object by the object transfer, whose prepare carries the first 16 bytes of the name:
// heldName of those, then the data. The editor's store holds this from the confirmed write on.
platform::ByteBuffer heldImage(const platform::ByteBuffer& image);

} // namespace testsupport
