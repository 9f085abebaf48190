// The setup parameter canvas: layout, scales, value operations and mouse and wheel input.
#include "ControlEvents.h"
#include "model/Win_Manage_Module.h"
#include "controls/ParameterSTP.h"
#include "controls/ParameterSeams.h"
#include "controls/Visual_Par_Module.h"

#include <gtest/gtest.h>

namespace {

// Drives one canvas control through its kinds, chosen by CntType, and checks its layout numbers,
// the values it reports and its requests for an entry or a menu. Size, kind and range are set
// before Open, and layout results such as KnLeft are read after it. The fixture plays the owner:
// wire routes the control's callbacks into a value list and three counters, where simulated
// presses, drags and wheel turns leave their trace. The bevel and value surface tests at the end
// need neither callbacks nor preferences and do without the fixture.
struct Stp : ::testing::Test {
    std::vector<long long> changed;
    int pops = 0, menus = 0, rights = 0;
    void SetUp() override
    {
        // Pref_Control is static and the knob test switches entry 2 to 1, so both entries are set
        // again before each test; otherwise results would depend on the run order.
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
    }
    void wire(ParameterSTP& c)
    {
        // The lambdas hold the fixture, which outlives the controls local to a test body. Controls
        // wired in the same test share one list, so it has to be cleared between them.
        c.ValueChanged = [this](long long v) { changed.push_back(v); };
        c.Pop_Cnt = [this] { ++pops; };
        c.ShowMenu = [this] { ++menus; };
        c.Right_Click = [this] { ++rights; };
    }
};

TEST_F(Stp, RiffSliderLayoutAndDragMapping)
{
    ParameterSTP s;
    s.resize(361, 24);
    s.CntType = 2;
    s.Align = 1;
    s.HasBevel = true;
    s.SliderSize = 280;
    s.ValueLabWidth = 60;
    s.Min = 20;
    s.Max = 400;
    s.Open();
    wire(s);
    EXPECT_EQ(s.KnLeft, 81);
    EXPECT_EQ(s.CapLeft, 17);
    EXPECT_EQ(s.KnTop, 0);
    EXPECT_EQ(s.SliderZone, 280);
    // The travel is the 280 pixel slider less 43, so 237 pixels cover the 380 values from 20 to
    // 400, about 1.6 a pixel.
    EXPECT_NEAR(s.Range, 380.0 / 237.0, 1e-5);
    EXPECT_EQ(s.GetValueH(121), 180);
    EXPECT_FALSE(ctl::press(s, 50, 5)); // left of the track
    EXPECT_TRUE(ctl::press(s, 120, 5));
    EXPECT_EQ(s.DownB, 1);
    // The mouse x counts from the control's edge and GetValueH from the track's: 202 - 81 = 121,
    // the position checked above, so both give 180.
    ctl::drag(s, 202, 5);
    EXPECT_EQ(changed.back(), 180);
    ctl::drag(s, 90, 5);
    EXPECT_EQ(changed.back(), 20); // limited to Min
    ctl::drag(s, 2000, 5);
    EXPECT_EQ(changed.back(), 400);
    ctl::release(s, 2000, 5);
    EXPECT_EQ(s.DownB, 0);
}

TEST_F(Stp, ShortSlidersAndEmptyRangesDoNotDivideByZero)
{
    ParameterSTP s;
    s.resize(100, 24);
    s.CntType = 2;
    s.SliderSize = 43;
    s.Open();
    s.SetMinMax(0, 10, false);
    // A slider of 43 pixels has 43 - 43 = 0 pixels of travel, so the scale is held at 0 instead of
    // being divided out.
    EXPECT_EQ(s.Range, 0.0f);
    EXPECT_EQ(s.GetValueH(80), 0);
    EXPECT_EQ(s.thumbOffsetH(), 0.0);
    ctl::shot(s);
    ParameterSTP k;
    k.resize(60, 80);
    k.CntType = 3;
    k.Min = k.Max = 5;
    k.Open();
    EXPECT_EQ(k.knobAngle(), 0.0);
    // An empty range gives 0 here, not the 5 that Min and Max share.
    EXPECT_EQ(k.GetValueK(10, 10), 0);
    ctl::shot(k);
}

TEST_F(Stp, ValueBoxClickOpensTheEntryAndDragStepsOnePerPixel)
{
    ParameterSTP b;
    b.resize(80, 24);
    b.CntType = 5;
    b.Align = 1;
    b.HasBevel = true;
    b.ValueLabWidth = 40;
    b.Min = 1;
    b.Max = 100;
    b.Caption = "Start";
    b.Open();
    wire(b);
    EXPECT_EQ(b.KnLeft, 40);
    b.SetValue(10);
    EXPECT_FALSE(ctl::press(b, 30, 5)); // on the caption
    EXPECT_TRUE(ctl::press(b, 50, 5));
    // Press and release at one point with no move between them ask for the entry and report no
    // value.
    ctl::release(b, 50, 5);
    EXPECT_EQ(pops, 1);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(ctl::press(b, 50, 5));
    ctl::drag(b, 57, 5);
    EXPECT_EQ(changed.back(), 17);
    ctl::release(b, 50, 5); // back at the press point after a drag: no entry
    EXPECT_EQ(pops, 1);
}

TEST_F(Stp, SetValuePutValueIncrementAndTheLed)
{
    ParameterSTP led;
    led.resize(30, 24);
    led.CntType = 1;
    led.Align = 1;
    led.Open();
    wire(led);
    // The LED ignores the limits it is given and keeps 0 and 1.
    led.SetMinMax(5, 9, true);
    EXPECT_EQ(led.Min, 0);
    EXPECT_EQ(led.Max, 1);
    led.SetValue(1);
    EXPECT_EQ(led.ValueLabel, "ON");
    // The press is placed from KnLeft because Open works out where the LED stands; the click flips
    // the 1 to 0.
    EXPECT_TRUE(ctl::press(led, static_cast<int>(led.KnLeft) + 2, 6));
    ctl::release(led, static_cast<int>(led.KnLeft) + 2, 6);
    EXPECT_EQ(changed, (std::vector<long long>{0}));
    EXPECT_FALSE(ctl::press(led, 0, 6));

    ParameterSTP box;
    box.resize(40, 24);
    box.CntType = 5;
    box.Min = 0;
    box.Max = 99;
    box.Open();
    wire(box);
    // Drops the 0 the LED reported, as both controls write to this list.
    changed.clear();
    // A value out of range is dropped, not limited: 100 is over Max 99 and nothing is reported,
    // whereas SetValue below turns 150 into 99.
    box.PutValue(100);
    EXPECT_TRUE(changed.empty());
    box.PutValue(99);
    EXPECT_EQ(changed, (std::vector<long long>{99}));
    EXPECT_EQ(box.mValue, 0); // PutValue stores nothing
    // Limited to the range: shown as the control holds it, and one step brings it back down.
    box.SetValue(150);
    EXPECT_EQ(box.mValue, 99);
    // 99 + 1 leaves the range, so the list keeps its single entry.
    box.Increment(1);
    EXPECT_EQ(changed.size(), 1u);
    box.Increment(-1);
    EXPECT_EQ(changed, (std::vector<long long>{99, 98}));
    box.SetValue(-5);
    EXPECT_EQ(box.mValue, 0);
    EXPECT_EQ(box.nValue, 0);
    changed.clear();
    // In kind 6 a step is stored in mValue and not reported, the reverse of PutValue in kind 5
    // above.
    box.CntType = 6;
    box.SetValue(50);
    box.Increment(1);
    EXPECT_EQ(box.mValue, 51);
    EXPECT_TRUE(changed.empty());
}

TEST_F(Stp, LinearKnobStepsByMaxAndRotaryKnobHoldsItsEndStops)
{
    ParameterSTP k;
    k.resize(60, 80);
    k.CntType = 3;
    k.Min = 0;
    k.Max = 127;
    k.Open();
    wire(k);
    k.SetValue(50);
    EXPECT_TRUE(ctl::press(k, 30, 40));
    ctl::drag(k, 30, 30);
    EXPECT_EQ(changed.back(), 60); // one step a pixel up
    ctl::drag(k, 35, 30);
    EXPECT_EQ(changed.back(), 65); // and right
    ctl::release(k, 35, 30);
    k.SetMinMax(0, 30, false);
    k.SetValue(10);
    ctl::press(k, 30, 40);
    // Ten pixels up at two pixels a step make five steps: 10 + 5 = 15.
    ctl::drag(k, 30, 30);
    EXPECT_EQ(changed.back(), 15); // 2 pixels a step below 60
    ctl::release(k, 30, 30);

    // With entry 2 set, the value follows the pointer's angle around the knob instead of the
    // distance dragged.
    Win_Manage_Module::Pref_Control[2] = 1;
    k.SetMinMax(0, 100, false);
    k.SetValue(100);
    changed.clear();
    ctl::press(k, 30, 40);
    // From 100 a jump into the lower half is refused, so the knob cannot flip from one end stop to
    // the other.
    ctl::drag(k, 5, 40); // left of the centre: the lower half, across the dead zone
    EXPECT_TRUE(changed.empty());
    ctl::drag(k, 30, 2); // straight up: the middle is taken
    EXPECT_EQ(changed.back(), 50);
    ctl::release(k, 30, 2);
    // A click on the value band opens the entry.
    ctl::press(k, 30, 70);
    ctl::release(k, 30, 70);
    EXPECT_EQ(pops, 1);
}

TEST_F(Stp, VerticalSliderBottomOpensTheEntryAndWheelNeedsASetIndex)
{
    ParameterSTP v;
    v.resize(40, 160);
    v.CntType = 4;
    v.Min = 0;
    v.Max = 100;
    v.ValueLabWidth = 40;
    v.Open();
    wire(v);
    EXPECT_EQ(v.SliderZone, 160 - 14 - 16);
    EXPECT_TRUE(ctl::press(v, 20, 155));
    // y 155 lies in the 14 pixel value band that starts at 146, so this drag moves nothing. The
    // release back at the press point still opens the entry, unlike the value box, where a drag
    // cancels it.
    ctl::drag(v, 20, 40);
    EXPECT_TRUE(changed.empty());
    ctl::release(v, 20, 155);
    EXPECT_EQ(pops, 1);
    v.SetValue(50);
    v.ControlIndex = 2; // a member of a control set
    ctl::wheel(v, 20, 50, true);
    EXPECT_EQ(changed.back(), 51);
    v.ControlIndex = -1;
    ctl::wheel(v, 20, 50, true);
    EXPECT_EQ(changed.size(), 1u);
    // The press returns false although Right_Click has run, so the result does not tell whether a
    // callback was called.
    EXPECT_FALSE(ctl::press(v, 20, 50, Qt::RightButton));
    EXPECT_EQ(rights, 1);
}

TEST_F(Stp, AWheelTurnLeavesACanvasOutsideAControlSetAlone)
{
    ParameterSTP box;
    box.resize(40, 24);
    box.CntType = 5;
    box.Min = 0;
    box.Max = 99;
    box.Open();
    wire(box);
    box.SetValue(10);
    ctl::wheel(box, 20, 10, true);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(box.mValue, 10);
    // Index 0 already counts as belonging to a set, so a check for a non-zero index would shut out
    // that member.
    box.ControlIndex = 0;
    ctl::wheel(box, 20, 10, true);
    EXPECT_EQ(changed, (std::vector<long long>{11}));
}

TEST_F(Stp, MenuBoxAsksForTheMenuAndPopupGoesThroughTheHook)
{
    ParameterSTP m;
    m.resize(100, 34);
    m.CntType = 0;
    m.ValueLabWidth = 80;
    m.Open();
    wire(m);
    EXPECT_EQ(m.LabP.size(), QSize(80, 18));
    EXPECT_FALSE(ctl::press(m, 10, 10)); // caption line
    // The box is 18 of the 34 pixels high, so y 20 falls in it and y 10 does not. Only the menu
    // counter tells the two presses apart, as both return false.
    EXPECT_FALSE(ctl::press(m, 10, 20));
    EXPECT_EQ(menus, 1);
    ParameterSeams::PopupRequest seen;
    // The hook is shared by all controls and holds the local seen by reference, so it must be
    // removed before this test ends.
    ParameterSeams::installValuePopup([&](const ParameterSeams::PopupRequest& r) { seen = r; });
    m.ControlIndex = 2;
    m.move(30, 40);
    m.PopCnt(100, 200);
    EXPECT_EQ(seen.code, "STP");
    EXPECT_EQ(seen.index, 2);
    EXPECT_EQ(seen.width, 120);
    EXPECT_EQ(seen.left, 100 + 30 + 40);
    // The given 200 plus the control's own y of 40.
    EXPECT_EQ(seen.top, 240);
    m.SetMinMax(0, 10, false);
    // The pop-up answers through apply after PopCnt has returned, and the number reaches the owner
    // through ValueChanged.
    seen.apply(7);
    EXPECT_EQ(changed.back(), 7);
    ParameterSeams::installValuePopup(nullptr);
    m.PopCnt(0, 0); // no pop-up installed: nothing happens
}

TEST(StpBevel, RowsAndCorners)
{
    QImage b = ParameterCanvas::bevel(40, 14);
    EXPECT_EQ(b.pixelColor(10, 0), QColor(70, 62, 64));
    EXPECT_EQ(b.pixelColor(10, 5), QColor(20, 20, 20));
    EXPECT_EQ(b.pixelColor(10, 10), QColor(35, 35, 35));
    EXPECT_EQ(b.pixelColor(10, 11), QColor(29, 29, 29));
    EXPECT_EQ(b.pixelColor(10, 13), QColor(118, 103, 107));
    // The corner pixels are fully transparent, so what lies behind the bevel shows there.
    EXPECT_EQ(b.pixelColor(0, 13).alpha(), 0);
    EXPECT_EQ(b.pixelColor(39, 0).alpha(), 0);
}

TEST(StpValueBox, SlidersWithoutBevelStandOnTheSharedValueSurface)
{
    const QImage* surface = Visual_Par_Module::surface(0);
    ASSERT_NE(surface, nullptr);
    ParameterSTP h;
    h.resize(361, 24);
    h.CntType = 2;
    h.Align = 1;
    h.SliderSize = 280;
    h.ValueLabWidth = 60;
    h.Min = 20;
    h.Max = 400;
    h.Open();
    // Stops here if the picture has another size, since the points below are chosen for 60 by 14.
    ASSERT_EQ(h.LabP.size(), QSize(60, 14));
    for (QPoint at : {QPoint(3, 3), QPoint(30, 10), QPoint(57, 6)})
        EXPECT_EQ(h.LabP.pixel(at), surface->pixel(at)) << at.x() << "," << at.y();

    // The vertical slider lays the surface under its value text at each paint.
    ParameterSTP v;
    v.resize(40, 160);
    v.CntType = 4;
    v.Min = 0;
    v.Max = 100;
    v.ValueLabWidth = 40;
    v.Open();
    const QImage shown = v.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The value band is the lowest 14 rows, so its top is 160 - 14 = 146 and surface point (1, 2)
    // is compared with y 148.
    for (QPoint at : {QPoint(1, 2), QPoint(38, 11)})
        EXPECT_EQ(shown.pixel(at.x(), 146 + at.y()), surface->pixel(at)) << at.x() << "," << at.y();
}

} // namespace
