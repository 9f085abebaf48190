#include "model/FMControls.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/FM_Class.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "tables/FMDescriptors.h"
#include "model/FMValueTexts.h"

#include <array>
#include <memory>
#include <span>

namespace fd = fmdescriptors;

namespace {

using Int = FMControl::Int;

std::array<std::unique_ptr<FMControl>, fd::kFMDataSlots>& fmArray()
{
    static std::array<std::unique_ptr<FMControl>, fd::kFMDataSlots> a;
    return a;
}

std::array<std::unique_ptr<FMControl>, fd::kLayerImageSlots>& imageArray()
{
    static std::array<std::unique_ptr<FMControl>, fd::kLayerImageSlots> a;
    return a;
}

MtnProgClass* editBuffer(Int channel)
{
    if (channel < 0 || channel > 15)
        return nullptr;
    auto& ref = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    return ref ? &ref() : nullptr;
}

// Makes a fresh control at each row's number, replacing what was there, and gives it its
// descriptor through the set-up calls every parameter control takes.
template <std::size_t N>
void build(std::span<const fd::ControlDescriptor> rows, std::array<std::unique_ptr<FMControl>, N>& slots)
{
    for (const fd::ControlDescriptor& r : rows)
        slots[std::size_t(r.index)] = std::make_unique<FMControl>();
    descriptors::applyRows(rows, [&](int index) { return slots[std::size_t(index)].get(); });
    for (const fd::ControlDescriptor& r : rows)
        if (r.index == fd::kPanNumber && r.domainType == fd::kDomainFMData)
            slots[std::size_t(r.index)]->KnobType = fd::kPanKnobType;
}

} // namespace

// ---- FMControl ----------------------------------------------------------------------------------

void FMControl::InitParams(Int index, const std::string& text, Int domainType, Int min, Int max, Int domain, Int,
                           Int instance, Int param, Int group, Int flag)
{
    storeParams(index, text, domainType, min, max, domain, instance, param, group, flag);
    mValue = kNoValue;
}

void FMControl::InitApear(Int cntType, Int valueLabWidth, Int align, bool hasBevel, bool hasCaption, Int sliderSize)
{
    storeApear(cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize);
    SetMinMax(Min, Max);
}

void FMControl::SetMinMax(Int min, Int max)
{
    const bool led = CntType == 1;
    Min = led ? 0 : min;
    Max = led ? 1 : max;
}

bool FMControl::PutValue(Int channel, Int layer, Int value)
{
    if (value < Min || value > Max)
        return false;
    mValue = value;
    return CEXE_ValueChanged(channel, layer, xIndex, value);
}

bool FMControl::CEXE_ValueChanged(Int channel, Int layer, Int number, Int value)
{
    MtnProgClass* p = editBuffer(channel);
    if (!p)
        return false;
    if (DomainType == fd::kDomainFMData) {
        FM_Class* fm = p->FM(layer);
        return fm && fm->Set_FM_Parameter(channel, layer, number, value, true);
    }
    if (DomainType == fd::kDomainLayerImage) {
        if (layer < 0 || layer >= MtnProgClass::kMaxLayers)
            return false;
        p->LAY_X[std::size_t(layer)].FML_Parameter_set(channel, layer, number, value, true);
        return true;
    }
    return false;
}

std::optional<Int> FMControl::valueFor(Int channel, Int layer) const
{
    const MtnProgClass* p = editBuffer(channel);
    if (!p)
        return std::nullopt;
    if (DomainType == fd::kDomainFMData) {
        const FM_Class* fm = p->FM(layer);
        if (!fm)
            return std::nullopt;
        return fm->FM_Value_get(layer, xIndex);
    }
    if (DomainType == fd::kDomainLayerImage && layer >= 0 && layer < MtnProgClass::kMaxLayers) {
        const LayerIntClass& l = p->LAY_X[std::size_t(layer)];
        if (l.MLbL.size() <= std::size_t(xIndex))
            return std::nullopt;
        return l.FML_Value_get(layer, xIndex);
    }
    return std::nullopt;
}

