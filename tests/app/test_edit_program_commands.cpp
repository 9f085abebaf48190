// The commands that bring a program or a layer up for editing, on the whole editor and the
// simulated instrument: the first edit of a run keeps the channel's program, a chosen program fills the
// channel's edit buffer, the layer window follows the layer chooser and stands aside for organ
// programs and while the algorithm window is open, and refused numbers send nothing.
#include "platform/Exceptions.h"
#include "app/CommandModule.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ButtonLayerClass.h"
#include "controls/ControlEvents.h"
#include "editors/layer/LAYR.h"
#include "controls/LCDClass.h"
#include "editors/layer/Layer_Module.h"
#include "midi/ClockWin.h"
#include "controls/JustCont.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "support/EditorOnSimulator.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

class EditProgramCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        D::CUR_CHANNEL = 0;
        ClockWin::instance().A_CPL_ON = false; // no layer request pending from an earlier test
    }
    void TearDown() override
    {
        if (LAYR::exists())
            delete &LAYR::instance();
        D::ALG_Win = 0;
    }
    // A stored program of `layers` standard layers, or an organ program, at the ID.
    void store(int id, int layers, bool organ, const char* name = nullptr)
    {
        const ObjProgramClass& base = D::MtnOBJ->Program[1];
        platform::ByteBuffer common = base.GET_Common();
        common.setByte(35, organ ? 1 : layers);
        if (organ)
            common.setByte(132, 120);
        MtnProgClass p;
        p.Unpack_Common(editbuftest::commonPart(name ? name : organ ? "Tonewheel" : "Three Layers", common));
        for (int n = 0; n < (organ ? 1 : layers); ++n)
            p.Set_Layer(n, base.GET_Layer(0));
        if (organ)
            p.DAT_K = base.GET_Zuv();
        D::MtnOBJ->Program[std::size_t(id)].CopyFrom(p.Render_Obj());
    }
    std::size_t sent() { return editor.sim().received().size(); }
    std::string changeProgram(int channel, int id)
    {
        std::string m = editor.sim().header();
        for (int b : {0x20, channel, id / 128, id % 128})
            m.push_back(char(b));
        m.push_back(char(0xF7));
        return m;
    }
    bool sentSince(std::size_t from, const std::string& message)
    {
        const auto& all = editor.sim().received();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i] == message)
                return true;
        return false;
    }
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(EditProgramCommands, TheFirstEditOfARunKeepsTheChannelsProgramAndOpensTheCommonWindow)
{
    ASSERT_FALSE(CommandModule::Loaded_PN);
    const std::size_t before = sent();
    CommandModule::Edit_Program(3, true);
    EXPECT_EQ(D::CUR_CHANNEL, 3);
    // No program change replaces what the channel plays; the editor asks for it instead.
    EXPECT_FALSE(sentSince(before, changeProgram(3, 1)));
    EXPECT_TRUE(editor.sim().programChanges.empty());
    EXPECT_GT(sent(), before);
    ASSERT_TRUE(PrgCOMM::isOpen());
    // The channel's program is known from then on: the next opening does not ask for it again
    // before its window does.
    EXPECT_TRUE(CommandModule::Loaded_PN);
    // Opening the editor again chooses nothing either.
    PrgCOMM::instance().close();
    QApplication::processEvents();
    const std::size_t again = sent();
    CommandModule::Edit_Program(3, true);
    EXPECT_FALSE(sentSince(again, changeProgram(3, 1)));
    EXPECT_EQ(sent(), again) << "the first edit's request is not made again";
    EXPECT_TRUE(PrgCOMM::isOpen());
}

// A channel's button pressed and a program picked from the list at once: the channel's own
// program, asked for when the channel was chosen, answers after the pick and is no longer what
// the channel plays; the edit buffer keeps the program picked.
TEST_F(EditProgramCommands, AProgramPickedRightAfterItsChannelStaysInTheEditBuffer)
{
    store(4300, 3, false, "Played Before");
    store(4301, 2, false, "Picked Now");
    for (int id : {4300, 4301})
        editor.sim().objects[{2, id}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
    ASSERT_TRUE(CommandModule::Select_Program(0, 4300));
    CommandModule::Select_ProgramChannel(1);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramName(), "Played Before");
    CommandModule::Select_ProgramChannel(0);
    ASSERT_TRUE(CommandModule::Select_Program(0, 4301));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], 4301);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramName(), "Picked Now");
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo, 2);
}

