#pragma once
// Pads parameter messages: a pads edit goes to the instrument as one parameter message of class
// 1 with 0 and 7 on controllers 111 and 112; controller 113 carries the pad for a pad's key or
// velocity (0 for the common settings) and 114 the setting:
//   32 pads control, 33 pads program, 34 pads channel, 35 velocity mode, 36 single pad mode,
//   37..44 the keys of a pad (rows 0..7), 45..52 its velocities (rows 8..15).
// Settings are named as in model/PadBlock.h (kind, pad, row).
#include <cstdint>
#include <optional>

namespace Pad_NRPN {

using Int = int64_t;

inline constexpr Int kClass = 1;
inline constexpr Int kAddress1 = 0;
inline constexpr Int kAddress2 = 7;

struct Address {
    Int pad;       // controller 113
    Int parameter; // controller 114
};
// Nothing for a setting without a message (an unknown kind, a pad outside 0..15, a row that is
// not the setting's).
std::optional<Address> addressOf(Int kind, Int pad, Int row);

// Sends the value of a setting on the channel (value + 8192 in two seven-bit halves); false when
// the setting has no message or the message was refused.
bool Send_NRPN_Pad(Int channel, Int kind, Int pad, Int row, Int value);

} // namespace Pad_NRPN
