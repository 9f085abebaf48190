// The CC step sequencer's data: where each setting and step lives for a step count, what a
// dump must be to be taken (a hostile or damaged one changes nothing), the step count as one
// number everywhere, the value texts, and the parameter messages byte for byte.
#include "midi/CCS_Messages.h"
#include "midi/NRPN_Module.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/LoopbackTransport.h"
#include "support/SimulatedInstrument.h"
#include "tables/CCSValueTexts.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using Int = int64_t;

namespace {

ByteBuffer programPart(const ByteBuffer& block)
{
    ByteBuffer d(4);
    d.append(block);
    return d;
}

// A block with every lane setting and step marked by its lane, so misplaced reads show.
ByteBuffer markedBlock(int n)
{
    ByteBuffer b = testsupport::ccsBlock(n);
    for (int lane = 0; lane < 4; ++lane) {
        const int start = 52 + lane * (44 + 4 * n);
        b.setByte(std::size_t(start + 4 * 1 + 3), 10 + lane); // MIDI CC
        for (int s = 0; s < n; ++s)
            b.setByte(std::size_t(start + 44 + 4 * s + 3), (lane * 20 + s) % 128);
    }
    return b;
}

std::vector<int> controllers(const std::vector<std::string>& sent)
{
    std::vector<int> r;
    for (const auto& m : sent)
        if (m.size() == 3)
            r.insert(r.end(), {uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2])});
    return r;
}

} // namespace

