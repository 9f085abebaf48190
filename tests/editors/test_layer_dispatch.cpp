// Layer control events: cache, pedal table and pedal message, the application of each edit, value menus and choosers,
// envelope graphics after a release, and which window redraws a changed layer parameter.
#include "ProgramPagesBench.h"

#include "midi/DumpReq_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/NRPN_Module.h"
#include "platform/Exceptions.h"

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;

namespace {

class LayerDispatch : public Bench {};

} // namespace

TEST_F(LayerDispatch, SustainPedalGoesToThePedalTableSendsItsPedalMessageAndIsApplied)
{
    D::LAYR_Win = true;
    PRG_LAY[0][0][22] = 2;
    NRPN_Module::Set_Layer_NRPN();
    const auto pedalMessage = sentBy([] { NRPN_Module::Send_NRPN_Lay_Ped(0, 0, 22, 3); });
    ASSERT_FALSE(pedalMessage.empty());
    NRPN_Module::Reset_NRPNs();
    layerControl(22).PutValue(0, 0, 3);
    EXPECT_EQ(program(0).LAY_X[0].PED_VALUE[22], 3);
    EXPECT_EQ(PRG_LAY[0][0][22], 2); // the pedal control shows the pedal table
    EXPECT_EQ(sent(), pedalMessage);  // then the apply routine, which sends it again
    EXPECT_EQ(starting("LAY "), std::vector<std::string>{"LAY 0/0/22=3"});
    EXPECT_EQ(count("layer window L22"), 1);
}

