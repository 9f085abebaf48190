#include "editors/organ/ZuvWin.h"
#include "platform/Exceptions.h"
#include "platform/EventLoop.h"

#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "editors/shell/Openers.h"
#include "controls/Button_Class.h"
#include "controls/CaptionBadge.h"
#include "controls/ColourScheme.h"
#include "controls/ControlHost.h"
#include "controls/EnvASRClass.h"
#include "controls/LCDClass.h"
#include "controls/LscrollClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ValuePopups.h"
#include "editors/layer/FunWinCon.h"
#include "editors/layer/RenWin.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/organ/OrganPanels.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/Program_Menu_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MixerViews.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "tables/OrganDescriptors.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>

namespace D = Declaration_Module;
namespace NP = New_ProgramModule;
namespace H = ProgramPageHooks;
using organpanels::Set;
using Int = int64_t;

namespace {

constexpr int kChainGiveUpMs = 3000;


struct PageButton {
    int index;
    const char* caption;
    int left;
};
constexpr PageButton kPageButtons[] = {{0, "Tone Wheel", 443}, {1, "Program FX", 522}, {2, "Drawbars", 599},
                                       {3, "Perc Click", 676}, {4, "Pitch Amp", 753},  {5, "ASR LFO", 830},
                                       {6, "Functions", 907}};
// The row each page button brings to the top.
constexpr Int kSectionOf[7] = {0, 1, 2, 3, 5, 6, 8};

struct FunctionButton {
    int index;
    const char* caption;
    int left, top;
};
constexpr FunctionButton kFunctionButtons[] = {{1, "File", 29, 10}, {0, "Edit", 77, 10}, {5, "Write", 125, 10}, {6, "Params", 29, 30}};

bool organProgramOnCurrentChannel()
{
    return D::CUR_CHANNEL >= 0 && D::CUR_CHANNEL < 16 && D::Zuv_MODE[static_cast<std::size_t>(D::CUR_CHANNEL)];
}

} // namespace

// ---- The window's program-global part ----

class ZuvWin::Globals : public H::GlobalsPanel {
public:
    explicit Globals(ZuvWin& w) : w_(w) {}
    void setAsr2AlternativeColours(bool on) override { w_.EnvASR(1)->AltCol = on; }
    void paintAsr2() override { w_.EnvASR(1)->Paint_Me(true); }
    void setAsrBadgeVisible(bool v) override { w_.GLASR->setVisible(v); }
    void setLfoBadgeVisible(bool v) override { w_.GLLFO->setVisible(v); }
    void setAsr2CaptionVisible(bool v) override { w_.ASRCap(2)->setVisible(v); }
    void selectProgramSet(bool program) override
    {
        w_.LRC_ASRP->selectProgramSet(program);
        w_.LRC_LFO2->selectProgramSet(program);
        w_.LRC_Fun->Initialize();
    }
    void setFunctionRowLabel(int row, const std::string& caption, uint32_t rgb) override
    {
        w_.LRC_Fun->setRowLabel(row, caption, rgb);
    }
    void repaintCommon(Int n) override { w_.Par_SetValueC(n); }
    void repaintLayer(Int n) override { w_.Par_SetValueL(n); }

private:
    ZuvWin& w_;
};

// ---- Making ----

ZuvWin::~ZuvWin()
{
    // The hooks lead into this window, unless a newer window has taken them.
    ZuvWin* current = existing();
    if (current && current != this)
        return;
    // Gone without a close: it is open no longer.
    D::ZuvWin_win = false;
    H::hooks().organDeferSend = nullptr;
    for (organpanels::OrganPanel* p : std::initializer_list<organpanels::OrganPanel*>{
             ZvC_ToneWh, ZvC_EQ, ZvC_Output, ZvC_DrawBar, ZvC_Percus, ZvC_Misc, ZvC_ModWin})
        if (p)
            p->closePanel();
}

