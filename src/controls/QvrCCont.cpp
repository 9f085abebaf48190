#include "controls/QvrCCont.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/Win_Manage_Module.h"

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
    Cur_X = x;
    Cur_Y = y;
    const Int mode = Win_Manage_Module::Pref_Control[2];
    if (x < knobLeft() || x > knobLeft() + 50 || (mode != 0 && mode != 1))
        return false;
    if (mode == 0)
        BackValue = mValue;
    pressed_ = true;
    return true;
}

QvrCCont::Int QvrCCont::GetValueK(Int x, Int y) const
{
    return Int(std::trunc(CanvasSupport::knobTravel(x, y, width / 2) * (127.0f / 290.0f)));
}

void QvrCCont::EH_MouseDrag(Int x, Int y)
{
    if (!pressed_ || Cur_Y > 63)
        return;
    const Int mode = Win_Manage_Module::Pref_Control[2];
    if (mode == 1) {
        const Int v = std::clamp<Int>(GetValueK(x, y), 0, 127);
        if (v == mValue || (mValue == 127 && v < 63.5) || (mValue == 0 && v > 63.5))
            return;
        mValue = v;
        CEXE_ValueChanged(v);
    } else if (mode == 0) {
        const Int v = std::clamp<Int>(BackValue - (y - Cur_Y) + (x - Cur_X), 0, 127);
        if (v == mValue)
            return;
        mValue = v;
        CEXE_ValueChanged(v);
    }
}

void QvrCCont::CEXE_ValueChanged(Int value)
{
    // A channel or controller that is no MIDI data sends nothing (masked, it would move another
    // controller).
    if (CC_CH < 0 || CC_CH > 15 || CC_NO < 0 || CC_NO > 127)
        return;
    MIDI_Module::Send_CC(0xB0 + CC_CH, CC_NO, std::clamp<Int>(value, 0, 127));
    // Controllers 110..119 are the registers of the parameter messages, which the editor sends
    // only when they change: after the knob moved one, the next message carries its whole address.
    if (CC_NO >= 110 && CC_NO <= 119)
        NRPN_Module::Reset_NRPNs();
}
