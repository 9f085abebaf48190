/*
 * Splits a note number into pitch and octave with % 12 and / 12, then joins their texts.
 */
#include "tables/NoteNames.h"

#include <array>

namespace NoteNames {

namespace {
constexpr std::array<const char*, 12> kPitches = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
}

std::string pitchName(int64_t pitch)
{
    return pitch >= 0 && pitch < 12 ? std::string(kPitches[static_cast<std::size_t>(pitch)]) : std::string();
}

std::string keyName(int64_t note)
{
    const int64_t pitch = note % 12;
    // pitchName(-1) is empty, so without this test note -1 would come out as a bare "-1".
    if (pitch < 0)
        return {};
    return pitchName(pitch) + std::to_string(note / 12 - 1);
}

} // namespace NoteNames
