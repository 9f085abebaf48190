#include "model/StoredObjectLists.h"

#include "model/MtnClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/EventLoop.h"

#include <algorithm>
#include <cctype>

namespace StoredObjectLists {

namespace {

std::string lower(const std::string& s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

Rows stored(const MtnClass& store, Int typeCode, Int first, Int last, platform::LongLoop* turns)
{
    Rows rows;
    if (!MtnClass::HasType(typeCode))
        return rows;
    first = std::max<Int>(first, 1);
    last = std::min<Int>(last, kLastId);
    for (Int id = first; id <= last; ++id) {
        const StoredObject& o = store.ObjectOf(typeCode, id);
        if (o.OK())
            rows.emplace_back(id, o.Name());
        if (turns)
            turns->yield();
    }
    return rows;
}

void sortByName(Rows& rows)
{
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        keys.emplace_back(lower(rows[i].second), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Rows sorted;
    sorted.reserve(rows.size());
    for (const auto& k : keys)
        sorted.push_back(std::move(rows[k.second]));
    rows = std::move(sorted);
}

Rows list(const MtnClass& store, Int typeCode, bool sortByNames, Int first, Int last)
{
    // The selectors list no algorithms or samples, and intonation tables only up to 132.
    if (typeCode == 149 || typeCode == 158)
        return {};
    if (typeCode == 103)
        last = std::min<Int>(last, kLastIntonationTable);
    Rows rows = stored(store, typeCode, first, last);
    if (sortByNames)
        sortByName(rows);
    return rows;
}

Rows programsOfCategory(const MtnClass& store, Int category, platform::LongLoop* turns)
{
    Rows rows;
    for (Int id = 1; id <= kLastId; ++id) {
        const ObjProgramClass& p = store.Program[id];
        if (p.OK()) {
            // The FM list holds every program whose first layer is an FM layer, whatever its
            // category; an organ program carries its layer 0 whatever its count says, while a
            // program without any layer has nothing there to look at (those bytes belong to its
            // later parts).
            const bool hasLayer0 = p.Zuvon() || p.FUN_Layer_Count() > 0;
            const bool take = category == 14 ? (hasLayer0 && p.is_FM(0)) : p.CatM() == category;
            if (take)
                rows.emplace_back(id, p.Name());
        }
        if (turns)
            turns->yield();
    }
    return rows;
}

std::string categoryHeading(Int category)
{
    return category == 14 ? "FM Programs" : Program_Banks_Module::categoryMain(category);
}

std::vector<Int> gridIds(const Rows& rows, platform::LongLoop* turns)
{
    std::vector<Int> ids;
    ids.reserve(rows.size() + 1);
    ids.push_back(0);
    for (const auto& row : rows) {
        ids.push_back(row.first);
        if (turns)
            turns->yield();
    }
    return ids;
}

Int boundedId(Int id) { return id >= 1 && id <= kLastId ? id : 0; }

} // namespace StoredObjectLists
