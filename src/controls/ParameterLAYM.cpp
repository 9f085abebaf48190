#include "controls/ParameterLAYM.h"

#include "platform/Exceptions.h"

#include "controls/CanvasSupport.h"
#include "controls/ParameterArt.h"
#include "controls/ParameterSeams.h"
#include "model/Win_Manage_Module.h"
#include "platform/EventLoop.h"

#include <QPainter>

#include "model/Program_Banks_Module.h"
#include "model/MtnProgClass.h"
#include "tables/LayerMixerTables.h"

#include <algorithm>

ParameterLAYM::ParameterLAYM(QWidget* parent) : ParameterLAY(parent)
{
    labelBoxTop_ = 0;
    valueBoxTop_ = 0;
}

double ParameterLAYM::knobAngle() const
{
    if (Range == 0)
        return 0;
    const float perUnit = 290.0f / Range;
    return static_cast<float>(290.0 - (static_cast<double>(Range) - static_cast<double>(mValue - Min)) * perUnit);
}

void ParameterLAYM::layOut()
{
    SetParLayControl();
    ParameterLAY::layOut();
}

bool ParameterLAYM::press(Int x, Int y)
{
    if (CntType == 0) {
        if (Align == 1 && x < width() - LabP.width())
            return false;
        if (ShowMenu)
            ShowMenu();
        SetMenus();
        return false;
    }
    if (CntType == 1)
        return ParameterCanvas::press(x, y);
    if (CntType == 3) {
        // The knob's press column, at any height; the press is taken in the vertical and the
        // circular mode only.
        if (x < KnLeft || x > KnLeft + 50)
            return false;
        const Int mode = Win_Manage_Module::Pref_Control[2];
        if (mode == 0)
            BackValue = mValue;
        return mode == 0 || mode == 1;
    }
    return ParameterLAY::press(x, y);
}

ParameterLAYM::Int ParameterLAYM::clampToRange(Int v) const
{
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    return v;
}

void ParameterLAYM::wheel(int deltaDown)
{
    const Int s = Win_Manage_Module::Pref_Control[0];
    const Int step = deltaDown < 0 ? -s : (deltaDown > 0 ? s : 0);
    if (Domain == 99 || Domain == 0) {
        if (step == 0)
            reportShownWithText();
        else if (Domain == 99)
            searchAndPut(0, 500, 2, step);
        else
            searchAndPut(Min, Max, Min, step);
        return;
    }
    if (ParamType == -1)
        return;
    if (deltaDown < 0)
        Increment(-s);
    else if (deltaDown > 0)
        Increment(s);
}

void ParameterLAYM::Increase(Int n)
{
    if (Domain == 99) {
        const Int step = n > 0 ? 1 : (n < 0 ? -1 : 0);
        if (step == 0)
            reportShownWithText();
        else
            searchAndPut(0, 500, 2, step);
        return;
    }
    if (ParamType == -1)
        return;
    const Int s = Win_Manage_Module::Pref_Control[0];
    if (n < 0)
        Increment(-s);
    else if (n > 0)
        Increment(s);
}

void ParameterLAYM::Increment(Int step)
{
    Int v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return;
    if (Domain != 0) {
        mValue = v;
        if (ValueChanged)
            ValueChanged(mValue);
        return;
    }
    // An algorithm is chosen in the algorithm bank, never stepped: a step that changed the value
    // without a report would leave the control holding an algorithm it does not show and no layer
    // has, and the next report would move the layers by both steps at once. The step is refused.
    if (ParamType == 300)
        return;
    // A number that names no control source is left in the direction of the step. Moved to the
    // band's upper end whatever the direction, a step down from 43, 129 or 252 would land back
    // where it started: the control could never be stepped down past a band. A step that leaves
    // the band outside the range or back on the value is refused like any other.
    takeBandStep(v, step);
}

void ParameterLAYM::PopCnt(Int x, Int y, QWidget* window) { openValuePopup(x, y, window); }

bool ParameterLAYM::hasText(Int v) const
{
    const std::string text = Domain == 99 ? ParameterSeams::layerParameterCaption(v)
                                          : ParameterSeams::layerValueText(ControlIndex, ParamType, v);
    return !text.empty();
}

void ParameterLAYM::searchAndPut(Int lo, Int hi, Int wrapTo, Int step)
{
    Int v = mValue + step;
    if (v < lo || v > hi)
        return;
    platform::LongLoop loop;
    // Each candidate of the range is looked at once at most, so a search among values without
    // texts ends and leaves the value as it was.
    for (Int tries = 0; tries <= hi - lo + 1; ++tries) {
        if (hasText(v)) {
            PutValue(v);
            return;
        }
        v += step;
        if (v < lo)
            return;
        if (v > hi)
            v = wrapTo;
        if (loop.accepted())
            loop.yield();
    }
}

void ParameterLAYM::Repaint(QPainter& g)
{
    QFont font = g.font();
    font.setFamily(QStringLiteral("arial"));
    g.setFont(font);
    switch (CntType) {
    case 0:
    case 5:
        ValueLab(g, ValueLabel);
        break;
    case 1:
        PaintLed(g);
        break;
    case 2:
        PaintSlidH(g);
        ValueLab(g, ValueLabel);
        break;
    case 3:
        ParameterArt::paintKnob(g, KnobType, KnLeft, 14, knobAngle());
        ValueLab(g, ValueLabel);
        break;
    case 4:
        // A track without length has no picture to draw; its scale is drawn all the same.
        if (SliderZone > 0)
            PaintSlidV(g);
        else
            paintSliderScale(g);
        ValueLab(g, ValueLabel);
        break;
    default:
        break;
    }
}

