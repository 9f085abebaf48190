#pragma once
// The value-entry pop-up of the layer-mix canvas controls: their pop-up requests open the parameter-set combo (CntCnt) over the control, whose choice
// reaches the control as PutValue.
namespace controls {

// Installs the provider of ParameterSeams::showValuePopup; run once at start-up.
void installCanvasValuePopup();

} // namespace controls
