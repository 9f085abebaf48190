#include "midi/InstrumentPresence.h"
#include "midi/RunWatchdog.h"
#include "platform/Sentences.h"

#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/Master_Module.h"
#include "midi/MidiWindows.h"
#include "midi/Mix_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ProgramSelection.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"
#include "platform/Timer.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace InstrumentPresence {

std::function<void()> changed;
std::function<void()> backOnLine;

namespace {

bool g_noAnswer = false;
// The identity request out now is the port watch's background one, asked off line.
bool g_askingInBackground = false;
unsigned long g_heard = 0;
// The editor went off line since the instrument was last identified.
bool g_wentOffLine = false;
// The last program change sent to each channel since the instrument was last heard, by the mode
// it was told then (the mode's value, 0 before any): (mode, channel) -> the program's ID.
std::map<std::pair<int64_t, int64_t>, int64_t> g_programChanges;
// The mode a kept program change is played again in at the return (none: the mode told): sent
// again, it stays kept under that mode until the instrument answers. Kept under the mode told
// instead, a pick of program mode's channel went, at a second return, to the zone of that number.
std::optional<int64_t> g_programChangeMode;
// The multi the last change-multi command made current since the instrument was last heard, with
// the mode told when it went.
std::optional<std::pair<int64_t, int64_t>> g_multiChange;
// The edit count of each channel's edit buffer when the instrument was last heard: what was
// edited after it may not have reached the instrument (ports go unnoticed until the next look).
std::array<uint64_t, 16> g_editsWhenHeard{};
// The edit multi's image when the instrument was last heard, for the same purpose.
platform::ByteBuffer g_multiWhenHeard;
// The mode the instrument was last told (the mode message's value: program, multi or its global
// mode; 0 none yet), and that value when it was last heard: a mode told while it did not answer
// reaches it at its return. Only an answer counts as heard: the sends after a mode change go on
// unanswered where the instrument fell silent at the mode message itself.
int64_t g_modeTold = 0;
int64_t g_modeToldWhenHeard = 0;
// A mode told since the instrument last answered (and whether one was multi mode): it may have
// heard it or not, so the mode the editor is in is told again at the return, whatever the mode
// when heard was.
bool g_modeToldSinceHeard = false;
bool g_multiToldSinceHeard = false;
// The buffers and the edit multi whose whole send stopped short: the musician's edits they hold
// did not reach the instrument, so no answer of it replaces them, and they go again with the
// edits made off line once it is back.
std::array<bool, 16> g_bufferUnsent{};
bool g_multiUnsent = false;
// The buffers that took a stored copy in place of edits the instrument's copies hold while it did
// not answer (storedCopyTaken): they go whole at its return.
std::array<bool, 16> g_storedCopyTaken{};
// Channels the instrument put on a program the editor could not read then (off line).
std::array<bool, 16> g_playedUnread{};
// The zones whose buffer moved up into their place at a zone's removal since the instrument was
// last heard. The instrument may never have heard the removal: its zones' programs then stay where
// they were, and each such place plays there the program (and the edits) of the zone that was
// there before, whatever program ID the moved buffer names. The multi's dump at the return makes
// no zone play another program, so these buffers go whole then.
std::array<bool, 16> g_movedUpSinceHeard{};

// The parameter messages of the program parts the whole program's dump does not carry, sent
// since the instrument was last heard: the last one to each address, in the order they went.
// A channel number names a zone in multi mode and a channel of program mode otherwise: a message
// sent in one goes again only while the editor is in the same, or it would reach another program
// than the one it was sent to (the global settings and the edit multi's own messages name no
// channel and go in either).
enum class SentIn { Multi, NotMulti, Either };
struct PartMessage {
    std::array<int64_t, 6> address; // channel, class, 111, 112, 113, 114
    int64_t msb, lsb;
    SentIn sentIn;
    // Its place among the messages kept (keep numbers them in the order they went).
    uint64_t sent = 0;
};
// The number of the last message kept.
uint64_t g_lastKept = 0;
// The last message kept before the request the instrument answered last was sent (and that of the
// request waited for, and of each asked after it): an answer shows that what went before its
// request reached the instrument, not what went after. An answer on its way as the instrument
// fell silent comes after messages it never took (a zone's program picked as it went).
uint64_t g_keptBeforeAnswered = 0;
uint64_t g_keptBeforeWaited = 0;
// The place of the last mode told among the messages kept (numbered with them): like the edit
// multi's messages, the mode counts as heard only once a request asked after it is answered. An
// answer on its way as the instrument fell silent at the mode message (a window's request sent
// just before the switch) would otherwise show the mode heard, and at the return the instrument
// would be told nothing and go on playing the zones of multi mode on program mode's channels.
uint64_t g_modeToldAt = 0;
// The same for each program change kept (by its mode and channel): one lost as the instrument
// fell silent, followed by such an answer, would otherwise go no more at the return, and the
// channel would play the program it played before while the windows show the one picked.
std::map<std::pair<int64_t, int64_t>, uint64_t> g_programChangeAt;
// And for the multi change kept: one lost that way would otherwise not go at the return, and the
// instrument would go on playing the multi it played before while the windows show the one chosen.
uint64_t g_multiChangeAt = 0;
// The place among the messages kept of the last program or part message sent to each channel, in
// program mode (0) and in multi mode (1, the zones).
std::array<std::array<uint64_t, 16>, 2> g_editSentAt{};
std::deque<uint64_t>& keptBeforeAskedAfter()
{
    static std::deque<uint64_t> after;
    return after;
}
// The edit multi's zone messages: class 5 on the first channel, the zone in controller 111.
constexpr int64_t kZoneClass = 5;
SentIn sentNow() { return Win_Manage_Module::Mtn_Mode == 1 ? SentIn::Multi : SentIn::NotMulti; }
bool goesNow(const PartMessage& m) { return m.sentIn == SentIn::Either || m.sentIn == sentNow(); }
std::vector<PartMessage> g_partMessages;
// The part messages a whole send of their channel was to give the instrument once it confirmed
// the send, not given yet (the send stopped short, or is still going): they go with the channel's
// next whole send.
std::vector<PartMessage> g_partsWaiting;
bool g_resendingParts = false;
// The program messages (common, layers, organ) kept the same way: they go again in place of a
// whole send for a buffer whose content is not known (ContentOrigin).
std::vector<PartMessage> g_programMessages;
// The edit multi's messages kept the same way, for a multi whose content is not known.
std::vector<PartMessage> g_multiMessages;
// The global settings' messages kept the same way (channel 0, class, 0, 112, 113, 114).
std::vector<PartMessage> g_settingMessages;
// The FX chain edits' messages kept the same way.
std::vector<PartMessage> g_chainMessages;
// The chain edits a return was to give the instrument after its whole sends, not given yet (the
// send stopped short, or it went away again first): they go at its next return.
std::vector<PartMessage> g_chainsWaiting;
// The stored programs renamed since the instrument was last heard: ID and the name as typed,
// the last of each ID, in the order they went.
std::vector<std::pair<int64_t, std::string>> g_renamedPrograms;
// The place of each such rename among the messages kept (by ID): it counts as heard only once a
// request asked after it is answered. A rename lost as the instrument fell silent, followed by an
// answer on its way, would otherwise go no more at the return, and the instrument would hold the
// program under the old name while every list shows the new one.
std::map<int64_t, uint64_t> g_renamedAt;
// The renames a return was to give the instrument after its whole sends, not given yet (the send
// stopped short, or it went away again first): they go at its next return.
std::vector<std::pair<int64_t, std::string>> g_renamesWaiting;
// The stored programs renamed in multi mode (or whose rename reached the instrument only then): the
// instrument's program-mode channels go on holding the copies they took before multi mode began,
// and get them back with program mode.
std::vector<std::pair<int64_t, std::string>> g_renamedInMulti;
// The channels the instrument changed the program of while their buffers kept an edit, not sent
// whole since.
std::array<bool, 16> g_playsAnother{};
std::array<bool, 16> g_questionComing{};
std::array<std::vector<std::function<void()>>, 16> g_heldForQuestion{};
// The stored program the instrument put such a channel on while another channel was shown (-1:
// none, or the editor put the channel on a program since).
std::array<int64_t, 16> g_playedElsewhere = [] {
    std::array<int64_t, 16> a{};
    a.fill(-1);
    return a;
}();
// The store's copy of that program as it stood then: what the instrument's channel took in. A
// write over the program later stores another in its place while the channel plays on what it
// took (each channel keeps its own copy on the instrument).
std::array<platform::ByteBuffer, 16> g_playedImage{};
// Those three of program mode's channels, kept while another mode lasts, and the channels whose
// buffer took a copy off line that is to go whole (g_storedCopyTaken, below) or is to be read
// (g_playedUnread): sent or asked for at a return in multi mode, it would replace or read the zone
// of that number and leave program mode's channel as it was.
struct ChannelMarks {
    std::array<bool, 16> playsAnother{};
    std::array<int64_t, 16> playedElsewhere{};
    std::array<platform::ByteBuffer, 16> playedImage{};
    std::array<bool, 16> copyTaken{};
    std::array<bool, 16> playedUnread{};
    std::array<bool, 16> bufferUnsent{};
};
std::optional<ChannelMarks> g_programModeMarks;
// A buffer whose content is not known keeps its unsaved edit through a change between program and
// multi mode: the mode (multi or not) its edit was made in. Its edits went, or are kept to go, to
// that mode's channel; the channel of that number in the other mode plays another program, so a
// read of it there would replace the edit with that program. Until the editor is in that mode
// again, the buffer is neither read nor sent whole (it says so in one line), as on line.
std::array<std::optional<bool>, 16> g_notKnownEditIn{};
// Whether the buffers were last in multi mode (told by modeChanged).
bool g_buffersInMulti = false;

// The instrument itself put the channel on another program: the program changes kept for it
// are older, and are not played again at its return.
void forgetProgramChanges(int64_t channel)
{
    std::erase_if(g_programChanges, [channel](const auto& change) { return change.first.second == channel; });
}

platform::ByteBuffer storedImage(int64_t id)
{
    if (!Declaration_Module::MtnOBJ || id < 0 || id >= MtnClass::kSlots)
        return {};
    const ObjProgramClass& p = Declaration_Module::MtnOBJ->Program[std::size_t(id)];
    return p.OK() ? p.DATA : platform::ByteBuffer{};
}

void keep(std::vector<PartMessage>& kept, const std::array<int64_t, 6>& address, int64_t msb, int64_t lsb,
          SentIn sentIn)
{
    std::erase_if(kept, [&](const PartMessage& m) { return m.address == address && m.sentIn == sentIn; });
    kept.push_back({address, msb, lsb, sentIn, ++g_lastKept});
}

// An edit's message went to the channel (the last one kept).
void editSent(int64_t channel)
{
    if (channel >= 0 && channel < 16)
        g_editSentAt[Win_Manage_Module::Mtn_Mode == 1 ? 1 : 0][std::size_t(channel)] = g_lastKept;
}

// Kept messages go again, in the order they went, kept no second time; those sent in the other
// of multi mode and program mode (a mode switched while the instrument was away) do not.
void resend(const std::vector<PartMessage>& messages)
{
    g_resendingParts = true;
    for (const PartMessage& m : messages) {
        if (!goesNow(m))
            continue;
        const auto& a = m.address;
        NRPN_Module::Send_NRPN(a[0], a[1], a[2], a[3], a[4], a[5], m.msb, m.lsb);
    }
    g_resendingParts = false;
}

// The kept global settings go again, in the order they went.
void resendSettings()
{
    const std::vector<PartMessage> settings = std::move(g_settingMessages);
    g_settingMessages.clear();
    resend(settings);
    g_settingMessages = settings;
}

MtnProgClass* editBuffer(std::size_t channel)
{
    if (channel >= Program_Banks_Module::MtnEDIT.size())
        return nullptr;
    auto& buffer = Program_Banks_Module::MtnEDIT[channel];
    return buffer ? &buffer() : nullptr;
}

// The buffers (and the edit multi) as they are now are what the instrument holds, or is being
// sent whole (those still unsent keep their marks).
//
// Not the buffer of a channel an edit's message went to after the request answered last was sent:
// the instrument may have fallen silent at that message, the answer still on its way. Marked as
// held, the edit would not go at the return, and the instrument would keep the value it had before
// the one the windows show. (So too after a pick kept for the return: played again, it puts the
// stored program back into the instrument's buffer, and the edit made after it goes whole then.)
void noteBuffersAsHeld()
{
    if (g_wentOffLine)
        return; // what was edited off line is still to be sent
    const auto& editSentAt = g_editSentAt[Win_Manage_Module::Mtn_Mode == 1 ? 1 : 0];
    for (std::size_t ch = 0; ch < g_editsWhenHeard.size(); ++ch) {
        const MtnProgClass* b = editBuffer(ch);
        if (!g_bufferUnsent[ch] && editSentAt[ch] <= g_keptBeforeAnswered)
            g_editsWhenHeard[ch] = b ? b->EditCount : 0;
    }
    g_movedUpSinceHeard.fill(false);
    if (const MultiClass* multi = Program_Banks_Module::MtnSET.get();
        multi && !g_multiUnsent && !(multi->DATA == g_multiWhenHeard))
        g_multiWhenHeard = multi->DATA;
}

// The instrument answered: what was sent before has reached it, and is kept no longer for a
// return. Only an answer does this; a send of the editor's own (a mode change's) shows nothing
// reached the instrument.
void noteEditsHeard()
{
    if (g_wentOffLine)
        return;
    noteBuffersAsHeld();
    g_partMessages.clear();
    g_programMessages.clear();
    // The edit multi's messages sent after the request answered last may not have reached it.
    std::erase_if(g_multiMessages, [](const PartMessage& m) { return m.sent <= g_keptBeforeAnswered; });
    std::erase_if(g_programChanges, [](const auto& change) {
        const auto at = g_programChangeAt.find(change.first);
        return at == g_programChangeAt.end() || at->second <= g_keptBeforeAnswered;
    });
    if (g_multiChangeAt <= g_keptBeforeAnswered)
        g_multiChange.reset();
    // So may the global settings' messages: an answer on its way as the instrument fell silent at
    // a setting would otherwise drop the setting lost, and at the return the instrument would keep
    // the value it had before while the window shows the one turned.
    std::erase_if(g_settingMessages, [](const PartMessage& m) { return m.sent <= g_keptBeforeAnswered; });
    g_chainMessages.clear();
    std::erase_if(g_renamedPrograms, [](const auto& renamed) {
        const auto at = g_renamedAt.find(renamed.first);
        return at == g_renamedAt.end() || at->second <= g_keptBeforeAnswered;
    });
    if (g_modeToldAt <= g_keptBeforeAnswered) {
        g_modeToldWhenHeard = g_modeTold;
        g_modeToldSinceHeard = g_multiToldSinceHeard = false;
    }
}

// The edit buffers (and the edit multi) the instrument's own copies may differ from, to be sent
// after the current input handling: what was edited off line, and what kept an edit through a
// mode change.
bool g_modeChanged = false;
// Besides the buffers that hold an edit, the channels to be sent after the mode change, each with
// the mode it was decided in: program mode's channels whose edit the return to program mode took
// from the buffer, not from the instrument, or the zones a multi write's change of multi left on
// another program than their buffers hold. Each goes only while the editor is in the mode it was
// decided in (multi mode, or not): decided off line for program mode, with the instrument back in
// multi mode (MULTI pressed again meanwhile), a channel sent then, or by a multi write's sends in
// multi mode, would replace the zone of that number and leave program mode's channel holding the
// edit; it waits for program mode.
struct ModeSend {
    std::size_t channel;
    bool inMulti;
};
std::vector<ModeSend> g_modeAlsoSend;
bool inMultiMode() { return Win_Manage_Module::Mtn_Mode == 1; }
// Those of g_modeAlsoSend that go in the mode the editor is in now.
std::vector<std::size_t> modeAlsoSendNow()
{
    std::vector<std::size_t> now;
    for (const ModeSend& m : g_modeAlsoSend)
        if (m.inMulti == inMultiMode())
            now.push_back(m.channel);
    return now;
}
// The same, taken: the others wait for their mode.
std::vector<std::size_t> modeAlsoSendDue()
{
    const std::vector<std::size_t> due = modeAlsoSendNow();
    std::erase_if(g_modeAlsoSend, [](const ModeSend& m) { return m.inMulti == inMultiMode(); });
    return due;
}
// The edit multi goes with them (a write stored the multi as it was before a later edit).
bool g_modeMultiToo = false;

// In multi mode, the zones of the edit multi whose program is not the one they had in multiThen
// (a zone added meanwhile, by a duplicate or a paste, included), each with its program. The whole
// multi's dump carries the zone's program only as a setting: the instrument's zone goes on
// playing what it played.
std::vector<std::pair<std::size_t, MultiClass::Int>> zonesOnAnotherProgram(const MultiClass& multi,
                                                                           const platform::ByteBuffer& multiThen)
{
    std::vector<std::pair<std::size_t, MultiClass::Int>> zones;
    if (Win_Manage_Module::Mtn_Mode != 1)
        return zones;
    MultiClass now, then;
    now.DATA = multi.DATA;
    then.DATA = multiThen;
    try {
        if (!now.Calculate_Offsets())
            return zones;
        const bool thenMeasures = then.DATA.size() >= 100 && then.Calculate_Offsets();
        const MultiClass::Int count = std::min<MultiClass::Int>(now.read_ZONE_COUNT(), 16);
        const MultiClass::Int countThen = thenMeasures ? then.read_ZONE_COUNT() : 0;
        for (MultiClass::Int z = 0; z < count; ++z)
            if (const MultiClass::Int id = now.read_ZONE_Common_Program(z);
                z >= countThen || id != then.read_ZONE_Common_Program(z))
                zones.emplace_back(std::size_t(z), id);
    } catch (const platform::RuntimeException& e) {
        qWarning("the edit multi's zones could not be compared: %s", e.what());
    }
    return zones;
}

// The multi chosen meanwhile, made current on the instrument at its return, is its edit multi now
// as the store holds it, whatever the instrument's edit multi held before: what was edited since
// is what differs from that copy (a zone stepped back onto the program it had before the change
// differs from it too). A multi the store lacks leaves the last copy heard.
void editMultiNowAsStored(int64_t id)
{
    const MtnClass* store = Declaration_Module::MtnOBJ.get();
    if (store && id >= 0 && id < MtnClass::kSlots && store->Multi.at(std::size_t(id)).OK())
        g_multiWhenHeard = store->Multi.at(std::size_t(id)).DATA;
}

// In multi mode, whether the zone's program message (its "MIDI Program", at which the instrument
// plays the program) went since the instrument was last heard, and the zone's buffer holds the
// stored program the edit multi gives the zone.
bool zoneProgramPutSinceHeard(std::size_t zone)
{
    MultiClass* multi = Program_Banks_Module::MtnSET.get();
    const MtnProgClass* b = editBuffer(zone);
    if (!inMultiMode() || !multi || !b || !b->holdsProgram() || !multi->zoneHeld(MultiClass::Int(zone)))
        return false;
    const bool sent = std::any_of(g_multiMessages.begin(), g_multiMessages.end(), [zone](const PartMessage& m) {
        return NRPN_Module::isZoneProgramMessage(m.address[1], m.address[2], m.address[3], m.address[4], m.address[5]) &&
               std::size_t(m.address[2]) == zone;
    });
    if (!sent)
        return false;
    try {
        const int64_t id = multi->read_ZONE_Common_Program(MultiClass::Int(zone));
        return Declaration_Module::storeHoldsProgram(id) && Declaration_Module::CUR_Prg[zone] == id;
    } catch (const platform::RuntimeException& e) {
        qWarning("zone %zu's program could not be read: %s", zone + 1, e.what());
        return false;
    }
}

// Back on line after the editor was off line: the instrument's edit buffers know nothing of what
// was edited meanwhile (it went nowhere), so each edit buffer that holds unsaved edits made
// since then is to be sent. (A stored program brought into a buffer meanwhile leaves it
// unmarked: the channel is put on it again instead, programChangeSent; but a zone the edit multi
// put on another program meanwhile sends its buffer holding that program, as the multi's dump
// does not make the zone play it.) So is the edit multi when it was changed meanwhile.
//
// A zone put meanwhile on a program the store holds no copy of kept another in its buffer (only
// the instrument has that program): it is listed in toRead (when given), unless its buffer holds
// an unsaved edit, which is sent as the musician made it.
//
// A zone whose program message went since the instrument was last heard, on line just before it
// fell silent or off line, may not be playing the program its buffer took from the store: the
// multi's own program for the zone chosen again (over another program its buffer held) leaves the
// edit multi as it was, and a zone put on another program and back again too, so the multi's dump
// does not go or does not carry it. Such a buffer goes whole, as the musician sees it.
std::vector<std::size_t> editedOffLine(const std::array<uint64_t, 16>& then, bool& multiEdited,
                                       const platform::ByteBuffer& multiThen,
                                       std::vector<std::pair<std::size_t, int64_t>>* toRead = nullptr)
{
    std::vector<std::size_t> edited;
    const MultiClass* multi = Program_Banks_Module::MtnSET.get();
    multiEdited = multi && multi->DATA.size() >= 100 && Win_Manage_Module::SetupHasChanged && !(multi->DATA == multiThen);
    const auto moved = multiEdited ? zonesOnAnotherProgram(*multi, multiThen)
                                   : std::vector<std::pair<std::size_t, MultiClass::Int>>{};
    const auto stored = Declaration_Module::storeHoldsProgram;
    for (std::size_t ch = 0; ch < then.size(); ++ch) {
        MtnProgClass* b = editBuffer(ch);
        if (!b)
            continue;
        const auto zone = std::find_if(moved.begin(), moved.end(), [ch](const auto& z) { return z.first == ch; });
        // An unedited zone whose program is still to be read whole from the instrument (asked and not
        // had: a zone put on a program whose stored copy its buffer could not take, a copy naming more
        // layers than a program holds, is one) may hold another program than the zone plays: the one
        // it was on before. Sent whole, it would replace what the zone plays under the ID with that
        // program, and be taken as read; the zone is put on its program and read, as one on a
        // program the store lacks.
        const bool readStill = DumpReq_Module::programToBeReadWholeStill(int64_t(ch)) && !b->UnsavedEdits;
        // A zone put on a stored program the store holds took it into its buffer; so did one whose
        // program message may not have reached the instrument.
        const bool zoneMoved =
            !readStill &&
            ((b->holdsProgram() && zone != moved.end() && stored(zone->second)) || zoneProgramPutSinceHeard(ch));
        const bool edits = b->UnsavedEdits && b->EditCount != then[ch];
        // A whole send that stopped short goes again, edited or not (a stored copy taken in place
        // of edits the instrument's copy still holds, a buffer sent after a mode change).
        const bool unsent = (g_bufferUnsent[ch] || g_storedCopyTaken[ch]) && b->holdsProgram();
        // A buffer that moved up into its zone's place while the instrument may not have heard the
        // removal (one whose content is not known would be read there, and take the program of the
        // zone that was there before: it is left as it is).
        const bool movedUp =
            g_movedUpSinceHeard[ch] && inMultiMode() && b->holdsProgram() && b->Origin.known();
        if (edits || zoneMoved || unsent || movedUp)
            edited.push_back(ch);
        else if (toRead && zone != moved.end() && zone->second >= 1 && (!stored(zone->second) || readStill) &&
                 !b->UnsavedEdits && (Declaration_Module::CUR_Prg[ch] != zone->second || readStill))
            toRead->emplace_back(ch, zone->second);
    }
    return edited;
}

// The zone's kept messages of the edit multi's zone block go again, after the multi's dump, which
// does not make the zone play the program it names; so does its program, which a zone given it by
// a duplicate or a paste has no kept message of (and one picked before them names another); then
// the zone's program is read whole, as the instrument now plays it.
void putZoneAndRead(std::size_t zone, int64_t id, const std::vector<PartMessage>& kept)
{
    std::vector<PartMessage> own;
    std::copy_if(kept.begin(), kept.end(), std::back_inserter(own), [zone](const PartMessage& m) {
        return m.address[1] == kZoneClass && std::size_t(m.address[2]) == zone && m.address[3] == 0 && m.address[4] == 0;
    });
    resend(own);
    g_resendingParts = true;
    NRPN_Module::Send_NRPN_Zone_Program(NRPN_Module::Int(zone), id);
    g_resendingParts = false;
    Declaration_Module::CUR_Prg[zone] = id;
    // The lists that highlight the zone's program (the librarian's) follow it, as when the zone is
    // put on such a program on line: they went on highlighting the program the zone's channel held
    // while the editor was off line.
    ProgramSelection::shown(MtnProgClass::Int(zone), id);
    DumpReq_Module::programToBeReadWhole(MtnProgClass::Int(zone));
    DumpReq_Module::ASK_PROGRAM_COMM(0, MtnProgClass::Int(zone));
}

// After a mode change the instrument's channels play the new mode's programs (back in program
// mode each its own program again, which never had an edit made in multi mode; in multi mode the
// zones' programs): each buffer that kept an edit through the change is to be sent.
std::vector<std::size_t> editedBuffers()
{
    std::vector<std::size_t> edited;
    for (std::size_t ch = 0; ch < Program_Banks_Module::MtnEDIT.size(); ++ch)
        if (MtnProgClass* b = editBuffer(ch); b && b->holdsEdit())
            edited.push_back(ch);
    return edited;
}

// The channel's buffer holds, content not known, an edit made in the other of program and multi
// mode than the editor is in (g_notKnownEditIn); a mark the buffer no longer answers to (its edit
// given up, its content known, or its mode back) is dropped.
bool editMadeInTheOtherMode(std::size_t channel)
{
    std::optional<bool>& in = g_notKnownEditIn[channel];
    const MtnProgClass* b = editBuffer(channel);
    if (in && (!b || !b->holdsEdit() || b->Origin.known() || *in == inMultiMode()))
        in.reset();
    return in.has_value();
}

// A buffer whose content is not known: its edits' kept messages go again (program and parts), and
// its program is asked for, which then holds them. A send asked for on line (a send back, the
// mixer's Send, a write's send first) has no kept messages to give: nothing goes, the buffer and
// its edits stay, and a line says why.
void sendNotKnown(std::size_t channel, bool backOnLine)
{
    if (!backOnLine) {
        platform::notice("Channel " + std::to_string(channel + 1) +
                         "'s program was never read whole from the instrument: it was not sent whole, so as not "
                         "to replace what the channel plays.");
        return;
    }
    std::vector<PartMessage> own;
    for (auto* kept : {&g_programMessages, &g_partMessages}) {
        for (const PartMessage& m : *kept)
            if (std::size_t(m.address[0]) == channel)
                own.push_back(m);
        std::erase_if(*kept, [channel](const PartMessage& m) { return std::size_t(m.address[0]) == channel; });
    }
    resend(own);
    // The send decided at the return does not go: the program asked for now is what the channel
    // plays, the edits in it, and is taken as such.
    DumpReq_Module::wholeSendNotToGo(MtnProgClass::Int(channel));
    DumpReq_Module::ASK_PROGRAM_COMM(0, MtnProgClass::Int(channel));
}

// The edit multi's content is not known: its edits' kept messages go again, and the multi is asked
// for, which then holds them (its base read over content not known reads the rest).
void sendMultiNotKnown()
{
    const std::vector<PartMessage> own = std::move(g_multiMessages);
    g_multiMessages.clear();
    resend(own);
    DumpReq_Module::wholeSendNotToGo(DumpReq_Module::kEditMulti);
    DumpReq_Module::ASK_SETUP_BASE(0);
}

// Sends the edit multi (when multiToo) and then each listed channel's edit buffer whole to its
// channel, through the transmit spool; the instrument then holds what the editor shows, and a
// write stores it. The buffers stay marked edited, the multi marked changed; the multi goes
// first, so the programs sent after it are what the instrument's channels hold.
void sendEdits(const std::vector<std::size_t>& listed, bool multiToo, std::function<void()> thenConfirmed = {},
               std::string whatWaits = {}, bool backOnLine = false, std::function<void()> ifStoppedShort = {})
{
    // Only a buffer whose content the instrument gave or the musician made goes whole; one not
    // known gets its edits' own messages again and is then read, so the editor shows what the
    // instrument now plays. What the instrument's channel held is never replaced by the rest the
    // editor invented. One whose edit was made in the other of program and multi mode is not read
    // at a return either: the channel of its number plays another program now, and the read would
    // replace the edit with it; it stays as on line, the channel marked as playing another program
    // (no answer of the instrument replaces the edit).
    std::vector<std::size_t> channels;
    for (std::size_t ch : listed)
        if (MtnProgClass* b = editBuffer(ch); b && b->Origin.known()) {
            channels.push_back(ch);
        } else if (b && editMadeInTheOtherMode(ch)) {
            setPlaysAnother(ch, true);
            sendNotKnown(ch, false);
        } else if (b) {
            sendNotKnown(ch, backOnLine);
        }
    // The edit multi alike (it goes whole only from the return on line).
    if (multiToo && !(Program_Banks_Module::MtnSET && Program_Banks_Module::MtnSET->Origin.known())) {
        multiToo = false;
        sendMultiNotKnown();
    }
    if (channels.empty() && !multiToo) {
        if (thenConfirmed)
            thenConfirmed();
        return;
    }
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    if (multiToo) {
        DumpReq_Module::bufferSentWhole(DumpReq_Module::kEditMulti);
        try {
            Program_Banks_Module::MtnSET->Spool(0);
        } catch (const platform::RuntimeException& e) {
            qWarning("the edit multi's changes could not be sent: %s", e.what());
        }
    }
    for (std::size_t ch : channels) {
        DumpReq_Module::bufferSentWhole(MtnProgClass::Int(ch));
        try {
            editBuffer(ch)->Spool(0, MtnProgClass::Int(ch));
        } catch (const platform::RuntimeException& e) {
            qWarning("the edits of channel %zu could not be sent: %s", ch + 1, e.what());
        }
    }
    // Until the instrument has confirmed the whole send, what it says of these channels'
    // programs and of the edit multi answers from before it (DumpReq_Module::wholeSendDue).
    auto sendOver = [channels, multiToo] {
        for (std::size_t ch : channels)
            DumpReq_Module::wholeSendOver(MtnProgClass::Int(ch));
        if (multiToo)
            DumpReq_Module::wholeSendOver(DumpReq_Module::kEditMulti);
    };
    Write_Module::SendSpool->WhenAllConfirmed(sendOver);
    // Confirmed, the edits are the instrument's; stopped short, they are still to be sent.
    const auto confirmed = std::make_shared<bool>(false);
    Write_Module::SendSpool->WhenAllConfirmed([channels, multiToo, confirmed] {
        *confirmed = true;
        for (std::size_t ch : channels)
            g_bufferUnsent[ch] = false;
        if (multiToo)
            g_multiUnsent = false;
    });
    // The instrument's channels play their buffers once it has confirmed them all; a send that
    // stopped short leaves them marked as playing another program, so a later write sends again.
    Write_Module::SendSpool->WhenAllConfirmed([channels] {
        for (std::size_t ch : channels)
            setPlaysAnother(ch, false);
    });
    // The parts the dump does not carry (FM data, arpeggiator, pads, sequencer) follow once the
    // instrument holds the whole program, as the messages that set them went. They wait until
    // they have gone: a send that stops short leaves them for the channel's next whole send.
    const auto sentWhole = [channels](const PartMessage& m) {
        return std::find(channels.begin(), channels.end(), std::size_t(m.address[0])) != channels.end();
    };
    for (const PartMessage& m : g_partMessages)
        if (sentWhole(m))
            keep(g_partsWaiting, m.address, m.msb, m.lsb, m.sentIn);
    g_partMessages.clear();
    if (std::any_of(g_partsWaiting.begin(), g_partsWaiting.end(), sentWhole))
        Write_Module::SendSpool->WhenAllConfirmed([sentWhole] {
            if (g_noAnswer)
                return;
            std::vector<PartMessage> due;
            std::copy_if(g_partsWaiting.begin(), g_partsWaiting.end(), std::back_inserter(due), sentWhole);
            std::erase_if(g_partsWaiting, sentWhole);
            resend(due);
        });
    // What follows a confirmed send runs once the spool's window has closed (a write's own
    // window must not open inside it); behind a running spool, once that one confirms the send.
    struct Follow {
        std::function<void()> then;
        bool confirmed = false, started = false;
    };
    const auto follow = std::make_shared<Follow>(Follow{std::move(thenConfirmed)});
    if (follow->then)
        Write_Module::SendSpool->WhenAllConfirmed(
            [follow] {
                follow->confirmed = true;
                if (follow->started)
                    follow->then();
            },
            std::move(whatWaits));
    if (ifStoppedShort)
        Write_Module::SendSpool->WhenStoppedShort(std::move(ifStoppedShort));
    Write_Module::SendSpool->Start(1);
    follow->started = true;
    // Sent in a window of its own, the spool has ended here (confirmed, or stopped short); in a
    // window already running (a write's read back), or behind another spool, it goes on, and what
    // it carries (the buffers and the edit multi) is still to be sent until the instrument has
    // confirmed it all (the confirmation takes the marks away): no answer replaces it meanwhile,
    // and a stop leaves it to go at the return.
    if (!SpoolClass::Active())
        sendOver();
    if (!*confirmed) {
        for (std::size_t ch : channels) {
            g_bufferUnsent[ch] = true;
            g_editsWhenHeard[ch] = ~uint64_t(0);
        }
        if (multiToo) {
            g_multiUnsent = true;
            g_multiWhenHeard = {};
        }
    }
    if (follow->then && follow->confirmed)
        follow->then();
}

// The listed buffers are to be sent after the current input handling: a reply that comes before
// then, to a request asked before, answers from before the send too.
void sendDecided(const std::vector<std::size_t>& channels)
{
    for (std::size_t ch : channels)
        DumpReq_Module::bufferToBeSentWhole(MtnProgClass::Int(ch));
}

} // namespace

