#pragma once
// The modulation-source badges of the algorithm page: which block sources get a badge, and
// which source control each of the twelve badges follows.
#include <cstdint>

namespace AlgSourceBadges {

using Int = int64_t;

// The control-source numbers that are MIDI controllers the badge can send: 1..31 and 64..95.
// (Sources 32..45 and 100 are the instrument's own sources, channel pressure, pitch wheel,
// attack velocity and the like: their numbers as controller numbers would move unrelated
// controllers, CC 100 being the RPN select.)
bool isMIDIModControl(Int source);

// The badge index of a source control (404, 409, 406, 504, ...), or -1.
int badgeOf(Int parameter);
// The source control of a badge 0..11.
Int badgeParameter(int badge);

} // namespace AlgSourceBadges
