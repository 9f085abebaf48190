#include "controls/QvrCCont.h"

#include "controls/AddedFun_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlPictures.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"

#include <QPainter>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>


namespace {

const QImage& aluminium() { return ControlPictures::picture("BlackBrushedAluminum.png"); }

// The aluminium's rectangle (x, y, w, h) laid at (toX, toY) of the picture.
void layAluminium(QPainter& p, int toX, int toY, int x, int y, int w, int h)
{
    const QImage& metal = aluminium();
    if (!metal.isNull())
        p.drawImage(QPoint(toX, toY), metal, QRect(x, y, w, h));
}

} // namespace

void QvrCCont::InitBounds(Int left, Int top, Int w, Int h, bool visible, Int backStyle)
{
    Left = left;
    Top = top;
    width = std::max<Int>(1, w);
    Height = std::max<Int>(1, h);
    Visible = visible;
    BackStyle = backStyle;
    nValue = -999;             // a fresh picture: the next value is painted whatever it is
    ImageQ = QImage(controls::icoord(width), controls::icoord(Height), QImage::Format_ARGB32_Premultiplied);
    ImageQ.fill(controls::rgb(0x141618));
    if (BackStyle == 2) {
        QPainter p(&ImageQ);
        layAluminium(p, 0, 0, int(Left), 0, int(width), int(Height));
    }
    ScaleWN = 1.0f;
}

void QvrCCont::InitApear(Int kind, Int valueBoxWidth, Int align, bool hasBevel, bool hasCaption, Int sliderSize)
{
    CntType = kind;
    ValueLabWidth = valueBoxWidth;
    Align = align;
    HasBevel = hasBevel;
    HasCaption = hasCaption;
    SliderSize = sliderSize;
    InitCOM();
    SetCaption(caption);
}

void QvrCCont::InitCOM()
{
    LayParCntColor = 0xE8E8E8;
    LayParLabColor = 0xBBF3FD;
    LayParCaptionColor = 0xCBCBCB;
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // The picture's own font needs no setting: every text of the knob names Arial.
    if (CntType == 3) { // the knob
        KnLeft = (width - 50) / 2;
        CapLeft = (width - 5 * static_cast<Int>(caption.size())) / 2;
    }
}

void QvrCCont::InitParams(Int channel, Int controller)
{
    CC_CH = channel;
    CC_NO = controller;
    nValue = -999;
}

void QvrCCont::SetCaption(const std::string& text)
{
    caption = text;
    if (!ImageQ.isNull())
        paintCaption();
}

void QvrCCont::paintCaption()
{
    // The caption strip laid again from the aluminium at x = Left, the caption centred on its
    // baseline at 8.
    QPainter p(&ImageQ);
    p.setRenderHint(QPainter::Antialiasing);
    if (BackStyle == 2)
        layAluminium(p, 0, 0, int(Left), 0, int(width), 12);
    else
        p.fillRect(QRect(0, 0, int(width), 12), controls::rgb(0x141618));
    p.setFont(controls::controlFont(11));
    p.setPen(controls::rgb(static_cast<uint32_t>(LayParCaptionColor)));
    const QString name = controls::toQt(caption);
    p.drawText(QPointF((static_cast<double>(width) - QFontMetricsF(p.font()).horizontalAdvance(name)) / 2, 8), name);
}

const QImage& QvrCCont::f_ImageX()
{
    if (ImageQ.isNull())
        InitBounds(Left, Top, width, Height, Visible, BackStyle);
    SetValue(mValue);
    return ImageQ;
}

void QvrCCont::SetValue(Int value)
{
    mValue = value;
    if (value < 0 || value == nValue)
        return;
    nValue = value;
    if (ImageQ.isNull())
        return;
    QPainter p(&ImageQ);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = static_cast<double>(width);
    const bool metal = BackStyle == 2;

    // The knob of the parameter controls, from the shared filmstrip: its area is laid from the
    // aluminium's own rectangle at the same place (not shifted by Left), or filled plain.
    const float angle = AddedFun_Module::knobAngle(std::clamp<Int>(mValue, 0, 127), 0, 127);
    KnobIndex = AddedFun_Module::knobFrame(angle);
    KnLeft = (width - 46) / 2;
    AddedFun_Module::paintKnob(p, 0, KnLeft, angle, metal ? aluminium() : QImage(),
                               QRectF(double(KnLeft), 14, 50, 54));

    // The value strip laid again from the aluminium at x = Left and the bare value centred on its
    // baseline at 74; then the caption.
    const auto strip = [&](int y, int h) {
        if (metal)
            layAluminium(p, 0, y, int(Left), y, int(width), h);
        else
            p.fillRect(QRect(0, y, int(width), h), controls::rgb(0x141618));
    };
    strip(63, 15);
    p.setFont(controls::controlFont(LayParCntFontSize));
    p.setPen(controls::rgb(static_cast<uint32_t>(LayParCntColor)));
    const QString shown = QString::number(mValue);
    p.drawText(QPointF((w - QFontMetricsF(p.font()).horizontalAdvance(shown)) / 2, 74), shown);
    p.end();
    paintCaption();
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
    if (mode == 0) {
        BackValue = mValue;
        sValue = y;
    }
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
        // Measured against the value shown (nValue): the knob never jumps across its dead zone
        // from the end it shows.
        const Int v = std::clamp<Int>(GetValueK(x, y), 0, 127);
        if (v == nValue || (nValue == 127 && v < 63.5) || (nValue == 0 && v > 63.5))
            return;
        mValue = v;
        CEXE_ValueChanged(v);
    } else if (mode == 0) {
        const Int v = std::clamp<Int>(BackValue - (y - Cur_Y) + (x - Cur_X), 0, 127);
        if (v == mValue || v == nValue)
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
