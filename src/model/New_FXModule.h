#pragma once
// State of the FX parameter pages that the FX-chain edit objects fill.
#include <array>
#include <cstdint>

namespace New_FXModule {

// Values of the FX box controls: boxes 0-16 by parameter index 0-70.
constexpr int kBoxes = 17;
constexpr int kBoxParameters = 71;
extern std::array<std::array<int64_t, kBoxParameters>, kBoxes> QVR_FXR;
// Values of the chain's function, LFO and ASR controls by control index 0-150.
constexpr int kFunctionControls = 151;
extern std::array<int64_t, kFunctionControls> QVR_FXF;
// The bypass of each box of each chain slot as last sent to the instrument (a box starts active);
// the rack's LED shows it. Out-of-range slots and boxes read false and are not stored.
bool boxBypassed(int64_t chain, int64_t box);
void setBoxBypassed(int64_t chain, int64_t box, bool bypassed);
// Box b takes the bypass of box from (for a moved, inserted or removed box); from outside 0-15
// gives an active box.
void moveBypass(int64_t chain, int64_t from, int64_t to);
// Every box active again (a new instrument, every start, tests).
void resetBypass();
bool noneBypassed();
// True while the FX transfer window runs an action.
extern bool RecFX_ON;

} // namespace New_FXModule
