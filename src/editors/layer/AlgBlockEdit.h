#pragma once
// One edit of a layer's DSP block: a field (the algorithm page's knobs and source boxes, fields
// 0..10 and 13) or the block's DSP function (field 14, from the block's function menu).
//
// The layer's modulation map and the edit buffer's layer image take the value; only the edited
// entry changes, so the block's other fields keep their values. A field edit also goes into the
// layer value cache while the layer is the one the open layer editor shows; a function change of
// the shown layer runs the catalogue again for the four blocks and redraws the algorithm views.
// Each edit sends one layer parameter message (none while the MIDI ports are being rebuilt).
// A message that cannot be sent is not taken as sent: the layer and its algorithm are asked for
// again, so the editor comes back to what the instrument holds.
#include <cstdint>

namespace AlgBlockEdit {

using Int = int64_t;

// The layer parameter number that addresses field f of block b in a parameter message:
// 164/186/230/252 + field for the fields 0..10 and 13, 334 + 20 b for the function (14); -1
// otherwise.
Int layerParameterOf(Int block, Int field);

// Applies the edit; false when nothing was applied (an argument outside its range) or the
// message could not be sent.
bool LAY_Mod_Parameter(Int block, Int field, Int channel, Int layer, Int value);

// Installs LAY_Mod_Parameter as the dispatch's algorithm-block apply routine.
void install();

} // namespace AlgBlockEdit
