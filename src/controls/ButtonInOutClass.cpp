#include "controls/ButtonInOutClass.h"

#include "controls/ButtonArt.h"
#include "controls/CanvasSupport.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ButtonInOutClass::ButtonInOutClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(17, 12);
}

void ButtonInOutClass::SetValue(Int value)
{
    Value = value;
    reDraw(false);
}

void ButtonInOutClass::reDraw(bool) { update(); }

void ButtonInOutClass::paintEvent(QPaintEvent*)
{
    if (Value != 0 && Value != 1)
        return;
    static const char* const names[2][2][2] = {
        {{"AlgInOut1up.bmp", "AlgInOut1dn.bmp"}, {"AlgInOut2up.bmp", "AlgInOut2dn.bmp"}},
        {{"AlgInOutModeN.bmp", "AlgInOutModeNdn.bmp"}, {"AlgInOutModeS.bmp", "AlgInOutModeSdn.bmp"}}};
    const QImage& pic = ButtonArt::picture(names[OutMod ? 1 : 0][Value][mDown ? 1 : 0]);
    QPainter p(this);
    p.drawImage(0, 0, pic);
}

void ButtonInOutClass::mousePressEvent(QMouseEvent* e)
{
    mDown = true;
    reDraw(false);
    e->accept();
}

void ButtonInOutClass::mouseReleaseEvent(QMouseEvent* e)
{
    mDown = false;
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    if (x < 0 || x > width() || y < 0 || y > height()) {
        reDraw(false);
        return;
    }
    Value = Value == 0 ? 1 : 0;
    reDraw(false);
    if (ChangeValue)
        ChangeValue(Value);
}
