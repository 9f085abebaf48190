#include "midi/DumpReq_Module.h"

#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"

#include <QLabel>
#include <QtGlobal>

#include <array>
#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <optional>

namespace DumpReq_Module {

namespace {
// Object-type bytes of the dump protocol.
constexpr Int kProgram = 2, kMaster = 4, kAlgorithm = 5, kSetup = 11, kFXPreset = 12, kFXChain = 13;

Int slotFor(Int id, Int channel) { return id != 0 ? kStoredSlot : channel; }

// The parts of the instrument's edit objects the editor asks for, each request remembered until
// its reply comes: a subject is the object type of the dump protocol, the object (a program's
// channel; 0 for the edit multi, the FX chains being edited and the master), part and sub-index.
// Each request keeps the count of the object's edits and whole sends of its moment; a reply that
// comes after an edit went out, or after a whole send carrying its part, holds the part as it was
// before and is judged so (replyPredates), whatever the object.
using Subject = std::array<Int, 4>;

struct Waiting {
    uint64_t edits;
    uint64_t sends;
    std::chrono::steady_clock::time_point at;
    // Asked while a whole send of the object was decided and had not gone yet: the reply answers
    // from before that send.
    bool beforeSend = false;
    // The slot the request went to, for asking again (an FX chain's channel).
    Int slot = 0;
    // A program's part: how often the editor had changed the channel's program by then.
    uint64_t programs = 0;
};
constexpr std::size_t kMostWaiting = 8;
// The one block of those the whole program's dump carries: the organ part.
constexpr Int kOrganPart = 2;
constexpr std::size_t kChannels = 16;
constexpr std::size_t kZones = 16;

// A request waiting for its reply, remembered at the back of its queue (the oldest go when more
// than kMostWaiting wait); and the oldest one still in time, which the next reply answers and
// which then waits no more.
void remember(std::deque<Waiting>& queue, const Waiting& request)
{
    queue.push_back(request);
    while (queue.size() > kMostWaiting)
        queue.pop_front();
}

std::optional<Waiting> answered(std::deque<Waiting>& queue)
{
    const auto now = std::chrono::steady_clock::now();
    while (!queue.empty() && now - queue.front().at > std::chrono::milliseconds(kBlockReplyMs))
        queue.pop_front();
    if (queue.empty())
        return std::nullopt;
    const Waiting oldest = queue.front();
    queue.pop_front();
    return oldest;
}

std::map<Subject, std::deque<Waiting>>& waitingRequests()
{
    static std::map<Subject, std::deque<Waiting>> w;
    return w;
}

// How many replies answered a request of the editor, by subject.
std::map<Subject, uint64_t>& requestAnswers()
{
    static std::map<Subject, uint64_t> a;
    return a;
}

// The edits that went to the instrument, by what they change: the edit multi's base, its FX
// section, each zone (its data, arpeggiator and sequencer), the FX chains being edited, the
// master. A program's edits are its edit buffer's own count (MtnProgClass::EditCount).
Subject scopeOf(const Subject& s)
{
    switch (s[0]) {
    case kSetup:
        return s[2] == 0 || s[2] == 1 ? Subject{kSetup, 0, s[2], 0} : Subject{kSetup, 0, 2, s[3]};
    case kFXChain:
        return {kFXChain, 0, 0, 0};
    case kMaster:
        return {kMaster, 0, 0, 0};
    default:
        return s;
    }
}

std::map<Subject, uint64_t>& editsSent()
{
    static std::map<Subject, uint64_t> e;
    return e;
}

uint64_t editsOf(const Subject& s)
{
    if (s[0] == kProgram) {
        const MtnProgClass* p = Program_Banks_Module::editBufferOf(s[1]);
        return p ? p->EditCount : 0;
    }
    if (s[0] == kAlgorithm) {
        // A layer's algorithm changes with the algorithm editor's messages and dumps, and with
        // the layer's own parameters (its algorithm, its blocks' functions): the program's edits.
        const MtnProgClass* p = Program_Banks_Module::editBufferOf(s[1]);
        const auto it = editsSent().find(s);
        return (p ? p->EditCount : 0) + (it == editsSent().end() ? 0 : it->second);
    }
    const auto it = editsSent().find(scopeOf(s));
    return it == editsSent().end() ? 0 : it->second;
}

void editSent(const Subject& s) { ++editsSent()[scopeOf(s)]; }

// The objects sent whole: each channel's edit buffer (0-15) and the edit multi (kEditMulti). How
// often each was sent whole (or decided to be), whether a send is decided and has not gone yet,
// and whether one has gone that the instrument has not confirmed yet.
struct WholeSends {
    uint64_t count = 0;
    bool due = false;
    bool unconfirmed = false;
};
std::array<WholeSends, kChannels + 1>& wholeSends()
{
    static std::array<WholeSends, kChannels + 1> s{};
    return s;
}

bool validObject(Int object) { return object >= 0 && object < Int(wholeSends().size()); }

// How often the editor changed each channel's program (programChanged): every part of the program
// the channel played before, carried by its whole dump or not, answers from before the change.
std::array<uint64_t, kChannels>& programChanges()
{
    static std::array<uint64_t, kChannels> c{};
    return c;
}

uint64_t programChangesOf(const Subject& s)
{
    const bool perProgram = s[0] == kProgram || s[0] == kAlgorithm;
    return perProgram && s[1] >= 0 && s[1] < Int(kChannels) ? programChanges()[std::size_t(s[1])] : 0;
}

// The object a whole send of which carries the subject's part, or -1: a program's common,
// layers, organ, info page, parameter table and arpeggiator go with its whole dump; the edit
// multi's base, FX section and zones with its own.
Int wholeObjectOf(const Subject& s)
{
    if (s[0] == kProgram) {
        const Int part = s[2];
        const bool carried = part == 0 || part == 1 || part == kOrganPart || part == 4 || part == 5 || part == 6;
        return carried ? s[1] : -1;
    }
    // The layers a program's whole dump carries hold their algorithms.
    if (s[0] == kAlgorithm)
        return s[1];
    if (s[0] == kSetup && s[2] >= 0 && s[2] <= 2)
        return kEditMulti;
    return -1;
}

uint64_t sendsOf(Int object) { return validObject(object) ? wholeSends()[std::size_t(object)].count : 0; }

bool sendDue(Int object)
{
    if (!validObject(object))
        return false;
    const WholeSends& w = wholeSends()[std::size_t(object)];
    // A send the spool stopped short of (refused, timed out, its window closed) is over too.
    return w.due || (w.unconfirmed && SpoolClass::Active());
}

// Remembers the request with the moment's counts (a program's and a layer algorithm's only while
// the edit buffer is there) and sends it: remembered first, as an answer may come while the
// request goes out; forgotten again when it did not go.
bool askRemembered(const Subject& s, Int slot)
{
    const bool perProgram = s[0] == kProgram || s[0] == kAlgorithm;
    if (perProgram && !Program_Banks_Module::editBufferOf(s[1]))
        return Dump_Request(0, s[0], slot, s[2], s[3]);
    const Int object = perProgram ? s[1] : wholeObjectOf(s);
    remember(waitingRequests()[s], Waiting{editsOf(s), sendsOf(object), std::chrono::steady_clock::now(),
                                           sendDue(object), slot, programChangesOf(s)});
    const bool sent = Dump_Request(0, s[0], slot, s[2], s[3]);
    if (!sent)
        if (auto it = waitingRequests().find(s); it != waitingRequests().end() && !it->second.empty()) {
            it->second.pop_back();
            if (it->second.empty())
                waitingRequests().erase(it);
        }
    return sent;
}

// A reply of the subject came: it answers the oldest request of its subject still waiting. True
// when it holds the part as it was before what the editor sent since (judge false: a run's own
// reply, taken whatever it holds, is only marked answered). A whole send carrying the part after
// the request (or decided before it and not gone, or not confirmed yet): the editor's copy is
// what the instrument holds after the send, and is kept. An edit after the request: the editor's
// copy, which holds the edit, is kept and the part is asked for again, so the two come to be
// equal with the edit in both.
bool replyPredates(const Subject& s, bool judge)
{
    auto it = waitingRequests().find(s);
    if (it == waitingRequests().end())
        return false; // not asked for by the editor, or too long ago: taken as it comes
    const std::optional<Waiting> request = answered(it->second);
    if (it->second.empty())
        waitingRequests().erase(it);
    if (request)
        ++requestAnswers()[s];
    if (!request || !judge)
        return false;
    if (programChangesOf(s) != request->programs)
        return true;
    if (const Int whole = wholeObjectOf(s);
        whole >= 0 && (sendsOf(whole) != request->sends || request->beforeSend || sendDue(whole)))
        return true;
    if (editsOf(s) == request->edits)
        return false;
    askRemembered(s, request->slot);
    return true;
}

// The subject of a request of an edit object as its message names it (ID 0).
Subject requestSubject(Int type, Int slot, Int part, Int sub)
{
    const bool perChannel = type == kProgram || type == kAlgorithm;
    return {type, perChannel ? slot : 0, part, sub};
}

bool blockRequest(Int id, Int channel, Int part, Int sub)
{
    if (id != 0)
        return Dump_Request(id, kProgram, kStoredSlot, part, sub);
    return askRemembered({kProgram, channel, part, sub}, channel);
}

bool validZone(Int zone) { return zone >= 0 && zone < Int(kZones); }
bool validChannel(Int channel) { return channel >= 0 && channel < Int(kChannels); }
bool validLayer(Int layer) { return layer >= 0 && layer < MtnProgClass::kMaxLayers; }

void fetch(Int operation, Int id)
{
    if (id > 0)
        MidiWindows::ShowRecR(operation, -1, 0, 0, id);
}
} // namespace

namespace {
std::string& lastRequest()
{
    static std::string m;
    return m;
}

// What a request asks for, as the notice names it.
std::string requestedText(Int id, Int type, Int slot)
{
    const std::string stored = id != 0 ? " " + std::to_string(id) : std::string();
    switch (type) {
    case kProgram: return id != 0 ? "program" + stored : "channel " + std::to_string(slot + 1) + "'s program";
    case kMaster: return "the global settings";
    case kAlgorithm: return "algorithm" + (id != 0 ? stored : " of channel " + std::to_string(slot + 1));
    case kSetup: return id != 0 ? "multi" + stored : "the edit multi";
    case kFXPreset: return "FX preset" + stored;
    case kFXChain: return "FX chain" + (id != 0 ? stored : " of channel " + std::to_string(slot + 1));
    default: return "the instrument's data";
    }
}
} // namespace

Int GET_BANK_N(Int id) { return id / 128; }
Int GET_PROG_N(Int id) { return id - 128 * GET_BANK_N(id); }

std::string requestMessage(Int id, Int type, Int slot, Int part, Int sub)
{
    const std::array<Int, 7> fields{type, GET_BANK_N(id), GET_PROG_N(id), slot, part, sub, Int(0)};
    // Every field is one data byte: a field out of 0-127 (an ID past 16383 or below 0 among
    // them) has no message, and nothing of it is built.
    for (Int v : fields)
        if (v < 0 || v > 0x7F)
            return {};
    std::string m = MIDI_Module::SYSEX_HEADER();
    for (Int v : fields)
        m.push_back(char(v));
    m.push_back(char(0xF7));
    return m;
}

bool Dump_Request(Int id, Int type, Int slot, Int part, Int sub)
{
    const std::string m = requestMessage(id, type, slot, part, sub);
    if (m.empty()) {
        qWarning("Dump request refused: ID %lld, type %lld, slot %lld, part %lld, sub %lld; every field must be 0-127",
                 (long long)id, (long long)type, (long long)slot, (long long)part, (long long)sub);
        return false;
    }
    // Off line nothing answers a request, so none goes: the windows show what the editor holds
    // at once, what needs the instrument's answer was refused before it asked
    // (InstrumentPresence::refuseOffLine), and once the instrument answers again its
    // identification asks for what it needs. Sent all the same, a request would leave whatever
    // waits on its answer waiting for ever, and one answered much later would put that answer
    // over what was edited meanwhile.
    if (InstrumentPresence::offLine())
        return false;
    const bool sent = MIDI_Module::Send_sysex(m);
    if (sent) {
        lastRequest() = m;
        InstrumentPresence::requestSent(requestedText(id, type, slot));
    }
    return sent;
}

const std::string& lastRequestSent() { return lastRequest(); }
std::string requestedName(Int id, Int type, Int slot) { return requestedText(id, type, slot); }

bool ASK_PROGRAM_COMM(Int id, Int channel) { return blockRequest(id, channel, 0, 0); }
bool ASK_PROGRAM_LAYER(Int id, Int channel, Int layer) { return blockRequest(id, channel, 1, layer); }
bool ASK_PROGRAM_Zuv(Int id, Int channel) { return blockRequest(id, channel, kOrganPart, 0); }
bool ASK_SUMMARY_PROGRAM(Int id, Int channel) { return Dump_Request(id, kProgram, slotFor(id, channel), 3, 0); }
bool ASK_PROGRAM_INFO(Int id, Int channel) { return blockRequest(id, channel, 4, 0); }
bool ASK_PROGRAM_VPT(Int id, Int channel) { return blockRequest(id, channel, 5, 0); }
bool ASK_PROGRAM_ARP(Int id, Int channel) { return blockRequest(id, channel, 6, 0); }
bool ASK_PROGRAM_EXTRA(Int id, Int channel) { return Dump_Request(id, kProgram, slotFor(id, channel), 7, 0); }
bool ASK_PROGRAM_FM(Int id, Int channel, Int layer) { return blockRequest(id, channel, 9, layer); }
bool ASK_PROGRAM_CCS(Int id, Int channel) { return blockRequest(id, channel, 10, 0); }
bool ASK_PROGRAM_PAD(Int id, Int channel) { return blockRequest(id, channel, 11, 0); }

bool blockAwaited(Int channel, Int part, Int sub)
{
    const auto it = waitingRequests().find({kProgram, channel, part, sub});
    if (it == waitingRequests().end())
        return false;
    const auto now = std::chrono::steady_clock::now();
    return std::any_of(it->second.begin(), it->second.end(), [now](const Waiting& w) {
        return now - w.at <= std::chrono::milliseconds(kBlockReplyMs);
    });
}

uint64_t blockAnswered(Int channel, Int part, Int sub)
{
    const auto it = requestAnswers().find({kProgram, channel, part, sub});
    return it == requestAnswers().end() ? 0 : it->second;
}

bool replyPredatesEdit(Int channel, Int part, Int sub, bool judge)
{
    return replyPredates({kProgram, channel, part, sub}, judge);
}

void answeredWithoutPart(Int type, Int id, Int slot, Int part, Int sub)
{
    if (id != 0)
        return;
    auto it = waitingRequests().find(requestSubject(type, slot, part, sub));
    if (it == waitingRequests().end())
        return;
    answered(it->second);
    if (it->second.empty())
        waitingRequests().erase(it);
}

void bufferSentWhole(Int object)
{
    if (validObject(object)) {
        WholeSends& w = wholeSends()[std::size_t(object)];
        ++w.count;
        w.due = false;
        w.unconfirmed = true;
    }
}

void programChanged(Int channel)
{
    if (!validChannel(channel))
        return;
    ++wholeSends()[std::size_t(channel)].count;
    ++programChanges()[std::size_t(channel)];
}

void wholeSendOver(Int object)
{
    if (validObject(object))
        wholeSends()[std::size_t(object)].unconfirmed = false;
}

void bufferToBeSentWhole(Int object)
{
    if (validObject(object)) {
        WholeSends& w = wholeSends()[std::size_t(object)];
        ++w.count;
        w.due = true;
    }
}

void wholeSendNotToGo(Int object)
{
    if (validObject(object))
        wholeSends()[std::size_t(object)].due = false;
}

void decidedSendsDone()
{
    for (WholeSends& w : wholeSends())
        w.due = false;
}

bool wholeSendDue(Int object) { return sendDue(object); }

namespace {
std::array<bool, kChannels>& toBeReadWhole()
{
    static std::array<bool, kChannels> marks{};
    return marks;
}
} // namespace

void programToBeReadWhole(Int channel)
{
    if (validChannel(channel))
        toBeReadWhole()[std::size_t(channel)] = true;
}

bool programReadWhole(Int channel)
{
    if (!validChannel(channel))
        return false;
    return std::exchange(toBeReadWhole()[std::size_t(channel)], false);
}

void requestsLost() { waitingRequests().clear(); }
bool programToBeReadWholeStill(Int channel) { return validChannel(channel) && toBeReadWhole()[std::size_t(channel)]; }

void forgetBlockRequests()
{
    waitingRequests().clear();
    decidedSendsDone();
    for (WholeSends& w : wholeSends())
        w.unconfirmed = false;
    toBeReadWhole().fill(false);
}

bool ASK_ALG(Int id, Int channel, Int layer)
{
    if (id != 0)
        return Dump_Request(id, kAlgorithm, kStoredSlot, 0, 0);
    if (!validChannel(channel) || !validLayer(layer))
        return Dump_Request(0, kAlgorithm, channel, 1, layer);
    return askRemembered({kAlgorithm, channel, 1, layer}, channel);
}

bool algorithmReplyPredatesEdit(Int channel, Int layer, bool judge)
{
    if (!validChannel(channel) || !validLayer(layer))
        return false;
    return replyPredates({kAlgorithm, channel, 1, layer}, judge);
}

void algorithmEditSent(Int channel, Int layer)
{
    if (validChannel(channel) && validLayer(layer))
        editSent({kAlgorithm, channel, 1, layer});
}

namespace {
// A request of the edit multi's part (ID 0), remembered; a stored multi's is only sent.
bool setupRequest(Int id, Int part, Int sub)
{
    if (id != 0)
        return Dump_Request(id, kSetup, kStoredSlot, part, part == 4 ? 0 : sub);
    return askRemembered({kSetup, 0, part, sub}, 0);
}
} // namespace

bool ASK_SETUP_BASE(Int id) { return setupRequest(id, 0, 0); }
bool ASK_SETUP_FX(Int id) { return setupRequest(id, 1, 0); }
bool ASK_SETUP_ZONE(Int id, Int zone)
{
    if (id == 0 && !validZone(zone))
        return Dump_Request(0, kSetup, 0, 2, zone);
    return setupRequest(id, 2, zone);
}

bool setupReplyPredatesEdit(Int part, Int sub, bool judge)
{
    if (part == 2 || part == 4 ? !validZone(sub) : part != 0 && part != 1)
        return false;
    return replyPredates({kSetup, 0, part, sub}, judge);
}

void setupEditSent(Int part, Int sub)
{
    if (part == 0 || part == 1 || validZone(sub))
        editSent({kSetup, 0, part, sub});
}

bool ASK_SUMMARY_SETUP(Int id)
{
    if (id == -1)
        return false;
    if (id != 0 && Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ->Multi.at(id).SetV_SetupSum();
    return Dump_Request(id, kSetup, slotFor(id, 0), 3, 0);
}
bool ASK_SETUP_CCS(Int id, Int zone)
{
    if (id == 0 && !validZone(zone))
        return Dump_Request(0, kSetup, 0, 4, zone);
    return setupRequest(id, 4, zone);
}
bool ASK_SETUP_ZONE_ADD(Int id, Int zone) { return Dump_Request(id, kSetup, slotFor(id, 0), 5, zone); }

namespace {
// A request of a part of the FX chain being edited (ID 0), remembered; a stored chain's is only
// sent (its sub-index 0).
bool chainRequest(Int id, Int channel, Int part, Int chain)
{
    if (id != 0)
        return Dump_Request(id, kFXChain, kStoredSlot, part, 0);
    return askRemembered({kFXChain, 0, part, chain}, channel);
}
} // namespace

bool ASK_FX_CHAIN(Int id, Int channel, Int chain) { return chainRequest(id, channel, 0, chain); }
bool ASK_FX_CHAINBOX(Int id, Int channel, Int box, Int chain) { return chainRequest(id, channel, 16 + box, chain); }
bool ASK_FX_VP(Int id, Int channel, Int chain) { return chainRequest(id, channel, 4, chain); }

bool chainReplyPredatesEdit(Int part, Int chain, bool judge) { return replyPredates({kFXChain, 0, part, chain}, judge); }

void chainEditSent() { editSent({kFXChain, 0, 0, 0}); }

bool ASK_FX_PRESET(Int id, Int part, Int sub)
{
    if (id <= 0)
        return false;
    return Dump_Request(id, kFXPreset, 0, part, sub);
}

namespace {
bool masterRequest(Int part) { return askRemembered({kMaster, 0, part, 0}, 0); }
} // namespace

bool ASK_MASTER_MIDI() { return masterRequest(0); }
bool ASK_MASTER_FX() { return masterRequest(1); }
bool ASK_MASTER_EDIT() { return masterRequest(2); }
bool ASK_MASTER_VOLP() { return masterRequest(3); }
bool ASK_MASTER_MESS() { return masterRequest(5); }

void masterEditSent() { editSent({kMaster, 0, 0, 0}); }

uint64_t editsOfObject(Int type, Int channel)
{
    if (type == kProgram)
        return editsOf({kProgram, channel, 0, 0}) + sendsOf(channel);
    uint64_t n = 0;
    for (const auto& [scope, count] : editsSent())
        if (scope[0] == type && (type == kSetup || type == kFXChain))
            n += count;
    return n;
}

bool masterReplyPredatesEdit(Int part) { return replyPredates({kMaster, 0, part, 0}, true); }

void ASK_ROM_PROGRAM(Int id) { fetch(506, id); }
void ASK_ROM_SETUP(Int id) { fetch(508, id); }
void ASK_ROM_FXCHAIN(Int id) { fetch(501, id); }
void ASK_ROM_ALG(Int id) { fetch(500, id); }

void ASK_ROM_FXCHAIN_WRITE(Int id, QLabel* stat, QProgressBar* bar, platform::Timer* closeTimer)
{
    if (id < 1)
        return;
    if (stat)
        stat->setText("Receiving FX Chain...");
    IOClass& io = ObjectModule::I_O_I();
    if (stat && bar && closeTimer)
        io.PREPARE_CONTROLS(bar, stat, closeTimer);
    // The read back of a written chain: one an unplug or a silence cuts is said once and asked
    // for again when the instrument answers, as every written object's is.
    PendingWrite::readBack(156, id, "FX chain " + std::to_string(id));
}

} // namespace DumpReq_Module