void sendChannels(const std::vector<std::size_t>& channels, std::function<void()> thenConfirmed, std::string whatWaits,
                  std::function<void()> ifStoppedShort)
{
    std::vector<std::size_t> held;
    for (std::size_t ch : channels)
        if (MtnProgClass* b = editBuffer(ch); b && b->holdsProgram())
            held.push_back(ch);
    // The kept part messages of the channels not sent stay kept for a later resend.
    std::vector<PartMessage> others;
    for (const PartMessage& m : g_partMessages)
        if (std::find(held.begin(), held.end(), std::size_t(m.address[0])) == held.end())
            others.push_back(m);
    sendEdits(held, false, std::move(thenConfirmed), std::move(whatWaits), false, std::move(ifStoppedShort));
    g_partMessages.insert(g_partMessages.end(), others.begin(), others.end());
}

namespace {

// True while a send waits for a long loop's end.
bool g_sendHeld = false;

// What is to be sent goes: the buffers edited off line (and the multi), and after a mode change
// every buffer that holds an edit; each buffer once.
void sendPendingEdits()
{
    // A long loop's turn (the windows kept responsive while a program is shown or a bank
    // written) runs this timer too; the transfer's window would then open inside the turn, where
    // the instrument's acknowledgements wait for the loop's end, and it would stop unanswered
    // with nothing sent. It goes once the loop has ended, behind the input held meanwhile. One
    // send waits at a time (it sends all that is due when its turn comes): two held sends would
    // each find the other still held and go behind it again, for ever.
    if (platform::longLoopRunning() || platform::mustHold()) {
        if (!g_sendHeld) {
            g_sendHeld = true;
            platform::holdUntilLongLoopEnds([] {
                g_sendHeld = false;
                sendPendingEdits();
            });
        }
        return;
    }
    if (g_noAnswer) {
        // Off line again before the turn came: nothing goes now (the next identification decides
        // again), and what the instrument says meanwhile is taken as it comes.
        DumpReq_Module::decidedSendsDone();
        return;
    }
    std::vector<std::size_t> channels;
    std::vector<std::pair<std::size_t, int64_t>> zonesToRead;
    bool multiEdited = false;
    const bool backFromOffLine = g_wentOffLine;
    if (g_wentOffLine) {
        g_wentOffLine = false;
        const std::array<uint64_t, 16> then = g_editsWhenHeard;
        channels = editedOffLine(then, multiEdited, g_multiWhenHeard, &zonesToRead);
        g_storedCopyTaken.fill(false);
        g_movedUpSinceHeard.fill(false);
    }
    if (g_modeChanged) {
        g_modeChanged = false;
        std::vector<std::size_t> changed = editedBuffers();
        for (std::size_t ch : modeAlsoSendDue())
            if (MtnProgClass* b = editBuffer(ch); b && b->holdsProgram())
                changed.push_back(ch);
        multiEdited = multiEdited || g_modeMultiToo;
        g_modeMultiToo = false;
        // Back in program mode, a channel that plays a program renamed meanwhile holds it under
        // its old name on the instrument: each such channel is renamed as a rename made now
        // renames it (its buffer named, and its common part sent where the buffer is unedited, was
        // read whole and is what the channel plays). One the ID was written over under in multi mode
        // is on no stored ID, and still plays the renamed program.
        if (Win_Manage_Module::Mtn_Mode == 0) {
            const auto renamed = std::move(g_renamedInMulti);
            g_renamedInMulti.clear();
            for (const auto& [id, name] : renamed)
                Write_Module::Rename_ChannelsPlaying(id, name, /*orOnNoId=*/true);
        }
        for (std::size_t ch : changed)
            if (std::find(channels.begin(), channels.end(), ch) == channels.end())
                channels.push_back(ch);
        std::sort(channels.begin(), channels.end());
    }
    // What was sent since the instrument was last heard goes again with the buffers.
    std::vector<PartMessage> parts = std::move(g_partMessages);
    std::vector<PartMessage> programs = std::move(g_programMessages);
    std::vector<PartMessage> multi = std::move(g_multiMessages);
    // The zones put on a program only the instrument holds take it after the multi's dump.
    std::function<void()> zonesRead;
    if (!zonesToRead.empty())
        zonesRead = [zonesToRead, multi] {
            if (g_noAnswer)
                return;
            for (const auto& [zone, id] : zonesToRead)
                putZoneAndRead(zone, id, multi);
        };
    if (backFromOffLine) {
        for (const PartMessage& m : g_chainMessages)
            keep(g_chainsWaiting, m.address, m.msb, m.lsb, m.sentIn);
        g_chainMessages.clear();
    }
    // The stored programs renamed meanwhile go after the buffers sent whole: a channel sent whole
    // holds the name already, and one that plays the program unedited takes it then. They wait
    // until they have gone, the last name of each ID.
    std::function<void()> renameAgain;
    if (backFromOffLine) {
        for (auto& renamed : g_renamedPrograms) {
            std::erase_if(g_renamesWaiting, [&](const auto& r) { return r.first == renamed.first; });
            g_renamesWaiting.push_back(std::move(renamed));
        }
        g_renamedPrograms.clear();
        if (!g_renamesWaiting.empty())
            renameAgain = [] {
                if (g_noAnswer)
                    return;
                const auto due = std::move(g_renamesWaiting);
                g_renamesWaiting.clear();
                for (const auto& [id, name] : due)
                    Write_Module::Rename_StoredAgain(id, name);
            };
    }
    // The FX chain edits go after the buffers sent whole too; until they have gone they wait.
    std::function<void()> chainsAgain;
    if (backFromOffLine && !g_chainsWaiting.empty())
        chainsAgain = [] {
            if (g_noAnswer)
                return;
            const std::vector<PartMessage> due = std::move(g_chainsWaiting);
            g_chainsWaiting.clear();
            resend(due);
        };
    std::string whatWaits;
    if (renameAgain)
        whatWaits = "the programs renamed while the instrument was gone";
    if (chainsAgain)
        whatWaits += (whatWaits.empty() ? "" : ", ") + std::string("the FX chain edits made while the instrument was gone");
    if (zonesRead)
        whatWaits += (whatWaits.empty() ? "" : ", ") +
                     std::string("the zones put on a program the editor holds no copy of while the instrument was gone");
    std::function<void()> thenConfirmed;
    if (renameAgain || chainsAgain || zonesRead)
        thenConfirmed = [renameAgain, chainsAgain, zonesRead] {
            if (zonesRead)
                zonesRead();
            if (renameAgain)
                renameAgain();
            if (chainsAgain)
                chainsAgain();
        };
    // The buffers go whole now. Nothing has answered these sends: what was sent since the
    // instrument was last heard (program changes, a multi chosen, settings, chain edits, renames)
    // stays kept until it answers, to go again at a return should it have fallen silent. Nor do
    // they show it heard the mode told before them (a mode change's on line, or the return's
    // after the instrument said who it is): it may have fallen silent at the mode message itself.
    noteBuffersAsHeld();
    g_partMessages = std::move(parts);
    g_programMessages = std::move(programs);
    g_multiMessages = std::move(multi);
    sendEdits(channels, multiEdited, thenConfirmed, whatWaits, backFromOffLine);
    DumpReq_Module::decidedSendsDone();
    if (!backFromOffLine)
        return;
    // A written program or multi whose read back the off-line spell cut short is asked for
    // again, after what the instrument is being sent; so is a channel (a zone) put on a program
    // the editor holds no copy of whose read whole the instrument left unanswered when it went.
    auto askAgain = [] {
        if (g_noAnswer)
            return;
        PendingWrite::askUnreadAgain();
        for (MtnProgClass::Int ch = 0; ch < 16; ++ch)
            if (DumpReq_Module::programToBeReadWholeStill(ch))
                DumpReq_Module::ASK_PROGRAM_COMM(0, ch);
        readPlayedUnread(false);
        if (backOnLine)
            backOnLine();
    };
    if (Write_Module::SendSpool && Write_Module::SendSpool->Running())
        Write_Module::SendSpool->WhenAllConfirmed(askAgain);
    else
        askAgain();
}

platform::Timer& resendTimer()
{
    static QPointer<platform::Timer> timer;
    if (!timer)
        timer = ClockWin::instance().addTimer(0, [] { sendPendingEdits(); });
    return *timer;
}

// The first request since the instrument was last heard, waiting for any message of it.
std::string g_requestWhat;
// The requests sent while that one waited, in order: the instrument answers in order, so a
// message heard is the answer to the one waited for, and the next of these waits from then.
std::deque<std::string>& requestsAfter()
{
    static std::deque<std::string> after;
    return after;
}

// The request's time has run out (the run watchdog has taken what reached the editor by then,
// and waited out a yielding long loop that may hold the answer). Only when nothing at all came in
// meanwhile does the editor go off line.
void requestTimedOut(RunWatchdog::Left left)
{
    if (g_noAnswer || left != RunWatchdog::Left::Silent)
        return;
    // A write that waits reports the silence itself, with the editor's going off line.
    if (PendingWrite::waiting())
        PendingWrite::offLineLeftUntold();
    waitTimedOut("the request for " + g_requestWhat, !PendingWrite::waiting());
}

RunWatchdog::Run& requestWatchdog()
{
    static auto* run = new RunWatchdog::Run(RunWatchdog::Kind::Request, kAnswerMs, requestTimedOut,
                                            {true, nullptr, true});
    return *run;
}

// The instrument spoke: the request waited for is answered, and the next one sent meanwhile
// waits from now.
void requestHeard()
{
    if (requestWatchdog().waiting())
        g_keptBeforeAnswered = std::max(g_keptBeforeAnswered, g_keptBeforeWaited);
    requestWatchdog().answered();
    if (g_noAnswer || requestsAfter().empty())
        return;
    g_requestWhat = requestsAfter().front();
    requestsAfter().pop_front();
    g_keptBeforeWaited = keptBeforeAskedAfter().front();
    keptBeforeAskedAfter().pop_front();
    requestWatchdog().wait();
}

// No request is awaited any more.
void requestsForgotten()
{
    requestWatchdog().answered();
    requestsAfter().clear();
    keptBeforeAskedAfter().clear();
}

// The identity request's wait.
RunWatchdog::Run& watchdog()
{
    static auto* run =
        new RunWatchdog::Run(RunWatchdog::Kind::Identity, kAnswerMs, [](RunWatchdog::Left) { answerTimedOut(); },
                                 {false, nullptr, true});
    return *run;
}

void set(bool noAnswerNow)
{
    if (g_noAnswer == noAnswerNow)
        return;
    // Back on line: the instrument may have been switched off and on meanwhile and know no
    // earlier parameter address, so the next parameter message carries its full address.
    if (!noAnswerNow)
        NRPN_Module::Reset_NRPNs();
    if (noAnswerNow) {
        g_wentOffLine = true;
        requestsForgotten();
    }
    g_noAnswer = noAnswerNow;
    // A channel put on a program the editor holds no copy of, whose read the instrument left
    // unanswered as it went, is as one whose read could not be asked at all (it is asked again at
    // the return).
    if (noAnswerNow && Win_Manage_Module::Mtn_Mode == 0)
        for (MtnProgClass::Int ch = 0; ch < 16; ++ch)
            if (DumpReq_Module::programToBeReadWholeStill(ch))
                playedProgramNotRead(std::size_t(ch));
    if (changed)
        changed();
}

} // namespace

