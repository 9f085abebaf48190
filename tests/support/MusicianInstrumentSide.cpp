#include "support/MusicianInstrumentSide.h"

#include "support/MusicianGlobalActions.h"

#include "app/App.h"
#include "controls/ButtonInOutClass.h"
#include "controls/ControlEvents.h"
#include "controls/ControlHost.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/algorithm/AlgWin.h"
#include "editors/layer/LAYR.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/PrgCOMM.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHandlers.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/ByteBuffer.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/FallsSilentAtAWholeSend.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/MusicianWriteActions.h"
#include "support/RandomMusician.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {
// The layer window on screen: made hidden (the "Globals" switch) or hidden for an organ program it
// is open all the same, but a musician sees no window there.
[[maybe_unused]] bool layerWindowShown() { return LAYR::isOpen() && LAYR::existing()->isVisible(); }
} // namespace

namespace testsupport::musicianinstrument {

using namespace musicianbasics;
using Int = int64_t;

namespace {

// The musician's own actions the instrument's side plays around: each asks the instrument for
// something, sends an edit or writes.
const char* const kAround[] = {
    "pick from the main list",
    "switch channel or zone",
    "EDIT",
    "open a window",
    "open a part of the program",
    "wheel on a control",
    "drag Pan 1",
    "edit the arpeggiator, pads or sequencer",
    "a receive",
    "switch mode",
    "pick on a mixer strip",
    "from the menu bar",
    "write to a destination", // the last: left out where the write would wait on answers
};

// The musician's edits, which a late answer must not take back.
const char* const kEdits[] = {
    "wheel on a control",
    "drag Pan 1",
    "drag on a control",
    "edit the arpeggiator, pads or sequencer",
    "edit in the open arpeggiator window",
};

const char* const kPorts = "Vorlan Synth MIDI Out / Vorlan Synth MIDI In";

bool questionOrPopupUp() { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); }

// One of the musician's own actions, drawn (a write only where it may meet its answers at once);
// its description, or "nothing" when it could not be done.
std::string around(RandomMusician& m, bool writes)
{
    const int n = int(std::size(kAround)) - (writes ? 0 : 1);
    const std::string name = kAround[m.pick(n)];
    const std::string did = m.actAs(name);
    return did.empty() ? "nothing (" + name + " could not be done)" : did;
}

// Goes silent at the first message it is sent while armed: the instrument fell silent while the
// action went on.
struct SilentAtFirstMessage : SimHandler {
    std::shared_ptr<bool> armed;
    bool handle(SimulatedInstrument& sim, const std::string&) override
    {
        if (*armed) {
            *armed = false;
            sim.setSilent(true);
        }
        return false;
    }
};

} // namespace

std::string goesAway(RandomMusician& m)
{
    if (!m.onInstrument() || !m.switches().instrumentAway || questionOrPopupUp())
        return {};
    SimulatedInstrument& sim = m.editor().sim();
    const bool unplug = m.pick(2) == 1;
    const bool during = m.pick(2) == 1;
    const std::string how = unplug ? "unplugged" : "silent";
    std::string did = "the instrument " + how;
    if (during) {
        auto armed = std::make_shared<bool>(true);
        auto handler = std::make_unique<SilentAtFirstMessage>();
        handler->armed = armed;
        sim.addHandlerFirst(std::move(handler));
        did = around(m, false) + ", " + did + " at its first message";
        *armed = false;
        if (!sim.silent())
            return did + " (it sent none)";
    }
    takeAway(sim, unplug, [] { DumpReq_Module::ASK_PROGRAM_COMM(0, current()); });
    // Unplugged or silent, the instrument is gone: the port watch or a request left unanswered
    // takes the editor off line.
    if (!InstrumentPresence::offLine())
        m.failLater("the instrument " + how + ", and the editor stayed on line");
    return did;
}

void takeAway(SimulatedInstrument& sim, bool unplug, const std::function<void()>& ask)
{
    sim.setSilent(true);
    // The editor notices: an unplug by the port watch, a silence by a request left unanswered.
    if (unplug) {
        InstrumentPresence::portsGone(kPorts, true);
    } else if (!InstrumentPresence::offLine()) {
        ask();
        pumpUntil([] { return InstrumentPresence::offLine(); }, 15000);
    }
    settle();
}