ZuvWin::ZuvWin() : QWidget(nullptr), globals_(std::make_unique<Globals>(*this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zuv Edit"));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setMinimumSize(64, 64);
    // The window opens as high as it may grow: 740 shows the tone wheels down to the drawbars.
    setMaximumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    // The open flag and the mode change's closing are the window's own (isOpenEvenHidden): the
    // pattern's follow the showing, and this window stays open while its activation hides it.
    attachWindow(this, {});
    static const char modeCloser = 0;
    registerModeCloser(&modeCloser, 20, [] { ifOpenEvenHidden([](ZuvWin& w) { w.close(); }); });

    buildForm();
    openControls();

    incoming_.organValue = [](Int ch, Int p) { return NP::PRG_Zuv[static_cast<std::size_t>(ch)][static_cast<std::size_t>(p)]; };
    incoming_.organSetValue = [](Int ch, Int p, Int v) { NP::PRG_Zuv_SET(ch, p, v); };
    incoming_.organAssigned = [](Int controller, Int parameter) {
        const Int ch = D::CUR_CHANNEL;
        const auto entry = H::call<std::optional<Int>>(H::hooks().VP_Zuv_Map, "the info page's organ map", ch, parameter);
        const auto& p = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(std::clamp<Int>(ch, 0, 15))];
        // Only an entry the program's table holds assigns a controller.
        return entry && p && *entry >= 0 && *entry < p->VP_Item_Count_VP() && p->VP_vp_midi_cc(*entry) == controller;
    };
    incoming_.organRepaint = [this](Int parameter, bool deferred) {
        if (deferred)
            markReceived(parameter);
        else
            Par_SetValueK(parameter);
    };
    installWindowHooks();
    Event_Open();
}

