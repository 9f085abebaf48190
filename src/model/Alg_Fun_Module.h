#pragma once
// The vocabulary of a layer's DSP functions, and the one algorithm diagram model that the
// algorithm window and the layer editor's algorithm views draw.
#include <cstdint>
#include <memory>

class AlgControl;

namespace Alg_Fun_Module {

// The normalised DSP function code: codes without a function give 60 ("NONE"), a few codes are
// renumbered, every other code is returned unchanged.
int64_t AlgFU(int64_t code);

// The algorithm diagram model; made by the opening routine, replaced by every algorithm reply.
extern std::shared_ptr<AlgControl> AlgCnt;

} // namespace Alg_Fun_Module
