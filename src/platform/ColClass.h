#pragma once
// A first-in first-out queue of integer triples in three parallel arrays; readers use Count and
// index 0 of A, B and C directly. The arrays have their full size from the start.
//
// The queue carries what the instrument sends (one triple per note-on), so a flood must never
// overflow it: a full queue (2001 triples) takes no more, the triples that find it full are lost,
// and it says so once in the log until it has been drained again.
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

    // Appends the triple at index Count; a full queue is left as it is and the triple is lost.
    void Add(Int a, Int b, Int c);
    // Drops the oldest triple; nothing when empty.
    void Remove();
    // Triples lost to a full queue since it was made.
    Int dropped() const { return dropped_; }

private:
    Int dropped_ = 0;
    bool overflowLogged_ = false;
};
