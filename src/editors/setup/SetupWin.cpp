#include "editors/setup/SetupWin.h"

#include "editors/arp/ArpEdit.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/Openers.h"
#include "editors/shell/ProgramReplace.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/JustCont.h"
#include "controls/LCDClass.h"
#include "editors/fx/auxfx/MultiFX.h"
#include "controls/NoteIndClass.h"
#include "controls/ZoneKeyClass.h"
#include "controls/ZoneVelClass.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/New_SetupModule.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "editors/setup/NoteCatch.h"
#include "editors/setup/SetupCommonCon.h"
#include "editors/setup/SetupPageHooks.h"
#include "editors/setup/SetupRibbonCon.h"
#include "editors/setup/SetupRiffCon.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/setup/WinCopyZone.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "controls/ControlSlots.h"
#include "controls/QvrVirPRGCont.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"

#include <QClipboard>
#include <algorithm>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace D = Declaration_Module;
namespace S = New_SetupModule;
using Int = SetupWin::Int;

namespace {

// The window whose members the page hooks and the receive hooks call: a window that goes after a
// newer one was made leaves the newer one's hooks in place.
const SetupWin* g_hooksOwner = nullptr;

// A page or menu button: brighter while the pointer is over it.
class HoverButton : public Button_Class {
public:
    using Button_Class::Button_Class;

protected:
    void enterEvent(QEnterEvent*) override
    {
        TextColor = QColor(255, 255, 255);
        PicUP();
    }
    void leaveEvent(QEvent*) override
    {
        TextColor = QColor(221, 221, 221);
        PicUP();
    }
};

Button_Class* makeButton(QWidget* parent, bool hover, const char* caption, QRect place, Int fontSize, QColor text,
                         Int style)
{
    Button_Class* b = hover ? new HoverButton(parent) : new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = fontSize;
    b->TextColor = text;
    b->Style = style;
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

struct PageButtonRow {
    Int index;
    const char* caption;
    int left, top;
    bool shown;
};
// The page buttons as the form makes them (the opening arranges the column).
constexpr PageButtonRow kPageButtons[] = {
    {0, "COMMON", 9, 64, true},    {7, "RIFF", -108, 95, false},  {8, "MULTI FX", 9, 95, true},
    {1, "WHEEL", 9, 155, true},    {2, "SLIDER", 9, 305, true},   {4, "SW PEDAL", 9, 185, true},
    {3, "SWITCH", 9, 275, true},   {20, "KEYS", 9, 335, true},    {6, "ARP", 9, 365, true},
    {21, "PRESSURE", 9, 245, true}, {5, "CC PEDAL", 9, 215, true}, {22, "KNOB", -122, 275, true},
    {23, "RIBBON", 9, 424, true},  {24, "PADS", 9, 456, false},
};
constexpr int kZoneLefts[16] = {129, 174, 219, 264, 312, 357, 402, 447, 495, 540, 585, 631, 679, 724, 769, 814};
constexpr int kMenuLefts[4] = {302, 373, 444, 514};
constexpr const char* kMenuCaptions[4] = {"File", "Edit", "MIDI", "Write"};
constexpr Int kPadsPage = 24;

const char* controllerPageName(Int code)
{
    switch (code) {
    case 1: return "wheels";
    case 2: return "sliders";
    case 3: return "switches";
    case 4: return "switch pedals";
    case 5: return "continuous pedals";
    case 20: return "trigger keys";
    case 21: return "pressure";
    case 22: return "knobs";
    case 23: return "ribbon";
    case 24: return "pads";
    default: return nullptr;
    }
}

Int zoneCount()
{
    // With no edit multi the window opens all the same and lays out its buttons from here
    // (showEvent): raising would stop the opening half way, with the chooser and the zone
    // buttons as the form left them and the windows that show the current zone's program never
    // told of zone 1. One zone, zone 1, is what the window shows then.
    if (!Program_Banks_Module::MtnSET)
        return 1;
    return Program_Banks_Module::MtnSET->Number_Of_Zones();
}

// The zone-edit command: zone n becomes the current zone, is shown and asked for. Stepping
// through the zones asks once for the zone current when the 100 ms timer fires, not per step.
void editZone(Int n)
{
    if (n < 0 || n > 15)
        return;
    D::CUR_CHANNEL = n;
    if (New_SetupModule::pageHooks().zoneChosen)
        New_SetupModule::pageHooks().zoneChosen(n);
    if (Program_Banks_Module::MtnSET)
        Program_Banks_Module::MtnSET->Display_Zone(n);
    SetupWin::ifOpen([n](SetupWin& w) { w.Select_Zone(n); });
    ClockWin::instance().ZoneSelected();
}

} // namespace

// ---- The edit multi's views -----------------------------------------------------------------------

class SetupWin::Views : public MultiViews {
public:
    explicit Views(SetupWin& w) : w_(w) {}
    void setupDisplayMultiBase(const std::string& title) override { w_.Display_Multi_Base(title); }
    void setupDisplayZone(Int zone) override { w_.Display_Zone(zone); }
    void setupDisplayFX() override { w_.Display_FX(); }
    void setupSetButtons() override { w_.set_Buttons(); }
    void setupOriginChanged() override { w_.showOrigin(); }
    void setupDisplayCon(Int code) override { w_.DisplayCon(code); }
    bool setupCommonShown() const override { return w_.SetupCommonON; }
    void setupCommonDisplayTempo() override
    {
        if (w_.SetupCommonON && w_.SetupCommon)
            w_.SetupCommon->DisplayTEMPO();
    }
    void setupUpdateAdditional(Int zone) override
    {
        if (w_.ZonePanel)
            w_.ZonePanel->Update_Additional(zone);
        if (zone == D::CUR_CHANNEL)
            w_.refreshControllerPages(true, zone);
    }
    bool editZone(Int zone) override
    {
        ::editZone(zone);
        return true;
    }

private:
    SetupWin& w_;
};

// ---- Opening ------------------------------------------------------------------------------------------

void SetupWin::install()
{
    TMAIN_Module::setOpener("edit-multi", [](Int, Int) { ShowMe(); });
    TMAIN_Module::setOpener("edit-zone", [](Int zone, Int) {
        if (!D::Setup_Win)
            ShowMe();
        editZone(zone);
    });
    TMAIN_Module::setOpener("zone-paste-from", [](Int zone, Int) {
        if (zone >= 0 && zone <= 15)
            WinCopyZone::instance().ShowMeType(zone);
    });
    S::pageHooks().programChosen = [](Int zone, Int program) { return Setup_Menu_Module::SelectPrgForSetup(zone, program); };
    // The key-range catch window's answers for the riff page's bars.
    auto riffRange = [](Int low, Int high) {
        return [low, high](Int, Int zone, Int l, Int h) {
            S::MLT_RIFF.ref(low, "MLT_RIFF").PutValue(0, zone, l);
            if (high != low)
                S::MLT_RIFF.ref(high, "MLT_RIFF").PutValue(0, zone, h);
            if (SetupWin::existing() && SetupWin::existing()->SetupRiff && zone == D::CUR_CHANNEL)
                SetupWin::existing()->SetupRiff->UpdateRF(zone);
        };
    };
    NoteCatch::setTarget("S466", riffRange(266, 267));
    NoteCatch::setTarget("S468", riffRange(268, 269));
    NoteCatch::setTarget("S463", riffRange(265, 265));
    // The zone strip's key range: through the zone's controls, low first.
    NoteCatch::setTarget("Szone", [](Int, Int zone, Int l, Int h) {
        if (zone < 0 || zone > 15 || !Program_Banks_Module::MtnSET)
            return;
        S::MLT_ZONE.ref(17, "MLT_ZONE").PutValue(0, zone, l);
        S::MLT_ZONE.ref(18, "MLT_ZONE").PutValue(0, zone, h);
    });
}

void SetupWin::ShowMe()
{
    SetupWin& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

SetupWin::SetupWin() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kWidth, kHeight);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openFlag = &D::Setup_Win, .closesOnModeChange = true, .modeCloseOrder = 1, .frontEditorCode = 200});
    buildForm();
    installHooks();
    showOrigin();
    views_ = std::make_unique<Views>(*this);
    viewsReg_ = std::make_unique<ViewRegistration<MultiViews>>(views_.get());
}

