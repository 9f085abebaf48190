#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "editors/setup/SetupWin.h"
#include "midi/InstrumentPresence.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/MtnProgClass.h"
#include "model/ContentOrigin.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Notice.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"
#include "support/MultiEditMenu.h"
#include "support/PlayableMulti.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

// The editor on the simulated instrument, whose edit multi is "Stage Set" (zones 1-3 on programs
// 1, 2 and 3), while program mode's channels 1 and 2 play programs 2 and 3 and the instrument's
// channel list says so.
void stageSetOnTheInstrument(testsupport::EditorOnSimulator& editor)
{
    D::CUR_CHANNEL = 0;
    editor.start();
    ASSERT_TRUE(editor.identify());
    TMAIN::instance().showMe();
    ASSERT_TRUE(testsupport::settle());
    platform::closeNotice();
    auto& sim = editor.sim();
    MultiClass m = testsupport::measuredMulti(testsupport::playableMulti(3, "Stage Set"));
    for (int z = 0; z < 3; ++z)
        m.write_ZONE_Common_Program(z, z + 1);
    sim.objects[{11, 0}] = m.DATA;
    sim.multiFX = m.DATA.mid(68, 394);
    for (Int id : {Int(1), Int(2), Int(3)})
        sim.objects[{2, int(id)}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 2));
    ASSERT_TRUE(TMAIN_Module::Select_Program(1, 3));
    ASSERT_TRUE(testsupport::settle());
    sim.channelPrograms[0] = 2;
    sim.channelPrograms[1] = 3;
}

// Mode > PROGRAM, then the main window's MULTI button, each waited out.
void roundTrip()
{
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModePROGRAM"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }, 30000));
    ASSERT_TRUE(testsupport::settle());
    testsupport::clickButton(*TMAIN::instance().BankCnt->ButMLT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }, 30000));
    ASSERT_TRUE(testsupport::settle());
}

// A zone's program edit on a received multi comes back at every return to multi mode, whether it
// was made before the first trip to program mode or after one (the instrument's channel list,
// answered after a return, names MIDI channels, not the zones).
class ZoneEditThroughRoundTrips : public ::testing::TestWithParam<int> {};

TEST_P(ZoneEditThroughRoundTrips, ComesBackAtEachReturn)
{
    const int tripsBeforeEdit = GetParam();
    testsupport::EditorOnSimulator editor;
    stageSetOnTheInstrument(editor);
    if (HasFatalFailure())
        return;
    auto& sim = editor.sim();
    testsupport::openMultiWindowReceived(*App::instance().menuBar(), 3, 1);
    MultiClass& multi = Program_Banks_Module::MtnSET();
    for (int trip = 0; trip < tripsBeforeEdit; ++trip)
        roundTrip();
    // Each zone plays its program of the multi.
    for (std::size_t z = 0; z < 3; ++z)
        EXPECT_EQ(D::CUR_Prg[z], Int(z + 1)) << z;
    D::CUR_LAYER = 0;
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(testsupport::settle());
    const Int pan = testsupport::turnPanOneUp();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[1]().UnsavedEdits);
    ASSERT_EQ(testsupport::panOfLayerOne(sim.editPrograms[1]), pan);
    for (int trip = 1; trip <= 2; ++trip) {
        roundTrip();
        EXPECT_EQ(multi.Name(), "Stage Set") << trip;
        EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]().ProgramName(), "Init FM") << trip;
        EXPECT_TRUE(Program_Banks_Module::MtnEDIT[1]().UnsavedEdits) << trip;
        EXPECT_EQ(D::CUR_Prg[1], 2) << trip;
        EXPECT_EQ(testsupport::panOfLayerOne(sim.editPrograms[1]), pan) << trip;
    }
    testsupport::EditorOnSimulator::closeWindows();
}

INSTANTIATE_TEST_SUITE_P(EditedBeforeOrAfterAReturn, ZoneEditThroughRoundTrips, ::testing::Values(0, 1));

