// Range and drag geometry, values from menus, stepping with the label search, pointer positions
// turned into values, and the 0/1 toggle.
#include "controls/QvrVirPRGCont.h"

#include "controls/CanvasSupport.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "platform/EventLoop.h"

#include <cmath>

using namespace controls;

void QvrVirPRGCont::SetMinMax(Int min, Int max)
{
    Min = min;
    Max = max;
    Offset = width / 2 - ValueLabWidth / 2;
    // travel: the pixels the slider's handle can move. A size that leaves none makes Range
    // infinite or undefined (and a negative travel a negative Range): the pointer conversions
    // then give meaningless values, which the drag clamps into the range and the integer
    // conversions hold finite.
    auto scale = [&](Int travel) {
        Range = static_cast<float>(static_cast<double>(Max - Min) / static_cast<double>(travel));
    };
    switch (CntType) {
    case 1:
        Min = 0;
        Max = 1;
        break;
    case 3: Range = static_cast<float>(Max - Min); break;
    case 4:
        SliderZone = Height - KnTop - 26;
        scale(Height - KnTop - 42);
        break;
    case 2:
        SliderZone = SliderSize;
        scale(SliderSize - 38);
        break;
    case 77:
        SliderZone = Height - KnTop - 16;
        scale(Height - KnTop - 32);
        break;
    default: break;
    }
}

void QvrVirPRGCont::PutValue(Int channel, Int layer, Int value)
{
    if (value < Min || value > Max)
        return;
    mValue = value;
    CEXE_ValueChanged(channel, layer, xIndex, value);
}

QvrVirPRGCont::Int QvrVirPRGCont::GetValueV(Int y) const
{
    if (Range == 0.0f)
        return Max;
    return Max - floorToInt(static_cast<double>(y - 7) * static_cast<double>(Range));
}

QvrVirPRGCont::Int QvrVirPRGCont::GetValueH(Int x) const
{
    if (Range == 0.0f)
        return Min;
    return Min + floorToInt(static_cast<double>(x - 18) * static_cast<double>(Range));
}

QvrVirPRGCont::Int QvrVirPRGCont::GetValueK(Int x, Int y) const
{
    const Int c = static_cast<Int>(std::trunc(static_cast<double>(width) / 2.0));
    if (x == c && y == c)
        return mValue - Min; // the centre has no bearing: the knob stays where it is
    const float b = CanvasSupport::knobTravel(x, y, c);
    const float perDegree = static_cast<float>(Range / 290.0f);
    return truncToInt(static_cast<double>(perDegree * b));
}

bool QvrVirPRGCont::ToggleValue(Int channel, Int layer)
{
    if (Min != 0 || Max != 1)
        return false;
    mValue = mValue == Min ? Max : Min;
    CEXE_ValueChanged(channel, layer, xIndex, mValue);
    return true;
}

std::string QvrVirPRGCont::FindLabel(Int value)
{
    switch (Domain) {
    case 0:
        return labels().Let_Layer_Label(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, xIndex,
                                        value);
    case 1: return labels().Let_PrgCommon_Label(Declaration_Module::CUR_CHANNEL, xIndex, value);
    case 5: return labels().Let_AlgMod_Label(MixP, xIndex - 100 * MixP - 400, value);
    case -1: return std::to_string(value);
    default: return {};
    }
}

void QvrVirPRGCont::labelSearchReport(Int channel, Int layer, Int n, Int step)
{
    if (!FindLabel(n).empty())
        CEXE_ValueChanged(channel, layer, xIndex, n);
    else
        FindNext(channel, layer, n, step);
}

void QvrVirPRGCont::FindNext(Int channel, Int layer, Int /*value*/, Int step)
{
    // The search lets pending paints and timers run between candidates; while it runs, a second
    // wheel or key step on this control is refused (Increment tests searching_), so no nested
    // search writes mValue under this one: its report would come first and this older search's
    // after it, putting back the value the later step had left.
    searching_ = true;
    platform::LongLoop loop;
    Int d = mValue;
    const Int tries = std::max<Int>(Max + 1, 0);
    for (Int i = 0; i < tries; ++i) {
        d += step;
        if (!FindLabel(d).empty()) {
            mValue = d;
            searching_ = false;
            CEXE_ValueChanged(channel, layer, xIndex, d);
            return;
        }
        if (loop.accepted())
            loop.yield();
    }
    searching_ = false;
}