SetupWin::~SetupWin()
{
    clearHooks();
    if (SetupCommon)
        SetupCommon->releaseControls();
    if (SetupRiff)
        SetupRiff->releaseControls();
    if (ZonePanel)
        ZonePanel->releaseControls();
    if (SetupRibbon)
        SetupRibbon->releaseControls();
}

void SetupWin::buildForm()
{
    const QColor pageText(233, 233, 233);
    auto page = [&](Int i) {
        for (const PageButtonRow& r : kPageButtons)
            if (r.index == i) {
                Button_Class* b = makeButton(this, true, r.caption, QRect(r.left, r.top, 88, 20), 11, pageText, 100);
                b->setVisible(r.shown);
                b->Click = [this, i] { DisplayCon(i); };
                butt_[i] = b;
            }
    };
    auto menu = [&](Int i) {
        Button_Class* b = makeButton(this, true, kMenuCaptions[i], QRect(kMenuLefts[i], 2, 65, 20), 10,
                                     QColor(221, 221, 221), 100);
        b->Click = [this, i] { ButtM_Click(i); };
        buttM_[i] = b;
    };
    // The form's stacking order.
    for (Int i : {0, 7, 8, 1, 2, 4})
        page(i);
    for (Int i : {0, 1, 3, 2})
        menu(i);
    page(3);
    for (Int i = 0; i < 16; ++i) {
        Button_Class* b = makeButton(this, false, std::to_string(i + 1).c_str(), QRect(kZoneLefts[i], 26, 40, 25), 10,
                                     Qt::white, 100);
        b->setVisible(false);
        b->OpenMe = [b] { b->Style = 102; };
        b->Click = [i] { editZone(i); };
        butZ_[i] = b;
    }
    ZonePanel = new SetupZoneCon(this);
    ZonePanel->RestoreMe();
    ZonePanel->EditProgram = [](Int channel, Int program) {
        // The zone's own edit buffer (numbered like the zone) gets the zone's program, and that
        // program is its current one (a write offers its ID). Unsaved edits of that program stay;
        // those of another are asked about first. The instrument's zone plays the multi's program
        // for it already, so the buffer takes it from the store with nothing sent, unless the
        // buffer held an edit kept from program mode, which the instrument's zone still plays:
        // then (and for a program the store lacks) it takes it by the zone's own road, as a pick
        // of it on the zone's program control, which tells the instrument's zone to play it (the
        // multi, whose program for the zone it is already, is not marked changed). Then the
        // channel numbered like the zone becomes current as a press on its channel button makes
        // it (which asks the instrument for the program it plays there), and the program editor
        // opens on it.
        // A program that cannot come into the buffer (off line one the store lacks, or ID 0)
        // leaves it as it is, so an edit there is not asked about.
        const bool kept = !New_SetupModule::zoneProgramComes(program) || ProgramReplace::editing(channel, program);
        const MtnProgClass* buffer = Program_Banks_Module::editBufferOf(channel);
        const bool editPlayed = buffer && buffer->UnsavedEdits;
        if (!kept && !ProgramReplace::mayReplace(channel))
            return;
        if (!kept && (editPlayed || !New_SetupModule::bringZoneProgram(channel, program)))
            New_SetupModule::putZoneProgram(channel, program);
        MainWindowSeam::pressChannelButton(channel);
        TMAIN_Module::open("edit-program");
    };
    page(20);
    Butt10 = makeButton(this, true, "EQ + COMP", QRect(-122, 424, 88, 20), 11, pageText, 100);
    TimSum.setSingleShot(true);
    TimSum.setInterval(300);
    connect(&TimSum, &QTimer::timeout, this, [this] { TimSum_Action(); });
    SwZones = new JustCont(this);
    SwZones->setGeometry(19, 32, 70, 20);
    SwZones->CommandType = 2;
    SwZones->Align = 1;
    SwZones->ValueLabWidth = 70;
    SwZones->setFocusPolicy(Qt::StrongFocus);
    SwZones->ValueChanged = [](Int v) { editZone(v); };
    BevelButton1 = new QPushButton(QStringLiteral("Untitled"), this);
    BevelButton1->setGeometry(0, -55, 60, 22);
    BevelButton1->setVisible(false);
    BevelButton1->setEnabled(false);
    connect(BevelButton1, &QPushButton::clicked, this, [] {
        DumpReq_Module::ASK_SETUP_BASE(0);
        New_SetupModule::FinishMakeNRPNS();
    });
    LCD = new LCDClass(this);
    LCD->setGeometry(19, 2, 220, 20);
    // The multi's name: one slot over the whole display, 13 points, not bold.
    LCD->Add_Label(0, 0, 220, 20, true, 13, false, Qt::white);
    for (Int i : {6, 21, 5})
        page(i);
    TimerRQ.setSingleShot(true);
    TimerRQ.setInterval(1000);
    connect(&TimerRQ, &QTimer::timeout, this, [this] { TimerRQ_Action(); });
    PushButton1 = new QPushButton(QStringLiteral("Zone request"), this);
    PushButton1->setGeometry(919, -55, 80, 22);
    connect(PushButton1, &QPushButton::clicked, this, [] { DumpReq_Module::ASK_SETUP_ZONE(0, D::CUR_CHANNEL); });
    for (Int i : {22, 23})
        page(i);
    ButCCseq = makeButton(this, true, "CC SEQ", QRect(9, 496, 88, 20), 11, pageText, 100);
    ButCCseq->Click = [] { TMAIN_Module::open("multi-cc-seq", 713); };
    BevelButton3 = new QPushButton(QStringLiteral("TSA-O-RAMA"), this);
    BevelButton3->setGeometry(580, -55, 106, 22);
    connect(BevelButton3, &QPushButton::clicked, this, [] { TMAIN_Module::open("tsa-o-rama"); });
    PushButton2 = new QPushButton(QStringLiteral("Base request"), this);
    PushButton2->setGeometry(817, -55, 80, 22);
    connect(PushButton2, &QPushButton::clicked, this, [] { DumpReq_Module::ASK_SETUP_ZONE(0, D::CUR_CHANNEL); });
    TimerSTAT.setSingleShot(true);
    TimerSTAT.setInterval(1000);
    connect(&TimerSTAT, &QTimer::timeout, this, [this] { TimerSTAT_Action(); });
    Stat = new QLabel(QStringLiteral("-"), this); // a status text replaces the dash, and clears a second later
    Stat->setGeometry(585, 1, 330, 18);
    QFont f = Stat->font();
    f.setPixelSize(10);
    Stat->setFont(f);
    Stat->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    page(24);
}

