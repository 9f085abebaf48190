#include "editors/fx/FXWin.h"
#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "editors/shell/Openers.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/LCDClass.h"
#include "controls/LscrollClass.h"
#include "controls/QvrVirCan.h"
#include "controls/SchemeButton.h"
#include "controls/ValuePopups.h"
#include "editors/fx/FXBContainer.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/FXMore.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWinAccess.h"
#include "editors/fx/FX_menu_Menus.h"
#include "editors/fx/New_FXModule.h"
#include "editors/write/WriteFX.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ObjectNameTexts.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/WindowPlacement.h"
#include "tables/FX_Module.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {
namespace D = Declaration_Module;
using Int = FXWin::Int;

constexpr int kRackTop = 68;

Button_Class* button(QWidget* parent, const char* caption, int left, int top, int width, QColor face, Int fontSize,
                     Int scheme, const char* tip = nullptr)
{
    Button_Class* b = controls::schemeButton(parent, caption, QRect(left, top, width, 18), face, fontSize, scheme);
    if (tip)
        b->setToolTip(tip);
    return b;
}

FXChainClass* editedChain()
{
    const Int chain = ObjectModule::Cur_Chain;
    if (chain < 0 || chain >= D::kFXChainSlots || !D::MtnChain[std::size_t(chain)])
        return nullptr;
    return &D::MtnChain[std::size_t(chain)]();
}

// A stored chain's box shown on the racks: the chain editor's rack of that box and the extra
// box window's rack lay themselves out for the box's algorithm. Like every update, it reaches a
// window only while it is open and never makes one: a rack of an editor nobody opened would be
// laid out for a chain it does not show.
class StoredChainRacks final : public StoredFXChainViews {
public:
    void selectBox(Int box, Int algorithm, Int count, const std::string& category) override
    {
        if (box >= 0 && box < 16)
            FXWin::ifOpen([&](FXWin& w) { w.FXRack[std::size_t(box)]->Select_FX(algorithm, count, category); });
    }
    void selectExtraBox(Int algorithm, Int count, const std::string& category) override
    {
        FXMore::ifOpen([&](FXMore& more) { more.FXRack->Select_FX(algorithm, count, category); });
    }
};
} // namespace

