#pragma once
// What the algorithm page needs to know of a block's DSP function: the caption of its main
// parameter (empty: the block has no parameters) and which of its fields are in use, with the
// value range of each field in use. The real catalogue of DSP functions (captions, unit codes
// and ranges per function and wiring) lives with the algorithm function tables; until it is
// installed here, a stand-in answers that is honest about what it knows: the block groupings,
// "NONE" for codes without a function, and for every other code the fields every function
// shares, at the descriptor tables' default ranges, with a caption naming the code only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace AlgBlockFunctions {

using Int = int64_t;
constexpr int kFields = 16;

struct Range {
    Int min = 0, max = 0;
};

struct BlockUse {
    std::string mainCaption;            // empty: the block has no parameters
    std::array<bool, kFields> inUse{};  // fields 0..15
    std::array<Range, kFields> range{}; // meaningful where inUse
};

// Block grouping 0..7: the span pattern of blocks A..D (1+1+1+1, 2+1+1, 1+2+1, 3+1, 1+1+2,
// 2+2, 1+3, 4). A block that starts a span carries the span's function; the others are covered.
bool startsSpan(Int grouping, Int block);

// The answer for a block holding a function code under a grouping; a covered block, or a
// grouping outside 0..7, has no parameters.
using Describer = std::function<BlockUse(Int grouping, Int block, Int code)>;
void install(Describer describer); // an empty describer puts the stand-in back
BlockUse describe(Int grouping, Int block, Int code);
BlockUse standIn(Int grouping, Int block, Int code);

// The default range of a block field, from the layer descriptor table.
Range defaultRange(Int field);

// The control-source numbers that are MIDI controllers the badge can send: 1..31 and 64..95.
// (Sources 32..45 and 100 are the instrument's own sources, channel pressure, pitch wheel,
// attack velocity and the like: their numbers as controller numbers would move unrelated
// controllers, CC 100 being the RPN select.)
bool isMIDIModControl(Int source);

// The badge index of a source control (404, 409, 406, 504, ...), or -1.
int badgeOf(Int parameter);
// The source control of a badge 0..11.
Int badgeParameter(int badge);

} // namespace AlgBlockFunctions
