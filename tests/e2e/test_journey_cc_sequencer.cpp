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

// Off line nothing answers the window's request: a window opened again shows the steps as the
// edit buffer holds them after an edit (and will write them), for the program and for a zone.
TEST(CCSequencerJourney, AWindowOpenedAgainOffLineShowsTheStepsTheEditBufferHolds)
{
    testsupport::EditorOnSimulator editor;
    ASSERT_TRUE(editor.startOffLine());
    struct Case {
        const char* what;
        int mode;
        const char* opener;
        int channel;
    };
    for (const Case& c : {Case{"the program", 0, "program-cc-seq", 0}, Case{"zone 3", 1, "multi-cc-seq", 2}}) {
        SCOPED_TRACE(c.what);
        Win_Manage_Module::Mtn_Mode = c.mode;
        D::CUR_CHANNEL = c.channel;
        ASSERT_TRUE(TMAIN_Module::open(c.opener, c.mode == 0 ? ccsWin::kProgram : ccsWin::kZone));
        ccsWin* w = ccsWin::existing();
        ASSERT_NE(w, nullptr);
        // Step 1 of lane 1 dragged to 70: the edit buffer holds it.
        SeqCC_Class& lane = *w->lane(0);
        ctl::press(lane, 10, 100);
        ctl::drag(lane, 10, 143 - 70);
        ctl::release(lane, 10, 143 - 70);
        ASSERT_EQ(lane.xValue().byte(0), 70);
        platform::ByteBuffer steps;
        Program_Banks_Module::MtnEDIT[std::size_t(c.channel)]().CC_S->get_ccSequencer(0, steps);
        ASSERT_EQ(steps.byte(0), 70);
        // Closed with its close box and opened again: it shows what the buffer holds.
        w->close();
        QApplication::processEvents();
        ASSERT_FALSE(ccsWin::existing());
        ASSERT_TRUE(TMAIN_Module::open(c.opener, c.mode == 0 ? ccsWin::kProgram : ccsWin::kZone));
        w = ccsWin::existing();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->lane(0)->xValue().byte(0), 70);
        EXPECT_EQ(w->lane(0)->lastStep(), steps.byte(64));
        EXPECT_EQ(w->lengthBar()->Value, steps.byte(64));
        w->close();
        QApplication::processEvents();
    }
    testsupport::resetEditorState();
}
