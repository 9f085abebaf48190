#pragma once
// The caption of one box of the algorithm diagram: the display name of the DSP function that the
// box beginning at `block` runs under a grouping for a function code and the box's input and
// output kinds; "NONE" where no function of that size and those kinds has the code, and empty
// for a covered block or a kind other than 0 and 1. The one place the diagram asks for names.
#include <cstdint>
#include <string>

namespace AlgBoxCaption {

using Int = int64_t;

std::string caption(Int grouping, Int block, Int code, Int inputKind, Int outputKind);

} // namespace AlgBoxCaption
