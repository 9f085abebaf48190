// The sequence-length bar: arrows step once and report their press and release, the track pages,
// the thumb drags with its middle under the pointer, the wheel steps, a contextual click only
// reports itself, and the picture is composed again only when something it shows changed.
#include "ControlEvents.h"
#include "controls/CCSeqWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Int = SQ_ScrollClass::Int;

struct LengthBar : ::testing::Test {
    SQ_ScrollClass bar{nullptr};
    std::vector<std::string> events;

    void SetUp() override
    {
        bar.Orient = 1;
        bar.Max = 63;
        bar.LargeChange = 2;
        bar.setBounds(0, 0, 200, 18);
        bar.Changed = [this] { events.push_back("changed " + std::to_string(bar.Value)); };
        bar.Arrow_Start = [this](Int d) { events.push_back("arrow " + std::to_string(d)); };
        bar.Arrow_Stop = [this] { events.push_back("arrow stop"); };
        bar.On_mouseDown = [this] { events.push_back("down"); };
        bar.On_mouseUp = [this] { events.push_back("up"); };
        bar.On_mouseWheel = [this] { events.push_back("wheel"); };
        bar.Pop_up = [this](Int x, Int y) { events.push_back("pop " + std::to_string(x) + "," + std::to_string(y)); };
        bar.GetCaption = [this] { return std::to_string(bar.Value + 1); };
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(LengthBar, TheNearArrowAtTheBottomShowsItsPressButChangesNothing)
{
    ctl::press(bar, 17, 9); // the last pixel of the near arrow
    EXPECT_EQ(take(), (V{"down", "arrow -1"}));
    EXPECT_EQ(bar.Down_DEC, 1);
    EXPECT_EQ(bar.Value, 0);
    ctl::release(bar, 17, 9);
    EXPECT_EQ(take(), (V{"up", "arrow stop"}));
    EXPECT_EQ(bar.Down_DEC, 0);

    ctl::press(bar, 190, 9); // the far arrow: one step, however long it is held
    EXPECT_EQ(take(), (V{"down", "arrow 1", "changed 1"}));
    EXPECT_EQ(bar.Down_INC, 1);
    ctl::release(bar, 190, 9);
    EXPECT_EQ(take(), (V{"up", "arrow stop"}));
    EXPECT_EQ(bar.Down_INC, 0);
}

TEST_F(LengthBar, TheTrackPagesAndItsFirstPixelBeforeTheFarArrowIsTrack)
{
    // S - 18 = 182 is the far arrow picture's first pixel, but counts as the track.
    ctl::press(bar, 182, 9);
    EXPECT_EQ(take(), (V{"down", "changed 2"}));
    ctl::release(bar, 182, 9);
    EXPECT_EQ(take(), V{}) << "a track press is not captured";
    bar.SetPosition(62, false);
    EXPECT_EQ(take(), V{});
    ctl::press(bar, 182, 9); // past the thumb (120 to 180 at 62): paged, at most to the top
    ctl::release(bar, 182, 9);
    EXPECT_EQ(bar.Value, 63);
    take();
    ctl::press(bar, 20, 9); // before the thumb
    EXPECT_EQ(take(), (V{"down", "changed 61"}));
}

TEST_F(LengthBar, TheThumbFollowsThePointerByItsMiddleAndReportsEveryNewValue)
{
    // r = (200 - 96) / 63 in single precision; the thumb starts at 18 + trunc(Value x r).
    const float r = float(104.0 / 63.0);
    EXPECT_EQ(bar.CalculateTop(), 18);
    ctl::press(bar, 50, 9);
    EXPECT_TRUE(bar.DragON);
    EXPECT_EQ(take(), V{"down"});
    ctl::drag(bar, 148, 9);
    const Int expected = Int(std::trunc(float(148 - 48) / r));
    EXPECT_EQ(bar.Value, expected);
    EXPECT_EQ(take(), V{"changed " + std::to_string(expected)});
    ctl::drag(bar, 148, 9);
    EXPECT_EQ(take(), V{}) << "the same value again";
    EXPECT_EQ(bar.CalculateTop(), 18 + Int(std::trunc(double(expected) * double(r))));
    ctl::release(bar, 148, 9);
    EXPECT_EQ(take(), V{}) << "no release event after the thumb";
}

TEST_F(LengthBar, TheWheelStepsByOneAndAContextualClickOnlyReportsItself)
{
    bar.SetPosition(10, false);
    ctl::wheel(bar, 100, 9, false); // away from the user
    EXPECT_EQ(take(), (V{"wheel", "changed 11"}));
    ctl::wheel(bar, 100, 9, true);
    EXPECT_EQ(take(), (V{"wheel", "changed 10"}));
    ctl::press(bar, 190, 9, Qt::RightButton);
    ctl::release(bar, 190, 9, Qt::RightButton);
    EXPECT_EQ(take(), V{"pop 190,9"});
    EXPECT_EQ(bar.Value, 10);
    EXPECT_EQ(bar.Down_INC, 0);
}

TEST_F(LengthBar, ThePictureIsComposedAgainOnlyWhenWhatItShowsChanged)
{
    const qint64 first = bar.picture().cacheKey();
    bar.setSize(200); // the length it has
    EXPECT_EQ(bar.picture().cacheKey(), first);
    bar.setBounds(0, 0, 200, 18); // the bounds it has: composed anyway
    const qint64 second = bar.picture().cacheKey();
    EXPECT_NE(second, first);
    bar.SetPosition(0, true); // the value it has
    EXPECT_EQ(bar.picture().cacheKey(), second);
    EXPECT_EQ(take(), V{});
    bar.SetPosition(15, false);
    EXPECT_NE(bar.picture().cacheKey(), second);
    // The caption patch (30 x 11 at thumb + 15, 2) shows on the thumb.
    const int patch = int(bar.CalculateTop()) + 15;
    EXPECT_EQ(bar.picture().pixelColor(patch, 2), QColor(0x57, 0x57, 0x57));
    EXPECT_EQ(bar.picture().pixelColor(patch + 29, 12), QColor(0x57, 0x57, 0x57));
}

TEST_F(LengthBar, BoundsAndLengthAreTakenAsGivenDownToNothing)
{
    bar.setBounds(5, 6, 0, 0);
    EXPECT_EQ(bar.geometry(), QRect(5, 6, 0, 0)) << "setBounds";
    bar.setBounds(0, 0, 200, 18);
    bar.setSize(0);
    EXPECT_EQ(bar.size(), QSize(0, 18)) << "setSize";
    EXPECT_FALSE(bar.picture().isNull()); // still composed
}

// The step scroller's unit is its track over the first-step positions, whatever their number.
TEST(StepScroller, TheUnitIsTheTrackOverThePositions)
{
    StepScroll_Class sc(nullptr);
    sc.resize(323, 18);
    sc.setSeq_Length(10, 9);
    EXPECT_FLOAT_EQ(sc.scUnit(), 29.9f);
    sc.setSeq_Length(0, -1); // nothing to scroll: no position at all
    EXPECT_TRUE(std::isinf(sc.scUnit()));
}

// A lane's activity meter holds the value it is given, and draws a full column for 127.
TEST(ActivityMeter, HoldsTheValueGivenAndFillsFromItsLevelDown)
{
    ccIndClass meter(nullptr);
    for (Int v : {Int(0), Int(127), Int(200), Int(-3)}) {
        meter.setValue(v);
        EXPECT_EQ(meter.Value, v);
    }
    meter.setValue(127);
    const QImage picture = meter.picture();
    EXPECT_EQ(picture.pixelColor(1, 2), QColor(0xC4, 0xC4, 0xC4));
    EXPECT_EQ(picture.pixelColor(0, 2), QColor(0x62, 0x62, 0x62));
    meter.setValue(0);
    EXPECT_EQ(meter.picture().pixelColor(1, 100), QColor(0x1A, 0x1A, 0x1A));
}
