// The program pages' control sets, caches and layouts: built as at start-up, switched between
// the standard and organ layouts, fed with received program data.
#include "model/Declaration_Module.h"
#include "controls/ControlDomains.h"
#include "editors/program/New_ProgramModule.h"

#include <gtest/gtest.h>

using namespace New_ProgramModule;

namespace {

class ProgramControlSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAll();
        Declaration_Module::Zuv_MODE.fill(false);
        Declaration_Module::CUR_CHANNEL = 0;
        Initialize_QVRCOM();
        Initialize_QVRLAY();
        Initialize_QVRZuv();
        installDomains();
    }
    void TearDown() override
    {
        controls::clearDomains();
        Declaration_Module::Zuv_MODE.fill(false);
        Declaration_Module::CUR_CHANNEL = 0;
        resetAll();
    }
};

std::array<Int, 403> commonValues()
{
    std::array<Int, 403> v{};
    return v;
}

} // namespace

TEST_F(ProgramControlSets, SlotsAfterStartUp)
{
    for (Int s : {0, 340, 400, 413, 500, 513, 600, 613, 700, 713})
        EXPECT_NE(QVRLAY(s), nullptr) << s;
    for (Int s : {341, 399, 414, 499, 514, 599, 614, 699, 714, 1000, -1, 1001})
        EXPECT_EQ(QVRLAY(s), nullptr) << s;
    EXPECT_NE(QVRCOM(150), nullptr);
    EXPECT_EQ(QVRCOM(350), nullptr);
    EXPECT_NE(QVRZuv(100), nullptr);
    EXPECT_EQ(QVRZuv(101), nullptr);
    EXPECT_THROW(layerControl(341), platform::NilObjectException);

    // Controls without a descriptor keep a new control's defaults.
    const QvrVirPRGCont& spare = layerControl(411);
    EXPECT_EQ(spare.DomainType, 0);
    EXPECT_FALSE(spare.Visible);
    EXPECT_TRUE(spare.ImageQ.isNull());
    // Block numbers, group-only slots, knob faces.
    EXPECT_EQ(layerControl(510).MixP, 1);
    EXPECT_EQ(layerControl(513).MixP, 1);
    EXPECT_EQ(layerControl(511).MixP, 0);
    EXPECT_EQ(layerControl(613).MixP, 2);
    EXPECT_EQ(layerControl(413).MixP, 0);
    EXPECT_EQ(layerControl(185).Group, 303);
    EXPECT_EQ(layerControl(185).DomainType, 0);
    EXPECT_EQ(layerControl(249).Group, 309);
    EXPECT_EQ(layerControl(326).KnobType, 2);
    EXPECT_EQ(layerControl(278).KnobType, 1);
    EXPECT_EQ(commonControl(72).KnobType, 1);
    // Own rows of the common set.
    EXPECT_FALSE(commonControl(8).Visible);
    EXPECT_EQ(commonControl(8).Left, -630);
    EXPECT_FALSE(commonControl(38).Visible);
    EXPECT_TRUE(commonControl(52).Visible);
    EXPECT_EQ(commonControl(250).DomainType, 799);
    EXPECT_EQ(commonControl(250).xIndex, 250);
    EXPECT_EQ(commonControl(100).caption, "Globals");
    // Every control that received parameters starts with no value drawn.
    EXPECT_EQ(layerControl(12).nValue, -999);
    EXPECT_EQ(commonControl(37).nValue, -999);
}

TEST_F(ProgramControlSets, LimitsSeededFromTheirControls)
{
    for (int ch : {0, 15})
        for (int l : {0, 31}) {
            EXPECT_EQ(PRG_LAY_MIN_218[ch][l], 0);
            EXPECT_EQ(PRG_LAY_MAX_218[ch][l], 127);
            EXPECT_EQ(PRG_LAY_MAX_278[ch][l], 120);
            EXPECT_EQ(PRG_LAY_MAX_279[ch][l], 120);
        }
    EXPECT_EQ(PRG_LAY_MAX_218[3][32], 0); // layer 32 is not seeded
    for (int ch = 0; ch < 16; ++ch) {
        EXPECT_EQ(PRG_COM_MAX_86[ch], 120);
        EXPECT_EQ(PRG_COM_MAX_87[ch], 120);
        EXPECT_EQ(PRG_Zuv_MAX_8[ch], 8);
    }
}

