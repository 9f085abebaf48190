// Where an edit object's content came from: each road that changes it, in turn, and what that
// allows (a whole send only from known content) and says (the window's one line).
#include "model/ContentOrigin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Source = ContentOrigin::Source;

// One row of the table: the steps run in order on a fresh ContentOrigin, and the other fields are
// what it must then report. The name also becomes the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct Road {
    const char* name;
    std::vector<std::function<void(ContentOrigin&)>> steps;
    Source source;
    bool cutShort;
    const char* line; // the start of the window's line, "" when known
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the row as raw bytes.
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

const auto kRead = [](ContentOrigin& o) { o.read(); };
const auto kMade = [](ContentOrigin& o) { o.made(); };
const auto kEdited = [](ContentOrigin& o) { o.edited(); };
const auto kForget = [](ContentOrigin& o) { o.forget(); };
// Parts are numbered from 0, so begun(3) is complete once 0, 1 and 2 have come, also in the order
// 0, 2, 1.
auto begun(int parts) { return [parts](ContentOrigin& o) { o.readBegun(parts); }; }
auto part(int p) { return [p](ContentOrigin& o) { o.partRead(p); }; }

// A part that comes twice counts once: begun(2), part(1), part(1) is two arrivals, yet part 0 is
// missing and the read stays cut short. An edit turns Read into Made but leaves NotKnown as it is,
// while made() lifts it.
const Road kRoads[] = {
    {"NeverRead", {}, Source::NotKnown, false, "Not read from the instrument: "},
    {"NeverReadThenEdited", {kEdited}, Source::NotKnown, false, "Not read from the instrument: "},
    {"ReadWhole", {kRead}, Source::Read, false, ""},
    {"ReadThenEdited", {kRead, kEdited}, Source::Made, false, ""},
    {"MadeByTheMusician", {kMade}, Source::Made, false, ""},
    {"MadeThenEdited", {kMade, kEdited}, Source::Made, false, ""},
    {"ReadInPartsAllCame", {begun(3), part(0), part(2), part(1)}, Source::Read, false, ""},
    {"ReadInPartsOneMissing", {kRead, begun(3), part(0), part(2)}, Source::NotKnown, true, "Read cut short: "},
    {"ReadInPartsOneTwiceOneMissing", {begun(2), part(1), part(1)}, Source::NotKnown, true, "Read cut short: "},
    {"ReadCutShortThenEdited", {begun(2), part(0), kEdited}, Source::NotKnown, true, "Read cut short: "},
    {"ReadOfNoParts", {kMade, begun(0)}, Source::Read, false, ""},
    {"ReadCutShortThenMade", {begun(2), kMade}, Source::Made, false, ""},
    {"ReadThenForgotten", {kRead, kForget}, Source::NotKnown, false, "Not read from the instrument: "},
};

class Roads : public ::testing::TestWithParam<Road> {};

} // namespace

TEST_P(Roads, LeaveTheContentAsKnownAsTheyShould)
{
    const Road& r = GetParam();
    ContentOrigin o;
    for (const auto& step : r.steps)
        step(o);
    EXPECT_EQ(o.source(), r.source);
    EXPECT_EQ(o.known(), r.source != Source::NotKnown);
    EXPECT_EQ(o.cutShort(), r.cutShort);
    const std::string line = o.line("channel 1's program");
    if (*r.line == '\0') {
        EXPECT_EQ(line, "");
    } else {
        // A result of 0 means that the line starts with the expected text.
        EXPECT_EQ(line.rfind(r.line, 0), 0u) << line;
        EXPECT_NE(line.find("channel 1's program"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(ContentOrigin, Roads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });
