#include "support/MusicianGlobalActions.h"

#include "app/App.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/master/New_MasterControls.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MasterClass.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/RandomMusician.h"
#include "support/SimMaster.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <map>

namespace testsupport::musicianglobal {

using namespace musicianbasics;
using Int = int64_t;
namespace D = Declaration_Module;

namespace {

// The settings turned in the last action, each with the value the editor took, and whether the
// instrument was away while they were turned.
struct State {
    std::map<Int, Int> turned;
    bool whileAway = false;
};
State& state()
{
    static State s;
    return s;
}

const char* const kPorts = "Vorlan Synth MIDI Out / Vorlan Synth MIDI In";

MasterVorlan* shownWindow()
{
    MasterVorlan* w = MasterVorlan::existing();
    return w && w->isVisible() ? w : nullptr;
}

// The settings this row turns: each on its page, as the instrument keeps them in its sections.
struct Setting {
    Int p;
    const char* name;
    bool midiPage;
};
constexpr Setting kSettings[] = {{4, "Tune", false}, {6, "Transpose", false}, {400, "Tempo", true}};

// The instrument's own value of setting p, from its sections.
Int instrumentsValue(SimulatedInstrument& sim, Int p)
{
    const auto& sections = masterState(sim).sections;
    const auto it = sections.find(0);
    if (it == sections.end())
        return -100000;
    MasterClass there;
    there.DAT_M = it->second;
    return there.read_Master(p);
}

} // namespace

void newRun() { state() = {}; }

std::string editGlobalSettings(RandomMusician& m)
{
    State& s = state();
    s = {};
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return {};
    std::string did;
    MasterVorlan* w = shownWindow();
    if (!w) {
        // Its opening takes the editor to program mode (a question about the multi's edits the
        // musician answers) and closes the program windows.
        m.globalOpening = true;
        m.editsChannel(current());
        chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeMASTER");
        for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
        settle();
        did = "Mode > GLOBAL SETTINGS";
        if (!(w = shownWindow()))
            return did + " (the window stayed closed)";
    }
    pumpUntil([w = QPointer<MasterVorlan>(w)] { return !w || !w->loading(); }, 20000);
    if (!(w = shownWindow()))
        return did;
    SimulatedInstrument& sim = m.editor().sim();
    // On the instrument, now and then it falls silent or is unplugged first.
    const bool away = m.onInstrument() && m.chance(40);
    const bool unplug = away && m.pick(2) == 1;
    if (away) {
        sim.setSilent(true);
        if (unplug) {
            InstrumentPresence::portsGone(kPorts, true);
        } else {
            DumpReq_Module::ASK_MASTER_MIDI();
            pumpUntil([] { return InstrumentPresence::offLine(); }, 15000);
        }
        settle();
        did += std::string(did.empty() ? "" : ", ") + "the instrument " + (unplug ? "unplugged" : "silent");
        if (!(w = shownWindow()))
            return did;
        if (!InstrumentPresence::offLine())
            return did + " (the editor did not notice)";
        s.whileAway = true;
    }
    const int edits = 1 + m.pick(2);
    for (int e = 0; e < edits; ++e) {
        const Setting& setting = kSettings[std::size_t(m.pick(int(std::size(kSettings))))];
        const int notches = (m.pick(2) == 0 ? 1 : -1) * (1 + m.pick(3));
        if (!(w = shownWindow()))
            break;
        MasterPage& page = setting.midiPage ? *w->CMN_MST_main3 : *w->CMN_MST_main1;
        QvrVirPRGCont& control = New_MasterModule::control(setting.p);
        HostDriver host(page);
        host.hover(control, setting.midiPage ? 60 : 50, 12);
        host.wheel(control, setting.midiPage ? 60 : 50, 12, notches);
        settle();
        s.turned[setting.p] = D::MtnMASTER().read_Master(setting.p);
        did += std::string(did.empty() ? "" : ", ") + setting.name + " turned by " + std::to_string(notches) +
               " to " + std::to_string(s.turned[setting.p]);
    }
    if (away) {
        sim.setSilent(false);
        // The port watch asks whether it is back (and opens its ports again after an unplug).
        MIDI_Module::POLL();
        pumpUntil([] { return !InstrumentPresence::offLine() && Global_Module::offline; }, 15000);
        pumpUntil([] { return !SpoolClass::Active(); });
        settle();
        if (MasterVorlan* open = shownWindow())
            pumpUntil([open = QPointer<MasterVorlan>(open)] { return !open || !open->loading(); }, 20000);
        settle();
        did += ", the instrument back";
    }
    return did;
}

std::string theGlobalEdit(RandomMusician& m)
{
    State& s = state();
    const State was = s;
    s = {};
    for (const auto& [p, value] : was.turned) {
        const std::string what = "global setting " + std::to_string(p) + " turned to " + std::to_string(value) +
                                 (was.whileAway ? " while the instrument did not answer" : "");
        if (const Int now = D::MtnMASTER().read_Master(p); now != value)
            return what + ": the editor holds " + std::to_string(now);
        if (m.onInstrument())
            if (const Int there = instrumentsValue(m.editor().sim(), p); there != value)
                return what + ": the instrument holds " + std::to_string(there);
    }
    return {};
}

} // namespace testsupport::musicianglobal
