// Set-up from descriptor rows, the value lookup of each domain, the picture requests of hosts
// and the control's own parameter-message address.
#include "controls/QvrVirPRGCont.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"
#include "controls/ColourScheme.h"
#include "controls/Visual_Par_Module.h"
#include "model/Global_Module.h"
#include "platform/Exceptions.h"
#include "midi/NRPN_Module.h"
#include "platform/Exceptions.h"
#include "tables/FXM_Exceptions_Module.h"

#include <QPainter>

#include <limits>
#include <optional>

using namespace controls;

namespace {

std::string describe(const QvrVirPRGCont& c)
{
    return "control " + std::to_string(c.xIndex) + " \"" + c.caption + "\" (domain " +
           std::to_string(c.DomainType) + ")";
}

// The value behind a control. A domain without its page module fails as a nil object; a cache
// entry the store does not have (an index past its bounds) fails out of bounds. Either leaves
// the control's value and range as they were and goes to the caller.
int64_t readFrom(const QvrVirPRGCont& c, const ValueQuery& q)
{
    ParameterDomain* d = controls::domain(c.DomainType);
    if (!d)
        throw platform::NilObjectException("no page module for " + describe(c) + ": its value cannot be read");
    auto v = d->readValue(c, q);
    if (!v)
        throw platform::OutOfBoundsException("no stored value for " + describe(c) + " (channel " +
                                             std::to_string(q.channel) + ", layer " + std::to_string(q.layer) +
                                             ", entry " + std::to_string(q.index) + ")");
    return *v;
}

int64_t limitOf(const QvrVirPRGCont& c, Limit limit, int64_t channel, int64_t layer)
{
    ParameterDomain* d = controls::domain(c.DomainType);
    if (!d)
        throw platform::NilObjectException("no page module for " + describe(c) + ": its limits cannot be read");
    auto v = d->readLimit(limit, channel, layer);
    if (!v)
        throw platform::OutOfBoundsException("no limit for " + describe(c) + " (channel " + std::to_string(channel) +
                                             ", layer " + std::to_string(layer) + ")");
    return *v;
}

} // namespace

bool QvrVirPRGCont::haveImage(const char* where) const
{
    if (!ImageQ.isNull())
        return true;
    logLine(std::string(where) + ": " + describe(*this) + " has no picture yet (InitBounds not called)");
    return false;
}

void QvrVirPRGCont::needImage(const char* where) const
{
    if (ImageQ.isNull())
        throw platform::NilObjectException(std::string(where) + ": " + describe(*this) +
                                           " has no picture (its bounds were never set)");
}

void QvrVirPRGCont::InitBounds(Int left, Int top, Int w, Int h, bool visible, Int backStyle)
{
    storeBounds(left, top, w, h, visible, backStyle);
    // A size no picture can have (none, beyond a picture's coordinates, beyond memory) stops the
    // call with the place stored and no picture: cut down to a picture's coordinates it would
    // wrap round to another size.
    constexpr int64_t kCoordinates = std::numeric_limits<int>::max();
    if (w > 0 && h > 0 && w <= kCoordinates && h <= kCoordinates)
        ImageQ = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
    else
        ImageQ = QImage();
    newGround();
    if (ImageQ.isNull())
        throw platform::RuntimeException("the picture of " + describe(*this) + " cannot be made at " +
                                         std::to_string(w) + " x " + std::to_string(h));
    ImageQ.fill(Qt::transparent);
    if (backStyle == 1) {
        ImageQ.fill(rgb(Global_Module::GetColor_EDIT()));
    } else if (backStyle == 2) {
        const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
        if (metal.isNull())
            throw platform::NilObjectException("the brushed-metal picture for " + describe(*this) +
                                               " cannot be opened");
        QPainter p(&ImageQ);
        p.drawImage(QPointF(0, 0), metal, QRectF(coord(left), 0, coord(w), coord(h)));
    }
    ScaleWN = 1.0f;
}

void QvrVirPRGCont::InitParams(Int index, const std::string& cap, Int domainType, Int min, Int max, Int domain,
                               Int /*spare*/, Int paramType, Int param, Int group, Int tpn)
{
    storeParams(index, cap, domainType, min, max, domain, paramType, param, group, tpn);
    nValue = -999;
}

