#include "controls/ParameterP.h"

#include "controls/PlayPictures.h"
#include "model/Win_Manage_Module.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
const QImage& track() { return PlayPictures::picture("SliderVBlue"); }
const QImage& thumb() { return PlayPictures::picture("ThumbBlue"); }
} // namespace

ParameterP::ParameterP(Int kind, QWidget* parent) : QWidget(parent), CntType(kind)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(track().size());
    Value = Min;
    SetMinMax(Min, Max);
}

void ParameterP::SetMinMax(Int min, Int max)
{
    Min = min;
    Max = max;
    const int travel = std::max(1, height() - thumb().height());
    Range = float(double(Max - Min) / double(travel));
    if (CntType == kPitch)
        SetValue(64);
}

double ParameterP::thumbTop() const { return double(Max - Value) / double(Range); }

void ParameterP::SetValue(Int value)
{
    Value = value;
    if (value < 0 || value == mValue)
        return;
    mValue = value;
    update();
}

void ParameterP::Increment(Int delta)
{
    const Int v = Value + delta;
    if (v < Min || v > Max || v == mValue)
        return;
    Value = v;
    if (ValueChanged)
        ValueChanged();
    SetValue(Value);
}

void ParameterP::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, track());
    p.drawImage(QPointF(4, thumbTop()), thumb());
}

void ParameterP::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    setFocus(Qt::MouseFocusReason);
}

void ParameterP::mouseMoveEvent(QMouseEvent* e)
{
    if (!pressed_)
        return;
    const double t = std::max(0.0, e->position().y() - 10.0);
    const Int v = std::clamp<Int>(Max - Int(std::floor(t * double(Range))), Min, Max);
    if (v == mValue)
        return;
    SetValue(v);
    if (ValueChanged)
        ValueChanged();
}

void ParameterP::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pressed_ || e->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    if (Released)
        Released();
}

void ParameterP::wheelEvent(QWheelEvent* e)
{
    const Int step = Win_Manage_Module::Pref_Control[0] < 0 ? -1 : 1;
    const int dy = e->angleDelta().y();
    // Qt's positive delta is the wheel turned away from the user (scrolling up).
    if (dy > 0)
        Increment(-step);
    else if (dy < 0)
        Increment(step);
    e->accept();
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
