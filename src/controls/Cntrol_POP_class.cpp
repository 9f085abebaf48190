/*
 * Opens a combo box over its parent window and closes it again on a key, a click beside it or the
 * window's deactivation. Show_QvrVir lets the combo build its list first, and only then spreads
 * this widget over the window and places the combo. Keys come in through keyPressEvent or through
 * the event filter on the combo's line, and both lead to Event_KeyDown.
 */
#include "controls/Cntrol_POP_class.h"

#include "controls/CanvasSupport.h"
#include "controls/Combo_POP_class.h"
#include "controls/PopupComboKeys.h"
#include "controls/QvrVirPRGCont.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

namespace controls {

namespace {
// One text line: the combo is 20 pixels high.
constexpr int kLineHeight = 20;
}

Cntrol_POP_class::Cntrol_POP_class(QWidget* window) : QWidget(window)
{
    // paintEvent draws nothing, so Qt must not fill a background either; otherwise the controls
    // underneath would vanish while this widget covers them.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 292, 20);
    Combo = new Combo_POP_class(this);
    Combo->setGeometry(0, 0, 80, kLineHeight);
    Combo->setAttribute(Qt::WA_MacShowFocusRect, false);
    Combo->ConForm = this;
    // A child that was hidden explicitly stays hidden when its window is shown; otherwise Qt would
    // show it along with the window.
    hide();
    if (window)
        window->installEventFilter(this);
    // Escape in the line reaches this pop-up's own key handling too (the line takes the key).
    if (QWidget* line = Combo->lineEdit())
        line->installEventFilter(this);
}

void Cntrol_POP_class::Show_QvrVir(QvrVirPRGCont* control, Int channel, Int layer, Int value, Int left, Int top,
                                   Int width)
{
    if (!Combo->Set_QvrVir(control, channel, layer, value))
        return;
    setGeometry(0, 0, 9000, 700);
    // Must follow Set_QvrVir, which sets the combo to this widget's full width. This widget sits
    // at the window's origin, so window coordinates serve unchanged.
    Combo->setGeometry(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), kLineHeight);
    show();
    raise();
    Combo->setFocus();
    Combo->clearEditText();
}

void Cntrol_POP_class::Hideme()
{
    resize(5, height());
    hide();
}

Cntrol_POP_class::Placement Cntrol_POP_class::mainPagePlacement(Int pageLeft, Int pageTop, const QvrVirPRGCont& c)
{
    const Int w = static_cast<Int>(std::trunc(static_cast<double>(c.ValueLabWidth) * 1.5));
    return {pageLeft + c.Left + c.width, pageTop + c.Top, w};
}

Cntrol_POP_class::Placement Cntrol_POP_class::audioPagePlacement(Int pageLeft, Int pageTop, const QvrVirPRGCont& c)
{
    // The combo ends where the last ValueLabWidth pixels of the control begin. With Left 100,
    // width 200 and ValueLabWidth 40 on a page at 0, w is 60 and the combo runs from 200 to 260.
    const Int w = static_cast<Int>(std::trunc(static_cast<double>(c.ValueLabWidth) * 1.5));
    return {pageLeft + c.Left + c.width - c.ValueLabWidth - w, pageTop + c.Top, w};
}

bool Cntrol_POP_class::Event_KeyDown(const std::string& key)
{
    // Escape closes this pop-up with what was typed applied, as Return does; an untouched line
    // applies nothing.
    if (!key.empty() && static_cast<unsigned char>(key[0]) == 27) {
        Combo->NewValue = Combo->OldValue;
        Combo->ChangeValue(Combo->textBytes());
        Hideme();
        return true;
    }
    return PopupComboKeys::keyDown(
        key, Combo, [&] { Combo->confirm(); }, [&] { Hideme(); });
}

bool Cntrol_POP_class::Event_MouseDown(Int, Int)
{
    // The position does not matter: the combo is a child and gets its own clicks, so a press that
    // arrives here was beside it.
    Hideme();
    return true;
}

void Cntrol_POP_class::Event_Deactivate() { hide(); }

void Cntrol_POP_class::mousePressEvent(QMouseEvent* event)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(event);
    Event_MouseDown(at.x, at.y);
    event->accept();
}

void Cntrol_POP_class::keyPressEvent(QKeyEvent* event)
{
    if (!PopupComboKeys::passOn(event, [this](const std::string& key) { Event_KeyDown(key); }))
        QWidget::keyPressEvent(event);
}

bool Cntrol_POP_class::eventFilter(QObject* watched, QEvent* event)
{
    // Losing activation only hides; unlike Escape, it does not apply the typed text.
    if (watched == parentWidget() && event->type() == QEvent::WindowDeactivate && isVisible())
        Event_Deactivate();
    if (watched == Combo->lineEdit() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isVisible()) {
        // This pop-up's Escape first (what was typed applied, then hidden); the line's own
        // Escape, which only hides the pop-up, follows.
        Event_KeyDown(std::string(1, char(27)));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace controls
