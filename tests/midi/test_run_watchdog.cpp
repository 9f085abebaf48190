// The one watchdog every run that waits on the instrument registers with: each run's wait is its
// own, and a wait left unanswered says whether the instrument said anything meanwhile.
#include "midi/RunWatchdog.h"

#include "midi/ClockWin.h"
#include "midi/InstrumentPresence.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

using RunWatchdog::Kind;
using RunWatchdog::Left;
using Watched = RunWatchdog::Run; // a test's own Run() is gtest's

namespace {

struct Stops {
    std::vector<Left> told;
    RunWatchdog::Unanswered action()
    {
        return [this](Left left) { told.push_back(left); };
    }
};

// What a step does to two runs waiting at once: one run's answer, new wait or stop.
struct Step {
    const char* name;
    void (*act)(Watched& one);
};
const Step kSteps[] = {
    {"answered", [](Watched& one) { one.answered(); }},
    {"waits again", [](Watched& one) { one.wait(); }},
    {"left unanswered", [](Watched&) { RunWatchdog::expireNow(Kind::Send); }},
};

} // namespace

TEST(RunWatchdog, OneRunsAnswerWaitOrStopNeverEndsOrRestartsAnother)
{
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        Stops sendStops, receiveStops;
        Watched send(Kind::Send, 8000, sendStops.action());
        Watched receive(Kind::Receive, 4000, receiveStops.action());
        receive.wait();
        send.wait();
        step.act(send);
        EXPECT_TRUE(receive.waiting());
        EXPECT_TRUE(receiveStops.told.empty());
        EXPECT_EQ(RunWatchdog::waitingCount(Kind::Receive), 1);
        // The receive's own stop leaves the send as the step left it.
        const bool sendWaits = send.waiting();
        EXPECT_EQ(RunWatchdog::expireNow(Kind::Receive), 1);
        EXPECT_EQ(receiveStops.told, std::vector<Left>{Left::Silent});
        EXPECT_FALSE(receive.waiting());
        EXPECT_EQ(send.waiting(), sendWaits);
        EXPECT_EQ(sendStops.told.size(), std::string(step.name) == "left unanswered" ? 1u : 0u);
    }
}

TEST(RunWatchdog, AWaitLeftUnansweredSaysWhetherTheInstrumentSpokeMeanwhile)
{
    Stops stops;
    Watched write(Kind::Write, 3000, stops.action());
    write.wait();
    EXPECT_EQ(RunWatchdog::expireNow(Kind::Write), 1);
    write.wait();
    InstrumentPresence::heard(); // something else of the instrument
    EXPECT_EQ(RunWatchdog::expireNow(Kind::Write), 1);
    EXPECT_EQ(stops.told, (std::vector<Left>{Left::Silent, Left::Unconfirmed}));
    // Answered, nothing more is left unanswered.
    write.wait();
    write.answered();
    EXPECT_EQ(RunWatchdog::expireNow(Kind::Write), 0);
    EXPECT_EQ(stops.told.size(), 2u);
}

TEST(RunWatchdog, ATimeThatRunsOutStopsTheRunOnceAndARunEndedMeanwhileIsNotTold)
{
    Stops stops, endedStops;
    Watched read(Kind::Transfer, 1, stops.action());
    read.wait();
    {
        Watched ended(Kind::Transfer, 1, endedStops.action());
        ended.wait();
    }
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !stops.told.empty(); }));
    EXPECT_FALSE(read.waiting());
    EXPECT_TRUE(endedStops.told.empty());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(stops.told.size(), 1u);
}

TEST(RunWatchdog, TheTimerHoldersStopStopsEveryWait)
{
    Stops stops;
    Watched request(Kind::Request, 2500, stops.action(), {false, &ClockWin::instance()});
    Watched receive(Kind::Receive, 4000, stops.action());
    request.wait();
    receive.wait();
    EXPECT_TRUE(testsupport::deferredWorkWaits()); // the request's wait is the editor's own
    ClockWin::instance().stopAll();
    EXPECT_FALSE(request.waiting());
    EXPECT_FALSE(receive.waiting());
    EXPECT_EQ(RunWatchdog::expireNow(Kind::Receive), 0);
    EXPECT_TRUE(stops.told.empty());
}
