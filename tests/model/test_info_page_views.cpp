// The layer modulation map and the parsed view of a stored program's info page.
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/MtnClass.h"
#include "model/PVP_Class.h"
#include "platform/Exceptions.h"

#include "ProgramTestImages.h"

#include <gtest/gtest.h>

namespace {

using platform::ByteBuffer;
using Int = int64_t;
namespace M = ModToVP_module;

class LayerModulationMap : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        for (auto& row : M::Mod_L_Src)
            row.fill(0);
        for (auto* t : {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box})
            for (auto& row : *t)
                row.fill(0);
    }
};

TEST_F(LayerModulationMap, LoadsEverySlotFromItsByte)
{
    ByteBuffer image(376);
    image.setByte(145, 33);  // Alt Control
    image.setByte(66, 44);   // Envelope Cntr Attack
    image.setByte(154, 252); // DSP Depth Cntr Pitch, unsigned
    image.setByte(168, 200); // block 1 first source, signed
    image.setByte(261, 5);   // block 4 second source
    image.setByte(177, 250); // block 1 element 13
    M::Mod_A_Box[2][11] = 77;
    M::Set_MODS(2, image);
    EXPECT_EQ(M::Mod_L_Src[2][9], 33);
    EXPECT_EQ(M::Mod_L_Src[2][136], 44);
    EXPECT_EQ(M::Mod_L_Src[2][224], 252);
    EXPECT_EQ(M::Mod_L_Src[2][404], -56);
    EXPECT_EQ(M::Mod_A_Box[2][4], -56);
    EXPECT_EQ(M::Mod_L_Src[2][709], 5);
    EXPECT_EQ(M::Mod_A_Box[2][13], -6);
    EXPECT_EQ(M::Mod_A_Box[2][11], 77) << "element 11 is not the map's";
    M::Set_MODS(2, ByteBuffer());
    EXPECT_EQ(M::Mod_L_Src[2][9], 33);
}

TEST_F(LayerModulationMap, AShortImageStopsAfterTheFieldsItHolds)
{
    // Bytes up to 199: blocks 1 and 2 load their fields, block 3 finds no byte 230; the function
    // codes come after all four blocks' fields, so none is written.
    ByteBuffer image(200);
    image.setByte(163, 1);
    image.setByte(199, 7);
    M::Mod_A_Box[2][14] = 99;
    M::Mod_B_Box[2][14] = 99;
    EXPECT_THROW(M::Set_MODS(2, image), platform::OutOfBoundsException);
    EXPECT_EQ(M::Mod_B_Box[2][13], 7);
    EXPECT_EQ(M::Mod_A_Box[2][14], 99);
    EXPECT_EQ(M::Mod_B_Box[2][14], 99);
}

TEST_F(LayerModulationMap, SearchesSlotByslotInTableOrder)
{
    std::vector<Int> found, layers;
    M::isAssigned(0, 1, found, layers);
    ASSERT_EQ(found.size(), 78u);
    EXPECT_EQ(found[0], 9);
    EXPECT_EQ(layers[1], 1);
    EXPECT_EQ(found[2], 86);
    EXPECT_EQ(found.back(), 103);
    found.clear();
    layers.clear();
    M::Mod_L_Src[1][282] = 12;
    M::Mod_L_Src[0][98] = 12;
    M::Mod_L_Src[3][98] = 12; // beyond the last layer searched
    M::isAssigned(12, 2, found, layers);
    EXPECT_EQ(found, (std::vector<Int>{282, 98}));
    EXPECT_EQ(layers, (std::vector<Int>{1, 0}));
    M::isAssigned(12, -1, found, layers);
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(LayerModulationMap, NamesSlotsAndSources)
{
    EXPECT_EQ(M::GetModDescriprion(136), "Envelope Cntr Attack ");
    EXPECT_EQ(M::GetModDescriprion(0), "");
    EXPECT_EQ(M::GetModDescriprion(409), "DSP Source 2 Block 1");
    M::Mod_L_Src[0][404] = 1;
    M::Mod_L_Src[0][9] = 1;
    EXPECT_EQ(M::Get_ModAssignedValue(0, 404, 0), M::Get_ModAssignedValue(0, 9, 0));
    EXPECT_FALSE(M::Get_ModAssignedValue(0, 9, 0).empty());
}

class ParsedView : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>()); }
    void TearDown() override { Declaration_Module::MtnOBJ.clear(); }
};