void SetupWin::arrangeColumn()
{
    ButCCseq->move(butt_[0]->x(), ButCCseq->y());
    ButCCseq->setVisible(true);
    Button_Class* knob = butt_[22];
    knob->SetCaption("KNOB");
    knob->move(butt_[20]->x(), knob->y());
    knob->setVisible(true);
    butt_[23]->setVisible(true);
    butt_[24]->setVisible(true);
    butt_[4]->SetCaption("SW. PEDAL");
    const std::pair<Int, int> tops[] = {{0, 64},   {8, 95},   {1, 155},  {4, 185},  {5, 215},  {21, 245}, {3, 275},
                                        {2, 305},  {22, 335}, {20, 365}, {24, 395}, {23, 425}, {6, 480}};
    for (auto [i, top] : tops)
        butt_[i]->move(butt_[i]->x(), top);
    ButCCseq->move(ButCCseq->x(), 510);
}

void SetupWin::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (opened_)
        return;
    opened_ = true;
    const Int before = D::CUR_CHANNEL;
    D::CUR_CHANNEL = 0;
    arrangeColumn();
    butZ_[0]->mValue = true;
    if (Program_Banks_Module::MtnSET)
        Program_Banks_Module::MtnSET->Display_Base();
    else
        set_Buttons();
    Display_Zone(D::CUR_CHANNEL);
    // The window opens on zone 1: a switch of zone, which the windows showing the current zone's
    // program follow.
    if (before != D::CUR_CHANNEL && New_SetupModule::pageHooks().zoneChosen)
        New_SetupModule::pageHooks().zoneChosen(D::CUR_CHANNEL);
}

