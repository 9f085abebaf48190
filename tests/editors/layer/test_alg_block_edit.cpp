// The block-field edit path and the pages' value texts: which layer parameter a field is sent
// as, what the map, the cache and the instrument take for the current and another layer, with
// the ports being rebuilt; the texts of sources, functions and constants.
#include "../ProgramPagesBench.h"

#include "model/AlgControl.h"
#include "editors/layer/AlgBlockEdit.h"
#include "editors/layer/AlgFunctionTexts.h"
#include "model/ModToVP_module.h"
#include "midi/NRPN_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/Alg_Fun_Module.h"

#include <algorithm>

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;
namespace M = ModToVP_module;

namespace {

class AlgBlockEditTest : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        using namespace editbuftest;
        program(5).Unpack_Common(commonPart("Warm Pad", commonImage(2)));
        for (int l = 0; l < 3; ++l)
            program(5).Set_Layer(l, layerImage(l % 2));
        NRPN_Module::Reset_NRPNs();
        M::Mod_B_Box = M::BoxTable{};
        M::Mod_D_Box = M::BoxTable{};
        D::CUR_LAYER = 2;
        sim.parameterMessages.clear();
    }
    void TearDown() override
    {
        D::GONOT = false;
        M::Mod_B_Box = M::BoxTable{};
        M::Mod_D_Box = M::BoxTable{};
        Bench::TearDown();
    }
};

} // namespace

