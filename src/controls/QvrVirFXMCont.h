#pragma once
// The FX modulation control: one cell of a modulation row of the FX modulation page (the row's
// box, "Parameter", "Adjust", "Source" or "Depth"). It is the parameter control (QvrVirPRGCont)
// with the modulation rows' own value path and range rules; stepping, knob and wheel input,
// painting, faces and looks are the shared control's.
//
// - Param_FXM (the shared control's Param) is the column code, 501 box .. 505 depth; xIndex is
//   the row. Its value is New_FXModule::QVR_FXM (row + 30 x (column - 501)).
// - Its range goes through SET_MinMax: a "Depth" cell whose FX parameter has display and unit
//   type 49/0 gets -104..104, 47/2 gets -127..127, 90/26 gets the maximum 78.
// - A change goes to the FX page module's modulation path (controls::fxModRowHooks()
//   .valueChanged) with the cell's exception code; a press on a selector's value label asks
//   for the column's menu (.showMenu). A control of another domain reports to that domain's page
//   module: an FX box parameter its changes and menus, an info-page parameter its changes, a
//   layer parameter its menus, releases and contextual clicks; any other domain nothing. Hover makes it no key target; while it is the key target
//   every key counts as used, the arrows step it and Return asks for its value pop-up. A
//   release on a knob's value strip opens nothing.
#include "controls/QvrVirPRGCont.h"

#include <functional>

class QvrVirFXMCont : public QvrVirPRGCont {
public:
    // The shared control's fields under the names the modulation rows use.
    Int& Param_FXM = Param;
    Int& Display_Type_FXM = Display_Type;
    Int& Unit_type_FXM = Unit_type;

    // Stores the range; a "Depth" cell follows the exception table.
    void SET_MinMax(Int min, Int max);

    void SetMinMax(Int min, Int max) override;
    void InitParams(Int index, const std::string& cap, Int domainType, Int min, Int max, Int domain, Int spare,
                    Int paramType, Int param, Int group, Int tpn) override;
    // Range, display and unit type of an FX parameter: "Adjust" (range only), "Depth" (range and
    // drag scale).
    void MFX_SetParam_X(Int algorithm, Int index) override;
    void MFX_SetParam_D(Int algorithm, Int index) override;

    // Binding to an FX parameter and the one-call set-up keep the "Depth" ranges too.
    void SetParamFXC(Int algorithm, Int index) override;
    // The cell's own names for the shared binding: SetParamFXM remembers the pair, takes the
    // parameter's name as caption and draws it, and takes its types and range; InitializeFXM
    // makes the picture anew on the metal, binds through SetParamFXM, chooses the kind (100 while
    // modulated, a value box for 0..2, else a knob) and lays out caption and value.
    void SetParamFXM(Int algorithm, Int index) { SetParamFXC(algorithm, index); }
    void InitializeFXM(Int algorithm, Int index) { InitializeFX(algorithm, index); }
    void SetCont(Int index, const std::string& cap, Int min, Int max, Int domainType, Int group, Int nrpnS, Int nrpnI,
                 Int nrpnP, Int param) override;

    const QImage& f_ImageX(Int channel, Int layer) override;
    // Shows value (text and face) when it differs from the value shown; a value outside the range
    // is shown as it is in both. Skipping a value below the range would leave the text and face
    // drawn before (another chain's or an earlier edit's) on show: the cell would display a value
    // it does not hold. The shown value is recorded only once the picture took it.
    void SetValueFXM(Int value);

    void EH_MouseMove(Int channel, Int layer, Int x, Int y) override;
    // A circular knob drag at the knob's exact centre, where the pointer gives no angle, changes
    // and reports nothing, even while the value shown lags the value held.
    void EH_MouseDrag(Int channel, Int layer, Int x, Int y) override;
    void CEXE_ValueChanged(Int channel, Int layer, Int param, Int value) override;
    void CEXE_ValueChanging(Int channel, Int layer, Int param, Int value) override;
    void CEXE_Show_Menu(Int channel, Int layer, Int param, Int value, Int dx, Int dy) override;
    void CEXE_RightClick(Int channel, Int layer, Int param, Int value) override;
    void CEXE_MouseUp(Int channel, Int layer, Int param, Int value) override;
    void CEXE_PopCnt(Int channel, Int layer, Int param, Int value) override;

protected:
    // The look preset of the domain (value text 10 points on macOS, 11 elsewhere).
    void applyLookOfDomain() override;
    // A vertical slider of this family draws the third mark of its scale as an oval.
    bool roundThirdTick() const override { return true; }
};

namespace controls {

// Where the modulation cells report. Unset, a report writes a line to the control log.
struct FXModRowHooks {
    // (cell, chain, box, row, value, exception code)
    std::function<void(QvrVirFXMCont&, int64_t, int64_t, int64_t, int64_t, int64_t)> valueChanged;
    // (cell, row, dx, dy): the column's menu at the pointer moved by (dx, dy); it applies a choice
    // with the cell's PutValue before it returns.
    std::function<void(QvrVirFXMCont&, int64_t, int64_t, int64_t)> showMenu;
};
FXModRowHooks& fxModRowHooks();

} // namespace controls
