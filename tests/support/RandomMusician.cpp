#include "support/RandomMusician.h"

#include "midi/InstrumentPresence.h"
#include "editors/fx/FXWin.h"
#include "tables/FX_Module.h"
#include "support/QuitQuestion.h"

#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/AlgClass.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/ChanButClass.h"
#include "controls/ControlEvents.h"
#include "controls/ControlHost.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SetupLoader.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/dialogs/WaitWin.h"
#include "editors/global/MasterVorlan.h"
#include "editors/info/VinfoP.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/layer/LayMix.h"
#include "editors/layer/RenWin.h"
#include "editors/program/pads/PadPanels.h"
#include "editors/program/pads/PadsCon.h"
#include "controls/QvrVirCCSCont.h"
#include "controls/QvrCont.h"
#include "model/PadBlock.h"
#include "controls/JustCont.h"
#include "controls/LEDClass.h"
#include <QLabel>
#include <QGuiApplication>
#include <QWindow>
#include <QPointer>

#include <array>
#include <optional>
#include "controls/SeqCC_Group.h"
#include "controls/VptGridControl.h"
#include "model/ArpBlock.h"
#include "model/VPTClass.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/write/WritePRG.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/FileDialogs.h"
#include "support/ChooserClicks.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/MusicianObjectActions.h"
#include "support/MusicianGlobalActions.h"
#include "support/MusicianInstrumentSide.h"
#include "support/MusicianLibraryActions.h"
#include "support/MusicianMixerActions.h"
#include "support/MusicianWriteActions.h"
#include "support/SimMaster.h"
#include "support/TestEnvironment.h"
#include "support/WindowTruth.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <optional>
#include <memory>
#include <cctype>
#include <typeinfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

namespace {
// The layer window on screen: made hidden (the "Globals" switch) or hidden for an organ program it
// is open all the same, but a musician sees no window there.
[[maybe_unused]] bool layerWindowShown() { return LAYR::isOpen() && LAYR::existing()->isVisible(); }
} // namespace

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;

namespace testsupport {

namespace {

// The programs the musician picks: the editor's standard, FM and organ programs, then the other
// three a varied stage stores and its user program (a pick of one the store lacks is not done).
constexpr Int kPrograms[] = {1, 2, 3, 10, 11, 12, 4096};

using musicianbasics::clickButton;
using musicianbasics::bank;
using musicianbasics::multiMode;
using musicianbasics::current;
using musicianbasics::editBuffer;
using musicianbasics::fromMenu;

QMenuBar& menuBar() { return *App::instance().menuBar(); }
std::string storedName(Int id) { return D::MtnOBJ->Program[std::size_t(id)].Name(); }
std::string shown(const std::string& name) { return ObjectNames::shownName(name); }
MultiClass* editMulti() { return Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr; }
std::string programText(Int id) { return std::to_string(id) + " \"" + shown(storedName(id)) + "\""; }
// The Global Settings window, while it is open.
MasterVorlan* globalSettingsWindow()
{
    MasterVorlan* w = MasterVorlan::existing();
    return w && w->isVisible() ? w : nullptr;
}

// The pointer comes onto a widget, as the window system says it.
void pointTo(QWidget& w)
{
    const QPointF p(w.width() / 2, w.height() / 2);
    QEnterEvent e(p, p, w.mapToGlobal(p));
    QApplication::sendEvent(&w, &e);
}

// A click on a row of a list.
bool clickRow(QvrGridBase& grid, Int id) { return clickRowAcross(grid, id); }

// In the program chooser just opened, a click on the row of id; then its close button.
bool chooseInChooser(Int id) { return chooseInOpenChooser(id, nextRowClickX()); }

// The controls shown on the open program and multi windows' canvases.
std::vector<std::pair<ControlHost*, QvrVirPRGCont*>> shownControls()
{
    std::vector<std::pair<ControlHost*, QvrVirPRGCont*>> found;
    std::vector<QWidget*> windows;
    if (PrgCOMM::isOpen())
        windows.push_back(PrgCOMM::existing());
    if (layerWindowShown())
        windows.push_back(LAYR::existing());
    if (SetupWin::isOpen())
        windows.push_back(SetupWin::existing());
    if (ZuvWin::isOpen())
        windows.push_back(ZuvWin::existing());
    for (QWidget* w : windows)
        for (QWidget* child : w->findChildren<QWidget*>())
            if (auto* host = dynamic_cast<ControlHost*>(child); host && host->isVisible())
                for (QvrVirPRGCont* c : host->controls())
                    if (c && c->Visible && c->width > 4 && c->Height > 4 && c->Left >= 0 && c->Top >= 0 &&
                        c->Left + c->width <= host->width() && c->Top + c->Height <= host->height())
                        found.push_back({host, c});
    return found;
}

// Which action plays now: a watch armed for one finds it over once this moved on.
int& menuWatch()
{
    static int turn = 0;
    return turn;
}

// Which musician plays now: a watch one armed finds it gone (its steps with it) once this moved on.
int& musicianTurn()
{
    static int turn = 0;
    return turn;
}

// The windows an action opens are met when they show, never when a clock next looks: a window
// closed whenever a timer fired went another way on a busy machine than on an idle one, so a run
// went another way than its replay. Each is answered on the event loop's first turn after it
// shows (inside the loop of its own a menu or dialog runs, or once the press that showed it lets
// the loop turn).
namespace {

// A value menu a press on a control may pop up: a random item of it is chosen by keys (or it is
// closed when it holds none). Armed before the press, for the first menu the action shows; a menu
// of the application's menu bar is one the action drives itself and is left to it.
struct MenuAnswer {
    int choice = 0;
    int turn = -1, musician = -1;
    bool armed() const { return turn == menuWatch() && musician == musicianTurn(); }
};
MenuAnswer& menuAnswer()
{
    static MenuAnswer answer;
    return answer;
}

bool onTheMenuBar(const QMenu& menu)
{
    const QObject* bar = App::instance().menuBar();
    for (const QObject* o = menu.parent(); o; o = o->parent())
        if (o == bar)
            return true;
    return false;
}

void answerMenuSoon(QMenu& shown)
{
    QTimer::singleShot(0, QApplication::instance(), [menu = QPointer<QMenu>(&shown)] {
        if (!menuAnswer().armed() || !menu || !menu->isVisible())
            return;
        const int choice = menuAnswer().choice;
        menuAnswer() = {};
        std::vector<QAction*> items;
        for (QAction* a : menu->actions())
            if (a->isEnabled() && !a->isSeparator() && !a->menu() && !a->text().isEmpty())
                items.push_back(a);
        if (items.empty()) {
            menu->close();
            return;
        }
        menu->setActiveAction(items[std::size_t(choice) % items.size()]);
        // VORLAN_MUSICIAN_MENUS=1 says which item each menu answer chose.
        if (const char* say = std::getenv("VORLAN_MUSICIAN_MENUS"); say && *say == '1')
            std::fprintf(stderr, "menu item: %s\n", qPrintable(items[std::size_t(choice) % items.size()]->text()));
        ctl::key(*menu, Qt::Key_Return);
    });
}

// The write dialog an action opens (other than by a write row, which drives its own): answered
// once, by the musician that armed it.
struct WriteAnswer {
    std::function<void(WritePRG&)> answer;
    int turn = -1, musician = -1;
    bool armed() const
    {
        return answer && turn == menuWatch() && musician == musicianTurn() && !musicianwrite::drivesWriteDialog();
    }
};
WriteAnswer& writeAnswer()
{
    static WriteAnswer answer;
    return answer;
}

void answerWriteDialogSoon(WritePRG& shown)
{
    QTimer::singleShot(0, QApplication::instance(), [dialog = QPointer<WritePRG>(&shown)] {
        if (!writeAnswer().armed() || !dialog || !dialog->isVisible())
            return;
        const auto answer = std::move(writeAnswer().answer);
        writeAnswer() = {};
        answer(*dialog);
    });
}

// A window with a loop of its own that a press opened (other than the write dialog, which its
// answer closes), or a notice, is closed by its close button, and the steps say so. A receive's
// progress window (Edit > Copy's) is left to end its run by itself for a while first: closed at
// once, the copy never reached the clipboard, so no case could paste what it had copied. The info
// page is left to the INFO row that opens it, which looks at it and then closes it itself.
struct ModalWatch {
    std::vector<std::string>* steps = nullptr;
    int turn = -1, musician = -1;
    bool armed() const { return steps && turn == menuWatch() && musician == musicianTurn(); }
};
ModalWatch& modalWatch()
{
    static ModalWatch watch;
    return watch;
}
bool& infoPageInHand()
{
    static bool inHand = false;
    return inHand;
}
void closeModalNow(int progressTries);
// Posted when a modal window shows: it runs once that window's loop (or the press that showed a
// notice) lets the event loop turn.
void closeModalSoon(int progressTries, int delayMs = 0)
{
    const ModalWatch& w = modalWatch();
    QTimer::singleShot(delayMs, QApplication::instance(), [progressTries, turn = w.turn, musician = w.musician] {
        if (turn != modalWatch().turn || musician != modalWatch().musician || !modalWatch().armed())
            return;
        closeModalNow(progressTries);
    });
}
void closeModalNow(int progressTries)
{
    if (musicianwrite::drivesWriteDialog())
        return; // the write rows drive their dialog
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && dynamic_cast<M_BAR_PN*>(modal) && progressTries > 0) {
        closeModalSoon(progressTries - 1, 20);
        return;
    }
    if (modal && dynamic_cast<VinfoP*>(modal) && infoPageInHand())
        return;
    if (modal && !dynamic_cast<WritePRG*>(modal) && !dynamic_cast<WaitWin*>(modal) && !musicianobjects::inHand(modal))
        modalWatch().steps->push_back("    " + library::closeModal(*modal));
}

class Shown : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menuAnswer().armed() && !onTheMenuBar(*menu))
            answerMenuSoon(*menu);
        if (auto* dialog = dynamic_cast<WritePRG*>(w); dialog && writeAnswer().armed())
            answerWriteDialogSoon(*dialog);
        if (w->isModal() && modalWatch().armed())
            closeModalSoon(100);
        return false;
    }
};
void watchShowing()
{
    static QPointer<Shown> filter;
    if (!filter) {
        filter = new Shown;
        filter->setParent(QApplication::instance());
        QApplication::instance()->installEventFilter(filter);
    }
}
} // namespace

void answerMenuIfOpens(int choice)
{
    watchShowing();
    menuAnswer() = {choice, menuWatch(), musicianTurn()};
}

void closeModalIfOpens(std::vector<std::string>& steps)
{
    watchShowing();
    modalWatch() = {&steps, menuWatch(), musicianTurn()};
    // One left open before the action (none should be) is closed as one it opens.
    if (QApplication::activeModalWidget())
        closeModalSoon(100);
}

// A control as the steps name it: its caption, the canvas it stands on and its place there.
std::string describe(const ControlHost& host, const QvrVirPRGCont& control)
{
    std::string canvas = typeid(host).name();
    while (!canvas.empty() && (std::isdigit(uint8_t(canvas.front())) || canvas.front() == 'N'))
        canvas.erase(canvas.begin());
    const auto& all = host.controls();
    const auto at = std::find(all.begin(), all.end(), &control) - all.begin();
    return "\"" + control.caption + "\" (control " + std::to_string(at) + " of " + canvas + ", at " +
           std::to_string(control.Left) + "," + std::to_string(control.Top) + ")";
}



// A name ends in blanks or in zero bytes alike: the object transfer hands the editor a name whose
// zero bytes it keeps as blanks, and a reply of the instrument names the same program without
// the blanks that pad the stored name.
std::string trimmedName(std::string name)
{
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.pop_back();
    return name;
}

// An edit buffer's parts by name, as bytes: its name, common, organ part (of an organ program)
// and each layer.
RandomMusician::Parts partsOf(const MtnProgClass& p)
{
    RandomMusician::Parts parts{
        {"name", p.pName}, {"common", p.DAT_C.toString()}, {"organ", p.Zuvon ? "Z" + p.DAT_K.toString() : "-"}};
    const Int layers = std::clamp<Int>(p.ProgramLayerNo, 0, MtnProgClass::kMaxLayers);
    for (Int l = 0; l < layers; ++l)
        parts.push_back({"layer " + std::to_string(l + 1), p.LAY_X[std::size_t(l)].MLbL.toString()});
    return parts;
}

// Where two fingerprints differ: the part and its first differing byte.
std::string whereChanged(const RandomMusician::Parts& a, const RandomMusician::Parts& b)
{
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size())
            return "the layer count";
        const std::string &x = a[i].second, &y = b[i].second;
        if (x == y)
            continue;
        std::size_t k = 0;
        while (k < x.size() && k < y.size() && x[k] == y[k])
            ++k;
        return a[i].first + ", byte " + std::to_string(k) + " (" + (k < x.size() ? std::to_string(uint8_t(x[k])) : "-") +
               " -> " + (k < y.size() ? std::to_string(uint8_t(y[k])) : "-") + ")";
    }
    return "nowhere";
}

// Runs act on the pop-up menu a press opens while this lives (the next turn of the event loop);
// a press that opens none leaves act unrun, and a menu opened after this went finds it gone.
class OnMenu {
public:
    explicit OnMenu(std::function<void(QMenu&)> act) : alive_(std::make_shared<bool>(true))
    {
        QTimer::singleShot(0, QApplication::instance(), [alive = alive_, act = std::move(act)] {
            if (!*alive)
                return;
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                act(*menu);
        });
    }
    ~OnMenu() { *alive_ = false; }
    OnMenu(const OnMenu&) = delete;
    OnMenu& operator=(const OnMenu&) = delete;

private:
    std::shared_ptr<bool> alive_;
};

// The multi window's zone edit menu, and the item whose caption starts with `caption`.
bool zoneEditItem(const std::string& caption)
{
    SetupWin* setup = SetupWin::existing();
    if (!setup || !setup->isVisible())
        return false;
    bool chosen = false;
    const OnMenu onMenu([&](QMenu& m) {
        for (QAction* a : m.actions())
            if (a->isEnabled() && a->text().startsWith(QString::fromStdString(caption))) {
                m.setActiveAction(a);
                chosen = true;
            }
        if (chosen)
            ctl::key(m, Qt::Key_Return);
        else
            m.close();
    });
    clickButton(*setup->ButtM(1));
    return chosen;
}

} // namespace

// ---- The actions ------------------------------------------------------------------------------
// Each does one thing a musician does and says what it did, or says nothing when it cannot be
// done now (another is drawn instead).

struct RandomMusician::Row {
    const char* name;
    int weight;
    std::function<std::string(RandomMusician&)> act;
};

