// The MIDI-controller knob: where a press takes the knob, the vertical and circular knob modes,
// the angle-to-value rule with its dead zone and no jump from one end to the other, and the
// control change it sends, byte for byte.
#include "controls/ControlPictures.h"
#include "controls/QvrCCont.h"
#include "midi/NRPN_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/SimulatedInstrument.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

class Knob : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.transport().openOutput(0));
        knob.InitBounds(0, 0, 70, 80, true);
        knob.InitParams(3, 74);
        knob.InitApear(3, 100, 1, false, true, 0);
        Win_Manage_Module::Pref_Control[2] = 0;
    }
    void TearDown() override { Win_Manage_Module::Pref_Control[2] = 0; }
    std::vector<std::string> sent()
    {
        std::vector<std::string> r;
        for (const auto& m : sim.transport().sent())
            if (m.size() == 3)
                r.push_back(m);
        return r;
    }
    testsupport::SimulatedInstrument sim;
    QvrCCont knob{0};
};

} // namespace

// The look set up as both hosts set it: what InitApear is given and what its preset sets, and
// the caption and the value drawn in the preset's colours.
TEST_F(Knob, TheLookTakesItsSetUpAndItsPreset)
{
    QvrCCont k(0);
    k.InitBounds(0, 0, 70, 80, true, 0);
    k.InitParams(3, 74);
    k.caption = "Mod";
    k.InitApear(3, 100, 1, false, true, 0);
    EXPECT_EQ(k.CntType, 3);
    EXPECT_EQ(k.ValueLabWidth, 100);
    EXPECT_EQ(k.Align, 1);
    EXPECT_FALSE(k.HasBevel);
    EXPECT_TRUE(k.HasCaption);
    EXPECT_EQ(k.SliderSize, 0);
    EXPECT_EQ(k.LayParCntColor, 0xE8E8E8);
    EXPECT_EQ(k.LayParLabColor, 0xBBF3FD);
    EXPECT_EQ(k.LayParCaptionColor, 0xCBCBCB);
    EXPECT_EQ(k.LayParCntFontSize, 11);
    EXPECT_EQ(k.KnLeft, 10);
    EXPECT_EQ(k.CapLeft, 27);
    EXPECT_EQ(k.ScaleWN, 1.0f);
    // The colours are the look's: changed, the texts are drawn in them.
    k.LayParCaptionColor = 0xFF0000;
    k.LayParCntColor = 0x00FF00;
    k.SetCaption("WWW");
    k.mValue = 88;
    const QImage& img = k.f_ImageX();
    // Ink of a pure red or green: that component strong, the two others faint.
    auto inked = [&](int top, int bottom, int component) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 70; ++x) {
                const QColor c = img.pixelColor(x, y);
                const int v[3] = {c.red(), c.green(), c.blue()};
                if (v[component] > 150 && v[(component + 1) % 3] < 60 && v[(component + 2) % 3] < 60)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(inked(0, 12, 0));
    EXPECT_TRUE(inked(63, 78, 1));
}

// The preset places the knob and its caption only for the knob kind: a control of another kind
// keeps the edges it had.
TEST_F(Knob, ThePresetPlacesTheKnobAndItsCaptionOnlyForTheKnobKind)
{
    QvrCCont k(0);
    k.InitBounds(0, 0, 70, 80, true, 0);
    k.caption = "Mod";
    k.InitApear(1, 100, 1, false, true, 0);
    EXPECT_EQ(k.LayParCaptionColor, 0xCBCBCB);
    EXPECT_EQ(k.KnLeft, 0);
    EXPECT_EQ(k.CapLeft, 0);
}

TEST_F(Knob, TheAngleGivesTheValue)
{
    EXPECT_EQ(knob.GetValueK(35, 0), 63);
    EXPECT_EQ(knob.GetValueK(0, 35), 24);
    EXPECT_EQ(knob.GetValueK(70, 35), 102);
    EXPECT_EQ(knob.GetValueK(35, 70), 0);
    EXPECT_EQ(knob.GetValueK(34, 70), 0) << "the dead zone below the knob";
}

TEST_F(Knob, VerticalModeFollowsThePointerAndSendsEachValueOnce)
{
    knob.mValue = 50;
    ASSERT_TRUE(knob.EH_MouseDown(40, 30));
    knob.EH_MouseDrag(40, 20);
    EXPECT_EQ(knob.mValue, 60);
    knob.EH_MouseDrag(45, 20);
    EXPECT_EQ(knob.mValue, 65);
    knob.EH_MouseDrag(45, 200);
    EXPECT_EQ(knob.mValue, 0);
    const std::size_t n = sent().size();
    knob.EH_MouseDrag(45, 200);
    EXPECT_EQ(sent().size(), n) << "the same value is not sent again";
    ASSERT_EQ(n, 3u);
    EXPECT_EQ(sent()[1], std::string("\xB3\x4A\x41", 3));
    // A press in the value strip is taken but turns nothing; a contextual click or a press
    // beside the knob's column takes nothing.
    EXPECT_TRUE(knob.EH_MouseDown(40, 70));
    knob.EH_MouseDrag(40, 10);
    EXPECT_EQ(knob.mValue, 0);
    EXPECT_FALSE(knob.EH_MouseDown(40, 30, true));
    EXPECT_FALSE(knob.EH_MouseDown(5, 30));
    EXPECT_FALSE(knob.EH_MouseDown(65, 30));
}

