#pragma once
// A first-in first-out queue of integer triples in three parallel arrays; readers use Count and
// index 0 of A, B and C directly.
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

    // Stores the triple at index Count. A full queue drops the triple rather than write
    // past its arrays.
    void Add(Int a, Int b, Int c);
    // Drops the oldest triple; nothing when empty.
    void Remove();
};
