#include "support/BusyMachine.h"
#include "support/MusicianWriteActions.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/CCSeqWidgets.h"
#include "controls/ControlEvents.h"
#include "controls/ControlHost.h"
#include "controls/QvrCont.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirCCSCont.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SeqClass.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/pads/PadsCon.h"
#include "editors/setup/SetupWin.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WriteSTP.h"
#include "librarian/Prg_LIB.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "model/ArpBlock.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/PadBlock.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/ListRows.h"
#include "support/MenuClicks.h"
#include "support/MusicianInstrumentSide.h"
#include "support/MusicianBasics.h"
#include "support/RandomMusician.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/App.h"

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;

namespace testsupport::musicianwrite {

void typeName(QLineEdit& field, const std::string& name)
{
    field.setFocus();
    field.selectAll();
    for (const char c : name) {
        const QString t(QChar::fromLatin1(c));
        const auto k = Qt::Key(std::toupper(uint8_t(c)));
        events::keyPress(&field, k, t);
        events::keyRelease(&field, k, t);
    }
}


namespace {

using musicianbasics::clickButton;
using musicianbasics::bank;
using musicianbasics::multiMode;
using musicianbasics::current;
using musicianbasics::editBuffer;
std::string trimmed(std::string s)
{
    const auto zero = s.find('\0');
    if (zero != std::string::npos)
        s.resize(zero);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}
std::string shown(const std::string& name) { return ObjectNames::shownName(name); }

// A program's parts by name, as bytes: its name (as shown, without the blanks or zeros that end
// it), common, organ part (of an organ program) and each layer; an organ program without its
// layers, which no window shows and the instrument's copy carries otherwise.
using Parts = std::vector<std::pair<std::string, std::string>>;
Parts partsOf(const MtnProgClass& p)
{
    Parts parts{{"name", trimmed(p.pName)}, {"common", p.DAT_C.toString()}, {"organ", p.Zuvon ? "Z" + p.DAT_K.toString() : "-"}};
    if (!p.Zuvon) {
        const Int layers = std::clamp<Int>(p.ProgramLayerNo, 0, MtnProgClass::kMaxLayers);
        for (Int l = 0; l < layers; ++l)
            parts.push_back({"layer " + std::to_string(l + 1), p.LAY_X[std::size_t(l)].MLbL.toString()});
    }
    return parts;
}
std::optional<Parts> partsOfImage(const platform::ByteBuffer& image)
{
    try {
        ObjProgramClass stored;
        stored.CopyFrom(image);
        MtnProgClass p;
        p.CopyFrom_Obj(stored);
        return partsOf(p);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
std::string whereDiffer(const Parts& a, const Parts& b)
{
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size())
            return "the layer count (" + std::to_string(a.size()) + " parts, " + std::to_string(b.size()) + ")";
        const std::string &x = a[i].second, &y = b[i].second;
        if (x == y)
            continue;
        if (a[i].first == "name")
            return "the name (\"" + x + "\", \"" + y + "\")";
        std::size_t k = 0;
        while (k < x.size() && k < y.size() && x[k] == y[k])
            ++k;
        return a[i].first + ", byte " + std::to_string(k) + " (" + (k < x.size() ? std::to_string(uint8_t(x[k])) : "-") +
               ", " + (k < y.size() ? std::to_string(uint8_t(y[k])) : "-") + ")";
    }
    return {};
}
std::string whereBytesDiffer(const std::string& x, const std::string& y)
{
    if (x == y)
        return {};
    std::size_t k = 0;
    while (k < x.size() && k < y.size() && x[k] == y[k])
        ++k;
    return "byte " + std::to_string(k) + " (" + (k < x.size() ? std::to_string(uint8_t(x[k])) : "-") + ", " +
           (k < y.size() ? std::to_string(uint8_t(y[k])) : "-") + "; lengths " + std::to_string(x.size()) + ", " +
           std::to_string(y.size()) + ")";
}

bool gridLists(QvrGridBase& grid, Int id)
{
    for (Int r = 0; r < grid.getRows(); ++r)
        if (grid.rowValue(r) == id)
            return true;
    return false;
}

// ---- The write ----------------------------------------------------------------------------------

// What the write dialog was given and did, for the check after the action.
struct WriteRecord {
    bool active = false;      // a write dialog of these rows was driven during the action
    bool multi = false;       // the multi dialog
    bool fromQuestion = false;
    bool onInstrument = false;
    bool confirmed = false;   // Write pressed (its button or Return on a field)
    bool cancelled = false;   // Cancel (reached by Tab, then Return)
    Int channel = -1, id = 0;
    Int programBefore = 0, multiBefore = 0;
    std::string name;         // the name it wrote, as the dialog's field held it
    Parts bufferAtWrite;      // the channel's program when Write was pressed
    std::string multiAtWrite; // the edit multi's image when Write was pressed
    std::string storeBefore;  // the store's image under the ID before the write
    bool bufferWasEdited = false;
    std::size_t messagesAtWrite = 0;
    // The channel played another program than its buffer, never read whole, as Write was pressed:
    // the editor refuses that write (it would store the other program), and what the instrument
    // held under the ID then (empty: none).
    bool overAnother = false;
    std::string instrumentBefore;
    std::string problem;      // what the dialog itself did wrong while driven
    std::string done;         // what the dialog was given, for the step's line
};
WriteRecord& record()
{
    static WriteRecord r;
    return r;
}
bool& driving()
{
    static bool on = false;
    return on;
}
bool& answering()
{
    static bool on = false;
    return on;
}
bool& discarding()
{
    static bool on = false;
    return on;
}
std::string storedImage(bool multi, Int id)
{
    if (id < 1 || id >= MtnClass::kSlots)
        return {};
    return multi ? D::MtnOBJ->Multi[std::size_t(id)].DATA.toString() : D::MtnOBJ->Program[std::size_t(id)].DATA.toString();
}

// Drives the write dialog shown: Tabs, perhaps a stray Escape, a destination from the list (a
// click on its row or the arrow keys), perhaps a new name, then Write (its button or Return on a
// field) or Cancel reached by Tab and Return. Off line the refused Write leaves the dialog open,
// which Cancel then closes.
void drive(RandomMusician& m, WriteDialogFrame& d)
{
    WriteRecord& r = record();
    auto& sim = m.editor().sim();
    // The opening's request of the edit buffer's name and categories is answered first, so
    // nothing of it lands on what the musician types.
    settle();
    if (!d.isVisible())
        return;
    const Int opened = d.heldId();
    std::string said = "the dialog opened on " + std::to_string(opened);
    // Tab through a few fields: the destination stays.
    if (const int tabs = m.pick(4); tabs > 0) {
        d.NameText->setFocus();
        for (int i = 0; i < tabs; ++i) {
            QWidget* at = d.focusWidget() ? d.focusWidget() : &d;
            events::keyPress(at, Qt::Key_Tab, "\t");
            events::keyRelease(at, Qt::Key_Tab, "\t");
        }
        said += ", Tab x" + std::to_string(tabs);
        if (d.heldId() != opened && r.problem.empty())
            r.problem = "Tab moved the write dialog's destination from " + std::to_string(opened) + " to " +
                        std::to_string(d.heldId());
    }
    // A stray Escape: the write dialogs leave it alone, nothing goes out.
    if (m.chance(30)) {
        const std::size_t sent = sim.received().size();
        QWidget* at = d.focusWidget() ? d.focusWidget() : &d;
        events::keyPress(at, Qt::Key_Escape, "\x1b");
        events::keyRelease(at, Qt::Key_Escape, "\x1b");
        QApplication::processEvents();
        said += ", Escape";
        if (r.problem.empty() && (!d.isVisible() || d.heldId() != opened || sim.received().size() != sent ||
                                  PendingWrite::waiting()))
            r.problem = std::string("Escape in the write dialog ") +
                        (!d.isVisible() ? "closed it" : d.heldId() != opened ? "moved its destination" : "sent something");
        if (!d.isVisible())
            return;
    }
    // The destination: a row of the first user IDs clicked, or the arrow keys from the proposal.
    QTableView& list = *d.BankList;
    const Int first = d.range().first;
    if (m.chance(50)) {
        const Int id = first + m.pick(12);
        const int row = int(id - first);
        listrows::click(list, row, 1); // on the name
        said += ", row " + std::to_string(id) + " clicked";
        if (d.heldId() != id && r.problem.empty())
            r.problem = "a click on the write dialog's row " + std::to_string(id) + " chose " + std::to_string(d.heldId());
    } else {
        const bool down = m.chance(70);
        const int presses = 1 + m.pick(3);
        const Int from = d.heldId();
        list.setFocus();
        for (int i = 0; i < presses; ++i)
            ctl::key(list, down ? Qt::Key_Down : Qt::Key_Up);
        const Int wanted = std::clamp<Int>(from + (down ? presses : -presses), first, d.range().last);
        said += std::string(", ") + (down ? "Down" : "Up") + " x" + std::to_string(presses);
        if (d.heldId() != wanted && r.problem.empty())
            r.problem = std::string("the arrow keys in the write dialog's list went from ") + std::to_string(from) +
                        " to " + std::to_string(d.heldId()) + ", not " + std::to_string(wanted);
    }
    said += " -> " + std::to_string(d.heldId());
    if (m.chance(50)) {
        const std::string name = "Written " + std::to_string(m.pick(100));
        typeName(*d.NameText, name);
        said += ", named \"" + name + "\"";
    }
    const int how = m.pick(10);
    r.id = d.heldId();
    r.name = trimmed(d.typedName());
    r.storeBefore = storedImage(r.multi, r.id);
    if (const MtnProgClass* p = editBuffer(r.channel); p && !r.multi)
        r.bufferAtWrite = partsOf(*p);
    if (r.multi && Program_Banks_Module::MtnSET)
        r.multiAtWrite = Program_Banks_Module::MtnSET->DATA.toString();
    r.messagesAtWrite = shownMessages().size();
    if (const MtnProgClass* p = editBuffer(r.channel); p && !r.multi && r.channel >= 0 && r.channel < 16)
        r.overAnother = InstrumentPresence::playsAnother(std::size_t(r.channel)) && !p->Origin.known();
    if (const auto on = m.editor().sim().objects.find({r.multi ? 11 : 2, int(r.id)}); on != m.editor().sim().objects.end())
        r.instrumentBefore = on->second.toString();
    if (how < 2) {
        // Tab on to Cancel, then Return: Cancel's own answer.
        for (int i = 0; i < 12 && d.focusWidget() != d.CancelB; ++i)
            events::keyPress(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Tab, "\t");
        if (d.focusWidget() == d.CancelB) {
            r.cancelled = true;
            said += ", Tab to Cancel, Return";
            events::keyPress(d.CancelB, Qt::Key_Return, "\r");
            events::keyRelease(d.CancelB, Qt::Key_Return, "\r");
            QApplication::processEvents();
            if (d.isVisible() && r.problem.empty())
                r.problem = "Return on the write dialog's Cancel left it open";
        }
    } else {
        r.confirmed = true;
        if (how < 6) {
            // Return on the name field: the default button's answer.
            d.NameText->setFocus();
            events::keyPress(d.NameText, Qt::Key_Return, "\r");
            events::keyRelease(d.NameText, Qt::Key_Return, "\r");
            said += ", Return";
        } else {
            clickButton(*d.WriteB);
            said += ", Write";
        }
        QApplication::processEvents();
        if (!m.onInstrument()) {
            // Refused at once in one line; the dialog stays with its choice.
            if (!d.isVisible() && r.problem.empty())
                r.problem = "off line the write dialog closed on Write";
            else if (d.isVisible() && d.heldId() != r.id && r.problem.empty())
                r.problem = "off line the refused write moved the dialog's destination";
        } else if (d.isVisible() && r.problem.empty()) {
            r.problem = "on the instrument the write dialog stayed open after Write";
        }
    }
    if (d.isVisible()) {
        said += ", Cancel";
        clickButton(*d.CancelB);
        QApplication::processEvents();
        if (d.isVisible()) {
            if (r.problem.empty())
                r.problem = "the write dialog's Cancel left it open";
            d.reject();
        }
    }
    r.done = said;
}

// Arms the drive of the write dialog the next press opens (it runs its own loop); the arm lapses
// when the action ends.
class DriveWhenShown {
public:
    explicit DriveWhenShown(RandomMusician& m) : alive_(std::make_shared<bool>(true)) { arm(m, alive_, 4000); }
    ~DriveWhenShown()
    {
        *alive_ = false;
        driving() = false;
    }
    DriveWhenShown(const DriveWhenShown&) = delete;
    DriveWhenShown& operator=(const DriveWhenShown&) = delete;

private:
    static void arm(RandomMusician& m, std::shared_ptr<bool> alive, int tries)
    {
        driving() = true;
        QTimer::singleShot(tries == 4000 ? 0 : 5, QApplication::instance(), [&m, alive, tries] {
            if (!*alive)
                return;
            auto* d = dynamic_cast<WriteDialogFrame*>(QApplication::activeModalWidget());
            if (d && (dynamic_cast<WritePRG*>(d) || dynamic_cast<WriteSTP*>(d)) && d->isVisible()) {
                record().active = true;
                record().multi = dynamic_cast<WriteSTP*>(d) != nullptr;
                drive(m, *d);
                if (d = dynamic_cast<WriteDialogFrame*>(QApplication::activeModalWidget()); d && d->isVisible())
                    d->reject();
                return;
            }
            if (tries > 0)
                arm(m, alive, tries - 1);
        });
    }
    std::shared_ptr<bool> alive_;
};

void startRecord(RandomMusician& m, bool fromQuestion)
{
    WriteRecord& r = record();
    r = {};
    r.fromQuestion = fromQuestion;
    r.onInstrument = m.onInstrument();
    r.channel = current();
    r.programBefore = current() >= 0 && current() < 16 ? D::CUR_Prg[std::size_t(current())] : 0;
    r.multiBefore = D::CUR_SetNo;
    if (const MtnProgClass* p = editBuffer(current()))
        r.bufferWasEdited = p->UnsavedEdits;
}

// A window in front (the Edit menu acts on what the window in front shows).
bool inFront(QWidget* w)
{
    if (!w || !w->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    if (!w->isActiveWindow()) {
        w->activateWindow();
        if (!pumpUntil([w] { return w->isActiveWindow(); }))
            return false;
    }
    return true;
}

std::string finishWriteRow(RandomMusician& m, const std::string& opened)
{
    WriteRecord& r = record();
    if (!r.active)
        return {};
    // A confirmed write on the instrument: its buffer's edit goes with it, as asked.
    if (r.confirmed && r.onInstrument)
        m.editMayGo(r.channel);
    return opened + " (" + r.done + ")";
}

} // namespace

bool drivesWriteDialog() { return driving(); }
bool answersWrite() { return answering(); }
bool answersDiscard() { return discarding(); }

namespace {

// The write row's body: `way` the way the write dialog is opened (0 the main window's WRITE, 1
// Program Common's Write, 2 Edit > Write), -1 drawn; a way asked for that cannot be taken now
// writes nothing.
std::string writeThroughTheDialog(RandomMusician& m, int asked)
{
    if (m.onInstrument() && !m.switches().writeThroughTheDialogOnTheInstrument)
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (W::Mtn_Mode != 0 && W::Mtn_Mode != 1)
        return {};
    const bool multi = multiMode();
    if (!multi && (!p || !p->holdsProgram() || D::CUR_Prg[std::size_t(current())] == 0))
        return {};
    if (multi && (!Program_Banks_Module::MtnSET || !Program_Banks_Module::MtnSET->Calculate_Offsets()))
        return {};
    // The main window's WRITE (the current program, in multi mode the multi), Program Common's
    // Write (in multi mode the zone's program), or Edit > Write with Program Common (in multi
    // mode the multi window) in front.
    int way = asked >= 0 ? asked : m.pick(3);
    PrgCOMM* common = PrgCOMM::isOpen() && !PrgCOMM::instance().padsOn() ? &PrgCOMM::instance() : nullptr;
    if (way == 1 && (!common || !common->ButC(5) || !common->ButC(5)->isVisible() ||
                     (multi && (!p || !p->holdsProgram() || D::CUR_Prg[std::size_t(current())] == 0))))
        way = 0;
    QWidget* front = way != 2 ? nullptr : multi ? static_cast<QWidget*>(SetupWin::existing()) : common;
    if (way == 2 && !(front && front->isVisible()))
        way = 0;
    if (asked >= 0 && way != asked)
        return {};
    if (way != 1 && multi && m.onInstrument() && !m.switches().writeMultiOnTheInstrument)
        return {};
    if (way != 1 && !inFront(way == 2 ? front : TMAIN::existing()))
        return {};
    startRecord(m, false);
    {
        DriveWhenShown drive(m);
        if (way == 0) {
            clickButton(*bank().mButWRITE);
        } else if (way == 1) {
            clickButton(*common->ButC(5));
        } else {
            chooseFromMenu(*App::instance().menuBar(), "EditMenu", "EditWrite");
            for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i)
                QApplication::activePopupWidget()->close();
        }
    }
    static const char* const ways[] = {"the main window's WRITE", "Program Common's Write", "Edit > Write"};
    return finishWriteRow(m, std::string(ways[way]) + (!multi ? "" : way == 1 ? " (the zone's program)" : " (the multi)"));
}

} // namespace

std::string writeToADestination(RandomMusician& m) { return writeThroughTheDialog(m, -1); }
std::string writeFromTheReplaceQuestion(RandomMusician& m)
{
    if (m.onInstrument() && !m.switches().writeThroughTheDialogOnTheInstrument)
        return {};
    // Another program picked from the main list for a channel that holds an edit: the question
    // answered Write, the dialog carried through.
    if (multiMode())
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram() || !p->UnsavedEdits)
        return {};
    static const Int programs[] = {1, 2, 3, 10, 11, 12};
    const Int id = programs[m.pick(int(std::size(programs)))];
    if (id == D::CUR_Prg[std::size_t(current())] || !D::MtnOBJ->Program[std::size_t(id)].OK())
        return {};
    startRecord(m, true);
    QvrPrgGridControl& grid = *bank().PRGGrid;
    clickButton(*bank().FrameView_prg->button("All Programs"));
    grid.SetValue(id, true);
    Int row = -1;
    for (Int r = 0; r < grid.getRows() && row < 0; ++r)
        if (grid.rowValue(r) == id)
            row = r;
    if (row < 0)
        return {};
    {
        answering() = true;
        DriveWhenShown drive(m);
        clickRowOf(grid, id, 40);
        QApplication::processEvents();
        answering() = false;
    }
    return finishWriteRow(m, "program " + std::to_string(id) + " from the main list, the question answered Write");
}

