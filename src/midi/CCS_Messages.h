#pragma once
// The parameter messages of the CC step sequencer (class 1, segment 11): the shared settings at
// sub-address 0, the lane settings at their lane, the steps of lane L under the parameter
// 99 + 48 x L with the step at the sub-address. The value goes as value + 8192 (a skipped step
// as -1); the step count as the count itself, one more than the edited value.
#include <array>
#include <cstdint>

namespace CCS_Messages {

using Int = int64_t;

// The address (segment, sub-address, code) of a parameter; all zero when it has none.
std::array<Int, 3> get_TPN_ccs(Int param, Int lane);
// Sends on the channel (in multi mode the zone is the channel); false, sending nothing, for a
// parameter without an address or a lane or step out of range.
bool Send_NRPN_CCS(Int channel, Int param, Int lane, Int value);

} // namespace CCS_Messages
