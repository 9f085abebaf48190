// The FM input values an FM layer keeps in its image: reading by control number, storing,
// repainting the open FM page and sending the edit.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/NRPN_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

namespace {

using Int = LayerIntClass::Int;

// Notes each repaint as a canvas and control pair, so a test can tell both that the page was
// repainted and where.
struct RecordingViews : ProgramViews {
    std::vector<std::pair<Int, Int>> repaints;
    void fmPageRepaint(Int canvas, Int control) override { repaints.push_back({canvas, control}); }
};

// Each test starts with a zeroed layer 2 that is the current layer on channel 4 with its window
// open, the state in which an edit repaints. Tests then change one condition at a time.
class LayerFM : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        ASSERT_TRUE(sim.transport().openOutput(0));
        NRPN_Module::Reset_NRPNs();
        // Drops whatever the setup sent, so that the message counts in the tests belong to the
        // edit alone.
        sim.transport().clearSent();
        ProgramViews::install(&views);
        // While the image goes in, a layer other than 2 is current, so SETLayer stores it without
        // decoding. Layer 2 becomes current afterwards.
        Declaration_Module::CUR_LAYER = 99;
        layer.SETLayer(2, platform::ByteBuffer(LayerIntClass::kImageSize));
        Declaration_Module::CUR_LAYER = 2;
        Declaration_Module::CUR_CHANNEL = 4;
        Declaration_Module::LAYR_Win = true;
    }
    void TearDown() override
    {
        // The views object dies with the fixture, so the installed pointer has to be taken back
        // first.
        ProgramViews::install(nullptr);
        Declaration_Module::LAYR_Win = false;
    }

    testsupport::SimulatedInstrument sim;
    RecordingViews views;
    LayerIntClass layer;
};

TEST_F(LayerFM, SourceLayerReadsNoneAbove32)
{
    // Bytes 0 to 32 read as they are; 33 and 255 stand on the other side of the limit and read as
    // -1, no source.
    const std::pair<int, Int> cases[] = {{0, 0}, {31, 31}, {32, 32}, {33, -1}, {255, -1}};
    for (auto [byte, value] : cases) {
        layer.MLbL.setByte(131, byte);
        EXPECT_EQ(layer.FML_Value_get(2, 131), value) << byte;
    }
    layer.FML_Value_set(2, 131, -1);
    EXPECT_EQ(layer.FML_Value_get(2, 131), -1);
    layer.FML_Value_set(2, 131, 7);
    EXPECT_EQ(layer.MLbL.byte(131), 7);
}

TEST_F(LayerFM, SignedAndSourceValues)
{
    // -96 is stored as 256 - 96 = 160. The named accessor returns that raw byte, while
    // FML_Value_get applies the sign.
    layer.FML_Value_set(2, 164, -96);
    EXPECT_EQ(layer.MLbL.byte(164), 160);
    EXPECT_EQ(layer.lprm_FM_164_Lev_Adjust(), 160);
    EXPECT_EQ(layer.FML_Value_get(2, 164), -96);
    layer.MLbL.setByte(168, 200);
    EXPECT_EQ(layer.FML_Value_get(2, 168), 200); // a control source is unsigned
    // Control 150 is no FM value. Reading and storing both raise, and the store leaves the byte at
    // 0.
    EXPECT_THROW(layer.FML_Value_get(2, 150), platform::NilObjectException);
    EXPECT_THROW(layer.FML_Value_set(2, 150, 1), platform::NilObjectException);
    EXPECT_EQ(layer.MLbL.byte(150), 0);
}

TEST_F(LayerFM, EditStoresRepaintsAndSends)
{
    layer.FML_Parameter_set(4, 2, 164, -96, true);
    EXPECT_EQ(layer.MLbL.byte(164), 160);
    ASSERT_EQ(views.repaints.size(), 1u);
    EXPECT_EQ(views.repaints[0], (std::pair<Int, Int>{15, 164}));
    // Class 22, the layer, address 4 / 0, input code 20, value + 8192.
    const auto& sent = sim.transport().sent();
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(platform::hexString(sent[0]), "B4 6E 16");
    EXPECT_EQ(platform::hexString(sent[1]), "B4 6F 02");
    EXPECT_EQ(platform::hexString(sent[4]), "B4 72 14");
    // The last two messages carry the upper and lower seven bits of the value: 8192 - 96 = 8096 =
    // 63 * 128 + 32.
    const Int value = (static_cast<uint8_t>(sent[5][2]) << 7) + static_cast<uint8_t>(sent[6][2]);
    EXPECT_EQ(value, 8192 - 96);
}

TEST_F(LayerFM, EditOfAnotherLayerOrWithTheWindowClosedRepaintsNothing)
{
    // This edit does not send, so any message found at the end of the test comes from the second
    // edit, made with the window closed.
    layer.FML_Parameter_set(4, 3, 148, 5, false); // not the current layer
    Declaration_Module::LAYR_Win = false;
    layer.FML_Parameter_set(4, 2, 148, 7, true); // window closed: stored and sent
    EXPECT_TRUE(views.repaints.empty());
    EXPECT_EQ(layer.MLbL.byte(148), 7);
    EXPECT_FALSE(sim.transport().sent().empty());
}

TEST_F(LayerFM, TheChannelOfTheEditIsNotComparedForTheRepaint)
{
    layer.FML_Parameter_set(5, 2, 148, 6, false); // the current layer, another channel
    ASSERT_EQ(views.repaints.size(), 1u);
    EXPECT_EQ(views.repaints[0], (std::pair<Int, Int>{16, 148}));
}

TEST_F(LayerFM, EditWithoutSendRepaintsOnly)
{
    layer.FML_Parameter_set(4, 2, 190, 12, false);
    EXPECT_EQ(layer.MLbL.byte(190), 12);
    EXPECT_EQ(views.repaints.size(), 1u);
    EXPECT_EQ(views.repaints[0].first, 14);
    EXPECT_TRUE(sim.transport().sent().empty());
}

} // namespace

// An FM edit of a layer in a channel's edit buffer marks that program edited, as its other edits
// do; the same edit on a layer of no edit buffer marks none.
TEST_F(LayerFM, AnEditOfAnEditBufferLayerMarksItsProgramEdited)
{
    Program_Banks_Module::MtnEDIT[4].create();
    // Its destructor empties the edit buffer however the test is left, so no program stays behind
    // on channel 4 for other tests.
    struct Gone {
        ~Gone() { Program_Banks_Module::MtnEDIT[4].clear(); }
    } gone;
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[4]();
    program.UnsavedEdits = false;
    // The fixture's layer has the same channel and layer number as the program's own but is a
    // separate object. The mark follows the object that is edited, not the numbers passed in.
    layer.FML_Parameter_set(4, 2, 164, -96, false);
    EXPECT_FALSE(program.UnsavedEdits);
    LayerIntClass& own = program.LAY_X[2];
    own.SETLayer(2, platform::ByteBuffer(LayerIntClass::kImageSize));
    // Sending is off, so the mark does not depend on the edit reaching the instrument.
    own.FML_Parameter_set(4, 2, 164, -96, false);
    EXPECT_EQ(own.FML_Value_get(2, 164), -96);
    EXPECT_TRUE(program.UnsavedEdits);
}