TEST_F(ParsedView, DescriptionsFromTheProgramAndItsChains)
{
    ObjProgramClass p = programtest::makeProgram(1);
    // Entries for controls 10 and 11 ("abcde", "abcdefghij"); table rows for controls 20, 21, 22.
    ByteBuffer info = ByteBuffer::fromBytes({1, 2, 0, 3});
    for (auto [control, text] : {std::pair<int, std::string>{20, "A"}, {21, "B"}, {20, "C"}}) {
        info.append(ByteBuffer::fromBytes({0, 0, 0, control, 0, 1, 0, int(text.size())}));
        info.append(ByteBuffer::fromString(text));
    }
    p.SET_Info(info);
    p.PAR_SET_Common(84, 12);
    p.PAR_SET_Common(96, 0);
    p.PAR_SET_Common(108, 40);
    ASSERT_EQ(p.PAR_GET_Common(84), 12);
    Declaration_Module::MtnOBJ->FXXChain[12].CopyFrom(
        programtest::chainWithInfo(ByteBuffer::fromBytes({1, 0, 0, 1, 0, 4, 0, 21, 0, 1, 0, 1, 'F'})));
    Declaration_Module::MtnOBJ->FXXChain[40].CopyFrom(
        programtest::chainWithInfo(ByteBuffer::fromBytes({1, 0, 0, 1, 0, 3, 0, 22, 0, 1, 0, 1, 'G'})));
    PVP_Class view;
    view.Item_Count_FX_aux1 = 99;
    view.Set_Program(&p);
    EXPECT_EQ(view.Item_Count_IP, 3);
    EXPECT_EQ(view.Item_Count_VP, 3);
    EXPECT_EQ(view.MostCount, 3);
    EXPECT_EQ(view.IDP_Ins, 12);
    EXPECT_EQ(view.vp_DescriptionSh[0], "C");
    EXPECT_EQ(view.vp_DescriptionLg[0], "A + C");
    EXPECT_EQ(view.vp_DescriptionLg[1], "B + F");
    // Row 1 (control 21) belongs to part 1 of the program: the insert chain's text is not its short description.
    EXPECT_EQ(view.vp_DescriptionSh[1], "B");
    EXPECT_EQ(view.vp_DescriptionLg[2], "G");
    EXPECT_EQ(view.Item_Count_FX_ins, 1);
    EXPECT_EQ(view.Item_Count_FX_aux2, 1);
    EXPECT_EQ(view.Item_Count_FX_aux1, 99) << "a chain not looked up leaves its count";
    EXPECT_EQ(view.VP_DestinationSh(70), "C");
    EXPECT_EQ(view.VP_DestinationLG(71), "B + F");
    EXPECT_EQ(view.VP_DestinationSh(5), "");
    PVP_Class untouched = view;
    view.Set_Program(nullptr);
    EXPECT_EQ(view.vp_DescriptionLg[1], untouched.vp_DescriptionLg[1]);
    PVP_Class handed;
    handed.Set_ProgramPN(&p);
    EXPECT_EQ(handed.vp_DescriptionLg[1], "B + F");
    // Outside the rows and the store's chains the look-ups raise; no chain (0) adds nothing.
    EXPECT_THROW(view.Description_FX(8192, 0, 4), platform::OutOfBoundsException);
    EXPECT_THROW(view.Description_FX(12, 257, 4), platform::OutOfBoundsException);
    EXPECT_THROW(view.Description_PRG(-1), platform::OutOfBoundsException);
    EXPECT_NO_THROW(view.Description_FX(0, 0, 4));
    // A chain whose info block is cut short (its count, then an entry's text past the image's
    // end) adds nothing, and the descriptions go on.
    for (const ByteBuffer& cut : {ByteBuffer::fromBytes({1, 0}), ByteBuffer::fromBytes({1, 0, 0, 1, 0, 4, 0, 21, 0, 1, 0, 9, 'F'})}) {
        Declaration_Module::MtnOBJ->FXXChain[12].CopyFrom(programtest::chainWithInfo(cut));
        PVP_Class damaged;
        EXPECT_NO_THROW(damaged.Set_Program(&p));
        EXPECT_EQ(damaged.vp_DescriptionLg[1], "B");
        EXPECT_EQ(damaged.vp_DescriptionLg[2], "G");
    }
    Declaration_Module::MtnOBJ.clear();
    EXPECT_THROW(view.Description_FX(12, 0, 4), platform::NilObjectException);
}

} // namespace
