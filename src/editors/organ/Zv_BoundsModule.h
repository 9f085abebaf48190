#pragma once
// The organ editor's panel rectangles and the descriptors of its panels' controls (the organ
// controls QVRZuv and the layer and program-common controls the organ window shares). The rows
// themselves are data (tables/OrganDescriptors); this module puts them on the control sets.
#include "tables/OrganDescriptors.h"

#include <array>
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

} // namespace Zv_BoundsModule
