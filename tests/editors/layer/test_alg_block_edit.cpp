// The block-field edit path and the pages' value texts: which layer parameter a field is sent
// as, what the map, the cache and the instrument take for the current and another layer, with
// the ports being rebuilt; the texts of sources, functions and constants.
#include "../ProgramPagesBench.h"

#include "editors/layer/AlgBlockEdit.h"
#include "editors/layer/AlgFunctionTexts.h"
#include "model/ModToVP_module.h"
#include "midi/NRPN_Module.h"
#include "model/EditBufferTestImages.h"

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
    AlgBlockEdit::LAY_Mod_Parameter(1, 5, 5, 2, 40);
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

TEST_F(AlgBlockEditTest, FunctionChangesAndStrayArgumentsAreNotAppliedHere)
{
    M::Mod_B_Box[2][14] = 12;
    AlgBlockEdit::LAY_Mod_Parameter(1, 14, 5, 2, 20);
    AlgBlockEdit::LAY_Mod_Parameter(1, 5, 16, 2, 20);
    AlgBlockEdit::LAY_Mod_Parameter(1, 5, 5, 40, 20);
    EXPECT_EQ(M::Mod_B_Box[2][14], 12);
    EXPECT_EQ(M::Mod_B_Box[2][5], 0);
    EXPECT_TRUE(sim.parameterMessages.empty());
}

TEST_F(AlgBlockEditTest, ValueTextsOfSourcesFunctionsAndConstants)
{
    using AlgFunctionTexts::blockFieldText;
    using AlgFunctionTexts::functionPageText;
    EXPECT_EQ(blockFieldText(0, 0, 4, 1), "Mod Wheel");
    EXPECT_EQ(blockFieldText(0, 2, 9, 0), "OFF");
    EXPECT_EQ(blockFieldText(0, 1, 0, 64), "64");
    EXPECT_EQ(functionPageText(0, 112, 1, false), "Mod Wheel");
    EXPECT_EQ(functionPageText(0, 116, 192, false), "192"); // a constant
    EXPECT_EQ(functionPageText(0, 68, 1, true), "Mod Wheel");
    EXPECT_EQ(functionPageText(0, 68, 1, false), "");
    EXPECT_EQ(functionPageText(0, 130, 1, false), "");
    EXPECT_FALSE(functionPageText(0, 120, 3, false).empty());
    EXPECT_EQ(functionPageText(0, 120, 3, false), functionPageText(0, 77, 3, true));
}
