// End to end on the simulated instrument: the identity poll goes out, the instrument's reply comes
// back through the port, the incoming dispatcher and the receive dispatcher, and the editor counts
// as identified; the next poll makes it wait again.
#include "model/MacModule.h"
#include "model/Global_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "platform/ByteBuffer.h"
#include "platform/Files.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class IdentityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        Model_Module::Family_ID = 70;
        Model_Module::Model_ID = 2;
        Model_Module::Device_ID = 0;
        MIDI_Module::resetState();
        Global_Module::offline = false;
        Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
        // The instrument's port names, as a previous run saved them.
        ASSERT_TRUE(platform::writeTextLines(MIDI_Module::midiSettingsPath(),
                                             {"0", "0", "-1", "Vorlan MIDI 1", "", "vorlan midi 1"}));
        MIDI_OSX_Module::Initialize_MIDI_OSX();
    }
    void TearDown() override
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        if (MIDI_IO::exists())
            delete &MIDI_IO::instance();
        Mtn_MIDI_Declarations_Module::FIFO.reset();
    }
    int sentCount(const std::string& m)
    {
        return int(std::count(sim.received().begin(), sim.received().end(), m));
    }

    testsupport::TempFolders folders;
    testsupport::SimulatedInstrument sim;
};

} // namespace

TEST_F(IdentityTest, TheInstrumentsReplyMakesTheEditorIdentified)
{
    ASSERT_TRUE(sim.transport().outputOpen());
    ASSERT_TRUE(sim.transport().inputOpen(platform::MidiInputRole::Instrument));
    MIDI_Module::POLL();
    EXPECT_EQ(platform::hexString(sim.received().at(0)), "F0 7E 7F 06 01 F7");
    EXPECT_EQ(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");

    ASSERT_TRUE(testsupport::pumpUntil([] { return Global_Module::offline; }));
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202);
    QString status = MIDI_IO::instance().StatC->text();
    EXPECT_TRUE(status.contains("Vorlan")) << status.toStdString();
    EXPECT_TRUE(status.contains("1.25")) << status.toStdString();
    EXPECT_EQ(MIDI_IO::instance().TimerConn->mode(), platform::Timer::Mode::Off);
    // The master MIDI section is asked for next.
    EXPECT_EQ(sentCount(DumpReq_Module::requestMessage(0, 4, 0, 0, 0)), 1);
}

TEST_F(IdentityTest, AnotherPollMakesTheEditorWaitAgainAndASecondReplyChangesNoStep)
{
    MIDI_Module::POLL();
    MIDI_Module::POLL();
    EXPECT_EQ(sentCount(MIDI_Module::identityRequest()), 2);
    ASSERT_TRUE(testsupport::pumpUntil([] { return Global_Module::offline; }));
    // The second reply, and the answers to what the first one asked for, have come and been handled.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202);
    EXPECT_EQ(sentCount(DumpReq_Module::requestMessage(0, 4, 0, 0, 0)), 1);

    sim.setSilent(true);
    MIDI_Module::POLL();
    EXPECT_FALSE(Global_Module::offline);
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101);
    testsupport::pumpFor(30); // real time passes: the unanswered poll must not time out
    EXPECT_FALSE(Global_Module::offline); // no answer: still waiting, no time-out
    EXPECT_EQ(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");
}

TEST_F(IdentityTest, QuittingSavesThePortNamesInUse)
{
    MIDI_OSX_Module::KillMIDI_OSX();
    auto lines = platform::readTextLines(MIDI_Module::midiSettingsPath());
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 24u);
    EXPECT_EQ((*lines)[3], "Vorlan MIDI 1");
    EXPECT_EQ((*lines)[5], "Vorlan MIDI 1");
    EXPECT_FALSE(sim.transport().outputOpen());
    MIDI_OSX_Module::Initialize_MIDI_OSX(); // for TearDown
}

TEST_F(IdentityTest, APollAfterTheChainHasEndedRunsItAgain)
{
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return Global_Module::offline; }));
    MIDI_Module::ON_START_Sequence = 404; // the master sections have arrived
    MIDI_Module::POLL();
    EXPECT_FALSE(Global_Module::offline);
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101);
    ASSERT_TRUE(testsupport::pumpUntil([] { return Global_Module::offline; }));
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202);
    EXPECT_EQ(sentCount(DumpReq_Module::requestMessage(0, 4, 0, 0, 0)), 2);
}
