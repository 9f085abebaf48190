#include "controls/LEDClass.h"

#include "controls/CanvasSupport.h"
#include "controls/WidgetCanvas.h"
#include "controls/WidgetPictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr const char* kSets[6][3] = {
    {"iLedR0.bmp", "iLedR1.bmp", "IledR2.bmp"},    {"IledY0.bmp", "IledY1.bmp", "IledY2.bmp"},
    {"iLedG0.bmp", "iLedG1.bmp", "iLedG2.bmp"},    {"iLedP0.bmp", "iLedP1.bmp", "iLedP2.bmp"},
    {"iLedYm0.bmp", "iLedYm1.bmp", "iLedYm2.bmp"}, {"iLedRm0.bmp", "iLedRm1.bmp", "iLedRm2.bmp"},
};
} // namespace

LEDClass::LEDClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(14, 10);
}

const char* LEDClass::pictureName(Int type, Int index)
{
    if (type < 0 || type > 5 || index < 0 || index > 2)
        return nullptr;
    return kSets[type][index];
}

void LEDClass::SetValue(Int value)
{
    Value = value;
    reDraw(false);
}

void LEDClass::reDraw(bool) { WidgetCanvas::repaint(*this); }

const QImage& LEDClass::shownPicture() const
{
    static const QImage none;
    const char* name = pictureName(Typex, mDown ? 2 : Value);
    return name ? WidgetPictures::picture(name) : none;
}

void LEDClass::PicUP(QPainter& p)
{
    if (const char* name = pictureName(Typex, Value))
        p.drawImage(0, 0, WidgetPictures::picture(name));
}

void LEDClass::PicDN(QPainter& p)
{
    if (const char* name = pictureName(Typex, 2))
        p.drawImage(0, 0, WidgetPictures::picture(name));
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
        SetValue(Value == 0 ? 1 : 0);
        if (Click)
            Click(Value);
    }
    mDown = false;
    reDraw(false);
}
