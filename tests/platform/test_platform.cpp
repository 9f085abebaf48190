/*
 * Checks small platform services one by one: byte fields, file reading and writing, a timer, the
 * event guard and the loopback MIDI transport. The timer and MIDI tests depend on the event loop,
 * so they pump it until the result arrives. The others finish within plain calls.
 */
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/LoopbackTransport.h"
#include "platform/Timer.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ByteBuffer, BigEndianFieldsAndBounds)
{
    ByteBuffer b(6);
    b.setUInt16(0, 0x1234);
    b.setUInt32(2, 0xA1B2C3D4);
    EXPECT_EQ(b.byte(0), 0x12);
    EXPECT_EQ(b.uint16(0), 0x1234);
    EXPECT_EQ(b.uint32(2), 0xA1B2C3D4u);
    EXPECT_EQ(b.int8(2), static_cast<int8_t>(0xA1));
    EXPECT_THROW(b.byte(6), OutOfBoundsException);
    // Byte 5 exists, but a 16-bit read there also needs byte 6, one past the end. In the same way
    // mid(4, 3) would reach byte 6, while mid(4, 2) ends on the last byte.
    EXPECT_THROW(b.uint16(5), OutOfBoundsException);
    EXPECT_THROW(b.mid(4, 3), OutOfBoundsException);
    EXPECT_EQ(b.mid(4, 2).toString(), bytesToString({0xC3, 0xD4}));
}

TEST(Files, WriteIsAtomicAndReadsBack)
{
    testsupport::TempFolders folders;
    std::string path = folders.path("x.ini");
    ASSERT_TRUE(writeTextLines(path, {"a", "", "c"}));
    auto lines = readTextLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"a", "", "c"}));
    // A write into a folder that does not exist fails and reports it.
    EXPECT_FALSE(writeWholeFile(folders.path("missing/dir/x.dat"), "data"));
    EXPECT_FALSE(readWholeFile(folders.path("nothing.dat")));
}

TEST(Timer, SingleShotTurnsItselfOff)
{
    // Created off, so the action is in place before setMode below starts the period.
    Timer t(nullptr, 5, Timer::Mode::Off);
    int ticks = 0;
    t.setAction([&] { ++ticks; });
    t.setMode(Timer::Mode::Single);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ticks == 1; }));
    testsupport::pumpFor(30); // six periods more, in which it may not tick again
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(t.mode(), Timer::Mode::Off);
}

TEST(Exceptions, GuardDropsAndCounts)
{
    // Compared as a difference, since failures dropped earlier in this process may already be
    // counted.
    int before = droppedFailureCount();
    EXPECT_FALSE(guardEvent("test", [] { throw OutOfBoundsException(); }));
    EXPECT_TRUE(guardEvent("test", [] {}));
    EXPECT_EQ(droppedFailureCount(), before + 1);
}

TEST(Loopback, IdentityRequestIsAnsweredOnTheNextTurn)
{
    testsupport::SimulatedInstrument sim;
    auto& t = midiTransport();
    std::vector<std::string> got;
    t.setInputHandler([&](MidiInputRole, const std::string& bytes) { got.push_back(bytes); });
    ASSERT_TRUE(t.openOutput(0));
    ASSERT_TRUE(t.openInput(MidiInputRole::Instrument, 0));
    ASSERT_TRUE(t.send(bytesToString({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7})));
    // Still empty although send has returned: the answer reaches the handler only once the event
    // loop runs.
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !got.empty(); }));
    EXPECT_EQ(hexString(got[0]), "F0 7E 00 06 02 7D 46 00 02 00 31 2E 32 35 F7");
}
