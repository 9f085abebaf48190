// Pads parameter messages as the instrument takes them: every setting of every pad, sent with the
// editor's sender, lands on the byte of the simulated instrument's pads block where the editor's
// own pads block keeps that setting; settings without a message send nothing.
#include "midi/NRPN_Module.h"
#include "model/ProgramTestMidi.h"
#include "midi/Pad_NRPN.h"
#include "model/PadBlock.h"
#include "platform/ByteBuffer.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

namespace {

using Int = int64_t;
constexpr int kChannel = 5;

class PadMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        NRPN_Module::Reset_NRPNs();
        sim.padBlocks[kChannel] = platform::ByteBuffer(PadBlock::kMinSize);
        sim.transport().clearSent();
    }

    programtest::OpenOutput midi;
    testsupport::SimulatedInstrument& sim = midi.sim;
};

TEST_F(PadMessages, EverySettingLandsWhereTheEditorKeepsIt)
{
    struct Setting {
        Int kind, pad, row;
    };
    std::vector<Setting> settings = {{PadBlock::kControl, 0, 0},      {PadBlock::kChannel, 0, 1},
                                     {PadBlock::kProgram, 0, 2},      {PadBlock::kVelocityMode, 0, 3},
                                     {PadBlock::kSinglePadMode, 0, 4}};
    for (Int pad = 0; pad < 16; ++pad)
        for (Int row = 0; row < 16; ++row)
            settings.push_back({row < 8 ? PadBlock::kPadKey : PadBlock::kPadVelocity, pad, row});
    platform::ByteBuffer editor(PadBlock::kMinSize);
    Int value = 1;
    for (const auto& s : settings) {
        // A value of its own for each setting (negative ones too), so a message that lands on
        // another setting's byte shows.
        const Int v = s.kind == PadBlock::kProgram ? 4097 : (value % 2 ? value % 127 : -(value % 127));
        ++value;
        ASSERT_TRUE(PadBlock::write(editor, s.kind, s.pad, s.row, v));
        ASSERT_TRUE(Pad_NRPN::Send_NRPN_Pad(kChannel, s.kind, s.pad, s.row, v));
        ASSERT_EQ(PadBlock::read(sim.padBlocks[kChannel], s.kind, s.pad, s.row), v)
            << "setting " << s.kind << " pad " << s.pad << " row " << s.row;
    }
    EXPECT_TRUE(sim.padBlocks[kChannel] == editor);
}

TEST_F(PadMessages, TheFirstMessageCarriesTheWholeAddressAndTheNextOnlyWhatChanged)
{
    ASSERT_TRUE(Pad_NRPN::Send_NRPN_Pad(kChannel, PadBlock::kPadKey, 3, 5, 42));
    ASSERT_TRUE(Pad_NRPN::Send_NRPN_Pad(kChannel, PadBlock::kPadVelocity, 3, 13, -1));
    ASSERT_TRUE(Pad_NRPN::Send_NRPN_Pad(kChannel, PadBlock::kChannel, 0, 1, 0));
    std::vector<std::string> hex;
    for (const auto& m : sim.transport().sent())
        hex.push_back(platform::hexString(m));
    EXPECT_EQ(hex, (std::vector<std::string>{"B5 6E 01", "B5 6F 00", "B5 70 07", "B5 71 03", "B5 72 2A", "B5 76 40",
                                             "B5 77 2A", "B5 72 32", "B5 76 3F", "B5 77 7F", "B5 71 00", "B5 72 22",
                                             "B5 76 40", "B5 77 00"}));
}

TEST_F(PadMessages, SettingsWithoutAMessageSendNothing)
{
    for (auto [kind, pad, row] : {std::tuple<Int, Int, Int>{100, 0, 0}, {108, 0, 0}, {PadBlock::kPadKey, 0, 8},
                                  {PadBlock::kPadVelocity, 0, 7}, {PadBlock::kPadKey, 16, 0}, {PadBlock::kPadKey, -1, 0}}) {
        EXPECT_FALSE(Pad_NRPN::addressOf(kind, pad, row)) << kind << " " << pad << " " << row;
        EXPECT_FALSE(Pad_NRPN::Send_NRPN_Pad(kChannel, kind, pad, row, 1));
    }
    EXPECT_TRUE(sim.transport().sent().empty());
}

} // namespace
