#pragma once
// Real Qt mouse, wheel and key events sent to a widget, as a musician's hand would make them:
// a press, moves with the button held, the release; key presses with their text, key repeats
// and releases. Points are in the widget's own coordinates.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <string>

// Qt's own entry for a key press into the shortcut map (what QTest's key clicks use).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace testsupport::events {

inline void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, held, mods);
    QApplication::sendEvent(w, &e);
}
inline void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, p, b, b);
}
inline void move(QWidget* w, QPoint p) { mouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
inline void release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}
inline void click(QWidget* w, QPoint p)
{
    press(w, p);
    release(w, p);
}
// A double click as Qt delivers it: press, release, the double-click event, release.
inline void doubleClick(QWidget* w, QPoint p)
{
    click(w, p);
    mouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    release(w, p);
}
// notches > 0 turns the wheel away from the user (scrolling up), < 0 towards.
inline void wheel(QWidget* w, QPoint p, int notches)
{
    QWheelEvent e(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
inline void keyPress(QWidget* w, Qt::Key key, const QString& text, bool repeat = false,
                     Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, mods, text, repeat);
    QApplication::sendEvent(w, &e);
}
inline void keyRelease(QWidget* w, Qt::Key key, const QString& text, bool repeat = false)
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(w, &e);
}
// A key typed in a window as the window system delivers it: to the window's focus widget (the
// window itself when none has the focus), first to the shortcut map, then as the press and its
// release, with the text the key makes (Escape "\x1b", Ctrl+<letter> its control code).
inline void typeInWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QPointer<QWidget> target =
        window.focusWidget() && window.focusWidget()->isVisible() ? window.focusWidget() : &window;
    QString text;
    if (key == Qt::Key_Escape)
        text = QStringLiteral("\x1b");
    else if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        text = QString(QChar(char16_t(key - Qt::Key_A + 1)));
    if (qt_sendShortcutOverrideEvent(target, 0, key, mods, text, false, 1))
        return;
    keyPress(target.data(), key, text, false, mods);
    if (target) {
        QKeyEvent e(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(target, &e);
    }
}
// A key held down with its repeats (each repeat a release and press marked as repeats, as X11
// delivers them), not yet released.
inline void holdKey(QWidget* w, Qt::Key key, const QString& text, int repeats = 3)
{
    keyPress(w, key, text);
    for (int i = 0; i < repeats; ++i) {
        keyRelease(w, key, text, true);
        keyPress(w, key, text, true);
    }
}
// A key pressed and released where the window system delivers it: at the focus widget of the
// window (the widget itself when nothing in it has the focus), carrying its text.
inline void keyAtFocus(QWidget& window, Qt::Key key, const QString& text = {})
{
    QWidget* to = window.focusWidget() ? window.focusWidget() : &window;
    keyPress(to, key, text);
    keyRelease(window.focusWidget() ? window.focusWidget() : &window, key, text);
}
// A text typed key by key at the focus widget of the window (digits, letters, '-', '.', blanks).
inline void typeAtFocus(QWidget& window, const QString& text)
{
    for (QChar c : text) {
        const Qt::Key k = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                          : c == '-'  ? Qt::Key_Minus
                          : c == '.'  ? Qt::Key_Period
                          : c == ' '  ? Qt::Key_Space
                                      : Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
        keyAtFocus(window, k, QString(c));
    }
}
// Tab from `from` until `to` has the focus of `window`, then Return there, as a user reaches a
// button by the keyboard; false (and no Return) when the focus never comes to it.
inline bool tabToAndReturn(QWidget& window, QWidget* from, QWidget* to, int steps = 20)
{
    from->setFocus();
    for (int i = 0; i < steps; ++i) {
        QWidget* focus = window.focusWidget();
        if (!focus)
            return false;
        if (focus == to) {
            keyPress(to, Qt::Key_Return, "\r");
            return true;
        }
        keyPress(focus, Qt::Key_Tab, "\t");
    }
    return false;
}

// Tab pressed `times` times where the focus of `window` is, starting at `from`; after each the
// window's focus widget is handed to `after`, which may check what the Tab changed.
template <class After>
void tabAround(QWidget& window, QWidget* from, int times, After after)
{
    from->setFocus();
    for (int i = 0; i < times; ++i) {
        QWidget* focus = window.focusWidget();
        if (!focus)
            return;
        keyPress(focus, Qt::Key_Tab, "\t");
        after(window.focusWidget());
    }
}

} // namespace testsupport::events
