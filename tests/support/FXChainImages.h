#pragma once
// FX chains as the simulated instrument holds them, for tests: a base block whose modulation
// rows are all unused (their sources 255) and boxes of one algorithm, box k on factory preset
// 1 + k, each box's values given.
#include "platform/ByteBuffer.h"
#include "support/SimulatedInstrument.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A box image of an algorithm: two zero bytes, the algorithm, the value count, the values two
// bytes each (the first at the algorithm's value offset) and a closing 0 value.
platform::ByteBuffer fxBoxImage(int64_t algorithm, const std::vector<int>& values);
// A chain named `name` of `boxes` boxes of `algorithm`: box k's parameter i holds value(k, i).
SimulatedInstrument::FXChain fxChainImage(const std::string& name, int boxes, int64_t algorithm,
                                           const std::function<int64_t(int box, int parameter)>& value);
// A value of the algorithm's parameter inside its range and off its ends (where the range
// allows), told apart by n.
int64_t fxValueInside(int64_t algorithm, int parameter, int64_t n);
// The first algorithm of the catalogue with three parameters or more, each described, and a
// name: 0 when there is none.
int64_t fxAlgorithmWithThreeParameters();

} // namespace testsupport