TEST(CCSequencerData, SettingsAndStepsLieWhereTheStepCountPutsThem)
{
    CCS_Class c;
    ASSERT_TRUE(c.ApplyCCSData(programPart(markedBlock(16)), -1, false));
    EXPECT_EQ(c.get_StepNo(), 16);
    EXPECT_EQ(c.calc_Param_offset(67, 2), 283);
    EXPECT_EQ(c.calc_Param_offset(99, 2) + 4 * 5, 335);
    for (Int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(c.get_c_MIDICC(lane), 10 + lane);
    ByteBuffer steps(65);
    c.get_ccSequencer(2, steps);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(steps.byte(std::size_t(s)), 40 + s);
    for (int s = 16; s < 64; ++s)
        EXPECT_EQ(steps.byte(std::size_t(s)), 255);
    EXPECT_EQ(steps.byte(64), 15);
    // A shared setting changes its own byte only; "Add" keeps its sign.
    const ByteBuffer before = c.Data;
    c.CCS_Value_set(35, 4, 3);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (i != 35)
            ASSERT_EQ(c.Data.byte(i), before.byte(i)) << i;
    c.CCS_Value_set(71, 1, -1);
    EXPECT_EQ(c.Data.byte(std::size_t(c.calc_Param_offset(71, 1))), 255);
    EXPECT_EQ(c.CCS_Value_get(71, 1), -1);
    c.CCS_Value_set(71, 1, 127);
    EXPECT_EQ(c.CCS_Value_get(71, 1), 127);
}

TEST(CCSequencerData, TheStepCountIsOneNumberAndMovesTheLanes)
{
    CCS_Class c;
    ASSERT_TRUE(c.ApplyCCSData(programPart(markedBlock(16)), -1, false));
    // The control's value is the last-step index; the block holds the count.
    EXPECT_EQ(c.CCS_Value_get(27, 4), 15);
    c.CCS_Value_set(27, 4, 31);
    EXPECT_EQ(c.Data.byte(27), 32);
    EXPECT_EQ(c.get_StepNo(), 32);
    // Settings and the first 16 steps kept their values at the new places; new steps are 0.
    ByteBuffer steps(65);
    for (Int lane = 0; lane < 4; ++lane) {
        EXPECT_EQ(c.get_c_MIDICC(lane), 10 + lane);
        c.get_ccSequencer(lane, steps);
        for (int s = 0; s < 16; ++s)
            EXPECT_EQ(steps.byte(std::size_t(s)), (lane * 20 + s) % 128) << lane << "/" << s;
        for (int s = 16; s < 32; ++s)
            EXPECT_EQ(steps.byte(std::size_t(s)), 0);
        EXPECT_EQ(steps.byte(64), 31);
    }
    // The same block as the instrument lays it out for 32 steps.
    ByteBuffer expected = markedBlock(16);
    testsupport::SimulatedInstrument sim;
    sim.ccsPrograms[0] = expected;
    testsupport::applyCCSParameter(sim, {0, 1, 0, 11, 0, 2, 32});
    EXPECT_EQ(c.Data.mid(0, std::size_t(CCS_Class::blockSize(32))), sim.ccsPrograms[0]);
}

TEST(CCSequencerData, ADumpIsTakenOnlyWholeAndInRange)
{
    CCS_Class c;
    ASSERT_TRUE(c.ApplyCCSData(programPart(markedBlock(8)), -1, false));
    const ByteBuffer kept = c.Data;
    struct Case {
        const char* what;
        ByteBuffer data;
        Int zone;
    };
    ByteBuffer noSteps = programPart(markedBlock(8));
    noSteps.setByte(4 + 27, 0);
    ByteBuffer tooMany = programPart(markedBlock(8));
    tooMany.setByte(4 + 27, 65);
    ByteBuffer huge = programPart(markedBlock(8));
    huge.setByte(4 + 27, 255);
    ByteBuffer cut = programPart(markedBlock(8));
    cut.resize(cut.size() - 1);
    ByteBuffer claimsMore = programPart(markedBlock(8));
    claimsMore.setByte(4 + 27, 9);
    ByteBuffer zones = markedBlock(16);
    zones.append(markedBlock(8)); // zone 2 missing
    const std::vector<Case> cases{{"99 bytes", ByteBuffer(99), -1}, {"no steps", noSteps, -1},
                                  {"65 steps", tooMany, -1},       {"255 steps", huge, -1},
                                  {"one byte short", cut, -1},     {"claims 9 steps", claimsMore, -1},
                                  {"zone past the end", zones, 2}, {"empty zone list", ByteBuffer(120), 1}};
    for (const Case& k : cases) {
        EXPECT_FALSE(c.ApplyCCSData(k.data, k.zone, false)) << k.what;
        EXPECT_EQ(c.Data, kept) << k.what;
    }
}

TEST(CCSequencerData, AZoneBlockIsFoundBehindTheZonesBeforeIt)
{
    ByteBuffer setup = markedBlock(16);
    setup.append(markedBlock(8));
    setup.append(markedBlock(64));
    ByteBuffer zone3 = markedBlock(4);
    zone3.setByte(35, 2);
    setup.append(zone3);
    EXPECT_EQ(CCS_Class::calc_ZoneCCS_Offset(setup, 3), std::optional<std::size_t>(484 + 356 + 1252));
    EXPECT_EQ(CCS_Class::calc_ZoneCCS_Offset(setup, 0), std::optional<std::size_t>(0));
    EXPECT_EQ(CCS_Class::calc_ZoneCCS_Offset(setup, 4), std::nullopt);
    CCS_Class c;
    ASSERT_TRUE(c.ApplyCCSData(setup, 3, false));
    EXPECT_EQ(c.get_StepNo(), 4);
    EXPECT_EQ(c.get_Sync(), 2);
    // Zone 0 starts at the first byte: nothing is dropped.
    ASSERT_TRUE(c.ApplyCCSData(setup, 0, false));
    EXPECT_EQ(c.get_StepNo(), 16);
}

TEST(CCSequencerData, StepEditsAreStoredAsSentButNeverStoredPastTheEnd)
{
    testsupport::SimulatedInstrument sim;
    ASSERT_TRUE(sim.transport().openOutput(0));
    Win_Manage_Module::Mtn_Mode = 0;
    NRPN_Module::Reset_NRPNs();
    CCS_Class c;
    ASSERT_TRUE(c.ApplyCCSData(programPart(markedBlock(8)), -1, false));
    EXPECT_TRUE(c.Set_CCS_Sequencer(3, 1, 7, 100, true));
    EXPECT_EQ(c.Data.byte(std::size_t(c.calc_Param_offset(99, 1) + 28)), 100);
    EXPECT_TRUE(c.Set_CCS_Sequencer(3, 1, 6, -1, true));
    EXPECT_EQ(c.Data.byte(std::size_t(c.calc_Param_offset(99, 1) + 24)), 255);
    sim.transport().clearSent();
    const ByteBuffer kept = c.Data;
    // Past the end the edit is sent (the instrument has the step) but not stored over the next
    // lane's settings; a lane of no parameter address sends nothing.
    EXPECT_TRUE(c.Set_CCS_Sequencer(3, 1, 8, 50, true));
    EXPECT_FALSE(sim.transport().sent().empty());
    EXPECT_FALSE(c.Set_CCS_Sequencer(3, 4, 0, 50, true));
    EXPECT_EQ(c.Data, kept);
    // Before any data the sequencer has one step; a read outside the data raises.
    CCS_Class fresh;
    EXPECT_EQ(fresh.get_StepNo(), 1);
    EXPECT_THROW(fresh.CCS_Value_get(55, 30), platform::OutOfBoundsException);
    EXPECT_EQ(c.calc_Param_offset(55, 5), 55 + 5 * 76);
}

TEST(CCSequencerData, ParameterMessagesByteForByte)
{
    testsupport::SimulatedInstrument sim;
    ASSERT_TRUE(sim.transport().openOutput(0));
    struct Case {
        const char* what;
        Int mode, channel, param, lane, value;
        std::vector<int> bytes;
    };
    const std::vector<Case> cases{
        {"Add -5 of lane 2", 0, 3, 71, 2, -5,
         {0xB3, 110, 1, 0xB3, 111, 0, 0xB3, 112, 11, 0xB3, 113, 2, 0xB3, 114, 10, 0xB3, 118, 63, 0xB3, 119, 123}},
        {"16 steps", 0, 0, 27, 4, 15,
         {0xB0, 110, 1, 0xB0, 111, 0, 0xB0, 112, 11, 0xB0, 113, 0, 0xB0, 114, 2, 0xB0, 118, 64, 0xB0, 119, 16}},
        {"zone 5, step 7 of lane 1", 1, 5, 147, 7, 100,
         {0xB5, 110, 1, 0xB5, 111, 5, 0xB5, 112, 11, 0xB5, 113, 7, 0xB5, 114, 15, 0xB5, 118, 64, 0xB5, 119, 100}},
        {"a skipped step", 0, 0, 99, 0, -1,
         {0xB0, 110, 1, 0xB0, 111, 0, 0xB0, 112, 11, 0xB0, 113, 0, 0xB0, 114, 14, 0xB0, 118, 63, 0xB0, 119, 127}},
    };
    for (const Case& k : cases) {
        Win_Manage_Module::Mtn_Mode = k.mode;
        NRPN_Module::Reset_NRPNs();
        sim.transport().clearSent();
        EXPECT_TRUE(CCS_Messages::Send_NRPN_CCS(k.channel, k.param, k.lane, k.value)) << k.what;
        EXPECT_EQ(controllers(sim.transport().sent()), k.bytes) << k.what;
    }
    // A second edit of the same lane setting sends only the code and the value.
    Win_Manage_Module::Mtn_Mode = 0;
    NRPN_Module::Reset_NRPNs();
    CCS_Messages::Send_NRPN_CCS(3, 67, 1, 100);
    sim.transport().clearSent();
    CCS_Messages::Send_NRPN_CCS(3, 67, 1, 101);
    EXPECT_EQ(controllers(sim.transport().sent()), (std::vector<int>{0xB3, 114, 8, 0xB3, 118, 64, 0xB3, 119, 101}));
    // No address, a lane out of range: nothing.
    sim.transport().clearSent();
    EXPECT_FALSE(CCS_Messages::Send_NRPN_CCS(3, 83, 0, 1));
    EXPECT_FALSE(CCS_Messages::Send_NRPN_CCS(3, 67, 7, 1));
    EXPECT_FALSE(CCS_Messages::Send_NRPN_CCS(3, 99, 64, 1));
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST(CCSequencerData, ValueTexts)
{
    using namespace CCSValueTexts;
    const std::vector<std::tuple<Int, Int, std::string>> cases{
        {332, 15, "16"},         {334, 100, "100%"}, {338, 16, "1/16"}, {336, 0, "None"},
        {336, 74, "74"},         {333, 7, "LOC+MIDI+USB"}, {341, 16, "Tri HiLHio Rand2"}, {341, 17, "17"},
        {335, -5, "-5"},         {400, 3, "3"},       {337, 4, "Arp with Reset"}, {341, 0, "User"}};
    for (const auto& [type, value, text] : cases)
        EXPECT_EQ(Let_Label_CCS(type, value), text) << type << " " << value;
}
