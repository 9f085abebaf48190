#pragma once
// The chord player of the on-screen and computer keyboards; holds no chord at first. It plays
// its chord's notes with the velocity Declaration_Module::MIDIVolume.
#include <cstdint>
#include <vector>

class ChordClass {
public:
    // Note offsets of the chord from its root; empty: single notes.
    std::vector<int64_t> Notes;
};
