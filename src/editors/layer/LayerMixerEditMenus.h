#pragma once
// The layer mixer's per-layer edit menus: a chooser of the program's layers, then the chosen
// layer's edit menu (copy, paste the copied layer, paste a layer from another program,
// initialise). The chosen command runs through the layer edit handler, the same as the layer
// window's "Edit" menu. The menus are built as data, so their content is tested without a screen.
#include "tables/MenuTree.h"

#include <cstdint>

namespace GEN_StrLayer_Module {

// "Layer 1" .. "Layer n" for the layers of the channel's program, tagged 0 .. n - 1.
MenuTree::Node layerChooserMenu(int64_t channel);
// "Copy Layer n" (1), "Paste Layer " and the clipboard layer's name (2, with an empty layer
// clipboard an entry without caption and tag 0), "Paste Layer From..." (4), a separator,
// "Initialize Layer n" (3).
MenuTree::Node layerEditMenu(int64_t layer);

// The chooser at a screen point; a chosen layer opens its edit menu at the same point.
void PopUpEditPOP(int64_t channel, int64_t x, int64_t y);
void PopUpEdit(int64_t channel, int64_t layer, int64_t x, int64_t y);

} // namespace GEN_StrLayer_Module
