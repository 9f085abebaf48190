// A DSP block's value texts follow the unit codes its function put into the block tables; naming
// functions (as a value menu does for every code) leaves those tables as they were.
#include "editors/algorithm/ALg_DSPModule.h"

#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "platform/Exceptions.h"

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
    // A block outside the four: a field that reads the block's tables fails with the
    // out-of-range error; a control source is named all the same; a field without a text has none.
    EXPECT_THROW(ALg_DSPModule::Let_AlgMod_Label(0, 4, 0, -12), platform::OutOfBoundsException);
    EXPECT_THROW(ALg_DSPModule::Let_AlgMod_Label(0, -1, 14, 72), platform::OutOfBoundsException);
    EXPECT_EQ(ALg_DSPModule::Let_AlgMod_Label(0, 4, 4, 0), ALg_DSPModule::Let_AlgMod_Label(0, 0, 4, 0));
    EXPECT_FALSE(ALg_DSPModule::Let_AlgMod_Label(0, 4, 4, 0).empty());
    EXPECT_EQ(ALg_DSPModule::Let_AlgMod_Label(0, 4, 11, 3), "");
    const AlgFunctionTables::BlockTables before = t;
    for (int64_t code = 0; code < 128; ++code)
        ALg_DSPModule::Let_AlgMod_Label(0, 1, 14, code);
    EXPECT_EQ(t.DSPType, before.DSPType);
    EXPECT_EQ(t.DSPCnt, before.DSPCnt);
    EXPECT_EQ(t.DSPMod, before.DSPMod);
    EXPECT_FALSE(ALg_DSPModule::Let_AlgMod_Label(0, 0, 14, 72).empty());
}
