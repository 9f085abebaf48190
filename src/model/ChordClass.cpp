/*
 * Turns a chosen chord number into semitone offsets from a fixed table, and a played note into the
 * notes to sound. select stores the number and has SetChord copy that row into NT, which notesOf
 * then adds to the played note.
 */
#include "model/ChordClass.h"

#include <array>

namespace {

struct ChordRow {
    const char* name;
    std::vector<ChordClass::Int> offsets;
};

const std::array<ChordRow, ChordClass::kChords>& chordRows()
{
    static const std::array<ChordRow, ChordClass::kChords> rows{{
        {"NONE", {}},
        {"Basic", {0, 7}},
        {"Major", {0, 4, 7}},
        {"Minor", {0, 3, 7}},
        {"Major(2)", {0, 7, 12, 16, 19}},
        {"Minor(2)", {0, 7, 12, 15, 19}},
        {"Major 7", {0, 4, 7, 10}},
        {"Minor 7", {0, 3, 7, 10}},
        {"Major 7 (2)", {0, 7, 10, 12, 16, 19}},
        {"Minor 7 (2)", {0, 7, 10, 12, 15, 19}},
    }};
    return rows;
}

} // namespace

std::string ChordClass::ChordName(Int number)
{
    if (number < 0 || number >= kChords)
        return {};
    return chordRows()[std::size_t(number)].name;
}

bool ChordClass::select(Int number)
{
    if (number < 0 || number >= kChords)
        return false;
    ChordNo = number;
    SetChord();
    return true;
}

void ChordClass::SetChord()
{
    // Row 0 is empty, so going on with chord 0 would make the write to NT[0] below run past an
    // empty vector.
    if (ChordNo <= 0 || ChordNo >= kChords)
        return;
    const auto& offsets = chordRows()[std::size_t(ChordNo)].offsets;
    NT.assign(offsets.begin(), offsets.end());
    NT[0] = 0;
}

std::vector<ChordClass::Int> ChordClass::notesOf(Int played) const
{
    std::vector<Int> notes;
    // NT may still hold the previous chord's offsets here, so chord 0 must not read it.
    if (ChordNo < 1) {
        if (played >= 0 && played <= 127)
            notes.push_back(played);
        return notes;
    }
    for (Int offset : NT) {
        const Int note = played + offset;
        // With Major 7, note 120 gives 120, 124 and 127, while 130 is dropped.
        if (note >= 0 && note <= 127)
            notes.push_back(note);
    }
    return notes;
}
