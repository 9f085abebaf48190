/*
 * Shows one picture of an LED set and toggles its value when a press is released over it. The
 * press sets mDown, which makes a paint take picture 2 instead of the one for Value; the release
 * flips Value, raises Click and then drops mDown.
 */
#include "controls/LEDClass.h"

#include "controls/CanvasSupport.h"
#include "controls/Visual_Par_Module.h"
#include "controls/WidgetCanvas.h"

#include <QMouseEvent>
#include <QPainter>

LEDClass::LEDClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(14, 10);
}

const QImage* LEDClass::picture(Int type, Int index) { return Visual_Par_Module::led(type, index); }

void LEDClass::SetValue(Int value)
{
    Value = value;
    reDraw(false);
}

void LEDClass::reDraw(bool) { WidgetCanvas::repaint(*this); }

const QImage& LEDClass::shownPicture() const
{
    // Static because the method returns a reference, which has to outlive the call.
    static const QImage none;
    const QImage* shown = picture(Typex, mDown ? 2 : Value);
    return shown ? *shown : none;
}

void LEDClass::PicUP(QPainter& p)
{
    if (const QImage* up = picture(Typex, Value))
        p.drawImage(0, 0, *up);
}

void LEDClass::PicDN(QPainter& p)
{
    if (const QImage* down = picture(Typex, 2))
        p.drawImage(0, 0, *down);
}

void LEDClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (mDown)
        PicDN(p);
    else
        PicUP(p);
}

void LEDClass::mousePressEvent(QMouseEvent*)
{
    mDown = true;
    reDraw(false);
}

void LEDClass::mouseReleaseEvent(QMouseEvent* e)
{
    // The pixel under the pointer: a fraction of a pixel past the last column is still on it.
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    if (pt.x >= 0 && pt.x < width() && pt.y >= 0 && pt.y < height()) {
        // Flipped before Click, so the handler gets the new value; mDown is still set while it
        // runs.
        SetValue(Value == 0 ? 1 : 0);
        if (Click)
            Click(Value);
    }
    // Also reached after a release outside, which leaves Value alone.
    mDown = false;
    reDraw(false);
}
