#pragma once
// Connects the canvas parameter controls (layer mixers, layer-mix windows, setup riff page) with
// their value-entry window: a control's pop-up request opens CntCnt over the control with every
// value text of its parameter, and the value typed or picked there goes back to the control.
// Run once at start-up.
namespace controls {

void installCanvasValueEntry();

} // namespace controls
