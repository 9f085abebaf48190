#include "controls/StepWidgets.h"

#include "controls/CanvasSupport.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace stepwidgets {

namespace {
const QColor kBackG(0x00, 0x00, 0x17);
const QColor kBackSel(0x3E, 0x41, 0x46);
const QColor kFore(0xBF, 0x8B, 0x20);
const QColor kGrid(0x80, 0x80, 0x80);
const QColor kGrid2(0xC0, 0xC0, 0xC0);
const QColor kArrowBack(0x32, 0x34, 0x38);
const QColor kArrow(0xF0, 0x8A, 0x1E);
const QColor kArrowPressed(0xFF, 0xD0, 0x80);
constexpr Int kSliderWd = 13;
constexpr int kCaptionWidth = 16, kCaptionHeight = 11, kCaptionPoints = 8;

std::size_t slot(Int step)
{
    if (step < 0 || step >= kMaxCols)
        throw platform::OutOfBoundsException("step " + std::to_string(step));
    return static_cast<std::size_t>(step);
}
} // namespace

StepRow::StepRow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

void StepRow::ChangeCols(Int count)
{
    cols_ = count;
    resize(static_cast<int>(std::max<Int>(0, cols_) * kStepSize), height());
    update();
}

Int StepRow::stepAt(double x) const
{
    return std::max<Int>(std::min<Int>(static_cast<Int>(std::trunc(x / kStepSize)), cols_ - 1), 0);
}

// --- sliders

SliderGroupClass::SliderGroupClass(QWidget* parent) : StepRow(parent)
{
    setMouseTracking(true);
}

// The range and the pixels per value unit are kept in single precision; the arithmetic that
// uses them is in double precision (the bar of 127 on a 271-pixel slider is 134 pixels high).
float SliderGroupClass::range() const { return static_cast<float>(Max - Min); }

float SliderGroupClass::scaleY() const
{
    const float r = range();
    return r > 0 ? static_cast<float>(height()) / r : 1.0f;
}

Int SliderGroupClass::valueAtY(double y) const
{
    const Int v = static_cast<Int>(std::trunc(double(range()) - y / double(scaleY()))) + Min;
    return std::clamp(v, Min, Max);
}

Int SliderGroupClass::barHeight(Int v) const
{
    if (v == 1)
        return -1;
    const double h = height();
    return static_cast<Int>(std::trunc(h / 2 + std::trunc(double(Min - v) * double(scaleY()))));
}

Int SliderGroupClass::value(Int step) const { return value_[slot(step)]; }

void SliderGroupClass::SetValue(Int step, Int value)
{
    value_[slot(step)] = value;
    // Only the step's own column: its bar or flat line never leaves it, and the grid between
    // the columns stays as drawn.
    update(static_cast<int>(step * kStepSize + (kStepSize - kSliderWd) / 2), 0, static_cast<int>(kSliderWd), height());
}

void SliderGroupClass::Increment(Int step, Int delta)
{
    const Int v = std::clamp(value(step) + delta, Min, Max);
    SetValue(step, v);
    if (ValueChanged)
        ValueChanged(step, v);
}

void SliderGroupClass::SetToFrom(Int from, Int to)
{
    X_From = from;
    X_To = to;
    update();
}

void SliderGroupClass::Initialize()
{
    X_From = 0;
    X_To = cols_ - 1;
    update();
}

void SliderGroupClass::ChangeCols(Int count)
{
    StepRow::ChangeCols(count);
    X_From = 0;
    X_To = cols_ - 1;
}

void SliderGroupClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = height();
    p.fillRect(rect(), kBackG);
    // Every step line and the zero line, then every eighth step's line over them.
    p.setPen(kGrid);
    for (int i = 0; i < kMaxCols; ++i)
        p.drawLine(i * kStepSize, 0, i * kStepSize, h);
    p.drawLine(0, h / 2, width(), h / 2);
    p.setPen(kGrid2);
    for (int i = 0; i <= kMaxCols; i += 8)
        p.drawLine(i * kStepSize, 0, i * kStepSize, h);
    const double zero = h / 2.0;
    for (Int s = 0; s < cols_; ++s) {
        const int x = static_cast<int>(s * kStepSize + (kStepSize - kSliderWd) / 2);
        p.fillRect(x, 0, kSliderWd, h, s < X_From || s > X_To ? kBackSel : kBackG);
        const Int v = value(s);
        if (v < Min) {
            p.setPen(kGrid);
            p.drawLine(x, h / 2, x + kSliderWd - 1, h / 2);
            continue;
        }
        const Int k = barHeight(v);
        if (k != 0)
            p.fillRect(QRectF(x, std::min(zero, zero + k), kSliderWd, std::abs(static_cast<double>(k))), kFore);
    }
}