void ZuvWin::buildForm()
{
    // The form's controls, each made in its turn, at its place with its values: the top bar and
    // its buttons and display, the ASR and LFO pages with their graphics and captions, the
    // functions page, the panels, the hidden buttons above the content, the two timers, the
    // scroll bar. Nothing opens before every control is made (openControls).
    using namespace organpanels;
    MoonC1 = new MoonPanelClass(this);
    MoonC1->setGeometry(4, 2, 1024, 56);
    MoonC1->Caption = "Zuv";
    MoonC1->Textsize = 16;
    MoonC1->CapLeft = 26;
    MoonC1->CapTop = 21;
    // Children of the bar: their places are window places less the bar's corner.
    auto onBar = [](int left, int top) { return QPoint(left - 4, top - 2); };
    auto pageButton = [&](int index) {
        const PageButton& pb = kPageButtons[index];
        auto* b = new Button_Class(MoonC1);
        b->setGeometry(QRect(onBar(pb.left, 28), QSize(76, 18)));
        formButton(*b, pb.caption, 15, 30, 50);
        wirePageButton(*b, index);
    };
    auto functionButton = [&](const FunctionButton& fb) {
        auto* b = new Button_Class(MoonC1);
        b->setGeometry(QRect(onBar(fb.left, fb.top), QSize(48, 17)));
        const bool params = fb.index == 6;
        formButton(*b, fb.caption, params ? 50 : 35, params ? 10 : 35, params ? 50 : 35);
        if (params)
            b->setToolTip(QStringLiteral("Program Virtual Parameters "));
        const Int i = fb.index;
        b->Click = [this, i] { ButF_Click(i); };
        butF_[static_cast<std::size_t>(i)] = b;
    };
    for (int index : {4, 3, 0, 2})
        pageButton(index);
    for (const FunctionButton& fb : kFunctionButtons)
        functionButton(fb);
    LCD = new LCDClass(MoonC1);
    LCD->setGeometry(QRect(onBar(196, 10), QSize(222, 38)));
    LCD->Click = [this](Int slot) { LCD_Click(slot); };
    for (int index : {5, 6, 1})
        pageButton(index);
    ButARP = new Button_Class(MoonC1);
    ButARP->setGeometry(QRect(onBar(77, 30), QSize(48, 17)));
    formButton(*ButARP, "Arp", 50, 10, 50);
    ButARP->Click = [] { TMAIN_Module::open("program-arp"); };

    LRC_ASRP = new layerpages::LRC_ASRPCon(this);
    LRC_ASRP->setGeometry(0, 800, 1004, 210);
    for (int i = 0; i < 2; ++i) {
        auto* a = new EnvASRClass(LRC_ASRP);
        a->MaxX = 249;
        a->MaxY = 100;
        a->MinY = 0;
        a->setGeometry(i == 0 ? 269 : 769, 64, 205, 48);
        a->ValueChangedX = [this, i](Int point, Int v) { EnvASR_ValueChangedX(i, point, v); };
        envASR_[static_cast<std::size_t>(i)] = a;
    }
    // The badges draw their own texts ("GLB:", "ASR 1", "ASR 2", "GLOBAL"); the program-global
    // display only shows and hides them.
    GLASR = new CaptionBadge(LRC_ASRP, QStringLiteral("GLB:"), QColor(0x0D, 0xB7, 0xCA), 11, false);
    GLASR->setGeometry(524, 40, 44, 15);
    GLASR->hide();
    for (int i = 1; i <= 2; ++i) {
        auto* cap = new CaptionBadge(LRC_ASRP, QStringLiteral("ASR %1").arg(i), QColor(0xE5, 0xE5, 0xE5), 11, true);
        cap->setGeometry(i == 1 ? 22 : 522, 10, 44, 15);
        asrCap_[static_cast<std::size_t>(i)] = cap;
    }
    LRC_LFO2 = new layerpages::LRC_LFO2P(this);
    LRC_LFO2->setGeometry(500, 670, 467, 103);
    GLLFO = new CaptionBadge(LRC_LFO2, QStringLiteral("GLOBAL"), QColor(0x0D, 0xB7, 0xCA), 11, false);
    GLLFO->setGeometry(10, 40, 55, 15);
    GLLFO->hide();
    LRC_LFO1 = new layerpages::LRC_LFO1P(this);
    LRC_LFO1->setGeometry(4, 668, 467, 103);
    // It opens itself, where the layer editor's page rectangle puts it, also in this window.
    LRC_Fun = new FunWinCon(this);

    ZvC_ToneWh = new ZvC_ToneWhCon(this);
    ZvC_ToneWh->setGeometry(4, 62, 327, 210);
    CMN_FX = new CMN_FXCon(1, this);
    CMN_FX->setGeometry(4, 276, 1004, 107);
    // "Perc / KeyC" and the sound generator button lie above the content and are never in view.
    butCT_[7] = new Button_Class(this);
    butCT_[7]->setGeometry(443, -55, 79, 18);
    formButton(*butCT_[7], "Perc / KeyC", 15, 30, 50);
    wirePageButton(*butCT_[7], 7);
    butSG_ = new Button_Class(this);
    butSG_->setGeometry(561, -54, 158, 17);
    formButton(*butSG_, "Zuv Sound Generator", 35, 35, 35);
    ZvC_ModWin = new TRC_DspCon(this);
    ZvC_ModWin->setGeometry(12, 1236, 24, 210);
    ZvC_EQ = new ZvC_EQCon(this);
    ZvC_EQ->setGeometry(356, 62, 648, 210);
    ZvC_DrawBar = new ZvC_DrawBarCon(this);
    ZvC_DrawBar->setGeometry(290, 387, 718, 280);
    ZvC_Misc = new ZvC_MiscCon(this);
    ZvC_Misc->setGeometry(4, 1472, 611, 210);

    TimCC = new platform::Timer(this, 10, platform::Timer::Mode::Off);
    TimCC->setAction([this] { TimCC_Action(); });
    ParTimer = new platform::Timer(this, 100, platform::Timer::Mode::Off);
    ParTimer->setAction([this] { ParTimer_Action(); });

    ScrollMe = new LscrollClass(this);
    ScrollMe->Orient = 0;
    ScrollMe->Max = kRows - 1;
    ScrollMe->LargeChange = 1;
    ScrollMe->setGeometry(1012, kContentTop, 16, 56);
    ScrollMe->Changed = [this] { ArrControls(ScrollMe->Value); };
    ZvC_Percus = new ZvC_PercCon(this);
    ZvC_Percus->setGeometry(0, 1731, 830, 350);
    ZvC_Output = new ZvC_OutputCon(this);
    ZvC_Output->setGeometry(12, 395, 266, 261);
}

