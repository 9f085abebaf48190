#pragma once
// The organ editor's panel rectangles and the descriptors of its panels' controls (the organ
// controls QVRZuv and the layer and program-common controls the organ window shares). The rows
// themselves are data (tables/OrganDescriptors); this module puts them on the control sets.
#include "tables/OrganDescriptors.h"

#include <array>
#include <initializer_list>
#include <cstdint>

namespace Zv_BoundsModule {

// The organ window's panel rectangles (entries 0-11) and row tops (0-8) in its unscrolled
// content; all 0 until MakeZvbounds has run.
extern std::array<int64_t, descriptors::kOrganRects> ZvC_L, ZvC_T, ZvC_W, ZvC_H, ZvC_Y;

// Fills the organ editor's panel-rectangle tables (again: the same values).
void MakeZvbounds();

// Start-up descriptors of the organ panels, run by New_ProgramModule::Initialize_QVRZuv.
void Initialize_zv_EQ();
void Initialize_zv_DrawBars();
void Initialize_zv_Misc();
void Initialize_zv_Perc();
// The organ layout of the shared controls, run when an organ program is shown (the layer page's
// pedal rows are not among them: Initialize_zv_Misc gives them their short captions once).
void Initialize_zv_Output();
void Initialize_zv_ToneWheel();
void Initialize_zv_DSP();

// The EQ panel's twelve knobs on the given set; Initialize_zv_EQ runs it on QVRZuv. Every
// rectangle (28, 29, 64, then 30-37 and 65 as the bands stand), then every set of parameters,
// then every look (28-37, 64, 65). A missing control ends the pass it is met in.
template <class OrganLookup>
void describeEq(OrganLookup&& organAt)
{
    static constexpr int kBounds[] = {28, 29, 64, 30, 31, 32, 33, 34, 35, 36, 37, 65};
    static constexpr int kOrder[] = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65};
    descriptors::applyRowsInPasses(descriptors::organEqRows(), kBounds, kOrder, organAt);
}

// The drawbar panel's controls on the given set; Initialize_zv_DrawBars runs it on QVRZuv. Each
// drawbar whole, then each knob under them whole with its deferred send, a turn after every
// drawbar and every knob; then "Mode" and "Steps" in three passes. A missing control ends the
// run where it is met.
template <class OrganLookup, class Turn>
void describeDrawBars(OrganLookup&& organAt, Turn&& turn)
{
    for (const auto& r : descriptors::organDrawbarRows()) {
        descriptors::applyBounds(r, organAt);
        descriptors::applyParams(r, organAt);
        descriptors::applyLook(r, organAt);
        turn();
    }
    for (const auto& r : descriptors::organDrawbarKnobRows()) {
        descriptors::applyBounds(r, organAt);
        descriptors::applyParams(r, organAt);
        descriptors::applyLook(r, organAt);
        // The knobs under the drawbars send their value once the hand has let go.
        organAt(r.index)->BlockDragSend = true;
        turn();
    }
    static constexpr int kSettings[] = {7, 8};
    descriptors::applyRowsInPasses(descriptors::organDrawbarSettingRows(), kSettings, organAt);
}

// The tone-wheel panel's rows in their organ layout, on the given organ, program-common and
// layer sets; Initialize_zv_ToneWheel runs it on QVRZuv, QVRCOM and QVRLAY. Organ 3 whole, common
// 100 whole; then layer 0, organ 85, layer 2, organ 13, 23, 25 in three passes (every rectangle,
// every set of parameters, every look); then common 37 and 53 in three passes. A missing control
// ends the run where it is met.
template <class OrganLookup, class CommonLookup, class LayerLookup>
void describeToneWheel(OrganLookup&& organAt, CommonLookup&& commonAt, LayerLookup&& layerAt)
{
    using namespace descriptors;
    const auto organ = organToneWheelOrganRows();
    const auto common = organToneWheelCommonRows();
    const auto layer = organToneWheelLayerRows();
    auto whole = [](const ControlDescriptor& r, auto&& at) {
        applyBounds(r, at);
        applyParams(r, at);
        applyLook(r, at);
    };
    whole(rowFor(organ, 3), organAt);
    whole(rowFor(common, 100), commonAt);
    // The six rows of the middle, each with its own set.
    auto middle = [&](auto&& step) {
        step(rowFor(layer, 0), layerAt);
        step(rowFor(organ, 85), organAt);
        step(rowFor(layer, 2), layerAt);
        step(rowFor(organ, 13), organAt);
        step(rowFor(organ, 23), organAt);
        step(rowFor(organ, 25), organAt);
    };
    middle([](const ControlDescriptor& r, auto&& at) { applyBounds(r, at); });
    middle([](const ControlDescriptor& r, auto&& at) { applyParams(r, at); });
    middle([](const ControlDescriptor& r, auto&& at) { applyLook(r, at); });
    static constexpr int kBends[] = {37, 53};
    applyRowsInPasses(common, kBends, commonAt);
}

