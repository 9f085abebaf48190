#pragma once
// The DSP-function menu of a block of the current layer's algorithm, opened by a press on the
// block in an algorithm picture: "NONE", a separator and every function the catalogue names for
// the block under the current grouping and wiring. A choice becomes the block's function (field
// 14 through the block edit), the algorithm page shows it, and the layer and its algorithm are
// asked for again so that the instrument's values of the new function come in. While the menu
// is up the layer window's activation asks for nothing.
#include <cstdint>
#include <optional>

namespace AlgFunctionMenu {

using Int = int64_t;

// Pops the menu of block 0..3 up at the screen point; the function code applied, or nothing
// (no function to list, the menu dismissed, a block outside 0..3).
std::optional<Int> PopMenuAlgFun(Int block, Int x, Int y);

// Shows every algorithm that arrives for the current layer on the open layer window's algorithm
// page and picture.
void install();

} // namespace AlgFunctionMenu