void ZuvWin::formButton(Button_Class& b, const char* caption, Int rc, Int gc, Int bc)
{
    b.SetCaption(caption);
    b.FontSize = 10;
    b.TextColor = QColor(0xDD, 0xDD, 0xDD);
    b.RC = rc;
    b.GC = gc;
    b.BC = bc;
    buttons_.push_back(&b);
}

void ZuvWin::wirePageButton(Button_Class& b, int index)
{
    const Int i = index;
    b.Click = [this, i] { ButCT_Click(i); };
    butCT_[static_cast<std::size_t>(index)] = &b;
    b.installEventFilter(this);
}

void ZuvWin::openControls()
{
    // Every button of the window opens in colour scheme 87 (its style, caption colour and height).
    const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(87);
    for (Button_Class* b : buttons_) {
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(static_cast<QRgb>(s.textColor));
        b->resize(b->width(), static_cast<int>(s.height));
    }
    // The program-name display: the name, the main and the sub-category.
    LCD->Add_Label(0, 0, 280, 20, false, 14, true, QColor(0xFF, 0xFF, 0xFF));
    LCD->Add_Label(3, 21, 104, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD->Add_Label(120, 21, 90, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LRC_ASRP->open();
    for (EnvASRClass* a : envASR_)
        a->Initialize(a->x(), a->y(), a->width(), a->height());
    LRC_LFO2->open();
    LRC_LFO1->open();
    CMN_FX->Initialize();
    for (organpanels::OrganPanel* p : std::initializer_list<organpanels::OrganPanel*>{
             ZvC_ToneWh, ZvC_ModWin, ZvC_EQ, ZvC_DrawBar, ZvC_Misc, ZvC_Percus, ZvC_Output}) {
        p->handOff = [this](QvrVirPRGCont& c) { SlowParChange(c); };
        p->open();
    }
}

EnvASRClass* ZuvWin::EnvASR(Int index) const
{
    return index >= 0 && index < static_cast<Int>(envASR_.size()) ? envASR_[static_cast<std::size_t>(index)] : nullptr;
}

QWidget* ZuvWin::ASRCap(Int index) const
{
    return index >= 0 && index < static_cast<Int>(asrCap_.size()) ? asrCap_[static_cast<std::size_t>(index)] : nullptr;
}

ProgramPageHooks::GlobalsPanel* ZuvWin::globalsPanel() { return globals_.get(); }

void ZuvWin::installWindowHooks()
{
    // The hooks that need this window's own state; the others are installed once (install()).
    H::hooks().organDeferSend = [this](Int ch, Int p) { deferOrganSend(ch, p); };
}

void ZuvWin::Event_Open()
{
    butSG_->hide();
    ArrControls(0);
    ResizeMe();
    opened_ = true;
}

Button_Class* ZuvWin::ButCT(Int index) const
{
    return index >= 0 && index < static_cast<Int>(butCT_.size()) ? butCT_[static_cast<std::size_t>(index)] : nullptr;
}

Button_Class* ZuvWin::ButF(Int index) const
{
    return index >= 0 && index < static_cast<Int>(butF_.size()) ? butF_[static_cast<std::size_t>(index)] : nullptr;
}

// ---- Arrangement ----

std::vector<QWidget*> ZuvWin::rowWidgets(int row) const
{
    switch (row) {
    case 0: return {ZvC_ToneWh, ZvC_EQ};
    case 1: return {CMN_FX};
    case 2: return {ZvC_DrawBar, ZvC_Output};
    case 3: return {ZvC_Percus};
    case 4: return {ZvC_Misc};
    case 5: return {ZvC_ModWin};
    case 6: return {LRC_ASRP};
    case 7: return {LRC_LFO1, LRC_LFO2};
    case 8: return {LRC_Fun};
    default: return {};
    }
}

void ZuvWin::ArrControls(Int row)
{
    // A row the row tops do not hold raises (OutOfBoundsException).
    if (row < 0 || row >= static_cast<Int>(Zv_BoundsModule::ZvC_Y.size()))
        throw platform::OutOfBoundsException("no organ panel row " + std::to_string(row));
    const Int offset = kContentTop - Zv_BoundsModule::ZvC_Y[static_cast<std::size_t>(row)];
    // The tops of the twelve rows first (the last three hold no panel), with a turn of the event
    // loop after each; then the nine rows of panels are moved.
    std::array<Int, 12> tops{};
    platform::LoopTurns turns(nullptr);
    for (std::size_t k = 0; k < tops.size(); ++k) {
        tops[k] = Zv_BoundsModule::ZvC_Y[k] + offset;
        turns.yield();
    }
    for (int k = 0; k < kRows; ++k) {
        const Int top = tops[static_cast<std::size_t>(k)];
        const bool inView = top > kContentTop - 1;
        if (k == 8 && inView)
            LRC_Fun->Initialize();
        for (QWidget* w : rowWidgets(k))
            if (w)
                w->move(w->x(), inView ? static_cast<int>(top) : kOut);
        if (k == 3 && inView)
            ZvC_Percus->DisplayMe();
    }
}

void ZuvWin::ResizeMe()
{
    if (ScrollMe)
        ScrollMe->resize(ScrollMe->width(), std::max(1, height() - ScrollMe->y() - 18));
}

// ---- Display ----

void ZuvWin::DisplayZv()
{
    static const std::vector<Int> order = [] {
        std::vector<Int> o;
        auto range = [&](Int a, Int b) {
            for (Int n = a; n <= b; ++n)
                o.push_back(n);
        };
        range(28, 37);
        for (Int n : {64, 65, 85, 25, 3, 13, 23, 7, 8})
            o.push_back(n);
        range(72, 80);
        range(14, 22);
        for (Int n : {5, 12, 67, 68, 69, 70, 24, 87})
            o.push_back(n);
        range(40, 63);
        for (Int n : {9, 66, 81, 82, 83})
            o.push_back(n);
        return o;
    }();
    // Each panel is drawn once for what is shown, however many of its controls change; the event
    // loop has a turn after each parameter.
    const auto batch = ControlHost::RepaintBatch::whileShown(*this);
    platform::LoopTurns turns(nullptr);
    for (Int n : order) {
        Par_SetValueK(n);
        turns.yield();
    }
}

void ZuvWin::DisplayLayer()
{
    // Each panel is drawn once for what is shown, however many of its controls change.
    const auto batch = ControlHost::RepaintBatch::whileShown(*this);
    // The event loop has a turn after each parameter.
    platform::LoopTurns turns(nullptr);
    const auto show = [&](Int n) {
        Par_SetValueL(n);
        turns.yield();
    };
    show(0);
    show(2);
    for (Int n = 210; n <= 228; ++n)
        show(n);
    for (Int n : {76, 22, 23})
        show(n);
    for (Int n = 96; n <= 100; ++n)
        show(n);
    for (Int n = 86; n <= 95; ++n)
        show(n);
    NP::PRGGLB_SET_K();
}

void ZuvWin::DisplayCOM(Int)
{
    // Each panel is drawn once for what is shown, however many of its controls change.
    const auto batch = ControlHost::RepaintBatch::whileShown(*this);
    for (Int n : {84, 96, 108, 176, 177, 86, 87, 90, 91, 83, 186, 187, 95, 107, 100, 37, 53, 55, 57, 58})
        Par_SetValueC(n);
}

void ZuvWin::Par_SetValueK(Int n)
{
    const QvrVirPRGCont* c = NP::QVRZuv(n);
    if (!c)
        return;
    switch (c->Group) {
    case descriptors::kGroupToneWheel: ZvC_ToneWh->Par_SetValueK(n); break;
    case descriptors::kGroupOrganEq: ZvC_EQ->Par_SetValueK(n); break;
    // The percussion panel too: without it a program part received while the panel is in view
    // would leave its controls showing the former program's values until the panel is placed
    // again.
    case descriptors::kGroupPercussion: ZvC_Percus->Par_SetValueK(n); break;
    case descriptors::kGroupOrganMisc: ZvC_Misc->Par_SetValueK(n); break;
    case descriptors::kGroupDrawbars: {
        ZvC_DrawBar->Par_SetValueK(n);
        if (n == 7) {
            // "LIVE" hides the drawbars: the instrument's own drawbars play.
            const bool live = NP::PRG_Zuv[static_cast<std::size_t>(std::clamp<Int>(D::CUR_CHANNEL, 0, 15))][7] == 1;
            platform::LoopTurns turns(nullptr);
            for (Int m = 72; m <= 80; ++m) {
                ZvC_DrawBar->Par_SetVisibleK(m, !live);
                turns.yield();
            }
        }
        break;
    }
    default: break;
    }
}

void ZuvWin::Par_SetValueC(Int n)
{
    const QvrVirPRGCont* c = NP::QVRCOM(n);
    if (!c)
        return;
    switch (c->Group) {
    case 101:
    case 111:
    case descriptors::kGroupToneWheel: ZvC_ToneWh->Par_SetValueC(n); break;
    case 113: ZvC_Output->Par_SetValueC(n); break;
    case 121:
    case 122: CMN_FX->Par_SetValue(n); break;
    case 115: LRC_ASRP->Par_SetValueC(n); break;
    case 116:
        LRC_ASRP->Par_SetValueC(n);
        envelopeFollows(1, n - 62, NP::PRG_COM[static_cast<std::size_t>(D::CUR_CHANNEL)][static_cast<std::size_t>(n)]);
        break;
    case 119: LRC_Fun->Par_SetValueC(n); break;
    case 123: LRC_LFO2->Par_SetValueC(n); break;
    default: break;
    }
}

void ZuvWin::Par_SetValueL(Int n)
{
    const QvrVirPRGCont* c = NP::QVRLAY(n);
    if (!c)
        return;
    const auto ch = static_cast<std::size_t>(std::clamp<Int>(D::CUR_CHANNEL, 0, 15));
    const auto layer = static_cast<std::size_t>(std::clamp<Int>(D::CUR_LAYER, 0, NP::kCacheLayers - 1));
    auto layerValue = [&] { return NP::PRG_LAY[ch][layer][static_cast<std::size_t>(n)]; };
    switch (c->Group) {
    case descriptors::kGroupToneWheel: ZvC_ToneWh->Par_SetValueL(n); break;
    case 113: ZvC_Output->Par_SetValueLL(n); break;
    case descriptors::kGroupOrganDsp: ZvC_ModWin->Par_SetValueLL(n); break;
    case descriptors::kGroupOrganMisc: ZvC_Misc->Par_SetValueL(n); break;
    case 311: LRC_ASRP->Par_SetValueL(n); break;
    case 313:
        LRC_ASRP->Par_SetValueL(n);
        envelopeFollows(0, n - 87, layerValue());
        break;
    case 315:
        LRC_ASRP->Par_SetValueL(n);
        envelopeFollows(1, n - 92, layerValue());
        break;
    case 357: LRC_LFO1->Par_SetValueL(n); break;
    case 361: LRC_LFO2->Par_SetValueL(n); break;
    case 349: LRC_Fun->Par_SetValueL(n); break;
    default: break;
    }
}

void ZuvWin::Par_SetVisibleK(Int n, bool visible)
{
    const QvrVirPRGCont* c = NP::QVRZuv(n);
    if (c && c->Group == descriptors::kGroupDrawbars)
        ZvC_DrawBar->Par_SetVisibleK(n, visible);
}

void ZuvWin::envelopeFollows(int graphic, Int segment, Int value)
{
    EnvASRClass* e = EnvASR(graphic);
    e->SetValueX(segment, value);
    e->Paint_Me(true);
}

// ---- Received drawbars and deferred sends ----

void ZuvWin::markReceived(Int parameter)
{
    if (parameter < 0 || parameter > 100)
        return;
    Dirty[static_cast<std::size_t>(parameter)] = true;
    // A burst of controllers is repainted once, 10 ms after the first of it.
    if (TimCC->mode() == platform::Timer::Mode::Off)
        TimCC->setMode(platform::Timer::Mode::Single);
}

void ZuvWin::TimCC_Action()
{
    TimCC->setMode(platform::Timer::Mode::Off);
    // A drawbar once received stays marked for the window's life: every run repaints each
    // marked control from the cache.
    platform::LoopTurns turns(nullptr);
    for (Int n = 0; n <= 100; ++n) {
        if (Dirty[static_cast<std::size_t>(n)])
            Par_SetValueK(n);
        turns.yield();
    }
}

void ZuvWin::SlowParChange(QvrVirPRGCont& control)
{
    const bool organ = control.DomainType == descriptors::kDomainOrgan;
    hold(control, D::CUR_CHANNEL, organ ? 0 : D::CUR_LAYER);
}

void ZuvWin::deferOrganSend(Int channel, Int parameter)
{
    if (QvrVirPRGCont* c = NP::QVRZuv(parameter))
        hold(*c, channel, 0);
}

void ZuvWin::hold(QvrVirPRGCont& control, Int channel, Int layer)
{
    // The value the edit left: what goes out, even when a program part that arrives meanwhile
    // (an answer to an older request) shows the instrument's earlier value.
    Int value = control.mValue;
    if (channel >= 0 && channel < NP::kChannels && control.xIndex >= 0) {
        const auto ch = static_cast<std::size_t>(channel);
        const auto i = static_cast<std::size_t>(control.xIndex);
        if (control.DomainType == descriptors::kDomainOrgan && i < NP::PRG_Zuv[ch].size())
            value = NP::PRG_Zuv[ch][i];
        else if (control.DomainType == descriptors::kDomainCommon && i < NP::PRG_COM[ch].size())
            value = NP::PRG_COM[ch][i];
        else if (control.DomainType == descriptors::kDomainLayer && i < NP::PRG_LAY[ch][0].size())
            value = NP::PRG_LAY[ch][static_cast<std::size_t>(std::clamp<Int>(layer, 0, NP::kCacheLayers - 1))][i];
    }
    // Every control handed off waits for its send, not only the last one: a second control
    // handed off before the timer fired would otherwise never send the value its drag held back
    // (the instrument would miss that edit).
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.control == &control && p.channel == channel && p.layer == layer;
    });
    if (it != pending_.end())
        it->value = value;
    else
        pending_.push_back({&control, channel, layer, value});
    // The first hand-over sets the deadline: during a long drag the value still goes out every
    // period, and the last one once the hand lets go.
    if (ParTimer->mode() == platform::Timer::Mode::Off)
        ParTimer->setMode(platform::Timer::Mode::Single);
}

