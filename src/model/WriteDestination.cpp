/*
 * Pure range arithmetic on IDs and text, holding no state: a caller passes the range, what was
 * typed and, for the proposal, a way to look up stored names.
 */
#include "model/WriteDestination.h"

#include "platform/TextNumbers.h"

#include <algorithm>

namespace WriteDestination {

Int clamp(const Range& range, Int id) { return std::clamp(id, range.first, range.last); }

std::optional<Int> typed(const Range& range, const std::string& text)
{
    // With 4096 to 8191, "40" gives nothing and "9000" gives 8191.
    const long long whole = platform::leadingWholeNumber(text);
    if (whole < range.first)
        return std::nullopt;
    return clamp(range, Int(whole));
}

bool writeAllowed(const Range& range, const std::string& typedText, Int held)
{
    // Compared with its fraction, so a value of 8191.5 is refused here although typed() would
    // bring it to 8191.
    const double value = platform::leadingNumber(typedText);
    if (value < double(range.first) || value > double(range.last))
        return false;
    return held >= range.first && held <= range.last;
}

Int firstFree(const Range& range, const std::function<std::string(Int id)>& storedName)
{
    // Part of the list's fill, whose pass over the rows gives the event loop its turns.
    for (Int id = range.first; id <= range.last; ++id)
        if (storedName(id).empty())
            return id;
    return range.first;
}

} // namespace WriteDestination
