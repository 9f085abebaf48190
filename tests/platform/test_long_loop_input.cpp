// MIDI input and long loops: input that arrives while a loop yields waits until the loop has
// ended, nothing is lost and the order is kept. Yielding is on here, as in the editor.
#include "platform/EventLoop.h"
#include "platform/LoopbackTransport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class YieldingOn : public ::testing::Test {
protected:
    void SetUp() override { platform::setYieldEnabled(true); }
    void TearDown() override { platform::setYieldEnabled(false); }
};
} // namespace

TEST_F(YieldingOn, InputArrivingWhileALoopYieldsWaitsForTheLoopsEndInOrder)
{
    platform::LoopbackTransport t;
    ASSERT_TRUE(t.openInput(platform::MidiInputRole::Instrument, 0));
    std::vector<std::string> got;
    bool loopRunning = false;
    std::vector<bool> deliveredDuringLoop;
    t.setInputHandler([&](platform::MidiInputRole, const std::string& bytes) {
        got.push_back(bytes);
        deliveredDuringLoop.push_back(loopRunning);
    });
    {
        platform::LongLoop loop;
        ASSERT_TRUE(loop.accepted());
        loopRunning = true;
        for (int i = 0; i < 5; ++i) {
            t.reply(std::string(1, char('a' + i)));
            loop.yield(); // runs the loopback's delivery timer: the message is held
            loop.yield();
        }
        EXPECT_TRUE(got.empty());
        EXPECT_EQ(platform::heldCount(), 5);
        loopRunning = false;
    }
    // A message arriving after the loop but before the held ones ran goes behind them.
    t.reply("z");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return got.size() == 6; }));
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "d", "e", "z"}));
    EXPECT_EQ(deliveredDuringLoop, std::vector<bool>(6, false));
    EXPECT_EQ(platform::heldCount(), 0);
}

TEST_F(YieldingOn, InputOutsideAnyLoopIsDeliveredAtOnce)
{
    platform::LoopbackTransport t;
    ASSERT_TRUE(t.openInput(platform::MidiInputRole::Instrument, 0));
    std::vector<std::string> got;
    t.setInputHandler([&](platform::MidiInputRole, const std::string& bytes) { got.push_back(bytes); });
    t.reply("x");
    EXPECT_EQ(t.flush(), 1);
    EXPECT_EQ(got, std::vector<std::string>{"x"});
}

TEST_F(YieldingOn, HeldInputOfATransportThatWentIsDropped)
{
    std::vector<std::string> got;
    {
        platform::LoopbackTransport t;
        ASSERT_TRUE(t.openInput(platform::MidiInputRole::Instrument, 0));
        t.setInputHandler([&](platform::MidiInputRole, const std::string& bytes) { got.push_back(bytes); });
        platform::LongLoop loop;
        t.reply("x");
        loop.yield();
        EXPECT_EQ(platform::heldCount(), 1);
    }
    testsupport::pumpUntil([] { return platform::heldCount() == 0; });
    EXPECT_EQ(platform::heldCount(), 0);
    EXPECT_TRUE(got.empty());
}

// A pass that has passed many IDs at once gives a turn for each of them in a row; with yielding
// off (the tests' and benchmarks' default) it gives none.
TEST_F(YieldingOn, ManyTurnsAtOnceGiveATurnForEach)
{
    platform::LongLoop loop;
    ASSERT_TRUE(loop.accepted());
    {
        testsupport::EventLoopTurns turns;
        loop.yield(int64_t(40));
        EXPECT_GE(turns.count(), 40);
    }
    platform::setYieldEnabled(false);
    testsupport::EventLoopTurns turns;
    loop.yield(int64_t(40));
    EXPECT_EQ(turns.count(), 0);
}
