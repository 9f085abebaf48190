// The channel mixer's strip and header on their own, with real mouse events: knob frames, fader
// geometry, value texts and the level meter as the strip draws them; strict hit tests, the drag
// report and its clamping, the toggles and the chain box click; the header's name split and its
// two click areas.
#include "controls/ChanButClass.h"
#include "controls/ControlPictures.h"
#include "controls/MixComp.h"
#include "controls/MixerPictures.h"
#include "model/Win_Manage_Module.h"
#include "support/HostDriver.h"
#include "support/PixelCompare.h"
#include "ControlEvents.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Int = int64_t;

struct Report {
    Int kind, control, value;
};

struct Strip : ::testing::Test {
    Strip()
    {
        s.QvrMixCompAct = [this](MixComp& m) {
            const auto c = std::size_t(m.Param);
            reports.push_back({m.CallType, m.Param, m.CallType == MixComp::kDragged ? m.chValue[c] : m.Par_mValue[c]});
            // The container applies a drag, and the value comes back.
            if (m.CallType == MixComp::kDragged)
                m.ValueChanged_Hesta(int(m.Param), m.chValue[c]);
        };
        s.show();
    }
    MixComp s;
    std::vector<Report> reports;
};

TEST_F(Strip, KnobFramesFaderGeometryAndValueTextsFollowTheirRules)
{
    // Send knob 0..120, pan knob -64..64.
    EXPECT_EQ(s.GetValueK(11, -64), 0);
    EXPECT_EQ(s.GetValueK(11, 0), 27);
    EXPECT_EQ(s.GetValueK(11, 64), 54);
    EXPECT_EQ(s.GetValueK(4, 0), 0);
    EXPECT_EQ(s.GetValueK(4, 120), 54);
    // Fader -96..24 over 142 pixels.
    EXPECT_EQ(s.thumbOffset(24), 1);
    EXPECT_EQ(s.thumbOffset(-96), 143);
    EXPECT_EQ(s.GetValueV(415), 24);
    EXPECT_EQ(s.GetValueV(558), -96);
    EXPECT_EQ(s.SliderRange, static_cast<float>(120.0 / 142.0));
    s.MoveSlider(12, 0);
    EXPECT_EQ(s.KnobIndex[12], 29);
    s.MoveSlider(12, -96);
    EXPECT_EQ(s.KnobIndex[12], 143);
    EXPECT_EQ(s.valueText(12, -12), "-12 dB");
    EXPECT_EQ(s.valueText(4, 50), "50 %");
    EXPECT_EQ(s.valueText(11, -64), "-64");
    EXPECT_EQ(MixComp::litLeds(-91), 0);
    EXPECT_EQ(MixComp::litLeds(-90), 1);
    EXPECT_EQ(MixComp::litLeds(-84), 2);
    EXPECT_EQ(MixComp::litLeds(0), 9);
    EXPECT_EQ(MixComp::litLeds(24), 11);
}

// The strip's texts in their sizes as pixels: the FX chain names in Arial 8, the value boxes in
// Arial 10 and the PRE/POST captions in Arial 9, each from its start point.
TEST_F(Strip, ItsTextsAreDrawnInTheirSizes)
{
    s.chainName = [](Int) { return std::string("WWWW"); };
    s.ValueChanged_Hesta(1, 5);
    s.ValueChanged_Hesta(4, 100);
    const QImage strip = s.grab().toImage();
    struct Case {
        const char* what;
        QRect area;     // where the strip draws the box
        QImage ground;  // what lies under the text
        QString text;
        int pixels;
        QColor colour;
        bool centred;   // centred in the area, else from x 3
        int baseline;
    };
    QImage valueGround(54, 11, QImage::Format_ARGB32_Premultiplied);
    valueGround.fill(QColor(0x14, 0x16, 0x18));
    const Case cases[] = {
        {"chain name", QRect(2, 34, 54, 12), MixerPictures::picture("MixChanFX"), "WWWW", 8, Qt::white, false, 9},
        {"value box", QRect(2, 134, 54, 11), valueGround, QString::fromStdString(s.Caption[4]), 10,
         QColor(0xEE, 0xEE, 0xEE), true, 10},
        {"PRE/POST", QRect(11, 163, 38, 12), MixerPictures::picture("PP_Button_up").copy(0, 0, 38, 12), "PRE", 9,
         QColor(0x64, 0xCD, 0xFF), true, 10},
    };
    // The pixels the text changed from its ground.
    auto inkBox = [](const QImage& img, const QImage& ground) {
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y), g = ground.pixelColor(x, y);
                if (std::abs(c.red() - g.red()) + std::abs(c.green() - g.green()) + std::abs(c.blue() - g.blue()) > 90)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.ground.isNull());
        QImage expected = c.ground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&expected);
            QFont f("Arial");
            f.setPixelSize(c.pixels);
            p.setFont(f);
            p.setPen(c.colour);
            const int w = QFontMetrics(f).horizontalAdvance(c.text);
            p.drawText(QPoint(c.centred ? (c.area.width() - w) / 2 : 3, c.baseline), c.text);
        }
        const QRect got = inkBox(strip.copy(c.area), c.ground), want = inkBox(expected, c.ground);
        ASSERT_FALSE(want.isEmpty());
        EXPECT_LE(std::abs(got.left() - want.left()), 1);
        EXPECT_LE(std::abs(got.width() - want.width()), 1) << "the width of the text in its size";
        EXPECT_LE(std::abs(got.top() - want.top()), 1) << "the height of the text in its size";
        EXPECT_LE(std::abs(got.bottom() - want.bottom()), 1);
    }
}