std::string theWrite(RandomMusician& m)
{
    WriteRecord& r = record();
    if (!r.active)
        return {};
    r.active = false;
    if (!r.problem.empty())
        return r.problem;
    const std::string what = std::string(r.multi ? "multi " : "program ") + std::to_string(r.id);
    if (!r.confirmed) {
        if (PendingWrite::waiting() || storedImage(r.multi, r.id) != r.storeBefore)
            return "Cancel in the write dialog wrote " + what;
        return {};
    }
    if (!r.onInstrument) {
        // Said once that it needs the instrument; nothing changed.
        std::vector<std::string> said(shownMessages().begin() + std::ptrdiff_t(std::min(r.messagesAtWrite, shownMessages().size())),
                                      shownMessages().end());
        if (said.size() != 1 || said.front().find("No instrument answered") == std::string::npos) {
            std::string all;
            for (const std::string& s : said)
                all += (all.empty() ? "\"" : ", \"") + s.substr(0, 80) + "\"";
            return "off line the write of " + what + " said " + std::to_string(said.size()) + " lines, not one that it needs the instrument: " + all;
        }
        if (PendingWrite::waiting())
            return "off line the write of " + what + " waits for an answer";
        if (storedImage(r.multi, r.id) != r.storeBefore)
            return "off line the refused write changed the store's " + what;
        if (r.multi ? D::CUR_SetNo != r.multiBefore : D::CUR_Prg[std::size_t(r.channel)] != r.programBefore)
            return "off line the refused write changed what plays";
        if (const MtnProgClass* p = editBuffer(r.channel); !r.multi && p && p->UnsavedEdits != r.bufferWasEdited)
            return "off line the refused write changed whether channel " + std::to_string(r.channel + 1) + " is marked edited";
        return {};
    }
    if (!pumpUntil([] { return !PendingWrite::waiting(); }, PendingWrite::kTimeoutMs + kBusyMachineMs))
        return "the write of " + what + " still waits for the instrument";
    settle();
    auto& sim = m.editor().sim();
    if (!r.multi && r.overAnother) {
        // Refused in its own line, nothing stored, the edit kept.
        const std::string refusal = "Program " + std::to_string(r.id) + " was not written: channel " +
                                    std::to_string(r.channel + 1) + " now plays another program";
        std::vector<std::string> said(shownMessages().begin() + std::ptrdiff_t(std::min(r.messagesAtWrite, shownMessages().size())),
                                      shownMessages().end());
        if (std::none_of(said.begin(), said.end(), [&](const std::string& s) { return s.rfind(refusal, 0) == 0; }))
            return "the write of " + what + " over channel " + std::to_string(r.channel + 1) +
                   ", which plays another program than its buffer never read whole, was not refused in its own line";
        const auto on = sim.objects.find({2, int(r.id)});
        if ((on == sim.objects.end() ? std::string() : on->second.toString()) != r.instrumentBefore)
            return "the refused write of " + what + " changed the instrument's program under the ID";
        if (storedImage(false, r.id) != r.storeBefore)
            return "the refused write of " + what + " changed the store's program under the ID";
        if (const MtnProgClass* p = editBuffer(r.channel); p && r.bufferWasEdited && !p->UnsavedEdits)
            return "the refused write of " + what + " left channel " + std::to_string(r.channel + 1) + " no longer marked edited";
        return {};
    }
    if (r.multi) {
        const auto on = sim.objects.find({11, int(r.id)});
        if (on == sim.objects.end())
            return "after the write of " + what + " the instrument holds no multi under the ID";
        const std::string theirs = on->second.toString(), store = storedImage(true, r.id);
        if (store.size() < 20 || trimmed(store.substr(0, 20)) != r.name)
            return "after the write of " + what + " the store holds \"" + trimmed(store.substr(0, std::min<std::size_t>(20, store.size()))) +
                   "\" under the ID, the dialog wrote \"" + r.name + "\"";
        if (theirs.size() < 20 || trimmed(theirs.substr(0, 20)) != r.name)
            return "after the write of " + what + " the instrument holds \"" + trimmed(theirs.substr(0, 20)) + "\"";
        if (const std::string w = whereBytesDiffer(store.substr(20), theirs.substr(20)); !w.empty())
            return "after the write of " + what + " the store's copy and the instrument's differ at " + w;
        if (r.multiAtWrite.size() >= 20)
            if (const std::string w = whereBytesDiffer(r.multiAtWrite.substr(20), store.substr(20)); !w.empty())
                return "after the write of " + what + " the store's copy differs from the edit multi written at " + w;
        if (W::SetupHasChanged)
            return "after the write of " + what + " the edit multi is still marked changed";
        if (D::CUR_SetNo != r.id)
            return "after the write of " + what + " the current multi is " + std::to_string(D::CUR_SetNo);
        if (multiMode()) {
            QvrGridControl& list = *bank().SpGrid;
            // The user view, with the written multi in it and no row selected.
            if (list.isVisible() && (!gridLists(list, r.id) || list.GetValue() >= 0))
                return "after the write of " + what + " the main window's multi list " +
                       (gridLists(list, r.id) ? "selects " + std::to_string(list.GetValue()) : std::string("does not list it"));
        }
        return {};
    }
    const auto on = sim.objects.find({2, int(r.id)});
    if (on == sim.objects.end())
        return "after the write of " + what + " the instrument holds no program under the ID";
    const auto theirs = partsOfImage(on->second);
    const auto store = D::MtnOBJ->Program[std::size_t(r.id)].OK() ? partsOfImage(D::MtnOBJ->Program[std::size_t(r.id)].DATA)
                                                                  : std::nullopt;
    if (!store)
        return "after the write of " + what + " the store holds no program under the ID";
    if (!theirs)
        return "after the write of " + what + " the instrument's copy does not read";
    Parts wanted = r.bufferAtWrite;
    if (!wanted.empty())
        wanted[0].second = r.name;
    if (const std::string w = whereDiffer(wanted, *store); !w.empty())
        return "after the write of " + what + " the store's copy differs from the program written at " + w +
               " (written, stored)";
    if (const std::string w = whereDiffer(wanted, *theirs); !w.empty())
        return "after the write of " + what + " the instrument's copy differs from the program written at " + w +
               " (written, the instrument's)";
    const MtnProgClass* p = editBuffer(r.channel);
    if (p && p->UnsavedEdits)
        return "after the write of " + what + " channel " + std::to_string(r.channel + 1) + " is still marked edited";
    if (!r.fromQuestion) {
        if (D::CUR_Prg[std::size_t(r.channel)] != r.id)
            return "after the write of " + what + " channel " + std::to_string(r.channel + 1) + " plays " +
                   std::to_string(D::CUR_Prg[std::size_t(r.channel)]);
        if (p && trimmed(p->ProgramName()) != r.name)
            return "after the write of " + what + " channel " + std::to_string(r.channel + 1) + "'s buffer is named \"" +
                   trimmed(p->ProgramName()) + "\", the dialog wrote \"" + r.name + "\"";
    }
    if (!multiMode()) {
        QvrPrgGridControl& list = *bank().PRGGrid;
        if (list.isVisible() && !gridLists(list, r.id))
            return "after the write of " + what + " the main window's program list does not list it";
        if (list.isVisible() && trimmed(list.GetCaption ? list.GetCaption(r.id, 1) : std::string()) != r.name)
            return "after the write of " + what + " the main window's program list names it \"" +
                   trimmed(list.GetCaption(r.id, 1)) + "\"";
    }
    if (Prg_LIB* lib = Prg_LIB::existing(); lib && lib->isVisible() && lib->LibCur_objBank == 0 && lib->PRGGrid->getRows() > 0) {
        QvrGridBase& list = *lib->PRGGrid;
        const Int low = list.rowValue(0), high = list.rowValue(list.getRows() - 1);
        if (r.id >= low && r.id <= high && !gridLists(list, r.id))
            return "after the write of " + what + " the librarian's bank list (" + std::to_string(low) + ".." +
                   std::to_string(high) + ") does not list it";
        if (r.id >= low && r.id <= high && list.GetCaption && trimmed(list.GetCaption(r.id, 1)) != r.name)
            return "after the write of " + what + " the librarian's bank list names it \"" + trimmed(list.GetCaption(r.id, 1)) + "\"";
    }
    return {};
}

