#pragma once
// The vocabulary of a layer's DSP functions, and the one algorithm diagram model that the
// algorithm window and the layer editor's algorithm views draw.
//
// The editor's block tables (Tables: DSPType, DSPCnt, DSPMod, DSPCntOn) are the rows of the
// algorithm being shown: a lookup or span step rewrites the rows of its span, the range rules set
// the use flags, and the algorithm page and the value texts read them afterwards in the same
// event. The lookups here read the grouping and wiring of the current model AlgCnt, which the
// opening routine makes before any window: without one they fail (nil object). The catalogue
// itself is AlgFunctionTables.
#include "tables/AlgFunctionTables.h"

#include <cstdint>
#include <memory>
#include <string>

class AlgControl;
class MtnProgClass;
namespace platform {
class ByteBuffer;
}

namespace Alg_Fun_Module {

using Int = int64_t;

// The normalised DSP function code: codes without a function give 60 ("NONE"), the aliases
// their main code, every other code is returned unchanged.
int64_t AlgFU(int64_t code);

// The algorithm diagram model; made by the opening routine, replaced by every algorithm reply.
extern std::shared_ptr<AlgControl> AlgCnt;

// A layer's algorithm image (24 bytes) becomes the diagram model: decoded into the layer of the
// program, the boxes named by the layer's DSP functions, whose rows the block tables then hold.
// Any other size raises FormatException and changes nothing.
void TakeLayerAlgorithm(MtnProgClass& program, Int layer, const platform::ByteBuffer& image);
// The diagram model from the editor's copy: the stored algorithm the layer names (what the
// window shows until the instrument's reply, and off line). False, nothing changed, when the
// layer names none the store holds.
bool TakeStoredLayerAlgorithm(MtnProgClass& program, Int layer);

// The block tables of the algorithm being shown.
extern AlgFunctionTables::BlockTables Tables;

// The grouping and wiring of AlgCnt; NilObjectException without a model.
AlgFunctionTables::Wiring wiring();

// The catalogue's lookups on Tables under AlgCnt's grouping and wiring.
std::string ALGTSETCAPTION(Int block, Int code);
std::string ALGFUN0_1(Int block, Int code);
std::string ALGFUN0_2(Int block, Int code);
std::string ALGFUN0_3(Int block, Int code);
std::string ALGFUN0_4(Int block, Int code);
void ALGTSETPAD(Int block, Int code);
// The span steps of all four blocks with the layer's four function codes; the box captions.
std::array<std::string, 4> configure(const std::array<Int, 4>& codes);

} // namespace Alg_Fun_Module
