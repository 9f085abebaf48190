#pragma once
// The organ editor's panel rectangles.
namespace Zv_BoundsModule {

// Fills the organ editor's panel-rectangle tables.
void MakeZvbounds();

} // namespace Zv_BoundsModule
