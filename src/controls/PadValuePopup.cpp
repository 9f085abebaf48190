#include "controls/PadValuePopup.h"

#include "controls/QvrCont.h"
#include "controls/ValuePopups.h"
#include "platform/Exceptions.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace controls {

namespace {
constexpr int64_t kPadGroup = 457;
} // namespace

// ---- the combo ----------------------------------------------------------------------------------

bool PadValueCombo::Set_Cont(QvrCont* control, Int channel, Int layer, Int value)
{
    // No control raises (NilObjectException).
    if (!control)
        throw platform::NilObjectException("no control for the pads value pop-up");
    BlockMe = true;
    QVRC = control;
    list.clear();
    MinX = control->Min;
    MaxX = control->Max;
    xChan = channel;
    xLay = layer;
    xIndex = control->xIndex;
    OldValue = value;
    Caption = control->ValueLabel;
    if (control->Group != kPadGroup) {
        // Refused: no rows, and the pop-up is not shown.
        fillRows();
        return false;
    }
    const bool built = Make_PAD();
    fillRows();
    BlockMe = false;
    return built;
}

bool PadValueCombo::Make_PAD()
{
    if (!QVRC)
        return false;
    for (Int v = MinX; v <= MaxX; ++v)
        list.add(QVRC->getLabel(v), v);
    return true;
}

void PadValueCombo::apply(Int value)
{
    if (QVRC)
        QVRC->set_Value(value);
}

void PadValueCombo::closeHost()
{
    if (Win)
        Win->close();
}

// ---- the window ---------------------------------------------------------------------------------

Cnt_STPOP_nor::Cnt_STPOP_nor()
    : PopupLineWindow(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, QSize(10, 18))
{
    attachWindow(this);
    Combo = new PadValueCombo(this);
    Combo->setGeometry(0, 0, 80, kLineHeight);
    Combo->setFocusPolicy(Qt::StrongFocus);
    Combo->Win = this;
}

void Cnt_STPOP_nor::Show_Me(QvrCont* control, Int channel, Int layer, Int value, Int left, Int top, Int width)
{
    if (Combo->Set_Cont(control, channel, layer, value))
        placeAndShow(Combo, left, top, width);
}

void Cnt_STPOP_nor::controlGone(const QvrCont& control)
{
    Cnt_STPOP_nor* w = existing();
    if (!w || w->Combo->QVRC != &control)
        return;
    w->Combo->QVRC = nullptr;
    if (w->isVisible())
        w->close();
}

void Cnt_STPOP_nor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Applied and hidden, but not reported as taken.
        Combo->ChangeValue(Combo->textBytes());
        hide();
        event->ignore();
        return;
    case Qt::Key_Escape:
        // Reaching the window itself, Escape applies the field's text as Return does, and is
        // taken.
        Combo->ChangeValue(Combo->textBytes());
        hide();
        event->accept();
        return;
    default: QWidget::keyPressEvent(event); return;
    }
}

void Cnt_STPOP_nor::closeEvent(QCloseEvent* event)
{
    // On its way out (deleted later): the next opening makes a fresh window.
    forgetInstance();
    QWidget::closeEvent(event);
}

} // namespace controls