// ---- Accessors -------------------------------------------------------------------------------------------

Button_Class* SetupWin::Butt(Int index) const
{
    const auto it = butt_.find(index);
    return it == butt_.end() ? nullptr : it->second;
}

Button_Class* SetupWin::ButtM(Int index) const { return index >= 0 && index < 4 ? buttM_[index] : nullptr; }
Button_Class* SetupWin::ButZ(Int index) const { return index >= 0 && index < 16 ? butZ_[index] : nullptr; }

Int SetupWin::shownPage() const
{
    if (SetupCommonON)
        return 0;
    if (SetupRiffON)
        return 7;
    if (SetupRibbonOn)
        return 23;
    return shownController_;
}

MultiControllerPage* SetupWin::controllerPage(Int code) const
{
    const auto it = pages_.find(code);
    return it == pages_.end() ? nullptr : it->second;
}

bool SetupWin::controllerPageShown(Int code) const { return shownController_ == code && controllerPage(code); }

void SetupWin::refreshControllerPages(bool additional, Int zone, bool pads)
{
    (void)zone;
    MultiControllerPage* p = controllerPage(shownController_);
    if (!p || (!pads && shownController_ == kPadsPage))
        return;
    if (additional)
        p->Update_Addition();
    else
        p->Update_Controls();
}