void identityAsked()
{
    g_askingInBackground = false;
    watchdog().wait();
}

void askWhetherBack()
{
    MIDI_Module::POLL();
    g_askingInBackground = g_noAnswer;
}

bool isBackgroundAskWatchdog(const QObject* timer)
{
    if (!g_askingInBackground || !g_noAnswer || !ClockWin::exists())
        return false;
    return timer == watchdog().timer() && watchdog().waiting();
}

void identified()
{
    g_askingInBackground = false;
    watchdog().answered();
    // What was asked before the silence is awaited no more: the instrument answers in order, and
    // it said who it is first. Forgotten before anything is asked as the editor is back on line
    // (a window asks as it follows the change), whose answers are awaited.
    if (g_wentOffLine) {
        requestsForgotten();
        DumpReq_Module::requestsLost();
    } else {
        requestHeard(); // the instrument speaks
    }
    set(false);
    // The edits made off line go to the instrument after the reply's handling (the spool shows
    // its window, which must not open inside input handling); the global settings at once, as
    // their messages need no window, before the identification asks for the master's sections.
    if (g_wentOffLine) {
        // The instrument plays the mode it was last told: a change told meanwhile (a change of
        // mode, the Global Settings window opened or closed) is told now, before the settings and
        // the buffers that follow it.
        // The channels put on another program meanwhile are put on it now, each in the mode it
        // was put on it in (those of an earlier mode before the mode is told), ahead of the
        // buffers sent whole, which then hold the edits made since.
        const auto programChanges = std::exchange(g_programChanges, {});
        // The multi chosen meanwhile becomes the instrument's current multi (its edit multi takes
        // it), in the mode it was chosen in, before the zones are put on their programs and the
        // edit multi goes.
        const auto multiChange = std::exchange(g_multiChange, std::nullopt);
        const auto putOn = [&](int64_t mode) {
            if (multiChange && multiChange->first == mode) {
                Master_Module::COM_ChangeSetup(multiChange->second, false);
                editMultiNowAsStored(multiChange->second);
            }
            // Reset however the sends end: a send that fails would otherwise leave every later
            // pick kept under this mode.
            struct ModeOfTheReturn {
                explicit ModeOfTheReturn(int64_t m) { g_programChangeMode = m; }
                ~ModeOfTheReturn() { g_programChangeMode.reset(); }
            } played(mode);
            for (const auto& [at, id] : programChanges)
                if (at.first == mode)
                    Master_Module::COM_PlayProgram(MtnProgClass::Int(at.second), id);
        };
        // Each mode is told before what was done in it, where the instrument was left in another:
        // unplugged in multi mode, a pick made in program mode meanwhile goes to program mode's
        // channel, not to the zone of that number. The global mode (told 3) is entered from
        // program mode (told 1), which leaves multi mode (told 2).
        // A mode told since it last answered may have been lost (or not): the instrument is in
        // that mode or in the one it was heard in, and is told the mode again. The messages told
        // now are unanswered too, until the next answer.
        int64_t modeHeard = g_modeToldWhenHeard;
        bool unsure = g_modeToldSinceHeard;
        bool mayBeMulti = g_multiToldSinceHeard;
        const auto tellMode = [&modeHeard, &unsure, &mayBeMulti](int64_t mode) {
            const auto tell = [&modeHeard, &unsure, &mayBeMulti](int64_t m) {
                NRPN_Module::Send_NRPN_Any(0, 12, 0, 0, 0, 11, m);
                g_modeToldAt = ++g_lastKept;
                modeHeard = m;
                unsure = false;
                mayBeMulti = false;
                g_modeToldSinceHeard = true;
                g_multiToldSinceHeard = g_multiToldSinceHeard || m == 2;
            };
            if (mode == 3 && (modeHeard == 2 || mayBeMulti))
                tell(1);
            if (mode != 0 && (mode != modeHeard || unsure))
                tell(mode);
        };
        std::vector<int64_t> earlierModes;
        if (multiChange && multiChange->first != g_modeTold)
            earlierModes.push_back(multiChange->first);
        for (const auto& change : programChanges)
            if (change.first.first != g_modeTold &&
                std::find(earlierModes.begin(), earlierModes.end(), change.first.first) == earlierModes.end())
                earlierModes.push_back(change.first.first);
        for (const int64_t mode : earlierModes) {
            tellMode(mode);
            putOn(mode);
        }
        tellMode(g_modeTold);
        putOn(g_modeTold);
        // A receive the spell cut short (the channel mixer's) runs again only now: asked before the
        // mode, the instrument would answer from the mode it was left in (a zone's program taken
        // for program mode's channel of that number).
        Mix_Module::instrumentBack();
        resendSettings();
        bool multiEdited = false;
        sendDecided(editedOffLine(g_editsWhenHeard, multiEdited, g_multiWhenHeard));
        if (g_modeChanged) {
            sendDecided(editedBuffers());
            sendDecided(modeAlsoSendNow());
            multiEdited = multiEdited || g_modeMultiToo;
        }
        if (multiEdited)
            DumpReq_Module::bufferToBeSentWhole(DumpReq_Module::kEditMulti);
        resendTimer().setMode(platform::Timer::Mode::Single);
        return;
    }
    Mix_Module::instrumentBack();
    noteEditsHeard();
}