TEST_F(LayerDispatch, OtherPedalsAreCachedAndInThePedalTable)
{
    for (Int p : {23, 24, 25, 26, 27}) {
        calls.clear();
        layerControl(p).PutValue(2, 1, 1);
        EXPECT_EQ(PRG_LAY[2][1][p], 1) << p;
        EXPECT_EQ(program(2).LAY_X[1].PED_VALUE[static_cast<size_t>(p)], 1) << p;
        EXPECT_EQ(starting("LAY "), std::vector<std::string>{"LAY 2/1/" + str(p) + "=1"}) << p;
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(LayerDispatch, PedalControlsShowTheEditBuffersPedalTable)
{
    auto& pedals = program(4).LAY_X[2].PED_VALUE;
    pedals[22] = 2;
    pedals[25] = 1;
    EXPECT_EQ(layerControl(22).getValue(4, 2), 2);
    EXPECT_EQ(layerControl(25).getValue(4, 2), 1);
    EXPECT_EQ(layerControl(23).getValue(4, 2), 0);
    // Another layer's table is its own.
    program(4).LAY_X[3].PED_VALUE[25] = 0;
    EXPECT_EQ(layerControl(25).getValue(4, 3), 0);
    pedals[25] = 0;
    EXPECT_EQ(layerControl(25).getValue(4, 2), 0);
}

TEST_F(LayerDispatch, AlgorithmChoiceRequestsAlgorithmLayerAndItsAlgorithmInOrder)
{
    D::Zuv_MODE[0] = true; // the standard layer view follows even on an organ program
    D::LAYR_Win = true;
    D::CUR_LAYER = 2;
    const auto expected = sentBy([] {
        DumpReq_Module::ASK_ALG(57, 0, 0);
        DumpReq_Module::ASK_PROGRAM_LAYER(0, 0, 2);
        DumpReq_Module::ASK_ALG(0, 0, 2);
    });
    ASSERT_EQ(expected.size(), 3u);
    LAYR_ValueChanged(0, 2, 300, 57);
    EXPECT_EQ(PRG_LAY[0][2][300], 57);
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(calls, (std::vector<std::string>{"LAY 0/2/300=57", "layer window L300"}));
}

TEST_F(LayerDispatch, AltInputNamingItsOwnLayerIsRefused)
{
    D::LAYR_Win = true;
    D::CUR_LAYER = 3;
    PRG_LAY[0][3][301] = 5;
    LAYR_ValueChanged(0, 3, 301, 3);
    EXPECT_EQ(PRG_LAY[0][3][301], 5);         // the value in force stays
    EXPECT_TRUE(starting("LAY ").empty());     // nothing applied
    EXPECT_EQ(count("layer window L301"), 1);  // the control shows the value in force again
}

TEST_F(LayerDispatch, AltInputMenuAppliesNoneDirectlyAndALayerByItsStepAndDirectly)
{
    D::CUR_LAYER = 3;
    QvrVirPRGCont& c = layerControl(301);
    ASSERT_EQ(c.Max, 32);
    struct Choice {
        Int value;
        std::size_t applied; // "NONE" lies outside the range, which the control's step drops
    };
    for (const Choice choice : {Choice{127, 1}, Choice{6, 2}}) {
        calls.clear();
        menuAnswer = choice.value;
        LAYR_ShowMenu(0, 3, 301, 0, 14);
        EXPECT_EQ(starting("LAY "), std::vector<std::string>(choice.applied, "LAY 0/3/301=" + str(choice.value)))
            << choice.value;
        EXPECT_EQ(PRG_LAY[0][3][301], choice.value);
        EXPECT_EQ(c.mValue, choice.value);
        EXPECT_TRUE(has("menu layer 3 param 301 0..32 at 500,314"));
    }
}

TEST_F(LayerDispatch, OnOffControlsToggleWithoutMenu)
{
    // cached value -> value set
    const std::pair<Int, Int> cases[] = {{0, 1}, {1, 0}, {5, 0}};
    ASSERT_EQ(layerControl(21).Min, 0);
    ASSERT_EQ(layerControl(21).Max, 1);
    for (auto [cachedValue, expected] : cases) {
        calls.clear();
        PRG_LAY[1][0][21] = cachedValue;
        LAYR_ShowMenu(1, 0, 21, 0, 0);
        EXPECT_EQ(PRG_LAY[1][0][21], expected) << cachedValue;
        EXPECT_TRUE(starting("menu").empty());
    }
}

TEST_F(LayerDispatch, AlgorithmBlockMenuIsTheSourceListAndAppliesThroughTheBlock)
{
    D::LAYR_Win = true;
    QvrVirPRGCont& c = layerControl(513);
    ASSERT_EQ(c.Group, 379);
    ASSERT_EQ(c.MixP, 1);
    menuAnswer = c.Min + 1;
    LAYR_ShowMenu(0, 0, 513, 0, 0);
    EXPECT_TRUE(has("menu layer 0 param 9 " + str(c.Min) + ".." + str(c.Max) + " at 500,300"));
    EXPECT_TRUE(has("MOD block 1 field 13 0/0=" + str(c.Min + 1)));
    EXPECT_TRUE(has("layer window L513"));
    EXPECT_TRUE(starting("LAY ").empty());
}

TEST_F(LayerDispatch, MenuWithoutChoiceChangesNothing)
{
    menuAnswer.reset();
    ASSERT_EQ(layerControl(8).Max, 3);
    PRG_LAY[0][0][8] = 2;
    LAYR_ShowMenu(0, 0, 8, 0, 0);
    EXPECT_EQ(starting("menu"), std::vector<std::string>{"menu layer 0 param 8 0..3 at 500,300"});
    EXPECT_EQ(PRG_LAY[0][0][8], 2);
    EXPECT_TRUE(starting("LAY ").empty());
}

TEST_F(LayerDispatch, MenuValue999IsAnOrdinaryChoice)
{
    // "No choice" is not a value: a list that offers 999 applies it like any other.
    QvrVirPRGCont& c = layerControl(9);
    ASSERT_GE(c.Max, 998);
    c.SetMinMax(c.Min, 1000);
    menuAnswer = 999;
    LAYR_ShowMenu(0, 0, 9, 0, 0);
    EXPECT_EQ(PRG_LAY[0][0][9], 999);
}

TEST_F(LayerDispatch, ChoosersOfAlgorithmAndKeyMaps)
{
    D::CUR_LAYER = 4;
    PRG_LAY[0][4][1] = 1234;
    LAYR_ShowMenu(0, 4, 300, 0, 0);
    LAYR_ShowMenu(0, 4, 1, 0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"alg bank 4", "key maps layer 4 param 1 id 1234"}));
}