namespace {

using Row = RandomMusician::Row;

// Whether a program window is open that a switch of channel leaves showing the old one.
bool programWindowsOpen() { return PrgCOMM::isOpen() || layerWindowShown() || ZuvWin::isOpen(); }



// In multi mode, a zone pick while the layer window is open, when that is left out.
bool zonePickLeftOut(RandomMusician& m)
{
    return multiMode() && !m.switches().zonePickWithLayerWindowOpen && layerWindowShown();
}

// An FM program for the channel the open layer window shows, when that is left out.
bool fmPickLeftOut(RandomMusician& m, Int id)
{
    return !m.switches().fmPickWithLayerWindowOpen && id == 2 && layerWindowShown();
}

std::string programCommon(RandomMusician&);
std::string layerWindow(RandomMusician&);
std::string organWindow(RandomMusician&);
std::string programWindowControls(RandomMusician&);
std::string arpeggiatorWindow(RandomMusician&);
std::string padsPage(RandomMusician&);

// What a look right after the action saw wrong, before the instrument's answers (which bring the
// program again and redraw every window) could hide it; empty when all held.
std::string& seenRightAfter()
{
    static std::string seen;
    return seen;
}

// The zone the action gave a program in multi mode, -1 none; whether it wrote a program.
Int& zonePicked()
{
    static Int zone = -1;
    return zone;
}
// A channel's buffer as a program pick in this action left it (the stored program brought whole,
// over whatever it held): the layers it then holds are the program's, no edit of the action, so a
// later edit's layers are compared with these. Taken by the checks after the action.
std::array<std::optional<RandomMusician::Parts>, 16>& pickedBuffer()
{
    static std::array<std::optional<RandomMusician::Parts>, 16> picked;
    return picked;
}
void notePicked(Int channel)
{
    const MtnProgClass* p = channel >= 0 && channel < 16 ? editBuffer(channel) : nullptr;
    if (!p)
        return;
    RandomMusician::Parts parts = partsOf(*p);
    if (p->Zuvon)
        parts.resize(std::min<std::size_t>(parts.size(), 3));
    pickedBuffer()[std::size_t(channel)] = std::move(parts);
}
bool& wroteThisAction()
{
    static bool wrote = false;
    return wrote;
}

// How many messages the editor had sent to the instrument's port when the action began.
std::size_t& sentBefore()
{
    static std::size_t count = 0;
    return count;
}

// The windows that show the current channel's program, looked at as soon as a switch of channel
// or zone is done: they show the new channel's buffer at once, not only once the instrument has
// sent its copy.
void lookRightAfterTheSwitch(RandomMusician& m)
{
    static const std::pair<const char*, std::string (*)(RandomMusician&)> looks[] = {
        {"Program Common", programCommon},
        {"the layer window", layerWindow},
        {"the organ window", organWindow},
        {"the program windows' controls", programWindowControls},
        {"the arpeggiator window", arpeggiatorWindow},
        {"the pads page", padsPage},
    };
    if (!seenRightAfter().empty())
        return;
    for (const auto& [name, look] : looks)
        if (std::string s = look(m); !s.empty()) {
            seenRightAfter() = std::string(name) + " (right after the switch, before the instrument answered): " + s;
            return;
        }
}

// A click on zone row `index` of the main window (multi mode) or on channel `index` of the
// channel bar, put away after it; the step's words, empty when the row or the bar is not there.
std::string clickChannelOrZone(Int index)
{
    BankCont& b = bank();
    if (multiMode()) {
        ZoneSummaryClass& row = *b.ZoneArr->ZoneSum(index);
        if (!row.isVisible())
            return {};
        ctl::click(row, 40, row.height() / 2);
        return "zone row " + std::to_string(index + 1) + " in the main window";
    }
    clickButton(*b.ButCHN);
    ChannelCon& bar = *b.SETCHANNEL;
    if (!bar.isVisible())
        return {};
    clickButton(*bar.ChanBut(int(index)));
    const QRect r = bar.BarCan4()->geometry();
    ctl::press(bar, r.left(), r.top() + 5); // a press on the bar's edge puts it away
    return "channel " + std::to_string(index + 1) + " from the channel bar";
}

std::string switchChannel(RandomMusician& m)
{
    if ((!m.switches().channelSwitchWithProgramWindowsOpen && programWindowsOpen()))
        return {};
    if (multiMode() && bank().ZoneArr->shownRows() < 1)
        return {};
    const Int index = multiMode() ? m.pick(int(bank().ZoneArr->shownRows())) : m.pick(16);
    const std::string done = clickChannelOrZone(index);
    if (done.empty())
        return {};
    lookRightAfterTheSwitch(m);
    return done;
}

// A musician going from program to program in one editor window: with the window open, a switch
// to another channel (in multi mode zone) whose buffer holds a program the window edits (the
// window stays open and shows that channel's program); with it closed, the window opened from
// Mode > PROGRAM EDIT on such a channel, switched to first where the current one holds none. The
// organ window for organ programs, the layer window for standard and FM ones. Drawn among those
// channels, so the window is open across many such switches.
std::string fromProgramToProgram(RandomMusician& m, bool organ)
{
    if (!m.switches().channelSwitchWithProgramWindowsOpen && programWindowsOpen())
        return {};
    BankCont& b = bank();
    const Int count = multiMode() ? std::min<Int>(b.ZoneArr->shownRows(), 16) : 16;
    const auto edited = [organ](Int ch) {
        const MtnProgClass* p = editBuffer(ch);
        return p && p->holdsProgram() && p->Zuvon == organ;
    };
    const char* item = organ ? "PROGRAMEDITCommon" : "PROGRAMEDITLayer";
    const std::string opener = organ ? "Mode > PROGRAM EDIT > Common" : "Mode > PROGRAM EDIT > Layer";
    const auto openWindow = [&] {
        if (!organ)
            D::CUR_LAYER = 0;
        return fromMenu("ModePROGRAMEDIT", item);
    };
    const bool open = organ ? ZuvWin::isOpen() : layerWindowShown();
    // A musician at work in the other of the two windows stays with it.
    if (!open && (organ ? layerWindowShown() : ZuvWin::isOpen()))
        return {};
    if (!open && current() >= 0 && current() < count && edited(current()))
        return openWindow() ? opener + (organ ? " on an organ program" : " on a standard or FM program") : std::string();
    std::vector<Int> others;
    for (Int ch = 0; ch < count; ++ch)
        if (ch != current() && edited(ch))
            others.push_back(ch);
    if (others.empty())
        return {};
    const Int channel = others[std::size_t(m.pick(int(others.size())))];
    const std::string kind = organ ? ", an organ program" : ", a standard or FM program";
    std::string done = clickChannelOrZone(channel);
    if (done.empty())
        return {};
    done += kind;
    if (open) {
        lookRightAfterTheSwitch(m);
        return done;
    }
    settle();
    openWindow();
    return done + ", then " + opener;
}
std::string fromOrganToOrgan(RandomMusician& m) { return fromProgramToProgram(m, true); }
std::string fromLayerToLayer(RandomMusician& m) { return fromProgramToProgram(m, false); }

Int someProgram(RandomMusician& m)
{
    const Int id = kPrograms[m.pick(int(std::size(kPrograms)))];
    return D::MtnOBJ->Program[std::size_t(id)].OK() ? id : 0;
}

std::string pickFromMainList(RandomMusician& m)
{
    if (multiMode())
        return {};
    const Int id = someProgram(m);
    if (id == 0)
        return {};
    if (fmPickLeftOut(m, id))
        return {};
    clickButton(*bank().FrameView_prg->button("All Programs"));
    if (!clickRow(*bank().PRGGrid, id))
        return {};
    return "program " + programText(id) + " from the main list";
}

std::string pickFromLibrarian(RandomMusician& m)
{
    if (multiMode() && !m.switches().librarianPickInMultiMode)
        return {};
    const Int id = someProgram(m);
    if (id == 0)
        return {};
    if (fmPickLeftOut(m, id))
        return {};
    Prg_LIB* lib = Prg_LIB::existing();
    if (!lib || !lib->isVisible()) {
        clickButton(*bank().mButLIB);
        lib = Prg_LIB::existing();
    }
    if (!lib || !lib->isVisible() || lib->LibCur_objBank != 0)
        return {};
    if (!clickRow(*lib->PRGGrid, id))
        return {};
    if (multiMode() && current() >= 0 && current() < 16) {
        m.pickedZone[std::size_t(current())] = true;
        zonePicked() = current();
    }
    return "program " + programText(id) + " from the librarian's bank list";
}

MixerMtnClass* openMixer()
{
    if (!MixerP::exists() || !MixerP::instance().isVisible())
        if (!fromMenu("ModePROGRAMEDIT", "SETUPEDITMixer"))
            return nullptr;
    settle();
    return MixerP::exists() && MixerP::instance().isVisible() ? &MixerP::instance().Mix() : nullptr;
}

std::string pickOnMixerStrip(RandomMusician& m)
{
    const Int id = someProgram(m);
    if (id == 0)
        return {};
    // In multi mode a strip of any zone: its program is that zone's, which need not be current.
    Int channel = -1;
    if (!multiMode()) {
        channel = m.pick(16);
    } else if (MultiClass* multi = editMulti(); multi && multi->Calculate_Offsets() && multi->read_ZONE_COUNT() > 0) {
        channel = m.pick(int(std::min<Int>(multi->read_ZONE_COUNT(), 16)));
    }
    if (channel < 0 || zonePickLeftOut(m) || (channel == current() && fmPickLeftOut(m, id)))
        return {};
    MixerMtnClass* mix = openMixer();
    if (!mix || channel < 0 || channel > 15)
        return {};
    ChanButClass& plate = *mix->ChanBut(channel);
    ctl::click(plate, 10, plate.height() / 2);
    if (!chooseInChooser(id))
        return {};
    settle();
    notePicked(channel);
    if (multiMode()) {
        m.pickedZone[std::size_t(channel)] = true;
        zonePicked() = channel;
    }
    return "program " + programText(id) + " from the program chooser of mixer strip " + std::to_string(channel + 1);
}

std::string pickOnZoneDisplay(RandomMusician& m)
{
    SetupWin* setup = SetupWin::existing();
    if (!multiMode() || !setup || !setup->isVisible())
        return {};
    const Int id = someProgram(m);
    if (id == 0)
        return {};
    if (zonePickLeftOut(m) || fmPickLeftOut(m, id))
        return {};
    ctl::click(*setup->ZonePanel->LCD, 20, 22);
    if (!chooseInChooser(id))
        return {};
    settle();
    notePicked(current());
    if (current() >= 0 && current() < 16) {
        m.pickedZone[std::size_t(current())] = true;
        zonePicked() = current();
    }
    return "program " + programText(id) + " from the zone display's program chooser";
}

std::string stepZoneProgram(RandomMusician& m)
{
    SetupWin* setup = SetupWin::existing();
    if (!multiMode() || !setup || !setup->isVisible() || zonePickLeftOut(m))
        return {};
    const bool up = m.chance(50);
    if (!m.switches().zoneStepOntoAnEmptyID) {
        MultiClass* multi = editMulti();
        if (!multi || !multi->Calculate_Offsets() || current() >= multi->read_ZONE_COUNT())
            return {};
        const Int next = multi->read_ZONE_Common_Program(current()) + (up ? 1 : -1);
        if (next < 1 || next >= MtnClass::kSlots || !D::MtnOBJ->Program[std::size_t(next)].OK())
            return {};
    }
    pointTo(*setup->ZonePanel->LCD);
    ctl::key(*setup, up ? Qt::Key_Up : Qt::Key_Down);
    if (current() >= 0 && current() < 16)
        m.pickedZone[std::size_t(current())] = true;
    return std::string("the zone display's ") + (up ? "Up" : "Down") + " key";
}

// Whether leaving multi mode now is left out (by a switch above): PROGRAM, and the Global
// Settings window's opening and closing, which take the editor to program mode too.
bool leavingMultiModeLeftOut(RandomMusician& m)
{
    if (!multiMode())
        return false;
    if (!m.switches().leaveMultiModeWithEdits || (m.onInstrument() && !m.switches().leaveMultiModeWithEditsOnTheInstrument))
        for (Int ch = 0; ch < 16; ++ch)
            if (MtnProgClass* p = editBuffer(ch); p && p->UnsavedEdits)
                return true;
    if (!m.switches().leaveMultiModeWithLibrarianOpen && Prg_LIB::existing() && Prg_LIB::existing()->isVisible())
        return true;
    return m.onInstrument() && !m.switches().leaveMultiModeAfterAZonePick &&
           std::find(m.pickedZone.begin(), m.pickedZone.end(), true) != m.pickedZone.end();
}

std::string switchMode(RandomMusician& m)
{
    BankCont& b = bank();
    const bool toMulti = !multiMode();
    if (!toMulti && leavingMultiModeLeftOut(m))
        return {};
    if (toMulti && m.onInstrument() && !m.switches().multiModeAfterAnOrganPickOnTheInstrument)
        for (Int ch = 0; ch < 16; ++ch)
            if (const MtnProgClass* p = editBuffer(ch); p && p->Zuvon && !m.startedOrgan[std::size_t(ch)])
                return {};
    // With the Global Settings window open a mode chosen here tells the instrument that mode.
    if (globalSettingsWindow())
        m.globalModeLeft = true;
    clickButton(toMulti ? *b.ButMLT : *b.ButPRG);
    if (!multiMode())
        std::fill(m.pickedZone.begin(), m.pickedZone.end(), false);
    return toMulti ? "MULTI" : "PROGRAM";
}

// Program mode's channel and the zone on the same channel both edited across a mode switch, in
// three actions, each ending with the checks: in program mode a channel among those the multi's
// zones play is chosen and edited; then MULTI, the zone on that channel chosen (now and then given
// another program) and edited; then PROGRAM, and now and then that channel edited again. The
// checks after each: each channel plays what was last chosen there, with its edits, and in multi
// mode the windows showing a program show the zone's. (An edit and a mode switch are never in
// one action: what a mode keeps aside is what the checks last saw.)
struct SharedChannelRoad {
    Int channel = -1; // the channel the road edits, -1 before its first action
    int stage = 0;    // 1: the channel edited in program mode; 2: the zone edited in multi mode
};
SharedChannelRoad& sharedChannelRoad()
{
    static SharedChannelRoad road;
    return road;
}

std::string modeSwitchWithSharedChannelEditsPlayed(RandomMusician& m);
std::string modeSwitchWithSharedChannelEdits(RandomMusician& m)
{
    const std::string did = modeSwitchWithSharedChannelEditsPlayed(m);
    // A mode switch changes what every channel plays: not one channel's edit alone.
    m.editsMoreThanOneChannel();
    return did;
}
std::string modeSwitchWithSharedChannelEditsPlayed(RandomMusician& m)
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || Win_Manage_Module::Mtn_Mode > 1)
        return {};
    if (!m.switches().leaveMultiModeWithEdits || !m.switches().leaveMultiModeAfterAZonePick)
        return {};
    SharedChannelRoad& road = sharedChannelRoad();
    std::string did;
    const auto note = [&did](const std::string& step) {
        if (!step.empty())
            did += (did.empty() ? "" : ", ") + step;
    };
    const auto noBox = [] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); };
    const auto editShown = [&m, &note, &noBox] {
        if (!noBox())
            return;
        if (!programWindowsOpen()) {
            fromMenu("ModePROGRAMEDIT", "PROGRAMEDITCommon");
            settle();
            note("Mode > PROGRAM EDIT > Common");
        }
        if (!noBox())
            return;
        const std::string edit = m.actAs(m.chance(70) ? "wheel on a control" : "drag on a control");
        note(edit.empty() ? "nothing (no control to edit shown)" : edit);
    };
    const auto toChannel = [&m, &note](Int ch) {
        if (current() == ch)
            return;
        const std::string done = clickChannelOrZone(ch);
        if (!done.empty()) {
            lookRightAfterTheSwitch(m);
            note(done);
        }
    };
    // Where the road was left in another mode than its next step wants (another row switched),
    // it starts again.
    if ((road.stage == 1 && multiMode()) || (road.stage == 2 && !multiMode()))
        road = {};
    if (road.stage == 0) {
        if (multiMode())
            return {};
        MultiClass* multi = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
        const Int zones = multi && multi->Calculate_Offsets() ? std::clamp<Int>(multi->read_ZONE_COUNT(), 1, 16) : 1;
        road.channel = m.pick(int(zones));
        toChannel(road.channel);
        editShown();
        road.stage = 1;
        return "program mode's channel " + std::to_string(road.channel + 1) + ": " + did;
    }
    if (road.stage == 1) {
        note(m.actAs("switch mode"));
        settle();
        if (!multiMode() || !noBox()) {
            road = {};
            return did;
        }
        if (bank().ZoneArr->shownRows() <= road.channel) {
            note("zone " + std::to_string(road.channel + 1) + " not in the multi");
            road = {};
            return did;
        }
        toChannel(road.channel);
        // The switch put the multi's zone programs into the buffers: the zone's layers are then
        // those of its program, no edit of this action, so its edit is compared with the buffer
        // as the switch left it (a pick below notes its own).
        notePicked(road.channel);
        if (noBox() && m.chance(40))
            note(m.actAs("pick on the zone display"));
        settle();
        editShown();
        road.stage = 2;
        return "zone " + std::to_string(road.channel + 1) + ": " + did;
    }
    note(m.actAs("switch mode"));
    settle();
    const Int channel = road.channel;
    road = {};
    if (multiMode() || !noBox())
        return did;
    if (m.chance(40)) {
        toChannel(channel);
        // Program mode's buffers back: compared as the switch left them, as above.
        notePicked(channel);
        editShown();
    }
    return "back to channel " + std::to_string(channel + 1) + ": " + did;
}