TEST_F(EditProgramCommands, RefusedNumbersSendAndChangeNothing)
{
    const std::size_t before = sent();
    const auto buffer = Program_Banks_Module::MtnEDIT[2]().DAT_C;
    for (auto [channel, id] : {std::pair<Int, Int>{2, -1}, {2, 0}, {2, 8192}})
        EXPECT_FALSE(CommandModule::Select_Program(channel, id)) << channel << " " << id;
    // A channel outside 0..15 is the index error, with nothing sent.
    for (Int channel : {Int(16), Int(-1)}) {
        EXPECT_THROW(CommandModule::Select_Program(channel, 1), platform::OutOfBoundsException) << channel;
        EXPECT_THROW(CommandModule::Edit_Program(channel, true), platform::OutOfBoundsException) << channel;
    }
    EXPECT_EQ(sent(), before);
    EXPECT_FALSE(CommandModule::Loaded_PN);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[2]().DAT_C, buffer);
    EXPECT_THROW(CommandModule::Edit_Layer(16, 0, true), platform::OutOfBoundsException);
    EXPECT_EQ(sent(), before);
    EXPECT_FALSE(PrgCOMM::isOpen());
    EXPECT_FALSE(D::LAYR_Win);
}

TEST_F(EditProgramCommands, TheLayerChooserSwitchesTheOpenLayerWindow)
{
    store(4300, 3, false);
    ASSERT_TRUE(CommandModule::Select_Program(0, 4300));
    const std::size_t before = sent();
    CommandModule::Edit_Layer(0, 0, true);
    ASSERT_TRUE(D::LAYR_Win);
    // The window asks once for the layer it shows.
    std::string layerRequest = editor.sim().header();
    for (int b : {2, 0, 0, 0, 1, 0, 0})
        layerRequest.push_back(char(b));
    layerRequest.push_back(char(0xF7));
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return std::count(editor.sim().received().begin() + std::ptrdiff_t(before), editor.sim().received().end(),
                          layerRequest) > 0;
    })) << "the layer window never asked for its layer";
    ASSERT_TRUE(testsupport::settle()); // and what its activation deferred has run too
    EXPECT_EQ(std::count(editor.sim().received().begin() + std::ptrdiff_t(before), editor.sim().received().end(),
                         layerRequest),
              1);
    LAYR& w = LAYR::instance();
    EXPECT_TRUE(w.windowTitle().startsWith("Layer 1 - Channel 1: 4300 ")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.SwLayer->Max, 2);
    w.SwLayer->ValueChanged(2); // as the chooser reports a pick
    EXPECT_EQ(D::CUR_LAYER, 2);
    EXPECT_TRUE(w.windowTitle().startsWith("Layer 3 - Channel 1: 4300 ")) << w.windowTitle().toStdString();
    EXPECT_TRUE(w.LCD->Caption[0].rfind("03   ", 0) == 0);
    // A layer the program does not have is refused.
    CommandModule::Edit_Layer(0, 3, false);
    EXPECT_EQ(D::CUR_LAYER, 2);
    // Stepping on through the layers after the chooser's pick (which asked at once): the steps
    // wait for the timer, which asks once for the layer current when it fires; the step after
    // that asks at once again.
    auto requestsFor = [&](int layer, std::size_t from) {
        std::string r = editor.sim().header();
        for (int b : {2, 0, 0, 0, 1, layer, 0})
            r.push_back(char(b));
        r.push_back(char(0xF7));
        return std::count(editor.sim().received().begin() + std::ptrdiff_t(from), editor.sim().received().end(), r);
    };
    ASSERT_TRUE(testsupport::settle()); // the pick's requests and their answers are done
    const std::size_t stepping = sent();
    CommandModule::Edit_Layer(0, 0, false);
    CommandModule::Edit_Layer(0, 1, false);
    EXPECT_EQ(requestsFor(0, stepping) + requestsFor(1, stepping), 0);
    EXPECT_EQ(D::CUR_LAYER, 1);
    EXPECT_TRUE(w.windowTitle().startsWith("Layer 2 - Channel 1: 4300 ")) << w.windowTitle().toStdString();
    ASSERT_TRUE(testsupport::settle()) << "the layer timer never fired"; // it fires once
    EXPECT_EQ(requestsFor(0, stepping), 0);
    EXPECT_EQ(requestsFor(1, stepping), 1);
    const std::size_t next = sent();
    CommandModule::Edit_Layer(0, 2, false);
    EXPECT_EQ(requestsFor(2, next), 1);
    // While the algorithm window is open the layer stays as it is.
    D::ALG_Win = 1;
    CommandModule::Edit_Layer(0, 1, false);
    EXPECT_EQ(D::CUR_LAYER, 2);
}

