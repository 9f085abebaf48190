#pragma once
// The value text of a DSP block's parameter under the function the block holds now: the unit
// codes come from the block tables of the algorithm being shown (Alg_Fun_Module::Tables), the
// texts from DspValueTexts. Field 14 names the function (and refills the block's tables for it).
#include <cstdint>
#include <string>

namespace ALg_DSPModule {

using Int = int64_t;

// Empty when the field, or its unit code under the block's function, has no text; a block
// outside 0..3 has none.
std::string Let_AlgMod_Label(Int channel, Int block, Int field, Int value);

} // namespace ALg_DSPModule
