#include "editors/shell/StoredLists.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

#include <algorithm>
#include <cctype>

namespace TMAIN_Module {

namespace D = Declaration_Module;

namespace {

constexpr Int kLastId = MtnClass::kSlots - 1; // 8191

template <typename Array>
IdNames stored(const Array& objects, Int first, Int last)
{
    IdNames rows;
    first = std::max<Int>(first, 1);
    last = std::min<Int>(last, kLastId);
    for (Int id = first; id <= last; ++id)
        if (objects[std::size_t(id)].OK())
            rows.emplace_back(id, objects[std::size_t(id)].Name());
    return rows;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

IdNames storedPrograms(Int first, Int last)
{
    return D::MtnOBJ ? stored(D::MtnOBJ->Program, first, last) : IdNames{};
}

IdNames storedMultis(Int first, Int last) { return D::MtnOBJ ? stored(D::MtnOBJ->Multi, first, last) : IdNames{}; }

void sortByName(IdNames& rows)
{
    // Each name is lowered once, not at every comparison (a full store compares some 100,000 times).
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        keys.emplace_back(lower(rows[i].second), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    IdNames sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

} // namespace TMAIN_Module
