#include "controls/QvrVirFXMCont.h"

#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "midi/ObjectModule.h"
#include "model/FXModRowCaches.h"
#include "model/Win_Manage_Module.h"

#include <cmath>

using namespace controls;

namespace {
constexpr QvrVirFXMCont::Int kBox = 501, kDepth = 505;

struct DepthRange {
    QvrVirFXMCont::Int display, unit, min, max;
    bool keepMin;
};
// The "Depth" ranges that follow from the modulated parameter's display and unit type.
constexpr DepthRange kDepthRanges[] = {
    {49, 0, -104, 104, false},
    {47, 2, -127, 127, false},
    {90, 26, 0, 78, true},
};
} // namespace

FXModRowHooks& controls::fxModRowHooks()
{
    static FXModRowHooks hooks;
    return hooks;
}

void QvrVirFXMCont::SET_MinMax(Int min, Int max)
{
    Min = min;
    Max = max;
    if (Param_FXM != kDepth)
        return;
    for (const DepthRange& d : kDepthRanges) {
        if (d.display == Display_Type_FXM && d.unit == Unit_type_FXM) {
            Min = d.keepMin ? min : d.min;
            Max = d.max;
            return;
        }
    }
}

void QvrVirFXMCont::SetMinMax(Int min, Int max)
{
    SET_MinMax(min, max);
    // The shared control's geometry for the stored range (offset, knob scale).
    const Int lo = Min, hi = Max;
    QvrVirPRGCont::SetMinMax(lo, hi);
}

void QvrVirFXMCont::InitParams(Int index, const std::string& cap, Int domainType, Int min, Int max, Int domain,
                               Int, Int paramType, Int param, Int group, Int tpn)
{
    xIndex = index;
    caption = cap;
    // The range first: a "Depth" exception follows the column the cell had before.
    SET_MinMax(min, max);
    Domain = domain;
    ParamType = paramType;
    Param_FXM = param;
    TPN = tpn;
    Group = group;
    DomainType = domainType;
    nValue = -999;
}

void QvrVirFXMCont::MFX_SetParam_X(Int algorithm, Int index)
{
    // Without the catalogue (or the parameter in it) the cell takes 0..0 and says so in the log
    // rather than raising: the rows are bound one after the other as a chain is applied, and a
    // raise would leave them half of the new chain and half of the one before.
    FxParameter rec;
    if (FxCatalogue* catalogue = fxCatalogue()) {
        if (auto r = catalogue->parameter(algorithm, index))
            rec = *r;
        else
            logLine("FX algorithm " + std::to_string(algorithm) + " has no parameter " + std::to_string(index));
    } else {
        logLine("no FX algorithm catalogue; modulation cell " + std::to_string(xIndex) + " keeps 0..0");
    }
    Display_Type_FXM = rec.displayType;
    Unit_type_FXM = rec.unitType;
    SET_MinMax(rec.min, rec.max);
}

void QvrVirFXMCont::MFX_SetParam_D(Int algorithm, Int index)
{
    MFX_SetParam_X(algorithm, index);
    SetMinMax(Min, Max);
}

void QvrVirFXMCont::SetParamFXC(Int algorithm, Int index)
{
    QvrVirPRGCont::SetParamFXC(algorithm, index);
    SET_MinMax(Min, Max);
}

void QvrVirFXMCont::SetCont(Int index, const std::string& cap, Int min, Int max, Int domainType, Int group, Int nrpnS,
                            Int nrpnI, Int nrpnP, Int param)
{
    // The range follows the column the cell had before this call.
    const Int column = Param_FXM;
    QvrVirPRGCont::SetCont(index, cap, min, max, domainType, group, nrpnS, nrpnI, nrpnP, param);
    Param_FXM = column;
    SET_MinMax(min, max);
    Param_FXM = param;
}

const QImage& QvrVirFXMCont::f_ImageX(Int channel, Int layer)
{
    // Outside the modulation rows the control reads and shows its value as every parameter
    // control of its domain does (functions, FX boxes, program, master, setup).
    if (DomainType != kFxModulation || Group != 7)
        return QvrVirPRGCont::f_ImageX(channel, layer);
    if (Param_FXM >= kBox && Param_FXM <= kDepth)
        SetValueFXM(New_FXModule::modValue(xIndex + 30 * (Param_FXM - kBox)));
    Repaint();
    return ImageQ;
}

