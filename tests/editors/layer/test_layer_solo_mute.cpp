// Layer solo and mute: the state tables, the tiles and mixer LEDs, and the ten-byte messages,
// byte for byte; values that would not fit a data byte are refused with nothing sent.
#include "editors/layer/LayerTestBench.h"

#include "midi/MIDI_Module.h"

using namespace layertest;
using namespace Layer_Module;

namespace {

class SoloMute : public LayerBench {
protected:
    std::string msg(int command, int channel, int layer, int value)
    {
        std::string m = MIDI_Module::SYSEX_HEADER();
        for (int b : {command, channel, layer, value, 0xF7})
            m.push_back(static_cast<char>(b));
        return m;
    }
};

} // namespace

TEST_F(SoloMute, SoloIsExclusivePerChannelAndSentByteForByte)
{
    D::PrgCOMM_Win = true;
    D::LayMix_Win = 1;
    ASSERT_TRUE(SoloLayer(2, 5, 1));
    ASSERT_TRUE(SoloLayer(2, 9, 1));
    EXPECT_EQ(SoloL_ON[2][5], 0);
    EXPECT_EQ(SoloL_ON[2][9], 1);
    EXPECT_EQ(sim.transport().sent(), (std::vector<std::string>{msg(0x22, 2, 5, 1), msg(0x22, 2, 9, 1)}));
    ASSERT_EQ(sim.transport().sent()[0].size(), 10u);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"tile 5 solo", "mixer 5 solo", "tile 9 solo", "mixer 9 solo"}));

    ASSERT_TRUE(SoloLayer(2, 9, 0));
    for (Int l = 0; l < kLayers; ++l)
        EXPECT_EQ(SoloL_ON[2][l], 0);
    EXPECT_EQ(sim.transport().sent().back(), msg(0x22, 2, 9, 0));
}

TEST_F(SoloMute, MuteModes)
{
    D::PrgCOMM_Win = true;
    ASSERT_TRUE(MuteLayer(2, 3, 2));
    EXPECT_EQ(MuteL_ON[2][3], 1);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"tile 3 mute 1"}));
    ASSERT_TRUE(MuteLayer(2, 4, 2));
    ASSERT_TRUE(MuteLayer(2, 4, 1));
    EXPECT_EQ(MuteL_ON[2][4], 0);
    EXPECT_EQ(MuteL_ON[2][3], 1);
    ASSERT_TRUE(MuteLayer(2, 3, 0));
    for (Int l = 0; l < kLayers; ++l)
        EXPECT_EQ(MuteL_ON[2][l], 0);
    EXPECT_EQ(sim.transport().sent().back(), msg(0x21, 2, 3, 0)); // the layer byte goes even for mode 0

    // Mode 7: only sent.
    views.calls.clear();
    ASSERT_TRUE(MuteLayer(2, 6, 7));
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(MuteL_ON[2][6], 0);
    EXPECT_EQ(sim.transport().sent().back(), msg(0x21, 2, 6, 7));
}

TEST_F(SoloMute, MuteNeverTouchesSoloNorSoloMute)
{
    SoloLayer(2, 1, 1);
    MuteLayer(2, 1, 2);
    EXPECT_EQ(SoloL_ON[2][1], 1);
    MuteLayer(2, 1, 0);
    EXPECT_EQ(SoloL_ON[2][1], 1);
    SoloLayer(2, 1, 0);
    MuteLayer(2, 2, 2);
    SoloLayer(2, 2, 1);
    EXPECT_EQ(MuteL_ON[2][2], 1);
}

TEST_F(SoloMute, ValuesThatWouldNotFitADataByteAreRefused)
{
    D::PrgCOMM_Win = true;
    struct Case { Int channel, layer, value; } solo[] = {{16, 0, 1}, {-1, 0, 1}, {2, 32, 1}, {2, -1, 1}, {2, 0, 2}, {2, 0, 128}};
    for (const auto& c : solo)
        EXPECT_FALSE(SoloLayer(c.channel, c.layer, c.value)) << c.channel << " " << c.layer << " " << c.value;
    Case mute[] = {{16, 0, 1}, {2, 32, 2}, {2, 0, 128}, {2, 0, -1}};
    for (const auto& c : mute)
        EXPECT_FALSE(MuteLayer(c.channel, c.layer, c.value)) << c.channel << " " << c.layer << " " << c.value;
    EXPECT_FALSE(COM_SoloLayer(2, 0, 200));
    EXPECT_TRUE(SoloMessage(2, 0, 200).empty());
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_TRUE(views.calls.empty());
    for (const auto& row : SoloL_ON)
        for (Int v : row)
            EXPECT_EQ(v, 0);
}

TEST_F(SoloMute, OtherChannelsShowNothingAndAClosedProgramWindowsTilesFollow)
{
    // The program window closed: its tiles still follow, so it shows the state when it opens;
    // the mixer, closed, is not reached.
    ASSERT_TRUE(SoloLayer(2, 3, 1));
    ASSERT_TRUE(MuteLayer(2, 4, 2));
    EXPECT_EQ(views.calls, (std::vector<std::string>{"tile 3 solo", "tile 4 mute 1"}));
    views.calls.clear();
    D::PrgCOMM_Win = true;
    ASSERT_TRUE(SoloLayer(7, 3, 1));
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(SoloL_ON[7][3], 1);
    EXPECT_EQ(SoloL_ON[2][3], 1);
    EXPECT_EQ(sim.transport().sent().back(), msg(0x22, 7, 3, 1));
}