void bringBack(SimulatedInstrument& sim)
{
    musicianglobal::instrumentBack();
    sim.setSilent(false);
    // The port watch asks whether it is back (and opens its ports again after an unplug).
    MIDI_Module::POLL();
    pumpUntil([] { return !InstrumentPresence::offLine() && Global_Module::offline; }, 15000);
    pumpUntil([] { return !SpoolClass::Active(); });
    settle();
}

std::string comesBack(RandomMusician& m)
{
    if (!m.runsOnInstrument() || !m.switches().instrumentAway || !InstrumentPresence::offLine() ||
        questionOrPopupUp())
        return {};
    bringBack(m.editor().sim());
    return "the instrument back";
}

std::string heldAnswers(RandomMusician& m)
{
    if (!m.onInstrument() || !m.switches().instrumentAnswersLate || questionOrPopupUp())
        return {};
    SimulatedInstrument& sim = m.editor().sim();
    holdDumps(sim);
    std::string did = around(m, false);
    // Then an edit before the answers come.
    const std::string edit = kEdits[m.pick(int(std::size(kEdits)))];
    const std::string edited = m.actAs(edit);
    did += ", then " + (edited.empty() ? "nothing (" + edit + " could not be done)" : edited);
    m.editsMoreThanOneChannel();
    const std::size_t late = sim.releaseHeld();
    settle();
    return did + ", " + std::to_string(late) + " answers late";
}

std::string lateAlgorithmAnswerOfTheChannelLeft(RandomMusician& m)
{
    if (!m.onInstrument() || !m.switches().instrumentAnswersLate || questionOrPopupUp())
        return {};
    // The algorithm window opened first where it is not open (from the layer window, as a
    // musician reaches it).
    std::string opened;
    if (AlgWin* shown = AlgWin::existing(); !shown || !shown->isVisible()) {
        opened = m.actAs("the algorithm window");
        if (opened.empty())
            return {};
        opened += ", then ";
    }
    AlgWin* alg = AlgWin::existing();
    if (!alg || !alg->isVisible() || alg->awaitingAnswer() || questionOrPopupUp())
        return opened.empty() ? std::string() : opened + "nothing (the algorithm window not shown)";
    std::vector<int> stages;
    for (int i = 0; i < 4; ++i)
        if (alg->INNO[std::size_t(i)] && alg->INNO[std::size_t(i)]->isVisible())
            stages.push_back(i);
    if (stages.empty())
        return opened.empty() ? std::string() : opened + "nothing (no stage shown)";
    SimulatedInstrument& sim = m.editor().sim();
    const Int from = current();
    // The instrument's algorithm dump of the shown layer (type 5, ID 0, the channel as its slot,
    // part 1, the layer, mode 1): held on the wire, every other answer goes on.
    const std::string theirs =
        sim.header() + platform::bytesToString({5, 0, 0, int(from), 1, int(Declaration_Module::CUR_LAYER), 1});
    sim.holdBack([theirs](const std::string& a) { return a.compare(0, theirs.size(), theirs) == 0; });
    const int i = stages[std::size_t(m.pick(int(stages.size())))];
    ButtonInOutClass& b = *alg->INNO[std::size_t(i)];
    m.editsOnly(from);
    clickButton(b);
    std::string did = opened + "the algorithm window's stage " + std::to_string(i + 1) + " inputs button to " +
                      std::to_string(b.Value) + ", the layer's algorithm asked for and its answer held";
    // Another channel (zone) chosen while that answer is on its way: its own layer and algorithm
    // are asked for and answered (at once, or by the timer a burst of switches starts) first.
    const std::size_t stepsBeforeSwitch = m.steps().size();
    std::string switched = m.actAs("switch channel or zone");
    if (current() == from && !questionOrPopupUp())
        switched = m.actAs("switch channel or zone");
    did += ", then " + (switched.empty() ? std::string("nothing (no other channel chosen)") : switched);
    // The layer timer a burst of switches starts asks for the new layer and its algorithm: those
    // answers come before the held one (which comes before the editor gives the instrument up:
    // nothing here waits on the editor's own deferred work).
    pumpUntil([] {
        const ClockWin& clock = ClockWin::instance();
        const AlgWin* w = AlgWin::existing();
        return (!clock.A_CPL || clock.A_CPL->mode() == platform::Timer::Mode::Off) &&
               (!clock.A_ALG || clock.A_ALG->mode() == platform::Timer::Mode::Off) &&
               (!w || !w->isVisible() || !w->awaitingAnswer());
    }, 2000);
    const std::size_t late = sim.releaseHeld();
    settle();
    // A switch that met the question over the unsaved edits of the channel chosen (its program
    // changed on the instrument's panel), asked at the switch or once the answers came: its answer
    // (Write stores that channel's program, Discard replaces it) edits more than this channel.
    for (std::size_t k = stepsBeforeSwitch; k < m.steps().size(); ++k)
        if (m.steps()[k].rfind("    asked ", 0) == 0)
            m.editsMoreThanOneChannel();
    return did + ", " + std::to_string(late) + " answers late";
}

