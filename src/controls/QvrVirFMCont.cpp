// The FM page's parameter control: its value path, menus and the one set of controls the page
// shares.
#include "controls/QvrVirFMCont.h"

#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"
#include "controls/FM_Menus.h"
#include "controls/PicturePainter.h"
#include "controls/PopupMenu.h"
#include "model/Declaration_Module.h"
#include "model/FMControls.h"
#include "model/Win_Manage_Module.h"
#include "tables/FMDescriptors.h"

#include <QCursor>
#include <QPainter>

#include <array>
#include <memory>

using namespace controls;
namespace fd = fmdescriptors;

QvrVirFMCont::QvrVirFMCont(bool layerImage, Int number) : layerImage_(layerImage)
{
    xIndex = number;
    const FMControl* r = record();
    if (!r) {
        logLine("FM page: no FM control " + std::to_string(number) + (layerImage ? " (layer image)" : ""));
        return;
    }
    InitBounds(r->Left, r->Top, r->width, r->Height, r->Visible, r->BackStyle);
    InitParams(r->xIndex, r->caption, r->DomainType, r->Min, r->Max, r->Domain, 0, r->ParamType, r->Param, r->Group,
               r->TPN);
    KnobType = r->KnobType;
    InitApear(r->CntType, r->ValueLabWidth, r->Align, r->HasBevel, r->HasCaption, r->SliderSize);
}

FMControl* QvrVirFMCont::record() const
{
    return layerImage_ ? FM_Module::QVR_LFM(xIndex) : FM_Module::QVR_FM(xIndex);
}

void QvrVirFMCont::follow()
{
    const FMControl* r = record();
    if (!r)
        return;
    if (r->Param != Param) {
        Param = r->Param;
        nValue = -999;
    }
    if (r->Min != Min || r->Max != Max) {
        SetMinMax(r->Min, r->Max);
        nValue = -999;
    }
    Visible = r->Visible;
}

void QvrVirFMCont::SetValueFM(Int channel, Int layer)
{
    if (!refreshGate())
        return;
    if (!paintRefreshFace(false))
        return;
    SetLabel(channel, layer);
}

void QvrVirFMCont::SetLabel(Int channel, Int layer)
{
    if (const auto text = labelText(channel, layer))
        ValueLab(*text);
}

std::optional<std::string> QvrVirFMCont::labelText(Int channel, Int layer)
{
    switch (Domain) {
    case 6: return fmText(channel, layer);
    case 0: return labels().Let_Layer_Label(channel, layer, xIndex, mValue);
    case 5: return labels().Let_AlgMod_Label(MixP, xIndex - (MixP * 100 + 400), mValue);
    case -1: return std::to_string(mValue);
    default: return std::nullopt;
    }
}

void QvrVirFMCont::SetValue(Int channel, Int layer, Int value)
{
    mValue = value;
    SetValueFM(channel, layer);
}

namespace {
// The two homes of an FM control's value: the layer's FM data and the layer image.
bool routed(QvrVirFMCont::Int domainType)
{
    return domainType == fd::kDomainFMData || domainType == fd::kDomainLayerImage;
}
} // namespace

bool QvrVirFMCont::hasFacesFor(Int domainType) const { return routed(domainType); }

void QvrVirFMCont::applyLookOfDomain()
{
    if (routed(DomainType))
        InitPRG();
}

QvrVirFMCont::Int QvrVirFMCont::getValue(Int channel, Int layer)
{
    // A control of another domain (an FX parameter set-up) reads no value.
    if (!routed(DomainType))
        return mValue;
    follow();
    FMControl* r = record();
    if (!r)
        return mValue;
    const auto v = r->valueFor(channel, layer);
    if (!v)
        return mValue;
    mValue = *v;
    r->mValue = *v;
    SetValueFM(channel, layer);
    return mValue;
}

void QvrVirFMCont::Relabel(Int channel, Int layer)
{
    follow();
    nValue = -999;
    SetValueFM(channel, layer);
}

std::string QvrVirFMCont::fmText(Int channel, Int layer)
{
    const FMControl* r = record();
    return r ? r->labelFor(channel, layer, mValue) : std::to_string(mValue);
}

std::string QvrVirFMCont::ValueText(Int channel, Int layer)
{
    // The value is taken afresh from its own home, the FM data or the layer image (the layer
    // parameter cache holds no FM data value, and an FM data number can lie beyond its end), and
    // shown when it changed; a control of any other domain reads nothing. Either way the text is
    // the one the control holds.
    if (routed(DomainType))
        getValue(channel, layer);
    return ValueLabel;
}

void QvrVirFMCont::ValueLab(const std::string& text)
{
    ValueLabel = text;
    // A whole picture is about to be drawn (f_ImageX): it draws the text once. A control of
    // another domain keeps the text without drawing it.
    if (faceDeferred || !routed(DomainType))
        return;
    if (DomainType == fd::kDomainFMData)
        ValueLabFM();
    else
        ValueLabPRG();
}

// The FM data's value text draws as the layer image's does.
void QvrVirFMCont::ValueLabFM() { ValueLabPRG(); }

