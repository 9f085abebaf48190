/*
 * Turns arrow keys and drags into a value within Min..Max and draws it as a thumb on a track
 * picture. The keys go through Increment, which raises ValueChanged before SetValue; a drag works
 * out its own value and reports it after SetValue. Both compare with nValue first, so a value
 * already drawn is not reported again.
 */
#include "controls/ParameterP.h"

#include "controls/PlayPictures.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
const QImage& track() { return PlayPictures::picture("SliderVBlue"); }
const QImage& thumb() { return PlayPictures::picture("ThumbBlue"); }
} // namespace

ParameterP::ParameterP(Int kind, QWidget* parent) : ParameterCanvas(parent), WheelKind(kind)
{
    setFocusPolicy(Qt::StrongFocus);
    CntType = 4; // the canvas's vertical slider
    Min = 0;
    Max = 127;
    mValue = Min;
    resize(track().size());
    Open();
}

ParameterCanvas::VSliderRules ParameterP::vSlider() const
{
    // The whole control is the track; the thumb's own height is what it does not travel.
    return {0, thumb().height(), 10.0, 0};
}

void ParameterP::layOut()
{
    KnTop = 0;
    KnLeft = 4;
    SetMinMax(Min, Max, false);
}

void ParameterP::SetMinMax(Int min, Int max, bool redraw)
{
    ParameterCanvas::SetMinMax(min, max, redraw);
    // layOut comes through here too, so laying out the pitch wheel puts it back to 64.
    if (WheelKind == kPitch)
        SetValue(64);
}

void ParameterP::Increment(Int step)
{
    const Int v = mValue + step;
    if (v < Min || v > Max || v == nValue)
        return;
    mValue = v;
    if (ValueChanged)
        ValueChanged(v);
    // Reads mValue again, so a value the handler stored there is the one drawn.
    SetValue(mValue);
}

void ParameterP::Repaint() { reDraw(false); }

bool ParameterP::press(Int x, Int y)
{
    setFocus(Qt::MouseFocusReason);
    return ParameterCanvas::press(x, y);
}

void ParameterP::drag(Int, Int y)
{
    // The pointer holds the thumb 10 rows below its top edge; the wheel shows what it chose,
    // then reports it (its host only sends it).
    const Int t = std::max<Int>(0, y - 10);
    // With Max at 127, a y of 10 or less gives t = 0 and so 127, the top of the range.
    const Int v = clampToRange(Max - static_cast<Int>(std::floor(static_cast<double>(t) * static_cast<double>(Range))));
    if (v == nValue)
        return;
    SetValue(v);
    if (ValueChanged)
        ValueChanged(mValue);
}

void ParameterP::release(Int x, Int y)
{
    ParameterCanvas::release(x, y);
    if (Released)
        Released();
}

void ParameterP::Repaint(QPainter& g) { PaintVertic(g); }

void ParameterP::PaintVertic(QPainter& g)
{
    // At least 1 x 1, since QPainter cannot paint on a null image.
    QImage picture(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.drawImage(0, 0, track());
        p.drawImage(QPointF(double(KnLeft), thumbOffsetV()), thumb());
    }
    g.drawImage(0, 0, picture);
}

void ParameterP::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Up)
        Increment(1);
    else if (e->key() == Qt::Key_Down)
        Increment(-1);
    else
        e->ignore();
}
