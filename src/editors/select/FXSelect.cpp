#include "editors/select/FXSelect.h"
#include "midi/ReceiveHooks.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/FX_Xat_selector.h"
#include "controls/FxbButtonClass.h"
#include "controls/LCDClass.h"
#include "controls/LibControl.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirCan.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/FX_UsageCont.h"
#include "editors/fx/New_FXModuleMods.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/select/SelectTargets.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainCategories.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"
#include "platform/Exceptions.h"

#include <QCloseEvent>
#include <QTextEdit>
#include <QPainter>
#include <QPointer>

namespace D = Declaration_Module;
using Int = FXSelect::Int;

namespace {

constexpr int kBoxTops[16] = {108, 130, 152, 174, 196, 218, 240, 262, 285, 307, 329, 351, 373, 395, 417, 439};

std::string chainName(Int id)
{
    if (!D::MtnOBJ || id < 0 || id > StoredObjectLists::kLastId)
        return {};
    return D::MtnOBJ->FXXChain[id].Name();
}

} // namespace

void FXSelect::install()
{
    ProgramPageHooks::hooks().FXSelect_ShowMe = [](Int mode, Int channel, Int layer, Int chain) {
        instance().ShowMe(mode, channel, layer, chain);
    };
    // Stored chains a receive run brings in, one by one and at the run's end.
    ReceiveHooks::storedChainsRepaint = [] { ifOpen([](FXSelect& w) { w.Grid->PaintMe(); }); };
    // Chains stored, received or deleted: the list shown follows while the window is open.
    TransferHooks::setListChanged("FXSelect", [](int64_t typeCode) {
        if (typeCode == ObjFXChainClass::kKind.typeCode)
            ifOpen([](FXSelect& w) {
                w.Grid->PaintMe();
                w.DisplayBoxes(D::Cur_FXChain);
            });
    });
}

FXSelect::FXSelect() : ObjectSelector(ObjFXChainClass::kKind.typeCode, "All FX:", QColor(0x23, 0x23, 0x23))
{
    setWindowTitle("FX Chain Select");
    setMinimumSize(64, 120);
    setMaximumSize(770, 32000);
    resize(700, 464);
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::FXSelect_Win, .closesOnModeChange = true, .modeCloseOrder = 13, .frontEditorCode = 0, .editCommands = {}});

    Grid->setGeometry(2, 46, 209, 404);
    Grid->Initialize(40, 144, 0, 2, QColor(0x14, 0x16, 0x18));
    Grid->SetCustomColors(7, false);
    Grid->iTalk = "Select Effect";

    // The category panel's list buttons stand for the views.
    ButView->hide();
    ButView->move(-200, -200);

    LCDfxc = new LCDClass(this);
    LCDfxc->setGeometry(2, 24, 209, 20);
    LCDfxc->Add_Label(0, 0, 280, 16, false, 12, true, QColor(255, 255, 255));
    LCDfxc->SetCaption(0, "My Effect", 0, 0);

    ButUSE = makeButton("Usage", QRect(92, 2, 70, 18), 10, 95);
    ButUSE->Click = [this] { SetUsage(!Usage); };
    ButEDIT = makeButton("EDIT", QRect(223, 22, 95, 18), 10, 95);
    ButEDIT->Click = [this] { ButEDIT_Click(); };
    BFXselnone = makeButton("SELECT NONE", QRect(223, 46, 95, 18), 10, 95);
    BFXselnone->Click = [this] {
        SelectObject(0);
        close();
    };
    ExitC->setGeometry(638, 432, 52, 18);
    ButMODS = makeButton("MODULATION", QRect(301, -64, 95, 18), 10, 95);
    ButMODS->Click = [this] { ButMODS_Click(); };
    ButMODS->hide();

    for (int i = 0; i < 16; ++i) {
        auto* b = new FxbButtonClass(this);
        b->setGeometry(223, kBoxTops[i], 185, 20);
        b->setEnabled(false);
        b->hide();
        FXBX[std::size_t(i)] = b;
    }

    DbCnt = new QvrVirCan(this);
    DbCnt->setGeometry(336, 13, 60, 80);
    DbCnt->hide();

    FXCatSel = new FX_Xat_selector(this);
    FXCatSel->setGeometry(423, 119, 294, 252);
    FXCatSel->Action = [this](Int, const std::string& caption) { FXCatSel_Action(caption); };
    // Each list button shows the list its caption names: "A...Z" sorted by name, "All FX" every ID.
    // (Showing the "Found:" list for all three would answer "A...Z" with the chains in ID order and
    // "All FX" with the stored chains only: a list other than the one the button names.)
    FXCatSel->ActionFound = [this](Int index) { GridShow_Type(index == 1 ? kSorted : index == 2 ? kAll : kFound); };
    FXCatSel->ActionSelnone = [this] {
        SelectObject(0);
        close();
    };

    FX_Usage = new FX_UsageCont(this);
    FX_Usage->setGeometry(427, 0, 260, 470);
    FX_Usage->usageShown = [this] { return Usage; };
    FX_Usage->HideMe = [this] { SetUsage(false); };
    FX_Usage->hide();

    ButLib->raise();
    GridShow_Type(kFound);
}