// Multi mode entered by the Mode menu on the store's multi, while the instrument plays its own edit
// multi; the multi window, opened with no receive of the musician's, reads the instrument's multi
// by itself (its base and the current zone). The base names another multi than the editor's copy:
// the rest of the instrument's multi is read too, the zones' buffers take the zones' programs,
// and a zone edit made in the layer window comes back, with the instrument's multi, at the return.
TEST(ZoneEditOnAMultiTheWindowReadItself, ComesBackAtMultiModesReturn)
{
    testsupport::EditorOnSimulator editor;
    stageSetOnTheInstrument(editor);
    if (HasFatalFailure())
        return;
    auto& sim = editor.sim();
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeSETUP"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }, 30000));
    ASSERT_TRUE(testsupport::settle());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    ASSERT_NE(multi.Name(), "Stage Set");
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeSETUPEDIT", "SETUPEDITZones"));
    // The read finishes: the multi is the instrument's, whole.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return multi.Origin.source() == ContentOrigin::Source::Read; }));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }, 30000));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(multi.Name(), "Stage Set");
    EXPECT_TRUE(multi.Calculate_Offsets());
    EXPECT_EQ(multi.read_ZONE_COUNT(), 3);
    for (std::size_t z = 0; z < 3; ++z) {
        EXPECT_TRUE(multi.zoneHeld(Int(z))) << z;
        if (multi.zoneHeld(Int(z)))
            EXPECT_EQ(multi.read_ZONE_Common_Program(Int(z)), Int(z + 1)) << z;
        EXPECT_EQ(D::CUR_Prg[z], Int(z + 1)) << z;
        EXPECT_EQ(Program_Banks_Module::MtnEDIT[z]().ProgramName(),
                  D::MtnOBJ->Program[z + 1].Name()) << z;
    }
    D::CUR_LAYER = 0;
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(testsupport::settle());
    QWidget* layer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().startsWith("Layer"))
            layer = w;
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->windowTitle().startsWith("Layer 1 - Zone 1: 1 ")) << layer->windowTitle().toStdString();
    const Int pan = testsupport::turnPanOneUp();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[0]().UnsavedEdits);
    ASSERT_EQ(testsupport::panOfLayerOne(sim.editPrograms[0]), pan);
    roundTrip();
    EXPECT_EQ(multi.Name(), "Stage Set");
    EXPECT_EQ(D::CUR_Prg[0], 1);
    EXPECT_TRUE(Program_Banks_Module::MtnEDIT[0]().UnsavedEdits);
    EXPECT_EQ(testsupport::panOfLayerOne(sim.editPrograms[0]), pan);
    testsupport::EditorOnSimulator::closeWindows();
}

// The same road with the window's read cut short: the instrument answers the base and zone 1,
// then falls silent before zones 2 and 3. The editor says once that no instrument answered; zone
// 1's edit, made on the half-read multi, is kept under its buffer's own ID and comes back at multi
// mode's return, where the multi that comes back (the store's, as the instrument's was not read
// whole) plays that program in zone 1.
TEST(ZoneEditOnAMultiReadCutShort, IsKeptUnderTheBuffersOwnProgramAtMultiModesReturn)
{
    testsupport::EditorOnSimulator editor;
    stageSetOnTheInstrument(editor);
    if (HasFatalFailure())
        return;
    auto& sim = editor.sim();
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeSETUP"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }, 30000));
    ASSERT_TRUE(testsupport::settle());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    const std::string stored = multi.Name();
    ASSERT_NE(stored, "Stage Set");
    ASSERT_EQ(D::CUR_Prg[0], 1);
    const auto zoneTwo = sim.editMultiZoneDump(1), zoneThree = sim.editMultiZoneDump(2);
    sim.holdBack([=](const std::string& answer) { return zoneTwo(answer) || zoneThree(answer); });
    testsupport::shownMessages().clear();
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeSETUPEDIT", "SETUPEDITZones"));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.heldCount() > 0; }));
    sim.setSilent(true);
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); },
                                       InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs))
        << "the cut read went unnoticed";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(multi.Name(), "Stage Set");
    EXPECT_TRUE(multi.Origin.cutShort());
    EXPECT_FALSE(multi.zoneHeld(1));
    int said = 0;
    for (const std::string& m : testsupport::shownMessages())
        said += m.rfind(InstrumentPresence::kNoAnswerText, 0) == 0;
    EXPECT_EQ(said, 1) << "the cut is said once";
    D::CUR_LAYER = 0;
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(testsupport::settle());
    const Int pan = testsupport::turnPanOneUp();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[0]().UnsavedEdits);
    roundTrip();
    EXPECT_EQ(multi.Name(), stored);
    EXPECT_EQ(D::CUR_Prg[0], 1);
    EXPECT_TRUE(Program_Banks_Module::MtnEDIT[0]().UnsavedEdits) << "zone 1's edit was lost at the return";
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().LAY_X[0].lprm(79), pan);
    testsupport::EditorOnSimulator::closeWindows();
}

} // namespace
