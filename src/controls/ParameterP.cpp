#include "controls/ParameterP.h"

#include "controls/PlayPictures.h"

#include <QKeyEvent>
#include <QPainter>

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
    if (WheelKind == kPitch)
        SetValue(64);
}

void ParameterP::Increment(Int step)
{
    ParameterCanvas::Increment(step);
    SetValue(mValue);
}

bool ParameterP::press(Int x, Int y)
{
    setFocus(Qt::MouseFocusReason);
    return ParameterCanvas::press(x, y);
}

void ParameterP::drag(Int x, Int y)
{
    ParameterCanvas::drag(x, y);
    // The wheel shows what the pointer chose; its host only sends it.
    SetValue(mValue);
}

void ParameterP::release(Int x, Int y)
{
    ParameterCanvas::release(x, y);
    if (Released)
        Released();
}

void ParameterP::Repaint(QPainter& g)
{
    g.drawImage(0, 0, track());
    g.drawImage(QPointF(double(KnLeft), thumbOffsetV()), thumb());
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
