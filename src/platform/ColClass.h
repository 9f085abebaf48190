#pragma once
// A first-in first-out queue of integer triples in three parallel arrays; readers use Count and
// index 0 of A, B and C directly. The arrays have their full size from the start.
//
// It holds 2001 triples. Adding to a full queue raises platform::OutOfBoundsException and leaves
// the queue as it is: the note path does not catch it, so a note-on that finds the queue full
// ends its handling there (the note timer is not started again, so it still drains the queue).
#include <cstdint>
#include <vector>

class ColClass {
public:
    using Int = int64_t;
    static constexpr int kCapacity = 2001;

    std::vector<Int> A = std::vector<Int>(kCapacity);
    std::vector<Int> B = std::vector<Int>(kCapacity);
    std::vector<Int> C = std::vector<Int>(kCapacity);
    Int Count = 0;

    // Appends the triple at index Count; on a full queue raises platform::OutOfBoundsException
    // before anything is stored.
    void Add(Int a, Int b, Int c);
    // Drops the oldest triple; nothing when empty.
    void Remove();
};
