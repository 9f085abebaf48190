#include "midi/DumpReq_Module.h"

#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_Module.h"
#include "midi/ObjectModule.h"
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

// The block requests still waiting, by (channel, part, sub): the channel's edit count and whole
// sends when each went out and when it went out, oldest first.
struct Waiting {
    uint64_t edits;
    uint64_t sends;
    std::chrono::steady_clock::time_point at;
    // Asked while a whole send of the buffer was decided and had not gone yet: the reply answers
    // from before that send.
    bool beforeSend = false;
};
using BlockKey = std::array<Int, 3>;
constexpr std::size_t kMostWaiting = 8;
// The one block of those the whole program's dump carries: the organ part.
constexpr Int kOrganPart = 2;

// A request waiting for its reply, remembered at the back of its queue (the oldest go when more
// than kMostWaiting wait); and the oldest one still in time, which the next reply answers and
// which then waits no more.
template <class Request>
void remember(std::deque<Request>& queue, Request request)
{
    queue.push_back(request);
    while (queue.size() > kMostWaiting)
        queue.pop_front();
}

template <class Request>
std::optional<Request> answered(std::deque<Request>& queue)
{
    const auto now = std::chrono::steady_clock::now();
    while (!queue.empty() && now - queue.front().at > std::chrono::milliseconds(kBlockReplyMs))
        queue.pop_front();
    if (queue.empty())
        return std::nullopt;
    const Request oldest = queue.front();
    queue.pop_front();
    return oldest;
}

std::map<BlockKey, std::deque<Waiting>>& waitingBlocks()
{
    static std::map<BlockKey, std::deque<Waiting>> w;
    return w;
}

// How many replies answered a block request of the editor, by (channel, part, sub).
std::map<BlockKey, uint64_t>& blockAnswers()
{
    static std::map<BlockKey, uint64_t> a;
    return a;
}

// How often each channel's edit buffer was sent whole (or decided to be).
std::array<uint64_t, 16>& wholeSends()
{
    static std::array<uint64_t, 16> s{};
    return s;
}

uint64_t wholeSendsOf(Int channel)
{
    return channel >= 0 && channel < Int(wholeSends().size()) ? wholeSends()[std::size_t(channel)] : 0;
}

// The channels whose whole send is decided and has not gone yet.
std::array<bool, 16>& sendsDue()
{
    static std::array<bool, 16> d{};
    return d;
}

// The channels whose whole send has gone and is not yet confirmed by the instrument.
std::array<bool, 16>& sendsUnconfirmed()
{
    static std::array<bool, 16> u{};
    return u;
}

bool validChannel(Int channel) { return channel >= 0 && channel < Int(sendsDue().size()); }

bool sendDue(Int channel)
{
    if (!validChannel(channel))
        return false;
    const std::size_t ch = std::size_t(channel);
    // A send the spool stopped short of (refused, timed out, its window closed) is over too.
    return sendsDue()[ch] || (sendsUnconfirmed()[ch] && SpoolClass::Active());
}

// The parts the whole program's dump carries: common, layers, organ, info page, parameter table,
// arpeggiator.
bool carriedByDump(Int part) { return part == 0 || part == 1 || part == kOrganPart || part == 4 || part == 5 || part == 6; }

bool blockRequest(Int id, Int channel, Int part, Int sub)
{
    const bool sent = Dump_Request(id, kProgram, slotFor(id, channel), part, sub);
    if (!sent || id != 0)
        return sent;
    if (const MtnProgClass* p = Program_Banks_Module::editBufferOf(channel)) {
        remember(waitingBlocks()[{channel, part, sub}],
                 Waiting{p->EditCount, wholeSendsOf(channel), std::chrono::steady_clock::now(), sendDue(channel)});
    }
    return sent;
}

// The same for the zones of the edit multi: how many edits of each zone went to the instrument,
// and the zone requests still waiting, each with that count when it went out.
struct ZoneWaiting {
    uint64_t edits;
    std::chrono::steady_clock::time_point at;
};
constexpr std::size_t kZones = 16;

std::array<uint64_t, kZones>& zoneEdits()
{
    static std::array<uint64_t, kZones> e{};
    return e;
}

