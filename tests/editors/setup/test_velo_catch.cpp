// The velocity range catch window hears the instrument from its activation until it closes.
#include "model/Declaration_Module.h"
#include "editors/setup/VeloCatch.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace {

void playNote(int channel, int note, int velocity)
{
    Mtn_MIDI_Module::SysexFilter(std::string{char(0x90 | channel), char(note), char(velocity)});
}

class VeloCatchWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        delete VeloCatch::existing();
        Declaration_Module::VeloCatch_Win = 0;
    }
};

} // namespace

TEST_F(VeloCatchWindow, HearsVelocitiesFromItsActivationUntilItCloses)
{
    VeloCatch& w = VeloCatch::instance();
    EXPECT_EQ(Declaration_Module::VeloCatch_Win, 0); // made, not shown
    NRPN_Module::NRPN_1 = 5;
    w.ShowMe("Szone", 0, 2, 10, 100);
    // Shown, not yet the active window: the velocities played meanwhile are not caught.
    ASSERT_FALSE(w.isActiveWindow());
    EXPECT_EQ(Declaration_Module::VeloCatch_Win, 0);
    playNote(0, 60, 50);
    playNote(3, 62, 70);
    EXPECT_EQ(w.INCR, 0);
    EXPECT_EQ(w.ValueL, 10);
    EXPECT_EQ(w.ValueH, 100);
    EXPECT_EQ(w.StatV->text(), QStringLiteral("-"));
    EXPECT_EQ(NRPN_Module::NRPN_1, 5);

    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    EXPECT_EQ(Declaration_Module::VeloCatch_Win, 1);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    playNote(0, 60, 40);
    EXPECT_EQ(w.StatV->text(), QStringLiteral("Low 40"));
    playNote(5, 62, 100); // any channel
    EXPECT_EQ(w.StatV->text(), QStringLiteral("Hi 100"));
    EXPECT_EQ(w.ValueL, 40);
    EXPECT_EQ(w.ValueH, 100);

    // Closed: the flag is down.
    QPointer<VeloCatch> watch(&w);
    w.close();
    EXPECT_EQ(Declaration_Module::VeloCatch_Win, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.isNull(); }));
    EXPECT_FALSE(VeloCatch::existing());
}