void QvrVirFMCont::SetCaption(const std::string& text)
{
    caption = text;
    if (!HasCaption || !haveImage("caption"))
        return;
    PicturePainter draw(ImageQ, redrawPainter_);
    QPainter& p = draw.painter();
    const QFont f = controlFont(11);
    p.setFont(f);
    p.setPen(rgb(LayParCaptionColor));
    const double centred = static_cast<double>(truncToInt((static_cast<double>(width) - textWidth(f, caption)) / 2.0));
    // Kinds 0, 1, 2, 5 and 100 have a caption only in the two placements; the others in any.
    switch (CntType) {
    case 0:
    case 5:
        if (Align == 0)
            drawTextAt(p, static_cast<double>(CapLeft), 8, caption);
        else if (Align == 1)
            drawTextAt(p, 0, 13, caption);
        break;
    case 1:
    case 100:
        if (Align == 0)
            drawTextAt(p, centred, 8, caption);
        else if (Align == 1)
            drawTextAt(p, 0, 13, caption);
        break;
    case 2:
        if (Align == 0)
            drawTextAt(p, static_cast<double>(CapLeft + 5), 8, caption);
        else if (Align == 1)
            drawTextAt(p, 0, 13, caption);
        break;
    case 3: drawTextAt(p, centred, 8, caption); break;
    case 4:
    case 77: drawTextAt(p, static_cast<double>(CapLeft), 8, caption); break;
    default: break;
    }
}

void QvrVirFMCont::Repaint()
{
    if (!Visible) {
        if (!haveImage("hidden FM control"))
            return;
        const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
        if (metal.isNull()) {
            logLine("FM page: brushed metal missing; hidden control " + std::to_string(xIndex) + " left as it was");
            return;
        }
        PicturePainter draw(ImageQ, redrawPainter_);
        QPainter& p = draw.painter();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRectF(0, 0, coord(width), coord(Height)), metal);
        return;
    }
    if (CntType == 11)
        return;
    QvrVirPRGCont::Repaint();
}

void QvrVirFMCont::Increment(Int channel, Int layer, Int step)
{
    const Int n = mValue + step;
    if (n < Min || n > Max || n == mValue)
        return;
    mValue = n;
    CEXE_ValueChanged(channel, layer, xIndex, n);
}

void QvrVirFMCont::Increase(Int channel, Int layer, Int direction)
{
    if (direction == 0)
        return;
    if (Domain == 99) {
        QvrVirPRGCont::Increase(channel, layer, direction);
        return;
    }
    const Int p = Win_Manage_Module::Pref_Control[0];
    Increment(channel, layer, direction < 0 ? -p : p);
}

std::string QvrVirFMCont::FindLabel(Int value)
{
    switch (Domain) {
    case 0: return labels().Let_Layer_Label(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, xIndex, value);
    // The block text takes the field within the block, as the shown value text does: the
    // control's own number (400 + 100 x block + field) names no field of the block, so every
    // value would get the empty text and the search for a labelled value would find none.
    case 5: return labels().Let_AlgMod_Label(MixP, xIndex - (MixP * 100 + 400), value);
    case -1: return std::to_string(value);
    default: return {};
    }
}

bool QvrVirFMCont::Toggle(Int channel, Int layer, Int, Int value)
{
    if (Min != 0 || Max != 1)
        return false;
    // The layer's data takes the flipped value; the page shows it as the model tells it.
    CEXE_ValueChanged(channel, layer, xIndex, value == Min ? 1 : 0);
    return true;
}

bool QvrVirFMCont::EH_MouseDown(Int channel, Int layer, Int x, Int y, bool contextual)
{
    Toggled = false;
    if (!contextual && CntType == 0) {
        Cur_X = x - Left;
        Cur_Y = y - Top;
        if (Toggle(channel, layer, xIndex, mValue)) {
            Toggled = true;
            return true;
        }
    }
    return QvrVirPRGCont::EH_MouseDown(channel, layer, x, y, contextual);
}

bool QvrVirFMCont::EH_MouseWheel(Int channel, Int layer, Int, Int, Int delta)
{
    // Sources and source layers are chosen from their menus, never stepped.
    if (Param == fd::kKindSource || Param == fd::kKindSourceLayer)
        return true;
    // Every other control steps by the wheel preference, whatever its instance number.
    const Int p = Win_Manage_Module::Pref_Control[0];
    if (delta < 0)
        Increment(channel, layer, -p);
    else if (delta > 0)
        Increment(channel, layer, p);
    return false;
}

void QvrVirFMCont::CEXE_ValueChanged(Int channel, Int layer, Int param, Int value)
{
    // Only the FM data and the layer image take a value; any other domain routes nothing.
    if (!routed(DomainType))
        return;
    FMControl* r = record();
    if (!r) {
        logLine("FM page: control " + std::to_string(param) + " has no FM control record; nothing changed");
        return;
    }
    r->mValue = value;
    r->CEXE_ValueChanged(channel, layer, param, value);
}

