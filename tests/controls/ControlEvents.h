#pragma once
// Real mouse, wheel and key events sent to a widget, for the control tests.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace ctl {

// Positions may hold fractions of a pixel, as a scaled screen delivers them.

// Sends a press; returns whether the widget took it.
inline bool press(QWidget& w, double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    QPointF p(x, y);
    QMouseEvent e(QEvent::MouseButtonPress, p, w.mapToGlobal(p), b, b, m);
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

inline void release(QWidget& w, double x, double y, Qt::MouseButton b = Qt::LeftButton)
{
    QPointF p(x, y);
    QMouseEvent e(QEvent::MouseButtonRelease, p, w.mapToGlobal(p), b, Qt::NoButton, {});
    QApplication::sendEvent(&w, &e);
}

// A move with the button held (a drag step).
inline void drag(QWidget& w, double x, double y, Qt::KeyboardModifiers m = {})
{
    QPointF p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, m);
    QApplication::sendEvent(&w, &e);
}

// A move with no button held (hover).
inline void hover(QWidget& w, double x, double y)
{
    QPointF p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&w, &e);
}

inline void click(QWidget& w, double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    press(w, x, y, b, m);
    release(w, x, y, b);
}

// One wheel notch; down = towards the user.
inline void wheel(QWidget& w, double x, double y, bool down)
{
    QPointF p(x, y);
    QWheelEvent e(p, w.mapToGlobal(p), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

// Sends a key; returns whether the widget handled it.
inline bool key(QWidget& w, int qtKey, const QString& text = QString(), Qt::KeyboardModifiers m = {})
{
    QKeyEvent e(QEvent::KeyPress, qtKey, m, text);
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

// Types a text into a field by its keys, in place of what it held (select all, delete, then each
// character).
inline void typeInto(QLineEdit& field, const QString& text)
{
    field.setFocus();
    key(field, Qt::Key_A, QString(), Qt::ControlModifier);
    key(field, Qt::Key_Backspace);
    for (const QChar c : text)
        key(field, int(c.toUpper().unicode()), QString(c));
}

inline QImage shot(QWidget& w) { return w.grab().toImage(); }

} // namespace ctl

// The same events in the pointer-and-point form some tests use.
namespace controltest {

inline void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    ctl::press(*w, p.x(), p.y(), b, m);
}
inline void drag(QWidget* w, QPoint p, Qt::KeyboardModifiers m = {}) { ctl::drag(*w, p.x(), p.y(), m); }
inline void hover(QWidget* w, QPoint p) { ctl::hover(*w, p.x(), p.y()); }
inline void release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) { ctl::release(*w, p.x(), p.y(), b); }
inline void click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    ctl::click(*w, p.x(), p.y(), b, m);
}
inline void wheel(QWidget* w, QPoint p, bool down) { ctl::wheel(*w, p.x(), p.y(), down); }
// At fractions of a pixel.
inline void press(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    ctl::press(*w, p.x(), p.y(), b, m);
}
inline void drag(QWidget* w, QPointF p, Qt::KeyboardModifiers m = {}) { ctl::drag(*w, p.x(), p.y(), m); }
inline void hover(QWidget* w, QPointF p) { ctl::hover(*w, p.x(), p.y()); }
inline void release(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) { ctl::release(*w, p.x(), p.y(), b); }
inline void wheel(QWidget* w, QPointF p, bool down) { ctl::wheel(*w, p.x(), p.y(), down); }
inline void key(QWidget* w, int k, const QString& text = QString(), Qt::KeyboardModifiers m = {})
{
    ctl::key(*w, k, text, m);
}

} // namespace controltest