FXWin::FXWin()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMaximizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle("Effect Chain");
    resize(1026, 620);
    setMinimumSize(600, 200);
    setMaximumSize(1026, 32000);
    attachWindow(this, {.openCount = &D::FXWin_Win, .closesOnModeChange = true, .modeCloseOrder = 10, .frontEditorCode = 300});

    auto* caption = new QLabel("FX Chain:", this);
    caption->setGeometry(9, 18, 52, 20);
    caption->setStyleSheet("QLabel { color: #CECECE; background: transparent; }");
    QFont f = caption->font();
    f.setPixelSize(11);
    caption->setFont(f);

    LCD = new LCDClass(this);
    LCD->setGeometry(68, 18, 166, 32);
    LCD->Add_Label(0, 0, 280, 20, false, 11, true, QColor(0xFF, 0xFF, 0xFF));
    LCD->Add_Label(3, 13, 87, 15, false, 11, false, QColor(0xEA, 0xEA, 0xEA));

    ButC[6] = button(this, "Modulation", 252, 17, 70, QColor(15, 30, 50), 10, 3, "Show FX Modulation");
    ButC[7] = button(this, "Write", 324, 17, 56, QColor(25, 50, 60), 10, 3, "Save edited FX Chain");
    ButC[8] = button(this, "Receive FX", 252, 38, 70, QColor(15, 30, 50), 10, 3, "Request the current FX Chain data");
    // The chain's file and edit menus.
    ButC[0] = button(this, "File", 324, 38, 27, QColor(15, 30, 50), 10, 3, "Save or load the FX Chain");
    ButC[1] = button(this, "Edit", 353, 38, 27, QColor(15, 30, 50), 10, 3, "Copy or paste the FX Chain");
    for (int i : {0, 1, 6, 7, 8})
        ButC[std::size_t(i)]->Click = [this, i] { Button_Click(i); };

    DbCnt = new QvrVirCan(this);
    DbCnt->setGeometry(392, -14, 60, 80);
    DbCnt->hide();

    ChainMap = new FXChainPanel(this);
    ChainMap->setGeometry(469, 4, 513, 60);
    ChainMap->Click = [this](Int k) { ManageBoxes(k); };

    FXBC = new FXBContainer(this);
    FXBC->setGeometry(4, kRackTop, 1000, 518);
    FXRack = {FXBC->FXRack00(), FXBC->FXRack01(), FXBC->FXRack02(), FXBC->FXRack03(),
              FXBC->FXRack04(), FXBC->FXRack05(), FXBC->FXRack06(), FXBC->FXRack07(),
              FXBC->FXRack08(), FXBC->FXRack09(), FXBC->FXRack10(), FXBC->FXRack11(),
              FXBC->FXRack12(), FXBC->FXRack13(), FXBC->FXRack14(), FXBC->FXRack15()};
    // Bound in slot order: slot i shows box i.
    for (int i = 0; i < 16; ++i)
        FXRack[std::size_t(i)]->setBox(i);
    FXRack[0]->exists = true;
    FXRack[0]->InitializeR();

    ScrollMe = new LscrollClass(this);
    ScrollMe->setGeometry(1010, kRackTop, 16, 518);
    ScrollMe->Max = 13;
    ScrollMe->LargeChange = 1;
    ScrollMe->Value = 0;
    ScrollMe->Changed = [this] { ManageBoxes(ScrollMe->Value); };
    ScrollMe->hide();

    ExitC = button(this, "OK", 916, 592, 52, QColor(35, 35, 35), 11, 5);
    ExitC->Click = [this] { close(); };

    ReqTmr.setSingleShot(true);
    ReqTmr.setInterval(100);
    connect(&ReqTmr, &QTimer::timeout, this, [] { FX_menu_Module::ReceiveFX(0, 0, 0); });

    views_.organizeChain = [this](FXChainViews::Int count) { OrganizeChain(count); };
    views_.chainNamed = [this] {
        showChainName();
        LCD->reDraw(false);
    };
    views_.chainMapCaption = [this](FXChainViews::Int box, const std::string& category) {
        if (box < 0 || box > 16)
            return;
        FX_Module::ChainMapCaption[std::size_t(box)] = category;
        ChainMap->SetCaption(box);
        ChainMap->reDraw(false);
    };
    views_.selectRack = [this](FXChainViews::Int box, FXChainViews::Int algorithm, FXChainViews::Int count,
                               const std::string& category) {
        if (box >= 0 && box < 16)
            FXRack[std::size_t(box)]->Select_FX(algorithm, count, category);
    };
    views_.selectMoreRack = [](FXChainViews::Int algorithm, FXChainViews::Int count, const std::string& category) {
        FXMore::ifOpen([&](FXMore& more) { more.FXRack->Select_FX(algorithm, count, category); });
    };
}

void FXWin::install()
{
    TMAIN_Module::setOpener("fx-chain", [](Int kind, Int chain) { Edit_FXChains(kind, chain, D::CUR_LAYER); });
    static StoredChainRacks racks;
    StoredFXChainViews::install(&racks);
    // The FX modulation window's "Write": the same dialog; the write ends FX editing on the
    // instrument, which goes on afterwards.
    FXMODWin::writeDialog() = [](Int id, Int type, Int layer, const std::string& name) {
        WriteFX::instance().ShowMe(id, type, layer, ObjectNames::shownName(name));
        Master_Module::COM_FXBOXenter(ObjectModule::Cur_Chain);
    };
}

void FXWin::Edit_FXChains(Int kind, Int chain, Int layer)
{
    switch (kind) {
    case 501: ObjectModule::Cur_Chain = 32; break;
    case 502: ObjectModule::Cur_Chain = 33; break;
    case 503: ObjectModule::Cur_Chain = 35; break;
    case 504: ObjectModule::Cur_Chain = chain; break;
    default: break;
    }
    Master_Module::COM_FXBOXenter(ObjectModule::Cur_Chain);
    instance().ShowFXEdit(kind, layer);
}

void FXWin::openFor(Int kind, Int layer)
{
    C_Layer = layer;
    FX_Module::FXCHANGED = false;
    ReceiveFX_TM();
    DbCnt->hide();
    if (kind == 501 || kind == 502) {
        DbCnt->Initialize(&New_ProgramModule::commonControl(kind == 501 ? 86 : 87), D::CUR_CHANNEL, D::CUR_LAYER);
        DbCnt->show();
    }
    // Stands for the window it is opened from: the window system keeps that window, and this
    // one above it, over a window clicked behind while it is up.
    if (!isVisible())
        platform::openOver(*this, platform::boxOwner(this));
    show();
    showStoredChain(kind, layer);
}

