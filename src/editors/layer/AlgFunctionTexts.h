#pragma once
// Value texts of the algorithm page's block fields and of the FUNCTIONS page's controls, for
// the value-text provider to answer with (controls::LabelProvider): a source shows the name of
// its control source, a function its operator name, tracking its cents, a block's pad its
// decibels by the pad range of the block's row; everything else, and the constants 133..251 of
// a function input, the plain number.
#include <cstdint>
#include <string>

namespace AlgFunctionTexts {

using Int = int64_t;

// Field 0..13 of a DSP block.
std::string blockFieldText(Int channel, Int block, Int field, Int value);
// Layer parameters 112..123, program-common 67..69 and 77..79; empty for any other number.
std::string functionPageText(Int channel, Int parameter, Int value, bool programLevel);

} // namespace AlgFunctionTexts
