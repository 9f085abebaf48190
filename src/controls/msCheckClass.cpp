#include "controls/msCheckClass.h"

#include "controls/WidgetPictures.h"

#include <QPainter>

msCheckClass::msCheckClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(20, 20);
}

void msCheckClass::showEvent(QShowEvent*)
{
    if (opened_)
        return;
    opened_ = true;
    // Whatever size a form gave it, the box opens at 20 x 20.
    resize(20, 20);
}

void msCheckClass::SetValue(bool on)
{
    mValue = on;
    reDraw(false);
}

void msCheckClass::reDraw(bool) { update(); }

void msCheckClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& on = WidgetPictures::picture("msLED_Ch1");
    const QImage& pic = mValue ? on : WidgetPictures::picture("msLED_Ch0");
    // Both states are placed by the lit picture's size.
    p.drawImage(QPointF((width() - on.width()) / 2.0, (height() - on.height()) / 2.0), pic);
}

void msCheckClass::mousePressEvent(QMouseEvent*)
{
    SetValue(!mValue);
    if (Clicked)
        Clicked();
}
