/*
 * Searches the caller's rows from front to back and formats the number itself when no row matches.
 */
#include "tables/NumberNames.h"

#include <cstdio>

namespace NumberNames {

std::string_view find(std::span<const Row> rows, int64_t number)
{
    for (const Row& row : rows)
        if (row.number == number)
            return row.name;
    return {};
}

std::string twoDigits(int64_t number)
{
    char text[32];
    // Negating as unsigned stays defined for the most negative int64_t, where -number would
    // overflow.
    const unsigned long long magnitude =
        number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    std::snprintf(text, sizeof text, "%s%02llu", number < 0 ? "-" : "", magnitude);
    return text;
}

std::string midiTwoDigits(int64_t number) { return "MIDI " + twoDigits(number); }

std::string nameOrMidi(std::span<const Row> rows, int64_t number)
{
    const std::string_view found = find(rows, number);
    if (!found.empty())
        return std::string(found);
    // With no lower bound here, -3 without a row gives "MIDI -03".
    if (number < 128)
        return midiTwoDigits(number);
    return {};
}

} // namespace NumberNames