TEST_F(LayerDispatch, ReleaseMovesTheEnvelopePoint)
{
    const struct {
        Int parameter, value;
        std::vector<std::string> expected;
    } cases[] = {
        {34, 40, {"env 0 X7=40", "env 0 paint"}},
        {28, 5, {"env 0 X1=5", "env 0 paint"}},
        {50, 9, {"env 1 X7=9", "env 1 paint"}},
        {60, 3, {"env 2 X1=3", "env 2 paint"}},
        {35, 80, {"env 0 Y1=80", "env 0 paint"}},
        {144, 20, {"env 0 Y7=20", "env 0 paint"}},
        {51, -30, {"env 1 Y1=70", "env 1 paint"}},
        {73, 100, {"env 2 Y7=200", "env 2 paint"}},
        {42, 1, {}},
        {75, 1, {}},
    };
    for (const auto& c : cases) {
        calls.clear();
        LAYR_Par_MouseUp(0, 0, c.parameter, c.value);
        EXPECT_EQ(calls, c.expected) << c.parameter;
    }
}

TEST_F(LayerDispatch, LayerWindowRedrawsOnlyItsLayerWhileOpen)
{
    D::CUR_LAYER = 1;
    LAYR_Update_STD(0, 1, 79); // closed
    D::LAYR_Win = true;
    LAYR_Update_STD(0, 3, 79); // another layer
    LAYR_Update_STD(5, 1, 79);
    LAYR_Update_STD(0, 1, 513);
    EXPECT_EQ(calls, (std::vector<std::string>{"layer window L79", "layer window L513"}));
}

TEST_F(LayerDispatch, OrganWindowRedrawsTheGroupsItShows)
{
    D::Zuv_MODE[0] = true;
    D::ZuvWin_win = true;
    layerControl(22).PutValue(0, 0, 1); // Group 323
    layerControl(22).PutValue(0, 1, 1); // layer 1: not shown there
    LAYR_ValueChanged(0, 0, 1, 100);    // "Key Map 2": in none of its groups
    Initialize_QVRLAY_Zuv();
    LAYR_Update_Zuv(0, 0, 112);         // functions, Group 349
    D::ZuvWin_win = false;
    LAYR_Update_Zuv(0, 0, 22);
    EXPECT_EQ(starting("organ window"), (std::vector<std::string>{"organ window L22", "organ window L112"}));
    EXPECT_TRUE(starting("layer window").empty());
}

TEST_F(LayerDispatch, ParameterWithoutControlOrDispatcherFailsAsANilObject)
{
    D::LAYR_Win = true;
    D::ZuvWin_win = true;
    EXPECT_THROW(LAYR_ShowMenu(0, 0, 350, 0, 0), platform::NilObjectException);
    EXPECT_THROW(LAYR_Update_STD(0, 0, 350), platform::NilObjectException);
    EXPECT_THROW(LAYR_Update_Zuv(0, 0, 999), platform::NilObjectException);
    EXPECT_TRUE(calls.empty());
    // An algorithm chosen with no receive dispatcher to ask for it: applied, then the failure.
    Mtn_MIDI_Declarations_Module::FIFO.reset();
    EXPECT_THROW(LAYR_ValueChanged(0, 0, 300, 57), platform::NilObjectException);
    EXPECT_EQ(starting("LAY "), std::vector<std::string>{"LAY 0/0/300=57"});
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
}

TEST_F(LayerDispatch, RoutedEventsOfTheControlsReachTheDispatch)
{
    D::LAYR_Win = true;
    QvrVirPRGCont& level = layerControl(76);
    level.CEXE_MouseUp(0, 0, 76, 5);
    level.CEXE_RightClick(0, 0, 76, 5);
    EXPECT_TRUE(calls.empty()); // release and right click of a non-envelope control do nothing
    layerControl(34).CEXE_MouseUp(0, 0, 34, 12);
    EXPECT_TRUE(has("env 0 X7=12"));
    // The layer FX page's insert chain opens the FX chain selector (mode 504).
    QvrVirPRGCont& chain = layerControl(277);
    ASSERT_EQ(chain.Group, 363);
    chain.CEXE_Show_Menu(2, 5, 277, 4100, 0, 0);
    EXPECT_TRUE(has("fx select 504 2/5 chain 4100"));
}

TEST_F(LayerDispatch, MissingHooksAreLoggedAndChangeOnlyTheCache)
{
    H::clear();
    D::LAYR_Win = true;
    layerControl(79).PutValue(0, 0, 10);
    EXPECT_EQ(PRG_LAY[0][0][79], 10);
    const auto& log = controls::loggedLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("layer apply routine") != std::string::npos; }));
}
