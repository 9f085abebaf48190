#pragma once
// The lists of stored objects that the selectors and the main window's lists show: the objects
// of one type that hold data, from a first ID to 8191, by ID or by name. The store is read as it
// is at the call, so a list never lags behind objects received, loaded, pasted or deleted.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class MtnClass;

namespace platform {
class LongLoop;
}

namespace StoredObjectLists {

using Int = int64_t;
using Rows = std::vector<std::pair<Int, std::string>>;
inline constexpr Int kLastId = 8191;

// The objects of an object-transfer type code with data and an ID in [first, last] (clamped to
// 1-8191), ascending ID, with their names. An unknown type code lists nothing. Given a long loop,
// the event loop has a turn after every ID looked at.
Rows stored(const MtnClass& store, Int typeCode, Int first, Int last = kLastId, platform::LongLoop* turns = nullptr);
// Sorted by name, letter case not counted, equal names kept in the order given.
void sortByName(Rows& rows);
inline constexpr Int kLastIntonationTable = 132;
// The same rows, sorted by name when asked (the selectors' "Found", "Sorted A...Z" and "User"):
// only the selectors' kinds, so algorithms (149) and samples (158) list nothing, and intonation
// tables (103) stop at 132.
Rows list(const MtnClass& store, Int typeCode, bool sortByNames, Int first, Int last = kLastId);
// The stored programs of a main category (1-13), or the FM programs (14), ascending ID. Given a
// long loop, the event loop has a turn after every ID looked at (the program lists' fillers).
Rows programsOfCategory(const MtnClass& store, Int category, platform::LongLoop* turns = nullptr);
// The heading of such a list: the category's name, "FM Programs" for 14.
std::string categoryHeading(Int category);

// The grid's ID list of the rows: entry 0 is a placeholder the grid skips. Given a long loop,
// the event loop has a turn after every ID put in (the program and multi lists' fillers).
std::vector<Int> gridIds(const Rows& rows, platform::LongLoop* turns = nullptr);
// An ID from outside (a saved order, a list text) that may index the store: 1-8191, or 0.
Int boundedId(Int id);

} // namespace StoredObjectLists