std::array<std::deque<ZoneWaiting>, kZones>& waitingZones()
{
    static std::array<std::deque<ZoneWaiting>, kZones> w;
    return w;
}

// The master's sections asked for and not yet answered, each with the count of global settings
// sent when it went out.
constexpr std::size_t kMasterParts = 6;
uint64_t g_masterEdits = 0;

std::array<std::deque<ZoneWaiting>, kMasterParts>& waitingMasterParts()
{
    static std::array<std::deque<ZoneWaiting>, kMasterParts> w;
    return w;
}

bool validZone(Int zone) { return zone >= 0 && zone < Int(kZones); }

void fetch(Int operation, Int id)
{
    if (id > 0)
        MidiWindows::ShowRecR(operation, -1, 0, 0, id);
}
} // namespace

namespace {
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
    const bool sent = MIDI_Module::Send_sysex(m);
    if (sent)
        InstrumentPresence::requestSent(requestedText(id, type, slot));
    return sent;
}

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
    const auto it = waitingBlocks().find({channel, part, sub});
    if (it == waitingBlocks().end())
        return false;
    const auto now = std::chrono::steady_clock::now();
    return std::any_of(it->second.begin(), it->second.end(), [now](const Waiting& w) {
        return now - w.at <= std::chrono::milliseconds(kBlockReplyMs);
    });
}

uint64_t blockAnswered(Int channel, Int part, Int sub)
{
    const auto it = blockAnswers().find({channel, part, sub});
    return it == blockAnswers().end() ? 0 : it->second;
}

bool replyPredatesEdit(Int channel, Int part, Int sub, bool judge)
{
    auto it = waitingBlocks().find({channel, part, sub});
    if (it == waitingBlocks().end())
        return false; // not asked for by the editor, or too long ago: taken as it comes
    const std::optional<Waiting> request = answered(it->second);
    if (it->second.empty())
        waitingBlocks().erase(it);
    if (request)
        ++blockAnswers()[{channel, part, sub}];
    if (!request || !judge)
        return false;
    const uint64_t editsThen = request->edits;
    const uint64_t sendsThen = request->sends;
    const bool beforeSend = request->beforeSend;
    // The buffer goes (or went) whole to its channel after the request, this part with it: the
    // editor's copy is what the instrument's channel holds after the send, and is kept. So it is
    // when the request went out between the send's decision and the send itself.
    if (carriedByDump(part) && (wholeSendsOf(channel) != sendsThen || beforeSend))
        return true;
    const MtnProgClass* p = Program_Banks_Module::editBufferOf(channel);
    if (!p || p->EditCount == editsThen)
        return false;
    blockRequest(0, channel, part, sub);
    return true;
}

void bufferSentWhole(Int channel)
{
    if (validChannel(channel)) {
        ++wholeSends()[std::size_t(channel)];
        sendsDue()[std::size_t(channel)] = false;
        sendsUnconfirmed()[std::size_t(channel)] = true;
    }
}

void wholeSendOver(Int channel)
{
    if (validChannel(channel))
        sendsUnconfirmed()[std::size_t(channel)] = false;
}

void bufferToBeSentWhole(Int channel)
{
    if (validChannel(channel)) {
        ++wholeSends()[std::size_t(channel)];
        sendsDue()[std::size_t(channel)] = true;
    }
}

void decidedSendsDone() { sendsDue().fill(false); }

bool wholeSendDue(Int channel) { return sendDue(channel); }

void forgetBlockRequests()
{
    waitingBlocks().clear();
    for (auto& queue : waitingZones())
        queue.clear();
    decidedSendsDone();
    sendsUnconfirmed().fill(false);
    for (auto& queue : waitingMasterParts())
        queue.clear();
}

bool ASK_ALG(Int id, Int channel, Int layer)
{
    if (id != 0)
        return Dump_Request(id, kAlgorithm, kStoredSlot, 0, 0);
    return Dump_Request(0, kAlgorithm, channel, 1, layer);
}