// ---- The sound edits ------------------------------------------------------------------------

namespace {

enum class Part { None, ArpControl, ArpStep, Pad, CCSControl, CCSStep };
// A channel's arpeggiator, pads and sequencer blocks, as bytes.
using SoundParts = std::array<std::string, 3>;
struct SoundEdit {
    Part part = Part::None;
    Int channel = -1;
    QvrVirPRGCont* control = nullptr; // the control edited (arpeggiator, pads, sequencer panel)
    Int parameter = 0;                // the arpeggiator parameter of the control
    Int row = 0, step = 0, lane = 0;  // the step edited
    Int shownBefore = 0;
    // The edit itself moved the value shown (taken at once: answers released after it may move
    // it too, and those are no edit).
    bool moved = false;
    std::string what;
    // Each channel's arpeggiator, pads and sequencer, in its buffer and on the instrument, as
    // they were before the edit: an edit of one channel changes no other's.
    std::vector<SoundParts> buffers, instrument;
    // How many messages the editor had sent before the edit.
    std::size_t sentFrom = 0;
};
SoundEdit& soundEdit()
{
    static SoundEdit e;
    return e;
}

// A channel's arpeggiator, pads and sequencer blocks as its buffer holds them.
SoundParts soundPartsOf(Int channel)
{
    const MtnProgClass* p = editBuffer(channel);
    if (!p)
        return {};
    return {p->DAT_ARP.toString(), p->DAT_PAD.toString(), p->CC_S ? p->CC_S->Data.toString() : std::string()};
}

// The same blocks as the simulated instrument holds them for the channel.
SoundParts soundPartsOn(const SimulatedInstrument& sim, Int channel)
{
    SoundParts parts;
    std::size_t i = 0;
    for (const auto* blocks : {&sim.arpBlocks, &sim.padBlocks, &sim.ccsPrograms}) {
        if (const auto it = blocks->find(int(channel)); it != blocks->end())
            parts[i] = it->second.toString();
        ++i;
    }
    return parts;
}

} // namespace

