#pragma once
// What the benchmarks that time the musician's actions on its stage share: the stage outside a
// test (the same start, on the varied stage, and tear-down), a click on a channel of the channel
// bar as the musician makes it, and the counters of a run of timed actions against a frame.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "support/MusicianBasics.h"
#include "support/MusicianStage.h"

#include <benchmark/benchmark.h>

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace benchsupport {

constexpr double kFrameMs = 1000.0 / 60.0;

// The musician's stage outside a test.
class Stage final : public testsupport::MusicianStage {
public:
    void TestBody() override {}
    void begin(bool onInstrument) { start(onInstrument, /*varied=*/true); }
    void end() { TearDown(); }
    testsupport::EditorOnSimulator& onStage() { return editor; }
};

// A click on channel `index` of the channel bar, put away after it, as the musician does.
inline void clickChannel(std::int64_t index)
{
    BankCont& b = *TMAIN::instance().BankCnt;
    testsupport::musicianbasics::clickButton(*b.ButCHN);
    ChannelCon& bar = *b.SETCHANNEL;
    testsupport::musicianbasics::clickButton(*bar.ChanBut(int(index)));
    const QRect r = bar.BarCan4()->geometry();
    ctl::press(bar, r.left(), r.top() + 5);
}

// Takes an iteration's time (milliseconds) into the run's; false, the run stopped with `why`,
// when its action was not done.
inline bool timedIteration(benchmark::State& state, std::vector<double>& times, double ms, bool done, const char* why)
{
    if (!done) {
        state.SkipWithError(why);
        return false;
    }
    state.SetIterationTime(ms / 1e3);
    times.push_back(ms);
    return true;
}

// The median, the worst and how many went over a frame of the times (milliseconds) of a run;
// nothing when there are none.
inline void countAgainstAFrame(benchmark::State& state, std::vector<double> times)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["over_frame"] =
        double(std::count_if(times.begin(), times.end(), [](double t) { return t > kFrameMs; }));
}

} // namespace benchsupport
