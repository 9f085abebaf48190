#pragma once
// One two-dimensional table of integers, 9001 by 41, all 0 when made. The where-used searches
// keep their result caches in it: the first index is the ID of the referring object, the second
// the place of the reference within it.
#include <cstdint>
#include <vector>

class DoubleIntClass {
public:
    using Int = int64_t;
    static constexpr std::size_t kRows = 9001, kColumns = 41;

    // The element at (row, column); raises platform::OutOfBoundsException outside the table.
    Int& Values(std::size_t row, std::size_t column);
    Int Values(std::size_t row, std::size_t column) const;

private:
    std::vector<Int> values_ = std::vector<Int>(kRows * kColumns);
};
