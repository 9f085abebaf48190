#include "controls/FlatScrollBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

FlatScrollBar::FlatScrollBar(Qt::Orientation orientation, const Colours& colours, QWidget* parent)
    : QScrollBar(orientation, parent), colours_(colours)
{
    // Not marked opaque, though it fills itself: Qt would cut an opaque child's place out of its
    // window's paint, and a window laying kept pictures lays them fastest through one rectangle.
    setAttribute(Qt::WA_Hover);
}

QStyle::SubControl FlatScrollBar::partAt(QPoint point) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, point, this);
}

bool FlatScrollBar::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QStyle::SubControl part = partAt(static_cast<QHoverEvent*>(e)->position().toPoint());
        if (part != hovered_) {
            hovered_ = part;
            update();
        }
        break;
    }
    case QEvent::HoverLeave:
        if (hovered_ != QStyle::SC_None) {
            hovered_ = QStyle::SC_None;
            update();
        }
        break;
    default:
        break;
    }
    return QScrollBar::event(e);
}

void FlatScrollBar::mousePressEvent(QMouseEvent* e)
{
    // The part drawn pressed is the part Qt's scroll bar acts on, which rounds the position.
    pressed_ = partAt(e->position().toPoint());
    QScrollBar::mousePressEvent(e);
    update();
}

void FlatScrollBar::mouseReleaseEvent(QMouseEvent* e)
{
    pressed_ = QStyle::SC_None;
    QScrollBar::mouseReleaseEvent(e);
    update();
}

void FlatScrollBar::paintButton(QPainter& p, const QRect& place, bool towardsEnd, bool active) const
{
    if (place.isEmpty())
        return;
    p.fillRect(place.adjusted(1, 1, -1, -1), active ? colours_.handleActive : colours_.button);
    // A small solid arrow in the middle of the button.
    const QPoint c = place.center();
    const int s = std::max(2, std::min(place.width(), place.height()) / 4);
    QPolygon arrow;
    if (orientation() == Qt::Vertical) {
        const int d = towardsEnd ? 1 : -1;
        arrow << QPoint(c.x() - s, c.y() - d * s / 2) << QPoint(c.x() + s, c.y() - d * s / 2)
              << QPoint(c.x(), c.y() + d * (s - s / 2));
    } else {
        const int d = towardsEnd ? 1 : -1;
        arrow << QPoint(c.x() - d * s / 2, c.y() - s) << QPoint(c.x() - d * s / 2, c.y() + s)
              << QPoint(c.x() + d * (s - s / 2), c.y());
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colours_.arrow);
    p.drawPolygon(arrow);
}

void FlatScrollBar::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QStyle* s = style();
    const auto place = [&](QStyle::SubControl part) { return s->subControlRect(QStyle::CC_ScrollBar, &opt, part, this); };
    const auto active = [&](QStyle::SubControl part) { return pressed_ == part; };

    QPainter p(this);
    p.fillRect(rect(), colours_.groove);
    paintButton(p, place(QStyle::SC_ScrollBarSubLine), false, active(QStyle::SC_ScrollBarSubLine));
    paintButton(p, place(QStyle::SC_ScrollBarAddLine), true, active(QStyle::SC_ScrollBarAddLine));
    if (minimum() == maximum() || !isEnabled())
        return; // nothing to scroll: the groove alone
    const QRect handle = place(QStyle::SC_ScrollBarSlider);
    const bool lit = isSliderDown() || hovered_ == QStyle::SC_ScrollBarSlider;
    // Inset across the bar, so the handle stands clear of the groove's edges.
    const QRect inner = orientation() == Qt::Vertical ? handle.adjusted(2, 1, -2, -1) : handle.adjusted(1, 2, -1, -2);
    p.fillRect(inner, lit ? colours_.handleActive : colours_.handle);
}
