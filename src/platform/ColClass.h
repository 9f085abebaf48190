#pragma once
// A first-in first-out queue of integer triples in three parallel arrays; readers use Count and
// index 0 of A, B and C directly. The arrays have their full size from the start.
//
// The queue carries what the instrument sends (one triple per note-on), so a flood must never
// overflow it: a full queue drops its oldest triple to take the newest, and says so once in the
// log until it has been drained again.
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

    // Appends the triple at index Count; on a full queue the oldest triple goes first.
    void Add(Int a, Int b, Int c);
    // Drops the oldest triple; nothing when empty.
    void Remove();
    // Triples dropped from the front of a full queue since it was made.
    Int dropped() const { return dropped_; }

private:
    Int dropped_ = 0;
    bool overflowLogged_ = false;
};
