// The destination rules of the write dialogs: a request brought into the writable range, a typed
// ID read as the dialogs read it, the Write guard and the first free ID.
#include "model/WriteDestination.h"

#include <gtest/gtest.h>

#include <map>

namespace WD = WriteDestination;

// The cases one step outside each end matter most: 4095 becomes 4096 and 8192 becomes 8191, while
// both ends themselves pass unchanged.
TEST(WriteDestination, RequestsAreBroughtIntoTheRangeNeverRefused)
{
    const struct {
        WD::Int request, expected;
    } cases[] = {{-1, 4096}, {0, 4096}, {4095, 4096}, {4096, 4096}, {5000, 5000}, {8191, 8191}, {8192, 8191}, {99999, 8191}};
    for (const auto& c : cases)
        EXPECT_EQ(WD::clamp(WD::kUserRange, c.request), c.expected) << c.request;
    const WD::Range intonation{1, 132};
    EXPECT_EQ(WD::clamp(intonation, 0), 1);
    EXPECT_EQ(WD::clamp(intonation, 200), 132);
    // Both ends count as rows: 132 - 1 + 1 = 132, and for the user range 8191 - 4096 + 1 = 4096.
    EXPECT_EQ(intonation.rows(), 132);
    EXPECT_EQ(WD::kUserRange.rows(), 4096);
}

TEST(WriteDestination, TypedIdsBelowTheRangeChangeNothingAndAboveItEndAtTheLast)
{
    // "4" and "409" must yield nothing because a user typing 4096 passes through them. Reading
    // skips a leading blank and stops at the first character that is no digit, so " 4100x" gives
    // 4100 and "5000.7" gives 5000.
    const struct {
        const char* text;
        std::optional<WD::Int> expected;
    } cases[] = {{"", std::nullopt},      {"4", std::nullopt},    {"409", std::nullopt}, {"4095", std::nullopt},
                 {"abc", std::nullopt},   {"300", std::nullopt},  {"4096", 4096},        {"5000", 5000},
                 {"5000.7", 5000},        {"9000", 8191},         {"9999", 8191},        {" 4100x", 4100}};
    for (const auto& c : cases)
        EXPECT_EQ(WD::typed(WD::kUserRange, c.text), c.expected) << c.text;
    const WD::Range intonation{1, 132};
    EXPECT_EQ(WD::typed(intonation, "0"), std::nullopt);
    EXPECT_EQ(WD::typed(intonation, "200"), 132);
}

TEST(WriteDestination, WriteActsOnlyOnATypedNumberInRangeAndAHeldIdInRange)
{
    // The text is not clamped here as typed() does it: "9000" is refused even though the held 8191
    // is in range. A good text does not rescue a held ID of 0 or 8192 either.
    const struct {
        const char* typed;
        WD::Int held;
        bool allowed;
    } cases[] = {{"4096", 4096, true}, {"8191", 8191, true}, {"5000.5", 5000, true}, {"4095", 4096, false},
                 {"9000", 8191, false}, {"", 4096, false},   {"abc", 4096, false},   {"5000", 0, false},
                 {"5000", 8192, false}};
    for (const auto& c : cases)
        EXPECT_EQ(WD::writeAllowed(WD::kUserRange, c.typed, c.held), c.allowed) << c.typed << " " << c.held;
}

TEST(WriteDestination, TheProposalIsTheFirstIdWithoutAStoredNameElseTheFirstId)
{
    std::map<WD::Int, std::string> names{{4096, "A"}, {4097, "B"}};
    // Looking with count first keeps operator[] from adding an empty entry for each ID asked
    // about.
    auto name = [&](WD::Int id) { return names.count(id) ? names[id] : std::string(); };
    EXPECT_EQ(WD::firstFree(WD::kUserRange, name), 4098);
    // With every ID taken the result is 4096, the same as for an empty range below, so the
    // returned ID alone does not tell whether it is free.
    EXPECT_EQ(WD::firstFree(WD::kUserRange, [](WD::Int) { return std::string("full"); }), 4096);
    EXPECT_EQ(WD::firstFree(WD::kUserRange, [](WD::Int) { return std::string(); }), 4096);
}
