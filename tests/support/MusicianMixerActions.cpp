#include "support/MusicianMixerActions.h"

#include "app/App.h"
#include "controls/ControlEvents.h"
#include "controls/MixComp.h"
#include "controls/QvrBut.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "controls/QvrGridControl.h"
#include "librarian/Prg_LIB.h"
#include "model/MultiClass.h"
#include "support/HostDriver.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/RandomMusician.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMenuBar>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace testsupport::musicianmixer {

using namespace musicianbasics;
using Int = int64_t;
namespace D = Declaration_Module;

namespace {

// A channel's program as it was copied: whether it played no stored ID and held unsaved edits,
// and its name and common part, by which a strip that took it is known.
struct Copied {
    bool held = false;
    bool unstoredEdited = false;
    std::string name, common;
};

// What the clipboards hold (the one channel, every channel), and the channels a paste of a
// program under no stored ID with unsaved edits gave that program in this action.
struct State {
    Copied channel;
    std::array<Copied, 16> all{};
    std::vector<Int> mustBeEdited;
    Int notTaken = -1; // a strip no question stood before that did not take the paste
    bool pasted = false;
};
State& state()
{
    static State s;
    return s;
}

Copied copiedOf(Int channel)
{
    Copied c;
    const MtnProgClass* p = editBuffer(channel);
    if (!p || !p->holdsProgram())
        return c;
    c.held = true;
    c.unstoredEdited = D::CUR_Prg[std::size_t(channel)] < 1 && p->UnsavedEdits;
    c.name = p->pName;
    c.common = p->DAT_C.toString();
    return c;
}

bool holds(Int channel, const Copied& c)
{
    const MtnProgClass* p = editBuffer(channel);
    return c.held && p && p->pName == c.name && p->DAT_C.toString() == c.common;
}

// The strips a paste may reach: every channel in program mode, the multi's zones in multi mode.
Int stripCount()
{
    if (!multiMode())
        return 16;
    MultiClass* multi = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
    return multi && multi->Calculate_Offsets() ? std::min<Int>(multi->read_ZONE_COUNT(), 16) : 0;
}

MixerMtnClass* openMixer()
{
    if (!MixerP::exists() || !MixerP::instance().isVisible()) {
        fromMenu("ModePROGRAMEDIT", "SETUPEDITMixer");
        settle();
    }
    return MixerP::exists() && MixerP::instance().isVisible() ? &MixerP::instance().Mix() : nullptr;
}

// Chooses item `index` (counted among the enabled items with a caption) of the first pop-up menu
// shown while this lives, by the arrow keys' highlight and Return, as soon as it shows.
class PickFromNextMenu : public QObject {
public:
    explicit PickFromNextMenu(int index) : index_(index) { QApplication::instance()->installEventFilter(this); }
    ~PickFromNextMenu() override { QApplication::instance()->removeEventFilter(this); }
    bool chosen() const { return chosen_; }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* menu = e->type() == QEvent::Show ? qobject_cast<QMenu*>(o) : nullptr;
        if (!menu || seen_)
            return false;
        seen_ = true;
        QTimer::singleShot(0, QApplication::instance(), [this, menu = QPointer<QMenu>(menu)] {
            if (!menu || !menu->isVisible())
                return;
            std::vector<QAction*> items;
            for (QAction* a : menu->actions())
                if (a->isEnabled() && !a->isSeparator() && !a->menu() && !a->text().isEmpty())
                    items.push_back(a);
            if (index_ < 0 || std::size_t(index_) >= items.size()) {
                menu->close();
                return;
            }
            menu->setActiveAction(items[std::size_t(index_)]);
            chosen_ = true;
            ctl::key(*menu, Qt::Key_Return);
        });
        return false;
    }

private:
    int index_;
    bool seen_ = false, chosen_ = false;
};

// A press on the mixer's tool button (Copy 4, Paste 5), its menu's item `index` chosen (0-15 a
// channel, 16 all of them). True when the item was chosen.
bool tool(MixerMtnClass& mix, int button, int index)
{
    PickFromNextMenu pick(index);
    QvrBut& b = *mix.ToolB(button);
    ctl::click(b, 10, 7);
    settle();
    return pick.chosen();
}

// Whether `text` names the number n on its own (not as a part of another number).
bool namesNumber(const std::string& text, Int n)
{
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
        const bool before = at > 0 && std::isdigit(uint8_t(text[at - 1]));
        const bool after = at + number.size() < text.size() && std::isdigit(uint8_t(text[at + number.size()]));
        if (!before && !after)
            return true;
    }
    return false;
}

} // namespace

void newRun() { state() = {}; }

