#include "controls/PBarClass.h"

#include "controls/CanvasSupport.h"

#include <QPainter>

PBarClass::PBarClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(137, 6);
}

void PBarClass::resizeEvent(QResizeEvent*)
{
    QImage grown(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!buffer_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, buffer_);
    }
    buffer_ = grown;
}

void PBarClass::drawSegment()
{
    if (buffer_.isNull())
        resizeEvent(nullptr);
    // Products beyond the width only clip; keep them inside int for the painter.
    const Int x = VAlue * Multip;
    if (x < -2 || x > buffer_.width())
        return;
    QPainter p(&buffer_);
    p.fillRect(static_cast<int>(x), 0, 2, 6, Forecolor);
    p.fillRect(static_cast<int>(x), 1, 2, 4, BAckColor);
}

void PBarClass::SetValue(Int value)
{
    if (CanvasSupport::explicitlyHidden(this) || value == VAlue)
        return;
    VAlue = value;
    drawSegment();
    reDraw(false);
}

void PBarClass::Reset()
{
    // The step stays: only the segments drawn so far go.
    if (!buffer_.isNull())
        buffer_.fill(Qt::transparent);
    reDraw(false);
}

void PBarClass::reDraw(bool) { update(); }

void PBarClass::paintEvent(QPaintEvent*)
{
    // Every paint draws the current step's segment, also one a host set by assigning VAlue and
    // the first one of a fresh bar; the picture keeps the steps drawn before.
    drawSegment();
    QPainter p(this);
    p.drawImage(0, 0, buffer_);
}
