#pragma once
// The layer mixer's column set.
#include <array>
#include <cstdint>

namespace GEN_StrLayer_Module {

// The layer parameter numbers shown as the five columns of the layer mixer; kept in the
// settings file.
extern std::array<int64_t, 5> PARAMLAY;

} // namespace GEN_StrLayer_Module
