// The FX-send knob row: geometry, value texts, stepping, pointer mapping, input and drawing.
#include "ControlEvents.h"
#include "SharedLeds.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/ParControlRow.h"
#include "support/LoopTurns.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct Row : ::testing::Test {
    ParControlRow row;
    std::vector<std::pair<long long, long long>> changed;
    std::vector<long long> fx, shown;
    std::pair<long long, long long> eraser{-1, -1};
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        row.resize(944, 114);
        row.Caption = "Send";
        row.Min = -1;
        row.Max = 120;
        row.MakeEraser = [this](long long w, long long h) {
            eraser = {w, h};
            row.LabP = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32);
            row.LabP.fill(Qt::black);
        };
        row.Initialize();
        row.ValueChanged = [this](long long i, long long v) { changed.emplace_back(i, v); };
        row.Click_FX = [this](long long i) { fx.push_back(i); };
        row.Pop_Cnt = [this](long long i) { shown.push_back(i); };
    }
    void TearDown() override { Declaration_Module::MtnOBJ.clear(); }
};

TEST_F(Row, InitializeLaysOutTheKnobColumns)
{
    EXPECT_EQ(row.KnLeft, 1);
    EXPECT_EQ(row.CapLeft, 16);
    EXPECT_EQ(row.Offset, 1);
    EXPECT_EQ(eraser, (std::pair<long long, long long>{50, 14}));
    EXPECT_EQ(row.nValue[15], -999);
}

// The set-up gives the event loop a turn after each control's shown-value mark.
TEST_F(Row, InitializeGivesATurnPerControl)
{
    const int turns = testsupport::turnsDuring([&] { row.Initialize(); });
    EXPECT_GE(turns, int(row.NumbOfControls + 1));
}

// The column under x, with no upper bound: right of the last control the column is still given.
TEST_F(Row, FindIndexGivesTheColumnUnderThePointer)
{
    struct Case {
        long long x, index;
    };
    ASSERT_EQ(row.NumbOfControls, 15);
    for (Case c : {Case{0, -1}, Case{7, -1}, Case{8, 0}, Case{58, 0}, Case{59, -1}, Case{66, -1}, Case{67, 1},
                   Case{943, 15}, Case{59 * 16 + 10, 16}, Case{59 * 20 + 10, 20}, Case{59 * 16 + 3, -1}, Case{-5, -1}})
        EXPECT_EQ(row.FindIndex(c.x), c.index) << c.x;
    row.Cwspace = 0;
    EXPECT_EQ(row.FindIndex(100), -1);
}

// Right of the last control the row is on no control: a press, a move and a wheel turn there
// edit nothing, show nothing and hand the host nothing.
TEST_F(Row, InputRightOfTheLastControlReachesNone)
{
    row.NumbOfControls = 3;
    row.ControlIndex = 0;
    const int x = 5 * 59 + 20;
    ASSERT_EQ(row.FindIndex(x), 5);
    EXPECT_FALSE(ctl::press(row, x, 50));
    EXPECT_EQ(row.CUR, -1);
    ctl::release(row, x, 50);
    ctl::hover(row, x, 50);
    ctl::wheel(row, x, 50, true);
    ctl::wheel(row, x, 50, false);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(row.CUR, -1);
    // The last control itself still takes them.
    ctl::hover(row, 3 * 59 + 20, 50);
    EXPECT_EQ(shown, (std::vector<long long>{3}));
}

TEST_F(Row, ValueTextsByKind)
{
    row.CaptionType = 69;
    row.SetValue(0, 50);
    EXPECT_EQ(row.ValueLabel[0], "50%");
    row.SetValue(0, -1);
    EXPECT_EQ(row.ValueLabel[0], "PRG");
    row.CaptionType = 0;
    row.SetValue(1, 96);
    EXPECT_EQ(row.ValueLabel[1], "0 dB");
    row.SetValue(1, 120);
    EXPECT_EQ(row.ValueLabel[1], "24 dB");
    row.SetValue(1, -1);
    EXPECT_EQ(row.ValueLabel[1], "PRG");
    row.ParamType = 2;
    row.SetValue(2, 0);
    EXPECT_EQ(row.ValueLabel[2], "OFF");
    row.SetValue(2, 1);
    EXPECT_EQ(row.ValueLabel[2], "-95 dB");
    row.dBt[3] = 1;
    row.SetValue(3, 100);
    EXPECT_EQ(row.ValueLabel[3], "100 %");
    row.SetValue(4, -2); // below Min: stored, not shown
    EXPECT_EQ(row.mValue[4], -2);
    EXPECT_EQ(row.ValueLabel[4], "");
    row.SetValue(20, 5); // no such control
}