std::vector<std::pair<ControlHost*, QvrVirPRGCont*>> shownControlsOf(QWidget& window)
{
    std::vector<ControlHost*> hosts;
    if (auto* self = dynamic_cast<ControlHost*>(&window))
        hosts.push_back(self);
    for (QWidget* child : window.findChildren<QWidget*>())
        if (auto* host = dynamic_cast<ControlHost*>(child))
            hosts.push_back(host);
    std::vector<std::pair<ControlHost*, QvrVirPRGCont*>> found;
    for (ControlHost* host : hosts) {
        if (!host->isVisible())
            continue;
        (void)drawnAsSeen(*host);
        for (QvrVirPRGCont* c : host->controls())
            if (c && c->Visible && c->width > 4 && c->Height > 4 && c->Left >= 0 && c->Top >= 0 &&
                c->Left + c->width <= host->width() && c->Top + c->Height <= host->height())
                found.push_back({host, c});
    }
    return found;
}

namespace {

// A wheel or a drag on a control, a value menu it may pop closed unchosen.
std::string turnControl(RandomMusician& m, ControlHost& host, QvrVirPRGCont& c)
{
    const int x = int(c.Left + c.width / 2), y = int(c.Top + c.Height / 2);
    const bool down = m.chance(50);
    // A value menu a press pops is closed: the edit is the wheel's or the drag's.
    QTimer::singleShot(0, QApplication::instance(), [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->close();
    });
    if (m.chance(60)) {
        // As a hand does: the pointer comes to the control, then the wheel turns.
        ctl::hover(host, x, y);
        ctl::wheel(host, x, y, down);
        return std::string("wheel ") + (down ? "down" : "up") + " on \"" + c.caption + "\"";
    }
    const int dy = down ? 12 : -12;
    ctl::press(host, x, y);
    for (int s = 1; s <= 3; ++s)
        ctl::drag(host, x, y + dy * s / 3);
    ctl::release(host, x, y + dy);
    return std::string("drag ") + (down ? "down" : "up") + " on \"" + c.caption + "\"";
}

// The y of a row code of the arpeggiator's step grid at x, -1 none.
int rowY(SeqClass& grid, Int code, int x)
{
    for (int y = 0; y < grid.height(); ++y)
        if (grid.getRow(y, x) == code) {
            int last = y;
            while (last + 1 < grid.height() && grid.getRow(last + 1, x) == code)
                ++last;
            return (y + last) / 2;
        }
    return -1;
}

ArpBlock::Row arpRow(Int code)
{
    switch (code) {
    case SeqClass::kVel: return ArpBlock::Velocity;
    case SeqClass::kDur: return ArpBlock::Duration;
    case SeqClass::kBeat: return ArpBlock::Beat;
    default: return ArpBlock::Note;
    }
}

std::string editArpeggiator(RandomMusician& m, ArpEdit& w)
{
    SoundEdit& e = soundEdit();
    SeqClass* grid = w.ArpSeq();
    if (grid && grid->isVisible() && grid->NumOfSteps > 0 && m.chance(40)) {
        static const Int codes[] = {SeqClass::kNote, SeqClass::kVel, SeqClass::kDur, SeqClass::kBeat};
        const Int code = codes[m.pick(4)];
        const Int step = m.pick(int(std::min<Int>(grid->NumOfSteps, grid->visibleColumns())));
        const int x = int(grid->getLeft() + step * grid->SpaceH + grid->SpaceH / 2);
        const int y = rowY(*grid, code, x);
        if (y < 0 || grid->getCol(x) != step)
            return {};
        e.part = Part::ArpStep;
        e.row = code;
        e.step = step;
        e.shownBefore = grid->value(code, step);
        const bool down = m.chance(50);
        ctl::hover(*grid, x, y);
        ctl::wheel(*grid, x, y, down);
        e.moved = grid->value(code, step) != e.shownBefore;
        return std::string("the arpeggiator's step grid: wheel ") + (down ? "down" : "up") + " on step " +
               std::to_string(step + 1) + " (row " + std::to_string(code) + ")";
    }
    const auto controls = shownControlsOf(*w.ArpX());
    if (controls.empty())
        return {};
    const auto& [host, c] = controls[std::size_t(m.pick(int(controls.size())))];
    Int parameter = 0;
    for (Int n = 1; n <= ArpBlock::kParameters && parameter == 0; ++n)
        if (w.control(n) == c)
            parameter = n;
    e.part = Part::ArpControl;
    e.control = c;
    e.parameter = parameter;
    e.shownBefore = c->mValue;
    const std::string turned = "the arpeggiator window: " + turnControl(m, *host, *c);
    e.moved = c->mValue != e.shownBefore;
    return turned;
}

std::string editPads(RandomMusician& m)
{
    const auto controls = shownControlsOf(PrgCOMM::instance().PAD());
    std::vector<std::pair<ControlHost*, QvrVirPRGCont*>> pads;
    for (const auto& hc : controls)
        if (dynamic_cast<QvrCont*>(hc.second))
            pads.push_back(hc);
    if (pads.empty())
        return {};
    const auto& [host, c] = pads[std::size_t(m.pick(int(pads.size())))];
    SoundEdit& e = soundEdit();
    e.part = Part::Pad;
    e.control = c;
    e.shownBefore = c->mValue;
    const std::string turned = "the pads page: " + turnControl(m, *host, *c);
    e.moved = c->mValue != e.shownBefore;
    return turned;
}

std::string editSequencer(RandomMusician& m, ccsWin& w)
{
    SoundEdit& e = soundEdit();
    if (m.chance(60)) {
        const Int lane = m.pick(4);
        SeqCC_Class* l = w.lane(lane);
        if (!l || !l->isVisible())
            return {};
        const Int last = l->lastStep();
        const Int step = l->Step_Left + m.pick(int(std::max<Int>(1, std::min<Int>(last - l->Step_Left + 1, 8))));
        const int x = int((step - l->Step_Left) * SeqCC_Class::kSlot + 10);
        if (l->FindIndex(x) != step)
            return {};
        const int from = 30 + m.pick(100), to = 30 + m.pick(100);
        e.part = Part::CCSStep;
        e.lane = lane;
        e.step = step;
        e.shownBefore = l->xValue().byte(std::size_t(step));
        ctl::press(*l, x, from);
        ctl::drag(*l, x + 2, (from + to) / 2);
        ctl::drag(*l, x + 2, to);
        ctl::release(*l, x + 2, to);
        e.moved = l->xValue().byte(std::size_t(step)) != e.shownBefore;
        return "the CC step sequencer: lane " + std::to_string(lane + 1) + ", step " + std::to_string(step + 1) +
               " dragged from " + std::to_string(from) + " to " + std::to_string(to);
    }
    const auto controls = shownControlsOf(w);
    if (controls.empty())
        return {};
    const auto& [host, c] = controls[std::size_t(m.pick(int(controls.size())))];
    e.part = Part::CCSControl;
    e.control = c;
    e.shownBefore = c->mValue;
    const std::string turned = "the CC step sequencer: " + turnControl(m, *host, *c);
    e.moved = c->mValue != e.shownBefore;
    return turned;
}

// A sound edit of the current channel begins: what every channel holds before it, and where the
// messages it sends start.
void beginSoundEdit(RandomMusician& m)
{
    soundEdit() = {};
    soundEdit().channel = current();
    for (Int ch = 0; ch < 16; ++ch) {
        soundEdit().buffers.push_back(soundPartsOf(ch));
        soundEdit().instrument.push_back(soundPartsOn(m.editor().sim(), ch));
    }
    soundEdit().sentFrom = m.editor().sim().received().size();
    m.editsOnly(current());
}

// Whether a sound edit of the current channel's program can be made now (program mode, a program
// of layers; on the instrument while its switch is on).
bool soundEditable(RandomMusician& m)
{
    if (m.onInstrument() && !m.switches().soundEditsOnTheInstrument)
        return false;
    if (multiMode() || W::Mtn_Mode != 0)
        return false;
    const MtnProgClass* p = editBuffer(current());
    return p && p->holdsProgram() && !p->Zuvon;
}

} // namespace