void QvrVirFMCont::CEXE_Show_Menu(Int channel, Int layer, Int param, Int value, Int dx, Int dy)
{
    // A call the layer page module answers, for this control's channel, layer, number and value.
    auto toLayerPage = [&](RouteCall call, const std::string& missing) {
        call.channel = channel;
        call.layer = layer;
        call.param = param;
        call.value = value;
        if (ParameterDomain* d = domain(kLayer))
            d->route(*this, call);
        else
            logLine("FM page: no layer page module to open " + missing);
    };
    if (DomainType == fd::kDomainFMData) {
        if (Group == 363 && param == 277) {
            // The layer's insert chain: the FX chain selector, which the layer page module opens.
            RouteCall call;
            call.route = Route::FXSelect_ShowMe;
            call.mode = 504;
            toLayerPage(call, "the FX chain selector");
            return;
        }
        FM_Module::FM_ShowMenu(Param, channel, layer, param, dx, dy);
        return;
    }
    if (DomainType != fd::kDomainLayerImage)
        return;
    if (Param == fd::kKindSource) {
        FM_Module::FML_ShowMenu(Param, channel, layer, param, dx, dy);
        return;
    }
    if (param == 131) {
        FM_Module::FM_ShowMenu(Param, channel, layer, param, dx, dy);
        return;
    }
    // Any other FM value of the layer image: the layer value menu of the layer page module.
    RouteCall call;
    call.route = Route::LAYR_ShowMenu;
    call.dx = dx;
    call.dy = dy;
    toLayerPage(call, "the value menu of " + std::to_string(param));
}

void QvrVirFMCont::CEXE_MouseUp(Int, Int, Int, Int) {}

void QvrVirFMCont::CEXE_RightClick(Int channel, Int layer, Int param, Int)
{
    PROPERT();
    // An FM value of the layer image offers the right click to the layer page module too.
    if (DomainType != fd::kDomainLayerImage)
        return;
    RouteCall call;
    call.route = Route::LAYR_RightClick;
    call.channel = channel;
    call.layer = layer;
    call.param = param;
    if (ParameterDomain* d = domain(kLayer))
        d->route(*this, call);
}

bool QvrVirFMCont::popsOwnValues() const
{
    return DomainType == fd::kDomainLayerImage && Param != fd::kKindSource && xIndex != 131;
}

void QvrVirFMCont::popOwnValues(Int channel, Int layer, Int dx, Int dy)
{
    // Applied through this control, so the instrument hears the FM layer message the drags send.
    const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
    const Int choice = FM_Module::PopMenuFMPar(Param, Min, Max, at.x(), at.y());
    if (choice != MenuTree::kNoChoice)
        PutValue(channel, layer, choice);
}

void QvrVirFMCont::CEXE_PopCnt(Int channel, Int layer, Int, Int)
{
    // A value field clicked without moving offers the control's value menu at the pointer.
    if (popsOwnValues()) {
        popOwnValues(channel, layer, 0, 0);
        return;
    }
    CEXE_Show_Menu(channel, layer, xIndex, mValue, 0, 0);
}

void QvrVirFMCont::InitFXR(Int box, Int index, Int w, Int h)
{
    QvrVirPRGCont::InitFXR(box, index, w, h);
    LayParLabColor = Global_Module::GetColor_Label();
    LayParCaptionColor = 0xCBCBCB;
}

namespace FMPageControls {

namespace {

struct Sets {
    std::array<std::unique_ptr<QvrVirFMCont>, fd::kFMDataSlots> fm;
    std::array<std::unique_ptr<QvrVirFMCont>, fd::kLayerImageSlots> image;
    bool built = false;
};

Sets& sets()
{
    static Sets s;
    return s;
}

void ensure()
{
    Sets& s = sets();
    if (s.built)
        return;
    FM_Module::Initialize_FM();
    for (Int n = 0; n < fd::kFMDataSlots; ++n)
        if (FM_Module::QVR_FM(n))
            s.fm[std::size_t(n)] = std::make_unique<QvrVirFMCont>(false, n);
    for (Int n = 0; n < fd::kLayerImageSlots; ++n)
        if (FM_Module::QVR_LFM(n))
            s.image[std::size_t(n)] = std::make_unique<QvrVirFMCont>(true, n);
    s.built = true;
}

} // namespace

QvrVirFMCont* QVR_FM(Int number)
{
    if (number < 0 || number >= fd::kFMDataSlots)
        return nullptr;
    ensure();
    return sets().fm[std::size_t(number)].get();
}

QvrVirFMCont* QVR_LFM(Int number)
{
    if (number < 0 || number >= fd::kLayerImageSlots)
        return nullptr;
    ensure();
    return sets().image[std::size_t(number)].get();
}

QvrVirFMCont* control(bool layerImage, Int number) { return layerImage ? QVR_LFM(number) : QVR_FM(number); }

void followAll()
{
    ensure();
    for (auto& c : sets().fm)
        if (c)
            c->follow();
    for (auto& c : sets().image)
        if (c)
            c->follow();
}

void reset()
{
    Sets& s = sets();
    for (auto& c : s.fm)
        c.reset();
    for (auto& c : s.image)
        c.reset();
    s.built = false;
}

} // namespace FMPageControls
