#pragma once
// The modulation boxes of the layers' four DSP blocks (A..D), per layer number 0..32 and entry
// 0..14, and the control sources of each layer's modulation slots. The rows are per layer number
// and shared by all channels; Set_MODS loads a layer's rows whenever the layer is decoded.
//
// A slot is named by the program editor's layer control that edits it: the layer parameter
// number for layer-wide slots, 400/500/600/700 + field for the fields of DSP blocks 1..4.
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ModToVP_module {

using Int = int64_t;

inline constexpr int kBoxEntries = 15;
using BoxTable = std::array<std::array<int64_t, kBoxEntries>, 33>;
extern BoxTable Mod_A_Box, Mod_B_Box, Mod_C_Box, Mod_D_Box;
extern std::array<std::array<int64_t, 1001>, 33> Mod_L_Src;

// The 39 modulation slots, in search order (their descriptions alphabetically).
inline constexpr int kSlots = 39;
struct Slot {
    Int number;
    const char* description;
};
extern const std::array<Slot, kSlots> kSlotTable;

// Fills layer n's rows from a layer image; an empty image changes nothing.
void Set_MODS(int64_t layer, const platform::ByteBuffer& image);

// The slot's description; the empty text for a number that is no slot.
std::string GetModDescriprion(Int slot);
// Appends every (slot, layer) of layers 0..lastLayer whose source is `source`, grouped by slot in
// search order, layers ascending.
void isAssigned(Int source, Int lastLayer, std::vector<Int>& slotNumbers, std::vector<Int>& layers);
// The name of the control source held for the slot of the layer (the channel's plain names).
std::string Get_ModAssignedValue(Int channel, Int slot, Int layer);
inline std::string GetDspBlockDesc() { return {}; }

} // namespace ModToVP_module