void FXSelect::ShowMe(Int mode, Int channel, Int layer, Int chain)
{
    Mode = mode;
    Channel = channel;
    C_Layer = layer;
    // The chain the slot holds is the current chain (display, boxes); the window's own choice
    // (Cur_Obj) is only what its list picks, none before the first pick, so the row menu asked
    // where no row is offers nothing.
    D::Cur_FXChain = chain;
    D::Cur_LayerPlus = mode;
    D::Cur_FXChannel = channel;
    setWindowTitle(QString::fromStdString(SelectTargets::chainTitle(mode, channel, layer)));
    ButEDIT->setVisible(SelectTargets::chainEditable(mode));
    // The aux chains show their send level beside the list: the send of the slot's own channel.
    // (The editor's current channel would let a knob under "Program Chn: 4" change channel 1's send,
    // for a selector opened from another channel's mixer strip or aux row.)
    DbCnt->hide();
    if (mode == 501 || mode == 502) {
        if (QvrVirPRGCont* send = New_ProgramModule::QVRCOM(mode == 501 ? 86 : 87)) {
            DbCnt->Initialize(send, channel, 0);
            DbCnt->show();
        }
    }
    for (FxbButtonClass* b : FXBX)
        b->hide();
    DisplayBoxes(chain);
    showCurrent(chain);
    Grid->PaintMe();
    show();
    raise();
    activateWindow();
    Grid->setFocus();
}

void FXSelect::showCurrent(Int id)
{
    LCDfxc->SetCaption(0, std::to_string(id) + "   " + chainName(id), 0, 0);
    LCDfxc->reDraw(false);
}

void FXSelect::SelectObject(Int id)
{
    if (id < 0)
        return;
    Cur_Obj = id;
    D::Cur_FXChain = id;
    SelectTargets::SelectChain(Mode, Channel, C_Layer, id);
    for (FxbButtonClass* b : FXBX)
        b->hide();
    // The display names the chain applied, whoever applied it: left to the list's clicks, after
    // the row menu's paste it would go on naming the chain the paste replaced.
    showCurrent(id);
    if (id == 0)
        return;
    DisplayBoxes(id);
    FX_Usage->DisplayUsage(id);
    DisplayMods(Cur_Obj);
}