std::string editInTheArpeggiatorWindow(RandomMusician& m)
{
    ArpEdit* arp = ArpEdit::existing();
    if (!soundEditable(m) || !arp || !arp->isVisible() || arp->DomainType != 701 || arp->target() != current())
        return {};
    beginSoundEdit(m);
    // A control whose press pops its value menu (closed unchosen), or one at the end of its range,
    // changes nothing: the hand goes on to another, up to three times.
    const MtnProgClass* p = editBuffer(current());
    const platform::ByteBuffer before = p->DAT_ARP;
    std::string done;
    for (int tries = 0; tries < 3; ++tries) {
        if (!(arp = ArpEdit::existing()) || !arp->isVisible() || arp->target() != current())
            break;
        const std::string one = editArpeggiator(m, *arp);
        if (one.empty())
            break;
        done += (done.empty() ? "" : ", then ") + one;
        settle();
        if (!(editBuffer(current())->DAT_ARP == before))
            break;
    }
    if (done.empty()) {
        soundEdit().part = Part::None;
        return {};
    }
    soundEdit().what = done;
    return done;
}

std::string editASoundPart(RandomMusician& m)
{
    if (!soundEditable(m))
        return {};
    const int which = m.pick(3);
    std::string opened;
    // Program Common first, then the part's own button.
    if (!PrgCOMM::isOpen()) {
        clickButton(*bank().ButEDIT);
        settle();
        if (!PrgCOMM::isOpen())
            return {};
        opened = "EDIT, ";
    }
    PrgCOMM& common = PrgCOMM::instance();
    ArpEdit* arp = ArpEdit::existing();
    ccsWin* ccs = ccsWin::existing();
    if (which == 0 && !(arp && arp->isVisible())) {
        if (common.padsOn())
            clickButton(*common.ButC(12));
        clickButton(*common.ButC(9));
        settle();
        opened += "Program Common's Arp, ";
        arp = ArpEdit::existing();
    } else if (which == 1 && !common.padsOn()) {
        clickButton(*common.ButC(12));
        settle();
        opened += "Program Common's Pads, ";
    } else if (which == 2 && !(ccs && ccs->isVisible())) {
        if (common.padsOn())
            clickButton(*common.ButC(12));
        clickButton(common.ButCCseq());
        settle();
        opened += "Program Common's CC Seq, ";
        ccs = ccsWin::existing();
    }
    beginSoundEdit(m);
    std::string done;
    if (which == 0 && arp && arp->isVisible() && arp->DomainType == 701 && arp->target() == current())
        done = editArpeggiator(m, *arp);
    else if (which == 1 && PrgCOMM::isOpen() && PrgCOMM::instance().padsOn())
        done = editPads(m);
    else if (which == 2 && ccs && ccs->isVisible() && ccs->DomainType == ccsWin::kProgram)
        done = editSequencer(m, *ccs);
    if (done.empty()) {
        soundEdit().part = Part::None;
        return opened.empty() ? std::string() : opened.substr(0, opened.size() - 2);
    }
    soundEdit().what = done;
    return opened + done;
}