void QvrVirPRGCont::InitApear(Int cntType, Int valueLabWidth, Int align, bool hasBevel, bool hasCaption,
                              Int sliderSize)
{
    storeApear(cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize);
    applyLookOfDomain();
    SetCaption(caption);
}

void QvrVirPRGCont::applyLookOfDomain()
{
    switch (DomainType) {
    case kFxModulation:
    case kOrganLayer:
    case kLayer: InitPRG(); break;
    case kCommon:
        if (Group == 470)
            InitSTP();
        else
            InitCOM();
        break;
    case kMaster: InitMST(); break;
    case kSetup: InitSTP(); break;
    case kInfoPage: InitCOM(); break;
    default: break;
    }
}

void QvrVirPRGCont::SetCont(Int index, const std::string& cap, Int min, Int max, Int domainType, Int group,
                            Int nrpnS, Int nrpnI, Int nrpnP, Int param)
{
    xIndex = index;
    caption = cap;
    Min = min;
    Max = max;
    DomainType = domainType;
    Group = group;
    NRPN_s = nrpnS;
    NRPN_i = nrpnI;
    NRPN_p = nrpnP;
    Param = param;
    addressSet_ = true;
    nValue = -999;
}

void QvrVirPRGCont::set_NRPN(Int d, Int l, Int s, Int i, Int p)
{
    NRPN_d = d;
    NRPN_l = l;
    NRPN_s = s;
    NRPN_i = i;
    NRPN_p = p;
    addressSet_ = true;
}

void QvrVirPRGCont::send_NRPN(Int channel, Int value)
{
    // A control that was never given an address sends with class 0 and address 0: its caller
    // sends only for a control whose class is set.
    NRPN_Module::Send_NRPN_Any(channel, NRPN_d, NRPN_l, NRPN_s, NRPN_i, NRPN_p, value);
}

QvrVirPRGCont::Int QvrVirPRGCont::FXM_Exceptions()
{
    if (Param == 505)
        return FXM_Exceptions_Module::FXMOD_Exceptions_Depth(Display_Type, Unit_type, Min, Max, mValue);
    if (Param == 503)
        return FXM_Exceptions_Module::FXMOD_Exceptions_Adjust(Display_Type, Unit_type, Min, Max, mValue);
    return 0;
}

QvrVirPRGCont::Int QvrVirPRGCont::getValue(Int channel, Int layer)
{
    ValueQuery q;
    q.channel = channel;
    q.layer = layer;
    q.index = xIndex;
    q.group = Group;
    auto withRange = [&](Limit lo, Limit hi) {
        const int64_t mn = limitOf(*this, lo, channel, layer);
        const int64_t mx = limitOf(*this, hi, channel, layer);
        if (mn != Min || mx != Max)
            SetMinMax(mn, mx);
    };
    auto withMax = [&](Limit hi, bool fromZero) {
        const int64_t mx = limitOf(*this, hi, channel, layer);
        if (mx != Max)
            SetMinMax(fromZero ? 0 : Min, mx);
    };
    Int refreshChannel = channel, refreshLayer = layer;
    switch (DomainType) {
    case kFxModulation:
        if (Group == 7) {
            if (Param < 501 || Param > 505)
                return mValue;
            q.source = Source::QVR_FXM;
            q.index = xIndex + 30 * (Param - 501);
        } else {
            q.source = Source::QVR_FXF;
        }
        break;
    case kFxBox:
        q.source = Source::QVR_FXR;
        q.box = BoxNo;
        refreshChannel = 0;
        refreshLayer = 0;
        break;
    case kLayer:
        if (xIndex >= 22 && xIndex <= 27) {
            SetLayPedValue(channel, layer);
            return mValue;
        }
        if (xIndex == 2)
            withRange(Limit::PRG_LAY_MIN_2, Limit::PRG_LAY_MAX_2);
        else if (xIndex == 218)
            withRange(Limit::PRG_LAY_MIN_218, Limit::PRG_LAY_MAX_218);
        else if (xIndex == 278)
            withMax(Limit::PRG_LAY_MAX_278, false);
        else if (xIndex == 279)
            withMax(Limit::PRG_LAY_MAX_279, false);
        q.source = Source::PRG_LAY;
        break;
    case kCommon:
        if (Group == 470) {
            q.source = Source::ARP_VAL;
        } else {
            if (xIndex == 87)
                withMax(Limit::PRG_COM_MAX_87, true);
            q.source = Source::PRG_COM;
        }
        break;
    case kOrganLayer:
        if (xIndex >= 72 && xIndex <= 80)
            withMax(Limit::PRG_Zuv_MAX_8, false);
        q.source = Source::PRG_Zuv;
        break;
    case kMaster: q.source = Source::Master; break;
    case kSetup: q.source = Group == 470 ? Source::ARP_VAL : Source::Setup; break;
    default: return mValue;
    }
    const int64_t v = readFrom(*this, q);
    SetValue(refreshChannel, refreshLayer, v);
    return mValue;
}