// ---- Page switch ------------------------------------------------------------------------------------------

void SetupWin::DisplayCon(Int code)
{
    if (code == 6) {
        TMAIN_Module::open("multi-arp", 713);
        return;
    }
    if (code == 8) {
        TMAIN_Module::open("multi-fx");
        return;
    }
    // A tall page takes the zone strip's place; the others leave it above them.
    const MultiControllerPage::PageLayout* layout = MultiControllerPage::layoutFor(code);
    if (ZonePanel) {
        if ((layout && layout->tall) || code == 23)
            ZonePanel->HideMe();
        else if (!ZonePanel->isVisible())
            ZonePanel->RestoreMe();
    }
    // Every other page closes, in this order.
    auto closeController = [this, code](Int page) {
        if (shownController_ != page || code == page)
            return;
        if (MultiControllerPage* p = controllerPage(page))
            p->HideMe();
        shownController_ = -1;
    };
    if (SetupCommonON && code != 0) {
        SetupCommon->HideMe();
        SetupCommonON = false;
    }
    for (Int page : {1, 21, 24, 2, 22})
        closeController(page);
    if (SetupRibbonOn && code != 23) {
        SetupRibbon->HideMe();
        SetupRibbonOn = false;
    }
    for (Int page : {3, 4, 5})
        closeController(page);
    if (S::MultiFX_ON && code != 8)
        MultiFX::ifOpen([](MultiFX& w) { w.close(); });
    if (SetupRiffON && code != 7) {
        SetupRiff->HideMe();
        SetupRiffON = false;
    }
    closeController(20);

    switch (code) {
    case 0:
        if (SetupCommonON)
            return;
        if (!SetupCommon) {
            SetupCommon = new SetupCommonCon(this);
            SetupCommon->setGeometry(-1000, -50, SetupCommonCon::kWidth, SetupCommonCon::kHeight);
        }
        SetupCommon->ZIndex = D::CUR_CHANNEL;
        SetupCommon->UpdateCM();
        // The tempo is a field of zone 1, which is not asked for again while another zone is
        // current: without this the tempo controls would keep the clock source's visibility of
        // an earlier showing.
        SetupCommon->DisplayTEMPO();
        SetupCommon->RestoreMe();
        SetupCommonON = true;
        DumpReq_Module::ASK_MASTER_MIDI();
        return;
    case 7:
        if (SetupRiffON)
            return;
        if (!SetupRiff) {
            SetupRiff = new SetupRiffCon(this);
            SetupRiff->setGeometry(-1000, -50, SetupRiffCon::kWidth, SetupRiffCon::kHeight);
        }
        SetupRiff->ZIndex = D::CUR_CHANNEL;
        SetupRiff->UpdateRF(D::CUR_CHANNEL);
        SetupRiff->RestoreMe();
        SetupRiffON = true;
        return;
    case 9: TMAIN_Module::open("aux-fx"); return;
    case 23:
        // Refreshed and placed again at every choice, and the multi's base asked for.
        if (!SetupRibbon) {
            SetupRibbon = new SetupRibbonCon(this);
            SetupRibbon->move(-1000, -50);
        }
        SetupRibbon->ZIndex = D::CUR_CHANNEL;
        SetupRibbon->UpdateRBN_FROMBase();
        // The controller fields are redrawn when the first zone comes; until then they only
        // hide when that zone holds no record for them (they would show zeros as an assignment).
        SetupRibbon->showHeldFields();
        SetupRibbon->RestoreMe();
        SetupRibbonOn = true;
        DumpReq_Module::ASK_SETUP_BASE(0);
        return;
    default:
        if (layout) {
            if (shownController_ == code)
                return;
            MultiControllerPage*& p = pages_[code];
            if (!p) {
                p = new MultiControllerPage(*layout, this);
                p->move(-1000, -50);
            }
            p->Update_Controls();
            p->RestoreMe();
            p->raise();
            shownController_ = code;
        } else if (const char* name = controllerPageName(code)) {
            TMAIN_Module::open(std::string("multi-page-") + name, code);
        }
        return;
    }
}

