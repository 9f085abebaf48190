// The zone velocity-range bar.
#include "ControlEvents.h"
#include "model/Win_Manage_Module.h"
#include "controls/ZoneVelClass.h"

#include <gtest/gtest.h>

namespace {

struct VelBar : ::testing::Test {
    ZoneVelClass bar;
    std::vector<long long> tops, bottoms;
    int clicks = 0;
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control[0] = 1;
        bar.ValueChangedT = [this](long long v) { tops.push_back(v); };
        bar.ValueChangedB = [this](long long v) { bottoms.push_back(v); };
        bar.Click = [this] { ++clicks; };
    }
};

TEST_F(VelBar, BandRowsFollowTheRange)
{
    bar.Set_Zone(1, 127);
    QImage col = bar.f_SetVelZone();
    EXPECT_EQ(col.pixelColor(10, 0), QColor(116, 116, 116));
    EXPECT_EQ(col.pixelColor(1, 1), QColor(121, 145, 162));
    EXPECT_EQ(col.pixelColor(1, 127), QColor(121, 145, 162));
    EXPECT_EQ(col.pixelColor(10, 128), QColor(53, 53, 53));
    bar.Set_Zone(64, 64);
    col = bar.f_SetVelZone();
    EXPECT_EQ(col.pixelColor(10, 64), QColor(121, 145, 162));
    EXPECT_EQ(col.pixelColor(10, 63), QColor(53, 53, 53));
    EXPECT_EQ(col.pixelColor(10, 65), QColor(53, 53, 53));
    bar.Set_Zone(80, 20);
    col = bar.f_SetVelZone();
    for (int y = 1; y < 129; ++y)
        ASSERT_EQ(col.pixelColor(10, y), QColor(53, 53, 53)) << y;
    QImage shot = ctl::shot(bar);
    EXPECT_EQ(shot.pixelColor(10, 15), QColor(116, 116, 116)); // the column at (0, 15)
}

TEST_F(VelBar, DragUpRaisesAndEndsNeverCross)
{
    bar.Set_Zone(20, 100);
    EXPECT_TRUE(ctl::press(bar, 30, 20));
    ctl::drag(bar, 30, 10);
    EXPECT_EQ(bar.VelT, 110);
    ctl::drag(bar, 30, 110); // 10: below the bottom end, refused
    EXPECT_EQ(bar.VelT, 110);
    ctl::drag(bar, 30, 100);
    EXPECT_EQ(bar.VelT, 20);
    ctl::drag(bar, 30, 140);
    EXPECT_EQ(bar.VelT, 20);
    EXPECT_EQ(tops, (std::vector<long long>{110, 20}));
    ctl::release(bar, 30, 140);
    EXPECT_TRUE(ctl::press(bar, 30, 135));
    ctl::drag(bar, 30, 140);
    EXPECT_EQ(bar.VelB, 15);
    ctl::drag(bar, 30, 400);
    EXPECT_EQ(bar.VelB, 1);
}

TEST_F(VelBar, WheelTakesTheBottomToZeroButNoLower)
{
    bar.Set_Zone(1, 100);
    ctl::hover(bar, 30, 135);
    EXPECT_EQ(bar.BorT, "B");
    ctl::wheel(bar, 30, 135, false); // down one step from 1
    EXPECT_EQ(bar.VelB, 0);
    ctl::wheel(bar, 30, 135, false); // and no lower
    EXPECT_EQ(bar.VelB, 0);
    for (long long v : bottoms)
        EXPECT_GE(v, 0);
    EXPECT_EQ(bottoms.front(), 0);
    ctl::wheel(bar, 30, 135, true);
    EXPECT_EQ(bar.VelB, 1);
    ctl::hover(bar, 30, 16);
    EXPECT_EQ(bar.BorT, "T");
    ctl::wheel(bar, 30, 16, true);
    EXPECT_EQ(bar.VelT, 101);
    ctl::hover(bar, 30, 80);
    ctl::wheel(bar, 30, 80, true);
    EXPECT_EQ(bar.VelT, 101);
}

// The wheel nudges the end last hovered, and only with the pointer still on that end's box: before
// any move nothing moves; after a hover over the top a turn over the bottom box, and after a hover
// over the bottom a turn between the boxes, are refused.
TEST_F(VelBar, TheWheelNudgesTheHoveredEndOnlyWhereItsBoxIs)
{
    bar.Set_Zone(20, 100);
    ctl::wheel(bar, 30, 135, true);
    EXPECT_EQ(bar.VelB, 20) << "no move before: nothing is hovered";
    ctl::hover(bar, 30, 16);
    ctl::wheel(bar, 30, 135, true);
    EXPECT_EQ(bar.VelB, 20) << "a turn over the bottom box after a hover over the top";
    EXPECT_EQ(bar.VelT, 100);
    ctl::hover(bar, 30, 135);
    ctl::wheel(bar, 30, 80, true);
    EXPECT_EQ(bar.VelB, 20) << "a turn between the boxes after a hover over the bottom";
    EXPECT_EQ(bar.VelT, 100);
    EXPECT_TRUE(bottoms.empty());
    ctl::wheel(bar, 30, 135, true);
    EXPECT_EQ(bar.VelB, 21) << "a turn over the bottom box after a hover over it";
}

TEST_F(VelBar, PressZones)
{
    EXPECT_FALSE(ctl::press(bar, 30, 18));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ctl::press(bar, 30, 19));
    EXPECT_FALSE(ctl::press(bar, 30, 33));
    EXPECT_FALSE(ctl::press(bar, 30, 129));
    EXPECT_TRUE(ctl::press(bar, 30, 145));
    EXPECT_FALSE(ctl::press(bar, 30, 146));
    EXPECT_EQ(clicks, 1);
}

// A new bar shows no range of its own: both ends are 0 until a host sets the zone's.
TEST_F(VelBar, ANewBarHoldsZeroAtBothEnds)
{
    ZoneVelClass fresh;
    EXPECT_EQ(fresh.VelB, 0);
    EXPECT_EQ(fresh.VelT, 0);
    EXPECT_EQ(fresh.mValueB, 0);
    EXPECT_EQ(fresh.mValueT, 0);
    EXPECT_EQ(fresh.nValue, 0);
}

TEST(VelBarNumbers, CentredByFixedWidth)
{
    EXPECT_EQ(ZoneVelClass::numberLeft("127"), 31);
    EXPECT_EQ(ZoneVelClass::numberLeft("64"), 34);
    EXPECT_EQ(ZoneVelClass::numberLeft("9"), 37);
}

} // namespace