bool noAnswer() { return g_noAnswer; }

void modeTold(int64_t value)
{
    g_modeTold = value;
    g_modeToldAt = ++g_lastKept;
    g_modeToldSinceHeard = true;
    g_multiToldSinceHeard = g_multiToldSinceHeard || value == 2;
}

void programChangeSent(int64_t channel, int64_t id)
{
    if (channel < 0 || channel >= 16)
        return;
    // Every mode but multi (told 2) plays program mode's channels: a pick there replaces the one
    // kept for that channel in another of them, which would otherwise go after it at the return.
    const int64_t mode = g_programChangeMode.value_or(g_modeTold);
    if (mode != 2)
        std::erase_if(g_programChanges,
                      [channel](const auto& kept) { return kept.first.second == channel && kept.first.first != 2; });
    g_programChanges[{mode, channel}] = id;
    g_programChangeAt[{mode, channel}] = ++g_lastKept;
}

void multiChangeSent(int64_t id)
{
    g_multiChange = {g_modeTold, id};
    g_multiChangeAt = ++g_lastKept;
}

void partMessageSent(int64_t channel, int64_t msgClass, int64_t address1, int64_t address2, int64_t address3,
                     int64_t parameter, int64_t msb, int64_t lsb)
{
    if (g_resendingParts)
        return;
    const std::array<int64_t, 6> address{channel, msgClass, address1, address2, address3, parameter};
    // A value sent since replaces one still waiting for a whole send: the older never goes after it.
    std::erase_if(g_partsWaiting, [&](const PartMessage& m) { return m.address == address && m.sentIn == sentNow(); });
    keep(g_partMessages, address, msb, lsb, sentNow());
    editSent(channel);
}

void programMessageSent(int64_t channel, int64_t msgClass, int64_t address1, int64_t address2, int64_t address3,
                        int64_t parameter, int64_t msb, int64_t lsb)
{
    if (g_resendingParts)
        return;
    keep(g_programMessages, {channel, msgClass, address1, address2, address3, parameter}, msb, lsb, sentNow());
    editSent(channel);
}

void multiMessageSent(int64_t msgClass, int64_t address1, int64_t address2, int64_t address3, int64_t parameter,
                      int64_t msb, int64_t lsb)
{
    if (!g_resendingParts)
        keep(g_multiMessages, {0, msgClass, address1, address2, address3, parameter}, msb, lsb, SentIn::Either);
}

void chainMessageSent(int64_t channel, int64_t msgClass, int64_t address1, int64_t address2, int64_t address3,
                      int64_t parameter, int64_t msb, int64_t lsb)
{
    if (!g_resendingParts)
        keep(g_chainMessages, {channel, msgClass, address1, address2, address3, parameter}, msb, lsb, sentNow());
}

void storedProgramRenamed(int64_t id, const std::string& name)
{
    std::erase_if(g_renamedPrograms, [id](const auto& r) { return r.first == id; });
    g_renamedPrograms.emplace_back(id, name);
    g_renamedAt[id] = ++g_lastKept;
}

