// The layer-mix group control: value showing and putting, the group snapshot and change, the
// look bound to the parameter, laying out, reading every layer of a program, and input.
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlEvents.h"
#include "controls/ParameterArt.h"
#include "controls/ParameterLAYM.h"
#include "controls/ParameterSeams.h"
#include "controls/Visual_Par_Module.h"
#include "model/MtnProgClass.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "support/LoopTurns.h"
#include "support/PaintCounter.h"
#include "support/WidgetEvents.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Int = int64_t;

class Laym : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.resize(132, 78);
        c.ValueChanged = [this](Int v) { changed.push_back(v); };
        c.GroupChanged = [this](const std::array<Int, 32>& v) { groups.push_back(v); };
    }
    void TearDown() override
    {
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
    }
    ParameterLAYM c;
    std::vector<Int> changed;
    std::vector<std::array<Int, 32>> groups;
};

} // namespace

TEST_F(Laym, ShowingAndPuttingValues)
{
    c.CntType = 3;
    c.ParamType = 76;
    c.Open();
    c.SetMinMax(-96, 24, false);
    c.SetValue(-100); // below the range: kept, not drawn
    EXPECT_EQ(c.mValue, -100);
    EXPECT_EQ(c.nValue, -999);
    c.SetValue(30); // above: kept and drawn
    EXPECT_EQ(c.nValue, 30);
    c.PutValue(25);
    EXPECT_TRUE(changed.empty());
    c.PutValue(10);
    EXPECT_EQ(changed, (std::vector<Int>{10}));
    EXPECT_EQ(c.mValue, 10);
    EXPECT_EQ(c.nValue, 30); // the owner's SetValue brings it in step
    c.setValueQ(-200);
    EXPECT_EQ(changed.back(), -200);
    const std::size_t n = changed.size();
    c.setValue(5);
    EXPECT_EQ(changed.size(), n);
}

TEST_F(Laym, GroupChangeCountsFromTheSnapshotAndHoldsTheRange)
{
    c.CntType = 3;
    c.ParamType = 76;
    c.Open();
    c.SetMinMax(-96, 24, false);
    c.lmValue[0] = -10;
    c.lmValue[1] = 20;
    c.lmValue[32] = 99; // never in the snapshot
    c.SetValue(0);
    c.SetGroups();
    c.SetValue(10);
    c.GroupChange();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0][0], 0);
    EXPECT_EQ(groups[0][1], 24); // held at the top
    EXPECT_EQ(groups[0][2], 10);
    c.SetValue(0);
    c.GroupChange();
    EXPECT_EQ(groups[1][1], 20); // back to its own offset
    EXPECT_EQ(groups[1][0], -10);
    // An empty range (min above max) gives every layer the minimum.
    c.SetMinMax(5, 1, false);
    c.GroupChange();
    for (Int v : groups[2])
        EXPECT_EQ(v, 5);
}

TEST_F(Laym, TheParameterChoosesTheLookAndTheLayout)
{
    c.ParamType = 76;
    c.CntType = 0;
    c.Open();
    EXPECT_EQ(c.CntType, 3);
    EXPECT_TRUE(c.HasBevel);
    EXPECT_EQ(c.ValueLabWidth, 50);
    EXPECT_EQ(c.KnLeft, 41); // a knob in a 132-wide control
    ParameterLAYM s;
    s.resize(132, 78);
    s.ParamType = 77; // unlisted: keeps its look, but a slider becomes a knob
    s.CntType = 4;
    s.ValueLabWidth = 33;
    s.Open();
    EXPECT_EQ(s.CntType, 3);
    EXPECT_EQ(s.ValueLabWidth, 33);
    ParameterLAYM led;
    led.resize(100, 30);
    led.ParamType = 6;
    led.Open();
    EXPECT_EQ(led.CntType, 1);
    EXPECT_EQ(led.KnLeft, 50);
    EXPECT_EQ(led.Max, 1);
    ParameterLAYM box;
    box.resize(100, 30);
    box.ParamType = 0;
    box.Open();
    EXPECT_EQ(box.LabP.height(), 18);
}