TEST_F(Row, IncrementAndPutValueKeepTheRange)
{
    row.mValue[0] = 120;
    row.Increment(0, 1);
    EXPECT_TRUE(changed.empty());
    row.dBt[1] = 1;
    row.mValue[1] = 100;
    row.Increment(1, 1);
    EXPECT_TRUE(changed.empty());
    row.Increment(1, -1);
    EXPECT_EQ(changed.back(), (std::pair<long long, long long>{1, 99}));
    row.PutValue(2, 121);
    EXPECT_EQ(changed.size(), 1u);
    row.PutValue(2, 7);
    EXPECT_EQ(changed.back(), (std::pair<long long, long long>{2, 7}));
    row.CntType = -1;
    row.Increment(3, 1);
    EXPECT_EQ(row.mValue[3], 1);
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(Row, PointerToKnobValue)
{
    row.Range = 101;
    struct Case {
        long long x, y, v, percent;
    };
    for (Case c : {Case{26, 40, 0, 0}, Case{10, 26, 19, 18}, Case{26, 10, 50, 50}, Case{40, 26, 81, 81},
                   Case{40, 40, 97, 96}, Case{27, 100, 101, 100}, Case{25, 100, 0, 0}}) {
        row.dBt[0] = 0;
        EXPECT_EQ(row.GetValueK(0, c.x, c.y), c.v) << c.x << "," << c.y;
        row.dBt[0] = 1;
        EXPECT_EQ(row.GetValueK(0, c.x, c.y), c.percent) << c.x << "," << c.y;
    }
    row.Max = 100;
    row.Range = 0.5f;
    for (auto [y, v] : std::vector<std::pair<long long, long long>>{{20, 100}, {21, 100}, {22, 100}, {23, 99}, {40, 91}, {10, 105}})
        EXPECT_EQ(row.GetValueV(y), v) << y;
}

TEST_F(Row, FxZoneClickAndLinearDrag)
{
    EXPECT_TRUE(ctl::press(row, 4 * 59 + 20, 18));
    ctl::release(row, 4 * 59 + 20, 20);
    EXPECT_EQ(fx, (std::vector<long long>{4}));
    EXPECT_TRUE(changed.empty());
    ctl::press(row, 4 * 59 + 20, 18);
    ctl::release(row, 4 * 59 + 20, 40);
    EXPECT_EQ(fx.size(), 1u);
    row.SetValue(2, 50);
    EXPECT_TRUE(ctl::press(row, 2 * 59 + 26, 50));
    for (int dy = 1; dy <= 10; ++dy)
        ctl::drag(row, 2 * 59 + 26, 50 - dy);
    EXPECT_EQ(changed.size(), 10u);
    EXPECT_EQ(changed.back(), (std::pair<long long, long long>{2, 60}));
    ctl::drag(row, 2 * 59 + 26, -500);
    EXPECT_EQ(changed.back().second, 120);
    ctl::release(row, 2 * 59 + 26, -500);
    EXPECT_FALSE(ctl::press(row, 3, 50)); // between columns
    EXPECT_EQ(row.CUR, -1);
    ctl::key(row, Qt::Key_Down);
    EXPECT_EQ(changed.back().second, 120); // keys do nothing without a control
}

TEST_F(Row, RotaryDragOnALevelControlHoldsItsTop)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    row.dBt[0] = 1;
    row.SetValue(0, 100);
    ctl::press(row, 26, 50);
    ctl::drag(row, 10, 13 + 40); // lower left of the dial: a low value
    EXPECT_TRUE(changed.empty());
    ctl::release(row, 10, 53);
}

TEST_F(Row, MovesShowTheControlAndTheWheelStepsTheLastMovedOverAndKeysStepIt)
{
    row.SetValue(1, 10);
    row.mValue[1] = 10;
    // The wheel steps the control of the last move, and only with the pointer still on it.
    ctl::wheel(row, 67, 50, true);
    EXPECT_TRUE(changed.empty()) << "no move before";
    ctl::hover(row, 67, 50);
    ctl::hover(row, 67, 51);
    EXPECT_EQ(shown, (std::vector<long long>{1, 1}));
    ctl::wheel(row, 500, 50, true);
    EXPECT_TRUE(changed.empty()) << "a turn over control 8 after a move over control 1";
    ctl::wheel(row, 62, 50, true);
    EXPECT_TRUE(changed.empty()) << "a turn between two controls after a move over control 1";
    ctl::wheel(row, 67, 50, true);
    EXPECT_EQ(changed.back(), (std::pair<long long, long long>{1, 11}));
    ctl::press(row, 67, 50);
    ctl::release(row, 67, 50);
    ctl::key(row, Qt::Key_Down);
    EXPECT_EQ(changed.back().second, 12);
    ctl::key(row, Qt::Key_Up);
    EXPECT_EQ(changed.back().second, 11);
    row.ControlIndex = -1;
    size_t before = changed.size();
    ctl::wheel(row, 67, 50, true);
    EXPECT_EQ(changed.size(), before);
}

TEST_F(Row, LinearDragOnALevelControlStopsAtTheTopOfItsScale)
{
    // Max is 120 in this row; a level control still ends at 100.
    row.dBt[2] = 1;
    row.SetValue(2, 95);
    row.mValue[2] = 95;
    ctl::press(row, 2 * 59 + 26, 60);
    ctl::drag(row, 2 * 59 + 26, 50);
    ctl::drag(row, 2 * 59 + 26, 40);
    ctl::release(row, 2 * 59 + 26, 40);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), (std::pair<long long, long long>{2, 100}));
    for (const auto& c : changed)
        EXPECT_LE(c.second, 100);
}