std::string copyAndPaste(RandomMusician& m)
{
    State& s = state();
    s.mustBeEdited.clear();
    s.notTaken = -1;
    s.pasted = false;
    const Int strips = stripCount();
    if (strips <= 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return {};
    // 0: one channel to another; 1 (drawn half the time): the same with a library program put on
    // the current channel and edited on its strip first; 2: all channels to all.
    const int drawn = m.pick(4);
    const int how = drawn == 3 ? 1 : drawn;
    std::string did;
    Int from = how == 1 ? current() : m.pick(int(strips));
    if (how == 1) {
        // A row of the librarian's library list chosen (the list's own row, a few tries as a
        // musician clicks on until one is chosen), then Librarian > Edit Program From Lib: the
        // current channel takes the library program, under no stored ID.
        auto chosenRow = [] {
            Prg_LIB* lib = Prg_LIB::existing();
            return lib && lib->isVisible() && lib->LIBGrid->getRows() > 0 && lib->LIBGrid->GetValue() >= 1 ? lib : nullptr;
        };
        // A question on the way answered Write takes the action's one write dialog: the action
        // ends with that write (a second question's Write would open a dialog nobody answers,
        // and the strip's edit would be taken for an edit the write left).
        const std::size_t stepsBefore = m.steps().size();
        auto wrote = [&m, stepsBefore] {
            for (std::size_t i = stepsBefore; i < m.steps().size(); ++i)
                if (const std::string& line = m.steps()[i];
                    line.rfind("    asked ", 0) == 0 && line.size() > 8 && line.compare(line.size() - 8, 8, "\": Write") == 0)
                    return true;
            return false;
        };
        for (int tries = 0; tries < 5 && !chosenRow() && !wrote(); ++tries)
            if (const std::string clicked = m.actAs("the library list"); !clicked.empty())
                did += (did.empty() ? "" : ", ") + clicked;
        Prg_LIB* lib = chosenRow();
        if (!lib || !lib->menuBar() || wrote())
            return did;
        if (!chooseFromMenu(*lib->menuBar(), "LibrarianMenu", "mnuLibEdit"))
            return did;
        settle();
        did += std::string(did.empty() ? "" : ", ") + "Librarian > Edit Program From Lib";
        if (wrote())
            return did;
        from = current();
        if (from < 0 || from >= strips)
            return did;
    }
    MixerMtnClass* mix = openMixer();
    if (!mix)
        return did;
    // The strip's edit only on the library program just taken (under no stored ID, unedited):
    // where the channel kept its own program (its edits' question answered Cancel or Write) the
    // edit would be one more of an edit kept.
    if (const MtnProgClass* p = editBuffer(from); how == 1 && p && D::CUR_Prg[std::size_t(from)] < 1 && !p->UnsavedEdits) {
        MixComp& strip = *mix->ChnV(from);
        const int up = 4 + m.pick(10);
        HostDriver(strip).dragFromTo(strip.control(11), 20, 20, 25, 20 - up, 3);
        settle();
        did += std::string(did.empty() ? "" : ", ") + "strip " + std::to_string(from + 1) + "'s pan dragged up";
    }
    mix = openMixer();
    if (!mix)
        return did;
    const bool all = how == 2;
    const int copyItem = all ? 16 : int(from);
    if (!tool(*mix, 4, copyItem))
        return did.empty() ? "the channel mixer's Copy, nothing chosen" : did;
    if (all)
        for (Int ch = 0; ch < 16; ++ch)
            s.all[std::size_t(ch)] = copiedOf(ch);
    else
        s.channel = copiedOf(from);
    did += std::string(did.empty() ? "" : ", ") + "the channel mixer's Copy > " +
           (all ? std::string("Copy All Channels")
                : "Copy Channel " + std::to_string(from + 1) +
                      (s.channel.unstoredEdited ? " (its program under no stored ID, edited)" : ""));
    // Pasted to another strip (or all of them); the question a strip's unsaved edits ask is the
    // musician's to answer (an edit goes only where it was answered Discard).
    const Int to = all ? 16 : m.pick(int(strips));
    const std::size_t stepsBeforePaste = m.steps().size();
    if (!(mix = openMixer()) || !tool(*mix, 5, int(to)))
        return did + ", Paste, nothing chosen";
    s.pasted = true;
    bool asked = false;
    for (std::size_t i = stepsBeforePaste; i < m.steps().size(); ++i)
        asked = asked || m.steps()[i].rfind("    asked ", 0) == 0;
    did += ", Paste > " + (all ? std::string("Paste to All Channels") : "Paste to Channel " + std::to_string(to + 1));
    for (Int ch = 0; ch < 16; ++ch) {
        if (!all && ch != to)
            continue;
        const Copied& c = all ? s.all[std::size_t(ch)] : s.channel;
        if (c.unstoredEdited && holds(ch, c))
            s.mustBeEdited.push_back(ch);
        else if (c.unstoredEdited && !asked && ch < strips && s.notTaken < 0)
            s.notTaken = ch;
    }
    // Then the quit question, declined: it names what holds unsaved edits.
    if (const std::string asked = m.actAs("the quit question"); !asked.empty())
        did += ", " + asked;
    return did;
}

std::string thePaste(RandomMusician& m)
{
    State& s = state();
    const std::vector<Int> channels = std::move(s.mustBeEdited);
    s.mustBeEdited.clear();
    const bool pasted = s.pasted;
    s.pasted = false;
    const Int notTaken = s.notTaken;
    s.notTaken = -1;
    if (!pasted)
        return {};
    const char* kind = multiMode() ? "zone " : "channel ";
    if (notTaken >= 0)
        return kind + std::to_string(notTaken + 1) +
               " was pasted a program under no stored ID that held unsaved edits, no question stood in the way, and it "
               "does not hold that program";
    for (const Int ch : channels) {
        const MtnProgClass* p = editBuffer(ch);
        const std::string who = kind + std::to_string(ch + 1) + " (\"" + (p ? p->ProgramName() : std::string()) + "\")";
        if (!p || !p->UnsavedEdits)
            return who + " took a pasted program under no stored ID that held unsaved edits, and is not marked edited";
        if (m.quitQuestion.find("unsaved edits") == std::string::npos || !namesNumber(m.quitQuestion, ch + 1))
            return "the quit question after the paste onto " + who + " does not name it: \"" + m.quitQuestion + "\"";
    }
    return {};
}

} // namespace testsupport::musicianmixer