// The output panel's rows in their organ layout; Initialize_zv_Output runs it on QVRCOM and
// QVRLAY. Layer 76 whole, then common 55, 57, 58 in three passes, then the knob faces of 55
// (standard) and 58 (pan). A missing control ends the run where it is met.
template <class CommonLookup, class LayerLookup>
void describeOutput(CommonLookup&& commonAt, LayerLookup&& layerAt)
{
    using namespace descriptors;
    const ControlDescriptor& level = rowFor(organOutputLayerRows(), 76);
    applyBounds(level, layerAt);
    applyParams(level, layerAt);
    applyLook(level, layerAt);
    static constexpr int kCommon[] = {55, 57, 58};
    applyRowsInPasses(organOutputCommonRows(), kCommon, commonAt);
    setKnobType(commonAt, 55, 1);
    setKnobType(commonAt, 58, 2);
}

// The miscellaneous panel's organ controls and the layer page's two pedal rows (with their short
// captions), on the given sets; Initialize_zv_Misc runs it on QVRZuv and QVRLAY. The organ rows
// come in this order: the rectangles of the speed control, the vibrato/chorus pair and the
// rotary pedal choice; the parameters of the vibrato/chorus pair; the rectangles of the others;
// the parameters of the rest; then every look. The pedal rows follow in three passes. A missing
// control ends the run where it is met.
template <class OrganLookup, class LayerLookup>
void describeMisc(OrganLookup&& organAt, LayerLookup&& layerAt)
{
    const auto rows = descriptors::organMiscRows();
    auto bounds = [&](std::initializer_list<int> order) {
        for (int i : order)
            descriptors::applyBounds(descriptors::rowFor(rows, i), organAt);
    };
    auto params = [&](std::initializer_list<int> order) {
        for (int i : order)
            descriptors::applyParams(descriptors::rowFor(rows, i), organAt);
    };
    bounds({68, 69, 70, 87});
    params({69, 70});
    bounds({12, 67, 5, 24});
    params({5, 12, 24, 67, 68, 87});
    for (int i : {5, 12, 24, 67, 68, 69, 70, 87})
        descriptors::applyLook(descriptors::rowFor(rows, i), organAt);
    static constexpr int kPedals[] = {22, 23};
    descriptors::applyRowsInPasses(descriptors::organMiscLayerRows(), kPedals, layerAt);
}

// The percussion and key-click panel's organ controls on the given set; Initialize_zv_Perc runs
// it on QVRZuv. Three passes in the rows' order: every rectangle, then every set of parameters,
// then every look. A missing control ends the pass it is met in.
template <class OrganLookup>
void describePerc(OrganLookup&& organAt)
{
    const auto rows = descriptors::organPercussionRows();
    for (const auto& r : rows)
        descriptors::applyBounds(r, organAt);
    for (const auto& r : rows)
        descriptors::applyParams(r, organAt);
    for (const auto& r : rows)
        descriptors::applyLook(r, organAt);
}

// The organ layout of the DSP page's layer controls 210-228 on the given set; Initialize_zv_DSP
// runs it on QVRLAY. Three passes in index order: every rectangle, then every set of parameters,
// then every look. A missing control ends the pass it is met in.
template <class LayerLookup>
void describeDsp(LayerLookup&& layerAt)
{
    static constexpr int kOrder[] = {210, 211, 212, 213, 214, 215, 216, 217, 218, 219,
                                     220, 221, 222, 223, 224, 225, 226, 227, 228};
    const auto rows = descriptors::organDspRows();
    descriptors::applyRowsInPasses(rows, kOrder, layerAt);
}

} // namespace Zv_BoundsModule