void holdDumps(SimulatedInstrument& sim)
{
    const std::string h = sim.header();
    sim.holdBack([h](const std::string& a) {
        return a.size() > h.size() + 8 && a.compare(0, h.size(), h) == 0 && uint8_t(a[h.size()]) != 0x5A;
    });
}

std::string lateAnswerOverAnEditOfTheSamePart(RandomMusician& m)
{
    const auto commonShown = [] { return PrgCOMM::isOpen() && !PrgCOMM::instance().padsOn() && !questionOrPopupUp(); };
    // In program mode, where a switch of channel asks the instrument for the channel's program
    // (taken there from multi mode now and then, the question over the multi answered as drawn).
    if (!m.onInstrument() || !m.switches().instrumentAnswersLate || questionOrPopupUp())
        return {};
    std::string opened;
    if (multiMode()) {
        if (!m.chance(50))
            return {};
        opened = m.actAs("switch mode");
        if (multiMode() || questionOrPopupUp())
            return opened;
        opened += ", ";
    }
    if (!PrgCOMM::isOpen()) {
        // Program Common opened first, as a musician opens it.
        fromMenu("ModePROGRAMEDIT", "PROGRAMEDITCommon");
        settle();
        opened += "Mode > PROGRAM EDIT > Common, ";
    }
    if (!commonShown())
        return opened.empty() ? std::string() : opened + "then nothing (Program Common not shown)";
    SimulatedInstrument& sim = m.editor().sim();
    holdDumps(sim);
    const Int from = current();
    std::string did = m.actAs("switch channel or zone");
    if (current() == from && commonShown()) // the same channel again: another drawn
        did = m.actAs("switch channel or zone");
    if (!did.empty() && current() != from && commonShown()) {
        const auto controls = musicianwrite::shownControlsOf(PrgCOMM::instance());
        if (!controls.empty()) {
            const auto& [host, c] = controls[std::size_t(m.pick(int(controls.size())))];
            const bool down = m.chance(50);
            const int x = int(c->Left + c->width / 2), y = int(c->Top + c->Height / 2);
            m.editsChannel(current());
            ctl::hover(*host, x, y);
            ctl::wheel(*host, x, y, down);
            did += std::string(", then wheel ") + (down ? "down" : "up") + " on \"" + c->caption + "\" in Program Common";
        }
    }
    m.editsMoreThanOneChannel();
    const std::size_t late = sim.releaseHeld();
    settle();
    if (did.empty())
        return opened.empty() ? std::string() : opened + "then nothing (no channel switch)";
    return opened + did + ", " + std::to_string(late) + " answers late";
}

std::string refusedRequests(RandomMusician& m)
{
    if (!m.onInstrument() || !m.switches().instrumentRefuses || questionOrPopupUp())
        return {};
    SimulatedInstrument& sim = m.editor().sim();
    // Every request for a part of the current channel's program is refused for one action.
    const int ch = int(current());
    const auto errors = sim.dumpErrors;
    for (int part = 0; part < 12; ++part)
        for (int sub = 0; sub < 8; ++sub)
            sim.dumpErrors[{2, 0, ch, part, sub}] = 1;
    std::string did = around(m, false);
    settle();
    sim.dumpErrors = errors;
    return did + ", the instrument refusing channel " + std::to_string(ch + 1) + "'s parts";
}

