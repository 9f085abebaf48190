#pragma once
// The modulation boxes of the layers' four DSP blocks (A..D), per layer number 0..32 and entry
// 0..14, and the control sources of each layer's modulation slots by layer parameter number.
// The rows are per layer number and shared by all channels.
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>

namespace ModToVP_module {

inline constexpr int kBoxEntries = 15;
using BoxTable = std::array<std::array<int64_t, kBoxEntries>, 33>;
extern BoxTable Mod_A_Box, Mod_B_Box, Mod_C_Box, Mod_D_Box;
extern std::array<std::array<int64_t, 1001>, 33> Mod_L_Src;

// Fills layer n's rows from a layer image; an empty image changes nothing.
void Set_MODS(int64_t layer, const platform::ByteBuffer& image);

} // namespace ModToVP_module
