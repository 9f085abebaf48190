// The fixed-capacity text list of the favourites: moves, removals and the refusals at its edges.
#include "platform/ColStrClass.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises a fixed-capacity text list through its public array and count. The helpers fill a list
// by Add and read its used part back as a vector, so a whole outcome is compared at once. The
// tests cover moves and removals by index, lists too short to change, and a list filled to its
// limit.
std::unique_ptr<ColStrClass> listOf(const std::vector<std::string>& items)
{
    auto l = std::make_unique<ColStrClass>();
    for (const auto& s : items)
        l->Add(s);
    return l;
}

std::vector<std::string> items(const ColStrClass& l)
{
    // Slots from Count onwards are not part of the list, so they stay out of the comparison.
    return std::vector<std::string>(l.A.begin(), l.A.begin() + l.Count);
}

} // namespace

TEST(ColStrClass, MovesAndRemovalsByIndex)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* op;
        // Unused by "remove", which takes no index and drops the first item.
        long long n;
        V want;
    };
    // Up swaps an item with the one before it, Down with the one after: on a, b, c, Up(1) gives b,
    // a, c and Down(1) gives a, c, b. An index with no such neighbour, or outside the list,
    // changes nothing.
    const Case cases[] = {
        {"up", 1, {"b", "a", "c"}},       {"up", 2, {"a", "c", "b"}},       {"up", 0, {"a", "b", "c"}},
        {"up", 3, {"a", "b", "c"}},       {"up", -1, {"a", "b", "c"}},      {"down", 1, {"a", "c", "b"}},
        {"down", 0, {"b", "a", "c"}},     {"down", 2, {"a", "b", "c"}},     {"down", -1, {"a", "b", "c"}},
        {"removeItem", 1, {"a", "c"}},    {"removeItem", 0, {"b", "c"}},    {"removeItem", 2, {"a", "b"}},
        {"removeItem", 3, {"a", "b", "c"}}, {"removeItem", -1, {"a", "b", "c"}}, {"remove", 0, {"b", "c"}},
    };
    for (const Case& c : cases) {
        auto l = listOf({"a", "b", "c"});
        const std::string op = c.op;
        if (op == "up")
            l->Up(c.n);
        else if (op == "down")
            l->Down(c.n);
        else if (op == "removeItem")
            l->RemoveItem(c.n);
        else
            l->Remove();
        EXPECT_EQ(items(*l), c.want) << op << " " << c.n;
        EXPECT_EQ(l->Count, static_cast<long long>(c.want.size())) << op << " " << c.n;
    }
}

TEST(ColStrClass, EmptyAndSingleListsStayAsTheyAre)
{
    ColStrClass empty;
    empty.Remove();
    empty.Up(0);
    empty.Down(0);
    empty.RemoveItem(0);
    EXPECT_EQ(empty.Count, 0);
    auto one = listOf({"x"});
    one->Up(0);
    one->Down(0);
    EXPECT_EQ(items(*one), std::vector<std::string>{"x"});
}

TEST(ColStrClass, AFullListRefusesAnotherItemAndKeepsItsItems)
{
    auto l = std::make_unique<ColStrClass>();
    for (long long i = 0; i < ColStrClass::kCapacity; ++i)
        l->Add(std::to_string(i));
    EXPECT_TRUE(l->full());
    EXPECT_THROW(l->Add("one too many"), platform::OutOfBoundsException);
    // The refused Add must not have raised Count.
    EXPECT_EQ(l->Count, 2001);
    EXPECT_EQ(l->A[2000], "2000");
    l->RemoveItem(0);
    EXPECT_FALSE(l->full());
    l->Add("last");
    EXPECT_EQ(l->A[2000], "last");
    // The removal moved each later item down one slot, which freed index 2000 for "last".
    EXPECT_EQ(l->A[0], "1");
}