void QvrVirPRGCont::Increment(Int channel, Int layer, Int step)
{
    if (searching_) {
        logLine("control " + std::to_string(xIndex) + ": a step arrived during its label search; ignored");
        return;
    }
    const Int n = mValue + step;
    if (n < Min || n > Max || n == mValue)
        return;
    mValue = n;
    switch (DomainType) {
    case kLayer:
        if (CntType == -1)
            return;
        if (Domain == 0) {
            if (xIndex == 300)
                return;
            const bool gaps = xIndex == 9 || xIndex == 14 || xIndex == 17 || xIndex == 83 || xIndex == 86 ||
                              xIndex == 91 || xIndex == 98 || xIndex == 99 || xIndex == 103 || xIndex == 104 ||
                              (xIndex >= 112 && xIndex <= 123) || (xIndex >= 136 && xIndex <= 139) ||
                              xIndex == 212 || xIndex == 214 || xIndex == 217 || xIndex == 222 || xIndex == 224 ||
                              xIndex == 227;
            if (gaps)
                labelSearchReport(channel, layer, n, step);
            else
                CEXE_ValueChanged(channel, layer, xIndex, n);
            return;
        }
        if (Domain == 5) {
            const Int field = xIndex - 100 * MixP - 400;
            if (field == 4 || field == 6 || field == 9)
                labelSearchReport(channel, layer, n, step);
            else
                CEXE_ValueChanged(channel, layer, xIndex, n);
            return;
        }
        CEXE_ValueChanged(channel, layer, xIndex, n);
        return;
    case kCommon:
        if (Group != 470 && Domain == 1 && (xIndex == 90 || xIndex == 91))
            labelSearchReport(channel, layer, n, step);
        else
            CEXE_ValueChanged(channel, layer, xIndex, n);
        return;
    case kOrganLayer: {
        Int m = n;
        const bool source = Domain == 0 && (xIndex == 9 || xIndex == 14 || xIndex == 17 || xIndex == 83 ||
                                            xIndex == 86 || xIndex == 91 || xIndex == 98 || xIndex == 104);
        if (source) {
            if (m >= 38 && m <= 42)
                m = 43;
            else if (m == 128)
                m = 129;
            else if (m >= 133 && m <= 251)
                m = 252;
            else if (m >= 256 && m <= 1000)
                m = 0;
        }
        mValue = m;
        CEXE_ValueChanged(channel, layer, xIndex, mValue);
        return;
    }
    case kMaster:
    case kSetup:
    case kFxBox:
    case kFxModulation: CEXE_ValueChanged(channel, layer, xIndex, n); return;
    default: return;
    }
}

void QvrVirPRGCont::Increase(Int channel, Int layer, Int direction)
{
    if (direction == 0)
        return;
    if (Domain == 99) {
        const Int s = direction < 0 ? -1 : 1;
        Int d = mValue + s;
        if (d < 0 || d > 500)
            return;
        searching_ = true;
        platform::LongLoop loop;
        // One pass over every number can find nothing only if no mixer caption exists; stop then:
        // a search that went on round the table would never end, and the editor would hang in it.
        for (int guard = 0; guard < 1002; ++guard) {
            if (!labels().LR_Label(d).empty()) {
                searching_ = false;
                PutValue(channel, layer, d);
                return;
            }
            d += s;
            if (d < 0)
                break;
            if (d > 500)
                d = 2;
            if (loop.accepted())
                loop.yield();
        }
        searching_ = false;
        return;
    }
    if (ParamType == -1 || ParamType == 567)
        return;
    const Int p = Win_Manage_Module::Pref_Control[0];
    Increment(channel, layer, direction < 0 ? -p : p);
}
