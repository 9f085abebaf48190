// The CC step sequencer's controls: the table (34 controls, each lane's settings numbered by
// parameter plus lane), the looks the shared look preset gives them, the slider's pixel-to-value
// rule, and value changes that go to the edit buffer and are never drawn before it holds them.
#include "controls/ControlPictures.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirCCSCont.h"
#include "controls/SeqCC_Group.h"
#include "platform/Exceptions.h"
#include "model/CCS_Class.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

TEST(CCSequencerControls, TheTableHoldsEveryControlOnce)
{
    std::set<int64_t> numbers;
    for (int64_t n = 0; n <= 400; ++n)
        if (CCSControls::QVR_CCS(n))
            numbers.insert(n);
    std::set<int64_t> expected{0, 15, 23, 27, 31, 35};
    for (int64_t n = 55; n <= 82; ++n)
        expected.insert(n);
    EXPECT_EQ(numbers, expected);
    QvrVirCCSCont* c = CCSControls::QVR_CCS(62);
    EXPECT_EQ(c->caption, "MIDI CC");
    EXPECT_EQ(c->pOffset, 59);
    EXPECT_EQ(c->SeqNo, 3);
    EXPECT_EQ(CCSControls::QVR_CCS(66)->caption, "Mode");
    // Building again keeps the same controls.
    CCSControls::Initialize_CCS();
    EXPECT_EQ(CCSControls::QVR_CCS(62), c);
}

TEST(CCSequencerControls, LooksAndTheSliderRule)
{
    // The "State" lamp toggles between 0 and 1 whatever its table range.
    QvrVirCCSCont& state = *CCSControls::QVR_CCS(15);
    EXPECT_EQ(state.Min, 0);
    EXPECT_EQ(state.Max, 1);
    EXPECT_EQ(state.KnLeft, 31);
    EXPECT_EQ(state.KnTop, 4);
    // "Note Value": slider area 160 on a 270-wide control, value box 44.
    QvrVirCCSCont& note = *CCSControls::QVR_CCS(23);
    EXPECT_EQ(note.KnLeft, 110);
    EXPECT_EQ(note.CapLeft, 62);
    EXPECT_EQ(note.GetValueH(79), 63);
    EXPECT_EQ(note.GetValueH(80), 65);
    EXPECT_EQ(note.GetValueH(140), 126);
    EXPECT_GE(note.GetValueH(141), 127) << "the drag clamps it to the maximum";
    // The preset display's caption is centred on an estimate of 5.5 pixels a byte.
    EXPECT_EQ(CCSControls::QVR_CCS(0)->CapLeft, 14);
    // A slider's value box is laid anew from the same rectangle of the brushed aluminium.
    ASSERT_FALSE(note.ImageQ.isNull());
    note.ValueLab("");
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    for (int x : {62, 80, 105})
        for (int y : {2, 9, 15})
            EXPECT_EQ(note.ImageQ.pixelColor(x, y), metal.pixelColor(x, y)) << x << "," << y;
}

TEST(CCSequencerControls, ChangesGoToTheEditBufferAndAreSent)
{
    testsupport::SimulatedInstrument sim;
    ASSERT_TRUE(sim.transport().openOutput(0));
    Program_Banks_Module::MtnEDIT[5].create();
    CCS_Class& data = *Program_Banks_Module::MtnEDIT[5]().CC_S;
    platform::ByteBuffer part(4);
    part.append(testsupport::ccsBlock(16));
    ASSERT_TRUE(data.ApplyCCSData(part, -1, false));
    QvrVirCCSCont& add = *CCSControls::QVR_CCS(71 + 2);
    EXPECT_EQ(add.f_ImageX(5, 0).isNull(), false);
    EXPECT_EQ(add.ValueLabel, "0");
    // Out of range: nothing; in range: stored and sent, even when unchanged.
    add.PutValue(5, 0, 128);
    EXPECT_EQ(data.CCS_Value_get(71, 2), 0);
    EXPECT_TRUE(sim.transport().sent().empty());
    add.PutValue(5, 0, -5);
    EXPECT_EQ(data.CCS_Value_get(71, 2), -5);
    const std::size_t n = sim.transport().sent().size();
    EXPECT_GT(n, 0u);
    add.PutValue(5, 0, -5);
    EXPECT_GT(sim.transport().sent().size(), n);
    // The text follows the buffer when the control is next drawn.
    add.f_ImageX(5, 0);
    EXPECT_EQ(add.ValueLabel, "-5");
    Program_Banks_Module::MtnEDIT[5].reset(nullptr);
}

