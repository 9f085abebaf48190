#include "editors/fx/WinCopyFXBox.h"
#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/SchemeButton.h"
#include "controls/FxbButtonClass.h"
#include "controls/QvrGridControl.h"
#include "model/Declaration_Module.h"
#include "model/FXBoxObjClass.h"
#include "model/MtnClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjectNameTexts.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <cctype>

namespace {
namespace D = Declaration_Module;
using Int = WinCopyFXBox::Int;

constexpr std::array<int, 16> kTops{16, 38, 60, 82, 107, 129, 151, 173, 198, 220, 242, 264, 289, 311, 333, 355};

// The stored chain with that ID: an ID outside the store raises (OutOfBoundsException), as does
// a store not made yet (NilObjectException).
ObjFXChainClass& stored(Int id)
{
    if (!D::MtnOBJ)
        throw platform::NilObjectException("no object store");
    if (id < 0 || id >= MtnClass::kSlots)
        throw platform::OutOfBoundsException("no stored FX chain " + std::to_string(id));
    return D::MtnOBJ->FXXChain[std::size_t(id)];
}

std::string upper(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

WinCopyFXBox::WinCopyFXBox() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle("-");
    setFixedSize(442, 442);
    attachWindow(this, {.openCount = &D::WinCopyFXBox_Win, .closesOnModeChange = true, .modeCloseOrder = 15});

    FXGrid = new QvrGridControl(this);
    FXGrid->setGeometry(9, 14, 209, 424);
    FXGrid->Rows = kChains;
    FXGrid->RowHeight = 20;
    FXGrid->HeadHeight = 24;
    FXGrid->TextSize = 12;
    FXGrid->DisplayType = 2;
    FXGrid->ModeX = 0;
    FXGrid->Initialize(40, 144, 0, 2, QColor(0x14, 0x16, 0x18));
    FXGrid->SetCustomColors(7, false);
    FXGrid->GetCaption = [](Int value, Int column) -> std::string {
        if (column == 0)
            return std::to_string(value);
        if (column == 1)
            return ObjectNames::shownName(stored(value).Name());
        return {};
    };
    FXGrid->ValueChanged = [this](Int value, Int) {
        if (value != 0)
            GridAction(value);
    };
    for (int i = 0; i < 16; ++i) {
        auto* b = new FxbButtonClass(this);
        b->setGeometry(238, kTops[std::size_t(i)], 185, 20);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCaption("-");
        b->hide();
        b->Click = [this, i] { ButAction(i); };
        ButL[std::size_t(i)] = b;
    }
    ExitC = controls::schemeButton(this, "OK", QRect(334, 396, 52, 18), QColor(35, 35, 35), 10, 5);
    ExitC->Click = [this] { close(); };
}

void WinCopyFXBox::openFor(Int mode, Int box)
{
    Typex = mode;
    BoxNo = box;
    pasted = false;
    setWindowTitle("PasteFX Box From...");
    // Stands for the window it is opened from (the Effect Chain it pastes into): the window
    // system keeps that window, and this dialog above it, over a window clicked behind.
    if (!isVisible())
        platform::openOver(*this, platform::boxOwner(this));
    show();
    FXGrid->setFocus();
}

bool WinCopyFXBox::ShowMe(Int mode, Int, Int box, Int)
{
    QPointer<WinCopyFXBox> self(this);
    bool sent = false; // outlives the window, which goes when it closes
    openFor(mode, box);
    pastedOut_ = &sent;
    if (self && isVisible())
        exec();
    if (self)
        pastedOut_ = nullptr;
    return sent;
}

void WinCopyFXBox::GridAction(Int id)
{
    FromPN = id;
    for (FxbButtonClass* b : ButL)
        b->hide();
    ObjFXChainClass* chain = &stored(id);
    if (!chain->OK())
        return;
    // A chain whose image ends before its box count (a damaged file) offers no box, as a chain
    // without an image offers none.
    Int n = 0;
    try {
        n = chain->FUN_Box_Count();
    } catch (const platform::OutOfBoundsException&) {
        return;
    }
    if (n > 16)
        return;
    for (Int i = 0; i < n; ++i) {
        chain->Set_Par_Box(i);
        FxbButtonClass* b = ButL[std::size_t(i)];
        b->setTypeCaption(upper(chain->AlgCat(i)));
        b->setCaption(ObjectNames::shownName(chain->FXBOXNAME(i)));
        b->SetValue(false);
        b->show();
    }
}

void WinCopyFXBox::ButAction(Int n)
{
    if (FromPN == 0) {
        platform::messageBox("Select FX Chain!");
        return;
    }
    // The box goes into the target position at once, as every paste of the box menu does; a
    // further click sends its box into the same position, so the last click wins. A button the
    // window does not have, and a box the chosen chain does not hold, raise
    // (OutOfBoundsException); so does a chain without data (its image cannot be read).
    if (n < 0 || n >= Int(ButL.size()))
        throw platform::OutOfBoundsException("no box button " + std::to_string(n));
    ButL[std::size_t(n)]->SetValue(true);
    for (Int i = 0; i < 16; ++i)
        if (i != n && ButL[std::size_t(i)]->mValue)
            ButL[std::size_t(i)]->SetValue(false);
    ObjFXChainClass* chain = &stored(FromPN);
    chain->Set_Par_Obj();
    FXBoxObjClass box;
    box.FID[0] = chain->Box_IDno(n);
    box.DATAX[0] = chain->GET_BOX(n);
    box.FromBX[0] = n;
    box.SendBox(BoxNo);
    pasted = true;
    if (pastedOut_)
        *pastedOut_ = true;
}

void WinCopyFXBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x44, 0x47, 0x4D));
}

void WinCopyFXBox::keyPressEvent(QKeyEvent* e)
{
    WindowKeyEvent::handle(this, 0, 0, e);
}

void WinCopyFXBox::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    e->accept();
}