// A window a main-window button or a menu item opened, minimised or put behind the main window,
// then its button or menu item pressed again: the window comes back in front, not minimised,
// with the keyboard. Minimising needs a window manager: off the X platform (offscreen) the row is
// not played.
std::string minimiseAndBringBack(RandomMusician& m)
{
    if (QGuiApplication::platformName() == QStringLiteral("offscreen") || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return {};
    TMAIN* main = TMAIN::existing();
    if (!main || !main->isVisible())
        return {};
    struct Opener {
        const char* what;
        std::function<QWidget*()> window;
        std::function<void()> press;
    };
    const Opener openers[] = {
        {"Program Common (Mode > PROGRAM EDIT > Common)",
         [] { return PrgCOMM::isOpen() ? static_cast<QWidget*>(&PrgCOMM::instance()) : nullptr; },
         [] { fromMenu("ModePROGRAMEDIT", "PROGRAMEDITCommon"); }},
        {"the layer window (Mode > PROGRAM EDIT > Layer)",
         [] { return layerWindowShown() ? static_cast<QWidget*>(&LAYR::instance()) : nullptr; },
         [] { fromMenu("ModePROGRAMEDIT", "PROGRAMEDITLayer"); }},
        {"the channel mixer (MIXER)",
         [] { return MixerP::existing() && MixerP::existing()->isVisible() ? static_cast<QWidget*>(MixerP::existing()) : nullptr; },
         [] { clickButton(*bank().ButMix); }},
        {"the multi window (Mode > MULTI EDIT > Zones)",
         [] { return SetupWin::isOpen() ? static_cast<QWidget*>(&SetupWin::instance()) : nullptr; },
         [] { fromMenu("ModeSETUPEDIT", "SETUPEDITZones"); }},
        {"the librarian (LIBRARIAN)",
         [] {
             // Its opener, LIBRARIAN, is shown in program mode only.
             return Prg_LIB::existing() && Prg_LIB::existing()->isVisible() && bank().mButLIB->isVisible()
                        ? static_cast<QWidget*>(Prg_LIB::existing())
                        : nullptr;
         },
         [] { clickButton(*bank().mButLIB); }},
    };
    std::vector<const Opener*> open;
    for (const Opener& o : openers)
        if (QWidget* w = o.window(); w && w->isVisible())
            open.push_back(&o);
    if (open.empty())
        return {};
    // The windows the last actions opened have ended their opening: each shown on the screen, and
    // the keyboard with one of them (an opening asks for it, and the platform sends that request
    // once the window is mapped: left pending, it would take the keyboard from the window brought
    // back below).
    const auto shownWindowsExposed = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !top->isMinimized() && top->windowHandle() && !top->windowHandle()->isExposed())
                return false;
        return QApplication::activeWindow() != nullptr;
    };
    pumpUntil(shownWindowsExposed, 10000);
    settle();
    const Opener& o = *open[std::size_t(m.pick(int(open.size())))];
    QPointer<QWidget> w = o.window();
    const bool minimise = m.chance(60);
    if (minimise) {
        w->showMinimized();
        if (!pumpUntil([&w] { return !w || w->isMinimized(); }, 5000) || !w)
            return {};
    } else {
        main->activateWindow();
        if (!pumpUntil([main] { return main->isActiveWindow(); }, 5000))
            return {};
    }
    const std::string did = std::string(o.what) + (minimise ? " minimised" : " put behind the main window") + ", its opener pressed";
    o.press();
    settle();
    if (!w) {
        m.failLater(std::string(o.what) + (minimise ? ", minimised," : ", behind the main window,") +
                    " closed at its opener's press");
        return did;
    }
    if (!pumpUntil([&w] { return !w || (!w->isMinimized() && w->isActiveWindow()); }, 10000) && w) {
        m.failLater(std::string(o.what) + (minimise ? ", minimised," : ", behind the main window,") +
                    " was not brought back in front by its opener" +
                    (w->isMinimized() ? std::string(": still minimised")
                                      : ": it does not have the keyboard (" +
                                            (QApplication::activeWindow() ? "\"" + QApplication::activeWindow()->windowTitle().toStdString() + "\" has it"
                                                                          : std::string("no window has it")) + ")"));
    }
    return did;
}

// In multi mode the multi window opening puts its current zone on: a switch of channel.
bool multiWindowOpenLeftOut(RandomMusician& m)
{
    return multiMode() && !m.switches().channelSwitchWithProgramWindowsOpen && programWindowsOpen() && !SetupWin::isOpen();
}

std::string pressEdit(RandomMusician& m)
{
    if (multiWindowOpenLeftOut(m))
        return {};
    clickButton(*bank().ButEDIT);
    return "EDIT";
}

std::string openWindow(RandomMusician& m)
{
    struct Opener {
        const char* what;
        const char* menu;
        const char* item;
        bool multi; // only in multi mode
    };
    static const Opener openers[] = {
        {"Mode > PROGRAM EDIT > Common", "ModePROGRAMEDIT", "PROGRAMEDITCommon", false},
        {"Mode > PROGRAM EDIT > Layer", "ModePROGRAMEDIT", "PROGRAMEDITLayer", false},
        {"Mode > PROGRAM EDIT > Channel Mixer", "ModePROGRAMEDIT", "SETUPEDITMixer", false},
        {"Mode > MULTI EDIT > Zones", "ModeSETUPEDIT", "SETUPEDITZones", true},
        {"LIBRARIAN", nullptr, nullptr, false},
    };
    const Opener& o = openers[m.pick(int(std::size(openers)))];
    if (o.multi && (!multiMode() || multiWindowOpenLeftOut(m)))
        return {};
    if (!o.menu) {
        clickButton(*bank().mButLIB);
        return o.what;
    }
    if (o.item == std::string("PROGRAMEDITLayer"))
        D::CUR_LAYER = 0;
    return fromMenu(o.menu, o.item) ? o.what : std::string();
}

std::string infoPageProblem();

// What Program Common's buttons open for the channel's program (the arpeggiator, the pads page,
// the CC step sequencer, the layer mixer), and the main window's INFO (the info page, which is modal: it is looked at before it is closed).
std::string openProgramPart(RandomMusician& m)
{
    struct Opener {
        const char* what;
        int button; // Program Common's header button, -1 the CC Seq button, -2 the main window's INFO
    };
    static const Opener openers[] = {
        {"Program Common's Arp", 9},   {"Program Common's Pads", 12}, {"Program Common's CC Seq", -1},
        {"Program Common's Mixer", 8}, {"the main window's INFO", -2},
    };
    const Opener& o = openers[m.pick(int(std::size(openers)))];
    if (o.button == -2) {
        if (multiMode())
            return {};
        if (const MtnProgClass* p = editBuffer(current()); !m.switches().infoPageAfterALibraryProgram && p &&
                                                           !p->UnsavedEdits && D::CUR_Prg[std::size_t(current())] >= 1 &&
                                                           shown(p->ProgramName()) != shown(storedName(D::CUR_Prg[std::size_t(current())])))
            return {};
        // The page is the row's until it has looked at it: the closer of windows an action opens
        // leaves it alone, so the look never depends on whether the event loop turned first, and
        // one close ends it.
        infoPageInHand() = true;
        clickButton(*bank().ButINFO);
        m.lookAtModal(VinfoP::existing(), infoPageProblem);
        infoPageInHand() = false;
        return o.what;
    }
    if (!PrgCOMM::isOpen())
        return {};
    PrgCOMM& w = PrgCOMM::instance();
    if (w.padsOn() && o.button != 12)
        return {}; // a press on any header button would first put the pads page away
    if (o.button == -1) {
        clickButton(w.ButCCseq());
        return o.what;
    }
    clickButton(*w.ButC(o.button));
    return o.what;
}

// The arpeggiator window of the current channel's program, reached as a musician reaches it:
// Program Common's Arp, the organ window's ARP, or first Mode > PROGRAM EDIT > Common (which
// opens the organ window for an organ program) and then its button. Drawn about as often as the
// switches of channel, so the window is open across many of them.
std::string openArpeggiatorWindow(RandomMusician&)
{
    if (ArpEdit* w = ArpEdit::existing(); w && w->isVisible() && w->DomainType == 701)
        return {};
    std::string via;
    if (!PrgCOMM::isOpen() && !ZuvWin::isOpen()) {
        if (!fromMenu("ModePROGRAMEDIT", "PROGRAMEDITCommon"))
            return {};
        settle();
        via = "Mode > PROGRAM EDIT > Common, then ";
    }
    if (ZuvWin::isOpen() && ZuvWin::existing()->ButARP && ZuvWin::existing()->ButARP->isVisible()) {
        clickButton(*ZuvWin::existing()->ButARP);
        return via + "the organ window's ARP";
    }
    if (!PrgCOMM::isOpen() || PrgCOMM::instance().padsOn())
        return via.empty() ? std::string() : via + "no Arp to press";
    clickButton(*PrgCOMM::instance().ButC(9));
    return via + "Program Common's Arp";
}

// Program Common's pads page put up, so the channel switches that follow meet it open.
std::string showPadsPage(RandomMusician&)
{
    if (!PrgCOMM::isOpen() || PrgCOMM::instance().padsOn())
        return {};
    clickButton(*PrgCOMM::instance().ButC(12));
    return "Program Common's Pads";
}

// A window the musician opened, closed as its close button does (close()), by its close box (as
// the window manager asks it) or by a key typed into it (Escape or Ctrl+W, which every window the
// musician opens takes).
enum class Closing { Button, CloseBox, Key };

std::string closeWindowBy(RandomMusician& m, Closing how)
{
    std::vector<std::pair<std::string, QWidget*>> open;
    auto add = [&](const std::string& what, QWidget* w) {
        if (w && w->isVisible())
            open.push_back({what, w});
    };
    add("Program Common", PrgCOMM::existing());
    add("the layer window", LAYR::existing());
    add("the organ window", ZuvWin::existing());
    add("the channel mixer", MixerP::exists() ? &MixerP::instance() : nullptr);
    add("the librarian", Prg_LIB::existing());
    add("the multi window", SetupWin::existing());
    add("the arpeggiator window", ArpEdit::existing());
    add("the CC step sequencer", ccsWin::existing());
    add("the layer mixer", LayMix::existing());
    if (PrgCOMM::isOpen() && PrgCOMM::instance().padsOn())
        add("the pads page", &PrgCOMM::instance().PAD());
    // Any other window an action left open (the key zones, the global settings, a receive window),
    // in the order of their titles: the application lists its windows in no fixed order, and a
    // replay draws the same window as the run it replays.
    std::vector<QWidget*> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !dynamic_cast<TMAIN*>(w) && !qobject_cast<QMenu*>(w) &&
            std::none_of(open.begin(), open.end(), [&](const auto& o) { return o.second == w; }))
            others.push_back(w);
    std::stable_sort(others.begin(), others.end(), [](const QWidget* a, const QWidget* b) {
        const auto key = [](const QWidget* w) {
            return std::make_pair(w->windowTitle().toStdString(), std::string(w->metaObject()->className()));
        };
        return key(a) < key(b);
    });
    for (QWidget* w : others)
        open.push_back({"the window \"" + w->windowTitle().toStdString() + "\"", w});
    if (open.empty())
        return {};
    const auto& [what, w] = open[std::size_t(m.pick(int(open.size())))];
    if (w == globalSettingsWindow() && leavingMultiModeLeftOut(m))
        return {}; // its closing takes the editor to program mode
    if (w == (PrgCOMM::isOpen() && PrgCOMM::instance().padsOn() ? &PrgCOMM::instance().PAD() : nullptr)) {
        clickButton(*PrgCOMM::instance().ButC(12)); // "Pads" again puts the page away
        return "Program Common's Pads again";
    }
    if (how == Closing::CloseBox) {
        if (!library::closeByCloseBox(*w))
            return {};
        return "close " + what + " by its close box";
    }
    if (how == Closing::Key) {
        const bool ctrlW = m.chance(50);
        const std::size_t met = m.steps().size();
        const std::string said = std::string(ctrlW ? "Ctrl+W" : "Escape") + " typed into " + what;
        QPointer<QWidget> target = w;
        const bool renameBox = dynamic_cast<RenWin*>(w) != nullptr;
        // A key goes to the window in front: the musician brings it there first, as a click on it does.
        w->activateWindow();
        settle();
        if (!target || !target->isVisible())
            return {};
        testsupport::events::typeInWindow(*w, ctrlW ? Qt::Key_W : Qt::Key_Escape,
                                          ctrlW ? Qt::ControlModifier : Qt::NoModifier);
        settle();
        // The rename box keeps every key but Return and Enter for its text field: Escape and Ctrl+W
        // neither apply its name nor put it away, so it stays as it was.
        if (renameBox) {
            if (!target || !RenWin::existing())
                m.failLater(said + " closed the rename box, which keeps those keys for its text");
            return said;
        }
        // A window that asked first (its question answered) may stay; one that asked nothing closes.
        if (target && target->isVisible() && m.steps().size() == met && !QApplication::activeModalWidget())
            m.failLater(said + " left it open, asking nothing");
        return said;
    }
    w->close(); // as its close button does
    return "close " + what;
}

std::string closeWindow(RandomMusician& m) { return closeWindowBy(m, Closing::Button); }
std::string closeWindowByItsCloseBox(RandomMusician& m) { return closeWindowBy(m, Closing::CloseBox); }
std::string closeWindowByAKey(RandomMusician& m) { return closeWindowBy(m, Closing::Key); }

std::string dragPanOne(RandomMusician& m)
{
    if (!layerWindowShown() || LAYR::instance().FM)
        return {};
    m.editsOnly(current());
    const Int value = turnPanOneUp();
    if (value == 0)
        return {};
    return "the layer window's OUTPUT page, Pan 1 dragged up to " + std::to_string(value);
}

// The layers of a channel's buffer, as bytes (none for an organ program, whose windows show no
// layer of it).
std::vector<std::string> layerBytes(Int channel)
{
    std::vector<std::string> layers;
    if (const MtnProgClass* p = editBuffer(channel); p && !p->Zuvon)
        for (const auto& [part, bytes] : partsOf(*p))
            if (part.rfind("layer ", 0) == 0)
                layers.push_back(bytes);
    return layers;
}

std::string wheelShownControl(RandomMusician& m)
{
    const auto controls = shownControls();
    if (controls.empty())
        return {};
    const auto& [host, control] = controls[std::size_t(m.pick(int(controls.size())))];
    const bool down = m.chance(50);
    m.editsOnly(current());
    answerMenuIfOpens(m.pick(1000));
    const Int channel = current();
    const auto layers = layerBytes(channel);
    // As a hand does: the pointer comes to the control, then the wheel turns.
    const int x = int(control->Left + control->width / 2), y = int(control->Top + control->Height / 2);
    ctl::hover(*host, x, y);
    ctl::wheel(*host, x, y, down);
    if (const auto now = layerBytes(channel); now.size() == layers.size() && now != layers)
        m.layerEditedAtOnce(channel);
    return std::string("wheel ") + (down ? "down" : "up") + " on " + describe(*host, *control);
}

std::string dragShownControl(RandomMusician& m)
{
    const auto controls = shownControls();
    if (controls.empty())
        return {};
    const auto& [host, control] = controls[std::size_t(m.pick(int(controls.size())))];
    const int x = int(control->Left + control->width / 2), y = int(control->Top + control->Height / 2);
    const int dy = m.chance(50) ? -12 : 12;
    m.editsOnly(current());
    answerMenuIfOpens(m.pick(1000));
    const Int channel = current();
    const auto layers = layerBytes(channel);
    ctl::press(*host, x, y);
    for (int step = 1; step <= 3; ++step)
        ctl::drag(*host, x, y + dy * step / 3);
    ctl::release(*host, x, y + dy);
    if (const auto now = layerBytes(channel); now.size() == layers.size() && now != layers)
        m.layerEditedAtOnce(channel);
    return std::string("drag ") + (dy < 0 ? "up" : "down") + " on " + describe(*host, *control);
}

std::string blockFunction(RandomMusician& m)
{
    if (!layerWindowShown() || LAYR::instance().FM)
        return {};
    LAYR& w = LAYR::instance();
    clickButton(*w.ButF(0)); // "ALG"
    if (w.ButF(0)->caption() != QStringLiteral("ALG") || !w.pages || !w.pages->AlgC || !w.pages->AlgC->isVisible())
        return {};
    AlgClass& picture = *w.pages->AlgC;
    const Int block = m.pick(2);
    const QPoint at = onBlock(picture, block);
    if (at.x() < 0)
        return {};
    const int choice = m.pick(1000);
    QString chosen;
    const OnMenu onMenu([&](QMenu& menu) {
        std::vector<QAction*> items;
        for (QAction* a : menu.actions())
            if (a->isEnabled() && !a->isSeparator() && !a->menu() && !a->text().isEmpty())
                items.push_back(a);
        if (items.empty()) {
            menu.close();
            return;
        }
        QAction* a = items[std::size_t(choice) % items.size()];
        menu.setActiveAction(a);
        chosen = a->text();
        ctl::key(menu, Qt::Key_Return);
    });
    m.editsOnly(current());
    ctl::press(picture, at.x(), at.y());
    if (chosen.isEmpty())
        return "ALG page, block " + std::to_string(block + 1) + " pressed, no function chosen";
    return "ALG page, block " + std::to_string(block + 1) + " -> " + chosen.toStdString();
}

std::string duplicateZone(RandomMusician& m)
{
    if (!multiMode() || (!m.switches().channelSwitchWithProgramWindowsOpen && programWindowsOpen()))
        return {};
    return zoneEditItem("Duplicate Zone") ? "multi window Edit > Duplicate Zone " + std::to_string(current() + 1) : std::string();
}

std::string removeZone(RandomMusician& m)
{
    if (!m.switches().removeZone)
        return {};
    if (!m.switches().removeZoneWithPadsPageOpen && PrgCOMM::isOpen() && PrgCOMM::instance().padsOn())
        return {};
    if (!multiMode() || (!m.switches().channelSwitchWithProgramWindowsOpen && programWindowsOpen()))
        return {};
    const Int zone = current();
    MultiClass* multi = editMulti();
    const Int count = multi && multi->Calculate_Offsets() ? multi->read_ZONE_COUNT() : 0;
    if (!zoneEditItem("Remove Zone"))
        return {};
    if (multi && multi->read_ZONE_COUNT() == count - 1)
        m.zonesMovedUp(zone, count);
    return "multi window Edit > Remove Zone " + std::to_string(zone + 1);
}

std::string askToQuit(RandomMusician& m)
{
    m.quitQuestion.clear();
    if (!fromMenu("FileMenu", "FileExit"))
        return {};
    return m.quitQuestion.empty() ? "File > Exit, nothing asked" : "File > Exit";
}

