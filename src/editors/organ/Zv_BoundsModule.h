#pragma once
// The organ editor's panel rectangles and the descriptors of its panels' controls (the organ
// controls QVRZuv and the layer and program-common controls the organ window shares).
namespace Zv_BoundsModule {

// Fills the organ editor's panel-rectangle tables.
void MakeZvbounds();

// Start-up descriptors of the organ panels, run by New_ProgramModule::Initialize_QVRZuv.
void Initialize_zv_EQ();
void Initialize_zv_DrawBars();
void Initialize_zv_Misc();
void Initialize_zv_Perc();
// The organ layout of the shared controls, run when an organ program is shown.
void Initialize_zv_Output();
void Initialize_zv_ToneWheel();
void Initialize_zv_DSP();

} // namespace Zv_BoundsModule
