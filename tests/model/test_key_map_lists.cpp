// The key map selector's lists: the 28 factory categories as the instrument's key map catalogue
// orders them, the user's key maps against the factory data, and the rows each caption gives.
#include "model/KeyMapLists.h"
#include "model/MtnClass.h"

#include <gtest/gtest.h>

#include <set>

using namespace KeyMapLists;

namespace {

// Builds a key map image with a 20-byte name field followed by a few bytes of data. The resize
// pads and also cuts: "Five" becomes four letters and 16 zero bytes, and a longer name loses all
// after its 20th character.
platform::ByteBuffer named(const std::string& name)
{
    std::string s = name;
    s.resize(20, '\0');
    s += "body";
    return platform::ByteBuffer::fromString(s);
}

} // namespace

TEST(KeyMapLists, TheFactoryCategoriesHoldTheirIdsInTheirOwnOrder)
{
    ASSERT_EQ(categoryCaptions().size(), 28u);
    std::size_t entries = 0;
    std::set<Int> distinct;
    for (const std::string& c : categoryCaptions()) {
        const IdList ids = *factoryList(c);
        entries += ids.size();
        distinct.insert(ids.begin(), ids.end());
        EXPECT_EQ(std::set<Int>(ids.begin(), ids.end()).size(), ids.size()) << c; // none twice
    }
    // No list repeats an id, as checked above, so the 165 entries beyond the 980 distinct ids
    // (1145 - 980) come from key maps that stand in more than one category.
    EXPECT_EQ(entries, 1145u);
    EXPECT_EQ(distinct.size(), 980u);
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(*distinct.rbegin(), 3651);

    struct Case {
        const char* caption;
        std::size_t count;
    };
    for (const Case& c : {Case{"Piano", 70}, Case{"Electric Piano", 75}, Case{"Percussion", 253}, Case{"Drums", 147},
                          Case{"Mallets/Tuned Percussion", 115}, Case{"Other...", 21}, Case{"Synth Waveforms", 50}})
        EXPECT_EQ(factoryList(c.caption)->size(), c.count) << c.caption;
    EXPECT_EQ(*factoryList("Silence"), (IdList{999, 1027}));
    EXPECT_EQ(*factoryList("Classic Key Misc"), (IdList{810, 815, 820, 825}));
    const IdList ep = *factoryList("Electric Piano");
    const auto at835 = std::find(ep.begin(), ep.end(), 835);
    // 826 right after 835, and 1425 right after 2074, show that the list keeps its own order.
    // Sorting it by id would break these checks.
    EXPECT_EQ(*(at835 + 1), 826);
    const auto at2074 = std::find(ep.begin(), ep.end(), 2074);
    EXPECT_EQ(*(at2074 + 1), 1425);
    const IdList perc = *factoryList("Percussion");
    EXPECT_EQ(perc.back(), 3651);
    // The last 121 entries begin at 3531 and end at 3651, a span of exactly 121 numbers. With 253
    // entries, that run begins at index 132.
    EXPECT_EQ(perc[perc.size() - 121], 3531);
    EXPECT_EQ(*factoryList("String Sections - Full, Single Inst."),
              (IdList{700, 701, 705, 706, 710, 711, 715, 716, 720, 721}));
    // Captions compare whole; the three store lists are no factory category.
    for (const char* c : {"piano", "Piano ", "User", "Found", "All", ""})
        EXPECT_FALSE(factoryList(c).has_value()) << c;
}

TEST(KeyMapLists, RowsByCaption)
{
    MtnClass store;
    store.KeyMap[5].CopyFrom(named("Five"));
    store.KeyMap[2].CopyFrom(named("Two"));
    store.KeyMap[42].CopyFrom(named("Honky"));
    store.KeyMap[1].CopyFrom(named("Grand"));
    store.KeyMap[8191].CopyFrom(named("Last"));
    store.KeyMap[7].CopyFrom(platform::ByteBuffer::fromString("short")); // data, no name
    // Indexed by key map id, so it needs 8192 flags for ids 0 to 8191. True marks a factory key
    // map, which the user list leaves out.
    std::vector<bool> factory(8192, false);
    factory[1] = factory[2] = true;

    auto ids = [](const std::vector<Row>& rows) {
        IdList out;
        for (const Row& r : rows)
            out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(rows("Piano", store, factory)), (IdList{1, 2, 5, 42})); // named only, list order
    // Found asks for data and not for a name, so slot 7 is in it although Piano and User rows lack
    // it.
    EXPECT_EQ(ids(rows("Found", store, factory)), (IdList{1, 2, 5, 7, 42, 8191}));
    EXPECT_EQ(ids(rows("User", store, factory)), (IdList{5, 42, 8191})); // 7 has no name
    EXPECT_EQ(user(store, factory), (IdList{5, 7, 42, 8191}));
    // With no factory flags given, no id counts as factory, and 1 and 2 join the user list.
    EXPECT_EQ(user(store, {}), (IdList{1, 2, 5, 7, 42, 8191}));
    const auto all = rows("All", store, factory);
    // All gives a row to empty slots too, from id 1 to 8191 without 0. A row's index is therefore
    // its id less one: all[2] is the empty slot 3.
    ASSERT_EQ(all.size(), 8191u);
    EXPECT_EQ(all.front().id, 1);
    EXPECT_EQ(all.back().name, "Last");
    EXPECT_EQ(all[2].name, "");
    EXPECT_TRUE(rows("Nothing", store, factory).empty());
    EXPECT_TRUE(rows("Found", MtnClass(), factory).empty());
}

TEST(KeyMapLists, TheBuiltInUserListLeavesOutItsOwnFactorySet)
{
    int members = 0;
    for (Int id = 0; id <= 8191; ++id)
        members += inBuiltInFactorySet(id) ? 1 : 0;
    EXPECT_EQ(members, 416);
    MtnClass store;
    EXPECT_TRUE(builtInUser(store).empty());
    for (int id : {1, 407, 899, 41, 42, 89, 1000, 3200})
        store.KeyMap[id].CopyFrom(named("K"));
    // The name field here is all zero bytes but the slot holds data, which is enough for
    // builtInUser to list 900. Ids 1, 407 and 899 drop out as members of the built-in set.
    store.KeyMap[900].CopyFrom(named(std::string(1, '\0')));
    EXPECT_EQ(builtInUser(store), (IdList{41, 42, 89, 900, 1000, 3200}));
}
