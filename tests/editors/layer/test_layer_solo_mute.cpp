// Layer solo and mute: the state tables, the tiles and mixer LEDs, and the ten-byte messages,
// byte for byte; values that would not fit a data byte are refused with nothing sent.
#include "editors/layer/LayerTestBench.h"

#include "midi/MIDI_Module.h"
#include "platform/Exceptions.h"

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

// A value or mode that is no data byte is refused with nothing changed or sent; a channel or
// layer the tables lack fails where it is reached, before the message; everything else is kept
// and sent as given.
TEST_F(SoloMute, OutsideTheTablesFailsAndNoDataByteIsRefused)
{
    D::PrgCOMM_Win = true;
    enum Outcome { Refused, Fails, Sent };
    struct Case {
        bool solo;
        Int channel, layer, value;
        Outcome outcome;
    } cases[] = {
        {true, 2, 0, 128, Refused}, {true, 2, 0, -1, Refused},  {false, 2, 0, 128, Refused}, {false, 2, 0, -1, Refused},
        {true, 17, 0, 1, Fails},    {true, -1, 0, 1, Fails},    {true, 2, 32, 1, Fails},     {true, 2, -1, 1, Fails},
        {false, 17, 0, 1, Fails},   {false, 2, 32, 2, Fails},   {false, -1, 0, 0, Fails},
        {true, 16, 0, 1, Sent},     {true, 2, 0, 2, Sent},      {false, 16, 0, 2, Sent},     {false, 2, 40, 0, Sent},
        {false, 20, 0, 7, Sent},
    };
    for (const Case& c : cases) {
        ResetSoloMute();
        SoloL_ON[2][5] = 1; // a solo of channel 2 from before
        sim.transport().clearSent();
        bool failed = false, answer = false;
        try {
            answer = c.solo ? SoloLayer(c.channel, c.layer, c.value) : MuteLayer(c.channel, c.layer, c.value);
        } catch (const platform::OutOfBoundsException&) {
            failed = true;
        }
        const std::string what = std::string(c.solo ? "solo " : "mute ") + std::to_string(c.channel) + " " +
                                 std::to_string(c.layer) + " " + std::to_string(c.value);
        EXPECT_EQ(failed, c.outcome == Fails) << what;
        EXPECT_EQ(answer, c.outcome == Sent) << what;
        if (c.outcome == Sent)
            EXPECT_EQ(sim.transport().sent(),
                      std::vector<std::string>{msg(c.solo ? 0x22 : 0x21, int(c.channel), int(c.layer), int(c.value))})
                << what;
        else
            EXPECT_TRUE(sim.transport().sent().empty()) << what;
        // A solo on channel 2 that fails at its layer has cleared the channel's solos first.
        const bool cleared = c.solo && c.channel == 2 && c.outcome != Refused;
        EXPECT_EQ(SoloL_ON[2][5], cleared ? 0 : 1) << what;
    }
    ResetSoloMute();
    EXPECT_FALSE(COM_SoloLayer(2, 0, 200));
    EXPECT_TRUE(SoloMessage(2, 0, 200).empty());
    EXPECT_TRUE(MuteMessage(2, 200, 0).empty());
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
