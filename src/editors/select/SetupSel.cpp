#include "editors/select/SetupSel.h"

#include "controls/Button_Class.h"
#include "controls/SchemeButton.h"
#include "controls/ColourScheme.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/master/New_MasterControls.h"
#include "midi/DumpReq_Module.h"
#include "midi/Master_Module.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace D = Declaration_Module;
using Int = SetupSel::Int;

static_assert(SetupSel::kRows == MtnClass::kSlots - 1, "the list reaches the highest multi ID");

std::function<void()>& SetupSel::toMultiMode()
{
    static std::function<void()> fn;
    return fn;
}

SetupSel::SetupSel()
    // A dialog to the window system, so that it can stand for the window it is opened from (as
    // the object selectors do).
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Movable modal: the pick belongs to what the window was opened for.
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(341, 411);
    setWindowTitle("Select Multi");
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::SetupSel_Win, .closesOnModeChange = true,
                        .modeCloseOrder = 2, .frontEditorCode = 0, .editCommands = {}});

    SpGrid = new QvrGridControl(this);
    SpGrid->setGeometry(5, 0, 227, 404);
    SpGrid->RowHeight = 20;
    SpGrid->HeadHeight = 24;
    SpGrid->TextSize = 12;
    SpGrid->MultiSelect = false;
    SpGrid->DragON = false;
    SpGrid->setFocusPolicy(Qt::StrongFocus);
    SpGrid->Initialize(40, 170, 0, 2, QColor(0x14, 0x16, 0x18));
    SpGrid->SetCustomColors(2, false);
    // Row r stands for multi number r + 1. A list of the numbers 1 to 2560 alone would leave the
    // user multis above it out of reach: the rows run to the highest multi ID.
    SpGrid->setRows(kRows);
    SpGrid->setRow(-1);
    SpGrid->GetCaption = [](Int n, Int column) { return SpGrid_GetCaption(n, column); };
    SpGrid->ValueChanged = [this](Int n, Int column) { SpGrid_ValueChanged(n, column); };

    ButOK = controls::schemeButton(this, "OK", QRect(261, 373, 52, 18), QColor(0, 0, 0), 11, 5);
    ButOK->Click = [this] { close(); };
}

void SetupSel::ShowMe(const std::string& key)
{
    TypeX = key;
    // Kept above the window it was opened from (the master settings) while it is up.
    if (!isVisible())
        platform::openOver(*this, platform::boxOwner(this));
    show();
    raise();
    activateWindow();
    // The window keeps the keys itself: an arrow picks only after a click has put the list in focus.
    setFocus();
}

std::string SetupSel::SpGrid_GetCaption(Int n, Int column)
{
    if (column == 0)
        return std::to_string(n);
    if (column == 1 && D::MtnOBJ && n >= 1 && n < MtnClass::kSlots)
        return std::as_const(*D::MtnOBJ).Multi[n].Name();
    return {};
}

void SetupSel::SpGrid_ValueChanged(Int n, Int)
{
    if (n < 1 || n >= MtnClass::kSlots)
        return;
    if (TypeX == "M") {
        // The master control that names a multi; the control takes n only within its range.
        QvrVirPRGCont* c = New_MasterModule::MSTPAR(42);
        if (!c)
            throw platform::NilObjectException("no master control 42");
        if (n >= c->Min && n <= c->Max)
            c->PutValue(0, 0, n);
        return;
    }
    // A multi whose zones cannot be read is refused before anything changes or is sent.
    if (D::MtnOBJ) {
        if (const std::string refusal = D::MtnOBJ->Multi.at(n).pickRefusal(n); !refusal.empty()) {
            platform::messageBox(refusal);
            return;
        }
    }
    if (Win_Manage_Module::Mtn_Mode != 1 && toMultiMode())
        toMultiMode()();
    Master_Module::COM_ChangeSetup(n);
    DumpReq_Module::ASK_SETUP_BASE(n);
    DumpReq_Module::ASK_SUMMARY_SETUP(n);
}

void SetupSel::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        NRPN_Module::NRPN_1 = 0;
    }
    QWidget::changeEvent(e);
}

void SetupSel::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: QWidget::keyPressEvent(e); return;
    default: break;
    }
    if (!e->text().isEmpty() && Win_Manage_Module::PlayNoteON) {
        Win_Manage_Module::PlayNoteON(e->text().toStdString());
        return;
    }
    QWidget::keyPressEvent(e);
}

void SetupSel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x32, 0x34, 0x38));
}

void SetupSel::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    QWidget::closeEvent(e);
}
