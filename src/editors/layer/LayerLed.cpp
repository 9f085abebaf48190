/*
 * Draws a small lamp and flips it on a left press; SetValue folds any state to 0 or 1 and asks for
 * a repaint, and only the mouse path goes on to call onClick.
 */
#include "editors/layer/LayerLed.h"

#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>

LayerLed::LayerLed(QWidget* parent, QColor lit) : QWidget(parent), lit_(lit) { setCursor(Qt::PointingHandCursor); }

void LayerLed::SetValue(int v)
{
    value_ = v != 0 ? 1 : 0;
    update();
}

void LayerLed::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Unlit keeps the hue: the same colour at roughly a quarter of its brightness (420 percent
    // darker).
    const QColor face = value_ ? lit_ : lit_.darker(420);
    QRadialGradient g(QPointF(width() * 0.4, height() * 0.35), width() * 0.7);
    g.setColorAt(0, value_ ? face.lighter(150) : face.lighter(130));
    g.setColorAt(1, face);
    p.setBrush(g);
    p.setPen(QColor(0, 0, 0));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

void LayerLed::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Flipped before the call, so a handler that reads value() already sees the new state.
    SetValue(value_ ? 0 : 1);
    if (onClick)
        platform::guardEvent("LED", [this] { onClick(value_); });
}
