#pragma once
// The arpeggiator block: the instrument's byte image of one arpeggiator (a program's
// arpeggiator part, a preset's data after its name, a zone's arpeggiator segment). It reads the
// settings into parameter values 1..23 and the step rows of the step-sequencer mode, and writes
// one edited parameter or step back into an image, so a later write or save keeps the edit.
//
// Offsets: 4 key zone low, 5 high, 6 state, 7 latch, 8 play order, 10-11 velocity pattern,
// 12-13 beats, 15 duration, 16-17 tempo x 100 + hundredths, 18 velocity mode, 19 fixed
// velocity, 21 shift amount (signed), 22 shift limit, 23 limit option, 26 shift mode, 28 sync
// type (zones only), 37 duration mode, 39 duration pattern, 41 mode (above 127: off), 44-45
// shift pattern, 51 step count; with n steps the rows lie at 52 + s (notes, signed), 58 + n + s
// (velocities), 64 + 2n + s (durations), 74 + 3n + s (beats). The three fields whose range
// passes 255 are read and written as 16-bit values, high byte first, so none is cut to a byte.
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ArpBlock {

using Int = int64_t;

constexpr Int kSettingsBytes = 46;   // the settings a block must hold
constexpr Int kStepCountOffset = 51;
constexpr Int kMaxSteps = 48;
constexpr Int kParameters = 23;

enum Row { Note = 0, Velocity = 1, Duration = 2, Beat = 3 };

struct Steps {
    Int count = 0;
    std::array<std::vector<Int>, 4> rows; // by Row, count values each
};

struct Decoded {
    // Parameter n in slot n (1..23); Sync Type 0 for a program's block, Arp Preset never set.
    std::array<Int, kParameters + 1> values{};
    bool hasPreset = false;
    // Present only in the step-sequencer mode with a step count in the block.
    std::optional<Steps> steps;
};

// Bytes a block with a step pattern of n steps holds at least.
constexpr Int stepBlockSize(Int n) { return 74 + 4 * n; }
// The length a whole block of this block's mode and step count holds: 74 bytes, or 74 + 4 x its
// step count (byte 51) in the step-sequencer mode (byte 41 is 1); 74 for a block too short to
// hold its mode.
Int wholeSize(const platform::ByteBuffer& block);
// The offset of step s of a row with n steps.
Int stepOffset(Row row, Int n, Int s);

// Decodes a block, checked whole before anything is read: shorter than the settings, a step
// count above 48, or step rows past the end raise platform::FormatException. zoneSegment: the
// sync type is read and velocities stay unsigned, as a zone keeps them.
Decoded decode(const platform::ByteBuffer& block, bool zoneSegment = false);

// Writes parameter p (1..23 but 22) with value v into the block. A new step count lays the step
// rows out anew, keeping the steps both counts share; a new mode or step count leaves the block
// at wholeSize (steps laid out in the step-sequencer mode, cut to 74 bytes in the others).
// False (block unchanged) when the parameter has no field or the block is too short for it.
bool store(platform::ByteBuffer& block, Int p, Int v, bool zoneSegment = false);
// Writes step s of a row; false (unchanged) outside the block's step pattern.
bool storeStep(platform::ByteBuffer& block, Row row, Int s, Int v);

} // namespace ArpBlock