TEST_F(Row, LedRowTogglesOnTheDrawnLed)
{
    ParControlRow leds;
    leds.resize(300, 40);
    leds.CntType = 1;
    leds.NumbOfControls = 3;
    leds.KnTop = 10;
    leds.Initialize();
    std::vector<std::pair<long long, long long>> seen;
    leds.ValueChanged = [&](long long i, long long v) { seen.emplace_back(i, v); };
    EXPECT_TRUE(ctl::press(leds, 59 + 22, 14));
    ctl::release(leds, 59 + 22, 14);
    EXPECT_EQ(seen, (std::vector<std::pair<long long, long long>>{{1, 1}}));
    EXPECT_FALSE(ctl::press(leds, 59 + 10, 14));
    // Each column draws the shared red LED of its value at its column's left + 19, KnTop; the
    // LED's own size is the hit area, its edges included.
    leds.mValue[0] = 0;
    leds.mValue[2] = 2;
    QImage shot(leds.size(), QImage::Format_ARGB32);
    shot.fill(Qt::black);
    leds.render(&shot);
    for (long long i = 0; i < 3; ++i)
        EXPECT_EQ(ledcheck::missedPixels(shot, Visual_Par_Module::led(Visual_Par_Module::kLedRed, leds.mValue[size_t(i)]),
                                         int(i * 59 + 19), 10),
                  0)
            << i;
    const QSize led = Visual_Par_Module::ledSwitchSize();
    EXPECT_TRUE(ctl::press(leds, 19 + led.width(), 10 + led.height()));
    EXPECT_FALSE(ctl::press(leds, 19 + led.width() + 1, 10));
}

TEST_F(Row, KnobAnglesAndFxCaptionsOfStoredChainsOnly)
{
    row.SetValue(0, -1);
    EXPECT_NEAR(row.knobAngle(0), 0.0, 1e-4);
    row.SetValue(0, 120);
    EXPECT_NEAR(row.knobAngle(0), 290.0, 1e-3);
    row.SetValue(0, 96);
    EXPECT_NEAR(row.knobAngle(0), 232.48, 0.01);
    // A chain ID the store has no slot for, or no store: the caption fails where the name is read.
    QImage canvas(944, 120, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter g(&canvas);
        row.FXVal[0] = 9999;
        EXPECT_THROW(row.DrawOne(g, 0), platform::NilObjectException);
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        EXPECT_THROW(row.DrawOne(g, 0), platform::OutOfBoundsException);
        row.FXVal[0] = -1;
        EXPECT_THROW(row.DrawOne(g, 0), platform::OutOfBoundsException);
    }
    row.FXVal[0] = 5; // a slot without a chain: an empty box
    QImage shot = ctl::shot(row);
    EXPECT_EQ(shot.width(), 944);
    // Separators at each column boundary; the FX box at (0, 13).
    EXPECT_EQ(shot.pixelColor(59 - 3, 50), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(59 - 4, 50), QColor(100, 100, 100));
    EXPECT_EQ(shot.pixelColor(59 - 2, 50), QColor(91, 91, 91));
    EXPECT_EQ(shot.pixelColor(30, 113), QColor(91, 91, 91));
    EXPECT_NE(shot.pixelColor(52, 18), shot.pixelColor(52, 40));
    row.hasFx = false;
    QImage without = ctl::shot(row);
    EXPECT_NE(without.pixelColor(52, 18), shot.pixelColor(52, 18));
}

// A row whose kind draws a value picture, or takes its size, has none without a bevel or an
// eraser: its value field fails where it is drawn.
TEST_F(Row, AValueFieldWithoutItsPictureFails)
{
    ParControlRow bare;
    bare.resize(944, 114);
    bare.CntType = 5;
    bare.Initialize();
    ASSERT_TRUE(bare.LabP.isNull());
    QImage canvas(944, 114, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&canvas);
    EXPECT_THROW(bare.DrawOne(g, 0), platform::NilObjectException);
    bare.CntType = 1; // an LED row draws no value field
    EXPECT_NO_THROW(bare.DrawOne(g, 0));
}

TEST_F(Row, ShortSliderRowsDoNotDivideByZero)
{
    ParControlRow s;
    s.resize(200, 60);
    s.CntType = 4;
    s.NumbOfControls = 2;
    s.HasBevel = true;
    s.Initialize();
    EXPECT_EQ(s.Range, 0.0f);
    EXPECT_EQ(s.GetValueV(30), s.Max);
    ctl::shot(s);
    ParControlRow tall;
    tall.resize(200, 140);
    tall.CntType = 4;
    tall.NumbOfControls = 2;
    tall.Min = 0;
    tall.Max = 130;
    tall.HasBevel = true;
    tall.Initialize();
    EXPECT_EQ(tall.SliderZone, 108);
    EXPECT_NEAR(tall.Range, 2.0, 1e-6);
}

} // namespace