std::string theSoundEdit(RandomMusician& m)
{
    SoundEdit e = soundEdit();
    soundEdit() = {};
    if (e.part == Part::None || e.channel != current() || multiMode())
        return {};
    const MtnProgClass* p = editBuffer(e.channel);
    if (!p || !p->holdsProgram())
        return {};
    auto& sim = m.editor().sim();
    const std::string who = "channel " + std::to_string(e.channel + 1);
    const std::string after = "after " + e.what + ", ";
    // The edit's parameter messages (controllers 110-119, which address a parameter and carry
    // its value) go on the edited channel's MIDI channel, off line too, where nothing answers.
    // A return on line in the same action (a held request took the editor off line, the late
    // answers brought it back) begins with the identity request; what follows it sends again
    // what went since the instrument was last heard, other channels' edits among it, and is
    // none of this edit's.
    const auto& sent = sim.received();
    const std::string identityRequest = MIDI_Module::identityRequest();
    for (std::size_t i = std::min(e.sentFrom, sent.size()); i < sent.size(); ++i) {
        const std::string& msg = sent[i];
        if (msg == identityRequest)
            break;
        if (msg.size() == 3 && (uint8_t(msg[0]) & 0xF0) == 0xB0 && uint8_t(msg[1]) >= 110 && uint8_t(msg[1]) <= 119 &&
            Int(uint8_t(msg[0]) & 0x0F) != e.channel)
            return after + "the editor sent a parameter message on MIDI channel " + std::to_string((uint8_t(msg[0]) & 0x0F) + 1) +
                   " (controller " + std::to_string(uint8_t(msg[1])) + ")";
    }
    // No other channel's arpeggiator, pads or sequencer changed on the instrument, nor in its
    // buffer but to the instrument's own (a receive of that channel meanwhile, such as the channel
    // mixer's, read it).
    static constexpr const char* kSoundPartNames[] = {"arpeggiator", "pads", "sequencer"};
    for (Int ch = 0; ch < Int(e.buffers.size()); ++ch) {
        if (ch == e.channel)
            continue;
        const SoundParts now = soundPartsOf(ch), theirs = soundPartsOn(sim, ch);
        for (std::size_t i = 0; i < now.size(); ++i) {
            const std::string who = kSoundPartNames[i] + std::string(" of channel ") + std::to_string(ch + 1);
            if (theirs[i] != e.instrument[std::size_t(ch)][i])
                return after + "the instrument's " + who + " changed";
            if (now[i] != e.buffers[std::size_t(ch)][i] && now[i] != theirs[i])
                return after + "the " + who + " in its buffer changed, not to the instrument's";
        }
    }
    switch (e.part) {
    case Part::ArpControl:
    case Part::ArpStep: {
        ArpEdit* w = ArpEdit::existing();
        if (!w || !w->isVisible() || w->target() != e.channel || p->DAT_ARP.size() < ArpBlock::kSettingsBytes)
            return {};
        ArpBlock::Decoded mine;
        try {
            mine = ArpBlock::decode(p->DAT_ARP, false);
        } catch (const std::exception&) {
            return {};
        }
        Int shownNow = 0, held = 0;
        if (e.part == Part::ArpControl) {
            if (e.parameter == 0 || !e.control->Visible)
                return {};
            shownNow = e.control->mValue;
            held = mine.values[std::size_t(e.parameter)];
        } else {
            if (!mine.steps || !w->ArpSeq() || e.step >= Int(mine.steps->rows[arpRow(e.row)].size()))
                return {};
            shownNow = w->ArpSeq()->value(e.row, e.step);
            held = mine.steps->rows[arpRow(e.row)][std::size_t(e.step)];
        }
        if (shownNow != held)
            return after + "the arpeggiator window shows " + std::to_string(shownNow) + ", " + who + "'s buffer holds " +
                   std::to_string(held);
        if (e.moved && !p->UnsavedEdits)
            return after + who + "'s buffer took the edit but is not marked edited";
        // Where the instrument plays another program under the channel's kept edit, its
        // arpeggiator is that program's, which the editor knows is not the buffer's.
        if (m.onInstrument() && !InstrumentPresence::playsAnother(std::size_t(e.channel))) {
            const auto on = sim.arpBlocks.find(int(e.channel));
            if (on == sim.arpBlocks.end())
                return {};
            ArpBlock::Decoded theirs;
            try {
                theirs = ArpBlock::decode(on->second, false);
            } catch (const std::exception&) {
                return after + "the instrument's arpeggiator of " + who + " does not read";
            }
            const Int there = e.part == Part::ArpControl ? theirs.values[std::size_t(e.parameter)]
                              : theirs.steps && e.step < Int(theirs.steps->rows[arpRow(e.row)].size())
                                  ? theirs.steps->rows[arpRow(e.row)][std::size_t(e.step)]
                                  : -9999;
            if (there != held)
                return after + "the instrument's arpeggiator of " + who + " holds " + std::to_string(there) +
                       ", the buffer " + std::to_string(held);
        }
        return {};
    }
    case Part::Pad: {
        if (!PrgCOMM::isOpen() || !PrgCOMM::instance().padsOn() || !e.control->Visible)
            return {};
        auto* pad = dynamic_cast<QvrCont*>(e.control);
        const auto held = PadBlock::read(p->DAT_PAD, pad->Param, pad->Instance, pad->xIndex);
        if (!held || *held < pad->Min || *held > pad->Max)
            return {};
        if (pad->mValue != *held)
            return after + "the pads page shows " + std::to_string(pad->mValue) + ", " + who + "'s pads block holds " +
                   std::to_string(*held);
        if (e.moved && !p->UnsavedEdits)
            return after + who + "'s buffer took the edit but is not marked edited";
        if (m.onInstrument() && !InstrumentPresence::playsAnother(std::size_t(e.channel)))
            if (const auto on = sim.padBlocks.find(int(e.channel)); on != sim.padBlocks.end()) {
                const auto there = PadBlock::read(on->second, pad->Param, pad->Instance, pad->xIndex);
                if (there != held)
                    return after + "the instrument's pads block of " + who + " holds " +
                           (there ? std::to_string(*there) : std::string("nothing")) + ", the buffer " + std::to_string(*held);
            }
        return {};
    }
    case Part::CCSControl:
    case Part::CCSStep: {
        ccsWin* w = ccsWin::existing();
        if (!w || !w->isVisible() || !p->CC_S)
            return {};
        if (e.part == Part::CCSControl) {
            auto* c = dynamic_cast<QvrVirCCSCont*>(e.control);
            if (!c || !c->Visible)
                return {};
            const Int held = c->getValue(e.channel, D::CUR_LAYER);
            if (c->mValue != held)
                return after + "the CC step sequencer shows " + std::to_string(c->mValue) + ", " + who +
                       "'s buffer holds " + std::to_string(held);
            if (e.moved && !p->UnsavedEdits)
                return after + who + "'s buffer took the edit but is not marked edited";
            return {};
        }
        platform::ByteBuffer steps(65);
        p->CC_S->get_ccSequencer(e.lane, steps);
        const Int shownNow = w->lane(e.lane)->xValue().byte(std::size_t(e.step));
        const Int held = steps.byte(std::size_t(e.step));
        if (shownNow != held)
            return after + "the CC step sequencer's lane shows " + std::to_string(shownNow) + ", " + who +
                   "'s buffer holds " + std::to_string(held);
        if (e.moved && !p->UnsavedEdits)
            return after + who + "'s buffer took the edit but is not marked edited";
        if (m.onInstrument() && !InstrumentPresence::playsAnother(std::size_t(e.channel)))
            if (const auto on = sim.ccsPrograms.find(int(e.channel)); on != sim.ccsPrograms.end()) {
                const Int n = p->CC_S->get_StepNo();
                const std::size_t at = std::size_t(CCS_Class::kStepParameter + e.lane * CCS_Class::laneLength(n) + 4 * e.step);
                // The instrument's block has four bytes ahead of it in a program reply; it keeps
                // the block itself.
                if (at < on->second.size() && Int(on->second.byte(at)) != held)
                    return after + "the instrument's sequencer of " + who + " holds " + std::to_string(on->second.byte(at)) +
                           " at lane " + std::to_string(e.lane + 1) + " step " + std::to_string(e.step + 1) + ", the buffer " +
                           std::to_string(held);
            }
        return {};
    }
    default:
        return {};
    }
}