void QvrVirPRGCont::SetLayPedValue(Int channel, Int layer)
{
    if (xIndex >= 22 && xIndex <= 27) {
        ValueQuery q;
        q.source = Source::LayerPedal;
        q.channel = channel;
        q.layer = layer;
        q.index = xIndex;
        mValue = readFrom(*this, q);
    }
    if (DomainType == kLayer)
        SetValueLAY(channel, layer);
}

bool QvrVirPRGCont::redrawKeepsOpacity() const
{
    // Judged once per metal picture (a test may take it away or give it back).
    static qint64 judged = -1;
    static bool opaque = false;
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    if (metal.cacheKey() != judged) {
        judged = metal.cacheKey();
        // Without the metal the looks fill its place opaquely instead.
        opaque = metal.isNull() || everyPixelOpaque(metal);
    }
    return opaque;
}

const QImage& QvrVirPRGCont::f_ImageX(Int channel, Int layer)
{
    // The looks whose repaint draws both the face and the value text: a value that changed is
    // not drawn first by its refresh and then again here.
    switch (CntType) {
    case 0: case 2: case 3: case 4: case 5: case 77: faceDeferred = true; break;
    default: break;
    }
    try {
        mValue = getValue(channel, layer);
    } catch (...) {
        faceDeferred = false;
        throw;
    }
    faceDeferred = false;
    const DrawnFace face = drawnFace();
    if (faceKept_ && face == keptFace_ && ImageQ.cacheKey() == keptPicture_)
        return ImageQ;
    // The shared looks draw over what the picture holds, copying in place (Source) only the
    // brushed metal: a picture that was opaque stays opaque when the metal is.
    const bool stillOpaque = pictureKnownOpaque(ImageQ) && redrawKeepsOpacity();
    {
        // One painter for the whole redraw (face, value text), however many steps draw.
        std::optional<QPainter> whole;
        if (!ImageQ.isNull()) {
            whole.emplace(&ImageQ);
            redrawPainter_ = &*whole;
        }
        struct Done {
            QPainter*& p;
            ~Done() { p = nullptr; }
        } done{redrawPainter_};
        Repaint();
    }
    opaqueKey_ = stillOpaque ? ImageQ.cacheKey() : 0;
    // Kept as the drawing left it (a knob's face sets its own frame and place).
    keptFace_ = drawnFace();
    keptPicture_ = ImageQ.cacheKey();
    faceKept_ = true;
    return ImageQ;
}

QvrVirPRGCont::DrawnFace QvrVirPRGCont::drawnFace() const
{
    const auto key = [](const QImage* image) -> Int { return image ? image->cacheKey() : 0; };
    DrawnFace f;
    f.numbers = {mValue,
                 Min,
                 Max,
                 CntType,
                 ButtonHeld ? 1 : 0,
                 DomainType,
                 xIndex,
                 Left,
                 Top,
                 width,
                 Height,
                 KnLeft,
                 KnTop,
                 SliderZone,
                 static_cast<Int>(SliderColor),
                 SliderType,
                 DownB,
                 BackStyle,
                 KnobType,
                 Align,
                 static_cast<Int>(LayParLabColor),
                 static_cast<Int>(LayParCntColor),
                 LayParCntFontSize,
                 (HasBevel ? 1 : 0) | (FXMoD ? 2 : 0) | (Visible ? 4 : 0),
                 Offset,
                 ValueLabWidth,
                 CapLeft,
                 key(&LabP),
                 BackValue,
                 key(Visual_Par_Module::surface(BackValue)),
                 ControlPictures::generation()};
    f.text = ValueLabel;
    f.range = Range;
    return f;
}

const QImage& QvrVirPRGCont::f_Image_X(Int channel, Int layer)
{
    const Int v = getValue(channel, layer);
    mValue = v;
    if (v != iValue)
        Repaint();
    iValue = mValue;
    return ImageQ;
}