void FXWin::showStoredChain(Int kind, Int layer)
{
    // Until the instrument's reply lays the rack out (off line, instead of it), the window shows
    // the stored chain the program has chosen, from the editor's copy: else it would open on an
    // empty rack, and off line stay so, for a program whose chain holds boxes.
    const auto ch = std::size_t(std::clamp<Int>(D::CUR_CHANNEL, 0, 15));
    if (!D::MtnOBJ || !Program_Banks_Module::MtnEDIT[ch])
        return;
    const MtnProgClass& program = Program_Banks_Module::MtnEDIT[ch]();
    Int id = 0;
    switch (kind) {
    case 501: id = program.ID_Aux1; break;
    case 502: id = program.ID_Aux2; break;
    case 503: id = program.ID_Insert; break;
    case 504:
        if (layer >= 0 && layer < Int(program.ID_LayInsert.size()))
            id = program.ID_LayInsert[std::size_t(layer)];
        break;
    default: break;
    }
    FXChainClass* chain = editedChain();
    if (!chain)
        return;
    // A program that chooses no stored chain (or one the store does not hold) has none to show:
    // the chain shown before (another program's) would otherwise go on being edited, by its name.
    if (id < 1 || id >= MtnClass::kSlots || !D::MtnOBJ->FXXChain[std::size_t(id)].OK()) {
        chain->Constructor();
        return;
    }
    chain->TakeStored(D::MtnOBJ->FXXChain[std::size_t(id)], ObjectModule::Cur_Chain);
}

void FXWin::ShowFXEdit(Int kind, Int layer)
{
    QPointer<FXWin> self(this);
    openFor(kind, layer);
    if (self && isVisible())
        exec();
}

void FXWin::ReceiveFX_TM() { ReqTmr.start(); }

void FXWin::showChainName()
{
    if (D::FXMODWin_Win == 1)
        return;
    FXChainClass* chain = editedChain();
    if (chain)
        LCD->SetCaption(0, ObjectNames::shownName(chain->ChainName()), 0, 0);
    // The title says in one line when the chain shown is not the instrument's (a receive of it
    // stopped before it was whole).
    const std::string line = chain && chain->Origin.cutShort() ? chain->Origin.line("the chain") : std::string();
    setWindowTitle(QString::fromStdString(line.empty() ? std::string("Effect Chain") : "Effect Chain - " + line));
}

void FXWin::OrganizeChain(Int count)
{
    if (D::FXWin_Win == 0)
        return;
    // The count comes with the instrument's chain: one past 16 boxes would index past the rack.
    count = std::clamp<Int>(count, 0, 16);
    showChainName();
    if (ChainMap->NoOfFX != count)
        ChainMap->setChain(count);
    FXChainClass* chain = editedChain();
    for (Int i = 0; i < 16; ++i) {
        FXRackCon* panel = FXRack[std::size_t(i)];
        if (i < count) {
            panel->exists = true;
            panel->InitializeR();
            panel->Select_FXPR(chain ? chain->FXID[std::size_t(i)] : 0);
        } else {
            panel->exists = false;
            panel->hide();
        }
    }
    ScrollMe->setVisible(FXBC->height() < count * kPanelPitch);
    ManageBoxes(0);
}

void FXWin::ManageBoxes(Int first)
{
    if (first < 0)
        throw platform::OutOfBoundsException("no box " + std::to_string(first));
    for (Int i = 0; i < std::min<Int>(first, 16); ++i) {
        FXRack[std::size_t(i)]->hide();
        FXRack[std::size_t(i)]->move(0, int(i * 100 - 2000));
    }
    int y = 0;
    for (Int j = first; j < 16; ++j) {
        FXRackCon* panel = FXRack[std::size_t(j)];
        if (panel->exists) {
            panel->show();
            panel->move(0, y);
            y += kPanelPitch;
        } else {
            panel->hide();
            panel->move(0, int(j * 100 - 2000));
        }
    }
    for (Int k = first + 5; k < 16; ++k) {
        FXRack[std::size_t(k)]->hide();
        FXRack[std::size_t(k)]->move(0, int(k * 100 - 2000));
    }
    mTopone = first;
}

bool FXWin::writeChain()
{
    QPointer<FXWin> self(this);
    const WriteChoice choice =
        WriteFX::instance().ShowMe(D::Cur_FXChain, 13, C_Layer, LCD->Caption[0]);
    // The write ended FX editing on the instrument; editing goes on here.
    Master_Module::COM_FXBOXenter(ObjectModule::Cur_Chain);
    return self && choice.written;
}

