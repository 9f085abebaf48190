// Applying one layer edit: the edit buffer, the instrument's copy and the views agree, the
// message goes out before any view is touched and a failing view stops nothing; organ and FM
// programs; parameters without a message address go as a layer dump before the re-request.
#include "editors/layer/LayerTestBench.h"

#include "platform/Exceptions.h"

using namespace layertest;
using Layer_Module::LAY_Parameter;
using Layer_Module::Sent;

namespace {

class LayerParameter : public LayerBench {};

struct ThrowingViews : LayerViews {
    int calls = 0;
    void tileGain(Int, const std::string&) override
    {
        ++calls;
        throw platform::NilObjectException("no tile");
    }
};

// Dump messages (mode 1) of layer parts sent to the channel's edit buffer.
std::vector<std::string> layerDumps(const std::vector<std::string>& sent, int channel, int layer)
{
    std::vector<std::string> out;
    for (const auto& m : sent)
        if (m.size() > 100 && uint8_t(m[5]) == 2 && uint8_t(m[8]) == channel && uint8_t(m[9]) == 1 &&
            uint8_t(m[10]) == layer)
            out.push_back(m);
    return out;
}

bool algorithmRequested(const std::vector<std::string>& sent, int channel, int layer)
{
    for (const auto& m : sent)
        if (m.size() < 20 && m.size() > 10 && uint8_t(m[5]) == 5 && uint8_t(m[8]) == channel &&
            uint8_t(m[9]) == 1 && uint8_t(m[10]) == layer)
            return true;
    return false;
}

} // namespace

TEST_F(LayerParameter, StandardEditReachesBufferInstrumentAndTileInThatOrder)
{
    load(2, Kind::Standard);
    D::PrgCOMM_Win = true;
    EXPECT_EQ(LAY_Parameter(2, 1, 76, 100), Sent::Parameter);

    EXPECT_EQ(dat(2, 1, 76), 100);
    EXPECT_EQ(program(2).LAY_X[1].lprm(76), 100); // the image that is saved holds it too
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.layerParameters.count({2, 1, 11, 0, 1}) > 0; }));
    EXPECT_EQ((sim.layerParameters[{2, 1, 11, 0, 1}]), 100);
    ASSERT_EQ(views.calls, (std::vector<std::string>{"tile 1 gain 100 dB"}));
    EXPECT_GT(views.sentAtCall[0], 0u); // the message was out before the tile was touched
}

TEST_F(LayerParameter, AFailingViewStopsNeitherTheSendNorTheOtherViews)
{
    load(2, Kind::Standard);
    D::PrgCOMM_Win = true;
    ThrowingViews broken;
    LayerViews::remove(&views);
    LayerViews::add(&broken);
    LayerViews::add(&views);
    EXPECT_EQ(LAY_Parameter(2, 0, 76, 90), Sent::Parameter);
    LayerViews::remove(&broken);
    EXPECT_EQ(broken.calls, 1);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"tile 0 gain 90 dB"}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.layerParameters.count({2, 0, 11, 0, 1}) > 0; }));
    EXPECT_EQ((sim.layerParameters[{2, 0, 11, 0, 1}]), 90);
}

TEST_F(LayerParameter, TileUpdatesFollowTheParameter)
{
    load(2, Kind::Standard);
    D::PrgCOMM_Win = true;
    const std::string storedKeyMap2 = std::to_string(dat(2, 0, 1));
    LAY_Parameter(2, 0, 6, 1);
    LAY_Parameter(2, 0, 1, 33);
    LAY_Parameter(2, 0, 6, 0);
    LAY_Parameter(2, 0, 106, 36);
    LAY_Parameter(2, 0, 89, 7);
    LAY_Parameter(2, 0, 0, 12);
    LAY_Parameter(2, 0, 99, 4); // no tile update
    const auto d = [&](int n) { return std::to_string(dat(2, 0, n)); };
    EXPECT_EQ(views.calls, (std::vector<std::string>{
                               "tile 0 km1 " + storedKeyMap2, // stereo on: key map 2 as stored
                               "tile 0 km1 33",
                               "tile 0 km1 0", // stereo off clears key map 2
                               "tile 0 keys 36-" + d(107),
                               "tile 0 asr " + d(88) + " 7 " + d(90) + " " + d(93) + " " + d(94) + " " + d(95),
                               "tile 0 km0 12",
                           }));
}