void ZuvWin::ParTimer_Action()
{
    ParTimer->setMode(platform::Timer::Mode::Off);
    std::vector<Pending> due;
    due.swap(pending_);
    for (const Pending& p : due)
        p.control->CEXE_ValueChanging(p.channel, p.layer, p.control->xIndex, p.value);
}

// ---- Activation ----

bool ZuvWin::isOpenEvenHidden() { return D::ZuvWin_win && exists(); }

bool ZuvWin::requestChainRunning() const
{
    return chainRunning_ && chainClock_.isValid() && chainClock_.elapsed() < kChainGiveUpMs;
}

void ZuvWin::Event_Activate()
{
    MixerViews::programEditorActivated();
    for (Int n : {86, 87})
        if (QvrVirPRGCont* c = NP::QVRCOM(n))
            c->BackStyle = 2;
    if (!organProgramOnCurrentChannel()) {
        // Hidden, not closed: it stays open (ZuvWin_win) and keeps taking repaints.
        hide();
        return;
    }
    controls::setCur_Form(this);
    D::CUR_LAYER = 0;
    // Edits still waiting go out first, so what the instrument answers holds them.
    if (!pending_.empty())
        ParTimer_Action();
    if (NoDump) {
        NoDump = false;
    } else {
        // Every activation asks for the program again: common part, organ part, layer 0, virtual
        // parameter table. The chain is tracked so that a caller can tell when its last part came.
        chainRunning_ = true;
        chainClock_.start();
        DumpReq_Module::ASK_PROGRAM_COMM(0, D::CUR_CHANNEL);
    }
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    MainWindowSeam::frontEditor(102);
}