std::string FMControl::labelFor(Int channel, Int layer, Int value) const
{
    return FM_Module::Let_Layer_Label_FM(channel, layer, Param, value, Group - 400);
}

// ---- The arrays and the build ----------------------------------------------------------------------

namespace FM_Module {

bool FM_initialized = false;

FMControl* QVR_FM(Int number)
{
    return number >= 0 && number < fd::kFMDataSlots ? fmArray()[std::size_t(number)].get() : nullptr;
}

FMControl* QVR_LFM(Int number)
{
    return number >= 0 && number < fd::kLayerImageSlots ? imageArray()[std::size_t(number)].get() : nullptr;
}

void Initialize_FM()
{
    if (FM_initialized)
        return;
    FM_initialized = true;
    // The builders read only fixed numbers, so they ask no program for them. Looked up in the FM
    // data of channel 0's first layer, a run that reached here before that edit buffer was made
    // would fail after the flag is set, and the FM page would have no controls for the rest of
    // the run.
    // Built without yielding between operators: a group canvas opening during a yield would
    // find the later operators' controls still missing from the arrays.
    FM_Class::Initialize_FM_Main();
    FM_Class::Initialize_FM_Oper();
    FM_Class::Initialize_FM_Layer();
    FM_Class::Initialize_FM_PitchEG();
    FM_Class::Initialize_FM_Amp();
    FM_Class::Initialize_FM_Amp_OutMisc();
    FM_Class::Initialize_FM_InputSource();
    FM_Class::Initialize_FM_InputKeyLevel();
    FM_Class::Initialize_FM_InputKeyPitch();
}

void resetControls()
{
    for (auto& c : fmArray())
        c.reset();
    for (auto& c : imageArray())
        c.reset();
    FM_initialized = false;
}

namespace {

// The stored fine ratio of an operator in the channel's layer; 0 where there is none.
Int fineRatioOf(Int channel, Int layer, Int op)
{
    if (const MtnProgClass* p = editBuffer(channel))
        if (const FM_Class* fm = p->FM(layer); fm && op >= 0 && op < fd::kOperators)
            return fm->FM_Value_get(layer, FM_Class::fm_main_RatioFine(op));
    return 0;
}

} // namespace

std::string PFM_FreqRatioFine(Int channel, Int layer, Int op) { return fineRatioText(fineRatioOf(channel, layer, op)); }

std::string PFM_FreqRatioFine(Int op)
{
    return PFM_FreqRatioFine(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, op);
}

// The ratio text joins the fine ratio of the channel and layer the text is asked for: read from
// the current channel and layer instead, a control or menu of another layer would show that
// layer's coarse ratio with the current layer's fine part, a ratio neither layer has.
std::string Let_Layer_Label_FM(Int channel, Int layer, Int kind, Int value, Int op)
{
    const Int fine = kind == fd::kKindRatio ? fineRatioOf(channel, layer, op) : 0;
    return FMValueText(kind, value, channel, fine);
}

} // namespace FM_Module

// ---- The builders --------------------------------------------------------------------------------

void FM_Class::Initialize_FM_Main() { build(fd::mainRows(), fmArray()); }
void FM_Class::Initialize_FM_Oper() { build(fd::operatorRows(), fmArray()); }
void FM_Class::Initialize_FM_Layer() { build(fd::layerRows(), fmArray()); }
void FM_Class::Initialize_FM_PitchEG() { build(fd::pitchEnvelopeRows(), fmArray()); }
void FM_Class::Initialize_FM_Amp() { build(fd::ampRows(), fmArray()); }
void FM_Class::Initialize_FM_Amp_OutMisc() { build(fd::outMiscRows(), fmArray()); }
void FM_Class::Initialize_FM_InputSource() { build(fd::inputSourceRows(), imageArray()); }
void FM_Class::Initialize_FM_InputKeyLevel() { build(fd::keyLevelRows(), imageArray()); }
void FM_Class::Initialize_FM_InputKeyPitch() { build(fd::keyPitchRows(), imageArray()); }
