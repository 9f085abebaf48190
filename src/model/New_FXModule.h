#pragma once
// State of the FX parameter pages that the FX-chain edit objects fill.
#include <array>
#include <cstdint>

namespace New_FXModule {

// Values of the FX box controls: boxes 0-16 by parameter index 0-70.
constexpr int kBoxes = 17;
constexpr int kBoxParameters = 71;
extern std::array<std::array<int64_t, kBoxParameters>, kBoxes> QVR_FXR;
// True while the FX transfer window runs an action.
extern bool RecFX_ON;

} // namespace New_FXModule
