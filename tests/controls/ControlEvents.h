#pragma once
// Real mouse, wheel and key events sent to a widget, for the control tests.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace ctl {

// Sends a press; returns whether the widget took it.
inline bool press(QWidget& w, int x, int y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    QPointF p(x, y);
    QMouseEvent e(QEvent::MouseButtonPress, p, w.mapToGlobal(p), b, b, m);
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

inline void release(QWidget& w, int x, int y, Qt::MouseButton b = Qt::LeftButton)
{
    QPointF p(x, y);
    QMouseEvent e(QEvent::MouseButtonRelease, p, w.mapToGlobal(p), b, Qt::NoButton, {});
    QApplication::sendEvent(&w, &e);
}

// A move with the button held (a drag step).
inline void drag(QWidget& w, int x, int y)
{
    QPointF p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&w, &e);
}

// A move with no button held (hover).
inline void hover(QWidget& w, int x, int y)
{
    QPointF p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&w, &e);
}

inline void click(QWidget& w, int x, int y)
{
    press(w, x, y);
    release(w, x, y);
}

// One wheel notch; down = towards the user.
inline void wheel(QWidget& w, int x, int y, bool down)
{
    QPointF p(x, y);
    QWheelEvent e(p, w.mapToGlobal(p), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

// Sends a key; returns whether the widget handled it.
inline bool key(QWidget& w, int qtKey, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

inline QImage shot(QWidget& w) { return w.grab().toImage(); }

} // namespace ctl
