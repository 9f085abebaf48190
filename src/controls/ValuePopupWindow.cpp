#include "controls/ValuePopupWindow.h"

#include "controls/Cnt_Combo.h"
#include "controls/PopupComboKeys.h"
#include "controls/ValueComboBox.h"
#include "controls/ValuePopups.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <QKeyEvent>

#include <algorithm>

namespace controls {

PopupLineWindow::PopupLineWindow(Qt::WindowFlags flags, QSize minimum) : QWidget(nullptr, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Value"));
    resize(292, kLineHeight);
    setMinimumSize(minimum);
    setMaximumSize(32000, 32000);
    Timer1.setSingleShot(true);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

void PopupLineWindow::placeAndShow(ValueComboBox* combo, Int left, Int top, Int width)
{
    const int w = static_cast<int>(std::max<Int>(width, minimumWidth()));
    setFixedSize(w, kLineHeight);
    move(static_cast<int>(left), static_cast<int>(top));
    combo->setGeometry(0, 0, w, kLineHeight);
    // Over a control of a modal window (the Effect Chain, FX Mods) the pop-up is that window's
    // own: a window outside the modal one is blocked, so it would take the keyboard from the
    // window system without ever taking a key, and everything typed (the value, Escape, Ctrl+W)
    // would be lost while it stood shown.
    winId();
    if (QWindow* own = windowHandle()) {
        QWidget* modal = QApplication::activeModalWidget();
        QWindow* over = modal && modal != this ? modal->window()->windowHandle() : nullptr;
        own->setTransientParent(over);
    }
    show();
    raise();
    activateWindow();
    combo->setFocus();
    combo->clearEditText();
}

void PopupLineWindow::Event_Deactivate()
{
    hide();
    Timer1.start();
}

void PopupLineWindow::Timer1_Action()
{
    if (QWidget* w = Cur_Form()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void PopupLineWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Event_Deactivate();
}

ValuePopupWindow::ValuePopupWindow(Qt::WindowFlags flags, QSize minimum) : PopupLineWindow(flags, minimum)
{
    Combo = new Cnt_Combo(this);
    Combo->setGeometry(0, 0, 80, kLineHeight);
    Combo->StandAlone = false;
    Combo->Win = this;
}

void ValuePopupWindow::Show_Me(QvrVirPRGCont* control, Int channel, Int layer, Int value, Int left, Int top, Int width)
{
    if (Combo->Set_Me(control, channel, layer, value))
        placeAndShow(Combo, left, top, width);
}

bool ValuePopupWindow::Event_KeyDown(const std::string& key)
{
    // Escape reaching the window hands the line's text to the combo once more (a value typed is
    // applied again, an untouched empty line applies nothing), then hides, and is used up.
    if (!key.empty() && static_cast<unsigned char>(key[0]) == 27) {
        Combo->NewValue = Combo->OldValue;
        Combo->ChangeValue(Combo->textBytes());
        hide();
        return true;
    }
    return PopupComboKeys::keyDown(
        key, Combo, [&] { Combo->confirm(); }, [&] { hide(); });
}

void ValuePopupWindow::keyPressEvent(QKeyEvent* event)
{
    if (!PopupComboKeys::passOn(event, [this](const std::string& key) { Event_KeyDown(key); }))
        QWidget::keyPressEvent(event);
}

} // namespace controls
