// FX box parameter controls described from the FX algorithm catalogue, their modulated look,
// and the re-description of FX modulation cells.
#include "controls/QvrVirPRGCont.h"

#include "controls/PicturePainter.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"
#include "controls/ColourScheme.h"
#include "platform/Exceptions.h"

#include <QPainter>

#include <algorithm>
#include <limits>

using namespace controls;

namespace {
std::optional<FxParameter> record(int64_t algorithm, int64_t index)
{
    FxCatalogue* catalogue = fxCatalogue();
    if (!catalogue) {
        logLine("no FX algorithm catalogue; FX parameter " + std::to_string(index) + " described empty");
        return std::nullopt;
    }
    return catalogue->parameter(algorithm, index);
}

// The rack's brushed metal, which every FX box control draws its background from: a control
// cannot be drawn without it, nor into a picture it does not have.
const QImage& rackMetal(const QvrVirPRGCont& c, const char* where)
{
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    if (metal.isNull())
        throw platform::NilObjectException(std::string(where) + ": the rack's metal picture of FX control " +
                                           std::to_string(c.xIndex) + " cannot be opened");
    if (c.ImageQ.isNull())
        throw platform::NilObjectException(std::string(where) + ": FX control " + std::to_string(c.xIndex) +
                                           " has no picture");
    return metal;
}
} // namespace

void QvrVirPRGCont::InitFXR(Int box, Int index, Int w, Int h)
{
    Visible = false;
    width = w;
    Height = h;
    BoxNo = box;
    Group = 1;
    DomainType = kFxBox;
    xIndex = index;
    LayParCntColor = 0xE8E8E8;
    LayParCntFontSize = valueFontSize();
}

void QvrVirPRGCont::SetParamFXC(Int algorithm, Int index)
{
    FXnoIndex = algorithm;
    FXPmIndex = index;
    // An algorithm past the catalogue (the rack describes controls past the parameter count
    // before it hides them) gives an empty name and a 0..0 range.
    const FxParameter rec = record(algorithm, index).value_or(FxParameter{});
    caption = rec.name;
    // The caption's font and colour are set on the picture whatever the kind: a control
    // without one raises here, before its range is taken.
    if (ImageQ.isNull())
        throw platform::NilObjectException("FX caption: FX control " + std::to_string(xIndex) + " has no picture");
    if (CntType == 0 || CntType == 1 || CntType == 3 || CntType == 5 || CntType == 100) {
        PicturePainter draw(ImageQ, redrawPainter_);
        QPainter& p = draw.painter();
        p.setFont(controlFont(11));
        p.setPen(QColor(0xE1, 0xAC, 0x48));
        if (CntType == 3) {
            const QImage& metal = rackMetal(*this, "FX caption");
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QRectF(0, 0, coord(width), 15), metal, QRectF(coord(Left), 0, coord(width), 15));
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        drawTextAt(p, static_cast<double>(CapLeft), 8, caption);
    }
    Min = rec.min;
    Max = rec.max;
    Display_Type = rec.displayType;
    Unit_type = rec.unitType;
}

void QvrVirPRGCont::InitializeFX(Int algorithm, Int index)
{
    ImageQ = QImage(static_cast<int>(std::clamp<Int>(width, 0, std::numeric_limits<int>::max())),
                    static_cast<int>(std::clamp<Int>(Height, 0, std::numeric_limits<int>::max())),
                    QImage::Format_ARGB32_Premultiplied);
    // The picture's background is the rack's brushed metal; the knob stands on its own dark
    // patch (the control keeps the plain background style it was made with).
    ImageQ.fill(QColor(0x14, 0x16, 0x18));
    newGround();
    {
        const QImage& metal = rackMetal(*this, "FX control background");
        PicturePainter draw(ImageQ, redrawPainter_);
        QPainter& p = draw.painter();
        p.drawImage(QPointF(0, 0), metal, QRectF(coord(Left), 0, coord(width), coord(Height)));
    }
    SetParamFXC(algorithm, index);
    if (FXMoD) {
        CntType = 100;
    } else if (Max < 3 && Min >= 0) {
        CntType = 5;
        mcntTypex = 5;
    } else {
        CntType = 3;
        mcntTypex = 3;
    }
    nValue = -999;
    const Int L = byteLength(caption);
    switch (CntType) {
    case 3:
        SetMinMax(Min, Max);
        KnLeft = (width - 50) / 2;
        CapLeft = (width - 5 * L) / 2;
        break;
    case 5:
        ValueLabWidth = width;
        DrawBevel(width, 14);
        KnLeft = 0;
        KnTop = 13;
        CapLeft = truncToInt(static_cast<double>(width) - 5.5 * static_cast<double>(L)) / 2;
        break;
    default: CapLeft = truncToInt(static_cast<double>(width) - 5.5 * static_cast<double>(L)) / 2; break;
    }
}

void QvrVirPRGCont::SetFXMOD(bool modulated)
{
    if (modulated == FXMoD)
        return;
    FXMoD = modulated;
    if (!modulated)
        CntType = mcntTypex;
    InitializeFX(FXnoIndex, FXPmIndex);
    Visible = true;
}

void QvrVirPRGCont::MFX_SetParam_X(Int algorithm, Int index)
{
    const FxParameter rec = record(algorithm, index).value_or(FxParameter{});
    Display_Type = rec.displayType;
    Unit_type = rec.unitType;
    Min = rec.min;
    Max = rec.max;
}

void QvrVirPRGCont::MFX_SetParam_D(Int algorithm, Int index)
{
    MFX_SetParam_X(algorithm, index);
    SetMinMax(Min, Max);
}