void storedProgramRenamedInMultiMode(int64_t id, const std::string& name)
{
    std::erase_if(g_renamedInMulti, [id](const auto& r) { return r.first == id; });
    g_renamedInMulti.emplace_back(id, name);
}

void settingMessageSent(int64_t msgClass, int64_t address2, int64_t address3, int64_t parameter, int64_t msb,
                        int64_t lsb)
{
    if (!g_resendingParts)
        keep(g_settingMessages, {0, msgClass, 0, address2, address3, parameter}, msb, lsb, SentIn::Either);
}

bool settingsWaitForInstrument(bool masterFX)
{
    // The master FX's messages are their own class; every other kept message is a global setting.
    return g_noAnswer && std::any_of(g_settingMessages.begin(), g_settingMessages.end(), [&](const PartMessage& m) {
               return (m.address[1] == NRPN_Module::kGlobalFXClass) == masterFX;
           });
}

void zoneBuffersMovedUp(int64_t z, int64_t n)
{
    if (z < 0 || n > int64_t(g_editsWhenHeard.size()) || z >= n - 1)
        return;
    std::rotate(g_editsWhenHeard.begin() + z, g_editsWhenHeard.begin() + z + 1, g_editsWhenHeard.begin() + n);
    std::rotate(g_editSentAt[1].begin() + z, g_editSentAt[1].begin() + z + 1, g_editSentAt[1].begin() + n);
    g_editSentAt[1][std::size_t(n - 1)] = 0;
    std::rotate(g_storedCopyTaken.begin() + z, g_storedCopyTaken.begin() + z + 1, g_storedCopyTaken.begin() + n);
    g_storedCopyTaken[std::size_t(n - 1)] = false;
    // Each place from z on holds another zone's buffer now; the last place, the removed zone's,
    // plays in no zone.
    std::fill(g_movedUpSinceHeard.begin() + z, g_movedUpSinceHeard.begin() + n - 1, true);
    g_movedUpSinceHeard[std::size_t(n - 1)] = false;
    for (auto* kept : {&g_partMessages, &g_partsWaiting}) {
        std::erase_if(*kept, [z](const PartMessage& m) { return m.address[0] == z; });
        for (PartMessage& m : *kept)
            if (m.address[0] > z && m.address[0] < n)
                --m.address[0];
    }
}

