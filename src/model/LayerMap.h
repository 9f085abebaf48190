#pragma once
// The layer map table: for a layer parameter number, the byte of the 318-byte layer image that
// holds it (the high byte for 16-bit values; parameter 300 has its high byte at entry 299).
// Filled once at start-up by configLayerMap; entries without a byte stay 0.
#include <array>
#include <cstdint>

namespace Program_Banks_Module {

inline constexpr int kLayerMapSize = 501;
extern std::array<int64_t, kLayerMapSize> LMN;

void configLayerMap();

} // namespace Program_Banks_Module