TEST_F(LayerParameter, KeyMapTwoIsClearedWhileStereoIsOff)
{
    load(2, Kind::Standard);
    D::PrgCOMM_Win = true;
    LAY_Parameter(2, 0, 6, 0);
    views.calls.clear();
    LAY_Parameter(2, 0, 1, 40);
    EXPECT_EQ(dat(2, 0, 1), 40); // stored all the same
    EXPECT_EQ(views.calls, (std::vector<std::string>{"tile 0 km1 0"}));
    LAY_Parameter(2, 0, 6, 1);
    EXPECT_EQ(views.calls.back(), "tile 0 km1 40");
}

TEST_F(LayerParameter, MixerAndArrangementRows)
{
    load(2, Kind::Standard);
    D::LayMix_Win = 1;
    D::LRMake_Win = 1;
    D::LRARR_Win = 1;
    GEN_StrLayer_Module::PARAMLAY = {76, 0, 76, 6, 99};
    LAY_Parameter(2, 1, 76, 80);
    LAY_Parameter(2, 1, 0, 5);
    LAY_Parameter(2, 1, 6, 0);
    // The program window is closed: its tiles follow all the same, so they are right when it
    // opens again.
    EXPECT_EQ(views.calls, (std::vector<std::string>{
                               "tile 1 gain 80 dB", "mixer 1 column 0 80", "mixer 1 column 2 80", // every matching column
                               "tile 1 km0 5", "mixer 1 km1 5", "arrangement 1 km1 5",            // 0 never as a column
                               "tile 1 km1 0", "mixer 1 stereo 0 km2 hidden", "arrangement 1 stereo 0 km2 hidden",
                           }));
    // The arrangement rows only while both the maker and the arrangement window are open.
    views.calls.clear();
    D::LRMake_Win = 0;
    LAY_Parameter(2, 1, 6, 1);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"tile 1 km1 0", "mixer 1 stereo 1 km2 shown"}));
}

TEST_F(LayerParameter, AnotherChannelRefreshesNoViewButIsSent)
{
    load(5, Kind::Standard);
    D::PrgCOMM_Win = true;
    D::LayMix_Win = 1;
    EXPECT_EQ(LAY_Parameter(5, 0, 76, 70), Sent::Parameter);
    EXPECT_TRUE(views.calls.empty());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.layerParameters.count({5, 0, 11, 0, 1}) > 0; }));
    EXPECT_EQ((sim.layerParameters[{5, 0, 11, 0, 1}]), 70);
    for (const auto& p : sim.parameterMessages)
        EXPECT_EQ(p.channel, 5);
}

TEST_F(LayerParameter, TimbreShiftTakesTheCachedPitch)
{
    load(2, Kind::Standard);
    New_ProgramModule::PRG_LAY[2][1][218] = -5;
    LAY_Parameter(2, 1, 7, 3);
    EXPECT_EQ(dat(2, 1, 7), 3);
    EXPECT_EQ(dat(2, 1, 218), -5);
    // The pitch is stored relative to the shift, so its byte moved: the instrument hears the
    // pitch after the shift.
    EXPECT_EQ(program(2).LAY_X[1].lprm(218), -5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.layerParameters.count({2, 1, 10, 0, 15}) > 0; }));
    EXPECT_EQ((sim.layerParameters[{2, 1, 10, 0, 13}]), 3);
    EXPECT_EQ((sim.layerParameters[{2, 1, 10, 0, 15}]), -5);
    ASSERT_GE(sim.parameterMessages.size(), 2u);
    EXPECT_EQ(sim.parameterMessages.back().parameter, 15);
}

TEST_F(LayerParameter, WhileGonotViewsAreRefreshedButNothingIsSent)
{
    load(2, Kind::Standard);
    D::PrgCOMM_Win = true;
    D::GONOT = true;
    EXPECT_EQ(LAY_Parameter(2, 0, 76, 50), Sent::NotSent);
    EXPECT_EQ(dat(2, 0, 76), 50);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"tile 0 gain 50 dB"}));
    EXPECT_TRUE(testsupport::settle()) << "the deferred work the edit set going has run";
    testsupport::pumpFor(150); // nor may anything go out a while later
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(LayerParameter, PedalValuesAreSent)
{
    load(2, Kind::Standard);
    EXPECT_EQ(LAY_Parameter(2, 0, 22, 1), Sent::Parameter);
    EXPECT_EQ(dat(2, 0, 22), 1);
    EXPECT_FALSE(sim.transport().sent().empty());
}

