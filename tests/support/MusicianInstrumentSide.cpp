#include "support/MusicianInstrumentSide.h"

#include "app/App.h"
#include "controls/ControlEvents.h"
#include "controls/ControlHost.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/PrgCOMM.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHandlers.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MtnProgClass.h"
#include "platform/ByteBuffer.h"
#include "support/EditorOnSimulator.h"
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

} // namespace

std::string programChange(RandomMusician& m) { return programChangeOn(m, false); }
std::string programChangeOnAChannelNotShown(RandomMusician& m) { return programChangeOn(m, true); }

} // namespace testsupport::musicianinstrument