// A channel the instrument put on another program while it could not be read, its buffer not
// known since, is read once the instrument answers in program mode: it is not sent whole, and it
// is what the channel plays (once: a read whole asked before at the same return is that read; one
// asked at a return in multi mode asked the zone).
void readPlayedUnread(bool modeBack)
{
    if (g_noAnswer || Win_Manage_Module::Mtn_Mode != 0)
        return;
    for (std::size_t ch = 0; ch < g_playedUnread.size(); ++ch) {
        if (!std::exchange(g_playedUnread[ch], false))
            continue;
        if (const MtnProgClass* b = editBuffer(ch);
            b && b->holdsProgram() && !b->Origin.known() &&
            (modeBack || !DumpReq_Module::programToBeReadWholeStill(int64_t(ch)))) {
            DumpReq_Module::programToBeReadWhole(int64_t(ch));
            DumpReq_Module::ASK_PROGRAM_COMM(0, int64_t(ch));
        }
    }
}

void playedProgramUnread(std::size_t channel)
{
    if (channel < g_playedUnread.size())
        g_playedUnread[channel] = true;
}

void playedProgramNotRead(std::size_t channel)
{
    if (channel >= g_playedUnread.size())
        return;
    auto& buffer = Program_Banks_Module::MtnEDIT[channel];
    if (!buffer)
        return;
    buffer->Origin.forget();
    // The read is the return's now (playedProgramUnread), asked only while the buffer is still not
    // known: the mark is taken. Left standing, it outlived a program the buffer took of its own
    // since (a stored one, a paste, an edit from the library, with their edits): the return asked
    // for the channel's program again, and an instrument gone before answering made that buffer
    // not known too, so it never went whole and its edits never reached the channel.
    DumpReq_Module::programReadWhole(MtnProgClass::Int(channel));
    playedProgramUnread(channel);
    ProgramSelection::showChannelsBuffer(MtnProgClass::Int(channel));
}

void storedCopyTaken(std::size_t channel)
{
    if (channel >= g_storedCopyTaken.size())
        return;
    if (g_noAnswer)
        g_storedCopyTaken[channel] = true;
    else
        sendChannels({channel});
}

void modeChanged(const std::vector<std::size_t>& alsoSend, bool multiToo)
{
    if (!ClockWin::exists())
        return;
    g_modeChanged = true;
    // The buffers of content not known that keep an edit through a change between program and
    // multi mode keep with it the mode it was made in. One whose mode has come back loses its mark
    // and takes no new one: marked again with the mode just left, its edit would count as the other
    // mode's at the next return, the channel taken as playing another program and the edit never
    // sent to it.
    if (inMultiMode() != g_buffersInMulti) {
        for (std::size_t ch = 0; ch < g_notKnownEditIn.size(); ++ch) {
            const bool marked = g_notKnownEditIn[ch].has_value();
            if (!editMadeInTheOtherMode(ch) && !marked)
                if (const MtnProgClass* b = editBuffer(ch); b && b->holdsEdit() && !b->Origin.known())
                    g_notKnownEditIn[ch] = g_buffersInMulti;
        }
        g_buffersInMulti = inMultiMode();
    }
    for (std::size_t ch : alsoSend)
        g_modeAlsoSend.push_back({ch, inMultiMode()});
    g_modeMultiToo = g_modeMultiToo || multiToo;
    // Off line the instrument heard no mode change either: it is told the mode at its return,
    // and these buffers follow it then, with what was edited meanwhile.
    if (g_noAnswer)
        return;
    // A buffer whose content is not known does not go whole on line (sendEdits says so in one
    // line): counted as a send, it made the read of that channel asked just before (a channel put
    // on a program that could not be read off line) answer from before it, and the answer was
    // dropped, the buffer naming a program the channel no longer plays.
    std::vector<std::size_t> going = editedBuffers();
    std::erase_if(going, [](std::size_t ch) {
        const MtnProgClass* b = editBuffer(ch);
        return b && !b->Origin.known();
    });
    sendDecided(going);
    sendDecided(alsoSend);
    if (multiToo)
        DumpReq_Module::bufferToBeSentWhole(DumpReq_Module::kEditMulti);
    // After the input handling that changed the mode (the spool shows its window).
    resendTimer().setMode(platform::Timer::Mode::Single);
}

bool offLine() { return g_noAnswer; }

std::string offLineText(const std::string& what)
{
    return platform::afterColon(kNoAnswerText, what + " needs the instrument.");
}

std::string heldValuesText(const std::string& shown) { return platform::afterColon(kNoAnswerText, shown + "."); }

std::string offLineNowText()
{
    return std::string("the editor now works off line and does at once what needs no answer. ") + kReconnectText;
}

void waitTimedOut(const std::string& what, bool tell)
{
    if (g_noAnswer)
        return;
    set(true);
    MidiWindows::reportOffLine();
    if (tell)
        platform::notice(std::string(kNoAnswerText) + " (" + what + "); " + offLineNowText());
}

std::string notSentText(const std::string& what)
{
    return "The instrument did not send what was asked (" + what +
           "), though it said other things; receiving was stopped.";
}

void waitLeft(const std::string& what, RunWatchdog::Left left)
{
    if (left == RunWatchdog::Left::Silent)
        waitTimedOut(what);
    else
        platform::notice(notSentText(what));
}

void portsGone(const std::string& ports, bool tell)
{
    const bool wasOffLine = g_noAnswer;
    set(true);
    // Nothing that was asked can be answered now: the connection flag goes with the ports.
    MIDI_Module::Set_OnOffLine(false);
    MidiWindows::reportOffLine();
    if (tell && !wasOffLine)
        platform::notice("The instrument's MIDI ports are gone (" + ports +
                         "); the editor now works off line and keeps every edit. " + kReconnectText);
    else if (tell)
        platform::notice("The instrument's MIDI ports are gone (" + ports + "). " + kReconnectText);
}

unsigned long heardCount() { return g_heard; }

void requestSent(const std::string& what)
{
    if (g_noAnswer || !ClockWin::exists())
        return;
    if (requestWatchdog().waiting()) {
        requestsAfter().push_back(what); // waits once the earlier one is answered
        keptBeforeAskedAfter().push_back(g_lastKept);
        return;
    }
    g_requestWhat = what;
    g_keptBeforeWaited = g_lastKept;
    requestWatchdog().wait();
}

void heard()
{
    ++g_heard;
    requestHeard();
    if (!g_noAnswer) {
        noteEditsHeard();
        return;
    }
    // The instrument speaks again: back on line at once, and asked who it is, so the setup
    // window's status and the start-up chain follow.
    set(false);
    if (MIDI_Module::ConnectionReported != MIDI_Module::Connection::OnLine)
        MIDI_Module::POLL();
}

bool refuseNotKnown(std::size_t channel, const std::string& notDone)
{
    const MtnProgClass* b = editBuffer(channel);
    if (!b || b->Origin.known())
        return false;
    platform::messageBox("Channel " + std::to_string(channel + 1) +
                         "'s program was never read whole from the instrument: " + notDone +
                         ", so as not to replace what the channel plays.");
    return true;
}

void sayPassedOver(const std::vector<std::pair<int64_t, int64_t>>& channelsAndIds)
{
    if (channelsAndIds.empty())
        return;
    std::string list;
    for (std::size_t i = 0; i < channelsAndIds.size(); ++i) {
        if (i > 0)
            list += i + 1 == channelsAndIds.size() ? " and " : ", ";
        list += "channel " + std::to_string(channelsAndIds[i].first + 1) + " on " + std::to_string(channelsAndIds[i].second);
    }
    const bool one = channelsAndIds.size() == 1;
    platform::notice(offLineText("putting " + list + ", which the editor holds no copy of,") +
                     (one ? " The channel keeps its program." : " Those channels keep their programs."));
}