TEST_F(LayerParameter, AnUnaddressedParameterGoesAsALayerDumpBeforeTheAlgorithmIsAsked)
{
    load(2, Kind::Standard);
    // 133 (decay velocity track) has no message address of its own.
    EXPECT_EQ(LAY_Parameter(2, 0, 133, 11), Sent::LayerDump);
    EXPECT_EQ(dat(2, 0, 133), 11);
    const auto dumps = layerDumps(sim.transport().sent(), 2, 0);
    ASSERT_EQ(dumps.size(), 1u);
    // The dump carries the edited image, byte for byte.
    const std::string expected = program(2).LAY_X[0].PackLayer(0);
    EXPECT_EQ(dumps[0].substr(12), expected);
    // The current layer's algorithm is asked for after the timer's wait, once.
    EXPECT_FALSE(algorithmRequested(sim.transport().sent(), 2, 0));
    LAY_Parameter(2, 0, 133, 12);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return algorithmRequested(sim.transport().sent(), 2, 0); }));
    EXPECT_EQ(dat(2, 0, 133), 12); // the edit stays
}

TEST_F(LayerParameter, AnUnaddressedEditOnAnotherLayerAsksForThatLayersAlgorithm)
{
    load(2, Kind::Standard);
    EXPECT_EQ(LAY_Parameter(2, 2, 134, 9), Sent::LayerDump);
    EXPECT_EQ(layerDumps(sim.transport().sent(), 2, 2).size(), 1u);
    EXPECT_TRUE(algorithmRequested(sim.transport().sent(), 2, 2));
}

TEST_F(LayerParameter, OrganProgramStoresTransposeWithItsOffsetAndSendsIt)
{
    load(2, Kind::Organ);
    D::PrgCOMM_Win = true;
    D::LayMix_Win = 1;
    EXPECT_EQ(LAY_Parameter(2, 0, 2, 5), Sent::Parameter);
    EXPECT_EQ(dat(2, 0, 2), 45);
    EXPECT_TRUE(views.calls.empty());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sim.parameterMessages.empty(); }));
    // The parameter-message sender carries transpose as the layer table holds it, offset included.
    EXPECT_EQ(sim.parameterMessages.back().value, 45);
    EXPECT_EQ(sim.parameterMessages.back().channel, 2);

    // Other layers take the value as it is; GONOT stores without sending.
    program(2).Set_Layer(3, editbuftest::layerImage(3));
    LAY_Parameter(2, 3, 2, 5);
    EXPECT_EQ(dat(2, 3, 2), 5);
    D::GONOT = true;
    sim.transport().clearSent();
    EXPECT_EQ(LAY_Parameter(2, 0, 2, 6), Sent::NotSent);
    EXPECT_EQ(dat(2, 0, 2), 46);
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(LayerParameter, FMLayerEditsAreStoredAndSent)
{
    load(2, Kind::FM, 2);
    ASSERT_TRUE(program(2).is_FML(0));
    D::PrgCOMM_Win = true;
    EXPECT_EQ(LAY_Parameter(2, 0, 99, 12), Sent::Parameter);
    EXPECT_EQ(dat(2, 0, 99), 12);
    EXPECT_TRUE(program(2).is_FML(0)); // still an FM layer
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.layerParameters.count({2, 0, 5, 0, 4}) > 0; }));
    EXPECT_EQ((sim.layerParameters[{2, 0, 5, 0, 4}]), 12);
}

TEST_F(LayerParameter, BadChannelLayerOrParameterIsRefusedBeforeAnything)
{
    load(2, Kind::Standard);
    EXPECT_THROW(LAY_Parameter(16, 0, 76, 1), platform::OutOfBoundsException);
    EXPECT_THROW(LAY_Parameter(2, 32, 76, 1), platform::OutOfBoundsException);
    EXPECT_THROW(LAY_Parameter(2, 0, 501, 1), platform::OutOfBoundsException);
    EXPECT_TRUE(sim.transport().sent().empty());
}
