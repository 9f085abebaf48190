#include "editors/select/FXSelectPstID.h"

#include "controls/Button_Class.h"
#include "controls/FxbButtonClass.h"
#include "controls/LibControl.h"
#include "controls/QvrGridControl.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/FX_menu_Menus.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "model/Declaration_Module.h"
#include "model/FXPresetNames.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"
#include "platform/Exceptions.h"
#include "tables/FX_Module.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace D = Declaration_Module;
using Int = FXSelectPstID::Int;

namespace {

const ObjFXPresetClass* storedPreset(Int id)
{
    if (!D::MtnOBJ || id < 1 || id > StoredObjectLists::kLastId)
        return nullptr;
    const ObjFXPresetClass& p = D::MtnOBJ->FX_Box[id];
    return p.OK() ? &p : nullptr;
}

// A damaged image names no algorithm.
std::string safely(std::string (ObjFXPresetClass::*read)() const, const ObjFXPresetClass& p)
{
    try {
        return (p.*read)();
    } catch (const platform::RuntimeException&) {
        return {};
    }
}

} // namespace

FXSelectPstID::FXSelectPstID() : ObjectSelector(ObjFXPresetClass::kKind.typeCode, "All Preset FX:", QColor(0x23, 0x23, 0x23))
{
    setWindowTitle("FX Preset Select");
    sharedWindowKeys = false;
    setFixedSize(433, 481);
    // A close box only.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::FXSelectPstID_Win, .closesOnModeChange = true, .modeCloseOrder = 14, .frontEditorCode = 0, .editCommands = {}});

    Grid->setGeometry(84, 27, 263, 441);
    Grid->Initialize(40, 200, 0, 2, QColor(0x14, 0x16, 0x18));
    Grid->DisplayType = 1;
    Grid->iTalk = "Select Effect Preset";
    Grid->GetPicUp = [](Int id, Int) { return plate(id, false); };
    Grid->GetPicDn = [](Int id, Int) { return plate(id, true); };

    ST = new QLabel("---", this);
    ST->setGeometry(84, 5, 263, 15);
    ST->setAlignment(Qt::AlignCenter);
    ST->setStyleSheet("QLabel { color: white; background: transparent; font-family: Arial; font-size: 11px; }");

    ButFound = makeButton("All", QRect(8, 5, 64, 18), 10, 95);
    ButFound->Click = [this] { GridShow_Type(kFound); };
    ButAZ = makeButton("A - Z", QRect(8, 27, 64, 18), 10, 95);
    ButAZ->Click = [this] { GridShow_Type(kSorted); };
    ButC = new Button_Class(this);
    ButC->Caption = "Show All";
    ButC->NotCentered = true;
    ButC->FontSize = 10;
    ButC->TextColor = QColor(255, 255, 255);
    ButC->RC = ButC->GC = ButC->BC = 35;
    ButC->setGeometry(41, -58, 84, 17);
    ButC->setFocusPolicy(Qt::NoFocus);
    ExitC->setGeometry(368, 434, 52, 18);
    // The view button steps through the three views (no "User" here); it lies above the visible
    // area, as do the library panel's controls.
    ButView->setGeometry(252, -59, 64, ButView->height());
    ButView->Click = [this] { GridShow_Type(GridMode % 3 + 1); };
    ButLib->hide();
    ButLib->move(-200, -200);
    GridShow_Type(kFound);
}

QWidget* FXSelectPstID::opener() const
{
    // The Effect Chain whose box it fills, when it is open.
    return FXWin::isOpen() ? static_cast<QWidget*>(FXWin::existing()) : ObjectSelector::opener();
}

void FXSelectPstID::ShowMe(Int chain, Int box)
{
    LayerPlus = chain;
    Box_pos = box;
    show();
    raise();
    activateWindow();
    Grid->setFocus();
}

std::string FXSelectPstID::rowCaption(Int id, Int column) const
{
    if (column == 0)
        return std::to_string(id);
    if (column == 1)
        return FXPresetNamesModule::FXPresetName(id);
    return {};
}

QImage FXSelectPstID::plate(Int id, bool pressed)
{
    QImage pic(185, 20, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    if (const ObjFXPresetClass* p = storedPreset(id)) {
        QPainter g(&pic);
        const std::string type = safely(&ObjFXPresetClass::AlgType, *p);
        if (pressed)
            FXPresetNamesModule::FXP_PicDn(g, p->Name(), type);
        else
            FXPresetNamesModule::FXP_PicUp(g, p->Name(), type);
    }
    return pic;
}

void FXSelectPstID::SelectObject(Int id)
{
    if (id < 1 || id > StoredObjectLists::kLastId)
        return;
    // The instrument puts the preset into its box, and the editor's copy takes the box only by
    // reading the chain back: off line neither can happen, which is said in one line, and the
    // box and the chain's changed mark stay as they were.
    if (InstrumentPresence::refuseOffLine("putting an FX preset into a box"))
        return;
    Cur_Obj = id;
    FX_Module::FXCHANGED = true;
    Master_Module::COM_FXBOXChange(LayerPlus, Box_pos, id);
    // A slot without a preset names no algorithm.
    const ObjFXPresetClass* p = storedPreset(id);
    const std::string name = p ? safely(&ObjFXPresetClass::AlgName, *p) : std::string();
    ST->setText(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

void FXSelectPstID::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    ObjectSelector::closeEvent(e);
    // The chain editor reads the changed chain back from the instrument, once this window is
    // gone.
    if (D::FXWin_Win > 0)
        QTimer::singleShot(0, [] {
            if (D::FXWin_Win > 0)
                FX_menu_Module::ReceiveFX(0, 0, 0);
        });
}
