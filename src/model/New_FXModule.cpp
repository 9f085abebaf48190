#include "model/New_FXModule.h"

namespace New_FXModule {

std::array<std::array<int64_t, kBoxParameters>, kBoxes> QVR_FXR{};
bool RecFX_ON = false;

} // namespace New_FXModule