TEST_F(Strip, ADeliveryIsClampedAndTheSameValueTwiceDrawsOnce)
{
    s.ValueChanged_Hesta(11, 90);
    EXPECT_EQ(s.Par_Value[11], 64);
    s.Par_mValue[12] = 999;
    s.ValueChanged_Hesta(12, -12);
    EXPECT_EQ(s.Caption[12], "-12 dB");
    s.Caption[12] = "x";
    s.ValueChanged_Hesta(12, -12); // equal to the value applied: nothing happens
    EXPECT_EQ(s.Caption[12], "x");
}

// Before any value arrives, each control shows the 0 it holds and a drag starts from: a delivered
// 0 changes nothing, so a foot-of-range look would stay wrong.
TEST_F(Strip, ANewStripShowsTheZeroItsControlsHold)
{
    EXPECT_EQ(s.KnobIndex[11], s.GetValueK(11, 0));
    EXPECT_EQ(s.KnobIndex[12], s.thumbOffset(0));
    for (int c : {4, 8, 11, 12})
        EXPECT_EQ(s.Caption[std::size_t(c)], s.valueText(c, 0)) << c;
    s.ValueChanged_Hesta(11, 0);
    EXPECT_EQ(s.KnobIndex[11], 27);
    testsupport::HostDriver drive(s);
    drive.press(s.control(11), 20, 20);
    drive.drag(s.control(11), 21, 20);
    drive.release(s.control(11), 21, 20);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value, 1);
}

// A click that changes no value leaves the strip as it was: a press draws only the strip's own
// pressed looks, taken away at the release, and no focus frame.
TEST_F(Strip, AClickThatChangesNoValueLeavesTheStripAsItWas)
{
    testsupport::HostDriver drive(s);
    for (int c : {1, 4, 11, 12}) {
        SCOPED_TRACE(c);
        const QRect place = s.drawRect(c);
        const QImage before = s.backBuffer().copy(place);
        drive.click(s.control(c), 8, 8);
        EXPECT_EQ(testsupport::pixelsApart(s.backBuffer().copy(place), before), 0);
    }
}

TEST_F(Strip, AKnobDragReportsEachNewValueMeasuredFromThePressAndStopsAtItsEnd)
{
    s.Par_mValue[4] = 999;
    s.ValueChanged_Hesta(4, 50);
    testsupport::HostDriver drive(s);
    drive.press(s.control(4), 20, 30);
    drive.drag(s.control(4), 25, 20); // 10 up, 5 right
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().kind, MixComp::kDragged);
    EXPECT_EQ(reports.back().value, 65);
    drive.drag(s.control(4), 20, -100);
    EXPECT_EQ(reports.back().value, 120);
    const auto n = reports.size();
    drive.drag(s.control(4), 20, -140);
    EXPECT_EQ(reports.size(), n);
    drive.release(s.control(4), 20, -140);
}

