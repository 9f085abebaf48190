#pragma once
// The stored programs and multis as the lists show them: ID and name rows of a range of IDs,
// and their order by name.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TMAIN_Module {

using Int = int64_t;
using IdNames = std::vector<std::pair<Int, std::string>>;

// Stored programs / multis with an ID in [first, last], ascending ID.
IdNames storedPrograms(Int first, Int last);
IdNames storedMultis(Int first, Int last);
// Sorted by name, letter case not counted, equal names in the order given.
void sortByName(IdNames& rows);

} // namespace TMAIN_Module