TEST_F(Laym, TheSetUpPlacesEachLookByItsAlignment)
{
    const Int led = Visual_Par_Module::ledSwitchSize().width();
    struct Case {
        const char* what;
        Int param; // chooses the look and the value box width
        Int align;
        int width;
        Int knLeft, knTop; // expected; the control starts at 3, 7
    };
    const Case cases[] = {
        {"value box, by the middle, at the top", 3, 0, 132, (132 - 80) / 2, 0},
        {"value box at the right edge, at the top", 3, 1, 132, 132 - 80, 0},
        {"value box, other placement: left edge, top kept", 3, 2, 132, 0, 7},
        {"LED by the middle", 6, 0, 100, 50, 15},
        {"LED at the right edge", 6, 1, 100, 100 - led, 4},
        {"LED, other placement: nothing moves", 6, 2, 100, 3, 7},
        {"knob: its left edge centres 50 pixels, top kept", 76, 0, 132, 41, 7},
        {"label box: nothing moves", 0, 0, 200, 3, 7},
    };
    for (const Case& k : cases) {
        ParameterLAYM m;
        m.resize(k.width, 78);
        m.ParamType = k.param;
        m.Align = k.align;
        m.KnLeft = 3;
        m.KnTop = 7;
        m.Open();
        EXPECT_EQ(m.KnLeft, k.knLeft) << k.what;
        EXPECT_EQ(m.KnTop, k.knTop) << k.what;
    }
    // A value box without the bevel is a plain black box; a label box's box is 18 high.
    ParameterLAYM plain;
    plain.resize(100, 30);
    plain.ParamType = 77; // unlisted: the form's look stands
    plain.CntType = 5;
    plain.HasBevel = false;
    plain.ValueLabWidth = 40;
    plain.Open();
    ASSERT_EQ(plain.LabP.size(), QSize(40, 14));
    for (QPoint p : {QPoint(0, 0), QPoint(39, 13), QPoint(20, 7)})
        EXPECT_EQ(plain.LabP.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    ParameterLAYM box;
    box.resize(200, 30);
    box.ParamType = 112; // a label box 130 wide
    box.Open();
    EXPECT_EQ(box.LabP.size(), QSize(130, 18));
}

TEST_F(Laym, SlidersWithoutTravelAndEmptyRangesDivideByNothing)
{
    c.CntType = 2;
    c.SliderSize = 43;
    c.SetMinMax(0, 100, false);
    EXPECT_EQ(c.Range, 0.0f);
    EXPECT_EQ(c.GetValueH(60), 0);
    EXPECT_EQ(c.thumbOffsetH(), 0.0);
    c.CntType = 3;
    c.SetMinMax(7, 7, false);
    EXPECT_EQ(c.knobAngle(), 0.0);
}

TEST_F(Laym, PrepareMixReadsEveryLayer)
{
    Program_Banks_Module::MtnEDIT[3].create();
    MtnProgClass& p = Program_Banks_Module::MtnEDIT[3]();
    auto set = [&](int layer, int par, Int v) { p.LAY_X[std::size_t(layer)].DAT_L[std::size_t(par)] = v; };
    c.ParamType = 2;
    set(0, 7, 10);
    set(1, 7, -60);
    set(0, 2, 5);
    set(1, 2, -7);
    c.lmValue[2] = 44;
    c.mValue = 3;
    c.PrepareMix(3, 1);
    EXPECT_EQ(c.lmValue[0], 5);
    EXPECT_EQ(c.lmValue[1], -7);
    EXPECT_EQ(c.lmValue[2], 44); // past the last layer: kept
    EXPECT_EQ(c.Min, -188);      // the range of the last layer prepared
    EXPECT_EQ(c.Max, 67);
    EXPECT_EQ(c.mValue, 3);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(groups.empty());

    // Aux send 1: only layers with their own FX routing, the range by the send type.
    c.ParamType = 278;
    set(0, 280, 1);
    set(0, 290, 1);
    set(0, 278, 70);
    set(1, 280, 0);
    set(1, 278, 9);
    c.lmValue[1] = -1;
    c.PrepareMix(3, 1);
    EXPECT_EQ(c.lmValue[0], 70);
    EXPECT_EQ(c.lmValue[1], -1);
    EXPECT_EQ(c.Max, 100);
    // A last layer past the last slot fails with the out-of-bounds failure once layers 0 to 32
    // are read; a channel without a program fails with the nil-object failure and reads nothing.
    c.ParamType = 76;
    set(32, 76, -5);
    EXPECT_THROW(c.PrepareMix(3, 99), platform::OutOfBoundsException);
    EXPECT_EQ(c.lmValue[32], -5);
    c.lmValue[0] = 1234;
    EXPECT_THROW(c.PrepareMix(9, 5), platform::NilObjectException);
    EXPECT_EQ(c.lmValue[0], 1234);
    EXPECT_EQ(c.Min, -96);
    EXPECT_EQ(c.Max, 24);
    EXPECT_THROW(c.PrepareMix(16, 0), platform::OutOfBoundsException);
    c.ParamType = 501;
    EXPECT_THROW(c.PrepareMix(3, 0), platform::OutOfBoundsException);
}

TEST_F(Laym, PrepareMixReadsTheEditBufferOnlyForALayerAndTheTablesBeforeTheRange)
{
    // No layer to prepare: the look, the default range and the pictures, and no edit buffer read,
    // so a channel without one fails nothing.
    c.ParamType = 76;
    c.lmValue[0] = 1234;
    EXPECT_NO_THROW(c.PrepareMix(16, -1));
    EXPECT_NO_THROW(c.PrepareMix(9, -1));
    EXPECT_EQ(c.Min, -96);
    EXPECT_EQ(c.Max, 24);
    EXPECT_EQ(c.lmValue[0], 1234);
    // A parameter outside the tables fails at the default range and leaves the range in force.
    c.ParamType = 501;
    EXPECT_THROW(c.PrepareMix(16, -1), platform::OutOfBoundsException);
    EXPECT_EQ(c.Min, -96);
    EXPECT_EQ(c.Max, 24);
}

TEST_F(Laym, ControlSourceStepsLeaveTheGapsInTheirDirection)
{
    c.ParamType = 103; // "LFO 2 Rate Control" is a control source
    c.Open();
    c.CntType = 5;
    c.SetMinMax(0, 998, false);
    c.mValue = 37;
    c.Increment(1);
    EXPECT_EQ(c.mValue, 43);
    c.Increment(-1);
    EXPECT_EQ(c.mValue, 37); // down from 43 passes the gap, it does not stick at 43
    ParameterLAYM shape;
    shape.ParamType = 104; // "LFO 2 Shape" steps plainly
    shape.Open();
    shape.SetMinMax(0, 59, false);
    shape.mValue = 37;
    shape.Increment(1);
    EXPECT_EQ(shape.mValue, 38);
}

TEST_F(Laym, ValueBoxDragAndClick)
{
    c.ParamType = 3; // a value box 80 wide
    c.Open();
    c.SetMinMax(-120, 120, false);
    c.SetValue(10);
    Int popups = 0, ups = 0;
    c.Pop_Cnt = [&] { ++popups; };
    c.Mouse_UP = [&](Int) { ++ups; };
    const int x = int(c.KnLeft) + 30;
    ctl::press(c, x, 5);
    ctl::drag(c, x + 15, 9);
    ctl::release(c, x + 15, 9);
    EXPECT_EQ(changed, (std::vector<Int>{25}));
    EXPECT_EQ(ups, 1);
    ctl::click(c, x, 5);
    EXPECT_EQ(popups, 1);
}

TEST_F(Laym, AnLedTakesAPressOnItsPictureOnlyAndTogglesOnTheRelease)
{
    ParameterLAYM led;
    led.resize(100, 30);
    led.ParamType = 6; // "Stereo": an LED
    led.Open();
    ASSERT_EQ(led.CntType, 1);
    led.ValueChanged = [this](Int v) { changed.push_back(v); };
    // The LED's size is that of its first picture.
    const QSize lamp = Visual_Par_Module::ledSwitchSize();
    const int left = int(led.KnLeft), top = int(led.KnTop);
    const int w = lamp.width(), h = lamp.height();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // Right of the picture and below it, inside the control: not taken, so no release follows.
    EXPECT_FALSE(ctl::press(led, left + w + 1, top + 2));
    EXPECT_FALSE(ctl::press(led, left + 2, top + h + 1));
    EXPECT_TRUE(changed.empty());
    // On the picture's far corner: taken, and the release there toggles the LED.
    EXPECT_TRUE(ctl::press(led, left + w, top + h));
    ctl::release(led, left + w, top + h);
    EXPECT_EQ(changed, (std::vector<Int>{1}));
}

// A wheel event without vertical movement makes a step of 0: the value and parameter-number
// controls report the shown value again when it has a text, and nothing when it has none; a
// plainly stepped control does nothing.
TEST_F(Laym, AWheelEventWithoutVerticalMovementReportsTheShownValueAgainWhenItHasAText)
{
    ParameterSeams::installLayerValueText([](Int, Int, Int v) { return v % 2 == 0 ? std::to_string(v) : std::string(); });
    ParameterSeams::installLayerParameterCaption([](Int p) { return p == 7 ? std::string("Seven") : std::string(); });
    auto sideways = [](QWidget& w) {
        QPointF p(20, 20);
        QWheelEvent e(p, w.mapToGlobal(p), QPoint(), QPoint(120, 0), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    };
    c.CntType = 3;
    c.ParamType = 76;
    c.Open();
    c.SetMinMax(-96, 24, false);
    struct Case {
        Int domain, value;
        std::vector<Int> reported;
    };
    const Case cases[] = {
        {0, 10, {10}}, // a value with a text
        {0, 11, {}},   // none: the search would stand still, so it ends at once
        {99, 7, {7}},  // a parameter number with a caption
        {99, 8, {}},
        {5, 10, {}},   // plain numeric steps: no step, no report
    };
    for (const Case& k : cases) {
        changed.clear();
        c.Domain = k.domain;
        c.mValue = k.value;
        sideways(c);
        EXPECT_EQ(changed, k.reported) << "domain " << k.domain << ", value " << k.value;
        EXPECT_EQ(c.mValue, k.value);
    }
    ParameterSeams::installLayerValueText(nullptr);
    ParameterSeams::installLayerParameterCaption(nullptr);
}

TEST_F(Laym, IncreaseStepsOnceInItsDirectionAndADirectionOfNothingOnAChooserReportsACaptionedNumber)
{
    ParameterSeams::installLayerValueText([](Int, Int, Int v) { return v % 2 == 0 ? std::to_string(v) : std::string(); });
    ParameterSeams::installLayerParameterCaption(
        [](Int p) { return p == 7 || p == 9 ? std::string("Named") : std::string(); });
    c.CntType = 3;
    c.ParamType = 76;
    c.Open();
    c.SetMinMax(-96, 24, false);
    const Int kept = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = -1; // "Scroll Up to Increase values"
    const Int s = -1;
    struct Case {
        Int domain, value, n;
        std::vector<Int> reported;
        Int after;
    };
    const Case cases[] = {
        {99, 7, 0, {7}, 7},  // the number shown has a caption: reported again
        {99, 8, 0, {}, 8},   // none: the search stands still, so it ends at once
        {99, 7, 1, {9}, 9},  // the next captioned number up (the search of the wheel)
        {99, 9, -1, {7}, 7}, // and down
        {0, 10, 0, {}, 10},  // a direction of nothing does nothing outside the chooser
        {0, 10, 1, {10 + s}, 10 + s},
        {5, 10, -1, {10 - s}, 10 - s},
    };
    for (const Case& k : cases) {
        changed.clear();
        c.Domain = k.domain;
        c.mValue = k.value;
        c.Increase(k.n);
        EXPECT_EQ(changed, k.reported) << "domain " << k.domain << ", value " << k.value << ", n " << k.n;
        EXPECT_EQ(c.mValue, k.after) << "domain " << k.domain << ", value " << k.value << ", n " << k.n;
    }
    Win_Manage_Module::Pref_Control[0] = kept;
    ParameterSeams::installLayerValueText(nullptr);
    ParameterSeams::installLayerParameterCaption(nullptr);
}

TEST_F(Laym, TheKnobFrameFollowsTheAngleWorkedOutInDoublePrecision)
{
    // The angle 290 - (Range - (v - Min)) * k, k = 290 / Range kept single, is worked out in
    // double and passed on single: where single arithmetic lands just above a frame's edge the
    // frame below is the one shown.
    struct Case {
        Int min, max, value, frame;
    } cases[] = {{0, 435, 159, 19}, {0, 870, 318, 19}, {0, 725, 212, 15}, {0, 1450, 53, 1},
                 {0, 435, 0, 0},    {0, 435, 435, 54}, {-64, 63, 0, 27}};
    for (const Case& k : cases) {
        ParameterLAYM knob;
        knob.resize(132, 78);
        knob.ParamType = 77;
        knob.CntType = 3;
        knob.Open();
        knob.SetMinMax(k.min, k.max, false);
        knob.SetValue(k.value);
        QImage picture(knob.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        knob.KnobIndex = -7;
        knob.render(&picture);
        // The painting leaves the value box's press point alone.
        EXPECT_EQ(knob.KnobIndex, -7);
        // The face shown is the frame's, not its neighbour's.
        const QRect face(int(knob.KnLeft), 14, 46, 46);
        auto frame = [&](int f) {
            QImage ref(knob.size(), QImage::Format_ARGB32_Premultiplied);
            ref.fill(Qt::transparent);
            QPainter g(&ref);
            ParameterArt::paintKnob(g, knob.KnobType, knob.KnLeft, 14, f * 5.3 + 1.0);
            g.end();
            return ref.copy(face);
        };
        const int neighbour = k.frame == 54 ? 53 : k.frame + 1;
        ASSERT_NE(frame(k.frame), frame(neighbour));
        EXPECT_EQ(picture.copy(face), frame(k.frame)) << k.min << ".." << k.max << " at " << k.value;
        EXPECT_NE(picture.copy(face), frame(neighbour)) << k.min << ".." << k.max << " at " << k.value;
    }
}

// A step reports the new value and asks for no repaint of its own (the host's SetValue repaints):
// whatever the domain, and for the key-map numbers too; the algorithm number is never stepped.
TEST_F(Laym, IncrementReportsTheStepAndLeavesTheRepaintToTheHost)
{
    c.CntType = 3;
    c.ParamType = 76;
    c.show();
    QApplication::processEvents();
    testsupport::PaintCounter counter;
    c.installEventFilter(&counter);
    struct Case {
        Int domain, param, value, step;
        std::vector<Int> reported;
        Int after;
    };
    const Case cases[] = {
        {5, 76, 3, 1, {4}, 4},   // plain numeric steps
        {0, 76, 3, -1, {2}, 2},  // a layer parameter's value
        {0, 0, 3, 1, {4}, 4},    // a key-map number, with or without a key map
        {0, 300, 3, 1, {}, 3},   // the algorithm: refused
        {0, 76, 10, 1, {}, 10},  // past the range: refused
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "domain " << k.domain << ", parameter " << k.param << ", value "
                                        << k.value << ", step " << k.step);
        c.Domain = k.domain;
        c.ParamType = k.param;
        c.SetMinMax(0, 10, false);
        c.mValue = k.value;
        QApplication::processEvents();
        counter.paints = 0;
        changed.clear();
        c.Increment(k.step);
        QApplication::processEvents();
        EXPECT_EQ(changed, k.reported);
        EXPECT_EQ(c.mValue, k.after);
        EXPECT_EQ(counter.paints, 0);
    }
    c.removeEventFilter(&counter);
}

// The wheel's search for a value with a text gives the event loop a turn after each value
// without one, for the value domain and the parameter-number chooser alike (Increase too).
TEST_F(Laym, TheWheelsSearchGivesATurnAfterEachValueWithoutAText)
{
    ParameterSeams::installLayerValueText([](Int, Int, Int v) { return v == 20 ? std::string("20") : std::string(); });
    ParameterSeams::installLayerParameterCaption([](Int p) { return p == 30 ? std::string("Thirty") : std::string(); });
    c.CntType = 3;
    c.ParamType = 76;
    c.Open();
    c.SetMinMax(0, 100, false);
    const Int kept = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    c.Domain = 0;
    c.mValue = 10;
    const int valueTurns = testsupport::turnsDuring([&] { testsupport::events::wheel(&c, QPoint(20, 20), -1); });
    EXPECT_EQ(changed, (std::vector<Int>{20}));
    EXPECT_GE(valueTurns, 5) << "a turn after each of the nine values 11..19 without a text";
    changed.clear();
    c.Domain = 99;
    c.mValue = 20;
    const int chooserTurns = testsupport::turnsDuring([&] { c.Increase(1); });
    EXPECT_EQ(changed, (std::vector<Int>{30}));
    EXPECT_GE(chooserTurns, 5) << "a turn after each of the nine numbers 21..29 without a caption";
    Win_Manage_Module::Pref_Control[0] = kept;
    ParameterSeams::installLayerValueText(nullptr);
    ParameterSeams::installLayerParameterCaption(nullptr);
}

// A dragged value is held above Max first, then below Min: with a range whose ends cross, every
// drag gives Min.
TEST_F(Laym, ADragHoldsTheValueAtMaxThenAtMin)
{
    c.ParamType = 3; // a value box
    c.Open();
    ASSERT_EQ(c.CntType, 5);
    c.SetMinMax(10, 5, false);
    c.SetValue(0);
    const int x = int(c.KnLeft) + 30;
    ctl::press(c, x, 5);
    ctl::drag(c, x + 3, 5);
    ctl::release(c, x + 3, 5);
    EXPECT_EQ(changed, (std::vector<Int>{10}));
}

namespace {
struct CaptionProbe : ParameterLAYM {
    using ParameterLAYM::SetCaption;
};
} // namespace

// The paint draws no caption; SetCaption called by itself stores the text and draws it, for the
// label box and the LED only, by the alignment.
TEST_F(Laym, SetCaptionDrawsTheCaptionOfALabelBoxOrAnLedWhenCalled)
{
    struct Case {
        Int look, align;
        bool drawn;
    };
    const Case cases[] = {{1, 1, true}, {0, 0, true}, {0, 1, true}, {1, 2, false}, {3, 0, false}, {5, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "look " << k.look << ", align " << k.align);
        CaptionProbe probe;
        probe.resize(132, 40);
        probe.CntType = k.look;
        probe.Align = k.align;
        probe.CapLeft = 10;
        QImage picture(probe.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter g(&picture);
            probe.SetCaption(g, "Level");
        }
        EXPECT_EQ(probe.Caption, "Level");
        bool inked = false;
        for (int y = 0; y < 16 && !inked; ++y)
            for (int x = 0; x < picture.width() && !inked; ++x)
                inked = qAlpha(picture.pixel(x, y)) != 0;
        EXPECT_EQ(inked, k.drawn);
    }
    // A painted label box with a caption shows the box and its text only, never the caption.
    ParameterLAYM box;
    box.resize(132, 40);
    box.ParamType = 77; // unlisted: keeps the form's look
    box.CntType = 0;
    box.Align = 1;
    box.ValueLabWidth = 60;
    box.Caption = "Level";
    box.Open();
    QImage picture(box.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    box.render(&picture);
    ASSERT_EQ(box.CntType, 0);
    ASSERT_EQ(box.LabP.width(), 60);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < box.width() - box.LabP.width(); ++x)
            ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << x << "," << y;
}

// The value-entry pop-up opens over the control for the window it is given, as "LMX" for the
// control's parameter, 40 wider than the value text; an LED opens none.
TEST_F(Laym, PopCntOpensTheValueEntryForTheGivenWindow)
{
    std::vector<ParameterSeams::PopupRequest> asked;
    ParameterSeams::installValuePopup([&](const ParameterSeams::PopupRequest& r) { asked.push_back(r); });
    QWidget host, other;
    host.resize(300, 200);
    ParameterLAYM knob(&host);
    knob.setGeometry(20, 30, 132, 78);
    knob.ParamType = 76;
    knob.Open();
    ASSERT_EQ(knob.CntType, 3);
    knob.PopCnt(100, 200, &other);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].code, "LMX");
    EXPECT_EQ(asked[0].index, 76);
    EXPECT_EQ(asked[0].width, knob.ValueLabWidth + 40);
    EXPECT_EQ(asked[0].left, 100 + 20 + 40);
    EXPECT_EQ(asked[0].top, 200 + 30);
    EXPECT_EQ(asked[0].window, &other);
    ParameterLAYM led(&host);
    led.resize(100, 30);
    led.ParamType = 6;
    led.Open();
    ASSERT_EQ(led.CntType, 1);
    led.PopCnt(0, 0, &other);
    EXPECT_EQ(asked.size(), 1u);
    ParameterSeams::installValuePopup(nullptr);
}

