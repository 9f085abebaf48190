#pragma once
// The pads block of a program (MtnProgClass::DAT_PAD, as the instrument sends it): the settings
// of the sixteen pads and the five settings common to them, one or two bytes each at fixed
// offsets. A setting is named by its kind (the pads controls' Param) and, for a pad's key or
// velocity, by the pad (0..15) and the row of the pad panel: keys are rows 0..7, velocities
// rows 8..15.
//
// Most settings are signed bytes as the instrument reads its pads block: a byte above 128 stands
// for the value - 256 (255 is -1, 129 is -127), while 128 stays 128, a value no pads setting
// takes. The pads program is two bytes, high byte first; the single pad mode is unsigned.
// Every read and write is checked against the block's length, so a short block (an edit buffer
// that holds no pads part yet is empty) is never read or written past its end.
#include "platform/ByteBuffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace PadBlock {

using Int = int64_t;

// Setting kinds.
enum Kind : Int {
    kVelocityMode = 101,
    kChannel = 102,
    kControl = 103,
    kProgram = 104,
    kSinglePadMode = 105,
    kPadVelocity = 106,
    kPadKey = 107,
};

inline constexpr Int kPads = 16;
inline constexpr Int kFirstVelocityRow = 8;
inline constexpr Int kRows = 16;
// A block that holds every setting.
inline constexpr std::size_t kMinSize = 292;

// Where a setting lives: its first byte, how many bytes (1 or 2) and whether it is signed.
struct Place {
    std::size_t offset;
    int bytes;
    bool isSigned;
};
// Nothing for an unknown kind, a pad outside 0..15, or a row that is not a key row (0..7) for
// a key or not a velocity row (8..15) for a velocity.
std::optional<Place> placeOf(Int kind, Int pad, Int row);

// The signed reading of one byte: above 127 the value - 256.
Int signedByte(uint8_t byte);

// The value of a setting in a block; nothing when the setting is unknown or the block is too
// short to hold it.
std::optional<Int> read(const platform::ByteBuffer& block, Int kind, Int pad, Int row);
// Writes a value into a block; false (block unchanged) when the setting is unknown, the block
// is too short to hold it, or the value does not fit its bytes (signed -127..127, unsigned
// 0..255, the program 0..65535), so every value written reads back the same.
bool write(platform::ByteBuffer& block, Int kind, Int pad, Int row, Int value);

} // namespace PadBlock
