/*
 * Plays mouse, wheel and key input to a control host as Qt events. Points are given relative to a
 * control, and at() shifts them into host coordinates, since the host receives the events.
 * sendEvent delivers directly, so the host has handled an event when the call returns, but
 * anything it posted still waits for the event loop.
 */
#include "support/HostDriver.h"

#include "controls/ControlHost.h"
#include "controls/QvrVirPRGCont.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace testsupport {

QPoint HostDriver::at(const QvrVirPRGCont& c, int x, int y)
{
    return QPoint(static_cast<int>(c.Left) + x, static_cast<int>(c.Top) + y);
}

void HostDriver::pressAt(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers m)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(host_.mapToGlobal(p)), button, button, m);
    QApplication::sendEvent(&host_, &e);
}

void HostDriver::dragAt(QPoint p)
{
    // A move has no button of its own; the left button is reported as held, which is what sets a
    // drag apart from hoverAt.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(host_.mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&host_, &e);
}

void HostDriver::releaseAt(QPoint p, Qt::MouseButton button)
{
    // The released button is no longer among those held, hence NoButton for the state.
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), QPointF(host_.mapToGlobal(p)), button, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&host_, &e);
}

void HostDriver::press(const QvrVirPRGCont& c, int x, int y, Qt::MouseButton button) { pressAt(at(c, x, y), button); }
void HostDriver::drag(const QvrVirPRGCont& c, int x, int y) { dragAt(at(c, x, y)); }
void HostDriver::release(const QvrVirPRGCont& c, int x, int y, Qt::MouseButton button)
{
    releaseAt(at(c, x, y), button);
}

void HostDriver::click(const QvrVirPRGCont& c, int x, int y, Qt::MouseButton button)
{
    press(c, x, y, button);
    release(c, x, y, button);
}

void HostDriver::dragFromTo(const QvrVirPRGCont& c, int x0, int y0, int x1, int y1, int steps)
{
    press(c, x0, y0);
    // Multiplying before dividing makes the last step land exactly on the end point: from 10 to 20
    // in 4 steps gives 12, 15, 17, 20. With 0 steps no move is sent.
    for (int i = 1; i <= steps; ++i)
        drag(c, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    release(c, x1, y1);
}

void HostDriver::wheel(const QvrVirPRGCont& c, int x, int y, int notches)
{
    const QPoint p = at(c, x, y);
    const int n = notches < 0 ? -notches : notches;
    // Sends one event per notch, 120 being Qt's delta for a standard notch: -3 gives three events
    // of -120, and 0 gives none.
    for (int i = 0; i < n; ++i) {
        QWheelEvent e(QPointF(p), QPointF(host_.mapToGlobal(p)), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&host_, &e);
    }
}

void HostDriver::hoverAt(QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(host_.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&host_, &e);
}

void HostDriver::hover(const QvrVirPRGCont& c, int x, int y) { hoverAt(at(c, x, y)); }

void HostDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Only the press is sent, and its text() is empty.
    QKeyEvent e(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&host_, &e);
}

} // namespace testsupport
