#pragma once
// One canvas for the widget controls of a window (parameter canvases, LEDs, buttons), so that a
// repaint of the window is one widget copying kept pictures instead of Qt painting every control.
//
// The controls are made as children of holder(), a child of the window that has no size: Qt
// never paints them one by one and never sends them the pointer, while everything else about them
// stays as it was (their places, shown or hidden state, focus, keys, tool tips, their own events).
// A paint of the window lays the window's own ground (by the Ground it is given), then every shown
// control's picture over the painted region at its place, in the controls' stacking order. A
// control's picture is kept: its kept face (parameter canvases, buttons, LEDs), drawn again only
// when what it is drawn from changed, or what any other control rendered when it last asked to be
// drawn again. A control that asks for a repaint, moves, resizes, shows or hides has the window
// paint the places it left and took. (The pictures are laid straight onto the window: copying a
// whole back buffer would cost more than laying the kept pictures again.)
//
// Input: the window hands its events to windowEvent(). Presses, double clicks, drags, releases,
// the wheel and tool tips go to the topmost shown control whose place holds the pointer (as Qt's
// own hit test picks it), in that control's coordinates; a press keeps the control until the last
// button is released, a control taking focus by click gets it; the pointer entering and leaving a
// control reaches it as Enter and Leave events. Keys reach the focused control as always.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <functional>
#include <unordered_map>

class QMouseEvent;
class QPainter;
class QWidget;

class WidgetCanvas : public QObject {
public:
    // Lays the window's own ground under the controls; the painter is clipped to what is laid
    // again, whose bounding rectangle is given.
    using Ground = std::function<void(QPainter& painter, const QRect& area)>;

    WidgetCanvas(QWidget& window, Ground ground);
    ~WidgetCanvas() override;
    WidgetCanvas(const WidgetCanvas&) = delete;
    WidgetCanvas& operator=(const WidgetCanvas&) = delete;

    // The parent of the hosted controls (it stands at the window's origin, so a control's place
    // is its place in the window).
    QWidget* holder() const;

    // The window's paint: its ground, then the pictures of the controls over region.
    void paint(QPainter& painter, const QRegion& region);
    // The window's events: the pointer's are forwarded to the control under it. True when the
    // event was taken.
    bool windowEvent(QEvent* event);

    // The topmost shown, enabled-or-not control whose place holds the point (window coordinates).
    QWidget* controlAt(QPoint point) const;
    // The control that took the current press.
    QWidget* pressedControl() const { return pressed_; }

    // A control's request to be drawn again: its canvas shows the change at the next paint (and
    // asks the window for one); a control that no canvas hosts is updated by Qt as usual.
    static void repaint(QWidget& control);

    // A hosted control's picture as the paint lays it (a null picture for a control not hosted).
    const QImage& pictureOf(QWidget* control);

    // How many control pictures the paints laid since the canvas was made.
    qint64 picturesLaid() const { return laid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Holder;
    struct Kept {
        QImage rendered;      // for a control without a kept face: what it rendered
        bool stale = true;    // ... and whether that is out of date
        QRect drawnAt;        // where the window showed it when it last changed; empty: nowhere
        // What kind of picture it has, found at its first paint (not while it is being made).
        enum class Kind { Unknown, Canvas, Button, Led, Rendered } kind = Kind::Unknown;
    };
    friend class Holder;
    void adopt(QWidget* control);
    void forget(const QObject* control);
    void changed(QWidget* control, bool picture);
    const QImage& pictureOf(QWidget* control, Kept& kept);
    void forward(QWidget* target, QMouseEvent* event);
    void hoverTo(QWidget* control, QPointF at, QPointF global);

    QWidget& window_;
    Ground ground_;
    Holder* holder_;
    std::unordered_map<const QObject*, Kept> kept_;
    QPointer<QWidget> pressed_;
    QPointer<QWidget> hovered_;
    qint64 laid_ = 0;
};