TEST_F(Strip, TheWheelStepsKnobsAndTheFaderTheWayThePreferenceSets)
{
    const Int kept = Win_Manage_Module::Pref_Control[0];
    testsupport::HostDriver drive(s);
    // "Scroll Down to Increase values" (1) and "Scroll Up to Increase values" (-1).
    for (Int pref : {Int(1), Int(-1)}) {
        SCOPED_TRACE(pref);
        Win_Manage_Module::Pref_Control[0] = pref;
        for (int c : {4, 11, 12}) {
            s.Par_mValue[std::size_t(c)] = 999;
            s.ValueChanged_Hesta(c, 10);
            reports.clear();
            drive.wheel(s.control(c), 10, 10, -1); // one notch down
            ASSERT_EQ(reports.size(), 1u) << c;
            EXPECT_EQ(reports[0].value, 10 + pref) << c;
            drive.wheel(s.control(c), 10, 10, 1); // and back up
            ASSERT_EQ(reports.size(), 2u) << c;
            EXPECT_EQ(reports[1].value, 10) << c;
        }
    }
    Win_Manage_Module::Pref_Control[0] = kept;
}

TEST_F(Strip, KnobsValueBoxesAndChainBoxesAreDrawnWhereAndAsTheStripLaysThem)
{
    s.chainName = [](Int) { return std::string("Hall Verb"); };
    for (auto [c, v] : std::vector<std::pair<int, Int>>{{4, 30}, {11, -20}, {12, -7}, {3, 5}}) {
        s.Par_mValue[std::size_t(c)] = 999;
        s.ValueChanged_Hesta(c, v);
    }
    const QImage buffer = s.backBuffer().convertToFormat(QImage::Format_RGB32);
    const QImage& ground = MixerPictures::picture("MixChan");
    auto expect = [&](QRect place, const std::function<void(QPainter&)>& draw) {
        QImage want = ground.copy(place).convertToFormat(QImage::Format_RGB32);
        {
            QPainter p(&want);
            draw(p);
        }
        EXPECT_EQ(testsupport::pixelsApart(buffer.copy(place), want), 0) << place.x() << "," << place.y();
    };
    // A knob's frame at the knob's own corner, (2, 88) and (2, 322).
    for (int c : {4, 11}) {
        const QImage& strip = ControlPictures::picture(c == 11 ? "KnobPan_Filmstrip" : "Knob_Filmstrip");
        const int frame = int(s.KnobIndex[std::size_t(c)]);
        const int top = c == 4 ? 88 : 322;
        expect(QRect(2, top, 46, 46), [&](QPainter& p) {
            p.drawImage(QPoint(0, 0), strip,
                        QRect(ControlPictures::kKnobPitch * frame, 0, ControlPictures::kKnobFrame, ControlPictures::kKnobFrame));
        });
    }
    // Value boxes on the strip's value-box ground (1, 100), the text light grey, centred, on
    // baseline 11, size 10.
    QFont ten("Arial");
    ten.setPixelSize(10);
    for (auto [y, text] : std::vector<std::pair<int, QString>>{{88 + 46, "30 %"}, {408 + 157, "-7 dB"}}) {
        const QRect box(2, y, 54, 11);
        QImage want = ground.copy(1, 100, 54, 11).convertToFormat(QImage::Format_RGB32);
        {
            QPainter p(&want);
            p.setFont(ten);
            p.setPen(QColor(0xEE, 0xEE, 0xEE));
            p.drawText(QPoint((54 - QFontMetrics(ten).horizontalAdvance(text)) / 2, 11), text);
        }
        EXPECT_EQ(testsupport::pixelsApart(buffer.copy(box), want), 0) << text.toStdString();
    }
    // A chain box: its picture with the chain's name in white, size 8, at 3 on baseline 9; a
    // name longer than the box is cut at the box's edge.
    const QImage& fx = MixerPictures::picture("MixChanFX");
    for (const std::string name : {"Hall Verb", "Cathedral Hall Long Tail"}) {
        s.chainName = [name](Int) { return name; };
        s.Par_mValue[3] = 999;
        s.ValueChanged_Hesta(3, 6);
        QImage want = fx.convertToFormat(QImage::Format_RGB32);
        {
            QPainter p(&want);
            QFont eight("Arial");
            eight.setPixelSize(8);
            p.setFont(eight);
            p.setPen(QColor(0xFF, 0xFF, 0xFF));
            p.drawText(QPoint(3, 9), QString::fromStdString(name));
        }
        const QImage shown = s.backBuffer().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(testsupport::pixelsApart(shown.copy(QRect(QPoint(2, 70), fx.size())), want), 0) << name;
        // Nothing of it spills past the box.
        EXPECT_EQ(testsupport::pixelsApart(shown.copy(QRect(56, 70, 2, 12)), buffer.copy(QRect(56, 70, 2, 12))), 0);
    }
}

