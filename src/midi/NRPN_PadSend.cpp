/*
 * Turns a pads setting into one parameter message. addressOf maps kind, pad and row to an address,
 * and Send_NRPN_Pad adds the fixed class and addresses and passes the value on unchanged. A
 * setting without an address sends nothing and gives false.
 */
#include "midi/Pad_NRPN.h"

#include "midi/NRPN_Module.h"

namespace Pad_NRPN {

namespace {

// Setting kinds (the pads controls' Param, model/PadBlock.h).
constexpr Int kVelocityMode = 101, kChannel = 102, kControl = 103, kProgram = 104, kSinglePadMode = 105,
              kPadVelocity = 106, kPadKey = 107;

} // namespace

std::optional<Address> addressOf(Int kind, Int pad, Int row)
{
    switch (kind) {
    case kControl: return Address{0, 32};
    case kProgram: return Address{0, 33};
    case kChannel: return Address{0, 34};
    case kVelocityMode: return Address{0, 35};
    case kSinglePadMode: return Address{0, 36};
    case kPadKey:
        if (pad < 0 || pad > 15 || row < 0 || row > 7)
            return std::nullopt;
        // Row 7 of pad 3 gives (3, 44).
        return Address{pad, 37 + row};
    case kPadVelocity:
        if (pad < 0 || pad > 15 || row < 8 || row > 15)
            return std::nullopt;
        // Velocity rows start at 8, so row 15 gives 45 + 7 = 52.
        return Address{pad, 45 + (row - 8)};
    default: return std::nullopt;
    }
}

bool Send_NRPN_Pad(Int channel, Int kind, Int pad, Int row, Int value)
{
    const auto a = addressOf(kind, pad, row);
    if (!a)
        return false;
    return NRPN_Module::Send_NRPN_PartAny(channel, kClass, kAddress1, kAddress2, a->pad, a->parameter, value);
}

} // namespace Pad_NRPN
