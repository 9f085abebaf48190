// The velocity range catch window hears the instrument from its activation until it closes.
#include "model/Declaration_Module.h"
#include "editors/setup/VeloCatch.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"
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

// Every velocity played is caught as it comes, whatever its value, but the release a note-on of
// velocity 0 stands for; the caught pair is the range.
TEST_F(VeloCatchWindow, EveryVelocityButAReleaseIsCaughtAsItComes)
{
    VeloCatch& w = VeloCatch::instance();
    w.ShowMe("Szone", 0, 2, 10, 100);
    struct Case {
        VeloCatch::Int velocity;
        VeloCatch::Int incr, low, high;
        const char* shown;
    };
    const Case cases[] = {
        {0, 0, 10, 100, "-"},      // a release: nothing caught
        {130, 1, 130, 130, "Low 130"},
        {-3, 0, 130, 130, "Hi -3"}, // below the low end: a one-value range
        {40, 1, 40, 40, "Low 40"},
        {0, 1, 40, 40, "Low 40"},
        {100, 0, 40, 100, "Hi 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        w.SetValue(c.velocity);
        EXPECT_EQ(w.INCR, c.incr);
        EXPECT_EQ(w.ValueL, c.low);
        EXPECT_EQ(w.ValueH, c.high);
        EXPECT_EQ(w.StatV->text().toStdString(), c.shown);
    }
}

// OK for a zone with no edited multi raises, as every zone edit without one does.
TEST_F(VeloCatchWindow, ApplyingWithoutAnEditedMultiRaises)
{
    VeloCatch& w = VeloCatch::instance();
    ASSERT_FALSE(Program_Banks_Module::MtnSET);
    w.ShowMe("Szone", 0, 2, 10, 100);
    EXPECT_THROW(w.CloseMe(), platform::NilObjectException);
}
