// The layer-mix parameter control: stepping rules, the wheel search, presses and the pop-up.
#include "ControlEvents.h"
#include "SharedLeds.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/ParameterLAY.h"
#include "controls/ParameterSeams.h"
#include "model/MtnClass.h"
#include "support/LoopTurns.h"

#include <gtest/gtest.h>

namespace {

// Fixture for a single layer-mix control. Its three callbacks are recorded here, so a test can
// tell a value that was merely stored from one that was sent to the host.
struct Lay : ::testing::Test {
    std::vector<long long> changed, ups;
    int pops = 0;
    void SetUp() override
    {
        // These preferences are static and outlive a test, so they are set again before each one.
        // Entry 2 at 0 goes with the linear drag that the pixel counts below rely on.
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
    }
    void TearDown() override
    {
        // The installed functions can hold references to locals of the test body, which are gone
        // by now. Removing them here also covers a test that stopped early at a failed ASSERT.
        ParameterSeams::installLayerValueText(nullptr);
        ParameterSeams::installLayerParameterCaption(nullptr);
        Declaration_Module::MtnOBJ.clear();
    }
    // Call this after Open and SetMinMax, so that nothing sent during set-up could be recorded.
    // Controls wired in the same test share the same vectors, so clear these before checking a
    // second control.
    void wire(ParameterLAY& c)
    {
        c.ValueChanged = [this](long long v) { changed.push_back(v); };
        c.Pop_Cnt = [this] { ++pops; };
        c.Mouse_UP = [this](long long v) { ups.push_back(v); };
    }
};

TEST_F(Lay, SteppingLeavesUnusedBandsInTheDirectionOfTheStep)
{
    // One step: the value before it, its direction, and the value it must land on.
    struct Case {
        long long from, step, to;
    };
    ParameterLAY c;
    c.resize(150, 78);
    c.CntType = 3;
    c.Domain = 0;
    c.ParamType = 98;
    c.Open();
    c.SetMinMax(0, 998, false);
    wire(c);
    // A step up from 37 skips 38 to 42 and lands on 43, and the step down from 43 returns to 37.
    // The step up from 255 lands on 0 although Max is 998, so this wrap does not depend on Max.
    for (Case k : {Case{37, 1, 43}, Case{127, 1, 129}, Case{132, 1, 252}, Case{255, 1, 0}, Case{43, -1, 37},
                   Case{129, -1, 127}, Case{252, -1, 132}}) {
        c.mValue = k.from;
        changed.clear();
        c.Increment(k.step);
        EXPECT_EQ(c.mValue, k.to) << k.from << " " << k.step;
        EXPECT_EQ(changed, (std::vector<long long>{k.to})) << k.from;
    }
    // A band move that would leave the range is refused, not sent.
    c.SetMinMax(38, 998, false);
    // The step down from 43 would land on 37, one below the Min of 38, so the value stays where it
    // is instead of being clamped to 38.
    c.mValue = 43;
    changed.clear();
    c.Increment(-1);
    EXPECT_EQ(c.mValue, 43);
    EXPECT_TRUE(changed.empty());
    // "LFO 2 Rate Control" (103) is a control source with the same bands; "LFO 2 Shape" (104)
    // has none.
    c.ParamType = 103;
    c.SetMinMax(0, 998, false);
    c.mValue = 37;
    c.Increment(1);
    EXPECT_EQ(c.mValue, 43);
    c.ParamType = 104;
    c.SetMinMax(0, 59, false);
    c.mValue = 37;
    c.Increment(1);
    EXPECT_EQ(c.mValue, 38);
}

TEST_F(Lay, AlgorithmIdAndKeyMapsAndOtherDomains)
{
    // The store has to exist before a key map can be filled. TearDown clears it, so later tests
    // start without one.
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    std::string km = "Strings";
    // Pads the seven-letter name with zero bytes to 22 bytes before it becomes the slot's data.
    km.resize(22, '\0');
    Declaration_Module::MtnOBJ->KeyMap[5].DATA = platform::ByteBuffer::fromString(km);
    ParameterLAY c;
    c.CntType = 0;
    c.ValueLabWidth = 170;
    c.Open();
    c.SetMinMax(0, 999, false);
    wire(c);
    c.ParamType = 300;
    c.Increment(1);
    EXPECT_EQ(c.mValue, 0); // an algorithm is chosen, never stepped: the value stays what it was
    EXPECT_TRUE(changed.empty());
    c.ParamType = 0;
    // The step from 4 lands on 5, the slot that was given a name above.
    c.mValue = 4;
    c.Increment(1);
    EXPECT_EQ(changed, (std::vector<long long>{5}));
    c.Domain = 7;
    c.ParamType = 98;
    c.mValue = 37;
    c.Increment(1);
    EXPECT_EQ(changed.back(), 38); // plain stepping outside the layer domain
}

TEST_F(Lay, WheelSearchSkipsValuesWithoutTextAndAlwaysEnds)
{
    ParameterLAY c;
    c.resize(150, 78);
    c.CntType = 3;
    c.Domain = 0;
    c.ParamType = 20;
    // The text function receives this index as its layer and ParamType as its parameter; both are
    // checked on each call.
    c.ControlIndex = 3;
    c.Open();
    c.SetMinMax(0, 10, false);
    wire(c);
    std::vector<long long> asked;
    ParameterSeams::installLayerValueText([&](int64_t layer, int64_t par, int64_t v) {
        asked.push_back(v);
        EXPECT_EQ(layer, 3);
        EXPECT_EQ(par, 20);
        return v % 3 == 0 ? std::to_string(v) : std::string();
    });
    // SetValue stores without calling ValueChanged, which is why only the wheel's result is in the
    // list below. From 3 the search passes 4 and 5, which have no text, and stops at 6.
    c.SetValue(3);
    ctl::wheel(c, 75, 30, true);
    EXPECT_EQ(changed, (std::vector<long long>{6}));
    c.SetValue(9);
    ctl::wheel(c, 75, 30, true); // 10 has no text: wraps to Min, which has one
    EXPECT_EQ(changed.back(), 0);
    // Starting at Max differs from reaching it during a search: from 9 the search wraps to 0, but
    // from 10 it does not begin, although 0 has a text.
    c.SetValue(10);
    size_t before = changed.size();
    ctl::wheel(c, 75, 30, true); // at Max: nothing
    EXPECT_EQ(changed.size(), before);
    // No value has a text: the search ends without a change.
    ParameterSeams::installLayerValueText([](int64_t, int64_t, int64_t) { return std::string(); });
    // Starts in mid-range so that both directions have candidates to try. The value must still be
    // 4 after each search has failed.
    c.SetValue(4);
    ctl::wheel(c, 75, 30, true);
    ctl::wheel(c, 75, 30, false);
    EXPECT_EQ(changed.size(), before);
    EXPECT_EQ(c.mValue, 4);
}

// The search gives the event loop a turn after each candidate without a text (three here,
// before 4 has one).
TEST_F(Lay, WheelSearchGivesATurnAfterEachValueWithoutText)
{
    ParameterLAY c;
    c.resize(150, 78);
    c.CntType = 3;
    c.Domain = 0;
    c.ParamType = 20;
    c.Open();
    c.SetMinMax(0, 10, false);
    wire(c);
    ParameterSeams::installLayerValueText(
        [](int64_t, int64_t, int64_t v) { return v == 4 ? std::string("four") : std::string(); });
    c.SetValue(0);
    const int turns = testsupport::turnsDuring([&] { ctl::wheel(c, 75, 30, true); });
    EXPECT_EQ(changed, (std::vector<long long>{4}));
    EXPECT_EQ(turns, 3);
}

TEST_F(Lay, ColumnHeaderWheelWrapsToTwoAndEnds)
{
    ParameterLAY h;
    h.resize(130, 19);
    h.CntType = 0;
    h.Align = 2;
    h.Domain = 99;
    h.ValueLabWidth = 130;
    h.Open();
    h.SetMinMax(0, 500, false);
    wire(h);
    // Only 4 and 76 have a caption. From 498 the search finds none up to Max, and getting 4 rather
    // than 76 shows that it resumes at the low end and runs upward.
    ParameterSeams::installLayerParameterCaption([](int64_t n) { return n == 4 || n == 76 ? "P" + std::to_string(n) : std::string(); });
    h.SetValue(498);
    ctl::wheel(h, 10, 10, true);
    EXPECT_EQ(changed, (std::vector<long long>{4}));
    EXPECT_EQ(h.mValue, 4); // PutValue stores the value
    h.SetValue(500);
    ctl::wheel(h, 10, 10, true);
    EXPECT_EQ(changed.size(), 1u);
    ParameterSeams::installLayerParameterCaption([](int64_t) { return std::string(); });
    h.SetValue(10);
    ctl::wheel(h, 10, 10, true);
    EXPECT_EQ(changed.size(), 1u);
}

// The two setters treat an out-of-range value differently: SetValue pulls 132 down to 127, while
// PutValue drops it and reports nothing. A value in range is both stored and sent by PutValue.
TEST_F(Lay, SetValueClampsAndPutValueChecks)
{
    ParameterLAY c;
    c.resize(150, 78);
    c.CntType = 3;
    c.Open();
    c.SetMinMax(0, 127, false);
    wire(c);
    c.SetValue(132);
    EXPECT_EQ(c.mValue, 127);
    EXPECT_EQ(c.nValue, 127);
    c.PutValue(132);
    EXPECT_TRUE(changed.empty());
    c.PutValue(64);
    EXPECT_EQ(changed, (std::vector<long long>{64}));
    EXPECT_EQ(c.mValue, 64);
}

TEST_F(Lay, KnobPressOnlyOnTheKnobAndLinearDrag)
{
    ParameterLAY c;
    c.resize(150, 78);
    c.CntType = 3;
    c.Open();
    c.SetMinMax(0, 10, false);
    wire(c);
    EXPECT_EQ(c.KnLeft, 50);
    EXPECT_FALSE(ctl::press(c, 20, 30));
    c.SetValue(3);
    EXPECT_TRUE(ctl::press(c, 75, 40));
    // 30 / 15 gives two steps, so the value goes from 3 to 5.
    ctl::drag(c, 75, 10); // 30 pixels up, 15 a step
    EXPECT_EQ(changed.back(), 5);
    ctl::release(c, 75, 10);
}

TEST_F(Lay, KnobFramesSliderThumbAndScaleFollowTheValue)
{
    ParameterLAY knob;
    knob.resize(150, 78);
    knob.CntType = 3;
    knob.Open();
    knob.SetMinMax(0, 10, false);
    // The frame grows in proportion to the value: 5 of 10 gives 27 of 54.
    for (auto [value, frame] : {std::pair<long long, long long>{0, 0}, {5, 27}, {10, 54}}) {
        knob.SetValue(value);
        (void)knob.grab();
        EXPECT_EQ(knob.KnobIndex, frame) << value;
    }

    // A vertical slider with a 100-pixel zone: 57 pixels of travel for 0 to 127.
    ParameterLAY slider;
    slider.resize(40, 200);
    slider.CntType = 4;
    slider.Open();
    // KnTop is known only after Open, so the height is set a second time here. The 116 pixels
    // below KnTop leave a zone of 100.
    slider.resize(40, int(slider.KnTop) + 116);
    slider.SetMinMax(0, 127, false);
    ASSERT_EQ(slider.SliderZone, 100);
    slider.SetValue(127);
    EXPECT_NEAR(slider.thumbOffsetV() + 1, 1.0, 1e-4);
    slider.SetValue(0);
    EXPECT_NEAR(slider.thumbOffsetV() + 1, 58.0, 1e-4);
    // The scale: marks 3.75 pixels apart from 23 below the top, the orange one at the middle.
    const QImage shot = slider.grab().toImage();
    // Looks one row above and below the expected height, so a mark drawn a pixel off through
    // rounding still counts.
    auto orangeNear = [&](int y) {
        for (int yy = y - 1; yy <= y + 1; ++yy)
            for (int x = int(slider.KnLeft) + 19; x <= int(slider.KnLeft) + 25; ++x)
                if (shot.pixelColor(x, yy) == QColor(255, 167, 79))
                    return true;
        return false;
    };
    // 30 / 3.75 is 8, so this is the eighth mark after the first. The check at 15 pixels hits the
    // fourth, which must not be orange.
    EXPECT_TRUE(orangeNear(int(slider.KnTop) + 23 + 30));
    EXPECT_FALSE(orangeNear(int(slider.KnTop) + 23 + 15));
}

TEST_F(Lay, ValueBoxClickDragAndRelease)
{
    ParameterLAY b;
    b.resize(100, 30);
    b.CntType = 5;
    b.Align = 0;
    b.ValueLabWidth = 60;
    b.Open();
    b.SetMinMax(0, 100, false);
    wire(b);
    // The box is centred: (100 - 60) / 2 = 20.
    EXPECT_EQ(b.KnLeft, 20);
    EXPECT_EQ(b.KnTop, 13);
    b.SetValue(10);
    EXPECT_FALSE(ctl::press(b, 10, 20)); // left of the box
    EXPECT_TRUE(ctl::press(b, 30, 20));
    // A release without a move counts as a click: it asks for the pop-up and does not call
    // Mouse_UP, as the single entry in ups shows at the end.
    ctl::release(b, 30, 20);
    EXPECT_EQ(pops, 1);
    EXPECT_TRUE(ctl::press(b, 30, 20));
    // Each pixel to the right is one step, from 10 to 15, and each is sent as it happens. Mouse_UP
    // then gets the final value once.
    for (int x = 31; x <= 35; ++x)
        ctl::drag(b, x, 20);
    ctl::release(b, 35, 20);
    EXPECT_EQ(changed, (std::vector<long long>{11, 12, 13, 14, 15}));
    EXPECT_EQ(ups, (std::vector<long long>{15}));
}

TEST_F(Lay, LedTogglesOnReleaseAndPopupUsesTheLayerLists)
{
    ParameterLAY led;
    led.resize(81, 14);
    led.CntType = 1;
    led.Align = 1;
    led.Open();
    wire(led);
    EXPECT_EQ(led.KnLeft, 81 - Visual_Par_Module::ledSwitchSize().width()); // the red LED's width
    // An LED has this Max without any SetMinMax call.
    EXPECT_EQ(led.Max, 1);
    EXPECT_FALSE(ctl::press(led, 10, 8));
    EXPECT_TRUE(ctl::press(led, 70, 8));
    ctl::release(led, 70, 8);
    EXPECT_EQ(changed, (std::vector<long long>{1}));
    // The LED is the shared red LED of its value, at (KnLeft, KnTop).
    QImage shot(led.size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it needs a known background before anything is
    // compared.
    shot.fill(Qt::black);
    led.render(&shot);
    EXPECT_EQ(ledcheck::missedPixels(shot, Visual_Par_Module::led(Visual_Par_Module::kLedRed, 1), int(led.KnLeft), int(led.KnTop)), 0);
    // Centred (Align 0): a press takes 20 x 13 pixels from the LED's corner, but only a release
    // on the LED's own picture toggles it.
    ParameterLAY mid;
    mid.resize(81, 40);
    mid.CntType = 1;
    mid.Align = 0;
    mid.Open();
    wire(mid);
    // Drops the entry left by the first LED, since both controls report into the same list.
    changed.clear();
    EXPECT_EQ(mid.KnLeft, 40);
    EXPECT_EQ(mid.KnTop, 15);
    // The press area starts at (40, 15) and excludes its far edges: x 60 and y 28 miss, while (59,
    // 27) is the last pixel that hits.
    EXPECT_FALSE(ctl::press(mid, 60, 20));
    EXPECT_FALSE(ctl::press(mid, 50, 28));
    EXPECT_TRUE(ctl::press(mid, 59, 27));
    ctl::release(mid, 59, 27);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(ctl::press(mid, 42, 17));
    ctl::release(mid, 42, 17);
    EXPECT_EQ(changed, (std::vector<long long>{1}));
    ParameterSeams::PopupRequest seen;
    ParameterSeams::installValuePopup([&](const ParameterSeams::PopupRequest& r) { seen = r; });
    led.PopCnt(0, 0);
    EXPECT_EQ(seen.code, ""); // an LED opens nothing
    ParameterLAY k;
    k.resize(150, 78);
    k.CntType = 3;
    k.ValueLabWidth = 100;
    k.ParamType = 76;
    k.Open();
    // The control's own position counts towards the pop-up's: top is 200 + 20 = 220.
    k.move(10, 20);
    k.PopCnt(100, 200);
    EXPECT_EQ(seen.code, "LMX");
    EXPECT_EQ(seen.index, 76);
    EXPECT_EQ(seen.width, 140);
    EXPECT_EQ(seen.left, 150);
    EXPECT_EQ(seen.top, 220);
    // TearDown does not remove this one, and it refers to the local request, so it must go before
    // the test returns.
    ParameterSeams::installValuePopup(nullptr);
}

} // namespace