TEST_F(AlgBlockEditTest, FieldsAreSentUnderTheirLayerParameterNumbers)
{
    struct Case {
        Int block, field, number;
    };
    const Case cases[] = {{0, 0, 164}, {0, 10, 174}, {0, 13, 177}, {1, 5, 191}, {1, 13, 199}, {2, 0, 230},
                          {2, 13, 243}, {3, 10, 262}, {3, 13, 265}, {0, 14, 334}, {3, 14, 394}, {0, 11, -1},
                          {0, 12, -1}, {4, 0, -1}, {-1, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(AlgBlockEdit::layerParameterOf(c.block, c.field), c.number) << c.block << "/" << c.field;
}

TEST_F(AlgBlockEditTest, CurrentLayerWithTheWindowOpenTakesEverything)
{
    D::LAYR_Win = true;
    M::Mod_B_Box[2][3] = 17;
    M::Mod_B_Box[2][14] = 12;
    // The field's control is repainted with the cache's new value before the message goes out.
    std::vector<std::pair<Int, size_t>> repainted; // control, messages sent by then
    auto& hook = ProgramPageHooks::hooks().layerWindowLayer;
    const auto kept = hook;
    hook = [&](Int n) { repainted.emplace_back(n, sim.parameterMessages.size()); };
    AlgBlockEdit::LAY_Mod_Parameter(1, 5, 5, 2, 40);
    hook = kept;
    EXPECT_EQ(repainted, (std::vector<std::pair<Int, size_t>>{{505, 0}}));
    EXPECT_EQ(M::Mod_B_Box[2][5], 40);
    EXPECT_EQ(M::Mod_B_Box[2][3], 17); // the block's other fields stay
    EXPECT_EQ(M::Mod_B_Box[2][14], 12);
    EXPECT_EQ(PRG_LAY[5][2][505], 40);
    EXPECT_EQ(program(5).LAY_X[2].DAT_L[191], 40);
    EXPECT_EQ((sim.layerParameters[{5, 2, 11, 2, 6}]), 40);
    EXPECT_EQ(sim.parameterMessages.size(), 1u);
}

TEST_F(AlgBlockEditTest, AnotherLayerOrAClosedWindowLeavesTheCache)
{
    for (bool open : {false, true}) {
        D::LAYR_Win = open;
        const Int layer = open ? 1 : 2; // with the window open, a layer that is not shown
        PRG_LAY[5][layer][713] = -3;
        AlgBlockEdit::LAY_Mod_Parameter(3, 13, 5, layer, 30);
        EXPECT_EQ(M::Mod_D_Box[static_cast<std::size_t>(layer)][13], 30);
        EXPECT_EQ(PRG_LAY[5][layer][713], -3);
        EXPECT_EQ((sim.layerParameters[{5, int(layer), 11, 4, 12}]), 30);
    }
}

TEST_F(AlgBlockEditTest, NothingIsSentWhileThePortsAreRebuilt)
{
    D::LAYR_Win = true;
    D::GONOT = true;
    AlgBlockEdit::LAY_Mod_Parameter(1, 0, 5, 2, 9);
    EXPECT_EQ(M::Mod_B_Box[2][0], 9);
    EXPECT_EQ(PRG_LAY[5][2][500], 9);
    EXPECT_TRUE(sim.parameterMessages.empty());
}

// A new function for block B of the shown layer: the map's function entry and the edit buffer's
// image take it, the block's fields stay, the function's message goes out alone, and the
// catalogue's rows follow the new function.
TEST_F(AlgBlockEditTest, AFunctionChangeIsStoredSentAndShown)
{
    D::CUR_CHANNEL = 5;
    Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    M::Mod_B_Box[2][14] = 15;
    M::Mod_B_Box[2][5] = 33;
    struct Case {
        Int code;
        std::string caption; // of block B's row afterwards
    };
    for (const Case& c : {Case{72, "Saw Pch"}, Case{0, ""}, Case{98, "Gain"}}) {
        SCOPED_TRACE(c.code);
        sim.parameterMessages.clear();
        EXPECT_TRUE(AlgBlockEdit::LAY_Mod_Parameter(1, 14, 5, 2, c.code));
        EXPECT_EQ(M::Mod_B_Box[2][14], c.code);
        EXPECT_EQ(M::Mod_B_Box[2][5], 33);
        EXPECT_EQ(program(5).LAY_X[2].MLbL.byte(185), c.code);
        ASSERT_EQ(sim.parameterMessages.size(), 1u);
        EXPECT_EQ((sim.layerParameters[{5, 2, 11, 2, 0}]), c.code);
        EXPECT_EQ(Alg_Fun_Module::Tables.DSPType[1][0], c.caption);
    }
    // Another layer's function is stored and sent; the rows of the shown algorithm stay.
    EXPECT_TRUE(AlgBlockEdit::LAY_Mod_Parameter(1, 14, 5, 1, 72));
    EXPECT_EQ((sim.layerParameters[{5, 1, 11, 2, 0}]), 72);
    EXPECT_EQ(Alg_Fun_Module::Tables.DSPType[1][0], "Gain");
    // The shown layer's number on another channel: its row of the map changes, and the rows follow.
    D::CUR_CHANNEL = 0;
    EXPECT_TRUE(AlgBlockEdit::LAY_Mod_Parameter(1, 14, 5, 2, 72));
    EXPECT_EQ(M::Mod_B_Box[2][14], 72);
    EXPECT_EQ(Alg_Fun_Module::Tables.DSPType[1][0], "Saw Pch");
    Alg_Fun_Module::AlgCnt.reset();
}

TEST_F(AlgBlockEditTest, StrayArgumentsAreNotApplied)
{
    M::Mod_B_Box[2][14] = 15;
    struct Case {
        Int block, field, channel, layer, value;
    };
    const Case cases[] = {{1, 14, 5, 2, 128}, {1, 14, 5, 2, -1}, {1, 5, 16, 2, 20}, {1, 5, 5, 40, 20},
                          {1, 5, -1, 2, 20},  {4, 5, 5, 2, 20},  {-1, 5, 5, 2, 20}, {1, 11, 5, 2, 20},
                          {1, 15, 5, 2, 20}};
    for (const Case& c : cases)
        EXPECT_FALSE(AlgBlockEdit::LAY_Mod_Parameter(c.block, c.field, c.channel, c.layer, c.value));
    EXPECT_EQ(M::Mod_B_Box[2][14], 15);
    EXPECT_EQ(M::Mod_B_Box[2][5], 0);
    EXPECT_TRUE(sim.parameterMessages.empty());
}

// A message the sender cannot address is not taken as sent: the layer and its algorithm are
// asked for again, so the editor comes back to what the instrument holds.
TEST_F(AlgBlockEditTest, AnUnsendableEditAsksForTheLayerAgain)
{
    NRPN_Module::Set_Layer_NRPN();
    const Int s = NRPN_Module::NR_LAY_S[191], p = NRPN_Module::NR_LAY_P[191];
    NRPN_Module::NR_LAY_S[191] = NRPN_Module::NR_LAY_P[191] = 0;
    const auto out = sentBy([] { EXPECT_FALSE(AlgBlockEdit::LAY_Mod_Parameter(1, 5, 5, 2, 40)); });
    NRPN_Module::NR_LAY_S[191] = s;
    NRPN_Module::NR_LAY_P[191] = p;
    EXPECT_EQ(M::Mod_B_Box[2][5], 40);
    EXPECT_TRUE(sim.parameterMessages.empty());
    // The layer request (object 2) and the algorithm request (object 5) of channel 5, layer 2.
    auto asks = [&](uint8_t object) {
        const std::string tail{char(object), 0, 0, 5, 1, 2, 0, char(0xF7)};
        return std::any_of(out.begin(), out.end(), [&](const std::string& m) {
            return m.size() > tail.size() && m.compare(m.size() - tail.size(), tail.size(), tail) == 0;
        });
    };
    EXPECT_TRUE(asks(2));
    EXPECT_TRUE(asks(5));
}

TEST_F(AlgBlockEditTest, ValueTextsOfSourcesFunctionsAndConstants)
{
    using AlgFunctionTexts::blockFieldText;
    using AlgFunctionTexts::functionPageText;
    EXPECT_EQ(blockFieldText(0, 0, 4, 1), "Mod Wheel");
    EXPECT_EQ(blockFieldText(0, 2, 9, 0), "OFF");
    EXPECT_EQ(blockFieldText(0, 1, 0, 64), "64");
    // The pad in steps of 6 or 12 dB, by the pad range of the block's row.
    Alg_Fun_Module::Tables.DSPCnt[1][2] = "18";
    Alg_Fun_Module::Tables.DSPCnt[2][2] = "36";
    Alg_Fun_Module::Tables.DSPCnt[3][2] = "";
    EXPECT_EQ(blockFieldText(0, 1, 10, 3), "18 dB");
    EXPECT_EQ(blockFieldText(0, 2, 10, 2), "24 dB");
    EXPECT_EQ(blockFieldText(0, 3, 10, 2), "2");
    EXPECT_EQ(blockFieldText(0, 7, 10, 2), "2");
    Alg_Fun_Module::Tables = {};
    EXPECT_EQ(functionPageText(0, 112, 1, false), "Mod Wheel");
    EXPECT_EQ(functionPageText(0, 116, 192, false), "192"); // a constant
    EXPECT_EQ(functionPageText(0, 68, 1, true), "Mod Wheel");
    EXPECT_EQ(functionPageText(0, 68, 1, false), "");
    EXPECT_EQ(functionPageText(0, 130, 1, false), "");
    EXPECT_FALSE(functionPageText(0, 120, 3, false).empty());
    EXPECT_EQ(functionPageText(0, 120, 3, false), functionPageText(0, 77, 3, true));
}