void SetupWin::Select_Zone(Int zone)
{
    set_Buttons();
    if (SetupCommonON) {
        SetupCommon->ZIndex = zone;
        SetupCommon->UpdateCM();
    }
    // One page is shown at a time; the pads page keeps what it shows until the zone is shown again.
    refreshControllerPages(false, zone, false);
    if (SetupRibbonOn) {
        SetupRibbon->ZIndex = zone;
        SetupRibbon->UpdateRBN_FROMBase();
        SetupRibbon->UpdateRBN_FROMzone();
    }
    if (SetupRiffON) {
        SetupRiff->ZIndex = zone;
        SetupRiff->UpdateRF(D::CUR_CHANNEL);
    }
    SwZones->SetValue(D::CUR_CHANNEL);
}

void SetupWin::set_Buttons()
{
    const Int count = zoneCount();
    SwZones->SetMinMax(0, count - 1, true);
    // Windows repaint and timers run after each button.
    platform::LoopTurns turns(nullptr);
    for (Int i = 0; i < 16; ++i) {
        butZ_[i]->setVisible(i < count);
        turns.yield();
    }
    const Int cur = D::CUR_CHANNEL;
    Button_Class* current = ButZ(cur);
    if (!current)
        throw platform::NilObjectException("no zone button " + std::to_string(cur));
    if (!current->mValue)
        current->SetValue(true);
    for (Int j = 0; j < 16; ++j) {
        if (j != cur && butZ_[j]->mValue)
            butZ_[j]->SetValue(false);
        turns.yield();
    }
    // The chooser and the shown page name the zone the buttons hold down, by whatever road it
    // became current (a duplicated zone is current at once, a removal moves the current zone).
    SwZones->SetValue(cur);
    if (SetupCommonON && SetupCommon->ZIndex != cur) {
        SetupCommon->ZIndex = cur;
        SetupCommon->UpdateCM();
    }
    if (SetupRiffON && SetupRiff->ZIndex != cur) {
        SetupRiff->ZIndex = cur;
        SetupRiff->UpdateRF(cur);
    }
}

void SetupWin::showOrigin()
{
    const std::string line =
        Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET->Origin.line("the edit multi") : std::string();
    setWindowTitle(QString::fromStdString(line.empty() ? std::string("Multi") : "Multi - " + line));
}

void SetupWin::Display_Multi_Base(const std::string& text)
{
    showOrigin();
    LCD->SetCaption(0, text, 0, 0);
    set_Buttons();
    if (SetupCommonON)
        SetupCommon->UpdateCM();
    if (SetupRibbonOn) {
        SetupRibbon->UpdateRBN_FROMBase();
        DumpReq_Module::ASK_SETUP_ZONE(0, 0);
    }
}

void SetupWin::Display_Zone(Int zone)
{
    // A zone the image does not hold (its dump has not come, or the image is shorter than the
    // zone count it gives) is passed over: its fields would be read past the image's end.
    if (!Program_Banks_Module::MtnSET || zone < 0 || zone > Program_Banks_Module::MtnSET->read_ZONE_COUNT() - 1 ||
        !Program_Banks_Module::MtnSET->zoneHeld(zone))
        return;
    if (ZonePanel)
        ZonePanel->UpdateZN(zone);
    // One page shows at a time: the controller page shown, the ribbon or the riff.
    refreshControllerPages(false, zone);
    if (SetupRibbonOn)
        SetupRibbon->UpdateRBN_FROMzone();
    if (SetupRiffON)
        SetupRiff->UpdateRF(zone);
}

void SetupWin::Display_FX()
{
    if (S::MultiFX_ON)
        MultiFX::ifOpen([](MultiFX& w) { w.Multi_AFX->UpdateAFX(); });
}

void SetupWin::Status(const std::string& text)
{
    TimerSTAT.start();
    Stat->setText(QString::fromStdString(text));
}

void SetupWin::TimerSTAT_Action() { Stat->clear(); }

// ---- Activation -------------------------------------------------------------------------------------------

void SetupWin::Set_No_Dump(bool on)
{
    No_Dump_A = on;
    No_Dump_D = on;
    if (on)
        ++armings_;
}

void SetupWin::ActivateMe()
{
    setFocus();
    ++activationChanges_;
    NRPN_Module::NRPN_1 = 0;
    if (!No_Dump_A) {
        DumpReq_Module::ASK_SETUP_BASE(0);
        DumpReq_Module::ASK_SETUP_ZONE(0, D::CUR_CHANNEL);
    }
    Set_No_Dump(false);
    Mtn_MIDI_Module::Accept_Note = 2;
    SwZones->SetValue(D::CUR_CHANNEL);
}