void FXSelect::DisplayMods(Int id)
{
    if (!ModX || !D::MtnOBJ || id < 1 || id > StoredObjectLists::kLastId)
        return;
    const std::string text = D::MtnOBJ->FXXChain[id].FX_MODX();
    FX_Usage->EditF->setPlainText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void FXSelect::ButMODS_Click()
{
    const Int chain = ObjectModule::Cur_Chain;
    if (chain < 0 || chain >= D::kFXChainSlots || !D::MtnChain[std::size_t(chain)])
        return;
    New_FXModule::APL_FXMOD(D::MtnChain[std::size_t(chain)]().DAT_C);
    DumpReq_Module::ASK_FX_CHAIN(0, D::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

void FXSelect::DisplayBoxes(Int id)
{
    for (FxbButtonClass* b : FXBX)
        b->hide();
    if (id < 0 || id > StoredObjectLists::kLastId)
        throw platform::OutOfBoundsException("FX chain ID " + std::to_string(id));
    if (!D::MtnOBJ || id < 1)
        return;
    const std::vector<FXChainCategories::Box> boxes = FXChainCategories::boxesOf(D::MtnOBJ->FXXChain[id]);
    for (std::size_t i = 0; i < boxes.size() && i < FXBX.size(); ++i) {
        FxbButtonClass* b = FXBX[i];
        b->setCaption(boxes[i].name);
        b->setTypeCaption(boxes[i].category);
        b->reDraw(false);
        b->setVisible(!libraryOpen());
    }
}

void FXSelect::FXCatSel_Action(const std::string& caption)
{
    std::vector<Int> ids{0};
    if (D::MtnOBJ)
        if (const auto chains = FXChainCategories::chainsOf(D::MtnOBJ(), caption))
            ids.insert(ids.end(), chains->begin(), chains->end());
    Grid->ChangeMode(1, ids, Int(ids.size()) - 1, caption);
    Grid->setRow(-1);
    Grid->PaintMe();
}

void FXSelect::SetUsage(bool show)
{
    Usage = show;
    ModX = false;
    if (show) {
        if (width() < 700)
            resize(700, height());
        // The current chain: the chain write dialog sets it to the chain it writes.
        FX_Usage->DisplayUsage(D::Cur_FXChain);
    }
    FX_Usage->setVisible(Usage);
    FXCatSel->setVisible(!Usage);
}

void FXSelect::ButEDIT_Click()
{
    if (!SelectTargets::chainEditable(Mode))
        return;
    QPointer<FXSelect> self(this);
    hide();
    FXWin::Edit_FXChains(Mode, Mode == 504 ? C_Layer : 0, C_Layer);
    if (self) {
        show();
        raise();
        activateWindow();
        DisplayBoxes(D::Cur_FXChain);
    }
}

void FXSelect::libraryShown(bool shown)
{
    ObjectSelector::libraryShown(shown);
    SetUsage(false);
    FXCatSel->setVisible(!shown);
    ButUSE->setVisible(!shown);
    LCDfxc->setVisible(!shown);
    BFXselnone->setVisible(!shown);
    // What the mode offers comes back with the list: EDIT only for an editable chain, the send
    // level only for an aux chain. (EDIT shown for an override, song or audio-input chain would open
    // the chain editor on whatever chain another slot picked before, not on this slot's chain.)
    ButEDIT->setVisible(!shown && SelectTargets::chainEditable(Mode));
    // The send control's frame comes back in every mode (empty where the mode shows no send).
    DbCnt->setVisible(!shown);
    // The boxes stay hidden until the next pick.
    for (FxbButtonClass* b : FXBX)
        b->hide();
}

void FXSelect::ResizeMe()
{
    if (libraryOpen()) {
        ObjectSelector::ResizeMe();
        return;
    }
    const int h = ((height() - Grid->y() - 24) / 20) * 20 + 24;
    Grid->resize(Grid->width(), std::max(24, h));
    Grid->PaintMe();
    ExitC->move(ExitC->x(), height() - 36);
    FX_Usage->resize(FX_Usage->width(), height());
}

void FXSelect::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
    if (libraryOpen())
        return;
    if (DbCnt->isVisible()) {
        const QRect frame(DbCnt->x() - 10, DbCnt->y() - 10, DbCnt->width() + 20, DbCnt->height() + 20);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.setBrush(QColor(0x0D, 0x17, 0x1E));
        p.drawRoundedRect(frame, 5, 5);
    }
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    QFont f("Arial");
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(226, 103, "Chain:");
}

void FXSelect::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    ObjectSelector::closeEvent(e);
}
