/*
 * Paints a window's hosted controls as pictures within the window's own paint and hands the
 * window's pointer events on to them. The controls are children of a holder without size; it
 * reports arrivals and departures, and an event filter turns a control's moves and changes of look
 * into window updates. paint lays the pictures in child order, while windowEvent finds the topmost
 * control under the pointer and sends it a copy of the event in its own coordinates. kept_ holds a
 * record per hosted control; pressed_ and hovered_ carry the pointer's state between events.
 */
#include "controls/WidgetCanvas.h"

#include "controls/Button_Class.h"
#include "controls/CanvasSupport.h"
#include "controls/LEDClass.h"
#include "controls/ParameterCanvas.h"

#include <QApplication>
#include <QChildEvent>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

// The parent of the hosted controls: no size, so Qt paints none of them and sends them no
// pointer; it tells its canvas which controls come and go, and stops what a control leaves
// unhandled from travelling back to the window the canvas took it from.
class WidgetCanvas::Holder : public QWidget {
public:
    Holder(QWidget& window, WidgetCanvas& canvas) : QWidget(&window), canvas_(&canvas)
    {
        // At the window's origin, so that a control's geometry() is also its place in the window;
        // paint and controlAt rely on this.
        setGeometry(0, 0, 0, 0);
        // An unhandled event that reached the window could come back through windowEvent and be
        // forwarded to the same control again.
        setAttribute(Qt::WA_NoMousePropagation);
        setFocusPolicy(Qt::NoFocus);
    }
    QPointer<WidgetCanvas> canvas_;

protected:
    bool event(QEvent* e) override
    {
        if (canvas_ && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved)) {
            QObject* child = static_cast<QChildEvent*>(e)->child();
            if (e->type() == QEvent::ChildAdded) {
                if (child->isWidgetType())
                    canvas_->adopt(static_cast<QWidget*>(child));
            } else {
                // On removal the control may be half destroyed, so only its address is used, as a
                // key.
                canvas_->forget(child);
            }
        }
        // Whatever a control left unhandled ends here, as it ended at the window before.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            e->ignore();
            return true;
        default:
            return QWidget::event(e);
        }
    }
};

WidgetCanvas::WidgetCanvas(QWidget& window, Ground ground)
    : window_(window), ground_(std::move(ground)), holder_(new Holder(window, *this))
{
    window_.setMouseTracking(true);
}

WidgetCanvas::~WidgetCanvas()
{
    // The window deletes the holder and its controls after the canvas.
    if (holder_)
        holder_->canvas_ = nullptr;
}

QWidget* WidgetCanvas::holder() const { return holder_; }

void WidgetCanvas::adopt(QWidget* control)
{
    kept_[control] = Kept{};
    control->installEventFilter(this);
}

void WidgetCanvas::forget(const QObject* control)
{
    const auto it = kept_.find(control);
    if (it == kept_.end())
        return;
    // Asked for before the erase, which takes the remembered place with it.
    window_.update(it->second.drawnAt);
    kept_.erase(it);
    if (pressed_ == control)
        pressed_ = nullptr;
    if (hovered_ == control)
        hovered_ = nullptr;
}

// update() alone would show nothing for a hosted control, since Qt paints no child of a holder
// without size; any other control takes the normal way.
void WidgetCanvas::repaint(QWidget& control)
{
    auto* holder = dynamic_cast<Holder*>(control.parentWidget());
    if (holder && holder->canvas_)
        holder->canvas_->changed(&control, true);
    else
        control.update();
}

void WidgetCanvas::changed(QWidget* control, bool picture)
{
    const auto it = kept_.find(control);
    if (it == kept_.end())
        return;
    if (picture)
        it->second.stale = true;
    // The window paints the places it showed the control at and shows it at now; the paint
    // itself finds what changed there.
    Kept& k = it->second;
    const QRect now = control->isHidden() ? QRect() : control->geometry();
    // Old and new place together, so a move also clears where the control stood: from x 10 to x 50
    // at width 20 this covers x 10 to 69. A hidden control has no new place, so only the old one
    // is painted.
    const QRect area = k.drawnAt | now;
    k.drawnAt = now;
    if (!area.isEmpty())
        window_.update(area);
}

