/*
 * Maps a setting's kind, pad and row to a byte position in the pads block and converts between the
 * bytes there and a value. Both read and write ask placeOf first and then compare the end of that
 * place with the block's length, so an unknown setting and a short block end alike: no value from
 * read, false from write.
 */
#include "model/PadBlock.h"

namespace PadBlock {

namespace {

constexpr std::size_t kKeys = 28;       // keys of pad p at 28 + 8p + row
constexpr std::size_t kVelocities = 156; // velocities of pad p at 156 + 8p + (row - 8)

} // namespace

std::optional<Place> placeOf(Int kind, Int pad, Int row)
{
    switch (kind) {
    case kControl: return Place{19, 1, true};
    case kProgram: return Place{22, 2, false};
    case kChannel: return Place{27, 1, true};
    case kVelocityMode: return Place{287, 1, true};
    case kSinglePadMode: return Place{291, 1, false};
    case kPadKey:
        if (pad < 0 || pad >= kPads || row < 0 || row >= kFirstVelocityRow)
            return std::nullopt;
        // Pad 2, row 3 lies at 28 + 16 + 3 = 47; the last key, pad 15 row 7, at 155, right before
        // the velocities.
        return Place{kKeys + static_cast<std::size_t>(8 * pad + row), 1, true};
    case kPadVelocity:
        if (pad < 0 || pad >= kPads || row < kFirstVelocityRow || row >= kRows)
            return std::nullopt;
        // Rows 8..15 count as 0..7 here, so pad 15, row 15 lies at 156 + 120 + 7 = 283.
        return Place{kVelocities + static_cast<std::size_t>(8 * pad + row - kFirstVelocityRow), 1, true};
    default: return std::nullopt;
    }
}

// Differs from read for one byte: 128 gives -128 here but 128 there.
Int signedByte(uint8_t byte) { return byte > 127 ? Int(byte) - 256 : Int(byte); }

std::optional<Int> read(const platform::ByteBuffer& block, Int kind, Int pad, Int row)
{
    const auto place = placeOf(kind, pad, row);
    if (!place || place->offset + static_cast<std::size_t>(place->bytes) > block.size())
        return std::nullopt;
    if (place->bytes == 2)
        return Int(block.byte(place->offset)) * 256 + Int(block.byte(place->offset + 1));
    const uint8_t b = block.byte(place->offset);
    if (!place->isSigned)
        return Int(b);
    return b > 128 ? Int(b) - 256 : Int(b);
}

bool write(platform::ByteBuffer& block, Int kind, Int pad, Int row, Int value)
{
    const auto place = placeOf(kind, pad, row);
    if (!place || place->offset + static_cast<std::size_t>(place->bytes) > block.size())
        return false;
    if (place->bytes == 2) {
        if (value < 0 || value > 0xFFFF)
            return false;
        // High byte first, as read joins them: 1000 is stored as 3 and 232.
        block.setByte(place->offset, static_cast<int>(value >> 8));
        block.setByte(place->offset + 1, static_cast<int>(value & 0xFF));
        return true;
    }
    // A signed byte carries -127..127, and 128 as it reads (so what a block held is written back
    // as it was); -128 would read back as 128.
    if (place->isSigned ? (value < -127 || value > 128) : (value < 0 || value > 255))
        return false;
    // -1 is stored as 255 and -127 as 129; 128 goes in unchanged.
    block.setByte(place->offset, static_cast<int>(value < 0 ? value + 256 : value));
    return true;
}

} // namespace PadBlock