TEST_F(ProgramControlSets, LayoutsSwitchOnlyOnAChangeOfProgramKind)
{
    // The standard layout is the one in place after start-up, with the short pedal captions the
    // organ builder gave the layer page's rows then, so a standard program changes nothing.
    // Channel 2's program is the one shown.
    Declaration_Module::CUR_CHANNEL = 2;
    EXPECT_EQ(layerControl(22).caption, "Sus Pedal");
    EXPECT_EQ(layerControl(23).caption, "Sos Pedal");
    APL_PrgCom(2, commonValues());
    EXPECT_EQ(layerControl(22).caption, "Sus Pedal");
    EXPECT_TRUE(Initialize_QVRLAY_STD_OK);

    Declaration_Module::Zuv_MODE[2] = true;
    APL_PrgCom(2, commonValues());
    EXPECT_TRUE(Initialize_QVRLAY_Zuv_OK);
    EXPECT_FALSE(Initialize_QVRLAY_STD_OK);
    EXPECT_EQ(commonControl(64).Group, 116);
    EXPECT_EQ(commonControl(71).Group, 123);
    EXPECT_EQ(commonControl(84).Group, 121);
    EXPECT_EQ(layerControl(88).Group, 313);
    EXPECT_EQ(layerControl(112).Group, 349);
    EXPECT_EQ(layerControl(124).Group, 347); // the envelope controls keep theirs
    EXPECT_EQ(layerControl(22).caption, "Sus Pedal");
    EXPECT_EQ(layerControl(23).caption, "Sos Pedal");

    Declaration_Module::Zuv_MODE[2] = false;
    APL_PrgCom(2, commonValues());
    EXPECT_TRUE(Initialize_QVRLAY_STD_OK);
    EXPECT_FALSE(Initialize_QVRLAY_Zuv_OK);
    EXPECT_EQ(commonControl(64).Group, 118);
    EXPECT_EQ(commonControl(71).Group, 124);
    EXPECT_EQ(commonControl(84).Group, 122);
    EXPECT_EQ(layerControl(88).Group, 319);
    EXPECT_EQ(layerControl(91).Group, 317);
    EXPECT_EQ(layerControl(101).Group, 362);
    EXPECT_EQ(layerControl(22).caption, "Sustain Pedal");
    EXPECT_EQ(layerControl(23).caption, "Sostenuto Pedal");
    EXPECT_EQ(commonControl(100).Left, 30);
    EXPECT_EQ(commonControl(100).Group, 100);
}

TEST_F(ProgramControlSets, AnotherChannelsProgramLeavesTheShownProgramsControls)
{
    // Channel 1 shows a standard program with its layers' own modulators.
    std::array<Int, 403> shown{};
    APL_PrgCom(0, shown);
    ASSERT_TRUE(Initialize_QVRLAY_STD_OK);
    ASSERT_TRUE(layerControl(93).Visible);
    ASSERT_FALSE(commonControl(61).Visible);

    // An organ program with program-level modulators arrives for channel 5: its values are kept,
    // the controls stay as channel 1's program needs them.
    std::array<Int, 403> other{};
    other[100] = 1;
    other[8] = 33;
    Declaration_Module::Zuv_MODE[4] = true;
    APL_PrgCom(4, other);
    APL_StdLayer(4, 0, std::array<Int, 501>{});
    EXPECT_EQ(PRG_COM[4][100], 1);
    EXPECT_EQ(PRG_COM[4][8], 33);

    // What the shared controls show: channel 1's standard program while it is the one shown;
    // channel 5's organ program once it is; channel 1's again after that.
    struct Shown {
        const char* what;
        Int channel;
        bool apply, organ;
    };
    const Shown steps[] = {
        {"channel 5's program arrived", 0, false, false},
        {"channel 5 shown", 4, true, true},
        {"channel 1 shown again", 0, true, false},
    };
    for (const Shown& k : steps) {
        SCOPED_TRACE(k.what);
        Declaration_Module::CUR_CHANNEL = k.channel;
        if (k.apply)
            LayOutForShownProgram();
        EXPECT_EQ(Initialize_QVRLAY_Zuv_OK, k.organ);
        EXPECT_EQ(Initialize_QVRLAY_STD_OK, !k.organ);
        EXPECT_EQ(layerControl(2).caption, k.organ ? "Upper XPose" : "XPose");
        EXPECT_EQ(commonControl(84).Group, k.organ ? 121 : 122);
        EXPECT_EQ(layerControl(93).Visible, !k.organ);
        EXPECT_EQ(commonControl(61).Visible, k.organ);
    }
}