bool WidgetCanvas::eventFilter(QObject* watched, QEvent* event)
{
    // The filter stays on a control that moves to another parent, so the parent is checked each
    // time.
    if (watched->isWidgetType() && watched->parent() == holder_) {
        auto* control = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
            changed(control, false);
            break;
        case QEvent::Resize:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            changed(control, true);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

const QImage& WidgetCanvas::pictureOf(QWidget* control, Kept& kept)
{
    using Kind = Kept::Kind;
    // Decided at first use, not in adopt: ChildAdded can arrive while the control is still under
    // construction, when dynamic_cast would not see its final class.
    if (kept.kind == Kind::Unknown) {
        if (dynamic_cast<ParameterCanvas*>(control))
            kept.kind = Kind::Canvas;
        else if (dynamic_cast<Button_Class*>(control))
            kept.kind = Kind::Button;
        else if (dynamic_cast<LEDClass*>(control))
            kept.kind = Kind::Led;
        else
            kept.kind = Kind::Rendered;
    }
    switch (kept.kind) {
    case Kind::Canvas:
        if (const QImage* face = static_cast<ParameterCanvas*>(control)->keptFace())
            return *face;
        break;
    case Kind::Button:
        return static_cast<Button_Class*>(control)->keptFace();
    case Kind::Led:
        return static_cast<LEDClass*>(control)->shownPicture();
    default:
        break;
    }
    // Any other control: what it renders, drawn again when it asked or its look changed.
    const qreal ratio = control->devicePixelRatioF();
    // Device pixels: 30 x 14 at ratio 1.5 gives 45 x 21, so a changed ratio also leads to a new
    // picture.
    const QSize size = control->size() * ratio;
    if (kept.stale || kept.rendered.size() != size) {
        kept.rendered = QImage(size, QImage::Format_ARGB32_Premultiplied);
        kept.rendered.setDevicePixelRatio(ratio);
        kept.rendered.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, so the ground shows through where
        // the control draws nothing.
        control->render(&kept.rendered, QPoint(), QRegion(), QWidget::DrawChildren);
        kept.stale = false;
    }
    return kept.rendered;
}

const QImage& WidgetCanvas::pictureOf(QWidget* control)
{
    static const QImage none;
    const auto it = kept_.find(control);
    return it == kept_.end() ? none : pictureOf(control, it->second);
}

void WidgetCanvas::paint(QPainter& painter, const QRegion& region)
{
    // Qt clips the painter to region; what lies outside it is left out early.
    const QRect area = region.boundingRect();
    ground_(painter, area);
    // children() runs from bottom to top, so later pictures cover earlier ones.
    for (QObject* o : holder_->children()) {
        const auto it = kept_.find(o);
        if (it == kept_.end())
            continue;
        auto* control = static_cast<QWidget*>(o);
        if (control->isHidden())
            continue;
        const QRect place = control->geometry();
        // The second test matters when the region is scattered: two small corners have a bounding
        // rectangle that takes in the controls between them.
        if (!place.intersects(area) || !region.intersects(place))
            continue;
        const QImage& picture = pictureOf(control, it->second);
        if (!picture.isNull()) {
            painter.drawImage(place.topLeft(), picture);
            ++laid_;
        }
    }
}

QWidget* WidgetCanvas::controlAt(QPoint point) const
{
    // From the end, so the control painted last, on top, is hit first.
    const QObjectList& children = holder_->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->isWidgetType() || !kept_.count(*it))
            continue;
        auto* control = static_cast<QWidget*>(*it);
        if (!control->isHidden() && !control->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            control->geometry().contains(point))
            return control;
    }
    return nullptr;
}