void SliderGroupClass::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    curSlid_ = stepAt(e->position().x());
    pressed_ = true;
    e->accept();
}

void SliderGroupClass::mouseMoveEvent(QMouseEvent* e)
{
    if (!pressed_ || !(e->buttons() & Qt::LeftButton)) {
        if (MouseMoveAct)
            MouseMoveAct(stepAt(e->position().x()));
        return;
    }
    // Free hand follows the pointer, but only over the steps shown: a drag run past the last
    // column would change steps beyond the pattern's length that nobody sees change, and they
    // would be written and sent with the pattern and come back so when it is lengthened.
    if (grmode == 1)
        curSlid_ = stepAt(e->position().x());
    const Int v = valueAtY(e->position().y());
    if (v != value(curSlid_)) {
        SetValue(curSlid_, v);
        if (ValueChanged)
            ValueChanged(curSlid_, v);
    }
}

void SliderGroupClass::mouseReleaseEvent(QMouseEvent*)
{
    pressed_ = false;
}

void SliderGroupClass::wheelEvent(QWheelEvent* e)
{
    const Int s = stepAt(e->position().x());
    const Int d = Win_Manage_Module::Pref_Control[0] < 0 ? -1 : 1;
    // A turn towards the user (scrolling down) is the positive delta, as for every control.
    const int dy = CanvasSupport::wheelDown(e);
    if (dy < 0)
        Increment(s, -d);
    else if (dy > 0)
        Increment(s, d);
    e->ignore();
}

// --- LEDs

PatGridClass::PatGridClass(QWidget* parent) : StepRow(parent) {}

Int PatGridClass::state(Int step) const { return lit_[slot(step)]; }

void PatGridClass::SetValue(Int step, Int state)
{
    lit_[slot(step)] = state;
    update();
}

void PatGridClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (Int s = 0; s < cols_; ++s) {
        const QRectF lamp(s * kStepSize + 4, 3, kStepSize - 8, height() - 6);
        const bool on = state(s) != 0;
        p.setPen(QColor(0x10, 0x10, 0x10));
        p.setBrush(on ? QColor(0x3C, 0xE0, 0x50) : QColor(0x2A, 0x33, 0x2C));
        p.drawRoundedRect(lamp, 3, 3);
    }
}

void PatGridClass::mousePressEvent(QMouseEvent* e)
{
    if (Click)
        Click(stepAt(e->position().x()));
    // The press is taken here and ends here: no drag or release follows.
    e->accept();
}

// --- captions

SlidLabClass::SlidLabClass(QWidget* parent) : StepRow(parent) {}

void SlidLabClass::SetCaption(Int step, const std::string& text)
{
    text_[slot(step)] = text;
    update();
}

std::string SlidLabClass::caption(Int step) const
{
    return text_[slot(step)];
}

void SlidLabClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(kCaptionPoints); // the size in points of a 72-dpi screen, as pixels
    p.setFont(f);
    p.setPen(Qt::white);
    // Each caption is drawn into the first 16 x 11 pixels of its cell, from x 1 with its baseline
    // at y 9; a wider text is cut there, and the rest of the cell stays black.
    for (Int s = 0; s < cols_; ++s) {
        const int left = static_cast<int>(s * kStepSize);
        p.save();
        p.setClipRect(QRect(left, 0, kCaptionWidth, kCaptionHeight));
        p.drawText(QPointF(left + 1, 9), QString::fromStdString(text_[slot(s)]));
        p.restore();
    }
}

// --- arrows

SlidButClass::SlidButClass(QWidget* parent, bool down) : StepRow(parent), down_(down) {}

void SlidButClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kArrowBack);
    p.setPen(Qt::NoPen);
    const double h = height();
    for (Int s = 0; s < cols_; ++s) {
        const double x0 = s * kStepSize + 4, x1 = x0 + kStepSize - 8, xm = (x0 + x1) / 2;
        QPolygonF tri;
        if (down_)
            tri << QPointF(x0, 1) << QPointF(x1, 1) << QPointF(xm, h - 1);
        else
            tri << QPointF(x0, h - 1) << QPointF(x1, h - 1) << QPointF(xm, 1);
        p.setBrush(pressed_ && s == curBut_ ? kArrowPressed : kArrow);
        p.drawPolygon(tri);
    }
}

void SlidButClass::mousePressEvent(QMouseEvent* e)
{
    curBut_ = stepAt(e->position().x());
    pressed_ = true;
    update();
    e->accept();
    if (Click)
        Click(curBut_);
}

void SlidButClass::mouseReleaseEvent(QMouseEvent*)
{
    if (!pressed_)
        return;
    pressed_ = false;
    update();
    if (MouseUpAct)
        MouseUpAct(curBut_);
}

} // namespace stepwidgets