TEST_F(EditProgramCommands, AnOrganProgramClosesTheStandardWindowsAndKeepsTheLayerWindowShut)
{
    store(4300, 3, false);
    store(4301, 1, true);
    ASSERT_TRUE(CommandModule::Select_Program(0, 4300));
    CommandModule::Edit_Program(0, true);
    CommandModule::Edit_Layer(0, 1, true);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(D::LAYR_Win);
    ASSERT_TRUE(CommandModule::Select_Program(0, 4301));
    EXPECT_TRUE(D::Zuv_MODE[0]);
    EXPECT_FALSE(PrgCOMM::isOpen());
    EXPECT_FALSE(D::LAYR_Win);
    // Neither command opens them for an organ program; the organ window is asked for instead.
    CommandModule::Edit_Program(0, true);
    EXPECT_EQ(D::CUR_LAYER, 0);
    CommandModule::Edit_Layer(0, 0, true);
    EXPECT_FALSE(PrgCOMM::isOpen());
    EXPECT_FALSE(D::LAYR_Win);
}

// The layer editor asked for while the current channel is marked as playing an organ program and
// the layer window is still open (the choice of a channel or a program closes it first, so the
// mark is set here as the common part's display sets it): the window stands aside, hidden and
// still open, and nothing else changes.
TEST_F(EditProgramCommands, AnOrganProgramOnTheCurrentChannelHidesTheOpenLayerWindow)
{
    store(4300, 3, false);
    ASSERT_TRUE(CommandModule::Select_Program(0, 4300));
    CommandModule::Edit_Layer(0, 1, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(LAYR::instance().isVisible());
    const std::size_t before = sent();
    D::Zuv_MODE[0] = true;
    for (bool show : {false, true}) {
        CommandModule::Edit_Layer(0, 2, show);
        EXPECT_TRUE(D::LAYR_Win) << show;
        ASSERT_TRUE(LAYR::exists());
        EXPECT_FALSE(LAYR::instance().isVisible()) << show;
        EXPECT_EQ(D::CUR_LAYER, 1) << show;
    }
    EXPECT_EQ(sent(), before);
    D::Zuv_MODE[0] = false;
}

TEST_F(EditProgramCommands, ALayerThatArrivesForTheLayerOnScreenIsShownAgain)
{
    store(4300, 3, false);
    ASSERT_TRUE(CommandModule::Select_Program(0, 4300));
    CommandModule::Edit_Layer(0, 0, true);
    ASSERT_TRUE(D::LAYR_Win);
    QvrVirPRGCont& sostenuto = *New_ProgramModule::QVRLAY(23);
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[0]();
    const Int shown = sostenuto.mValue;
    ASSERT_EQ(shown, program.LAY_X[0].PED_VALUE[23]);
    // The layer as the instrument sends it back with the pedal switch changed, shown as a
    // received layer is shown.
    program.LAY_X[0].SetParameter(23, shown == 0 ? 1 : 0);
    program.Display_Layer(0, 0);
    // What the musician sees: the window as it is drawn next.
    LAYR::instance().grab();
    EXPECT_EQ(sostenuto.mValue, shown == 0 ? 1 : 0);
    EXPECT_EQ(sostenuto.nValue, sostenuto.mValue);
}

TEST_F(EditProgramCommands, TheTilesMuteAndSoloMarksMuteAndSoloTheirLayer)
{
    store(4300, 3, false);
    ASSERT_TRUE(CommandModule::Select_Program(0, 4300));
    CommandModule::Edit_Program(0, true);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ButtonLayerClass& second = PrgCOMM::instance().tile(1);
    const std::size_t before = sent();
    ctl::click(second, 50, 25); // the solo mark
    EXPECT_EQ(Layer_Module::SoloL_ON[0][1], 1);
    EXPECT_EQ(second.Solo, 1);
    ctl::click(second, 26, 25); // the mute mark
    EXPECT_EQ(Layer_Module::MuteL_ON[0][1], 1);
    EXPECT_EQ(second.Mute, 1);
    EXPECT_EQ(sent() - before, 2u);
    ctl::click(second, 26, 25);
    EXPECT_EQ(Layer_Module::MuteL_ON[0][1], 0);
    Layer_Module::ResetSoloMute();
}
