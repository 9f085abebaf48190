#include "controls/PadValuePopup.h"

#include "controls/QvrCont.h"
#include "controls/ValuePopups.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace controls {

namespace {
constexpr int kLineHeight = 22; // one line of the system font with the combo's frame
constexpr int64_t kPadGroup = 457;
} // namespace

// ---- the combo ----------------------------------------------------------------------------------

bool PadValueCombo::Set_Cont(QvrCont* control, Int channel, Int layer, Int value)
{
    BlockMe = true;
    QVRC = control;
    list.clear();
    bool built = false;
    if (control) {
        MinX = control->Min;
        MaxX = control->Max;
        xChan = channel;
        xLay = layer;
        xIndex = control->xIndex;
        OldValue = value;
        Caption = control->ValueLabel;
        if (control->Group == kPadGroup)
            built = Make_PAD();
    }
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

Cnt_STPOP_nor::Cnt_STPOP_nor() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    attachWindow(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Value"));
    resize(292, kLineHeight);
    setMinimumSize(10, 18);
    setMaximumSize(32000, 32000);
    Combo = new PadValueCombo(this);
    Combo->setGeometry(0, 0, 80, kLineHeight);
    Combo->setFocusPolicy(Qt::StrongFocus);
    Combo->Win = this;
    Timer1.setSingleShot(true);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

void Cnt_STPOP_nor::Show_Me(QvrCont* control, Int channel, Int layer, Int value, Int left, Int top, Int width)
{
    if (!Combo->Set_Cont(control, channel, layer, value))
        return;
    const int w = static_cast<int>(std::max<Int>(width, minimumWidth()));
    setFixedSize(w, kLineHeight);
    move(static_cast<int>(left), static_cast<int>(top));
    Combo->setGeometry(0, 0, w, kLineHeight);
    show();
    raise();
    activateWindow();
    Combo->setFocus();
    Combo->clearEditText();
}

void Cnt_STPOP_nor::Event_Deactivate()
{
    hide();
    Timer1.start();
}

void Cnt_STPOP_nor::Timer1_Action()
{
    if (QWidget* w = Cur_Form()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void Cnt_STPOP_nor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Combo->confirm();
        hide();
        break;
    case Qt::Key_Escape: hide(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void Cnt_STPOP_nor::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Event_Deactivate();
}

void Cnt_STPOP_nor::closeEvent(QCloseEvent* event)
{
    // On its way out (deleted later): the next opening makes a fresh window.
    forgetInstance();
    QWidget::closeEvent(event);
}

} // namespace controls