// ---- ProgramViews ----

void ZuvWin::closeOrganWindow() { close(); }

void ZuvWin::showOrganCommon(Int channel, const std::vector<std::string>& captions, Int main, Int sub)
{
    std::vector<std::string> texts(captions.begin(), captions.begin() + std::min<std::size_t>(3, captions.size()));
    LCD->SetCaptions(texts, main, sub);
    DisplayCOM(channel);
}

void ZuvWin::organDisplayLayer(const std::array<Int, 501>&) { DisplayLayer(); }

void ZuvWin::organDisplayZv()
{
    DisplayZv();
    chainRunning_ = false;
}

// ---- Buttons, display, envelopes ----

void ZuvWin::ButCT_Click(Int index)
{
    const Int section = index >= 0 && index < 7 ? kSectionOf[index] : 0;
    ArrControls(section);
    ScrollMe->SetPosition(section, true);
}

void ZuvWin::ButF_Click(Int index)
{
    Button_Class* b = ButF(index);
    const QPoint at = b ? b->mapToGlobal(QPoint(0, b->height())) : QPoint();
    switch (index) {
    case 0: Program_Menu_Module::PopProgComZuvEdit(D::CUR_CHANNEL, at.x(), at.y()); break;
    case 1: Program_Menu_Module::PopProgComZuvFile(D::CUR_CHANNEL, at.x(), at.y()); break;
    case 5: Win_Manage_Module::Write_Program(); break;
    case 6: TMAIN_Module::open("program-params-afresh"); break;
    default: break;
    }
}

