// The look presets of the domains: colours, value-text size, the value field, and where the
// kind's graphic and the caption sit inside the control's picture.
#include "controls/QvrVirPRGCont.h"
#include "platform/Exceptions.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/ColourScheme.h"
#include "model/Global_Module.h"
#include "controls/Visual_Par_Module.h"

#include <QPainter>

#include <limits>

using namespace controls;

namespace {
// The plain value field, V x 14. A width no picture can have (none, or beyond memory) leaves it
// empty; one beyond a picture's coordinates does too: cut down to them it would wrap round to
// another width.
QImage valueField(Int V)
{
    if (V <= 0 || V > std::numeric_limits<int>::max())
        return QImage();
    return QImage(static_cast<int>(V), 14, QImage::Format_ARGB32_Premultiplied);
}
} // namespace

void QvrVirPRGCont::InitPRG() { standardPreset(false); }
void QvrVirPRGCont::InitCOM() { standardPreset(false); }
void QvrVirPRGCont::InitMST() { standardPreset(false); }
void QvrVirPRGCont::InitSTP() { standardPreset(true); }

void QvrVirPRGCont::standardPreset(bool setupCaption)
{
    LayParCntColor = 0xE8E8E8;
    LayParLabColor = Global_Module::GetColor_Label();
    LayParCaptionColor = 0xCBCBCB;
    LayParCntFontSize = valueFontSize();
    // Without its picture (InitBounds not called) the control takes its colours and text size
    // only, and the layout raises (NilObjectException).
    if (ImageQ.isNull())
        throw platform::NilObjectException("look preset: control " + std::to_string(xIndex) + " \"" + caption +
                                           "\" has no picture (InitBounds not called)");
    const Int W = width, V = ValueLabWidth, S = SliderSize, N = byteLength(caption);
    // The setup preset centres value-text and value-box captions on their measured width, in
    // the size a fresh picture's graphics hold (the caption size, 11).
    auto measuredCapLeft = [&] { return (W - truncToInt(textWidth(controlFont(11), caption))) / 2; };
    auto estimatedCapLeft = [&] { return truncToInt(static_cast<double>(W) - 5.5 * static_cast<double>(N)) / 2; };
    switch (CntType) {
    case 0:
        DrawBevel(V, 18);
        CapLeft = setupCaption ? measuredCapLeft() : estimatedCapLeft();
        break;
    case 1:
        SetMinMax(Min, Max);
        if (Align == 0) {
            KnLeft = truncToInt((static_cast<double>(W) + 19) / 2.0 - 9.5);
            KnTop = 15;
            CapLeft = truncToInt((static_cast<double>(W) + 19) / 2.0 -
                                 static_cast<double>(truncToInt(5.5 * static_cast<double>(N)) / 2));
        } else if (Align == 1) {
            KnLeft = W - 19;
            KnTop = 4;
        }
        break;
    case 2: {
        SetMinMax(Min, Max);
        if (HasBevel) {
            DrawBevel(V, 14);
        } else {
            LabP = valueField(V);
            LabP.fill(Qt::transparent);
            // A surface number outside the shared array raises out of bounds, an empty surface as
            // a nil object: either with the new field undrawn and the places not set.
            if (BackValue < 0 || BackValue >= static_cast<Int>(Visual_Par_Module::ContrLabSurf.size()))
                throw platform::OutOfBoundsException("value surface " + std::to_string(BackValue) +
                                                     " does not exist (control " + std::to_string(xIndex) + ")");
            const QImage* surface = Visual_Par_Module::surface(BackValue);
            if (!surface)
                throw platform::NilObjectException("value surface " + std::to_string(BackValue) + " of control " +
                                                   std::to_string(xIndex) + " has no picture");
            if (!LabP.isNull()) {
                QPainter p(&LabP);
                p.drawImage(0, 0, *surface);
            }
        }
        KnLeft = W - S;
        if (Align == 0)
            KnTop = 13;
        else if (Align == 1)
            KnTop = 0;
        CapLeft = KnLeft - V - 4;
        break;
    }
    case 3:
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(V, 14);
        KnLeft = (W - 50) / 2;
        CapLeft = (W - 5 * N) / 2;
        break;
    case 4:
    case 77:
        KnLeft = (W - 36) / 2;
        KnTop = 14;
        // The range once the top is set: the travel depends on it.
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(V, 14);
        CapLeft = (W - 5 * N) / 2;
        break;
    case 5:
        if (HasBevel) {
            DrawBevel(V, 14);
        } else {
            LabP = valueField(V);
            LabP.fill(QColor(0, 0, 0));
        }
        KnLeft = Align == 1 ? W - V : 0;
        if (Align == 0)
            KnTop = 13;
        else if (Align == 1)
            KnTop = 0;
        CapLeft = setupCaption ? measuredCapLeft() : estimatedCapLeft();
        break;
    default: break;
    }
}