namespace {

// A wheel or a drag on a control Program Common shows, as an edit of the current channel's
// (zone's) program; where it shows none (an organ program), a wheel on another window's control.
std::string editInProgramCommon(RandomMusician& m)
{
    if (QApplication::activeModalWidget())
        return {};
    const auto controls = PrgCOMM::isOpen() && !PrgCOMM::instance().padsOn()
                              ? shownControlsOf(PrgCOMM::instance())
                              : std::vector<std::pair<ControlHost*, QvrVirPRGCont*>>{};
    if (controls.empty())
        return m.actAs("wheel on a control"); // an organ program's window, the layer window
    const auto& [host, c] = controls[std::size_t(m.pick(int(controls.size())))];
    m.editsChannel(current());
    return "Program Common: " + turnControl(m, *host, *c) + " (zone " + std::to_string(current() + 1) + ")";
}

// Holds the instrument's dumps from the first message it is sent while a write waits on its
// answer (the write itself is answered: an acknowledgement is not held).
struct HoldDumpsOnceTheWriteWent : SimHandler {
    explicit HoldDumpsOnceTheWriteWent(std::shared_ptr<bool> a) : armed(std::move(a)) {}
    std::shared_ptr<bool> armed;
    bool handle(SimulatedInstrument& sim, const std::string&) override
    {
        if (*armed && PendingWrite::waiting()) {
            *armed = false;
            musicianinstrument::holdDumps(sim);
        }
        return false;
    }
};

bool noBoxUp() { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); }