// A knob takes a press in its column at any height, by the knob preference: the vertical mode
// keeps the value at the press, the circular mode nothing, another mode takes no press.
TEST_F(Laym, AKnobPressIsTakenByTheKnobModeAndKeepsOnlyTheValueAtThePress)
{
    c.ParamType = 76;
    c.Open();
    ASSERT_EQ(c.CntType, 3);
    c.SetMinMax(-96, 24, false);
    const Int kept = Win_Manage_Module::Pref_Control[2];
    struct Case {
        Int mode;
        bool taken;
        Int back;
    };
    const Case cases[] = {{0, true, 5}, {1, true, -1}, {2, false, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode);
        Win_Manage_Module::Pref_Control[2] = k.mode;
        c.mValue = 5;
        c.BackValue = -1;
        c.sValue = -1;
        EXPECT_EQ(ctl::press(c, int(c.KnLeft) + 50, 70), k.taken);
        ctl::release(c, int(c.KnLeft) + 50, 70);
        EXPECT_EQ(c.BackValue, k.back);
        EXPECT_EQ(c.sValue, -1);
        EXPECT_FALSE(ctl::press(c, int(c.KnLeft) + 51, 20));
    }
    Win_Manage_Module::Pref_Control[2] = kept;
}

// A vertical slider whose track has no length draws no track, but its scale.
TEST_F(Laym, AVerticalSliderWithoutTrackLengthStillDrawsItsScale)
{
    ParameterLAYM s;
    s.resize(60, 30);
    s.ParamType = 77;
    s.Open();
    s.CntType = 4;
    s.KnLeft = 5;
    s.KnTop = 14;
    s.SliderZone = -10; // the scale's step is (-10 - 40) / 16
    QImage picture(s.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    s.render(&picture);
    // The orange middle tick: 14 + 23 + 8 * -3.125 = 12.
    EXPECT_EQ(picture.pixelColor(int(s.KnLeft) + 22, 12), QColor(255, 167, 79));
}