void SetupWin::DeactivateMe()
{
    ++activationChanges_;
    if (!No_Dump_D)
        DumpReq_Module::ASK_SUMMARY_SETUP(0);
    Set_No_Dump(false);
    Mtn_MIDI_Module::Accept_Note = 0;
}

bool SetupWin::event(QEvent* e)
{
    // One activation, one ActivateMe: the window system can report the window active again
    // with no deactivation between (as a pop-up of the window closes), which is no new
    // activation and asks nothing again; likewise for a deactivation.
    if (e->type() == QEvent::WindowActivate && !active_) {
        active_ = true;
        ActivateMe();
    } else if (e->type() == QEvent::WindowDeactivate && active_) {
        active_ = false;
        DeactivateMe();
    }
    return QWidget::event(e);
}

// ---- Menus ------------------------------------------------------------------------------------------------

void SetupWin::ButtM_Click(Int index)
{
    Button_Class* b = ButtM(index);
    if (!b)
        return;
    const QPoint at = mapToGlobal(QPoint(b->x(), b->y() + b->height()));
    const Int zone = D::CUR_CHANNEL;
    Set_No_Dump(true);
    const int armings = armings_, changes = activationChanges_;
    switch (index) {
    case 0: Setup_Menu_Module::PopUpFile(zone, at.x(), at.y()); break;
    case 1: Setup_Menu_Module::PopUpZoneEdit(zone, at.x(), at.y()); break;
    case 2: Setup_Menu_Module::PopUpMIDI(zone, at.x(), at.y()); break;
    case 3: MainWindowSeam::writeStoredMulti(D::CUR_SetNo); break;
    default: break;
    }
    // A menu that took no activation from the window leaves the suppression unused: kept, it
    // would swallow the summary request of the window's next real leaving.
    if (armings_ == armings && activationChanges_ == changes)
        Set_No_Dump(false);
}

void SetupWin::TimSum_Action() { ButtM_Click(1); }

void SetupWin::TimerRQ_Action() { DumpReq_Module::ASK_SETUP_ZONE(0, D::CUR_CHANNEL); }

// ---- Hooks ------------------------------------------------------------------------------------------------

void SetupWin::installHooks()
{
    g_hooksOwner = this;
    S::SetupPageHooks& h = S::pageHooks();
    h.commonSetValue = [this](Int p) {
        if (SetupCommon)
            SetupCommon->Par_SetValueS(p);
    };
    h.commonSetVisible = [this](Int p, bool v) {
        if (SetupCommon)
            SetupCommon->Par_SetVisibleS(p, v);
    };
    h.riffPageShown = [this] { return SetupRiffON; };
    // The riff page follows an edit of its controls once it exists, also while another page is
    // shown: the page is kept when hidden, and shows the multi as it now is.
    h.riffSetValue = [this](Int p) {
        if (SetupRiff)
            SetupRiff->Par_SetValueS(p);
    };
    h.riffShowControls = [this](bool v) {
        if (SetupRiff)
            SetupRiff->HideCnt(v);
    };
    h.riffKeyBar = [this](int bar, Int low, Int high) {
        if (SetupRiff)
            SetupRiff->keyBar(bar, low, high);
    };
    h.riffTempoBoxes = [this](bool shown, Int bpm, Int fraction) {
        if (SetupRiff)
            SetupRiff->tempoBoxes(shown, bpm, fraction);
    };
    h.riffTempoBpm = [this](Int bpm) {
        if (SetupRiff)
            SetupRiff->tempoBpm(bpm);
    };
    h.riffPositionPart = [this](bool start, int part, Int value) {
        if (SetupRiffON)
            SetupRiff->positionPart(start, part, value);
    };
    h.riffStopBarRange = [this](Int min, Int max) {
        if (SetupRiffON)
            SetupRiff->stopBarRange(min, max);
    };
    h.ribbonPageShown = [this] { return SetupRibbonOn; };
    // A refresh of the zone shown reaches the ribbon page once it exists, also while another page
    // is shown (the page is kept when hidden); the whole-multi refresh asks ribbonPageShown first.
    h.ribbonSetValue = [this](Int p) {
        if (SetupRibbon)
            SetupRibbon->Par_SetValueS(p);
    };
    h.ribbonSectionSetValue = [this](int section, Int p) {
        if (SetupRibbonOn && SetupRibbon->Rib(section))
            SetupRibbon->Rib(section)->Par_SetValueS(p);
    };
    h.ribbonSectionsVisible = [this](bool three) {
        if (SetupRibbonOn)
            SetupRibbon->sectionsVisible(three);
    };
    h.zoneStripSetValue = [this](Int p, bool redraw) {
        if (ZonePanel)
            ZonePanel->Par_SetValueZn(p, redraw);
    };
    h.zoneKeyRange = [this](Int low, Int high) {
        if (ZonePanel)
            ZonePanel->ZoneKey->Set_Zone(low, high);
    };
    h.zoneVelocityRange = [this](Int bottom, Int top) {
        if (ZonePanel)
            ZonePanel->VelZone->Set_Zone(bottom, top);
    };
    h.controllerPageShown = [this](Int group) { return controllerPageShown(MultiControllerPage::codeForGroup(group)); };
    h.controllerPageUpdate = [this](Int page, Int param) {
        // Pads come as 4500 + bank; every other page by its group.
        const Int code = MultiControllerPage::codeForGroup(page >= 4500 && page <= 4503 ? 45 : page);
        if (MultiControllerPage* p = controllerPage(code))
            p->Update_Param(param);
    };
    ReceiveHooks::setupStatusLine = [this](const std::string& text) { Status(text); };
    ReceiveHooks::setupReceivedWhole = [this] { Set_No_Dump(true); };
    MIDI_IO::setNoteIndicator(2, {[this](int64_t, int64_t note) {
                                      if (ZonePanel && ZonePanel->isVisible())
                                          ZonePanel->NoteInd->set_Left(note);
                                  },
                                  [this] {
                                      if (ZonePanel)
                                          ZonePanel->NoteInd->Reset();
                                  }});
}