// An item of the menu bar chosen, the menus it opened closed again.
void fromTheMenuBar(const char* menu, const char* item)
{
    musicianbasics::fromMenu(menu, item);
    settle();
}

// On the instrument, multi mode with two zones or more and Program Common open (and the multi
// window, `multiWindow`), reached as a musician does: MULTI, Duplicate Zone, Mode > PROGRAM EDIT
// > Common, Mode > MULTI EDIT > Zones, each where it is not so yet; what was done goes into `did`.
bool readyToEditZones(RandomMusician& m, bool multiWindow, std::string& did)
{
    if (!m.onInstrument() || !m.switches().writeMultiOnTheInstrument ||
        !m.switches().writeThroughTheDialogOnTheInstrument || !noBoxUp())
        return false;
    // It may change mode and add a zone: what it edits is not all it changes.
    m.editsMoreThanOneChannel();
    const auto note = [&did](const std::string& step) {
        if (!step.empty())
            did += (did.empty() ? "" : ", ") + step;
    };
    // Taken to multi mode only now and then, so the musician's program mode rows keep their turns.
    if (!multiMode()) {
        if (!m.chance(30))
            return false;
        note(m.actAs("switch mode"));
    }
    MultiClass* multi = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
    if (!multiMode() || !noBoxUp() || !multi || !multi->Calculate_Offsets())
        return false;
    if (multi->read_ZONE_COUNT() < 2)
        note(m.actAs("duplicate a zone"));
    if (!noBoxUp() || !multi->Calculate_Offsets() || multi->read_ZONE_COUNT() < 2)
        return false;
    if (!PrgCOMM::isOpen()) {
        fromTheMenuBar("ModePROGRAMEDIT", "PROGRAMEDITCommon");
        note("Mode > PROGRAM EDIT > Common");
    }
    if (multiWindow && !SetupWin::isOpen() && noBoxUp()) {
        fromTheMenuBar("ModeSETUPEDIT", "SETUPEDITZones");
        note("Mode > MULTI EDIT > Zones");
    }
    return multiMode() && noBoxUp() && PrgCOMM::isOpen() && !PrgCOMM::instance().padsOn() &&
           (!multiWindow || SetupWin::isOpen());
}

} // namespace

std::string writeTheMultiOverZoneEdits(RandomMusician& m)
{
    // Two zones edited (a switch to a zone drawn, an edit in Program Common), so the change to
    // the written multi leaves more than one zone's buffer to go to the instrument again.
    std::string did;
    if (!readyToEditZones(m, false, did))
        return did;
    for (int n = 0; n < 2; ++n) {
        const std::string to = m.actAs("switch channel or zone");
        const std::string edit = editInProgramCommon(m);
        if (!to.empty() || !edit.empty())
            did += (did.empty() ? "" : ", ") + (to.empty() ? std::string() : to + ", ") + (edit.empty() ? "no edit" : edit);
    }
    if (did.empty() || !multiMode() || QApplication::activeModalWidget())
        return did;
    m.editsMoreThanOneChannel();
    // Once the write has gone, the instrument's dumps are held (its read back of the written
    // multi, what is asked meanwhile) while the zones go to it again, and released once they
    // went; or answered as they come.
    SimulatedInstrument& sim = m.editor().sim();
    auto armed = std::make_shared<bool>(m.chance(50));
    const bool held = *armed;
    sim.addHandlerFirst(std::make_unique<HoldDumpsOnceTheWriteWent>(armed));
    const std::string written = writeThroughTheDialog(m, m.chance(50) ? 0 : 2);
    *armed = false;
    did += ", " + (written.empty() ? std::string("the multi could not be written") : written);
    if (held) {
        pumpUntil([] { return !PendingWrite::waiting() && !SpoolClass::Active(); });
        did += ", " + std::to_string(sim.releaseHeld()) + " answers late";
    }
    settle();
    return did;
}

std::string zoneEditGivenUpAcrossModes(RandomMusician& m)
{
    // The zone's program written (Program Common's Write), an edit of it, the edit given up at
    // the zone display's Up or Down key (its question answered as the musician answers it), then
    // multi mode left and entered again: each zone's buffer holds what the instrument's zone plays.
    std::string did;
    if (!readyToEditZones(m, true, did))
        return did;
    // A zone drawn (the current one after MULTI is the first).
    if (const std::string to = m.actAs("switch channel or zone"); !to.empty())
        did += ", " + to;
    if (!noBoxUp() || !PrgCOMM::isOpen() || !SetupWin::isOpen())
        return did;
    const std::string written = writeThroughTheDialog(m, 1);
    did += (did.empty() ? "" : ", ") + written;
    // The write is looked at now, before the edit and the mode changes after it.
    if (const std::string problem = theWrite(m); !problem.empty())
        m.failLater("the write: " + problem);
    const std::string edit = editInProgramCommon(m);
    if (edit.empty())
        return did;
    did += (did.empty() ? "" : ", ") + edit;
    for (const char* row : {"step the zone's program", "switch mode", "switch mode"}) {
        if (QApplication::activeModalWidget())
            break;
        // The edit, and the multi's, are given up where asked.
        discarding() = true;
        const std::string step = m.actAs(row);
        discarding() = false;
        did += ", " + (step.empty() ? std::string("nothing (") + row + " could not be done)" : step);
        settle();
        if (multiMode() && std::string(row) == "switch mode")
            break;
    }
    m.editsMoreThanOneChannel();
    return did;
}

void newRun()
{
    record() = {};
    soundEdit() = {};
    driving() = false;
    answering() = false;
    discarding() = false;
}

} // namespace testsupport::musicianwrite
