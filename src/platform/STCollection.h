#pragma once
// A small growable list of texts with an explicit count. Readers use Count and Item(i) for
// i from 0 to Count - 1; Item may hold stale texts beyond that, which are never items.
#include <cstdint>
#include <string>
#include <vector>

class STCollection {
public:
    using Int = int64_t;

    std::vector<std::string> Item = std::vector<std::string>(101);
    Int Count = 0;

    // Removes the items from the lower to the higher index, both included.
    void Remove(Int a, Int b);
    void Add(const std::string& text);
    void Clear() { Count = 0; }
    // Inserts the texts in front of item index (at the end when index >= Count).
    void Insert(const std::vector<std::string>& texts, Int index);
    void Replace(Int index, const std::string& text);
    void ExhangeTwo(Int a, Int b);
    void Remove1st();
};
