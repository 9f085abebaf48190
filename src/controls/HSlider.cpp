/*
 * Maps an integer range onto a pixel track and back, so that a thumb can be drawn for a value and
 * a drag can be read as one. The bounds set the scale, Range, which both directions use. A plain
 * press starts tracking, and moves then report through Change before SetValue stores the value.
 * The wheel and a contextual press go through Increment, which stores first and reports
 * afterwards.
 */
#include "controls/HSlider.h"

#include "model/Win_Manage_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/WidgetPictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

HSlider::HSlider(QWidget* parent) : QWidget(parent) { resize(130, 12); }

void HSlider::updateRange()
{
    const int track = width() - 14;
    // A track of no length or an empty range leaves the scale at 0: the thumb stays at the left.
    Range = track > 0 ? float(double(mMax - mMin) / double(track)) : 0.0f;
}

void HSlider::setMin(Int v)
{
    mMin = v;
    updateRange();
}

void HSlider::setMax(Int v)
{
    mMax = v;
    updateRange();
}

// Limits the value and repaints without calling Change, so a host can set it without being called
// back.
void HSlider::SetValue(Int v)
{
    if (v < mMin)
        v = mMin;
    if (v > mMax)
        v = mMax;
    mValue = v;
    reDraw(false);
}

void HSlider::Increment(Int step)
{
    const Int n = mValue + step;
    // A step past a bound is refused, not shortened: from 126 with a maximum of 127, a step of 4
    // changes nothing.
    if (n < mMin || n > mMax || n == mValue)
        return;
    SetValue(n);
    if (Change)
        Change(mValue);
}

// With bounds 0 to 127 and width 130, x = 64 gives 58 x 1.095 = 63.5, floored to 63. Points off
// the track give values out of bounds, which the drag limits.
HSlider::Int HSlider::GetValueS(Int x) const { return mMin + Int(std::floor(double(x - 6) * double(Range))); }

double HSlider::thumbX() const { return Range == 0.0f ? 1.0 : double(mValue - mMin) / double(Range) + 1.0; }

void HSlider::reDraw(bool) { update(); }

void HSlider::PaintSlidH(QPainter& g)
{
    const int W = width(), H = height();
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(36, 31, 28));
    QPainter p(&img);
    p.setPen(QColor(70, 62, 64));
    p.drawLine(1, 0, W - 2, 0);
    p.drawLine(0, 1, 0, H - 2);
    p.drawLine(QPointF(8, H / 2.0), QPointF(W - 10, H / 2.0));
    p.setPen(QColor(118, 103, 107));
    p.drawLine(1, H - 1, W - 2, H - 1);
    p.drawLine(W - 1, 1, W - 1, H - 2);
    p.drawImage(QPointF(thumbX(), 1), WidgetPictures::picture("slidTinyH.bmp"));
    p.end();
    g.drawImage(0, 0, img);
}

bool HSlider::Event_MouseDown(Int x, Int, bool contextual)
{
    if (!contextual)
        return true;
    const Int t = Int(thumbX());
    Increment(t + 6 > x ? -1 : 1);
    // False keeps a contextual press from starting a drag.
    return false;
}

void HSlider::Event_MouseDrag(Int x, Int)
{
    Int v = GetValueS(x);
    if (v > mMax)
        v = mMax;
    if (v < mMin)
        v = mMin;
    if (v == nValue)
        return;
    nValue = v;
    // During this call mValue still holds the old value; a handler has to use its argument.
    if (Change)
        Change(v);
    SetValue(v);
}

bool HSlider::Event_MouseWheel(Int, Int dy)
{
    const Int P = Win_Manage_Module::Pref_Control[0];
    if (dy > 0)
        Increment(P);
    else if (dy < 0)
        Increment(-P);
    return false;
}

void HSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintSlidH(p);
}

void HSlider::mousePressEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    tracking_ = Event_MouseDown(pt.x, pt.y, CanvasSupport::isContextual(e));
}

void HSlider::mouseMoveEvent(QMouseEvent* e)
{
    if (!tracking_ || e->buttons() == Qt::NoButton)
        return;
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    Event_MouseDrag(pt.x, pt.y);
}

void HSlider::mouseReleaseEvent(QMouseEvent*) { tracking_ = false; }

void HSlider::wheelEvent(QWheelEvent* e)
{
    // Qt counts a turn away from the user as positive, so with the sign changed that turn lowers
    // the value.
    const int dy = -e->angleDelta().y();
    Event_MouseWheel(0, dy);
    e->ignore();
}