void ParameterLAYM::SetCaption(QPainter& g, const std::string& text)
{
    Caption = text;
    g.setFont(CanvasSupport::arial(11));
    g.setPen(LayParCaptionColor);
    if (CntType != 0 && CntType != 1)
        return;
    if (Align == 0)
        g.drawText(QPointF(static_cast<double>(CapLeft), 8), QString::fromStdString(text));
    else if (Align == 1)
        g.drawText(QPointF(0, 13), QString::fromStdString(text));
}

void ParameterLAYM::reportShownWithText()
{
    // A step of 0: the search stands on the value shown; only a value with a text is reported.
    const Int lo = Domain == 99 ? 0 : Min;
    const Int hi = Domain == 99 ? 500 : Max;
    if (mValue < lo || mValue > hi)
        return;
    const std::string text = Domain == 99 ? ParameterSeams::layerParameterCaption(mValue)
                                          : ParameterSeams::layerValueText(ControlIndex, ParamType, mValue);
    if (!text.empty())
        PutValue(mValue);
}

bool ParameterLAYM::SetValue(Int v)
{
    mValue = v;
    if (v < Min || v == nValue)
        return true;
    nValue = v;
    reDraw(false);
    return true;
}

void ParameterLAYM::SetGroups()
{
    std::copy_n(lmValue.begin(), kLayers, HSMem.begin());
    HSMemX = mValue;
}

void ParameterLAYM::GroupChange()
{
    std::array<Int, kLayers> t{};
    for (int i = 0; i < kLayers; ++i) {
        Int v = HSMem[static_cast<std::size_t>(i)] + mValue - HSMemX;
        if (v > Max)
            v = Max;
        if (v < Min)
            v = Min;
        t[static_cast<std::size_t>(i)] = v;
    }
    if (GroupChanged)
        GroupChanged(t);
    reDraw(false);
}

void ParameterLAYM::SetParLayControl()
{
    if (const auto look = LayerMixerTables::storedLook(ParamType)) {
        CntType = look->kind;
        HasBevel = look->bevel;
        ValueLabWidth = look->width;
    }
    CntType = LayerMixerTables::shownKind(CntType);
}

void ParameterLAYM::PrepareMix(Int channel, Int lastLayer)
{
    const Int P = ParamType;
    SetParLayControl();
    // The parameter indexes the mixer tables for the default range, and each layer's value
    // table: outside them the out-of-bounds failure, before the range is touched.
    if (P < 0 || P > LayerMixerTables::kLastNumber)
        throw platform::OutOfBoundsException("no layer parameter " + std::to_string(P));
    SetMinMax(LayerMixerTables::minimum(P), LayerMixerTables::maximum(P), false);
    Init();
    const bool plain = (P >= 0 && P <= 1) || (P >= 3 && P <= 76) || P == 79 || P == 80 || (P >= 83 && P <= 90) ||
                       (P >= 96 && P <= 100) || P == 106 || P == 107 || (P >= 112 && P <= 144) ||
                       (P >= 210 && P <= 217) || (P >= 219 && P <= 228) || P == 275 || P == 277 ||
                       (P >= 280 && P <= 283) || (P >= 290 && P <= 293) || P == 300 || P == 301 || P == 320 ||
                       P == 323 || P == 325 || P == 326;
    // The edit buffer is read with the first layer: a channel outside the sixteen fails with the
    // out-of-bounds failure, a channel without its edit buffer with the nil-object failure; with
    // no layer to prepare neither is read.
    const MtnProgClass* edited = nullptr;
    auto program = [&]() -> const MtnProgClass& {
        if (!edited) {
            if (channel < 0 || channel > 15)
                throw platform::OutOfBoundsException("no edit buffer for channel " + std::to_string(channel));
            auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
            if (!buffer)
                throw platform::NilObjectException("no program edit buffer on channel " + std::to_string(channel));
            edited = &buffer();
        }
        return *edited;
    };
    for (Int i = 0; i <= lastLayer; ++i) {
        if (i > kLayers)
            throw platform::OutOfBoundsException("no layer " + std::to_string(i + 1));
        const LayerIntClass& layer = program().LAY_X[static_cast<std::size_t>(i)];
        auto V = [&](Int p) { return layer.valueOf(p); };
        Int& entry = lmValue[static_cast<std::size_t>(i)];
        if (plain) {
            entry = V(P);
        } else if (P == 2) {
            SetMinMax(V(7) - 128, V(7) + 127, false);
            entry = V(2);
        } else if (P == 218) {
            SetMinMax(-128 - V(7), 127 - V(7), false);
            entry = V(218);
        } else if (P == 278 || P == 279) {
            if (V(280) != 1)
                continue;
            const Int type = V(P == 278 ? 290 : 291);
            if (type == 0)
                SetMinMax(0, 120, false);
            else if (type == 1)
                SetMinMax(0, 100, false);
            entry = V(P);
        }
    }
}