namespace {

// A program change on the instrument; `elsewhere`: on a channel not shown whose buffer holds a
// program, to another stored program than the one it plays.
std::string programChangeOn(RandomMusician& m, bool elsewhere)
{
    if (!m.onInstrument() || !m.switches().instrumentProgramChange || multiMode() || questionOrPopupUp())
        return {};
    SimulatedInstrument& sim = m.editor().sim();
    std::vector<int> ids;
    for (const auto& [key, image] : sim.objects)
        if (key.first == 2 && !image.empty() && key.second >= 1)
            ids.push_back(key.second);
    if (ids.empty())
        return {};
    const bool onThePanel = m.pick(2) == 0;
    int ch = 0, id = 0;
    if (elsewhere) {
        std::vector<int> channels;
        for (int c = 0; c < 16; ++c)
            if (const MtnProgClass* p = musicianbasics::editBuffer(c); c != int(current()) && p && p->holdsProgram())
                channels.push_back(c);
        if (channels.empty())
            return {};
        ch = channels[std::size_t(m.pick(int(channels.size())))];
        ids.erase(std::remove(ids.begin(), ids.end(), int(Declaration_Module::CUR_Prg[std::size_t(ch)])), ids.end());
        if (ids.empty())
            return {};
        id = ids[std::size_t(m.pick(int(ids.size())))];
    } else {
        ch = m.chance(50) ? int(current()) : m.pick(16);
        id = ids[std::size_t(m.pick(int(ids.size())))];
    }
    const std::string bank = platform::bytesToString({0xB0 | ch, 0x20, id / 128});
    const std::string program = platform::bytesToString({0xC0 | ch, id % 128});
    if (onThePanel) {
        playStoredProgram(sim, ch, id);
        sim.send(bank);
        sim.send(program);
    } else {
        // The control keyboard's program change, passed on to the instrument.
        MIDIInPortKbdClass keyboard;
        keyboard.Event_Read({bank, program});
    }
    settle();
    return "program " + std::to_string(id) + " on channel " + std::to_string(ch + 1) +
           (onThePanel ? " from the instrument's panel" : " from the control keyboard");
}

// The instrument's panel puts channel ch on stored program id, as a musician's hand does there:
// the instrument plays it and says so.
void panelPlays(SimulatedInstrument& sim, int ch, int id)
{
    playStoredProgram(sim, ch, id);
    sim.send(platform::bytesToString({0xB0 | ch, 0x20, id / 128}));
    sim.send(platform::bytesToString({0xC0 | ch, id % 128}));
}

// The stored programs the instrument holds.
std::vector<int> instrumentsPrograms(const SimulatedInstrument& sim)
{
    std::vector<int> ids;
    for (const auto& [key, image] : sim.objects)
        if (key.first == 2 && !image.empty() && key.second >= 1)
            ids.push_back(key.second);
    return ids;
}

// A change armed for the next question over unsaved edits (programChangeWhileAsked).
struct WhileAsked {
    bool armed = false;
    int channel = 0, id = 0;
    // Unplugged before the answer (with the away row on): the answer is given off line.
    bool unplug = false;
    std::string did;
};
WhileAsked& whileAsked()
{
    static WhileAsked w;
    return w;
}

// The musician actions that may send a buffer whole on line.
const char* const kWholeSends[] = {
    "switch mode",
    "pick from the librarian",
    "the library list",
    "copy and paste in the channel mixer",
    "a zone's edit given up across modes",
};

} // namespace

std::string programChange(RandomMusician& m) { return programChangeOn(m, false); }

std::string goesAwayAtAWholeSend(RandomMusician& m)
{
    if (!m.runsOnInstrument() || !m.switches().instrumentAway || questionOrPopupUp())
        return {};
    SimulatedInstrument& sim = m.editor().sim();
    auto* silent = new FallsSilentAtAWholeSend;
    sim.addHandlerFirst(std::unique_ptr<SimHandler>(silent));
    silent->armed = true;
    std::string did;
    if (InstrumentPresence::offLine()) {
        // Back: what was edited meanwhile goes whole, and the first whole dump meets the silence.
        did = "the instrument back, silent at its first whole send";
        musicianglobal::instrumentBack();
        sim.setSilent(false);
        MIDI_Module::POLL();
        pumpUntil([silent] { return !silent->armed || (!InstrumentPresence::offLine() && Global_Module::offline); },
                  15000);
        settle();
        pumpUntil([silent] { return !silent->armed || !SpoolClass::Active(); });
        settle();
    } else {
        const std::string name = kWholeSends[m.pick(int(std::size(kWholeSends)))];
        const std::string acted = m.actAs(name);
        did = (acted.empty() ? "nothing (" + name + " could not be done)" : acted) +
              ", the instrument silent at its first whole send";
    }
    m.editsMoreThanOneChannel();
    if (silent->armed) {
        silent->armed = false;
        return did + " (nothing went whole)";
    }
    // Cut short, a send that waits for the instrument's acknowledgements stops unconfirmed, and the
    // editor works off line until the return; one that waits for none (a dump no answer follows)
    // leaves the editor to notice at its next request.
    pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); },
              InstrumentPresence::kAnswerMs + kBusyMachineMs);
    settle();
    if (!InstrumentPresence::offLine()) {
        takeAway(sim, false, [] { DumpReq_Module::ASK_PROGRAM_COMM(0, current()); });
        did += " (no acknowledgement awaited: noticed at the next request)";
    }
    return did;
}