// One of Program Common's header buttons (File, Edit, the layout buttons, controls, Write, Add
// Layer, key zones, the layer mixer, Arp, Remove Layers, the layer monitor, Pads, Duplicate
// Layers), a random item of a menu it pops chosen by keys.
std::string programCommonButton(RandomMusician& m)
{
    if (!PrgCOMM::isOpen() || PrgCOMM::instance().padsOn())
        return {};
    const int index = m.pick(14);
    Button_Class* b = PrgCOMM::instance().ButC(index);
    if (!b || !b->isVisible())
        return {};
    m.editsChannel(current());
    answerMenuIfOpens(m.pick(1000));
    clickButton(*b);
    return "Program Common's button " + std::to_string(index) + " (\"" + b->Caption + "\")";
}

// An item of the application's menus that opens a window or acts on the current program: the
// global settings, the MIDI setup, the receive and transmit windows, rename, write, copy, paste,
// undo and redo, the mouse piano, the preferences.
// Once the Global Settings window this action opens is up, the program windows still open then:
// its opening closes them as a mode change does.
void noteWindowsLeftOpen(RandomMusician& m)
{
    if (!m.globalOpening || !globalSettingsWindow())
        return;
    m.globalOpening = false;
    m.globalLeftOpen.clear();
    for (const auto& [what, open] : {std::pair<const char*, bool>{"Program Common", PrgCOMM::isOpen()},
                                     {"the layer window", layerWindowShown()},
                                     {"the organ window", ZuvWin::isOpen()},
                                     {"the multi window", SetupWin::isOpen()},
                                     {"the arpeggiator window", ArpEdit::existing() && ArpEdit::existing()->isVisible()}})
        if (open) {
            m.globalLeftOpen = std::string(what) + " stayed open as the Global Settings window opened";
            return;
        }
}

std::string fromTheMenuBar(RandomMusician& m)
{
    struct Item {
        const char* menu;
        const char* item;
        const char* what;
    };
    static const Item items[] = {
        {"ModeMenu", "ModeMASTER", "Mode > GLOBAL SETTINGS"},
        {"MIDIMenu", "MIDIMidiSetup", "MIDI > MIDI Setup"},
        {"MIDIReceive", "ReceiveProgramBank", "MIDI > Receive Data > Programs"},
        {"MIDIReceive", "ReceiveSetupBank", "MIDI > Receive Data > Multi"},
        {"MIDIReceive", "ReceiveDataFXData", "MIDI > Receive Data > FX Chains"},
        {"MIDIReceive", "ReceiveDataAlgorithms", "MIDI > Receive Data > Algorithms"},
        {"MIDIReceive", "ReceiveDataArpPresets", "MIDI > Receive Data > Arp Presets"},
        {"MIDIReceive", "ReceiveDataKeyMaps", "MIDI > Receive Data > KeyMaps"},
        {"MIDITransmit", "TransmitDataProgramBanks", "MIDI > Transmit Data > Programs"},
        {"MIDITransmit", "TransmitDataSetups", "MIDI > Transmit Data > Multi"},
        {"MIDITransmit", "TransmitDataFXChains", "MIDI > Transmit Data > FX Chains"},
        {"EditMenu", "EditRename", "Edit > Rename"},
        {"EditMenu", "EditWrite", "Edit > Write"},
        {"EditMenu", "EditCopy", "Edit > Copy"},
        {"EditMenu", "EditPaste", "Edit > Paste"},
        {"EditMenu", "EditUndo", "Edit > Undo"},
        {"EditMenu", "EditRedo", "Edit > Redo"},
        {"OptionsMenu", "OptionsVPiano", "Options > Mouse Piano"},
        {"FileMenu", "FilePreferences", "File > Preferences"},
    };
    const Item& it = items[std::size_t(m.pick(int(std::size(items))))];
    // Its opening takes the editor to program mode, and closes the editor windows as a mode
    // change does.
    const bool global = it.item == std::string("ModeMASTER");
    if (global && (!m.switches().globalSettings || leavingMultiModeLeftOut(m)))
        return {};
    if (global && !globalSettingsWindow())
        m.globalOpening = true;
    if (it.item == std::string("EditCopy") && !m.switches().copy)
        return {};
    m.editsChannel(current());
    answerMenuIfOpens(m.pick(1000));
    const bool chosen = fromMenu(it.menu, it.item);
    noteWindowsLeftOpen(m);
    return chosen ? it.what : std::string();
}

// A key a musician presses in the window in front (Tab, Return, Escape, an arrow).
std::string pressAKey(RandomMusician& m)
{
    static const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Tab, "Tab"}, {Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Escape"}, {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}};
    const auto& [key, name] = keys[std::size_t(m.pick(int(std::size(keys))))];
    QWidget* w = QApplication::activeWindow();
    if (!w || !w->isVisible())
        w = TMAIN::existing();
    if (!w)
        return {};
    if (key == Qt::Key_Escape && w == globalSettingsWindow() && leavingMultiModeLeftOut(m))
        return {}; // Escape closes it, which takes the editor to program mode
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    m.editsChannel(current());
    answerMenuIfOpens(m.pick(1000));
    const QString text = key == Qt::Key_Tab ? "\t" : key == Qt::Key_Return ? "\r" : key == Qt::Key_Escape ? "\x1b" : "";
    events::keyPress(target, key, text);
    events::keyRelease(target, key, text);
    return std::string(name) + " in \"" + w->windowTitle().toStdString() + "\"";
}

// A rename of a program two channels play: another channel that holds no edit is given the user
// bank's program from the main list, the musician goes back to the channel it was on, and renames
// the stored user program there, confirmed by Return: the new name reaches every channel that
// plays it.
std::string renameWhereTwoChannelsPlay(RandomMusician& m)
{
    if (multiMode() || (m.onInstrument() && !m.switches().renameOnTheInstrument))
        return {};
    const Int home = current();
    std::vector<Int> others;
    for (Int ch = 0; ch < 16; ++ch)
        if (const MtnProgClass* p = editBuffer(ch); ch != home && p && p->holdsProgram() && !p->UnsavedEdits)
            others.push_back(ch);
    if (others.empty())
        return {};
    const Int other = others[std::size_t(m.pick(int(others.size())))];
    std::string done = clickChannelOrZone(other);
    if (done.empty())
        return {};
    settle();
    if (current() == other && library::pickTheUserProgram())
        done += ", the user program picked from the main list";
    const std::string back = clickChannelOrZone(home);
    if (back.empty())
        return done;
    settle();
    done += ", " + back;
    if (const std::string renamed = library::renameAProgram(m, true); !renamed.empty())
        done += ", " + renamed;
    return done;
}

// The main window's FILE button, the loader chosen from its menu: in program mode the Program
// Object Loader (its third item) on the current channel's program, in multi mode Save Multi
// Arrangement As... (its fourth), its file dialog cancelled, so the Multi Loader stays open with
// the multi's zones. The loader is left open for the closing rows.
std::string openALoader(RandomMusician&)
{
    const bool multi = multiMode();
    platform::setFileDialogHandler([](const platform::FileDialogRequest&) { return std::optional<std::string>(); });
    answerMenuIfOpens(multi ? 3 : 2);
    clickButton(*bank().mButFILE);
    settle();
    platform::setFileDialogHandler({});
    const std::string item = multi ? "Save Multi Arrangement As..., the file dialog cancelled" : "Program Object Loader";
    QWidget* shown = multi ? static_cast<QWidget*>(SetupLoader::existing()) : static_cast<QWidget*>(ProgramLoader::existing());
    if (!shown || !shown->isVisible())
        return "the main window's FILE: " + item + " (no loader showed)";
    return "the main window's FILE: " + item;
}

// A click on the main window while another is in front: it comes to the front, the others stay
// open.
// A main window already in front (a window closed hands it the keyboard) is where the click
// would bring it: the step is done as it stands.
std::string mainWindowToTheFront(RandomMusician&)
{
    TMAIN* main = TMAIN::existing();
    if (!main || !main->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return {};
    if (main->isActiveWindow())
        return "the main window to the front (it was there)";
    main->activateWindow();
    if (!pumpUntil([main] { return main->isActiveWindow(); }))
        return {};
    return "the main window to the front";
}

const std::vector<Row>& actions()
{
    static const std::vector<Row> rows{
        {"switch channel or zone", 16, switchChannel},
        {"pick from the main list", 10, pickFromMainList},
        {"pick from the librarian", 6, pickFromLibrarian},
        {"pick on a mixer strip", 4, pickOnMixerStrip},
        {"pick on the zone display", 5, pickOnZoneDisplay},
        {"step the zone's program", 4, stepZoneProgram},
        {"switch mode", 8, switchMode},
        {"EDIT", 6, pressEdit},
        {"open a window", 12, openWindow},
        {"close a window", 7, closeWindow},
        {"open a part of the program", 8, openProgramPart},
        {"the pads page", 3, showPadsPage},
        {"drag Pan 1", 6, dragPanOne},
        {"wheel on a control", 10, wheelShownControl},
        {"drag on a control", 5, dragShownControl},
        {"a block's function", 4, blockFunction},
        {"duplicate a zone", 4, duplicateZone},
        {"remove a zone", 3, removeZone},
        {"the quit question", 3, askToQuit},
        {"a Program Common button", 4, programCommonButton},
        {"from the menu bar", 5, fromTheMenuBar},
        {"a key", 4, pressAKey},
        {"the main window to the front", 3, mainWindowToTheFront},
        {"the FX chain selector", 8, musicianobjects::chainSelector},
        {"the key map selector", 10, musicianobjects::keyMapSelector},
        {"a key map row", 2, musicianobjects::keyMapRow},
        {"the algorithm bank", 10, musicianobjects::algorithmBank},
        {"the algorithm window", 6, musicianobjects::algorithmWindow},
        {"the object loader", 3, musicianobjects::objectLoader},
        {"the program or multi loader", 3, openALoader},
        {"a receive", 3, musicianobjects::receiveRun},
        {"close a window by its close box", 6, closeWindowByItsCloseBox},
        {"close a window by a key", 5, closeWindowByAKey},
        {"the library list", 6, library::pickFromLibraryList},
        {"drag between the librarian's lists", 7, library::dragBetweenLists},
        {"rename a program", 6, library::renameProgram},
        {"rename a program two channels play", 5, renameWhereTwoChannelsPlay},
        {"write to a destination", 6, musicianwrite::writeToADestination},
        {"write from the replace question", 5, musicianwrite::writeFromTheReplaceQuestion},
        {"edit the arpeggiator, pads or sequencer", 9, musicianwrite::editASoundPart},
        {"edit in the open arpeggiator window", 12, musicianwrite::editInTheArpeggiatorWindow},
        {"open the arpeggiator window", 8, openArpeggiatorWindow},
        {"go from organ to organ", 10, fromOrganToOrgan},
        {"go from layer to layer", 8, fromLayerToLayer},
        {"the instrument goes away", 4, musicianinstrument::goesAway},
        {"the instrument comes back", 8, musicianinstrument::comesBack},
        {"the instrument's answers come late", 8, musicianinstrument::heldAnswers},
        {"a late algorithm answer of the channel left", 4, musicianinstrument::lateAlgorithmAnswerOfTheChannelLeft},
        {"the instrument refuses", 2, musicianinstrument::refusedRequests},
        {"a program change on the instrument", 5, musicianinstrument::programChange},
        {"a late answer over an edit of the same part", 14, musicianinstrument::lateAnswerOverAnEditOfTheSamePart},
        {"a chain read cut short", 3, musicianobjects::chainReadCutShort},
        {"the multi written over zone edits", 5, musicianwrite::writeTheMultiOverZoneEdits},
        {"a zone's edit given up across modes", 5, musicianwrite::zoneEditGivenUpAcrossModes},
        {"a program change on the instrument on a channel not shown", 4, musicianinstrument::programChangeOnAChannelNotShown},
        {"copy and paste in the channel mixer", 8, [](RandomMusician& m) {
             return m.switches().mixerCopyPaste ? musicianmixer::copyAndPaste(m) : std::string();
         }},
        {"edit the global settings", 5, [](RandomMusician& m) {
             return m.switches().globalSettingsEdits ? musicianglobal::editGlobalSettings(m) : std::string();
         }},
        {"the instrument goes away at a whole send", 8, musicianinstrument::goesAwayAtAWholeSend},
        {"a program change on the instrument while its question is up", 12, musicianinstrument::programChangeWhileAsked},
        {"a mode switch with zone edits on program mode's channels", 6, modeSwitchWithSharedChannelEdits},
        {"an FX chain write whose read back is cut", 3, musicianobjects::chainWriteReadBackCut},
        {"a command of the FX chain editor off line", 6, musicianobjects::chainEditorCommandOffLine},
        {"a window minimised or behind, brought back by its opener", 5, minimiseAndBringBack},
    };
    return rows;
}

} // namespace

// ---- The checks --------------------------------------------------------------------------------
// Each says what is wrong, or nothing.

struct RandomMusician::Check {
    const char* name;
    std::function<std::string(RandomMusician&)> check;
};

namespace {

using Check = RandomMusician::Check;

std::string mainDisplay(RandomMusician&)
{
    BankCont& b = bank();
    if (multiMode()) {
        MultiClass* multi = editMulti();
        if (!multi || !multi->Calculate_Offsets())
            return {};
        const std::string zones = "Zones: " + std::to_string(multi->read_ZONE_COUNT());
        if (b.LCD_mlt->Caption[3] != zones)
            return "the multi display says \"" + b.LCD_mlt->Caption[3] + "\", the edit multi has " + zones;
        // The name line is what the display draws: the number, then the edit multi's name as it
        // is shown (its blanks are nothing to see).
        const std::string& nameLine = b.LCD_mlt->Caption[0];
        const std::string name = ObjectNames::shownName(multi->getName());
        if (nameLine.size() < name.size() || nameLine.compare(nameLine.size() - name.size(), name.size(), name) != 0)
            return "the multi display's name line says \"" + nameLine + "\", the edit multi is \"" + name + "\"";
        return {};
    }
    const MtnProgClass* p = editBuffer(current());
    if (!p)
        return {};
    const std::string& caption = b.LCD_prg->Caption[0];
    const std::string number = std::to_string(D::CUR_Prg[std::size_t(current())]) + " ";
    if (caption.rfind(number, 0) != 0 || caption.find(shown(p->ProgramName())) == std::string::npos)
        return "the main display says \"" + caption + "\" for channel " + std::to_string(current() + 1) + ", which holds " +
               number + "\"" + shown(p->ProgramName()) + "\"";
    // Its kind and layer count too: the buffer's, also after a layer added or removed.
    if (p->holdsProgram())
        if (const auto problems = windowTruth(current()).problems("main display"); !problems.empty())
            return problems.front();
    return {};
}

// In multi mode a zone given a program (from the librarian, a mixer strip, the zone display)
// plays it: the zone's entry in the edit multi and its edit buffer both take it, so the multi a
// write or save keeps is what the zone plays. Unless the question before it was answered other
// than Discard (the buffer keeps its edit) or the action wrote the buffer as a program of its own;
// an ID the store holds no program under leaves the buffer as it was.
std::string zoneEntries(RandomMusician&)
{
    const Int z = zonePicked();
    MultiClass* multi = editMulti();
    if (!multiMode() || z < 0 || z > 15 || wroteThisAction() || !multi ||
        !multi->Calculate_Offsets() || z >= multi->read_ZONE_COUNT())
        return {};
    const MtnProgClass* p = editBuffer(z);
    const Int id = multi->read_ZONE_Common_Program(z);
    if (!p || !p->holdsProgram() || p->UnsavedEdits || id < 1 || id >= MtnClass::kSlots ||
        !D::MtnOBJ->Program[std::size_t(id)].OK())
        return {};
    const Int plays = D::CUR_Prg[std::size_t(z)];
    if (plays != id || shown(p->ProgramName()) != shown(storedName(id)))
        return "zone " + std::to_string(z + 1) + "'s entry in the edit multi gives it " + programText(id) +
               ", its edit buffer holds " + std::to_string(plays) + " \"" + shown(p->ProgramName()) + "\"";
    return {};
}

std::string channelBar(RandomMusician&)
{
    ChannelCon& bar = *bank().SETCHANNEL;
    for (Int ch = 0; ch < 16; ++ch) {
        const MtnProgClass* p = editBuffer(ch);
        const std::string& caption = bar.ChanBut(ch)->Caption();
        if (!p || !p->holdsProgram() || caption.empty())
            continue;
        if (caption.find(shown(p->ProgramName())) == std::string::npos)
            return "channel button " + std::to_string(ch + 1) + " says \"" + caption + "\", its edit buffer holds \"" +
                   shown(p->ProgramName()) + "\"";
    }
    return {};
}

std::string zoneStrip(RandomMusician&)
{
    if (!multiMode())
        return {};
    MultiClass* multi = editMulti();
    if (!multi || !multi->Calculate_Offsets())
        return {};
    ZoneArrayCont& zones = *bank().ZoneArr;
    const Int count = multi->read_ZONE_COUNT();
    if (zones.shownRows() != count)
        return "the zone strip shows " + std::to_string(zones.shownRows()) + " zones, the edit multi has " +
               std::to_string(count);
    for (Int z = 0; z < count; ++z)
        if (const auto problems = windowTruth(z).problems("zone row"); !problems.empty())
            return problems.front();
    return {};
}

std::string programCommon(RandomMusician&)
{
    if (!PrgCOMM::isOpen())
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram())
        return {};
    PrgCOMM& w = PrgCOMM::instance();
    if (p->Zuvon)
        return "Program Common is open on channel " + std::to_string(current() + 1) + "'s organ program";
    const std::string& caption = w.LCD().Caption[0];
    if (caption.find(shown(p->ProgramName())) == std::string::npos)
        return "Program Common says \"" + caption + "\", channel " + std::to_string(current() + 1) + " holds \"" +
               shown(p->ProgramName()) + "\"";
    if (w.L_Count() + 1 != p->ProgramLayerNo)
        return "Program Common shows " + std::to_string(w.L_Count() + 1) + " layers, channel " +
               std::to_string(current() + 1) + "'s program has " + std::to_string(p->ProgramLayerNo);
    return {};
}