TEST(CCSequencerControls, LampSliderAndWheelFollowTheirPointerRules)
{
    testsupport::SimulatedInstrument sim;
    ASSERT_TRUE(sim.transport().openOutput(0));
    Program_Banks_Module::MtnEDIT[6].create();
    CCS_Class& data = *Program_Banks_Module::MtnEDIT[6]().CC_S;
    platform::ByteBuffer part(4);
    part.append(testsupport::ccsBlock(16));
    ASSERT_TRUE(data.ApplyCCSData(part, -1, false));
    const auto savedWheel = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;

    // "State" of lane 1: a lamp at (Left + KnLeft, Top + KnTop), 20 by 13, in host coordinates.
    QvrVirCCSCont& lamp = *CCSControls::QVR_CCS(55 + 1);
    lamp.f_ImageX(6, 0);
    const int64_t before = data.CCS_Value_get(55, 1);
    const int64_t lx = lamp.Left + lamp.KnLeft + 5, ly = lamp.Top + lamp.KnTop + 5;
    // Pressed off the lamp: not taken.
    EXPECT_FALSE(lamp.EH_MouseDown(6, 0, lamp.Left + 1, ly));
    // Pressed on it and released off it: redrawn only, nothing stored or sent.
    EXPECT_TRUE(lamp.EH_MouseDown(6, 0, lx, ly));
    lamp.EH_MouseUp(6, 0, lamp.Left + 1, ly);
    EXPECT_EQ(data.CCS_Value_get(55, 1), before);
    EXPECT_TRUE(sim.transport().sent().empty());
    // A contextual click is not taken and changes nothing.
    EXPECT_FALSE(lamp.EH_MouseDown(6, 0, lx, ly, true));
    EXPECT_TRUE(sim.transport().sent().empty());
    // Pressed and released on it: toggled between 0 and 1, stored and sent.
    EXPECT_TRUE(lamp.EH_MouseDown(6, 0, lx, ly));
    lamp.EH_MouseUp(6, 0, lx, ly);
    EXPECT_EQ(data.CCS_Value_get(55, 1), before == 0 ? 1 : 0);
    EXPECT_FALSE(sim.transport().sent().empty());

    // "Scale" of lane 1: slider 250 wide, area 160, value box 44.
    QvrVirCCSCont& scale = *CCSControls::QVR_CCS(67 + 1);
    EXPECT_EQ(scale.KnLeft, 90);
    EXPECT_EQ(scale.CapLeft, 42);
    scale.f_ImageX(6, 0);
    const int64_t scaleBefore = data.CCS_Value_get(67, 1);
    // Pressed on the value box: taken, but its drags change nothing.
    EXPECT_TRUE(scale.EH_MouseDown(6, 0, scale.Left + scale.CapLeft + 5, scale.Top + 5));
    scale.EH_MouseDrag(6, 0, scale.Left + scale.KnLeft + 100, scale.Top + 5);
    scale.EH_MouseUp(6, 0, scale.Left + scale.KnLeft + 100, scale.Top + 5);
    EXPECT_EQ(data.CCS_Value_get(67, 1), scaleBefore);
    // Pressed on the area: drawn pressed and followed; Min 18 pixels in.
    EXPECT_TRUE(scale.EH_MouseDown(6, 0, scale.Left + scale.KnLeft + 30, scale.Top + 5));
    EXPECT_EQ(scale.DownB, 1);
    scale.EH_MouseDrag(6, 0, scale.Left + scale.KnLeft + 18, scale.Top + 5);
    EXPECT_EQ(data.CCS_Value_get(67, 1), 0);
    scale.EH_MouseUp(6, 0, scale.Left + scale.KnLeft + 18, scale.Top + 5);
    EXPECT_EQ(scale.DownB, 0);

    // The wheel steps a value display by one in the preferred direction, nothing past its ends,
    // and reports the event as not handled.
    QvrVirCCSCont& mode = *CCSControls::QVR_CCS(63 + 1);
    data.Set_CCS_Parameter(6, 63, 1, 16, false);
    mode.f_ImageX(6, 0);
    const std::size_t sentBefore = sim.transport().sent().size();
    EXPECT_FALSE(mode.EH_MouseWheel(6, 0, mode.Left + 5, mode.Top + 5, 1));
    EXPECT_EQ(data.CCS_Value_get(63, 1), 16) << "16 is the top of the range";
    EXPECT_EQ(sim.transport().sent().size(), sentBefore);
    EXPECT_FALSE(mode.EH_MouseWheel(6, 0, mode.Left + 5, mode.Top + 5, -1));
    EXPECT_EQ(data.CCS_Value_get(63, 1), 15);
    EXPECT_GT(sim.transport().sent().size(), sentBefore);

    Win_Manage_Module::Pref_Control[0] = savedWheel;
    Program_Banks_Module::MtnEDIT[6].reset(nullptr);
}

TEST(CCSequencerControls, TheValueMenuListsTheRangeByItsTextsAndADismissalIs999)
{
    std::vector<std::string> shown;
    std::optional<int64_t> answer = -3;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) {
        shown.clear();
        for (const MenuTree::Node& n : root.children)
            shown.push_back(n.caption);
        return answer;
    });
    EXPECT_EQ(CCSControls::PopMenuCCSPar(335, -127, 127, 10, 10), -3);
    ASSERT_EQ(shown.size(), 255u);
    EXPECT_EQ(shown.front(), "-127");
    EXPECT_EQ(shown.back(), "127");
    answer.reset();
    EXPECT_EQ(CCSControls::PopMenuCCSPar(334, 0, 200, 10, 10), 999);
    ASSERT_EQ(shown.size(), 201u);
    EXPECT_EQ(shown.back(), "200%");
    PopupMenu::setChooser(nullptr);
}

TEST(CCSequencerControls, APanelShowsOrHidesAnyControlOfTheTableAndRaisesForNone)
{
    SeqCC_Group shared(nullptr, 4);
    QvrVirCCSCont& laneThreeCC = *CCSControls::QVR_CCS(62);
    shared.Par_SetVisibleF(62, false);
    EXPECT_FALSE(laneThreeCC.Visible);
    shared.Par_SetVisibleF(62, true);
    EXPECT_TRUE(laneThreeCC.Visible);
    EXPECT_THROW(shared.Par_SetVisibleF(999, true), platform::NilObjectException);
}