// A failure while the organ layout is laid out leaves its flag clear, so the next organ program
// lays it out whole instead of finding it marked done.
TEST_F(ProgramControlSets, AnOrganLayoutThatFailsHalfWayIsLaidOutAgainNextTime)
{
    resetAll();
    Initialize_QVRCOM();
    Initialize_QVRLAY(); // the organ controls are not made yet: the tone-wheel rows miss theirs
    ASSERT_TRUE(Initialize_QVRLAY_STD_OK);
    EXPECT_THROW(Initialize_QVRLAY_Zuv(), platform::NilObjectException);
    EXPECT_FALSE(Initialize_QVRLAY_Zuv_OK);
    EXPECT_EQ(commonControl(84).Group, 122); // the groups were never reached

    Initialize_QVRZuv();
    Initialize_QVRLAY_Zuv();
    EXPECT_TRUE(Initialize_QVRLAY_Zuv_OK);
    EXPECT_FALSE(Initialize_QVRLAY_STD_OK);
    EXPECT_EQ(layerControl(2).caption, "Upper XPose");
    EXPECT_EQ(commonControl(84).Group, 121);
    EXPECT_EQ(layerControl(112).Group, 349);
}

TEST_F(ProgramControlSets, RestartResetsControlsInPlaceAndClearsTheOrganLayout)
{
    QvrVirPRGCont* kept = QVRLAY(12);
    Declaration_Module::Zuv_MODE[0] = true;
    APL_PrgCom(0, commonValues());
    ASSERT_TRUE(Initialize_QVRLAY_Zuv_OK);
    kept->caption = "changed";
    Initialize_QVRCOM();
    Initialize_QVRLAY();
    Initialize_QVRZuv();
    EXPECT_EQ(QVRLAY(12), kept);           // a host's pointer still names slot 12
    EXPECT_EQ(kept->caption, "PB Mode");    // described anew
    EXPECT_FALSE(Initialize_QVRLAY_Zuv_OK); // the next organ program lays the organ layout out
    APL_PrgCom(0, commonValues());
    EXPECT_EQ(layerControl(88).Group, 313);
}

TEST_F(ProgramControlSets, CommonSetterLimitsAndGlobals)
{
    PRG_COM_SET(4, 176, 1);
    EXPECT_EQ(PRG_COM_MAX_86[4], 100);
    PRG_COM_SET(4, 176, 2); // other values leave the maximum
    EXPECT_EQ(PRG_COM_MAX_86[4], 100);
    EXPECT_EQ(PRG_COM[4][176], 2);
    PRG_COM_SET(4, 177, 0);
    EXPECT_EQ(PRG_COM_MAX_87[4], 120);
    EXPECT_EQ(PRG_COM_MAX_86[5], 120);

    const Int program[] = {61, 65, 67, 71, 75, 79};
    const Int layer[] = {91, 95, 101, 105, 113, 123};
    PRG_COM_SET(0, 100, 1);
    for (Int i : program)
        EXPECT_TRUE(commonControl(i).Visible) << i;
    for (Int i : layer)
        EXPECT_FALSE(layerControl(i).Visible) << i;
    EXPECT_TRUE(layerControl(112).Visible); // functions 1 and 3 are never touched
    PRG_COM_SET(0, 100, 2);                 // anything but 1 is off
    for (Int i : program)
        EXPECT_FALSE(commonControl(i).Visible) << i;
    for (Int i : layer)
        EXPECT_TRUE(layerControl(i).Visible) << i;

    EXPECT_THROW(PRG_COM_SET(16, 1, 0), platform::OutOfBoundsException);
    EXPECT_THROW(PRG_COM_SET(0, 501, 0), platform::OutOfBoundsException);
}

TEST_F(ProgramControlSets, LayerSetterKeepsPitchSumsInRange)
{
    struct Case { bool organ; Int coarse, shift, min2, max2, min218, max218, cachedCoarse; };
    const Case cases[] = {
        {false, 120, 10, -138, 117, -138, 117, 117},
        {false, -135, 10, -138, 117, -138, 117, -135},
        {false, 0, -20, -108, 147, -108, 147, 0},
        {false, -120, -20, -108, 147, -108, 147, -108},
        {true, 120, 10, -138, 117, -128, 127, 120},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.coarse * 1000 + k.shift);
        Declaration_Module::Zuv_MODE[1] = k.organ;
        PRG_LAY[1][3][218] = k.coarse;
        PRG_LAY_SET(1, 3, 7, k.shift);
        EXPECT_EQ(PRG_LAY_MIN_2[1][3], k.min2);
        EXPECT_EQ(PRG_LAY_MAX_2[1][3], k.max2);
        EXPECT_EQ(PRG_LAY_MIN_218[1][3], k.min218);
        EXPECT_EQ(PRG_LAY_MAX_218[1][3], k.max218);
        EXPECT_EQ(PRG_LAY[1][3][218], k.cachedCoarse);
    }
    PRG_LAY_SET(1, 3, 76, -12);
    EXPECT_EQ(PRG_LAY[1][3][302], -12);
    PRG_LAY_SET(1, 3, 290, 0);
    PRG_LAY_SET(1, 3, 290, 1);
    EXPECT_EQ(PRG_LAY_MAX_278[1][3], 100);
    PRG_LAY_SET(1, 3, 291, 5);
    EXPECT_EQ(PRG_LAY_MAX_279[1][3], 120);
    EXPECT_THROW(PRG_LAY_SET(1, 33, 0, 0), platform::OutOfBoundsException);
    EXPECT_THROW(PRG_LAY_SET(1, 0, 1001, 0), platform::OutOfBoundsException);
}

