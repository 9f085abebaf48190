#pragma once
// The layer editor's panel rectangles.
namespace LayerBoundsModule {

// Fills the panel-rectangle tables (left, top, width, height per control group).
void MakeLayerBounds();

} // namespace LayerBoundsModule
