#pragma once
// The one naming of keys everywhere in the editor: the twelve pitch names with sharps, and the
// octave numbered so that MIDI note 60 is "C4", note 0 "C-1" and note 127 "G9".
#include <cstdint>
#include <string>

namespace NoteNames {

// "C", "C#" ... "B" for 0..11; empty for any other number.
std::string pitchName(int64_t pitch);
// The note's name with its octave (note div 12 - 1). Division truncates toward zero, so -12 is
// "C-2" and a negative note that is not a multiple of 12 has no name (empty).
std::string keyName(int64_t note);

} // namespace NoteNames