// Values changed one by one (each drawing only its own place again) leave the strip as a strip
// given the same values at once and drawn whole shows it, and a second strip draws the same
// faces as the first (value boxes, PRE/POST faces, chain boxes and the ground are kept once drawn).
TEST_F(Strip, ValuesChangedOneByOneShowAsTheStripDrawnWhole)
{
    s.chainName = [](Int chain) { return "Chain " + std::to_string(chain); };
    const std::vector<std::pair<int, Int>> values{{4, 30}, {8, 77}, {11, -20}, {12, -7}, {1, 5}, {3, 6},
                                                  {7, 9},  {6, 1},  {10, 1},   {0, 1},   {12, -30}, {4, 31}};
    for (auto [c, v] : values)
        s.ValueChanged_Hesta(c, v);
    MixComp whole;
    whole.chainName = s.chainName;
    whole.show();
    {
        ControlHost::RepaintBatch batch;
        for (auto [c, v] : values)
            whole.ValueChanged_Hesta(c, v);
    }
    EXPECT_EQ(testsupport::pixelsApart(s.backBuffer().convertToFormat(QImage::Format_RGB32),
                                       whole.backBuffer().convertToFormat(QImage::Format_RGB32)),
              0);
}

TEST_F(Strip, SwitchesToggleChainBoxesReportAndHiddenSwitchesCannotBeHit)
{
    testsupport::HostDriver drive(s);
    drive.click(s.control(6), 5, 5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, MixComp::kToggled);
    EXPECT_EQ(reports[0].value, 1);
    drive.click(s.control(6), 5, 5);
    EXPECT_EQ(reports[1].value, 0);
    // A right click is a click like another.
    drive.click(s.control(6), 5, 5, Qt::RightButton);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].value, 1);
    drive.click(s.control(6), 5, 5, Qt::RightButton);
    EXPECT_EQ(reports[3].value, 0);
    // Held down, a PRE/POST button reads "PRE" whatever its value; released it shows its value.
    s.ValueChanged_Hesta(10, 1);
    EXPECT_EQ(s.prePostCaption(10), "POST");
    drive.press(s.control(10), 5, 5);
    EXPECT_EQ(s.prePostCaption(10), "PRE");
    drive.release(s.control(10), 5, 5);
    EXPECT_EQ(s.prePostCaption(10), "PRE");
    drive.click(s.control(10), 5, 5);
    EXPECT_EQ(s.prePostCaption(10), "POST");
    drive.click(s.control(3), 10, 6);
    EXPECT_EQ(reports.back().kind, MixComp::kChainClicked);
    EXPECT_EQ(reports.back().control, 3);
    // A press on a chain box released over another control reports nothing.
    const auto n = reports.size();
    drive.press(s.control(1), 10, 6);
    drive.release(s.control(11), 10, 10);
    EXPECT_EQ(reports.size(), n);
    EXPECT_EQ(s.DownCntr, 1);
    // A press where no control lies is not taken and leaves no control pressed.
    drive.pressAt(QPoint(1, 300));
    EXPECT_EQ(s.DownCntr, -1);
    drive.releaseAt(QPoint(1, 300));
    EXPECT_EQ(reports.size(), n);
    // Border lines miss (strict bounds); controls 2, 5, 9 lie outside the strip.
    EXPECT_EQ(s.controlAt(QPoint(36, 5)), nullptr);
    for (int c : {2, 5, 9})
        EXPECT_LT(s.control(c).Left, 0);
}

