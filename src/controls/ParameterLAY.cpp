#include "controls/ParameterLAY.h"

#include "model/Win_Manage_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ParameterArt.h"
#include "controls/ParameterSeams.h"
#include "platform/EventLoop.h"

#include <QPainter>
#include <QPointer>

#include <cmath>

ParameterLAY::ParameterLAY(QWidget* parent) : ParameterCanvas(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A mixer shows hundreds of these: each keeps its face until what it shows changes.
    keepFace_ = true;
}

void ParameterLAY::faceKey(std::vector<Int>& numbers, std::string& texts) const
{
    ParameterCanvas::faceKey(numbers, texts);
    numbers.push_back(HasCaption ? 1 : 0);
    numbers.push_back(labelBoxTop_);
    numbers.push_back(valueBoxTop_);
}

void ParameterLAY::Init()
{
    opened_ = false;
    Open();
}

void ParameterLAY::layOut()
{
    const Int W = width();
    switch (CntType) {
    case 0:
        makeMenuBox();
        break;
    case 1:
        SetMinMax(Min, Max, false);
        if (Align == 0) {
            KnTop = 15;
            KnLeft = W / 2;
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = W - ledWidth();
        }
        break;
    case 3:
        SetMinMax(Min, Max, false);
        if (HasBevel)
            LabP = bevel(ValueLabWidth, 14);
        KnLeft = (W - 50) / 2;
        break;
    case 5:
        if (HasBevel) {
            LabP = bevel(ValueLabWidth, 14);
        } else {
            LabP = QImage(static_cast<int>(std::max<Int>(1, ValueLabWidth)), 14, QImage::Format_ARGB32_Premultiplied);
            LabP.fill(Qt::black);
        }
        KnLeft = 0;
        if (Align == 0) {
            KnLeft = (W - ValueLabWidth) / 2;
            KnTop = valueBoxTop_;
        } else if (Align == 1) {
            KnLeft = W - ValueLabWidth;
            KnTop = 0;
        }
        break;
    default:
        break;
    }
}

bool ParameterLAY::SetValue(Int v)
{
    // Shown at the range's end, for the faults ParameterCanvas::SetValue names (a value below
    // the range would leave the previous one on show, one above would put the knob or thumb off
    // its travel, and neither could be stepped back into the range).
    v = clampToRange(v);
    mValue = v;
    if (v != nValue) {
        nValue = v;
        reDraw(false);
    }
    return true;
}

void ParameterLAY::PutValue(Int v)
{
    if (v < Min || v > Max)
        return;
    // The host's handler may close the window that holds the control.
    QPointer<ParameterCanvas> self(this);
    report(v);
    if (self)
        reDraw(false);
}

// Moved off a band whatever the step's direction (up always), a step down from 43 would land on
// 43 again, and every value below a band could never be reached by stepping down; so a step down
// lands below the band. 103 is LFO 2's rate control, a control source whose unused bands would
// otherwise be stepped onto and sent (104, its shape, has no values in those bands).
ParameterLAY::Int ParameterLAY::leaveBand(Int parameter, Int value, Int step)
{
    switch (parameter) {
    // The control-source parameters (LFO 2's is 103; 104 is its shape).
    case 9: case 14: case 17: case 83: case 86: case 91: case 98: case 103:
        break;
    default:
        return value;
    }
    const bool up = step > 0;
    if (value >= 38 && value <= 42)
        return up ? 43 : 37;
    if (value == 128)
        return up ? 129 : 127;
    if (value >= 133 && value <= 251)
        return up ? 252 : 132;
    if (value >= 256 && value <= 1000)
        return up ? 0 : 255;
    return value;
}

bool ParameterLAY::takeBandStep(Int v, Int step)
{
    v = leaveBand(ParamType, v, step);
    if (v < Min || v > Max || v == mValue)
        return false;
    mValue = v;
    if (ValueChanged)
        ValueChanged(mValue);
    return true;
}

void ParameterLAY::Increment(Int step)
{
    Int v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return;
    QPointer<ParameterCanvas> self(this);
    if (Domain != 0) {
        mValue = v;
        if (ValueChanged)
            ValueChanged(mValue);
        if (self)
            reDraw(false);
        return;
    }
    switch (ParamType) {
    case 300:
        // An algorithm is chosen in the algorithm bank, never stepped: the step is refused, so
        // the control never shows an algorithm the layer does not have.
        return;
    case 0:
    case 1: {
        mValue = v;
        const bool valid = ParameterSeams::keyMapExists(v);
        if (ValueChanged)
            ValueChanged(v);
        if (!valid && self)
            reDraw(false);
        return;
    }
    default: {
        // Values in a band the parameter does not use are passed over; a step that would land
        // outside the range or back on the current value is refused, so nothing is sent twice.
        if (takeBandStep(v, step) && self)
            reDraw(false);
        return;
    }
    }
}