std::string layerWindow(RandomMusician&)
{
    if (!layerWindowShown())
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram())
        return {};
    LAYR& w = LAYR::instance();
    const std::string who = "channel " + std::to_string(current() + 1) + " (\"" + shown(p->ProgramName()) + "\")";
    if (p->Zuvon)
        return "the layer window is open on " + who + ", an organ program";
    const Int layer = D::CUR_LAYER;
    if (layer < 0 || layer >= p->ProgramLayerNo)
        return "the layer window shows layer " + std::to_string(layer + 1) + " of " + who + ", which has " +
               std::to_string(p->ProgramLayerNo) + " layers";
    const bool fm = p->is_FML(layer);
    if (w.FM != fm)
        return std::string("the layer window shows the ") + (w.FM ? "FM" : "standard") + " pages for layer " +
               std::to_string(layer + 1) + " of " + who + ", a" + (fm ? "n FM" : " standard") + " layer";
    // Whose layer it names, and the layers its switch offers: the current channel's program. A
    // window left on the channel it showed before a switch names that channel (and its program)
    // and offers that program's layers. The title: "Layer n - Channel c: " (in multi mode "Zone
    // c"), the ID the channel plays (none for a program under no stored ID) and the program's name;
    // over a program the instrument never gave whole, the line that says so (of the zone's program
    // in multi mode).
    const std::string head = "Layer " + std::to_string(layer + 1) + (multiMode() ? " - Zone " : " - Channel ") +
                             std::to_string(current() + 1) + ": ";
    const Int id = D::CUR_Prg[std::size_t(current())];
    std::string wanted = head + (id >= 1 ? std::to_string(id) + " " : std::string()) + shown(p->ProgramName());
    const std::string owner = (multiMode() ? "zone " : "channel ") + std::to_string(current() + 1) + "'s program";
    if (const std::string line = p->Origin.line(owner); !line.empty())
        wanted += " - " + line;
    const std::string title = w.windowTitle().toStdString();
    if (title != wanted)
        return "the layer window's title says \"" + title + "\", " + who + " is current: \"" + wanted + "\"";
    if (const auto problems = windowTruth(current()).problems("layer window"); !problems.empty())
        return problems.front();
    if (const Int offered = w.SwLayer->Max + 1; offered != p->ProgramLayerNo)
        return "the layer window's layer switch offers " + std::to_string(offered) + " layers, " + who + " has " +
               std::to_string(p->ProgramLayerNo);
    if (fm)
        return {};
    // A sample of the shown values against the layer's own: Pan 1, which the musician drags. Its
    // page draws (and its controls take their values) when it comes into sight, as before any
    // input acts on it; the check looks as the musician would.
    if (w.pages && w.pages->LRC_Out)
        (void)drawnAsSeen(*w.pages->LRC_Out);
    for (Int n : {79}) {
        const QvrVirPRGCont* c = New_ProgramModule::QVRLAY(n);
        if (!c)
            continue;
        const Int own = p->LAY_X[std::size_t(layer)].valueOf(n);
        if (c->mValue != own)
            return "the layer window's \"" + c->caption + "\" (" + std::to_string(n) + ") shows " + std::to_string(c->mValue) +
                   ", layer " + std::to_string(layer + 1) + " of " + who + " holds " + std::to_string(own);
    }
    return {};
}

std::string organWindow(RandomMusician&)
{
    if (!ZuvWin::isOpen())
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (p && p->holdsProgram() && !p->Zuvon)
        return "the organ window is open on channel " + std::to_string(current() + 1) + "'s \"" +
               shown(p->ProgramName()) + "\", no organ program";
    if (!p || !p->holdsProgram())
        return {};
    // Its name line is the channel's organ program (another organ program's values may agree).
    if (const auto problems = windowTruth(current()).problems("organ editor"); !problems.empty())
        return problems.front();
    // Its values are the current channel's: every control of its sections, also those scrolled
    // out of sight (each took its value when the window last showed a program, and the musician
    // scrolls to it without anything asked again), against what it reads from the channel's edit
    // buffer. A window left on the organ program of the channel it showed before a switch holds
    // that program's values (the stage's two organ programs differ in their pitch bend range).
    ZuvWin& w = *ZuvWin::existing();
    std::vector<ControlHost*> hosts;
    for (QWidget* child : w.findChildren<QWidget*>())
        if (auto* host = dynamic_cast<ControlHost*>(child))
            hosts.push_back(host);
    for (ControlHost* host : hosts) {
        (void)drawnAsSeen(*host);
        for (QvrVirPRGCont* c : host->controls()) {
            if (!c || !c->Visible)
                continue;
            const Int own = c->getValue(current(), D::CUR_LAYER);
            if (own < c->Min || own > c->Max)
                continue; // a value the control cannot show leaves it as it was
            if (c->mValue != own)
                return "the organ window's " + describe(*host, *c) + " shows " + std::to_string(c->mValue) + ", channel " +
                       std::to_string(current() + 1) + "'s \"" + shown(p->ProgramName()) + "\" holds " + std::to_string(own);
        }
    }
    return {};
}

std::string channelMixer(RandomMusician&)
{
    if (!MixerP::exists() || !MixerP::instance().isVisible() || multiMode())
        return {};
    MixerMtnClass& mix = MixerP::instance().Mix();
    for (Int ch = 0; ch < 16; ++ch) {
        const MtnProgClass* p = editBuffer(ch);
        if (!p || !p->holdsProgram())
            continue;
        const ChanButClass& header = *mix.ChanBut(ch);
        if (header.xNum != std::to_string(D::CUR_Prg[std::size_t(ch)]) || header.nCaption.empty() ||
            p->ProgramName().find(header.nCaption) == std::string::npos)
            return "mixer strip " + std::to_string(ch + 1) + " shows " + header.xNum + " \"" + header.nCaption +
                   "\", the channel holds " + std::to_string(D::CUR_Prg[std::size_t(ch)]) + " \"" +
                   shown(p->ProgramName()) + "\"";
    }
    return {};
}

std::string librarian(RandomMusician&)
{
    // The list highlights the program the current channel's buffer holds (in multi mode the
    // zone's channel plays that, also where the multi names another for the zone), or the one
    // row the musician chose that holds no program (where a paste or a move would write).
    Prg_LIB* lib = Prg_LIB::existing();
    if (!lib || !lib->isVisible() || lib->LibCur_objBank != 0)
        return {};
    const Int id = D::CUR_Prg[std::size_t(current())];
    if (id < 1 || id > lib->UpperLimit())
        return {};
    std::vector<Int> rows;
    for (Int r = 0; r < lib->PRGGrid->getRows(); ++r)
        if (lib->PRGGrid->isSelected(r))
            rows.push_back(lib->PRGGrid->rowValue(r));
    const bool emptyRowChosen = rows.size() == 1 && rows[0] >= 1 && rows[0] < MtnClass::kSlots &&
                                !D::MtnOBJ->Program[std::size_t(rows[0])].OK();
    if (rows != std::vector<Int>{id} && !emptyRowChosen) {
        std::string list;
        for (Int r : rows)
            list += (list.empty() ? "" : ", ") + std::to_string(r);
        return "the librarian's bank list highlights {" + list + "}, channel " + std::to_string(current() + 1) +
               " plays " + std::to_string(id);
    }
    return {};
}

std::string multiWindow(RandomMusician&)
{
    if (const auto problems = windowTruth(current()).problems("multi window zone strip"); !problems.empty())
        return problems.front();
    return {};
}


// A control whose shown value is not what it reads from the current channel's edit buffer now,
// among the visible controls of the canvases of a window or page; empty when all agree.
// The canvases of a window or page in sight (the window itself where it is one), each drawn once
// so its controls hold the values they show.
std::vector<ControlHost*> shownHostsOf(QWidget& window)
{
    std::vector<ControlHost*> hosts;
    if (auto* self = dynamic_cast<ControlHost*>(&window))
        hosts.push_back(self);
    for (QWidget* child : window.findChildren<QWidget*>())
        if (auto* host = dynamic_cast<ControlHost*>(child))
            hosts.push_back(host);
    std::vector<ControlHost*> shown;
    for (ControlHost* host : hosts)
        if (host->isVisible()) {
            (void)drawnAsSeen(*host); // its controls take their values as it comes into sight
            shown.push_back(host);
        }
    return shown;
}

template <typename Control>
std::string staleControl(QWidget& window, const std::string& what)
{
    for (ControlHost* host : shownHostsOf(window)) {
        for (QvrVirPRGCont* c : host->controls()) {
            auto* control = dynamic_cast<Control*>(c);
            if (!control || !control->Visible)
                continue;
            const Int own = control->getValue(current(), D::CUR_LAYER);
            if (control->mValue != own)
                return what + "'s " + describe(*host, *control) + " shows " + std::to_string(control->mValue) +
                       ", channel " + std::to_string(current() + 1) + "'s edit buffer holds " + std::to_string(own);
        }
    }
    return {};
}

// Every shown control of the program windows against what it reads from the current channel's
// edit buffer (layer controls from the current layer): Program Common, the layer window's
// standard or FM pages, the organ window.
std::string programWindowControls(RandomMusician&)
{
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram())
        return {};
    if (PrgCOMM::isOpen() && !p->Zuvon && !PrgCOMM::instance().padsOn())
        if (std::string s = staleControl<QvrVirPRGCont>(PrgCOMM::instance(), "Program Common"); !s.empty())
            return s;
    if (layerWindowShown() && !p->Zuvon && D::CUR_LAYER >= 0 && D::CUR_LAYER < p->ProgramLayerNo &&
        LAYR::instance().FM == p->is_FML(D::CUR_LAYER))
        if (std::string s = staleControl<QvrVirPRGCont>(LAYR::instance(), "the layer window"); !s.empty())
            return s;
    if (ZuvWin::isOpen() && p->Zuvon)
        if (std::string s = staleControl<QvrVirPRGCont>(*ZuvWin::existing(), "the organ window"); !s.empty())
            return s;
    return {};
}

// Where the buffer differs from the program the instrument plays on the channel (empty: nowhere),
// names compared whatever blanks end them; who names the channel.
std::string differsFromTheInstrument(const SimulatedInstrument& sim, Int ch, const MtnProgClass& p, const std::string& who)
{
    const auto heard = sim.editPrograms.find(int(ch));
    if (heard == sim.editPrograms.end() || heard->second.empty())
        return "the instrument holds no program for " + who;
    MtnProgClass copy;
    try {
        ObjProgramClass stored;
        stored.CopyFrom(heard->second);
        copy.CopyFrom_Obj(stored);
    } catch (const std::exception& e) {
        return "the instrument's program for " + who + " does not read: " + e.what();
    }
    RandomMusician::Parts mine = partsOf(p), theirs = partsOf(copy);
    for (RandomMusician::Parts* parts : {&mine, &theirs})
        (*parts)[0].second = trimmedName((*parts)[0].second);
    // An organ program plays its organ part; the windows show no layer of it.
    if (p.Zuvon && copy.Zuvon) {
        mine.resize(std::min<std::size_t>(mine.size(), 3));
        theirs.resize(std::min<std::size_t>(theirs.size(), 3));
    }
    if (mine != theirs)
        return "the instrument plays \"" + shown(copy.ProgramName()) + "\" for " + who + ", differing at " +
               whereChanged(theirs, mine) + " (the instrument's -> the buffer's)";
    return {};
}

// A read of the buffer over content not known that the instrument left unfinished as it went: its
// common part came (the name and common part the instrument's, the edits sent again in them), the
// layers or organ part still to come hold what they held, and the content stays not known, to be
// read again at the next return.
bool readCutShortOverNotKnown(const SimulatedInstrument& sim, Int ch, const MtnProgClass& p)
{
    const auto heard = sim.editPrograms.find(int(ch));
    if (p.Origin.known() || heard == sim.editPrograms.end() || heard->second.empty())
        return false;
    MtnProgClass copy;
    try {
        ObjProgramClass stored;
        stored.CopyFrom(heard->second);
        copy.CopyFrom_Obj(stored);
    } catch (const std::exception&) {
        return false;
    }
    return trimmedName(p.pName) == trimmedName(copy.pName) && p.DAT_C == copy.DAT_C;
}

// Whether the instrument's channel plays, byte for byte, the stored program its panel or keyboard
// put it on while another channel was shown.
bool playsTheStoredProgramChosen(const SimulatedInstrument& sim, Int ch)
{
    const std::optional<int64_t> chosen = InstrumentPresence::playedWhileNotShown(std::size_t(ch));
    if (!chosen)
        return false;
    constexpr int programDump = 2;
    const auto stored = sim.objects.find({programDump, int(*chosen)});
    const auto heard = sim.editPrograms.find(int(ch));
    return stored != sim.objects.end() && heard != sim.editPrograms.end() && stored->second == heard->second;
}

// On the instrument, what each channel (in multi mode each zone) plays against its edit buffer:
// every edit the windows show reached it, every pick and zone change too.
std::string instrumentCopy(RandomMusician& m)
{
    if (!m.onInstrument() || !m.switches().instrumentCopy || m.instrumentCopyUnconfirmed)
        return {};
    Int channels = 16;
    if (multiMode()) {
        MultiClass* multi = editMulti();
        if (!multi || !multi->Calculate_Offsets())
            return {};
        channels = std::min<Int>(16, multi->read_ZONE_COUNT());
    }
    for (Int ch = 0; ch < channels; ++ch) {
        const MtnProgClass* p = editBuffer(ch);
        if (!p || !p->holdsProgram())
            continue;
        const std::string who = std::string(multiMode() ? "zone " : "channel ") + std::to_string(ch + 1) + " (\"" +
                                shown(p->ProgramName()) + "\")";
        // The editor knows the instrument plays another program there (its panel or keyboard
        // changed the channel's program, or a whole send of the buffer stopped short): the
        // instrument does not play the buffer's edit, which reaches it only whole, once the
        // question over the change is answered (or with the send that stopped short, sent again).
        // (An unedited buffer may hold the very program the panel chose, and so may an edited
        // one: an edit can bring a buffer to the bytes of another stored program, and the panel
        // may choose that program. The instrument then plays the stored program, not a send.)
        if (InstrumentPresence::playsAnother(std::size_t(ch))) {
            if (p->holdsEdit() && differsFromTheInstrument(m.editor().sim(), ch, *p, who).empty() &&
                !playsTheStoredProgramChosen(m.editor().sim(), ch))
                return who + " is marked as playing another program on the instrument, and the instrument plays its buffer";
            continue;
        }
        if (const std::string w = differsFromTheInstrument(m.editor().sim(), ch, *p, who); !w.empty())
            return w;
    }
    return {};
}

std::string arpeggiatorWindow(RandomMusician& m)
{
    ArpEdit* w = ArpEdit::existing();
    if (!w || !w->isVisible() || w->DomainType != 701)
        return {};
    if (m.onInstrument() && !m.switches().arpeggiatorAfterAnOrganProgram && m.heldOrgan[std::size_t(current())])
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram())
        return {};
    const std::string who = "channel " + std::to_string(current() + 1) + " (\"" + shown(p->ProgramName()) + "\")";
    if (w->target() != current())
        return "the arpeggiator window shows channel " + std::to_string(w->target() + 1) + "'s arpeggiator, " + who +
               " is current";
    if (p->DAT_ARP.size() < ArpBlock::kSettingsBytes)
        return {}; // nothing of it in the buffer yet: the window says so until the instrument answers
    ArpBlock::Decoded d;
    try {
        d = ArpBlock::decode(p->DAT_ARP, false);
    } catch (const std::exception&) {
        return {};
    }
    // Off line a block with no beat count or duration is none of the instrument's (it keeps 1 at
    // least): the window says that nothing came. Nor is the block the instrument's where the
    // instrument plays another program under the channel's kept edit: its answers leave the
    // buffer as it is, and the window may say nothing of it came.
    const bool instrumentsBlock = !InstrumentPresence::playsAnother(std::size_t(current())) &&
                                  (!InstrumentPresence::offLine() || (d.values[1] >= 1 && d.values[2] >= 1));
    if (w->missingLine()->isVisible() && instrumentsBlock)
        return "the arpeggiator window says nothing of it came, " + who + "'s buffer holds its arpeggiator";
    // The mode, the limit option and the latch, where the window shows them: with the
    // arpeggiator off it shows only the mode (the others show the block's values once it is on).
    for (Int n : {9, 8, 7}) {
        const QvrVirPRGCont* c = w->control(n);
        if (c && c->Visible && c->mValue != d.values[std::size_t(n)])
            return "the arpeggiator window's \"" + c->caption + "\" (" + std::to_string(n) + ") shows " +
                   std::to_string(c->mValue) + ", " + who + "'s arpeggiator holds " + std::to_string(d.values[std::size_t(n)]);
    }
    return {};
}