TEST(MixerHeader, NamesSplitByTheirRulesAndTheTwoAreasRaiseTheirEvents)
{
    ChanButClass h;
    h.show();
    h.SetCaptions(12, "  Bass  ");
    EXPECT_EQ(h.nCaption, "Bass");
    EXPECT_EQ(h.xCaptionT, "Bass");
    EXPECT_TRUE(h.xCaptionB.empty());
    EXPECT_EQ(h.xNum, "12");
    h.FilterText("Strings Ensemble");
    EXPECT_EQ(h.xCaptionT, "Strings ");
    EXPECT_EQ(h.xCaptionB, "Ensemble");
    h.FilterText("ElectricPianoWide");
    EXPECT_EQ(h.xCaptionT, "Electric");
    EXPECT_EQ(h.xCaptionB, "PianoWide");
    h.FilterText("atmospherewideness");
    EXPECT_EQ(h.xCaptionT, "atmospherewideness");
    EXPECT_TRUE(h.xCaptionB.empty());
    int banks = 0, edits = 0;
    h.showPRBanks = [&](ChanButClass&) { ++banks; };
    h.showEdit = [&](ChanButClass&) { ++edits; };
    ctl::click(h, 10, 30);
    ctl::click(h, 52, 5);
    ctl::press(h, 10, 30);
    ctl::release(h, 80, 30); // released outside: nothing
    EXPECT_EQ(banks, 1);
    EXPECT_EQ(edits, 1);
}

// A press or release given in fractions of a pixel (a scaled screen) counts by the pixel it lies
// in: the edit area is the corner right of column 42 and above row 16 of the 58 x 44 header, a
// release opens only strictly inside (columns 1..57, rows 1..43).
TEST(MixerHeader, APressOrReleaseAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    ChanButClass h;
    h.show();
    ASSERT_EQ(h.size(), QSize(58, 44));
    int banks = 0, edits = 0;
    h.showPRBanks = [&](ChanButClass&) { ++banks; };
    h.showEdit = [&](ChanButClass&) { ++edits; };
    struct Case {
        QPointF press, release;
        int banks, edits; // what opens
    };
    const Case cases[] = {{{42.6, 5}, {42.6, 5}, 1, 0}, {{50, 15.6}, {50, 15.6}, 0, 1},
                          {{10, 30}, {57.6, 30}, 1, 0}, {{10, 30}, {0.6, 30}, 0, 0},
                          {{10, 30}, {10, 43.6}, 1, 0}};
    for (const Case& c : cases) {
        banks = edits = 0;
        ctl::press(h, c.press.x(), c.press.y());
        ctl::release(h, c.release.x(), c.release.y());
        EXPECT_EQ(banks, c.banks) << c.press.x() << "," << c.press.y() << " to " << c.release.x() << "," << c.release.y();
        EXPECT_EQ(edits, c.edits) << c.press.x() << "," << c.press.y() << " to " << c.release.x() << "," << c.release.y();
    }
}

// Both areas pressed (a second button pressed on the edit corner while the first holds the
// main area): the release inside raises both events, main area first, each while the header
// still shows itself pressed; then both are released.
TEST(MixerHeader, AReleaseRaisesTheEventOfEveryPressedAreaBeforeTheHeaderIsReleased)
{
    ChanButClass h;
    h.show();
    std::vector<std::string> raised;
    h.showPRBanks = [&](ChanButClass& c) { raised.push_back(c.DownAOn ? "banks pressed" : "banks released"); };
    h.showEdit = [&](ChanButClass& c) { raised.push_back(c.DownBOn ? "edit pressed" : "edit released"); };
    ctl::press(h, 10, 30);
    ctl::press(h, 52, 5, Qt::RightButton);
    ctl::release(h, 20, 20);
    EXPECT_EQ(raised, (std::vector<std::string>{"banks pressed", "edit pressed"}));
    EXPECT_FALSE(h.DownAOn);
    EXPECT_FALSE(h.DownBOn);
}

} // namespace

// A press and its release on each button and chain box (released over it, and released away
// from it) leave the strip as a strip with the same values drawn whole shows it: no pressed
// frame, face or LED is left behind.
TEST_F(Strip, PressesReleasedLeaveTheStripAsDrawnWhole)
{
    s.chainName = [](Int chain) { return "Chain " + std::to_string(chain); };
    testsupport::HostDriver drive(s);
    for (int c : {0, 1, 3, 6, 7, 10}) {
        drive.click(s.control(c), 5, 5);
        drive.press(s.control(c), 5, 5);
        drive.release(s.control(11), 10, 10);
    }
    MixComp whole;
    whole.chainName = s.chainName;
    whole.show();
    for (int c = 0; c < MixComp::kControls; ++c)
        whole.ValueChanged_Hesta(c, s.Par_Value[std::size_t(c)]);
    whole.repaintAll();
    EXPECT_EQ(testsupport::pixelsApart(s.backBuffer().convertToFormat(QImage::Format_RGB32),
                                       whole.backBuffer().convertToFormat(QImage::Format_RGB32)),
              0);
}