void WidgetCanvas::forward(QWidget* target, QMouseEvent* e)
{
    // A control at (100, 40) gets the window point (112, 45) as (12, 5); when a drag leaves the
    // control the values can be negative.
    const QPointF local = e->position() - QPointF(target->pos());
    QMouseEvent copy(e->type(), local, e->scenePosition(), e->globalPosition(), e->button(), e->buttons(), e->modifiers(),
                     e->pointingDevice());
    QApplication::sendEvent(target, &copy);
    e->setAccepted(copy.isAccepted());
}

void WidgetCanvas::hoverTo(QWidget* control, QPointF at, QPointF global)
{
    if (control == hovered_)
        return;
    if (QWidget* left = hovered_) {
        // Cleared before Leave is sent, so a handler that leads back here does not cause a second
        // one.
        hovered_ = nullptr;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(left, &leave);
    }
    hovered_ = control;
    if (control) {
        const QPointF local = at - QPointF(control->pos());
        QEnterEvent enter(local, at, global);
        QApplication::sendEvent(control, &enter);
    }
}

bool WidgetCanvas::windowEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        // A press with another button still held goes to the control holding the pointer; a
        // first press finds its control (a release a menu took never reached the window).
        const bool othersHeld = (e->buttons() & ~e->button()) != Qt::NoButton;
        QWidget* target = pressed_ && othersHeld ? pressed_.data() : controlAt(CanvasSupport::pixelAt(e).point());
        if (!target)
            return false;
        hoverTo(target, e->position(), e->globalPosition());
        // Set for a disabled control too: the press and the moves after it are swallowed instead
        // of falling to the window behind.
        pressed_ = target;
        if (!target->isEnabled())
            return true;
        // Qt moves the focus on a click only for presses it delivers itself; sendEvent does not,
        // so it is done here.
        if (target->focusPolicy() & Qt::ClickFocus)
            target->setFocus(Qt::MouseFocusReason);
        forward(target, e);
        if (e->buttons() == Qt::NoButton)
            pressed_ = nullptr;
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (pressed_ && e->buttons() == Qt::NoButton)
            pressed_ = nullptr; // its release went elsewhere (a menu opened by the press)
        // The held control gets the moves wherever the pointer is, and the hover stands still
        // meanwhile.
        if (pressed_) {
            if (pressed_->isEnabled())
                forward(pressed_, e);
            return true;
        }
        QWidget* under = controlAt(CanvasSupport::pixelAt(e).point());
        hoverTo(under, e->position(), e->globalPosition());
        // Qt sends moves without a button only to widgets that track the mouse; the same holds
        // here.
        if (under && under->hasMouseTracking() && under->isEnabled()) {
            forward(under, e);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!pressed_)
            return false;
        QWidget* target = pressed_;
        // Let go before forwarding, so that a handler opening a menu does not find the control
        // still held; with another button down it stays held.
        if (e->buttons() == Qt::NoButton)
            pressed_ = nullptr;
        if (target->isEnabled())
            forward(target, e);
        // Catches up on the hover changes held back during the drag.
        if (!pressed_)
            hoverTo(controlAt(CanvasSupport::pixelAt(e).point()), e->position(), e->globalPosition());
        return true;
    }
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        QWidget* target = controlAt(CanvasSupport::pixelAt(e).point());
        if (!target)
            return false;
        if (target->isEnabled()) {
            QWheelEvent copy(e->position() - QPointF(target->pos()), e->globalPosition(), e->pixelDelta(), e->angleDelta(),
                             e->buttons(), e->modifiers(), e->phase(), e->inverted(), e->source(), e->pointingDevice());
            QApplication::sendEvent(target, &copy);
            e->setAccepted(copy.isAccepted());
        }
        return true;
    }
    case QEvent::Leave:
        // With a button held, the pointer may leave the window without the control being told that
        // it left.
        if (!pressed_)
            hoverTo(nullptr, {}, {});
        return false;
    case QEvent::ToolTip: {
        auto* e = static_cast<QHelpEvent*>(event);
        QWidget* target = controlAt(e->pos());
        if (!target || target->toolTip().isEmpty())
            return false;
        QToolTip::showText(e->globalPos(), target->toolTip(), &window_, target->geometry(), target->toolTipDuration());
        return true;
    }
    default:
        return false;
    }
}
