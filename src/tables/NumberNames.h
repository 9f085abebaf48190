#pragma once
// Rows of a number-to-name table, and the number formats the name tables fall back on.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace NumberNames {

struct Row {
    int64_t number;
    std::string_view name;
};

// Two tables of rows ascending by number, merged into one ascending table (a table built from the
// rows it shares with another and its own). The tables must not both hold a number.
template <std::size_t A, std::size_t B>
constexpr std::array<Row, A + B> merged(const std::array<Row, A>& a, const std::array<Row, B>& b)
{
    std::array<Row, A + B> out{};
    std::size_t i = 0, j = 0, k = 0;
    while (i < A || j < B)
        out[k++] = j == B || (i < A && a[i].number < b[j].number) ? a[i++] : b[j++];
    return out;
}

// The name of number's row, or an empty view when the table has no row for it (no row has an
// empty name).
std::string_view find(std::span<const Row> rows, int64_t number);

// The number with at least two digits, a leading zero below 10 ("02", "95", "102"); a negative
// number keeps its sign in front of the two digits ("-03").
std::string twoDigits(int64_t number);

// "MIDI " and the two-digit form: the fallback name of a plain controller number.
std::string midiTwoDigits(int64_t number);

// The source name tables' lookup: the row's name, else midiTwoDigits for a number below 128,
// else empty.
std::string nameOrMidi(std::span<const Row> rows, int64_t number);

} // namespace NumberNames
