#include "editors/fx/FXMODWin.h"
#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "editors/shell/Openers.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/LCDClass.h"
#include "controls/ValuePopups.h"
#include "editors/fx/FXHostPages.h"
#include "editors/fx/FXMODCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModuleMods.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FXChainViews.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <vector>

namespace D = Declaration_Module;

namespace {

using Int = FXMODWin::Int;
constexpr int kWidth = 821, kHeight = 422, kTopRow = 22;

Button_Class* button(QWidget* parent, const char* caption, int left, int width, Int fontSize, QColor face,
                     Int scheme, int top = 2)
{
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = fontSize;
    b->RC = face.red();
    b->GC = face.green();
    b->BC = face.blue();
    b->setGeometry(left, top, width, 20);
    b->setFocusPolicy(Qt::NoFocus);
    b->OpenMe = [b, scheme] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(scheme);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
        b->resize(b->width(), static_cast<int>(s.height));
    };
    return b;
}

FXChainClass* editedChain()
{
    const Int n = ObjectModule::Cur_Chain;
    if (n < 0 || n >= D::kFXChainSlots || !D::MtnChain[std::size_t(n)])
        return nullptr;
    return &D::MtnChain[std::size_t(n)]();
}

void requestChain()
{
    DumpReq_Module::ASK_FX_CHAIN(0, D::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

} // namespace

std::function<void(Int, Int, Int, const std::string&)>& FXMODWin::writeDialog()
{
    static std::function<void(Int, Int, Int, const std::string&)> dialog;
    return dialog;
}

int& FXMODWin::changeRequestDelay()
{
    static int ms = 100;
    return ms;
}

FXMODWin::FXMODWin() : QDialog(nullptr)
{
    attachWindow(this, {.openCount = &D::FXMODWin_Win, .closesOnModeChange = true, .modeCloseOrder = 12});
    setWindowTitle(QStringLiteral("FX Mods"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowTitleHint);
    changeRequestTimer_ = new platform::Timer(this, changeRequestDelay(), platform::Timer::Mode::Off);
    changeRequestTimer_->setAction([this] { sendChangeRequest(); });
    setMinimumSize(64, 64);
    setMaximumSize(1000, 700);
    resize(kWidth, kHeight);

    const QColor top(15, 30, 50);
    ButMOD = button(this, "Modulation", 0, 70, 10, top, 3);
    ButASR = button(this, "ASR 1 - 2", 70, 70, 10, top, 3);
    ButLFO = button(this, "LFO 1 - 2", 140, 70, 10, top, 3);
    ButFUN = button(this, "Functions", 210, 70, 10, top, 3);
    ButREQ = button(this, "Receive", 280, 70, 10, top, 3);
    ButREQ->setToolTip(QStringLiteral("Request FX Mod data and settings."));
    ButREQ1 = button(this, "Write", 350, 70, 10, top, 3);
    ButREQ1->setToolTip(QStringLiteral("Save edited FX Chain"));
    stat = new QLabel(QStringLiteral("-"), this);
    stat->setGeometry(432, 0, 319, 20);
    stat->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont f = stat->font();
    f.setPixelSize(11);
    stat->setFont(f);
    ExitC = button(this, "OK", 749, 52, 11, QColor(35, 35, 35), 5, kHeight - 40);

    FXMOD = new FXMODCon(this);
    FXMOD->setGeometry(0, kTopRow, 722, kHeight - kTopRow);
    FXFUN = new FXFunCon(this);
    FX_LFO = new FXLFOCon(this);
    FX_ASR = new FXASRCon(this);
    for (FXHostPage* p : std::initializer_list<FXHostPage*>{FXFUN, FX_LFO, FX_ASR}) {
        p->setGeometry(-512, kTopRow, 722, 220);
        p->hide();
        p->MOD_Changed = [this](Int, Int) { FX_CHAIN_REQ(); };
    }
    FXMOD->MOD_Changed = [this](Int, Int) { FX_CHAIN_REQ(); };

    ButMOD->Click = [this] { Arrange(kModulation); };
    ButLFO->Click = [this] { Arrange(kLFO); };
    ButFUN->Click = [this] { Arrange(kFunctions); };
    ButASR->Click = [this] { Arrange(kASR); };
    ButREQ->Click = [this] { ButREQ_Click(); };
    ButREQ1->Click = [this] { ButREQ1_Click(); };
    ExitC->Click = [this] { close(); };
}

void FXMODWin::install()
{
    TMAIN_Module::setOpener("fx-mods", [](Int layer, Int) { instance().ShowFXMODS(layer); });
    New_FXModule::install();
    auto& v = FXChainViews::views();
    v.modulationChainStored = [] {
        if (FXMODWin* w = existing(); w && D::FXMODWin_Win == 1)
            w->FXMOD->UpdateMeFM();
    };
    v.modulationInfoStored = [](const platform::ByteBuffer& block) {
        if (FXMODWin* w = existing(); w && D::FXMODWin_Win == 1)
            w->FXMOD->UpdateMeVP(block);
    };
    v.sendModulationInfo = [](Int chain) {
        if (FXMODWin* w = existing(); w && D::FXMODWin_Win == 1)
            w->FXMOD->INFOFX.Send(chain);
    };
}

void FXMODWin::Event_Open(Int chain)
{
    C_Layer = chain;
    New_FXModule::rebuildFunctionControls();
    for (FXHostPage* p : std::initializer_list<FXHostPage*>{FXFUN, FX_LFO, FX_ASR})
        p->resolveControls();
    FXFUN->placeChildren();
    ResizeMe();
}

void FXMODWin::openWithoutWaiting(Int chain)
{
    Event_Open(chain);
    // Kept above the chain window it belongs to (or the window it was opened from), never behind.
    platform::openOver(*this, FXWin::isOpen() ? static_cast<QWidget*>(FXWin::existing()) : platform::boxOwner(this));
    FXFUN->ShowFun();
    FX_LFO->ShowFXLFO();
    FX_ASR->ShowMeF();
    // The modulation page shows the chain as the editor holds it until the answer comes: off line
    // (or with no answer) it would stay empty.
    FXMOD->UpdateMeFM();
    requestChain();
    show();
    raise();
    activateWindow();
    Event_Activate();
}

void FXMODWin::ShowFXMODS(Int chain)
{
    QPointer<FXMODWin> self(this);
    // Modal from its mapping on: the window system reads the modality when the window is mapped,
    // and the window is shown before its loop begins (mapped without it, a click on a window
    // behind raised that window over the chain window).
    setWindowModality(Qt::ApplicationModal);
    openWithoutWaiting(chain);
    if (self && isVisible())
        exec();
    if (self) {
        forgetInstance();
        deleteLater();
    }
}

void FXMODWin::Arrange(Int page)
{
    FXHostPage* shown = nullptr;
    switch (page) {
    case kLFO: shown = FX_LFO; break;
    case kFunctions: shown = FXFUN; break;
    case kASR: shown = FX_ASR; break;
    default: break;
    }
    if (page >= kModulation && page <= kASR) {
        // The pages not wanted, in this order, each made invisible and then moved out to the left.
        struct Away {
            FXHostPage* page;
            int left;
        };
        std::vector<Away> away;
        switch (page) {
        case kModulation: away = {{FX_LFO, -2000}, {FX_ASR, -2000}, {FXFUN, -4000}}; break;
        case kLFO: away = {{FXFUN, -4000}, {FX_ASR, -4000}}; break;
        case kFunctions: away = {{FX_ASR, -4000}, {FX_LFO, -2000}}; break;
        default: away = {{FXFUN, -4000}, {FX_LFO, -2000}}; break;
        }
        for (const Away& a : away) {
            a.page->hide();
            a.page->move(a.left, a.page->y());
        }
        if (shown) {
            shown->move(0, kTopRow);
            shown->show();
            if (FXChainClass* chain = editedChain())
                New_FXModule::applyFunctionPage(page, chain->DAT_C);
            shown->showAll();
            FXMOD->move(0, shown->height() + kTopRow);
        } else {
            FXMOD->move(0, kTopRow);
        }
        page_ = page;
    }
    ResizeMe();
}

void FXMODWin::ResizeMe()
{
    ExitC->move(749, height() - 40);
    FXMOD->ResizeMe(716, height());
}

// The 0.1 s pause before the chain is asked again runs on the window's timer, not as a blocking
// wait, which would hold the keyboard's notes and every window. Each reported change has its own
// request, 0.1 s after the one before, as one blocking pause after another would send them.
void FXMODWin::FX_CHAIN_REQ()
{
    ++changeRequestsDue_;
    if (changeRequestTimer_->mode() == platform::Timer::Mode::Off) {
        changeRequestTimer_->setPeriod(changeRequestDelay());
        changeRequestTimer_->setMode(platform::Timer::Mode::Single);
    }
}

void FXMODWin::sendChangeRequest()
{
    changeRequestTimer_->setMode(platform::Timer::Mode::Off);
    if (changeRequestsDue_ <= 0)
        return;
    --changeRequestsDue_;
    requestChain();
    if (changeRequestsDue_ > 0)
        changeRequestTimer_->setMode(platform::Timer::Mode::Single);
}

void FXMODWin::ButREQ_Click()
{
    // Asked for by the user: off line that is said at once, as the chain editor's own "Receive
    // FX" says it (the request would go out to nothing without a word).
    if (!InstrumentPresence::refuseOffLine("receiving the FX chain"))
        requestChain();
}

void FXMODWin::ButREQ1_Click()
{
    // The same write as the chain window's own: its layer, and the name its display shows.
    Int layer = C_Layer;
    std::string name;
    if (FXWin* chainWindow = FXWin::isOpen() ? FXWin::existing() : nullptr) {
        layer = chainWindow->C_Layer;
        if (chainWindow->LCD)
            name = chainWindow->LCD->Caption[0];
    } else if (FXChainClass* chain = editedChain()) {
        name = chain->ChainName();
    }
    if (const auto& dialog = writeDialog()) {
        dialog(D::Cur_FXChain, 13, layer, name);
        return;
    }
    TMAIN_Module::open("write-fx-chain", D::Cur_FXChain, layer);
}

void FXMODWin::Event_Activate()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    // The window a value pop-up brings back to the front when it closes.
    controls::setCur_Form(this);
}

void FXMODWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

void FXMODWin::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (FXMOD)
        ResizeMe();
}

void FXMODWin::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QDialog::keyPressEvent(e);
}

void FXMODWin::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Event_Activate();
    QDialog::changeEvent(e);
}

void FXMODWin::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
}
