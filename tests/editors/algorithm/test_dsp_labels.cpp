// A DSP block's value texts follow the unit codes its function put into the block tables; naming
// functions (as a value menu does for every code) leaves those tables as they were.
#include "editors/algorithm/ALg_DSPModule.h"

#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"

#include <gtest/gtest.h>

namespace {

class DspLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        kept = Alg_Fun_Module::Tables;
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    }
    void TearDown() override
    {
        Alg_Fun_Module::Tables = kept;
        Alg_Fun_Module::AlgCnt.reset();
    }
    AlgFunctionTables::BlockTables kept;
};

} // namespace

TEST_F(DspLabels, TextsFollowTheBlocksUnitCodesAndNamingAFunctionChangesNone)
{
    auto& t = Alg_Fun_Module::Tables;
    t.DSPType[1][1] = "st";
    t.DSPCnt[1][2] = "36";
    t.DSPMod[1][0] = "db3";
    EXPECT_EQ(ALg_DSPModule::Let_AlgMod_Label(0, 1, 0, -12), "-12 ST");
    EXPECT_EQ(ALg_DSPModule::Let_AlgMod_Label(0, 1, 10, 2), "24 dB");
    EXPECT_EQ(ALg_DSPModule::Let_AlgMod_Label(0, 1, 3, 3), "1.5dB");
    EXPECT_EQ(ALg_DSPModule::Let_AlgMod_Label(0, 0, 0, -12), ""); // block 0 holds no unit
    EXPECT_EQ(ALg_DSPModule::Let_AlgMod_Label(0, 4, 0, -12), "");
    const AlgFunctionTables::BlockTables before = t;
    for (int64_t code = 0; code < 128; ++code)
        ALg_DSPModule::Let_AlgMod_Label(0, 1, 14, code);
    EXPECT_EQ(t.DSPType, before.DSPType);
    EXPECT_EQ(t.DSPCnt, before.DSPCnt);
    EXPECT_EQ(t.DSPMod, before.DSPMod);
    EXPECT_FALSE(ALg_DSPModule::Let_AlgMod_Label(0, 0, 14, 72).empty());
}
