#pragma once
// The key map lists of the key map selector: the 28 factory categories (fixed lists of factory
// key map IDs, in the order they are shown), and the lists taken from a store: every stored key
// map ("Found"), every ID ("All") and the user's key maps (stored, but not filled by the factory
// key map data). A list is a new vector of key map IDs 1-8191 that the caller owns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MtnClass;
namespace platform {
class LongLoop;
}

namespace KeyMapLists {

using Int = int64_t;
using IdList = std::vector<Int>;

inline constexpr Int kFirstId = 1;
inline constexpr Int kLastId = 8191;

// The captions of the factory categories, in the order of their table (index 0 "Piano" ... 27
// "Other...").
const std::vector<std::string>& categoryCaptions();

// The factory list of a category caption (compared whole, character for character); nothing for
// a caption that names no factory category ("User", "Found", "All" included).
std::optional<IdList> factoryList(std::string_view caption);

// IDs 1-8191 whose stored key map holds data, ascending.
IdList found(const MtnClass& store);

// IDs 1-8191 whose stored key map holds data and that the factory data leaves empty, ascending.
// factoryFilled[id] is true for an ID the factory data fills; a shorter vector fills nothing
// beyond its end.
IdList user(const MtnClass& store, const std::vector<bool>& factoryFilled);

// The user's key maps by the built-in set of 416 factory IDs: every ID 1-8191 outside that set
// whose stored key map has a name, ascending.
IdList builtInUser(const MtnClass& store);
// True for an ID of that built-in set.
bool inBuiltInFactorySet(Int id);

// One row of the selector's grid: the ID and the stored key map's name.
struct Row {
    Int id;
    std::string name;
};

// The rows a caption lists. A factory category or "User": the list's IDs whose stored key map
// has a name, in the list's order. "Found": every stored key map. "All": every ID 1-8191, the
// name empty where nothing is stored. An unknown caption: no rows. Given a long loop, the walk
// gives the event loop a turn for each ID it passes (each of 1-8191 for "All", "Found" and
// "User", each list entry for a category and for the user's list).
std::vector<Row> rows(std::string_view caption, const MtnClass& store, const std::vector<bool>& factoryFilled,
                      platform::LongLoop* turns = nullptr);

} // namespace KeyMapLists

#include "model/ObjMinorClasses.h"

// The key map clipboard: one key map copied by the selector's menu, kept until another replaces
// it.
namespace KeyMapClipboard {

// Keeps a copy of the key map.
void copy(const ObjKeyMapClass& keyMap);
// The key map held, or nullptr.
const ObjKeyMapClass* held();
void clear();

} // namespace KeyMapClipboard