// A chain box held down while the whole strip is drawn again (a window shown over it), then
// released, leaves nothing of its sunken frame: the frame lies within the box's place.
TEST_F(Strip, AChainBoxHeldThroughAWholeRepaintLeavesNoFrameWhenReleased)
{
    testsupport::HostDriver drive(s);
    for (int c : {1, 3, 7}) {
        drive.press(s.control(c), 5, 5);
        s.repaintAll();
        drive.release(s.control(c), 5, 5);
    }
    MixComp whole;
    whole.show();
    whole.repaintAll();
    EXPECT_EQ(testsupport::pixelsApart(s.backBuffer().convertToFormat(QImage::Format_RGB32),
                                       whole.backBuffer().convertToFormat(QImage::Format_RGB32)),
              0);
}

// A value changed on one control (its place drawn again, the edge of a neighbour's margin with
// it) and then every value delivered again unchanged draws nothing: the neighbour's own place
// was not touched, so it still shows the look it was drawn with.
TEST_F(Strip, ValuesDeliveredAgainAfterOneChangedDrawNothing)
{
    s.chainName = [](Int chain) { return "Chain " + std::to_string(chain); };
    const std::vector<std::pair<int, Int>> values{{1, 5}, {3, 6}, {4, 30}, {7, 9}, {8, 77}, {11, -20}, {12, -7}};
    for (auto [c, v] : values)
        s.ValueChanged_Hesta(c, v);
    s.repaintAll();
    s.ValueChanged_Hesta(4, 31);
    s.ValueChanged_Hesta(8, 78);
    const int before = s.drawings();
    s.Par_mValue.fill(999);
    for (auto [c, v] : values)
        s.ValueChanged_Hesta(c, c == 4 ? 31 : c == 8 ? 78 : v);
    EXPECT_EQ(s.drawings(), before);
}

// A knob dragged or turned is drawn once for each value, by the delivery of the value; its press
// and release draw nothing. A switch's press draws its pressed look, and its release the toggled
// value (the pressed look gone) once; a switch released away draws its look again once.
TEST_F(Strip, EachInputIsDrawnOnceByWhatItChangesOnTheStrip)
{
    const Int kept = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    s.Par_mValue[4] = 999;
    s.ValueChanged_Hesta(4, 50);
    s.repaintAll();
    testsupport::HostDriver drive(s);
    auto asDrawnWhole = [&](const char* what) {
        const QImage shown = s.backBuffer().copy();
        s.repaintAll();
        EXPECT_EQ(s.backBuffer(), shown) << what;
    };
    int drawn = s.drawings();
    drive.press(s.control(4), 20, 30);
    EXPECT_EQ(s.drawings(), drawn) << "the knob's press";
    drive.drag(s.control(4), 20, 25);
    ASSERT_EQ(s.Par_Value[4], 55);
    EXPECT_EQ(s.drawings(), drawn + 1) << "the knob's drag";
    drive.release(s.control(4), 20, 25);
    EXPECT_EQ(s.drawings(), drawn + 1) << "the knob's release";
    asDrawnWhole("the knob's drag");
    drawn = s.drawings();
    drive.wheel(s.control(4), 10, 10, -1);
    ASSERT_EQ(s.Par_Value[4], 56);
    EXPECT_EQ(s.drawings(), drawn + 1) << "the knob's turn";
    asDrawnWhole("the knob's turn");

    drawn = s.drawings();
    const Int led = s.Par_Value[0];
    drive.press(s.control(0), 5, 5);
    EXPECT_EQ(s.drawings(), drawn + 1) << "the LED's press";
    drive.release(s.control(0), 5, 5);
    ASSERT_NE(s.Par_Value[0], led);
    EXPECT_EQ(s.drawings(), drawn + 2) << "the LED's release";
    asDrawnWhole("the LED");
    drawn = s.drawings();
    drive.press(s.control(6), 5, 5);
    drive.release(s.control(11), 10, 10);
    EXPECT_EQ(s.drawings(), drawn + 2) << "the PRE/POST button released away";
    asDrawnWhole("the PRE/POST button released away");
    Win_Manage_Module::Pref_Control[0] = kept;
}
