/*
 * Shows one of two pictures and switches between them on a click. A press only changes the face;
 * the release flips Value and raises ChangeValue, provided the pointer is still over the button.
 * Both faces come from ButtonArt through drawPicture().
 */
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
    // This fits the "1" and "2" pictures. The mode pictures are 60 wide, so a host that sets
    // OutMod has to widen the button or they are cut off at column 17.
    resize(17, 12);
}

void ButtonInOutClass::SetValue(Int value)
{
    Value = value;
    reDraw(false);
}

void ButtonInOutClass::reDraw(bool) { update(); }

namespace {
void drawPicture(QPainter& g, bool outMod, ButtonInOutClass::Int value, bool pressed)
{
    // Value is used as an array index below, so anything but 0 and 1 has to stop here.
    if (value != 0 && value != 1)
        return;
    static const char* const names[2][2][2] = {
        {{"AlgInOut1up.bmp", "AlgInOut1dn.bmp"}, {"AlgInOut2up.bmp", "AlgInOut2dn.bmp"}},
        {{"AlgInOutModeN.bmp", "AlgInOutModeNdn.bmp"}, {"AlgInOutModeS.bmp", "AlgInOutModeSdn.bmp"}}};
    // Indexed by kind, value and pressed state: OutMod with Value 1, pressed, gives
    // names[1][1][1], "AlgInOutModeSdn.bmp".
    g.drawImage(0, 0, ButtonArt::picture(names[outMod ? 1 : 0][value][pressed ? 1 : 0]));
}
} // namespace

void ButtonInOutClass::Pic_Up(QPainter& g) const { drawPicture(g, OutMod, Value, false); }

void ButtonInOutClass::Pic_Dn(QPainter& g) const { drawPicture(g, OutMod, Value, true); }

void ButtonInOutClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (mDown)
        Pic_Dn(p);
    else
        Pic_Up(p);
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
    // Any value other than 0 goes to 0. The handler is called last and already finds the new Value
    // in place.
    Value = Value == 0 ? 1 : 0;
    reDraw(false);
    if (ChangeValue)
        ChangeValue(Value);
}