bool refuseOffLine(const std::string& what)
{
    if (!g_noAnswer)
        return false;
    platform::notice(offLineText(what));
    return true;
}

std::string refuseWriteOffLine(const std::string& what, const std::string& keeps)
{
    if (!g_noAnswer)
        return {};
    std::string line = offLineText("writing " + what) + " Nothing was written.";
    if (!keeps.empty())
        line += " " + keeps;
    platform::notice(line);
    return line;
}

void answerTimedOut()
{
    g_askingInBackground = false;
    if (MIDI_Module::ConnectionReported == MIDI_Module::Connection::OnLine)
        return;
    set(true);
    // The setup window's status line says it too.
    MidiWindows::reportOffLine();
}

void reset()
{
    watchdog().answered();
    requestsForgotten();
    g_noAnswer = false;
    g_askingInBackground = false;
    g_wentOffLine = false;
    g_modeChanged = false;
    g_modeAlsoSend.clear();
    g_modeMultiToo = false;
    g_modeTold = 0;
    g_modeToldAt = 0;
    g_programChanges.clear();
    g_programChangeAt.clear();
    g_editSentAt = {};
    g_multiChange.reset();
    g_partMessages.clear();
    g_settingMessages.clear();
    g_chainMessages.clear();
    g_chainsWaiting.clear();
    g_partsWaiting.clear();
    g_renamedPrograms.clear();
    g_renamedAt.clear();
    g_renamesWaiting.clear();
    g_renamedInMulti.clear();
    g_playsAnother.fill(false);
    g_questionComing.fill(false);
    g_heldForQuestion.fill({});
    g_playedElsewhere.fill(-1);
    g_playedImage.fill({});
    g_programModeMarks.reset();
    g_notKnownEditIn.fill(std::nullopt);
    g_buffersInMulti = inMultiMode();
    g_bufferUnsent.fill(false);
    g_storedCopyTaken.fill(false);
    g_movedUpSinceHeard.fill(false);
    g_playedUnread.fill(false);
    g_multiUnsent = false;
    g_programMessages.clear();
    g_multiMessages.clear();
    noteEditsHeard();
}

bool keptNothing()
{
    const auto none = [](const auto& a) { return std::find(a.begin(), a.end(), true) == a.end(); };
    return g_partMessages.empty() && g_partsWaiting.empty() && g_programMessages.empty() && g_multiMessages.empty() &&
           g_settingMessages.empty() && g_chainMessages.empty() && g_chainsWaiting.empty() &&
           g_renamedPrograms.empty() && g_renamesWaiting.empty() && g_renamedInMulti.empty() &&
           g_programChanges.empty() && !g_multiChange && none(g_playsAnother) && none(g_questionComing) &&
           none(g_bufferUnsent) && !g_multiUnsent && !g_programModeMarks &&
           std::all_of(g_playedElsewhere.begin(), g_playedElsewhere.end(), [](int64_t id) { return id == -1; }) &&
           std::all_of(g_heldForQuestion.begin(), g_heldForQuestion.end(), [](const auto& h) { return h.empty(); });
}

void setPlaysAnother(std::size_t channel, bool another)
{
    if (channel < g_playsAnother.size()) {
        g_playsAnother[channel] = another;
        if (!another) {
            g_playedElsewhere[channel] = -1;
            g_playedImage[channel] = {};
        }
        else if (Win_Manage_Module::Mtn_Mode == 0)
            forgetProgramChanges(int64_t(channel)); // the instrument's came after
    }
}

void bufferSentWhole(std::size_t channel)
{
    if (channel >= g_playsAnother.size() || !Write_Module::SendSpool)
        return;
    // Until the instrument has confirmed it all, the buffer is still to go whole: a send refused or
    // cut short leaves it so, and it goes again at the instrument's return, as sendChannels' do.
    g_bufferUnsent[channel] = true;
    Write_Module::SendSpool->WhenAllConfirmed([channel] {
        g_bufferUnsent[channel] = false;
        setPlaysAnother(channel, false);
    });
}

void programModeLeft()
{
    // A whole send of a channel that stopped short is program mode's channel's, still to go: a
    // zone of that number has nothing to send for it.
    g_programModeMarks = ChannelMarks{g_playsAnother,     g_playedElsewhere, g_playedImage,
                                      g_storedCopyTaken, g_playedUnread,   g_bufferUnsent};
    g_bufferUnsent.fill(false);
    g_playsAnother.fill(false);
    g_playedElsewhere.fill(-1);
    g_playedImage.fill({});
    g_storedCopyTaken.fill(false);
    g_playedUnread.fill(false);
}

std::vector<std::size_t> programModeBack()
{
    std::vector<std::size_t> toSend;
    if (!g_programModeMarks)
        return toSend;
    g_playsAnother = g_programModeMarks->playsAnother;
    g_playedElsewhere = g_programModeMarks->playedElsewhere;
    g_playedImage = std::move(g_programModeMarks->playedImage);
    for (std::size_t ch = 0; ch < g_playedUnread.size(); ++ch)
        g_playedUnread[ch] = g_playedUnread[ch] || g_programModeMarks->playedUnread[ch];
    // Off line they go at the return, as before; on line now, with the mode change's sends.
    // So do the channels whose whole send stopped short before program mode was left: the
    // instrument's channel still holds what it held before (the edit a buffer gave up meanwhile).
    for (std::size_t ch = 0; ch < g_storedCopyTaken.size(); ++ch) {
        if (!g_programModeMarks->copyTaken[ch] && !g_programModeMarks->bufferUnsent[ch])
            continue;
        if (g_noAnswer) {
            if (g_programModeMarks->copyTaken[ch])
                g_storedCopyTaken[ch] = true;
            if (g_programModeMarks->bufferUnsent[ch])
                sendWholeAtReturn(ch);
        } else
            toSend.push_back(ch);
    }
    g_programModeMarks.reset();
    return toSend;
}

void playedWhileNotShown(std::size_t channel, int64_t id)
{
    if (channel < g_playsAnother.size()) {
        g_playsAnother[channel] = true;
        g_playedElsewhere[channel] = id;
        g_playedImage[channel] = storedImage(id);
        forgetProgramChanges(int64_t(channel));
    }
}

bool playedAsStored(std::size_t channel, int64_t id)
{
    if (channel >= g_playsAnother.size() || !g_playsAnother[channel] || g_playedElsewhere[channel] != id)
        return true;
    const platform::ByteBuffer now = storedImage(id);
    return !now.empty() && now == g_playedImage[channel];
}

std::optional<int64_t> playedWhileNotShown(std::size_t channel)
{
    if (channel >= g_playsAnother.size() || !g_playsAnother[channel] || g_playedElsewhere[channel] < 0)
        return std::nullopt;
    return g_playedElsewhere[channel];
}

bool editsUnsent(std::size_t channel)
{
    const MtnProgClass* b = editBuffer(channel);
    return channel < g_bufferUnsent.size() && g_bufferUnsent[channel] && b && b->UnsavedEdits;
}

bool bufferToGoWhole(std::size_t channel) { return channel < g_bufferUnsent.size() && g_bufferUnsent[channel]; }

void sendWholeAtReturn(std::size_t channel)
{
    if (channel >= g_bufferUnsent.size())
        return;
    g_bufferUnsent[channel] = true;
    g_editsWhenHeard[channel] = ~uint64_t(0);
}

bool multiEditsUnsent() { return g_multiUnsent && Win_Manage_Module::SetupHasChanged; }

bool playsAnother(std::size_t channel) { return channel < g_playsAnother.size() && g_playsAnother[channel]; }

void setQuestionComing(std::size_t channel, bool coming)
{
    if (channel >= g_questionComing.size())
        return;
    g_questionComing[channel] = coming;
    if (!coming)
        g_heldForQuestion[channel].clear();
}

bool questionComing(std::size_t channel)
{
    if (channel >= g_questionComing.size())
        return false;
    if (g_questionComing[channel])
        return true;
    // The panel or keyboard put the channel, while another was shown, on another program over its
    // buffer's unsaved edit: the question comes once the channel is chosen.
    const MtnProgClass* b = editBuffer(channel);
    return Win_Manage_Module::Mtn_Mode == 0 && g_playsAnother[channel] && g_playedElsewhere[channel] >= 0 && b &&
           b->holdsEdit();
}

void changeAnswered(std::size_t channel)
{
    if (channel < g_playedElsewhere.size()) {
        g_playedElsewhere[channel] = -1;
        g_playedImage[channel] = {};
    }
}

void holdForQuestion(std::size_t channel, std::function<void()> send)
{
    if (channel < g_heldForQuestion.size() && send)
        g_heldForQuestion[channel].push_back(std::move(send));
}

bool heldForQuestion(int64_t channel, std::function<void()> send)
{
    if (channel < 0 || channel > 15 || !questionComing(std::size_t(channel)))
        return false;
    holdForQuestion(std::size_t(channel), std::move(send));
    return true;
}

std::vector<std::function<void()>> takeHeldForQuestion(std::size_t channel)
{
    if (channel >= g_heldForQuestion.size())
        return {};
    return std::exchange(g_heldForQuestion[channel], {});
}

} // namespace InstrumentPresence
