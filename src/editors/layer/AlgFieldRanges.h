#pragma once
// The range setting of the DSP block fields, one operation per block of the algorithm page:
// operation n decides field `field` of block row `block` (the use flag DSPCntOn of
// Alg_Fun_Module::Tables) and gives a field with a range that range on its control of block n,
// the layer control 400 + 100 × n + field. The page calls operation n with block n, for the fields
// 0..10 and 13 of each block in turn, after the catalogue has filled the rows.
#include <cstdint>

namespace Alg_Fun_Module {

// Out of bounds for a block outside 0..3 or a field outside 0..15 (no use flag there); a nil
// object failure when a field given a range has no control.
void Let_AlgModMinMax0(int64_t block, int64_t field);
void Let_AlgModMinMax1(int64_t block, int64_t field);
void Let_AlgModMinMax2(int64_t block, int64_t field);
void Let_AlgModMinMax3(int64_t block, int64_t field);

} // namespace Alg_Fun_Module