TEST_F(ProgramControlSets, ReceivedProgramFillsTheCaches)
{
    auto c = commonValues();
    c[53] = 2;
    c[45] = 255;
    c[46] = 128;
    c[47] = 127;
    c[100] = 1;
    c[8] = 77;
    Declaration_Module::CUR_CHANNEL = 6;
    APL_PrgCom(6, c);
    EXPECT_EQ(PRG_COM[6][53], -2);
    EXPECT_EQ(PRG_COM[6][45], -1);
    EXPECT_EQ(PRG_COM[6][46], 128);
    EXPECT_EQ(PRG_COM[6][47], 127);
    EXPECT_EQ(PRG_COM[6][8], 77);
    EXPECT_FALSE(layerControl(93).Visible);

    std::array<Int, 501> l{};
    l[7] = 10;
    l[218] = 120;
    l[76] = -6;
    l[2] = 40;
    APL_StdLayer(6, 4, l);
    // The received Coarse arrives after the clamp of the timbre shift and stays as received.
    EXPECT_EQ(PRG_LAY[6][4][218], 120);
    EXPECT_EQ(PRG_LAY_MIN_218[6][4], -138);
    EXPECT_EQ(PRG_LAY_MAX_218[6][4], 117);
    EXPECT_EQ(PRG_LAY[6][4][302], -6);
    EXPECT_EQ(PRG_LAY[6][4][2], 40);
    Declaration_Module::Zuv_MODE[6] = true;
    APL_StdLayer(6, 4, l);
    EXPECT_EQ(PRG_LAY[6][4][2], 0); // organ programs carry the transposition 40 higher
}

TEST_F(ProgramControlSets, ControlsReadTheirValuesFromTheCaches)
{
    PRG_LAY_SET(3, 2, 12, 2);
    PRG_COM_SET(3, 55, -10);
    PRG_Zuv[3][72] = 5;
    controls::ValueQuery q;
    q.source = controls::Source::PRG_LAY;
    q.channel = 3;
    q.layer = 2;
    q.index = 12;
    auto* layer = controls::domain(709);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->readValue(layerControl(12), q), 2);
    q.layer = 40;
    EXPECT_EQ(layer->readValue(layerControl(12), q), std::nullopt);
    q = {};
    q.source = controls::Source::PRG_COM;
    q.channel = 3;
    q.index = 55;
    EXPECT_EQ(controls::domain(701)->readValue(commonControl(55), q), -10);
    q.source = controls::Source::PRG_Zuv;
    q.index = 72;
    EXPECT_EQ(controls::domain(707)->readValue(organControl(72), q), 5);
    q.channel = 16;
    EXPECT_EQ(controls::domain(707)->readValue(organControl(72), q), std::nullopt);
    EXPECT_EQ(layer->readLimit(controls::Limit::PRG_LAY_MAX_278, 0, 0), 120);
    EXPECT_EQ(layer->readLimit(controls::Limit::PRG_LAY_MAX_278, 0, 33), std::nullopt);
    EXPECT_EQ(layer->control(302), QVRLAY(302));
    // Through the control itself.
    EXPECT_EQ(layerControl(12).getValue(3, 2), 2);
}

// The key target before the mouse has been over a control is an undescribed control, made anew
// by each build: what a key did to the last run's does not carry over.
TEST_F(ProgramControlSets, EachBuildGivesTheKeysANewBlankTarget)
{
    QvrVirPRGCont* first = controls::QVRACT;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DomainType, 0);
    first->mValue = 42;
    Initialize_QVRCOM();
    ASSERT_NE(controls::QVRACT, nullptr);
    EXPECT_EQ(controls::QVRACT->DomainType, 0);
    EXPECT_NE(controls::QVRACT->mValue, 42);
}
