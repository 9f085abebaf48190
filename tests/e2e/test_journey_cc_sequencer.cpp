// The CC step sequencer as the whole editor opens it on the simulated instrument: the program
// window's "CC Seq" opener shows the sequencer of the program on the current channel, the multi
// window's "CC SEQ" opener that of the current zone; each asks the instrument and shows what
// arrives, and a step dragged reaches the instrument's copy.
#include "controls/CCSeqWidgets.h"
#include "controls/ControlEvents.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/shell/Openers.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace D = Declaration_Module;

TEST(CCSequencerJourney, OpensForTheProgramAndForTheZone)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    D::CUR_CHANNEL = 2;
    Win_Manage_Module::Mtn_Mode = 0;
    platform::ByteBuffer program = testsupport::ccsBlock(12);
    sim.ccsPrograms[2] = program;
    ASSERT_TRUE(TMAIN_Module::open("program-cc-seq"));
    ccsWin* w = ccsWin::existing();
    ASSERT_NE(w, nullptr);
    w->Event_Activate();
    auto& data = *Program_Banks_Module::MtnEDIT[2]().CC_S;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return data.get_StepNo() == 12; }));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Program MIDI CC Step Sequencer"));
    EXPECT_EQ(w->lengthBar()->Value, 11);
    // A step of lane 0 dragged to the top reaches the instrument.
    ctl::press(*w->lane(0), 10, 100);
    ctl::drag(*w->lane(0), 10, 5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.ccsPrograms[2].byte(99) == 127; }));
    EXPECT_EQ(data.Data.mid(0, std::size_t(CCS_Class::blockSize(12))), sim.ccsPrograms[2]);

    // The multi window's opener: zone 5 of the edit multi.
    Win_Manage_Module::Mtn_Mode = 1;
    D::CUR_CHANNEL = 4;
    sim.ccsMultiMode = true;
    sim.ccsZones[4] = testsupport::ccsBlock(20);
    ASSERT_TRUE(TMAIN_Module::open("multi-cc-seq", 713));
    w = ccsWin::existing();
    ASSERT_NE(w, nullptr);
    w->Event_Activate();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return Program_Banks_Module::MtnEDIT[4]().CC_S->get_StepNo() == 20; }));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zone 5 MIDI CC Step Sequencer"));
    EXPECT_EQ(w->lengthBar()->Value, 19);
    w->close();
    QApplication::processEvents();
    testsupport::resetEditorState();
}