std::string programChangeWhileAsked(RandomMusician& m)
{
    if (!m.onInstrument() || !m.switches().instrumentProgramChange || multiMode() || questionOrPopupUp())
        return {};
    SimulatedInstrument& sim = m.editor().sim();
    std::vector<int> ids = instrumentsPrograms(sim);
    const int ch = int(current());
    std::string did;
    const auto edited = [ch] {
        const MtnProgClass* p = musicianbasics::editBuffer(ch);
        return p && p->holdsEdit();
    };
    if (!edited()) {
        // An edit first, as the musician makes one (in Program Common, opened first where no
        // program window is open).
        if (!PrgCOMM::isOpen() && !layerWindowShown() && !ZuvWin::isOpen()) {
            fromMenu("ModePROGRAMEDIT", "PROGRAMEDITCommon");
            settle();
            did = "Mode > PROGRAM EDIT > Common, ";
            if (questionOrPopupUp() || int(current()) != ch)
                return did + "then nothing";
        }
        did += m.actAs("wheel on a control");
        if (!edited() || questionOrPopupUp() || int(current()) != ch)
            return did;
        did += ", then ";
    }
    ids.erase(std::remove(ids.begin(), ids.end(), int(Declaration_Module::CUR_Prg[std::size_t(ch)])), ids.end());
    if (ids.size() < 2)
        return did.empty() ? std::string() : did + "nothing (too few programs)";
    const int first = ids[std::size_t(m.pick(int(ids.size())))];
    ids.erase(std::remove(ids.begin(), ids.end(), first), ids.end());
    const int second = ids[std::size_t(m.pick(int(ids.size())))];
    // Now and then the second change is on a channel not shown whose buffer holds a program.
    int other = ch;
    if (m.pick(4) == 0) {
        std::vector<int> channels;
        for (int c = 0; c < 16; ++c)
            if (const MtnProgClass* p = musicianbasics::editBuffer(c); c != ch && p && p->holdsProgram() &&
                                                                       Declaration_Module::CUR_Prg[std::size_t(c)] != second)
                channels.push_back(c);
        if (!channels.empty())
            other = channels[std::size_t(m.pick(int(channels.size())))];
    }
    const bool unplug = m.switches().instrumentAway && m.chance(35);
    WhileAsked& w = whileAsked();
    w = {true, other, second, unplug, {}};
    m.editsMoreThanOneChannel();
    panelPlays(sim, ch, first);
    settle();
    did += "program " + std::to_string(first) + " on channel " + std::to_string(ch + 1) + " from the instrument's panel";
    if (w.armed) {
        w.armed = false;
        return did + " (no question came)";
    }
    return did + ", " + w.did;
}

void beforeAnswering(RandomMusician& m, const std::string& question)
{
    WhileAsked& w = whileAsked();
    if (!w.armed || question.find("has unsaved edits") == std::string::npos)
        return;
    w.armed = false;
    panelPlays(m.editor().sim(), w.channel, w.id);
    const int ch = w.channel, id = w.id;
    const bool came = pumpUntil(
        [ch, id] { return Mtn_MIDI_Module::MIDI_bn[std::size_t(ch)] * 128 + Mtn_MIDI_Module::MIDI_Pr[std::size_t(ch)] == id; },
        10000);
    w.did = "while its question was up program " + std::to_string(id) + " on channel " + std::to_string(ch + 1) +
            " from the panel" + (came ? "" : " (the editor never heard it)");
    if (w.unplug) {
        // The answer is given while the instrument is away; it comes back some actions later.
        takeAway(m.editor().sim(), true, [] {});
        w.did += ", the instrument unplugged";
    }
}
std::string programChangeOnAChannelNotShown(RandomMusician& m) { return programChangeOn(m, true); }

} // namespace testsupport::musicianinstrument
