#pragma once
// Drives a ControlHost with real Qt mouse, wheel and key events at a control's place, so window
// tests press, drag, release, wheel and type the way a musician would. Coordinates given for a
// control are relative to its top-left corner (Left, Top).
#include <QPoint>
#include <Qt>

class ControlHost;
class QvrVirPRGCont;

namespace testsupport {

class HostDriver {
public:
    explicit HostDriver(ControlHost& host) : host_(host) {}

    // The host point of (x, y) inside the control.
    static QPoint at(const QvrVirPRGCont& control, int x, int y);

    void press(const QvrVirPRGCont& control, int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // A move with the left button held (a drag after press).
    void drag(const QvrVirPRGCont& control, int x, int y);
    void release(const QvrVirPRGCont& control, int x, int y, Qt::MouseButton button = Qt::LeftButton);
    void click(const QvrVirPRGCont& control, int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // Press at (x0, y0), move in steps to (x1, y1), release there.
    void dragFromTo(const QvrVirPRGCont& control, int x0, int y0, int x1, int y1, int steps = 4);
    // notches > 0 scrolls up (away from the user), < 0 down; one event per notch.
    void wheel(const QvrVirPRGCont& control, int x, int y, int notches);
    // A move without buttons (hover).
    void hover(const QvrVirPRGCont& control, int x, int y);
    void hoverAt(QPoint hostPoint);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Raw host-coordinate events.
    void pressAt(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier);
    void dragAt(QPoint p);
    void releaseAt(QPoint p, Qt::MouseButton button = Qt::LeftButton);

private:
    ControlHost& host_;
};

} // namespace testsupport
