// The key-range keyboard picture and the zone key-range bar.
#include "ControlEvents.h"
#include "model/Win_Manage_Module.h"
#include "controls/KeyRangePicture.h"
#include "controls/ZoneKeyClass.h"

#include <gtest/gtest.h>

namespace {

// The columns of the picture taken from the lit keyboard.
std::pair<int, int> litColumns(long long low, long long high)
{
    QImage dim = KeyRangePicture::build(64, 60);
    QImage pic = KeyRangePicture::build(low, high);
    int first = -1, last = -1;
    for (int x = 0; x < pic.width(); ++x) {
        bool lit = false;
        for (int y = 0; y < 18; ++y)
            lit |= pic.pixelColor(x, y) != dim.pixelColor(x, y);
        if (lit) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

TEST(KeyRangePicture, LitStretchAtTheEdgesOfTheRange)
{
    struct Case {
        long long low, high;
        int first, last;
    };
    for (Case c : {Case{0, 127, 0, 266}, Case{60, 60, 125, 125}, Case{61, 61, 128, 129}, Case{127, 127, 265, 266},
                   Case{59, 60, 125, 125}, Case{59, 59, 125, 126}, Case{48, 71, 100, 151}}) {
        auto cols = litColumns(c.low, c.high);
        EXPECT_EQ(cols.first, c.first) << c.low << "-" << c.high;
        EXPECT_EQ(cols.second, c.last) << c.low << "-" << c.high;
    }
    EXPECT_EQ(litColumns(64, 60).first, -1);
    EXPECT_EQ(KeyRangePicture::build(0, 127).size(), QSize(269, 18));
}

TEST(KeyRangePicture, NoteNames)
{
    EXPECT_EQ(KeyRangePicture::noteName(60), "C4");
    EXPECT_EQ(KeyRangePicture::noteName(0), "C-1");
    EXPECT_EQ(KeyRangePicture::noteName(127), "G9");
    EXPECT_EQ(KeyRangePicture::noteName(61), "C#4");
}

struct KeyBar : ::testing::Test {
    ZoneKeyClass bar;
    std::vector<long long> lows, highs;
    int clicks = 0, pops = 0;
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control[0] = 1;
        bar.ValueChangedL = [this](long long v) {
            lows.push_back(v);
            EXPECT_EQ(bar.mValueL, v); // the new value is readable; KeyL still holds the old one
        };
        bar.ValueChangedR = [this](long long v) { highs.push_back(v); };
        bar.Click = [this] { ++clicks; };
        bar.Pop = [this] { ++pops; };
        bar.Set_Zone(40, 55);
    }
};

TEST_F(KeyBar, DragMovesOneKeyPerPixelAndNeverCrosses)
{
    EXPECT_TRUE(ctl::press(bar, 10, 5));
    ctl::drag(bar, 25, 5);
    EXPECT_EQ(bar.KeyL, 55);
    ctl::drag(bar, 30, 5); // 60 would pass the high end: refused
    EXPECT_EQ(bar.KeyL, 55);
    EXPECT_EQ(lows, (std::vector<long long>{55}));
    ctl::release(bar, 30, 5);
    EXPECT_TRUE(ctl::press(bar, 320, 5));
    ctl::drag(bar, 500, 5);
    EXPECT_EQ(bar.KeyR, 127);
    ctl::drag(bar, -100, 5);
    EXPECT_EQ(bar.KeyR, 127); // below the low end: refused
    EXPECT_EQ(highs, (std::vector<long long>{127}));
}

TEST_F(KeyBar, AnUnorderedRangeLimitsEachHandleByTheOther)
{
    bar.Set_Zone(70, 60);
    ctl::press(bar, 10, 5); // low handle from 70
    ctl::drag(bar, 0, 5);   // 60: accepted (not above the high end)
    EXPECT_EQ(bar.KeyL, 60);
    ctl::drag(bar, 5, 5); // 65: above the high end, refused
    EXPECT_EQ(bar.KeyL, 60);
    ctl::release(bar, 5, 5);
    ctl::press(bar, 320, 5); // high handle from 60
    ctl::drag(bar, 319, 5);  // 59: below the low end (60), refused
    EXPECT_EQ(bar.KeyR, 60);
    ctl::drag(bar, 330, 5);
    EXPECT_EQ(bar.KeyR, 70);
}

TEST_F(KeyBar, PressZonesAtTheirEdges)
{
    EXPECT_TRUE(ctl::press(bar, 32, 5));
    EXPECT_FALSE(ctl::press(bar, 33, 5));
    EXPECT_FALSE(ctl::press(bar, 302, 5));
    EXPECT_TRUE(ctl::press(bar, 303, 5));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(ctl::press(bar, 10, 5, Qt::RightButton));
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(KeyBar, HoverZonesAndTheWheel)
{
    std::vector<long long> moved;
    bar.MoveL = [&](long long x, long long) { moved.push_back(x); };
    ctl::hover(bar, 31, 5);
    EXPECT_EQ(bar.LorR, "");
    ctl::hover(bar, 30, 5);
    EXPECT_EQ(bar.LorR, "L");
    EXPECT_EQ(moved, (std::vector<long long>{30}));
    ctl::wheel(bar, 30, 5, true);
    EXPECT_EQ(bar.KeyL, 41);
    ctl::wheel(bar, 30, 5, false);
    EXPECT_EQ(bar.KeyL, 40);
    Win_Manage_Module::Pref_Control[0] = -1;
    ctl::wheel(bar, 30, 5, true);
    EXPECT_EQ(bar.KeyL, 39);
    ctl::hover(bar, 307, 5);
    EXPECT_EQ(bar.LorR, "R");
    ctl::hover(bar, 150, 5);
    ctl::wheel(bar, 150, 5, true);
    EXPECT_EQ(bar.KeyL, 39);
    EXPECT_EQ(bar.KeyR, 55);
    bar.ControlIndex = -1; // a step of 0: the change is reported unchanged
    ctl::hover(bar, 10, 5);
    size_t before = lows.size();
    ctl::wheel(bar, 10, 5, true);
    EXPECT_EQ(lows.size(), before + 1);
    EXPECT_EQ(lows.back(), 39);
}

// The wheel nudges the end last hovered, and only with the pointer still on that end's box: before
// any move nothing moves; after a hover over the high end a turn over the low box, and after a
// hover over the low end a turn over the keyboard, are refused.
TEST_F(KeyBar, TheWheelNudgesTheHoveredEndOnlyWhereItsBoxIs)
{
    ctl::wheel(bar, 10, 5, true);
    EXPECT_EQ(bar.KeyL, 40) << "no move before: nothing is hovered";
    EXPECT_TRUE(lows.empty());
    ctl::hover(bar, 320, 5);
    ctl::wheel(bar, 10, 5, true);
    EXPECT_EQ(bar.KeyL, 40) << "a turn over the low box after a hover over the high end";
    EXPECT_EQ(bar.KeyR, 55);
    ctl::hover(bar, 10, 5);
    ctl::wheel(bar, 150, 5, true);
    EXPECT_EQ(bar.KeyL, 40) << "a turn over the keyboard after a hover over the low end";
    EXPECT_EQ(bar.KeyR, 55);
    EXPECT_TRUE(lows.empty());
    EXPECT_TRUE(highs.empty());
    ctl::wheel(bar, 10, 5, true);
    EXPECT_EQ(bar.KeyL, 41) << "a turn over the low box after a hover over it";
}

TEST_F(KeyBar, SetZoneStoresUnorderedRangesAndPutValueReports)
{
    bar.Set_Zone(70, 60);
    EXPECT_EQ(bar.KeyL, 70);
    EXPECT_TRUE(lows.empty());
    bar.PutValue(1, 90);
    EXPECT_EQ(bar.KeyR, 90);
    EXPECT_EQ(highs, (std::vector<long long>{90}));
    bar.PutValue(2, 5);
    EXPECT_EQ(bar.KeyR, 90);
}

TEST(KeyBarFresh, StartsWithBothEndsAtZeroUntilARangeIsSet)
{
    // Before a host sets a range both ends are 0: the low end cannot be nudged above the high end,
    // the high end can, and the capture sees 0..0.
    Win_Manage_Module::Pref_Control[0] = 1;
    ZoneKeyClass bar;
    std::vector<long long> lows, highs;
    bar.ValueChangedL = [&](long long v) { lows.push_back(v); };
    bar.ValueChangedR = [&](long long v) { highs.push_back(v); };
    EXPECT_EQ(bar.mValueL, 0);
    EXPECT_EQ(bar.mValueR, 0);
    ctl::hover(bar, 10, 5);
    ctl::wheel(bar, 10, 5, true);
    EXPECT_TRUE(lows.empty());
    EXPECT_EQ(bar.KeyL, 0);
    ctl::hover(bar, 320, 5);
    ctl::wheel(bar, 320, 5, true);
    EXPECT_EQ(highs, (std::vector<long long>{1}));
    EXPECT_EQ(bar.KeyR, 1);
}

TEST_F(KeyBar, PaintShowsTheRangeBetweenTheBoxes)
{
    bar.Set_Zone(60, 60);
    QImage shot = ctl::shot(bar);
    QImage keys = KeyRangePicture::build(60, 60);
    EXPECT_EQ(shot.pixelColor(33 + 125, 14), keys.pixelColor(125, 14));
    EXPECT_EQ(shot.pixelColor(33 + 10, 14), keys.pixelColor(10, 14));
    EXPECT_EQ(shot.pixelColor(1, 5).alpha(), 255);   // low label box
    EXPECT_EQ(shot.pixelColor(320, 5).alpha(), 255); // high label box
}

} // namespace