std::string padsPage(RandomMusician&)
{
    if (!PrgCOMM::isOpen() || !PrgCOMM::instance().padsOn())
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram() || p->DAT_PAD.empty())
        return {};
    // A pads control reads its value from the buffer itself, so it is compared here with the
    // pads block's own bytes, not with what the control would read.
    for (ControlHost* host : shownHostsOf(PrgCOMM::instance().PAD())) {
        for (QvrVirPRGCont* c : host->controls()) {
            auto* pad = dynamic_cast<QvrCont*>(c);
            if (!pad || !pad->Visible)
                continue;
            const std::optional<Int> held = PadBlock::read(p->DAT_PAD, pad->Param, pad->Instance, pad->xIndex);
            if (!held || *held < pad->Min || *held > pad->Max)
                continue; // a value the control cannot show leaves it as it was
            if (pad->mValue != *held)
                return "the pads page's " + describe(*host, *pad) + " shows " + std::to_string(pad->mValue) +
                       ", channel " + std::to_string(current() + 1) + "'s pads block holds " + std::to_string(*held);
        }
    }
    return {};
}

std::string ccSequencer(RandomMusician&)
{
    ccsWin* w = ccsWin::existing();
    if (!w || !w->isVisible() || w->DomainType != ccsWin::kProgram)
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram())
        return {};
    return staleControl<QvrVirCCSCont>(*w, "the CC step sequencer");
}

std::string layerMixer(RandomMusician&)
{
    LayMix* w = LayMix::existing();
    if (!w || !w->isVisible())
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram() || p->Zuvon)
        return {};
    Int rows = 0;
    for (Int r = 0; r < LayMix::kRows; ++r)
        if (w->MuteL(r) && w->MuteL(r)->isVisible())
            ++rows;
    if (rows != p->ProgramLayerNo)
        return "the layer mixer shows " + std::to_string(rows) + " layers, channel " + std::to_string(current() + 1) +
               "'s \"" + shown(p->ProgramName()) + "\" has " + std::to_string(p->ProgramLayerNo);
    return {};
}

// The info page just opened (it is modal, so it is looked at before it is closed): the current
// channel's program in its title and its first entry as the edit buffer's info block holds it.
std::string infoPageProblem()
{
    VinfoP* w = VinfoP::existing();
    if (!w || !w->isVisible())
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram())
        return {};
    const std::string who = "channel " + std::to_string(current() + 1) + " (\"" + shown(p->ProgramName()) + "\")";
    if (w->C_CHAN != current())
        return "the info page shows channel " + std::to_string(w->C_CHAN + 1) + ", " + who + " is current";
    const std::string title = w->windowTitle().toStdString();
    if (title.find(shown(p->ProgramName())) == std::string::npos)
        return "the info page's title says \"" + title + "\", " + who + " holds \"" + shown(p->ProgramName()) + "\"";
    VPTClass own;
    try {
        own.Decode_IP(p->DAT_I);
        own.Decode_VP(p->DAT_VPS);
    } catch (const std::exception&) {
        return {};
    }
    if (own.PVP.Item_Count_VP < 1)
        return {};
    const std::string first = w->IPT_GetVPCaption(0, 2), wanted = ObjectNames::shownName(own.Description_Info(0));
    if (first != wanted)
        return "the info page's first entry says \"" + first + "\", " + who + "'s info block holds \"" + wanted + "\"";
    return {};
}

// The main window's arrangement is the editor's mode: the program display and list in program
// mode (also while the Global Settings window is open), the multi display and list in multi mode.
std::string mainWindowMode(RandomMusician&)
{
    BankCont& b = bank();
    const bool multi = multiMode();
    if (W::Mtn_Mode != 0 && !multi)
        return {};
    if (b.LCD_prg->isVisible() == multi || b.LCD_mlt->isVisible() != multi || b.PRGGrid->isVisible() == multi ||
        b.SpGrid->isVisible() != multi)
        return std::string("the main window shows the ") + (b.LCD_mlt->isVisible() ? "multi" : "program") +
               " display and the " + (b.SpGrid->isVisible() ? "multi" : "program") + " list, the editor is in " +
               (multi ? "multi" : "program") + " mode";
    return {};
}

// The global settings mode. While the Global Settings window is open the editor is in program
// mode (its opening left multi mode and closed the editor windows, as a change of mode does)
// until the main window chooses a mode, and the instrument is in its global mode until then; the
// pages show the global settings the editor holds. Otherwise the instrument is in the editor's
// mode.
std::string globalSettingsMode(RandomMusician& m)
{
    MasterVorlan* w = globalSettingsWindow();
    // Opened later than its menu item returned (after a box): the windows are looked at now.
    noteWindowsLeftOpen(m);
    m.globalOpening = false;
    const std::string leftOpen = std::move(m.globalLeftOpen);
    m.globalLeftOpen.clear();
    if (!w)
        m.globalModeLeft = false;
    if (w && !m.globalModeLeft) {
        if (multiMode())
            return "the editor is in multi mode with the Global Settings window open, and no mode was chosen since it opened";
        if (!leftOpen.empty())
            return leftOpen;
    }
    if (m.onInstrument()) {
        const SimMasterState& state = masterState(m.editor().sim());
        const int wanted = w && !m.globalModeLeft ? 3 : multiMode() ? 2 : 1;
        const char* names[] = {"none", "program", "multi", "global"};
        auto name = [&](int mode) { return mode >= 0 && mode <= 3 ? std::string(names[mode]) : std::to_string(mode); };
        if (state.mode != wanted && !(state.mode == 0 && state.modeCommands.empty() && !w)) {
            std::string told;
            for (std::size_t i = state.modeCommands.size() > 6 ? state.modeCommands.size() - 6 : 0; i < state.modeCommands.size(); ++i)
                told += (told.empty() ? "" : ", ") + name(state.modeCommands[i]);
            return "the instrument is in " + name(state.mode) + " mode, the editor in " + (multiMode() ? "multi" : "program") +
                   " mode" + (w ? std::string(", the Global Settings window open") : std::string()) + " (the last modes it was told: " +
                   told + ")";
        }
    }
    if (!w || w->loading())
        return {};
    // Every shown control of the pages against the global setting it reads.
    for (ControlHost* host : shownHostsOf(*w)) {
        for (QvrVirPRGCont* c : host->controls()) {
            if (!c || !c->Visible)
                continue;
            const Int own = c->getValue(0, 0);
            if (c->mValue != own)
                return "the Global Settings window's " + describe(*host, *c) + " shows " + std::to_string(c->mValue) +
                       ", the global settings hold " + std::to_string(own);
        }
    }
    return {};
}

const std::vector<Check>& checks()
{
    static const std::vector<Check> rows{
        {"the main display", mainDisplay},     {"the channel bar", channelBar},       {"the zone strip", zoneStrip},
        {"Program Common", programCommon},     {"the layer window", layerWindow},     {"the organ window", organWindow},
        {"the channel mixer", channelMixer},   {"the librarian", librarian},          {"the multi window", multiWindow},
        {"the zones' programs", zoneEntries},
        {"the arpeggiator window", arpeggiatorWindow}, {"the pads page", padsPage}, {"the CC step sequencer", ccSequencer},
        {"the layer mixer", layerMixer},
        {"the program windows' controls", programWindowControls}, {"the instrument", instrumentCopy},
        {"the main window's mode", mainWindowMode}, {"the global settings mode", globalSettingsMode},
        {"the key map selector", musicianobjects::keyMapSelectorShown},
        {"the algorithm window", musicianobjects::algorithmWindowShown},
        {"the librarian's library side", library::libraryLists}, {"the renamed program", library::renamedEverywhere},
        {"the write", musicianwrite::theWrite}, {"the sound edit", musicianwrite::theSoundEdit},
        {"the object loader", musicianobjects::objectLoaderShown},
        {"the mixer's paste", musicianmixer::thePaste}, {"the global edit", musicianglobal::theGlobalEdit},
    };
    return rows;
}

} // namespace

// ---- The run -----------------------------------------------------------------------------------

namespace {
const std::pair<const char*, bool MusicianSwitches::*> switchNames[] = {
    {"librarianPickInMultiMode", &MusicianSwitches::librarianPickInMultiMode},
    {"channelSwitchWithProgramWindowsOpen", &MusicianSwitches::channelSwitchWithProgramWindowsOpen},
    {"fmPickWithLayerWindowOpen", &MusicianSwitches::fmPickWithLayerWindowOpen},
    {"leaveMultiModeWithEdits", &MusicianSwitches::leaveMultiModeWithEdits},
    {"leaveMultiModeWithLibrarianOpen", &MusicianSwitches::leaveMultiModeWithLibrarianOpen},
    {"zonePickWithLayerWindowOpen", &MusicianSwitches::zonePickWithLayerWindowOpen},
    {"zoneStepOntoAnEmptyID", &MusicianSwitches::zoneStepOntoAnEmptyID},
    {"writeOnTheInstrument", &MusicianSwitches::writeOnTheInstrument},
    {"leaveMultiModeWithEditsOnTheInstrument", &MusicianSwitches::leaveMultiModeWithEditsOnTheInstrument},
    {"instrumentCopy", &MusicianSwitches::instrumentCopy},
    {"leaveMultiModeAfterAZonePick", &MusicianSwitches::leaveMultiModeAfterAZonePick},
    {"arpeggiatorAfterAnOrganProgram", &MusicianSwitches::arpeggiatorAfterAnOrganProgram},
    {"globalSettings", &MusicianSwitches::globalSettings},
    {"copy", &MusicianSwitches::copy},
    {"writeOverAProgramAnotherChannelPlays", &MusicianSwitches::writeOverAProgramAnotherChannelPlays},
    {"keyMapPickInMultiMode", &MusicianSwitches::keyMapPickInMultiMode},
    {"removeZone", &MusicianSwitches::removeZone},
    {"removeZoneWithPadsPageOpen", &MusicianSwitches::removeZoneWithPadsPageOpen},
    {"writeMultiOnTheInstrument", &MusicianSwitches::writeMultiOnTheInstrument},
    {"infoPageAfterALibraryProgram", &MusicianSwitches::infoPageAfterALibraryProgram},
    {"libraryProgramSent", &MusicianSwitches::libraryProgramSent},
    {"libraryDropOntoTheBank", &MusicianSwitches::libraryDropOntoTheBank},
    {"renameOnTheInstrument", &MusicianSwitches::renameOnTheInstrument},
    {"writeThroughTheDialogOnTheInstrument", &MusicianSwitches::writeThroughTheDialogOnTheInstrument},
    {"soundEditsOnTheInstrument", &MusicianSwitches::soundEditsOnTheInstrument},
    {"multiModeAfterAnOrganPickOnTheInstrument", &MusicianSwitches::multiModeAfterAnOrganPickOnTheInstrument},
    {"instrumentAway", &MusicianSwitches::instrumentAway},
    {"instrumentAnswersLate", &MusicianSwitches::instrumentAnswersLate},
    {"instrumentRefuses", &MusicianSwitches::instrumentRefuses},
    {"instrumentProgramChange", &MusicianSwitches::instrumentProgramChange},
    {"mixerCopyPaste", &MusicianSwitches::mixerCopyPaste},
    {"globalSettingsEdits", &MusicianSwitches::globalSettingsEdits},
};
// names: one switch's name, or several separated by blanks.
MusicianSwitches turnedOn(MusicianSwitches s, const std::string& names, bool on = true)
{
    std::istringstream words(names);
    for (std::string name; words >> name;)
        for (const auto& [n, member] : switchNames)
            if (name == n)
                s.*member = on;
    return s;
}
} // namespace

MusicianSwitches MusicianSwitches::allOn()
{
    MusicianSwitches s;
    for (const auto& [name, member] : switchNames)
        s.*member = true;
    return s;
}
MusicianSwitches MusicianSwitches::allOff()
{
    MusicianSwitches s;
    for (const auto& [name, member] : switchNames)
        s.*member = false;
    return s;
}
MusicianSwitches MusicianSwitches::only(const std::string& name) { return turnedOn(allOff(), name); }
MusicianSwitches MusicianSwitches::plus(const std::string& name) { return turnedOn({}, name); }
MusicianSwitches MusicianSwitches::asFound(const std::string& on, const std::string& off)
{
    return turnedOn(turnedOn({}, on), off, false);
}

RandomMusician::RandomMusician(EditorOnSimulator& editor, bool onInstrument, uint32_t seed, MusicianSwitches switches)
    : editor_(editor), onInstrument_(onInstrument), seed_(seed), switches_(switches), rng_(seed), held_(16)
{
    turn_ = ++musicianTurn();
    library::newRun();
    sharedChannelRoad() = {};
    musicianwrite::newRun();
    musicianmixer::newRun();
    musicianglobal::newRun();
    setQuestionAnswerer([this](const std::string& text, const std::vector<std::string>& buttons) -> std::optional<int> {
        const std::string a = answer(text, buttons);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == a)
                return int(i);
        return std::nullopt;
    });
    for (Int ch = 0; ch < 16; ++ch)
        if (const MtnProgClass* p = editBuffer(ch)) {
            held_[std::size_t(ch)] = {p->UnsavedEdits, fingerprint(ch), instrumentPlays(ch), p->Origin.known()};
            heldOrgan[std::size_t(ch)] = p->Zuvon;
            startedOrgan[std::size_t(ch)] = p->Zuvon;
        }
}

std::string RandomMusician::instrumentPlays(int64_t channel) const
{
    const auto it = editor_.sim().editPrograms.find(int(channel));
    return it == editor_.sim().editPrograms.end() ? std::string() : it->second.toString();
}

RandomMusician::~RandomMusician()
{
    setQuestionAnswerer(nullptr);
    ++musicianTurn();
    ++menuWatch();
}

int RandomMusician::pick(int n)
{
    if (n <= 0)
        return 0;
    int drawn = 0;
    if (replaying_) {
        if (toDraw_.empty()) {
            if (offPath_.empty())
                offPath_ = "it draws more than the " + std::to_string(draws_.size()) + " recorded";
        } else {
            drawn = toDraw_.front();
            toDraw_.erase(toDraw_.begin());
            if (drawn < 0 || drawn >= n) {
                if (offPath_.empty())
                    offPath_ = "its recorded draw " + std::to_string(drawn) + " is not one of 0.." + std::to_string(n - 1);
                drawn = std::clamp(drawn, 0, n - 1);
            }
        }
    } else {
        drawn = std::uniform_int_distribution<int>(0, n - 1)(rng_);
    }
    draws_.push_back(drawn);
    return drawn;
}

std::string RandomMusician::chooseAnswer(const std::vector<std::string>& options)
{
    std::string chosen;
    if (replaying_) {
        if (toAnswer_.empty()) {
            if (offPath_.empty())
                offPath_ = "it meets a question it did not record";
            chosen = std::find(options.begin(), options.end(), "Cancel") != options.end() ? "Cancel" : options.back();
        } else {
            chosen = toAnswer_.front();
            toAnswer_.erase(toAnswer_.begin());
            if (std::find(options.begin(), options.end(), chosen) == options.end() && offPath_.empty())
                offPath_ = "its recorded answer \"" + chosen + "\" is not one this question offers";
        }
    } else {
        chosen = options[std::size_t(std::uniform_int_distribution<int>(0, int(options.size()) - 1)(rng_))];
    }
    answers_.push_back(chosen);
    return chosen;
}

// Questions: the one before a program replaces an edited one is answered Write (the write dialog
// then cancelled), Discard or Cancel at random; the quit question is always declined; leaving
// multi mode with changes is answered either way.
std::string RandomMusician::answer(const std::string& text, const std::vector<std::string>& buttons)
{
    auto has = [&](const char* b) { return std::find(buttons.begin(), buttons.end(), b) != buttons.end(); };
    std::string chosen;
    if (has("Write") && has("Discard") && has("Cancel"))
        musicianinstrument::beforeAnswering(*this, text);
    if (has("Write") && has("Discard") && has("Cancel") && musicianwrite::answersWrite()) {
        chosen = chooseAnswer({"Write"});
    } else if (has("Write") && has("Discard") && has("Cancel")) {
        chosen = musicianwrite::answersDiscard() ? chooseAnswer({"Discard"})
                                                 : chooseAnswer({"Write", "Discard", "Cancel", "Discard", "Cancel"});
        if (chosen == "Write" && onInstrument_ && !switches_.writeOnTheInstrument && !replaying_)
            chosen = "Cancel";
        const std::size_t at = text.find("on channel ");
        const Int channel = at == std::string::npos ? -1 : std::atoll(text.c_str() + at + 11) - 1;
        if (chosen == "Discard")
            editMayGo(channel);
    } else if (text.find("unsaved edits.\nQuit and discard them?") != std::string::npos || text.find("want to exit") != std::string::npos) {
        quitQuestion = text;
        quitHeld_ = {Win_Manage_Module::SetupHasChanged, FXWin::isOpen() && FX_Module::FXCHANGED,
                     musicianglobal::turnedWhileUnheard(*this),
                     musicianglobal::turnedLately() || musicianglobal::changedSinceHeard(false),
                     musicianglobal::changedSinceHeard(true), editAside(1), editAside(0)};
        chosen = has("Cancel") ? "Cancel" : "No";
    } else if (text.rfind("Save FX Chain?", 0) == 0 && has("No")) {
        chosen = "No"; // the chain editor's edits go with it (the instrument keeps them)
    } else if (text.rfind("Write/Replace Program", 0) == 0 && has("Yes") && has("No") && has("Cancel")) {
        // The librarian's write of library programs into the bank.
        chosen = chooseAnswer({"Yes", "No", "Cancel"});
    } else if (has("Stay in Multi Mode")) {
        chosen = musicianwrite::answersDiscard() ? chooseAnswer({"Discard"}) : chooseAnswer({"Discard", "Stay in Multi Mode"});
    } else {
        for (const char* b : {"Cancel", "No", "OK"})
            if (has(b)) {
                chosen = b;
                break;
            }
    }
    if (text.find("the instrument's program could not be received") != std::string::npos)
        instrumentCopyUnconfirmed = true;
    std::string line = text.substr(0, 100);
    std::replace(line.begin(), line.end(), '\n', ' ');
    steps_.push_back("    asked \"" + line + "\": " + (chosen.empty() ? "(default)" : chosen));
    return chosen;
}

// The write dialog an action opens (a Write answer, a Write button or menu item) runs its own
// loop: on that loop's first turn after it shows, it is cancelled, or on the instrument given a
// name and written.
void RandomMusician::closeWriteDialogWhenShown()
{
    watchShowing();
    writeAnswer() = {[this](WritePRG& dialog) {
        WritePRG* const d = &dialog;
        // Another channel that plays the program under the ID the dialog writes to.
        const auto playedElsewhere = [id = d->C_PrgNo] {
            for (Int other = 0; other < 16; ++other)
                if (other != current() && D::CUR_Prg[std::size_t(other)] == id)
                    return true;
            return false;
        };
        if (onInstrument_ && switches_.writeOnTheInstrument && pick(2) == 0 &&
            (switches_.writeOverAProgramAnotherChannelPlays || !playedElsewhere())) {
            const Int ch = current();
            const std::string name = "Musician " + std::to_string(pick(100));
            d->NameText->setFocus();
            d->NameText->selectAll();
            for (const char c : name) {
                const QString t(QChar::fromLatin1(c));
                const auto k = Qt::Key(std::toupper(uint8_t(c))); // Qt's keys of letters, digits, space: ASCII
                events::keyPress(d->NameText, k, t);
                events::keyRelease(d->NameText, k, t);
            }
            steps_.push_back("    the write dialog: \"" + name + "\", Write");
            editMayGo(ch);
            written_ = ch;
            const std::size_t said = shownMessages().size();
            const MtnProgClass* edited = editBuffer(ch);
            if (edited)
                writtenEdits_ = edited->EditCount;
            writtenSaid_ = said;
            writtenOverAnother_ =
                edited && InstrumentPresence::playsAnother(std::size_t(ch)) && !edited->Origin.known();
            writtenId_ = d->C_PrgNo;
            const auto stored = editor_.sim().objects.find({2, int(writtenId_)});
            writtenStoredBefore_ =
                stored == editor_.sim().objects.end() ? platform::ByteBuffer() : stored->second;
            clickButton(*d->WriteB);
            if (WritePRG* still = WritePRG::existing(); still && still->isVisible()) {
                // The write was refused (off line, or over a program never read whole): nothing was
                // written, so there is no write to check, but the refusal is said.
                steps_.push_back("    the write dialog stayed open: Cancel");
                written_ = -1;
                if (shownMessages().size() == said)
                    failLater("the write dialog stayed open after its Write and said nothing of why");
                still->reject();
            }
            return;
        }
        steps_.push_back("    the write dialog: Cancel");
        d->reject();
    }, menuWatch(), turn_};
}

// After a write on the instrument: the channel holds the written program, no longer edited (but
// for an edit after Write), and the instrument holds it under the channel's ID, as the buffer has
// it.
std::string RandomMusician::writtenProblem()
{
    if (written_ < 0)
        return {};
    const Int ch = written_;
    const MtnProgClass* p = editBuffer(ch);
    if (!p || !p->holdsProgram())
        return {};
    const Int id = D::CUR_Prg[std::size_t(ch)];
    const std::string who = "channel " + std::to_string(ch + 1) + " (\"" + shown(p->ProgramName()) + "\", ID " +
                            std::to_string(id) + ")";
    if (p->UnsavedEdits && p->EditCount == writtenEdits_) {
        // The instrument gone before it answered the write (unplugged or silent at its first
        // message): nothing was written, and the editor says so and keeps the edit.
        const auto& said = shownMessages();
        const bool toldNotWritten =
            std::any_of(said.begin() + std::ptrdiff_t(std::min(writtenSaid_, said.size())), said.end(),
                        [](const std::string& m) { return m.find("was not written") != std::string::npos; });
        if (InstrumentPresence::offLine())
            return toldNotWritten ? std::string()
                                  : "the instrument went away during the write of " + who +
                                        ", which is still marked edited, and the editor said nothing of the write";
        // The instrument changed the channel's program since its buffer was sent, and the buffer
        // was never read whole: the write would store the program the instrument plays in place
        // of the edit, and the buffer cannot go first (it would replace that program with one the
        // editor made up). The editor refuses the write, says so and keeps the edit.
        // Only that refusal, as Write was pressed: its own line, and nothing stored under the ID.
        if (writtenOverAnother_) {
            const std::string refusal = "Program " + std::to_string(writtenId_) + " was not written: channel " +
                                        std::to_string(ch + 1) + " now plays another program";
            const bool toldRefused =
                std::any_of(said.begin() + std::ptrdiff_t(std::min(writtenSaid_, said.size())), said.end(),
                            [&](const std::string& m) { return m.rfind(refusal, 0) == 0; });
            const auto stored = editor_.sim().objects.find({2, int(writtenId_)});
            const platform::ByteBuffer storedNow =
                stored == editor_.sim().objects.end() ? platform::ByteBuffer() : stored->second;
            if (!toldRefused)
                return "the write of " + who +
                       " over a channel that plays another program was not refused in its own line, and it is "
                       "still marked edited";
            if (storedNow != writtenStoredBefore_)
                return "the write of " + who + " was refused, yet the instrument's program " +
                       std::to_string(writtenId_) + " changed";
            return {};
        }
        return "after its write " + who + " is still marked edited";
    }
    const auto stored = editor_.sim().objects.find({2, int(id)});
    if (stored == editor_.sim().objects.end())
        return "after the write of " + who + " the instrument holds no program under its ID";
    ObjProgramClass o;
    o.CopyFrom(stored->second);
    if (shown(o.Name()) != shown(p->ProgramName()))
        return "after the write of " + who + " the instrument holds \"" + shown(o.Name()) + "\" under its ID";
    return {};
}

void RandomMusician::checkWriteNow()
{
    if (written_ < 0 || writeChecked_)
        return;
    writeChecked_ = true;
    if (std::string w = writtenProblem(); !w.empty())
        failLater("the write: " + w);
}

RandomMusician::Parts RandomMusician::fingerprint(Int channel) const
{
    const MtnProgClass* p = editBuffer(channel);
    if (!p)
        return {};
    Parts parts = partsOf(*p);
    // An organ program is its organ part: the instrument's copy of one carries layer bytes the
    // stored image does not, and no window shows them.
    if (p->Zuvon)
        parts.resize(std::min<std::size_t>(parts.size(), 3));
    return parts;
}

namespace {
// Whether the messages the editor sent from `from` on hold one that carries an edit of a layer of
// channel `channel`: a parameter message of the layer classes (2, and 22 for an FM layer's FM
// part) or a command message on the channel's MIDI channel, or a dump of the channel's edit
// program (a request, which carries nothing, is not one). A parameter message is read as the
// instrument reads it: its address controllers (110-117) are registers that keep their values
// from one message to the next (the editor leaves out those that stay), and the value's second
// byte (119) completes it; so every message from the first is read.
bool sentALayerEdit(const std::vector<std::string>& sent, std::size_t from, Int channel)
{
    constexpr int kLayerClass = 2, kFMClass = 22;
    int registers[16][10]{};
    bool command[16]{};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::string& m = sent[i];
        if (m.size() == 3 && (uint8_t(m[0]) & 0xF0) == 0xB0) {
            const int ch = uint8_t(m[0]) & 0x0F, controller = uint8_t(m[1]);
            if (controller < 110 || controller > 119)
                continue;
            registers[ch][controller - 110] = uint8_t(m[2]);
            if (controller == 115)
                command[ch] = true; // 115-117 belong to command messages, which end on 119 too
            if (controller != 119)
                continue;
            const bool wasCommand = command[ch];
            command[ch] = false;
            if (i >= from && ch == channel &&
                (wasCommand || registers[ch][0] == kLayerClass || registers[ch][0] == kFMClass))
                return true;
        } else if (i >= from && m.size() > 12 && uint8_t(m[0]) == 0xF0) {
            // F0, manufacturer, family, model, device; type, ID (two bytes), slot, part, sub, mode.
            const bool request = m.size() == 13 && m[11] == 0;
            if (!request && uint8_t(m[8]) == channel)
                return true;
        }
    }
    return false;
}

// Whether a buffer still holds the program and the edit it held, byte for byte; by name and
// layer count only where a window's request may bring back an instrument's copy that missed an
// edit (on the instrument while the instrument check waits on its mends).
bool m_sameProgram(RandomMusician::Parts was, RandomMusician::Parts now, bool byNameOnly)
{
    for (RandomMusician::Parts* parts : {&was, &now})
        if (!parts->empty())
            (*parts)[0].second = trimmedName((*parts)[0].second);
    if (!byNameOnly)
        return was == now;
    return was.size() == now.size() && !was.empty() && was[0] == now[0];
}

} // namespace

void RandomMusician::zonesMovedUp(Int zone, Int count)
{
    if (zone < 0 || count > Int(held_.size()) || zone >= count)
        return;
    // The last zone removed moves none up: its own edit, where no zone plays now, may go.
    if (zone == count - 1) {
        editMayGo(zone);
        return;
    }
    auto up = [&](auto& v) { std::rotate(v.begin() + zone, v.begin() + zone + 1, v.begin() + count); };
    up(held_);
    up(heldOrgan);
    up(pickedZone);
    editMayGo(count - 1);
}

void RandomMusician::lookAtModal(QWidget* window, std::string (*check)())
{
    if (!window || !window->isVisible())
        return;
    if (pending_.empty())
        pending_ = check();
    // The title is taken before the window is closed: the close (Escape) may delete it.
    const std::string title = window->windowTitle().toStdString();
    const std::string closed = library::closeModal(*window);
    steps_.push_back("    looked at the window \"" + title + "\"; " + closed);
}

// The quit question names every kind of unsaved edit the editor held as it was asked, and nothing
// that holds none: each channel (zone) whose edit the checks follow, the multi, the open chain
// editor's chain, the global settings the musician turned while the instrument did not answer and
// has not heard since; the global settings and the master FX are named only where their sections
// changed since the instrument was last heard. "Are you sure you want to exit?" is asked only where
// none holds one.
std::string RandomMusician::quitQuestionProblem() const
{
    if (quitQuestion.empty())
        return {};
    const QuitHeld& h = quitHeld_;
    const std::string asked = ": \"" + quitQuestion + "\"";
    std::set<int> edited;
    for (Int ch = 0; ch < 16; ++ch)
        if (held_[std::size_t(ch)].edited)
            edited.insert(int(ch + 1));
    const char* const unit = multiMode() ? "zone " : "channel ";
    if (quitQuestion.find("want to exit") != std::string::npos) {
        if (!edited.empty())
            return "the quit question does not say that " + std::string(unit) + std::to_string(*edited.begin()) +
                   " holds an edit" + asked;
        if (h.multi)
            return "the quit question does not say that the multi holds edits" + asked;
        if (h.chain)
            return "the quit question does not say that the FX chain holds edits" + asked;
        if (h.globalTurned)
            return "the quit question does not say that the global settings hold edits the instrument has not heard" + asked;
        if (h.programModesAside)
            return "the quit question does not say that program mode's channels hold edits, kept aside in multi mode" + asked;
        if (h.zonesAside)
            return "the quit question does not say that zones hold edits of their programs, kept aside for multi mode" + asked;
        return {};
    }
    if (quitQuestion.find("unsaved edits.\nQuit and discard them?") == std::string::npos)
        return {};
    const QuitNamed named = namedByQuitQuestion(quitQuestion);
    for (int ch : edited)
        if (!named.channels.count(ch))
            return "the quit question does not name " + std::string(unit) + std::to_string(ch) + asked;
    for (int ch : named.channels)
        if (!edited.count(ch))
            return "the quit question names " + std::string(unit) + std::to_string(ch) + ", which holds no edit" + asked;
    if (h.multi != named.multi)
        return std::string(h.multi ? "the quit question does not name the multi, which holds edits"
                                   : "the quit question names the multi, which holds no edit") + asked;
    if (h.chain != named.fxChain)
        return std::string(h.chain ? "the quit question does not name the chain editor's edited FX chain"
                                   : "the quit question names the FX chain, and no chain editor holds an edit") + asked;
    if (h.globalTurned && !named.globalSettings)
        return "the quit question does not name the global settings, turned while the instrument did not answer" + asked;
    if (named.globalSettings && !h.globalChanged)
        return "the quit question names the global settings, and nothing changed them since the instrument was last heard" + asked;
    if (named.masterFX && !h.masterFXChanged)
        return "the quit question names the master FX, and nothing changed it since the instrument was last heard" + asked;
    // Only what the checks follow is looked for: the editor may keep more aside than they know of
    // (program mode's edit carried into a zone and given up there is still named for program mode).
    if (h.programModesAside && !named.programModesChannels)
        return "the quit question does not name the edits of program mode's channels, kept aside in multi mode" + asked;
    if (h.zonesAside && !named.zonesPrograms)
        return "the quit question does not name the zones' edits of their programs, kept aside for multi mode" + asked;
    return {};
}

bool RandomMusician::editAside(int mode) const
{
    if (Win_Manage_Module::Mtn_Mode != mode || heldMode_ != mode)
        return false;
    return std::any_of(heldAside_.begin(), heldAside_.end(), [](const Held& h) { return h.edited; });
}

void RandomMusician::followMode()
{
    // Program mode's channels and multi mode's zones keep their edits apart: each mode's come
    // back with it. A zone's edit comes back only where the zone plays the program it was made on.
    const int mode = multiMode() ? 1 : 0;
    if (mode == heldMode_ || (Win_Manage_Module::Mtn_Mode != 0 && mode != 1))
        return;
    std::swap(held_, heldAside_);
    heldMode_ = mode;
    // A zone whose buffer still holds, unchanged, program mode's edit carried into it (a zone
    // on the channel's very program) kept no edit of its own: the edit is the channel's, back
    // with program mode, and multi mode's return carries the channel's edit as it is then.
    // Program mode's edit carried into a zone and written or given up there within the action
    // that goes back to program mode (the check in multi mode never saw it go): the channel's
    // buffer, back from the zone, holds no edit of it, as a check in multi mode would have let
    // it go.
    if (mode == 0)
        for (std::size_t ch = 0; ch < 16; ++ch) {
            const bool mayGo = std::find(mayDrop_.begin(), mayDrop_.end(), Int(ch)) != mayDrop_.end();
            const MtnProgClass* p = editBuffer(Int(ch));
            if (carried_[ch] && mayGo && held_[ch].edited && p && !p->UnsavedEdits)
                held_[ch].edited = false;
            carried_[ch] = false;
        }
    if (mode == 0)
        for (std::size_t ch = 0; ch < 16; ++ch) {
            Held& zone = heldAside_[ch];
            const Held& channel = held_[ch];
            if (zone.edited && channel.edited && !zone.bytes.empty() &&
                m_sameProgram(zone.bytes, channel.bytes, false))
                zone.edited = false;
        }
    // A place the multi now gives no zone (a zone added to a multi whose changes were discarded)
    // keeps no zone's edit.
    MultiClass* multi = editMulti();
    const Int zones = multi && multi->Calculate_Offsets() ? multi->read_ZONE_COUNT() : 16;
    if (mode == 1)
        for (Int ch = 0; ch < 16; ++ch) {
            Held& was = held_[std::size_t(ch)];
            const MtnProgClass* p = editBuffer(ch);
            if (was.edited && p && !was.bytes.empty() &&
                (ch >= zones || !m_sameProgram({was.bytes[0]}, {fingerprint(ch)[0]}, false) ||
                 Declaration_Module::CUR_Prg[std::size_t(ch)] != zoneProgram_[std::size_t(ch)]))
                was.edited = false;
            const Held& channels = heldAside_[std::size_t(ch)];
            carried_[std::size_t(ch)] = channels.edited && !was.edited && p && p->UnsavedEdits &&
                                        !channels.bytes.empty() &&
                                        m_sameProgram({channels.bytes[0]}, {fingerprint(ch)[0]}, false);
        }
}