bool ParameterLAY::searchWithText(Int c, Int step, Int& found)
{
    // Each candidate of the range is looked at once at most, so a search among values without
    // texts ends. After each candidate without a text the event loop takes a turn, as every long
    // loop of the editor gives; a control closed meanwhile ends the search with nothing found.
    QPointer<ParameterLAY> self(this);
    platform::LongLoop turns;
    const Int lo = Domain == 99 ? 0 : Min;
    const Int hi = Domain == 99 ? 500 : Max;
    const Int wrapTo = Domain == 99 ? 2 : Min;
    for (Int tries = 0; tries <= hi - lo + 1; ++tries) {
        const std::string text = Domain == 99 ? ParameterSeams::layerParameterCaption(c)
                                              : ParameterSeams::layerValueText(ControlIndex, ParamType, c);
        if (!text.empty()) {
            found = c;
            return true;
        }
        c += step;
        if (c < lo)
            return false;
        if (c > hi)
            c = wrapTo;
        turns.yield();
        if (!self)
            return false;
    }
    return false;
}

void ParameterLAY::wheel(int deltaDown)
{
    const Int s = Win_Manage_Module::Pref_Control[0];
    const Int step = deltaDown < 0 ? -s : (deltaDown > 0 ? s : 0);
    if (step == 0)
        return;
    if (Domain == 99 || Domain == 0) {
        stepToText(Domain == 99 ? 0 : Min, Domain == 99 ? 500 : Max, step);
        return;
    }
    if (ParamType == -1)
        return;
    Increment(step);
}

void ParameterLAY::stepToText(Int lo, Int hi, Int step)
{
    const Int c = mValue + step;
    if (c < lo || c > hi)
        return;
    Int found = 0;
    QPointer<ParameterLAY> self(this);
    if (searchWithText(c, step, found) && self)
        PutValue(found);
}

void ParameterLAY::Increase(Int n)
{
    if (n == 0)
        return;
    if (Domain == 99) {
        stepToText(0, 500, n > 0 ? 1 : -1);
        return;
    }
    if (ParamType == -1)
        return;
    const Int s = Win_Manage_Module::Pref_Control[0];
    Increment(n < 0 ? -s : s);
}

bool ParameterLAY::press(Int x, Int y)
{
    switch (CntType) {
    case 0:
        if (Align == 0 && y < labelBoxTop_)
            return false;
        if (Align == 1 && x < width() - LabP.width())
            return false;
        if (ShowMenu)
            ShowMenu();
        return false;
    case 1:
        // The switch takes a press a little beyond its picture; only a release on the LED itself
        // toggles it.
        return x >= KnLeft && x <= KnLeft + 19 && y >= KnTop && y <= KnTop + 12;
    case 3:
        if (x < KnLeft || x > KnLeft + 50)
            return false;
        return ParameterCanvas::press(x, y);
    case 5:
        if (x < KnLeft || x > KnLeft + LabP.width())
            return false;
        return ParameterCanvas::press(x, y);
    default:
        return ParameterCanvas::press(x, y);
    }
}

void ParameterLAY::release(Int x, Int y)
{
    if (CntType == 5) {
        DownB = 0;
        if (x == Cur_X && y == Cur_Y) {
            if (Pop_Cnt)
                Pop_Cnt();
        } else if (Mouse_UP) {
            Mouse_UP(mValue);
        }
        return;
    }
    ParameterCanvas::release(x, y);
}

void ParameterLAY::SetCaption(QPainter& g, const std::string& text)
{
    Caption = text;
    if (!HasCaption || (CntType != 0 && CntType != 1))
        return;
    g.setFont(CanvasSupport::arial(11));
    g.setPen(LayParCaptionColor);
    if (Align == 0)
        g.drawText(QPointF(static_cast<double>(CapLeft), 8), QString::fromStdString(text));
    else if (Align == 1)
        g.drawText(QPointF(0, 13), QString::fromStdString(text));
}

void ParameterLAY::ValueLab(QPainter& g, const std::string& text)
{
    ValueLabel = text;
    const Int n = static_cast<Int>(text.size());
    const Int x0 = static_cast<Int>(std::trunc((ValueLabWidth - 6.0 * n) / 2));
    const QString t = QString::fromStdString(text);
    const int W = width();
    switch (CntType) {
    case 0: {
        g.setFont(CanvasSupport::arial(11, Align == 2));
        g.setPen(Align == 2 ? QColor(255, 255, 0) : LayParLabColor);
        int bx = 0, by = 0;
        if (Align == 0) {
            bx = (W - LabP.width()) / 2;
            by = static_cast<int>(labelBoxTop_);
        } else if (Align == 1) {
            bx = W - LabP.width();
        } else if (Align == 2) {
            bx = (W - LabP.width()) / 2;
        } else {
            return;
        }
        g.drawImage(bx, by, LabP);
        g.drawText(QPointF(bx + 5, by + 13), t);
        return;
    }
    case 3:
        g.setFont(CanvasSupport::arial(LayParCntFontSize));
        g.setPen(LayParCntColor);
        if (HasBevel)
            g.drawImage(QPointF((W - LabP.width()) / 2.0, 63), LabP);
        g.drawText(QPointF(static_cast<double>(x0 + Offset), 74), t);
        return;
    case 5:
        g.setFont(CanvasSupport::arial(LayParCntFontSize));
        g.setPen(LayParCntColor);
        g.drawImage(static_cast<int>(KnLeft), static_cast<int>(KnTop + 2), LabP);
        g.drawText(QPointF(static_cast<double>(x0 + KnLeft), static_cast<double>(KnTop + 13)), t);
        return;
    default:
        return;
    }
}

void ParameterLAY::focusOutEvent(QFocusEvent*) { reDraw(false); }