bool ASK_SETUP_BASE(Int id) { return Dump_Request(id, kSetup, slotFor(id, 0), 0, 0); }
bool ASK_SETUP_FX(Int id) { return Dump_Request(id, kSetup, slotFor(id, 0), 1, 0); }
bool ASK_SETUP_ZONE(Int id, Int zone)
{
    const bool sent = Dump_Request(id, kSetup, slotFor(id, 0), 2, zone);
    if (sent && id == 0 && validZone(zone)) {
        remember(waitingZones()[std::size_t(zone)], ZoneWaiting{zoneEdits()[std::size_t(zone)], std::chrono::steady_clock::now()});
    }
    return sent;
}

void zoneEditSent(Int zone)
{
    if (validZone(zone))
        ++zoneEdits()[std::size_t(zone)];
}

namespace {
// The oldest request of the zone still waiting, which a reply of the zone answers: the count of
// the zone's edits when it went out, and it waits no more. None when nothing was asked or only
// too long ago.
std::optional<uint64_t> answeredRequest(Int zone)
{
    if (!validZone(zone))
        return std::nullopt;
    const std::optional<ZoneWaiting> request = answered(waitingZones()[std::size_t(zone)]);
    if (!request)
        return std::nullopt;
    return request->edits;
}
} // namespace

bool zoneReplyPredatesEdit(Int zone)
{
    const std::optional<uint64_t> editsThen = answeredRequest(zone);
    if (!editsThen)
        return false; // not asked for by the editor, or too long ago: taken as it comes
    if (zoneEdits()[std::size_t(zone)] == *editsThen)
        return false;
    ASK_SETUP_ZONE(0, zone);
    return true;
}

void zoneReplyTaken(Int zone) { answeredRequest(zone); }
bool ASK_SUMMARY_SETUP(Int id)
{
    if (id == -1)
        return false;
    if (id != 0 && Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ->Multi.at(id).SetV_SetupSum();
    return Dump_Request(id, kSetup, slotFor(id, 0), 3, 0);
}
bool ASK_SETUP_CCS(Int id, Int zone) { return Dump_Request(id, kSetup, slotFor(id, 0), 4, id != 0 ? 0 : zone); }
bool ASK_SETUP_ZONE_ADD(Int id, Int zone) { return Dump_Request(id, kSetup, slotFor(id, 0), 5, zone); }

bool ASK_FX_CHAIN(Int id, Int channel, Int chain)
{
    return Dump_Request(id, kFXChain, slotFor(id, channel), 0, id != 0 ? 0 : chain);
}
bool ASK_FX_CHAINBOX(Int id, Int channel, Int box, Int chain)
{
    return Dump_Request(id, kFXChain, slotFor(id, channel), 16 + box, id != 0 ? 0 : chain);
}
bool ASK_FX_VP(Int id, Int channel, Int chain)
{
    return Dump_Request(id, kFXChain, slotFor(id, channel), 4, id != 0 ? 0 : chain);
}
bool ASK_FX_PRESET(Int id, Int part, Int sub)
{
    if (id <= 0)
        return false;
    return Dump_Request(id, kFXPreset, 0, part, sub);
}

namespace {
bool masterRequest(Int part)
{
    const bool sent = Dump_Request(0, kMaster, 0, part, 0);
    if (sent && part >= 0 && part < Int(kMasterParts))
        remember(waitingMasterParts()[std::size_t(part)], ZoneWaiting{g_masterEdits, std::chrono::steady_clock::now()});
    return sent;
}
} // namespace

bool ASK_MASTER_MIDI() { return masterRequest(0); }
bool ASK_MASTER_FX() { return masterRequest(1); }
bool ASK_MASTER_EDIT() { return masterRequest(2); }
bool ASK_MASTER_VOLP() { return masterRequest(3); }
bool ASK_MASTER_MESS() { return masterRequest(5); }

void masterEditSent() { ++g_masterEdits; }

bool masterReplyPredatesEdit(Int part)
{
    if (part < 0 || part >= Int(kMasterParts))
        return false;
    const std::optional<ZoneWaiting> request = answered(waitingMasterParts()[std::size_t(part)]);
    if (!request || request->edits == g_masterEdits)
        return false; // not asked for by the editor, too long ago, or nothing was sent since
    masterRequest(part);
    return true;
}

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
    io.REQUEST_ROM_ONE(156, id, id, 0, 0);
}

} // namespace DumpReq_Module
