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
// The organ layout of the shared controls (with the pedal rows' short captions), run when an
// organ program is shown.
void Initialize_zv_Output();
void Initialize_zv_ToneWheel();
void Initialize_zv_DSP();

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