void ZuvWin::LCD_Click(Int slot)
{
    if (slot != 0)
        return;
    std::string name = LCD->Caption[0];
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    const QPoint at = LCD->mapToGlobal(QPoint(0, 0));
    RenWin::instance().ShowMe("ProgComEdit", D::CUR_CHANNEL, name, 13, 0x848ADD, 0xFFFFFF, at.x(), at.y(), LCD->width(), 25);
}

void ZuvWin::EnvASR_ValueChangedX(int member, Int point, Int value)
{
    // A point without a control raises (NilObjectException), as does a channel without an edit
    // buffer for the second graphic.
    if (member == 0) {
        NP::layerControl(87 + point).PutValue(D::CUR_CHANNEL, D::CUR_LAYER, value);
    } else if (member == 1) {
        if (D::CUR_CHANNEL < 0 || D::CUR_CHANNEL >= static_cast<Int>(Program_Banks_Module::MtnEDIT.size()))
            throw platform::OutOfBoundsException("no edit buffer for channel " + std::to_string(D::CUR_CHANNEL));
        const auto& p = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(D::CUR_CHANNEL)];
        if (!p)
            throw platform::NilObjectException("no edit buffer for channel " + std::to_string(D::CUR_CHANNEL));
        QvrVirPRGCont& target = p->GlobalsON ? NP::commonControl(62 + point) : NP::layerControl(92 + point);
        target.PutValue(D::CUR_CHANNEL, D::CUR_LAYER, value);
    }
}

// ---- Window events ----

void ZuvWin::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    QWidget::changeEvent(e);
}

void ZuvWin::showEvent(QShowEvent* e)
{
    D::ZuvWin_win = true;
    QWidget::showEvent(e);
}

void ZuvWin::closeEvent(QCloseEvent* e)
{
    // Nothing waits beyond the window: what is still pending goes out now.
    if (!pending_.empty())
        ParTimer_Action();
    if (existing() == this)
        D::ZuvWin_win = false;
    forgetInstance();
    QWidget::closeEvent(e);
}

void ZuvWin::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

void ZuvWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

void ZuvWin::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, D::CUR_CHANNEL, D::CUR_LAYER, e))
        QWidget::keyPressEvent(e);
}

bool ZuvWin::eventFilter(QObject* watched, QEvent* e)
{
    // The page buttons light up under the pointer.
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave)
        for (Button_Class* b : butCT_)
            if (b && b == watched) {
                b->TextColor = e->type() == QEvent::Enter ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xDD, 0xDD, 0xDD);
                b->PicUP();
            }
    return QWidget::eventFilter(watched, e);
}
