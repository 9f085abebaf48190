#pragma once
// The value menus of the FM page controls as trees (shown by controls/FM_Menus.h): a plain list
// of every value of a range, and the source-layer list of a program's other layers.
#include "tables/MenuTree.h"

#include <cstdint>
#include <functional>
#include <string>

namespace FM_Module {

using Int = int64_t;
using ValueCaption = std::function<std::string(Int value)>;

// One entry per value from `from` up to `to`, in order, captioned by caption; empty when from
// lies above to.
MenuTree::Node FMValueMenu(Int from, Int to, const ValueCaption& caption);
// One entry per value from `from` (-1 "None") up to layerCount - 1, leaving out the layer being
// edited.
MenuTree::Node FMSourceLayerMenu(Int from, Int layerCount, Int editedLayer, const ValueCaption& caption);

} // namespace FM_Module
