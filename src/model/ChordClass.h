#pragma once
// The chord player of the on-screen and computer keyboards. Chord 0 ("NONE") plays single
// notes; chords 1-9 add fixed semitone offsets above the played note. It only works out the
// notes: the players send them and remember what they sent, so a release ends exactly the notes
// its press started whatever chord is chosen by then.
#include <cstdint>
#include <string>
#include <vector>

class ChordClass {
public:
    using Int = int64_t;
    static constexpr Int kChords = 10;

    // The chosen chord 0-9; 0 = single notes.
    Int ChordNo = 0;
    // Offsets of the last chord chosen, lowest first; entry 0 is always 0 (the played note).
    std::vector<Int> NT = std::vector<Int>(11, 0);

    // "NONE", "Basic", "Major", ... for 0-9; the empty text otherwise.
    static std::string ChordName(Int number);
    // Makes number (0-9) the chosen chord and fills NT (chord 0 leaves NT as it was). Another
    // number changes nothing and gives false.
    bool select(Int number);
    // Fills NT from ChordNo.
    void SetChord();
    // The notes the played note sounds now, lowest first, without those above 127 or below 0:
    // the note itself for chord 0, else the chord's notes.
    std::vector<Int> notesOf(Int played) const;
};
