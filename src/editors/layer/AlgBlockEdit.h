#pragma once
// One edit of a field of a layer's DSP block (the algorithm page's knobs and source boxes):
// the layer's modulation map and the edit buffer's layer image take the value, the layer value
// cache takes it while the layer is the one the open layer editor shows, and the field's layer
// parameter message goes out (not while the MIDI ports are being rebuilt).
//
// Only the block fields 0..10 and 13 are applied here; a new DSP function for a block (field
// 14) belongs to the function catalogue, which reconfigures the algorithm diagram, and is
// logged and ignored until that is installed.
#include <cstdint>

namespace AlgBlockEdit {

using Int = int64_t;

// The layer parameter number that addresses field f of block b in a parameter message:
// 164/186/230/252 + field for the fields 0..13, 334 + 20 b for the function (14); -1 otherwise.
Int layerParameterOf(Int block, Int field);

void LAY_Mod_Parameter(Int block, Int field, Int channel, Int layer, Int value);

// Installs LAY_Mod_Parameter as the dispatch's algorithm-block apply routine.
void install();

} // namespace AlgBlockEdit
