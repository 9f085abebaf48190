#include "controls/QvrCCont.h"

#include "controls/ControlDrawing.h"
#include "midi/MIDI_Module.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kKnobSize = 38;
constexpr int kKnobTop = 17;

QRectF knobRect(QvrCCont::Int width)
{
    return QRectF((static_cast<double>(width) - kKnobSize) / 2.0, kKnobTop, kKnobSize, kKnobSize);
}

} // namespace

void QvrCCont::InitBounds(Int left, Int top, Int w, Int h, bool visible, const QImage& background)
{
    Left = left;
    Top = top;
    width = std::max<Int>(1, w);
    Height = std::max<Int>(1, h);
    Visible = visible;
    background_ = background;
    ImageQ = QImage(controls::icoord(width), controls::icoord(Height), QImage::Format_ARGB32_Premultiplied);
    ImageQ.fill(Qt::transparent);
}

void QvrCCont::InitParams(Int channel, Int controller)
{
    CC_CH = channel;
    CC_NO = controller;
}

void QvrCCont::SetCaption(const std::string& text)
{
    caption = text;
    f_ImageX();
}

const QImage& QvrCCont::f_ImageX()
{
    if (ImageQ.isNull())
        InitBounds(Left, Top, width, Height, Visible, background_);
    ImageQ.fill(Qt::transparent);
    QPainter p(&ImageQ);
    p.setRenderHint(QPainter::Antialiasing);
    if (!background_.isNull())
        p.drawImage(QPoint(0, 0), background_);
    const double w = static_cast<double>(width);

    // Caption: the source's name, over the knob.
    p.setFont(controls::controlFont(10, true));
    p.setPen(controls::rgb(0xD8D8D8));
    p.drawText(QRectF(0, 1, w, 14), Qt::AlignHCenter | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(controls::toQt(caption), Qt::ElideRight, static_cast<int>(w) - 2));

    // Knob: dark cap, a lit arc from the lowest position to the value, a pointer line.
    const QRectF k = knobRect(width);
    const double v = std::clamp<Int>(mValue, 0, 127) / 127.0;
    const double start = 225.0, span = -270.0;
    p.setPen(QPen(QColor(40, 42, 46), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(k.adjusted(-3, -3, 3, 3), static_cast<int>(start * 16), static_cast<int>(span * 16));
    p.setPen(QPen(QColor(13, 183, 202), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(k.adjusted(-3, -3, 3, 3), static_cast<int>(start * 16), static_cast<int>(span * v * 16));
    QRadialGradient g(k.center() - QPointF(6, 6), kKnobSize * 0.8);
    g.setColorAt(0, QColor(110, 114, 120));
    g.setColorAt(1, QColor(38, 40, 44));
    p.setPen(QPen(QColor(20, 20, 22), 1));
    p.setBrush(g);
    p.drawEllipse(k.adjusted(2, 2, -2, -2));
    const double a = (start + span * v) * M_PI / 180.0;
    const QPointF c = k.center();
    const double r = kKnobSize / 2.0 - 5;
    p.setPen(QPen(QColor(240, 240, 240), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(std::cos(a) * r * 0.35, -std::sin(a) * r * 0.35), c + QPointF(std::cos(a) * r, -std::sin(a) * r));

    // Value and the controller it sends.
    p.setFont(controls::controlFont(10));
    p.setPen(controls::rgb(0xC8C8C8));
    p.drawText(QRectF(0, kKnobTop + kKnobSize + 4, w, 13), Qt::AlignHCenter | Qt::AlignVCenter,
               QString("CC%1: %2").arg(CC_NO).arg(mValue));
    return ImageQ;
}

bool QvrCCont::EH_MouseDown(Int x, Int y, bool contextual)
{
    pressed_ = false;
    if (contextual)
        return false;
    if (x < 0 || x >= width || y < 0 || y >= Height)
        return false;
    pressed_ = true;
    pressY_ = y;
    pressValue_ = mValue;
    return true;
}

void QvrCCont::EH_MouseDrag(Int /*x*/, Int y)
{
    if (!pressed_)
        return;
    const Int value = std::clamp<Int>(pressValue_ + (pressY_ - y), 0, 127);
    if (value == mValue)
        return;
    mValue = value;
    MIDI_Module::Send_CC(0xB0 + (CC_CH & 0x0F), CC_NO & 0x7F, value);
}
