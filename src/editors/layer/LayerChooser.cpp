/*
 * Keeps a zero-based layer number within a range and shows it counted from one. Clicks and wheel
 * turns both go through step, the only place that calls onValueChanged; the setters just store and
 * repaint.
 */
#include "editors/layer/LayerChooser.h"

#include "controls/CanvasSupport.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

LayerChooser::LayerChooser(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void LayerChooser::SetMinMax(Int minimum, Int maximum)
{
    // A maximum below the minimum is raised to it, so 0 and -1 give the range 0..0. The value is
    // not pulled into the new range.
    min_ = minimum;
    max_ = std::max(minimum, maximum);
    update();
}

void LayerChooser::SetValue(Int v)
{
    if (v < min_)
        return;
    value_ = v;
    update();
}

void LayerChooser::step(Int d)
{
    // A step that would leave the range is dropped without a report; there is no wrap-around.
    const Int next = value_ + d;
    if (next < min_ || next > max_)
        return;
    value_ = next;
    update();
    if (onValueChanged)
        platform::guardEvent("layer chooser", [this] { onValueChanged(value_); });
}

void LayerChooser::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(18, 20, 28));
    p.setPen(QColor(90, 96, 120));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QFont f("Arial");
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xDD, 0xDD, 0xDD));
    p.drawText(rect(), Qt::AlignCenter, QString("Layer %1").arg(value_ + 1));
    p.setPen(Qt::NoPen);
    const int h = height();
    // The tip is at x and the base 5 pixels behind it, against dir.
    auto arrow = [&](int x, int dir, bool on) {
        p.setBrush(on ? QColor(0xDD, 0xDD, 0xDD) : QColor(80, 80, 90));
        const QPointF pts[] = {{x + 0.0, h / 2.0}, {x - dir * 5.0, h / 2.0 - 4}, {x - dir * 5.0, h / 2.0 + 4}};
        p.drawPolygon(pts, 3);
    };
    arrow(5, -1, value_ > min_);
    arrow(width() - 5, 1, value_ < max_);
}

void LayerChooser::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // At width 90, x below 30 steps down, above 60 steps up, and 30 to 60 does nothing.
    const int x = CanvasSupport::pixelAt(e).point().x();
    if (x < width() / 3)
        step(-1);
    else if (x > width() * 2 / 3)
        step(+1);
}

void LayerChooser::wheelEvent(QWheelEvent* e)
{
    // One step per event, however large the angle.
    const int dy = e->angleDelta().y();
    if (dy != 0)
        step(dy > 0 ? +1 : -1);
    e->accept();
}
