#include "controls/msCheckClass.h"

#include "platform/Exceptions.h"

#include <QPainter>
#include <QRadialGradient>

msCheckClass::msCheckClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(20, 20);
}

void msCheckClass::SetValue(bool on)
{
    mValue = on;
    update();
}

void msCheckClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    QRadialGradient g(r.center(), r.width() / 2);
    if (mValue) {
        g.setColorAt(0, QColor(0xB0, 0xFF, 0x90));
        g.setColorAt(1, QColor(0x20, 0xA0, 0x20));
    } else {
        g.setColorAt(0, QColor(0x50, 0x60, 0x50));
        g.setColorAt(1, QColor(0x20, 0x28, 0x20));
    }
    p.setBrush(g);
    p.setPen(QColor(0x10, 0x10, 0x10));
    p.drawEllipse(r);
}

void msCheckClass::mousePressEvent(QMouseEvent*)
{
    SetValue(!mValue);
    if (Clicked)
        platform::guardEvent("check box", Clicked);
}