void FXWin::Button_Click(Int code)
{
    switch (code) {
    case 0: {
        const QPoint at = ButC[0]->mapToGlobal(QPoint(0, ButC[0]->height()));
        FX_menu_Module::PopFX_ChainFile(ObjectModule::Cur_Chain, at.x(), at.y());
        return;
    }
    case 1: {
        const QPoint at = ButC[1]->mapToGlobal(QPoint(0, ButC[1]->height()));
        FX_menu_Module::PopFX_ChainEdit(ObjectModule::Cur_Chain, at.x(), at.y());
        return;
    }
    case 6: {
        if (FXChainClass* chain = editedChain()) {
            FXChainViews::views();
            tellAll(&FXChainViews::Views::applyModulation, chain->DAT_C);
            // A chain not received yet has no function, ASR and LFO settings: applying them would
            // raise, and the button would open nothing.
            if (chain->DAT_C.size() >= 50) {
                New_FXModule::APL_FXFUN(chain->DAT_C);
                New_FXModule::APL_FX_ASR(chain->DAT_C);
                New_FXModule::APL_FX_LFO(chain->DAT_C);
            }
        }
        // The modulation window writes for the layer this window was opened for.
        if (TMAIN_Module::open("fx-mods", C_Layer, 0))
            FX_menu_Module::ReceiveFX(0, 0, 0);
        return;
    }
    case 7: writeChain(); return;
    case 8:
        // Asked for by the user: off line that is said at once (the transfer would leave it out
        // without a word).
        if (!InstrumentPresence::refuseOffLine("receiving the FX chain"))
            FX_menu_Module::ReceiveFX(0, 0, 0);
        return;
    default: return;
    }
}

void FXWin::CloseMe()
{
    FXMore::ifOpen([](FXMore& more) { more.close(); });
    Master_Module::COM_FXBOXleave(ObjectModule::Cur_Chain);
}

void FXWin::closeEvent(QCloseEvent* e)
{
    if (FX_Module::FXCHANGED && !closing_) {
        const int answer = platform::askBox("Save FX Chain? ", {"Cancel", "Yes", "No"}, 0);
        Declaration_Module::OKSelect = answer; // the question's answer, as every caller leaves it
        if (answer == 0) {
            e->ignore();
            return;
        }
        if (answer == 1) {
            // A write that did not happen keeps the window and the edits: closing would lose them
            // unwritten though the answer was to save them.
            closing_ = true;
            const bool written = writeChain();
            closing_ = false;
            if (!written || FX_Module::FXCHANGED) {
                e->ignore();
                return;
            }
        }
    }
    // The close check ends FX editing, and so does the close itself: the instrument is told twice.
    CloseMe();
    D::FXWin_Win = 0;
    CloseMe();
    forgetInstance();
    e->accept();
}

void FXWin::resizeEvent(QResizeEvent*)
{
    const int y = height() - 30;
    FXBC->resize(FXBC->width(), std::max(0, y - kRackTop - 6));
    ScrollMe->resize(ScrollMe->width(), std::max(0, FXBC->height() - 16));
    ExitC->move(ExitC->x(), y);
    ButC[0]->move(ButC[0]->x(), ButC[0]->y());
}

void FXWin::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        controls::setCur_Form(this);
        setFocus();
    }
    QDialog::changeEvent(e);
}

void FXWin::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    QDialog::mousePressEvent(e);
}

void FXWin::keyPressEvent(QKeyEvent* e)
{
    WindowKeyEvent::handle(this, 0, 0, e);
}

void FXWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

namespace FXWinAccess {
void redrawBoxParameter(int64_t box, int64_t parameter)
{
    // The chain window has a rack slot for boxes 0-15: another box fails there, before the extra
    // box window is drawn.
    if (D::FXWin_Win == 1)
        FXWin::ifOpen([&](FXWin& w) {
            if (box < 0 || box >= std::int64_t(w.FXRack.size()))
                throw platform::OutOfBoundsException("the chain window has no rack slot for box " + std::to_string(box));
            w.FXRack[std::size_t(box)]->Par_SetValueF(parameter);
        });
    // The extra box window draws that parameter of the box it shows, whichever box changed.
    if (D::FXMore_Win == 1)
        FXMore::ifOpen([&](FXMore& m) { m.FXRack->Par_SetValueF(parameter); });
}
} // namespace FXWinAccess