void QvrVirFXMCont::SetValueFXM(Int value)
{
    mValue = value;
    if (mValue == nValue)
        return;
    if (!haveImage("modulation cell refresh") || (CntType == 0 && LabP.isNull()))
        return; // nothing drawn: the next refresh tries again
    if (CntType == 3)
        PaintKnob_Hesta();
    const std::string text = labels().Let_FXMOD_VALUELAB(New_FXModule::modRowAlgorithm(xIndex), Param_FXM,
                                                         Display_Type_FXM, Unit_type_FXM, mValue, FXM_Exceptions());
    ValueLab(text);
    nValue = mValue;
}

void QvrVirFXMCont::EH_MouseMove(Int, Int, Int, Int) {}

void QvrVirFXMCont::EH_MouseDrag(Int channel, Int layer, Int x, Int y)
{
    if (CntType == 3 && Cur_Y < 64 && Win_Manage_Module::Pref_Control[2] == 1) {
        const Int centre = static_cast<Int>(std::trunc(static_cast<double>(width) / 2.0));
        if (x - Left == centre && y - Top == centre)
            return;
    }
    QvrVirPRGCont::EH_MouseDrag(channel, layer, x, y);
}

void QvrVirFXMCont::CEXE_ValueChanged(Int channel, Int layer, Int param, Int value)
{
    // A cell of another domain hands its change to that domain's page module: an FX box
    // parameter (with no exception code) or an info-page parameter; any other domain takes none.
    if (DomainType == kFxBox || DomainType == kInfoPage) {
        QvrVirPRGCont::CEXE_ValueChanged(channel, layer, param, value);
        return;
    }
    if (DomainType != kFxModulation)
        return;
    const auto& hook = fxModRowHooks().valueChanged;
    if (!hook) {
        logLine("modulation cell " + std::to_string(param) + " changed to " + std::to_string(value) +
                ": no FX page module yet; nothing done");
        return;
    }
    hook(*this, ObjectModule::Cur_Chain, BoxNo, param, value, FXM_Exceptions());
}

void QvrVirFXMCont::CEXE_ValueChanging(Int channel, Int layer, Int param, Int value)
{
    CEXE_ValueChanged(channel, layer, param, value);
}

void QvrVirFXMCont::CEXE_Show_Menu(Int channel, Int layer, Int param, Int value, Int dx, Int dy)
{
    // An FX box parameter asks the FX page module with its chain and box; a layer parameter
    // opens the layer value menu (or the FX chain selector); no other domain has a menu here.
    if (DomainType == kFxBox || DomainType == kLayer) {
        QvrVirPRGCont::CEXE_Show_Menu(channel, layer, param, value, dx, dy);
        return;
    }
    if (DomainType != kFxModulation)
        return;
    const auto& hook = fxModRowHooks().showMenu;
    if (!hook) {
        logLine("modulation cell " + std::to_string(param) + ": no FX page module for its menu yet");
        return;
    }
    hook(*this, param, dx, dy);
}

void QvrVirFXMCont::CEXE_RightClick(Int channel, Int layer, Int param, Int value)
{
    if (DomainType == kFxModulation || DomainType == kLayer)
        QvrVirPRGCont::CEXE_RightClick(channel, layer, param, value); // PROPERT, then the domain's hook
    else
        PROPERT();
}

void QvrVirFXMCont::CEXE_MouseUp(Int channel, Int layer, Int param, Int value)
{
    if (DomainType == kFxModulation || DomainType == kLayer)
        QvrVirPRGCont::CEXE_MouseUp(channel, layer, param, value);
}

void QvrVirFXMCont::CEXE_PopCnt(Int, Int, Int, Int) {}

void QvrVirFXMCont::applyLookOfDomain()
{
    // The preset of the control's domain, its value text 10 points on macOS and 11 elsewhere, the
    // cells of the modulation rows (the FX modulation domain) as every other. This family lays
    // every domain out alike: the setup and arpeggiator domains place the caption of a panel or
    // value box by its byte count too, not by its measured width.
    if (DomainType == controls::kSetup || (DomainType == controls::kCommon && Group == 470))
        standardPreset(false);
    else
        QvrVirPRGCont::applyLookOfDomain();
}
