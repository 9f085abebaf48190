#include "support/MusicianGlobalActions.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/master/New_MasterControls.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "platform/ByteBuffer.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/MusicianInstrumentSide.h"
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

// The settings turned in the last action, each with the value the editor took, whether the
// instrument was away while they were turned, a turn the editor did not take, and whether the
// editor missed the instrument's return.
struct State {
    std::map<Int, Int> turned;
    bool whileAway = false;
    std::string notTaken;
    bool notBack = false;
};
State& state()
{
    static State s;
    return s;
}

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

// Since the instrument was last heard (the run's start off line): a setting turned then, and the
// master's sections as they stood when it was heard.
struct Unheard {
    // Turned while the instrument did not answer, not heard since; and so, or heard at the last
    // check only (what the return sent again the editor keeps until the instrument answers after it).
    bool turned = false, lately = false;
    // Turned on line in this action: the editor keeps the messages until an answer after them, so
    // the instrument's going away right after leaves them waiting.
    bool sentOnLine = false;
    // Each setting so turned, with the value the editor took.
    std::map<Int, Int> values;
    // The instrument was brought back since (and may have gone again): what it sent may have
    // reached the editor.
    bool back = false;
    platform::ByteBuffer settings, edit, messages, fx;
};
Unheard& unheard()
{
    static Unheard u;
    return u;
}

void noteSections()
{
    unheard().settings = D::MtnMASTER().DAT_M;
    unheard().edit = D::MtnMASTER().DAT_E;
    unheard().messages = D::MtnMASTER().DAT_MESS;
    unheard().fx = D::MtnMASTER().DAT_F;
}

} // namespace

void newRun()
{
    state() = {};
    unheard() = {};
    noteSections();
}

bool turnedWhileUnheard(RandomMusician& m)
{
    // The instrument holds every value turned, as the editor held it while the instrument was
    // away (what the return sent again reached it): nothing waits for it, whether or not the editor
    // has heard it since. Not the editor's value now: one the return lost (the instrument's old
    // value read back in its place) would match the instrument that never got the turn.
    if (!unheard().turned)
        return false;
    if (!m.runsOnInstrument())
        return true;
    for (const auto& [p, value] : unheard().values)
        if (instrumentsValue(m.editor().sim(), p) != value)
            return true;
    return false;
}
bool turnedLately() { return unheard().turned || unheard().lately; }

bool changedSinceHeard(bool masterFX)
{
    const MasterClass& now = D::MtnMASTER();
    if (masterFX)
        return !(now.DAT_F == unheard().fx);
    return !(now.DAT_M == unheard().settings) || !(now.DAT_E == unheard().edit) ||
           !(now.DAT_MESS == unheard().messages);
}

void noteWhetherHeard(RandomMusician& m)
{
    if (InstrumentPresence::offLine()) {
        // While the instrument answers nothing, nothing of it reaches the editor: the value the
        // editor holds of a setting turned then is the musician's own (another action may have set
        // it since, a value menu a key opened on its control), and the one the return must give it.
        if (m.runsOnInstrument() && m.editor().sim().silent() && !unheard().back)
            for (auto& [p, value] : unheard().values)
                value = D::MtnMASTER().read_Master(p);
        return;
    }
    // The editor keeps what it sent until an answer after it, which the musician does not see: a
    // setting turned once may be named as waiting whenever the instrument goes away later.
    unheard().lately = unheard().lately || unheard().turned || unheard().sentOnLine;
    unheard().turned = unheard().sentOnLine = false;
    unheard().values.clear();
    unheard().back = false;
    noteSections();
}

void instrumentBack() { unheard().back = true; }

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
        fromMenu("ModeMenu", "ModeMASTER");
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
        musicianinstrument::takeAway(sim, unplug, [] { DumpReq_Module::ASK_MASTER_MIDI(); });
        did += std::string(did.empty() ? "" : ", ") + "the instrument " + (unplug ? "unplugged" : "silent");
        if (!(w = shownWindow()) || !InstrumentPresence::offLine()) {
            // Nothing turned: the instrument back before the action ends, as it is below.
            const bool noticed = InstrumentPresence::offLine();
            musicianinstrument::bringBack(sim);
            return did + (noticed ? " (the window closed), the instrument back" : " (the editor did not notice)");
        }
        s.whileAway = true;
    }
    const int edits = 1 + m.pick(2);
    for (int e = 0; e < edits; ++e) {
        const Setting& setting = kSettings[std::size_t(m.pick(int(std::size(kSettings))))];
        const int sign = m.pick(2) == 0 ? 1 : -1;
        const int notches = sign * (1 + m.pick(3));
        if (!(w = shownWindow()))
            break;
        MasterPage& page = setting.midiPage ? *w->CMN_MST_main3 : *w->CMN_MST_main1;
        QvrVirPRGCont& control = New_MasterModule::control(setting.p);
        const Int before = D::MtnMASTER().read_Master(setting.p);
        const bool atTheEnd = notches > 0 ? control.mValue >= control.Max : control.mValue <= control.Min;
        HostDriver host(page);
        host.hover(control, setting.midiPage ? 60 : 50, 12);
        host.wheel(control, setting.midiPage ? 60 : 50, 12, notches);
        settle();
        s.turned[setting.p] = D::MtnMASTER().read_Master(setting.p);
        if (s.turned[setting.p] != before && InstrumentPresence::offLine()) {
            unheard().turned = unheard().lately = true;
            unheard().values[setting.p] = s.turned[setting.p];
        } else if (s.turned[setting.p] != before)
            unheard().sentOnLine = true;
        if (s.turned[setting.p] == before && !atTheEnd && s.notTaken.empty())
            s.notTaken = std::string(setting.name) + " turned by " + std::to_string(notches) +
                         (s.whileAway ? " while the instrument did not answer" : "") + ": the editor kept " +
                         std::to_string(before);
        did += std::string(did.empty() ? "" : ", ") + setting.name + " turned by " + std::to_string(notches) +
               " to " + std::to_string(s.turned[setting.p]);
    }
    if (away) {
        musicianinstrument::bringBack(sim);
        s.notBack = InstrumentPresence::offLine();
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
    if (!was.notTaken.empty())
        return was.notTaken;
    if (was.notBack)
        return "the instrument answered again after the global edits, and the editor stayed off line";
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
