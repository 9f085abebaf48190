#pragma once
// The caption of one box of the algorithm diagram: the display name of the DSP function that a
// box of `blocks` joined blocks, beginning at `block`, runs for a function code under the box's
// input and output kinds; "NONE" where no function of that size and those kinds has the code,
// and empty for a kind other than 0 and 1. The one place the diagram asks for function names.
#include <cstdint>
#include <string>

namespace AlgBoxCaption {

using Int = int64_t;

std::string caption(int blocks, Int block, Int code, Int inputKind, Int outputKind);

} // namespace AlgBoxCaption