void SetupWin::clearHooks()
{
    if (g_hooksOwner != this)
        return;
    g_hooksOwner = nullptr;
    S::SetupPageHooks& h = S::pageHooks();
    h.commonSetValue = nullptr;
    h.commonSetVisible = nullptr;
    h.riffPageShown = nullptr;
    h.riffSetValue = nullptr;
    h.riffShowControls = nullptr;
    h.riffKeyBar = nullptr;
    h.riffTempoBoxes = nullptr;
    h.riffTempoBpm = nullptr;
    h.riffPositionPart = nullptr;
    h.riffStopBarRange = nullptr;
    h.ribbonPageShown = nullptr;
    h.ribbonSetValue = nullptr;
    h.ribbonSectionSetValue = nullptr;
    h.ribbonSectionsVisible = nullptr;
    h.zoneStripSetValue = nullptr;
    h.zoneKeyRange = nullptr;
    h.zoneVelocityRange = nullptr;
    h.controllerPageShown = nullptr;
    h.controllerPageUpdate = nullptr;
    MIDI_IO::setNoteIndicator(2, {});
    ReceiveHooks::setupStatusLine = nullptr;
    ReceiveHooks::setupReceivedWhole = nullptr;
}

// ---- Keys, painting, closing --------------------------------------------------------------------------------

void SetupWin::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, D::CUR_CHANNEL, e))
        QWidget::keyPressEvent(e);
}

void SetupWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
    p.setPen(QColor(207, 207, 207));
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(25, 144, QStringLiteral("Controls:"));
    p.drawText(14, butt_.at(6)->y() - 12, QStringLiteral("Arp/Sequence:"));
}

void SetupWin::closeEvent(QCloseEvent* e)
{
    Mtn_MIDI_Module::Accept_Note = 0;
    // The arpeggiator window belongs to the multi window while it is open.
    if (D::ArpEdit_ON)
        ArpEdit::ifOpen([](ArpEdit& w) { w.close(); });
    forgetInstance();
    QWidget::closeEvent(e);
}

std::string SetupWin::PrintButts()
{
    std::string text;
    // The editor's line end (set at start-up).
    const std::string& nl = D::NL;
    // The event loop runs on every pass (user input waits: the window and its buttons stay).
    platform::LongLoop loop;
    for (Int i = 0; i <= 50; ++i) {
        Button_Class* b = Butt(i);
        if (b && b->isVisibleTo(this))
            text += "Butt(" + std::to_string(i) + ").top = " + std::to_string(b->y()) + "//" + b->Caption + nl;
        if (loop.accepted())
            loop.yield();
    }
    if (auto* c = QGuiApplication::clipboard())
        c->setText(QString::fromStdString(text));
    platform::beep();
    return text;
}
