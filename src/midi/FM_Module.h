#pragma once
// FM layer pages: the parameter-message addresses of the FM input values held in the layer, and
// their sending.
#include <array>
#include <cstdint>
#include <string>

namespace FM_Module {

using Int = int64_t;

// The address [4, 0, code] of an FM input value control; [0, 0, 0] for any other number.
std::array<Int, 3> get_TPN_FM_Input(Int control);
// "None" for a negative source layer, else "Layer " and the layer counted from 1.
std::string PFM_srclayer(Int value);
// Sends an FM input value of the channel's layer (class 22); false when it has no address.
bool Send_NRPN_LFM(Int channel, Int layer, Int control, Int value);

} // namespace FM_Module