std::string RandomMusician::checkAll()
{
    const WorkCountedAs outside(WorkCountedAs::Outside);
    if (!pending_.empty())
        return pending_;
    if (!seenRightAfter().empty())
        return seenRightAfter();
    wroteThisAction() = written_ >= 0;
    const std::string w = writeChecked_ ? std::string() : writtenProblem();
    written_ = -1;
    writeChecked_ = false;
    if (!w.empty())
        return "the write: " + w;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        const WorkCountedAs editor(WorkCountedAs::Editor); // the menu's close is the editor's
        popup->close();
        return "a menu was left open";
    }
    // A wait window goes by itself; a window a press opened (a selector) the musician closes.
    pumpUntil([] { return !WaitWin::existing(); }, 10000);
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (dynamic_cast<WaitWin*>(modal))
            return "the wait window stayed open";
        const WorkCountedAs editor(WorkCountedAs::Editor); // the window's close is the editor's
        steps_.push_back("    " + library::closeModal(*modal));
        settle();
    }
    followMode();
    // An edit goes only when its question was answered Discard; another channel's edit, or one
    // the action did not make, stays as it was.
    for (Int ch = 0; ch < 16; ++ch) {
        const MtnProgClass* p = editBuffer(ch);
        if (!p)
            continue;
        Held& was = held_[std::size_t(ch)];
        const bool mayGo = std::find(mayDrop_.begin(), mayDrop_.end(), ch) != mayDrop_.end();
        const bool edits = std::find(editing_.begin(), editing_.end(), ch) != editing_.end();
        const Parts now = fingerprint(ch);
        if (p->Zuvon)
            heldOrgan[std::size_t(ch)] = true;
        // Program mode's edit carried into the zone, given up there, is given up for program mode.
        if (multiMode() && mayGo && carried_[std::size_t(ch)] && !p->UnsavedEdits) {
            heldAside_[std::size_t(ch)].edited = false;
            carried_[std::size_t(ch)] = false;
        }
        if (multiMode())
            zoneProgram_[std::size_t(ch)] = Declaration_Module::CUR_Prg[std::size_t(ch)];
        if (was.edited && !mayGo) {
            const std::string who = "channel " + std::to_string(ch + 1) + " (\"" + shown(p->ProgramName()) + "\")";
            if (!p->UnsavedEdits)
                return "the edit of " + who + " is no longer marked edited, though no question was answered Discard";
            // On the instrument a window's request brings the instrument's copy back, which is
            // the same program and edit but not always the same bytes in every field.
            const bool sameProgram = m_sameProgram(was.bytes, now, onInstrument_ && !switches_.instrumentCopy);
            // A buffer whose content was not known (never read whole) is read at the instrument's
            // return, its edits sent again first: it then holds what the channel plays, edit and all.
            // So too where the instrument went again before the read was whole: its common part came,
            // the rest is still to come, and the content is still not known.
            const bool readOverNotKnown =
                onInstrument_ && !was.known &&
                ((p->Origin.known() && differsFromTheInstrument(editor_.sim(), ch, *p, {}).empty()) ||
                 readCutShortOverNotKnown(editor_.sim(), ch, *p));
            if (!edits && !sameProgram && !readOverNotKnown)
                return "the edited program of " + who + " changed (" + whereChanged(was.bytes, now) +
                       "), though no question was answered Discard";
        }
        // A layer edit this action made on the channel's program (the same program, its layers
        // changed, the buffer marked edited) went to the instrument's port, off line too: the
        // editor sends an edit whether or not anything answers. Its own message, not only
        // something: the requests the same action sends (a window asking for the layer again)
        // carry no edit.
        // Where the action picked a program for the channel, its layers are compared with the
        // buffer as the pick left it.
        const std::optional<Parts> picked = std::exchange(pickedBuffer()[std::size_t(ch)], std::nullopt);
        const Parts& before = picked ? *picked : was.bytes;
        if (edits && p->UnsavedEdits && !before.empty() && before.size() == now.size() && before[0] == now[0] &&
            !sentALayerEdit(editor_.sim().received(), sentBefore(), ch))
            for (std::size_t part = 3; part < now.size(); ++part)
                if (now[part] != before[part])
                    return "the messages sent: channel " + std::to_string(ch + 1) + "'s \"" + shown(p->ProgramName()) +
                           "\" took a layer edit (" + whereChanged(before, now) + ") and the editor sent " +
                           std::to_string(editor_.sim().received().size() - sentBefore()) +
                           " messages to the instrument's port, none of them a layer parameter, command or dump of the channel";
        // Names compared whatever blanks end them; a buffer a receive meanwhile read (the channel
        // mixer's, opened by the same action) holds what the instrument plays on its channel, where
        // the action changed nothing (an edit that reached that channel there too is no read).
        if (editsOnly_ >= 0 && ch != editsOnly_ && !was.bytes.empty() && !m_sameProgram(was.bytes, now, false) &&
            !(onInstrument() && instrumentPlays(ch) == was.instrument &&
              differsFromTheInstrument(editor_.sim(), ch, *p, {}).empty()))
            return "an edit of " + std::string(multiMode() ? "zone " : "channel ") + std::to_string(editsOnly_ + 1) +
                   " changed the buffer of " + (multiMode() ? "zone " : "channel ") + std::to_string(ch + 1) + " (\"" +
                   shown(p->ProgramName()) + "\", " + whereChanged(was.bytes, now) + ")";
        if (std::getenv("VORLAN_MUSICIAN_TRACE") && now != was.bytes && !was.bytes.empty())
            std::fprintf(stderr, "musician    channel %d: %s%s\n", int(ch + 1), whereChanged(was.bytes, now).c_str(),
                         p->UnsavedEdits ? " (edited)" : "");
        was = {p->UnsavedEdits, now, instrumentPlays(ch), p->Origin.known()};
    }
    // A layer the action's input changed at once sent its edit, also where an answer of the
    // instrument brought the layer back (as it held it) before the look above.
    if (layerEdited_ >= 0 && !sentALayerEdit(editor_.sim().received(), sentBefore(), layerEdited_)) {
        const MtnProgClass* p = editBuffer(layerEdited_);
        return "the messages sent: the action's input changed a layer of channel " + std::to_string(layerEdited_ + 1) +
               "'s \"" + (p ? shown(p->ProgramName()) : std::string()) + "\" and the editor sent " +
               std::to_string(editor_.sim().received().size() - sentBefore()) +
               " messages to the instrument's port, none of them a layer parameter, command or dump of the channel";
    }
    if (std::string q = quitQuestionProblem(); !q.empty())
        return q;
    musicianglobal::noteWhetherHeard(*this);
    for (const Check& c : checks())
        if (std::string failed = c.check(*this); !failed.empty())
            return std::string(c.name) + ": " + failed;
    return {};
}

std::string RandomMusician::report(const std::string& failure) const
{
    std::ostringstream out;
    out << "The random musician (seed " << seed_ << ", " << (onInstrument_ ? "on the simulated instrument" : "off line")
        << ") after " << std::count_if(steps_.begin(), steps_.end(), [](const std::string& s) { return s[0] != ' '; })
        << " actions:\n";
    for (const std::string& s : steps_)
        out << "  " << s << "\n";
    out << "failed: " << failure << "\n";
    if (!replaying_)
        out << "replay: VORLAN_MUSICIAN_SEED=" << seed_ << " VORLAN_MUSICIAN_ACTIONS=" << recorded_.size() << "\n";
    out << "recorded steps (a found case keeps these):\n";
    for (const std::string& r : recorded_)
        out << "        \"" << r << "\",\n";
    // The same steps on one line, which a log cut to its last lines still holds whole (the test
    // scripts print it last; VORLAN_MUSICIAN_STEPS takes a file holding it).
    out << "steps:";
    for (const std::string& r : recorded_)
        out << " \"" << r << "\",";
    out << "\n";
    return out.str();
}

namespace {
// Marks a recorded draw that was not done (its row gave up before it did anything of note).
constexpr const char* kNotDone = "(not done) ";

std::string stepLine(const std::string& row, const std::vector<int>& draws, const std::vector<std::string>& answers)
{
    std::string line = row + ":";
    for (const int d : draws)
        line += " " + std::to_string(d);
    for (std::size_t i = 0; i < answers.size(); ++i)
        line += (i == 0 ? " | " : ", ") + answers[i];
    return line;
}

// A recorded step taken apart: the row's name, its draws and its answers.
bool readStep(const std::string& line, std::string& row, std::vector<int>& draws, std::vector<std::string>& answers)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return false;
    row = line.substr(0, colon);
    const std::size_t bar = line.find('|', colon);
    std::istringstream numbers(line.substr(colon + 1, bar == std::string::npos ? std::string::npos : bar - colon - 1));
    draws.clear();
    answers.clear();
    for (int d; numbers >> d;)
        draws.push_back(d);
    if (!numbers.eof())
        return false;
    if (bar != std::string::npos) {
        std::string rest = line.substr(bar + 1);
        for (std::size_t at = 0; at <= rest.size();) {
            std::size_t comma = rest.find(',', at);
            if (comma == std::string::npos)
                comma = rest.size();
            std::string a = rest.substr(at, comma - at);
            while (!a.empty() && a.front() == ' ')
                a.erase(a.begin());
            while (!a.empty() && a.back() == ' ')
                a.pop_back();
            if (!a.empty())
                answers.push_back(a);
            at = comma + 1;
        }
    }
    return true;
}
} // namespace

bool RandomMusician::onInstrument() const { return onInstrument_ && !InstrumentPresence::offLine(); }

std::string RandomMusician::actAs(const std::string& rowName)
{
    for (const Row& row : actions())
        if (row.name == rowName) {
            std::string did = row.act(*this);
            // A mode left and entered again within one action: each mode's edits are followed
            // across each change, as at the checks.
            if (rowName == "switch mode")
                followMode();
            return did;
        }
    return {};
}

std::string RandomMusician::playOne(int n, const Row& row)
{
    mayDrop_.clear();
    editing_.clear();
    layerEdited_ = -1;
    editsOnly_ = -1;
    pending_.clear();
    seenRightAfter().clear();
    zonePicked() = -1;
    sentBefore() = editor_.sim().received().size();
    globalOpening = false;
    globalLeftOpen.clear();
    quitQuestion.clear();
    draws_.clear();
    answers_.clear();
    const std::size_t before = steps_.size();
    steps_.push_back(std::to_string(n) + ". " + row.name);
    closeModalIfOpens(steps_);
    closeWriteDialogWhenShown();
    // Traced as it starts too: a run that stops inside a row says which.
    if (std::getenv("VORLAN_MUSICIAN_TRACE"))
        std::fprintf(stderr, "musician   playing: %s\n", row.name);
    std::string done = row.act(*this);
    // A row that gave up after it met a question or a window did something all the same: what it
    // answered, and a write the answer led to, are its action, recorded and checked like any
    // other (left to the next row drawn, they would be checked as that row's, whose start forgets
    // which edits an answer let go).
    if (done.empty() && steps_.size() > before + 1)
        done = std::string(row.name) + ", given up after what it met";
    if (done.empty())
        steps_.erase(steps_.begin() + std::ptrdiff_t(before));
    else
        steps_[before] = std::to_string(n) + ". " + done;
    if (std::getenv("VORLAN_MUSICIAN_TRACE") && !done.empty())
        std::fprintf(stderr, "musician %s\n", steps_[before].c_str());
    // Traced too: an action drawn that could not be done now (the next draw plays instead).
    if (std::getenv("VORLAN_MUSICIAN_TRACE") && done.empty())
        std::fprintf(stderr, "musician   not done: %s\n", stepLine(row.name, draws_, answers_).c_str());
    return done;
}

// After an action: its deferred work settled, then every check. Empty when all held.
std::string RandomMusician::afterAction()
{
    QApplication::processEvents();
    const bool settled = settle();
    ++menuWatch();
    // Zones given a program in this visit of multi mode: none once the editor left it (by
    // PROGRAM, or by the Global Settings window's opening or closing).
    if (!multiMode())
        std::fill(pickedZone.begin(), pickedZone.end(), false);
    if (!settled)
        return "the editor's deferred work never settled";
    return checkAll();
}

std::string RandomMusician::play(int count)
{
    const auto weightOf = [this](const Row& r) {
        const auto& only = switches_.rowsOnly;
        return only.empty() || std::find(only.begin(), only.end(), std::string(r.name)) != only.end() ? r.weight : 0;
    };
    int total = 0;
    for (const Row& r : actions())
        total += weightOf(r);
    if (total <= 0)
        return "no action row to draw";
    for (int n = 1; n <= count; ++n) {
        // Draw until an action can be done now; the draws are the seed's, so a replay does the same.
        std::string done;
        const Row* row = nullptr;
        for (int tries = 0; tries < 50 && done.empty(); ++tries) {
            int at = std::uniform_int_distribution<int>(0, total - 1)(rng_);
            row = &actions().front();
            for (const Row& r : actions()) {
                if (at < weightOf(r)) {
                    row = &r;
                    break;
                }
                at -= weightOf(r);
            }
            done = playOne(n, *row);
            // A draw not done is recorded too: a row may have clicked or opened something before
            // it gave up, and a replay does it again so that it stays on the seed's path.
            if (done.empty())
                recorded_.push_back(kNotDone + stepLine(row->name, draws_, answers_));
        }
        const std::string failed = afterAction();
        if (!done.empty())
            recorded_.push_back(stepLine(row->name, draws_, answers_));
        if (!failed.empty())
            return report(failed);
    }
    return {};
}

std::string RandomMusician::replay(const std::vector<std::string>& steps)
{
    replaying_ = true;
    int n = 0, actionsDone = 0;
    for (const std::string& step : steps) {
        ++n;
        const bool notDone = step.rfind(kNotDone, 0) == 0;
        const std::string line = notDone ? step.substr(std::strlen(kNotDone)) : step;
        std::string name;
        std::vector<int> draws;
        std::vector<std::string> answers;
        if (!readStep(line, name, draws, answers))
            return report("recorded step " + std::to_string(n) + " (\"" + line + "\") does not read");
        const auto row = std::find_if(actions().begin(), actions().end(), [&](const Row& r) { return name == r.name; });
        if (row == actions().end())
            return report("recorded step " + std::to_string(n) + " names no action row: \"" + name + "\"");
        toDraw_ = draws;
        toAnswer_ = answers;
        offPath_.clear();
        const std::string done = playOne(notDone ? actionsDone + 1 : ++actionsDone, *row);
        if (notDone) {
            // Drawn and given up in the run recorded; the next step is the action then done.
            recorded_.push_back(kNotDone + stepLine(row->name, draws_, answers_));
            if (!done.empty())
                return report("recorded step " + std::to_string(n) + " (\"" + step +
                              "\") was not done then and is done now: the replay left its recorded path");
            continue;
        }
        const std::string failed = done.empty() ? std::string() : afterAction();
        recorded_.push_back(stepLine(row->name, draws_, answers_));
        if (done.empty())
            return report("recorded step " + std::to_string(n) + " (\"" + line +
                          "\") cannot be done now: the replay left its recorded path");
        if (!failed.empty())
            return report(failed);
        if (offPath_.empty() && !toDraw_.empty())
            offPath_ = "it leaves " + std::to_string(toDraw_.size()) + " recorded draws undrawn";
        // A recorded answer left over (a question a window's deferred work asked then, which came
        // before this step's end in that run) is no departure: the draws hold the path.
        if (!toAnswer_.empty())
            steps_.push_back("    the recorded answer \"" + toAnswer_.front() + "\" found no question");
        if (!offPath_.empty())
            return report("the replay left its recorded path at step " + std::to_string(n) + " (\"" + line +
                          "\"): " + offPath_);
    }
    return {};
}

uint32_t RandomMusician::freshSeed()
{
    if (const char* s = std::getenv("VORLAN_MUSICIAN_SEED"); s && *s)
        return uint32_t(std::strtoul(s, nullptr, 10));
    std::random_device device;
    return device() % 1000000;
}

int RandomMusician::actionCount(int otherwise)
{
    if (const char* s = std::getenv("VORLAN_MUSICIAN_ACTIONS"); s && *s)
        return std::max(1, std::atoi(s));
    return otherwise;
}

} // namespace testsupport