TEST_F(Knob, CircularModeNeverJumpsAcrossTheDeadZone)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    knob.SetValue(64); // as the host shows it
    ASSERT_TRUE(knob.EH_MouseDown(35, 10));
    knob.EH_MouseDrag(70, 35);
    EXPECT_EQ(knob.mValue, 102);
    EXPECT_EQ(sent().back(), std::string("\xB3\x4A\x66", 3));
    // The ends are those of the value shown.
    knob.SetValue(127);
    knob.EH_MouseDrag(5, 60); // would give a low value
    EXPECT_EQ(knob.mValue, 127);
    knob.SetValue(0);
    knob.EH_MouseDrag(70, 35);
    EXPECT_EQ(knob.mValue, 0);
    // A value reached but not yet shown does not count as an end.
    knob.SetValue(64);
    knob.mValue = 127;
    knob.EH_MouseDrag(5, 60);
    EXPECT_LT(knob.mValue, 63);
    // Any other knob mode takes no press.
    Win_Manage_Module::Pref_Control[2] = 2;
    EXPECT_FALSE(knob.EH_MouseDown(35, 10));
}

TEST_F(Knob, AnUnchangedValueIsNotPaintedAgain)
{
    knob.mValue = 40;
    knob.f_ImageX();
    const QRgb mark = qRgb(255, 0, 255);
    knob.ImageQ.setPixel(35, 40, mark); // inside the knob's area
    knob.SetValue(40);
    knob.f_ImageX();
    EXPECT_EQ(knob.ImageQ.pixel(35, 40), mark) << "the same value paints nothing";
    knob.SetValue(41);
    EXPECT_NE(knob.ImageQ.pixel(35, 40), mark) << "a new value paints the knob";
    // Set up again, the next value is painted whatever it is.
    knob.ImageQ.setPixel(35, 40, mark);
    knob.InitParams(3, 74);
    knob.SetValue(41);
    EXPECT_NE(knob.ImageQ.pixel(35, 40), mark);
    EXPECT_EQ(knob.nValue, 41);
}

TEST_F(Knob, AControllerOfTheParameterMessagesMakesTheNextOneCarryItsWholeAddress)
{
    auto bytes = [](std::initializer_list<int> b) {
        std::string r;
        for (int v : b)
            r.push_back(char(v));
        return r;
    };
    NRPN_Module::Reset_NRPNs();
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Any(3, 2, 0, 11, 0, 1, 50));
    // The knob moves controller 112, the instrument's block register.
    knob.InitParams(3, 112);
    knob.mValue = 40;
    ASSERT_TRUE(knob.EH_MouseDown(40, 30));
    knob.EH_MouseDrag(40, 25);
    sim.transport().clearSent();
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Any(3, 2, 0, 11, 0, 1, 51));
    const int s = 0xB3;
    EXPECT_EQ(sent(), (std::vector<std::string>{bytes({s, 110, 2}), bytes({s, 111, 0}), bytes({s, 112, 11}),
                                                bytes({s, 113, 0}), bytes({s, 114, 1}), bytes({s, 118, 64}),
                                                bytes({s, 119, 51})}));
    // Any other controller leaves the short form alone.
    knob.InitParams(3, 74);
    knob.EH_MouseDrag(40, 20);
    sim.transport().clearSent();
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Any(3, 2, 0, 11, 0, 1, 52));
    EXPECT_EQ(sent().size(), 3u);
}

TEST_F(Knob, AChannelOrControllerThatIsNoMidiDataSendsNothing)
{
    for (auto [channel, controller] : {std::pair<int, int>{3, 130}, {16, 74}, {-1, 74}, {3, -2}}) {
        knob.InitParams(channel, controller);
        knob.mValue = 10;
        sim.transport().clearSent();
        ASSERT_TRUE(knob.EH_MouseDown(40, 30));
        knob.EH_MouseDrag(40, 20);
        EXPECT_TRUE(sent().empty()) << channel << " " << controller;
    }
}

TEST_F(Knob, TheKnobAreaTakesTheAluminiumOfItsOwnPlaceAndTheRestThatFromTheControlsLeft)
{
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    ASSERT_FALSE(metal.isNull());
    auto at = [](const QImage& i, int x, int y) { return i.pixelColor(x, y).rgb(); };
    ASSERT_NE(at(metal, 60, 16), at(metal, 160, 16)) << "the two places must tell apart";
    QvrCCont k(0);
    k.InitBounds(100, 40, 70, 80, true, 2);
    k.SetCaption("Breath");
    const QImage& img = k.f_ImageX();
    // Beside the knob and above its shadow: the aluminium of the same place, not shifted.
    EXPECT_EQ(at(img, 60, 16), at(metal, 60, 16));
    // The caption strip, the ground and the value strip: the aluminium from x = Left, y = 0.
    for (int y : {2, 40, 70})
        EXPECT_EQ(at(img, 1, y), at(metal, 101, y)) << y;
    // Any other back style lays a plain ground.
    QvrCCont plain(0);
    plain.InitBounds(100, 40, 70, 80, true, 0);
    EXPECT_EQ(at(plain.f_ImageX(), 60, 16), QColor(0x14, 0x16, 0x18).rgb());
}
