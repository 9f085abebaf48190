#pragma once
// What the benchmarks that time the musician's actions on its stage share: the stage outside a
// test (the same start, on the varied stage, and tear-down), a click on a channel of the channel
// bar as the musician makes it, the settle that times the editor's deferred work, and the
// counters of a run of timed actions against a frame.
#include "BenchOnStage.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "support/MusicianBasics.h"
#include "support/MusicianStage.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QRect>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <functional>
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

// Runs the event loop until no deferred work waits (nor what `alsoWaits` says waits) and what it
// brought has run, adding the processor time of the events its turns deliver to ms: the simulated
// instrument's own work, the looks for deferred work, the loop's own looks for events between
// deliveries and the wait's sleeps and wakes between turns (a few hundred over a double click's
// time) are not counted. False when work still waited after 30 s.
inline bool settleTimed(double& ms, const std::function<bool()>& alsoWaits = {})
{
    QElapsedTimer wall;
    wall.start();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (;;) {
        const double t0 = testsupport::threadProcessorMs(), out0 = testsupport::outsideWorkMs();
        CALLGRIND_START_INSTRUMENTATION;
        {
            const testsupport::WaitingTurns turns;
            for (int turn = 0; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
            }
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        ms += testsupport::threadProcessorMs() - t0 - (testsupport::outsideWorkMs() - out0);
        if (!testsupport::deferredWorkWaits() && !(alsoWaits && alsoWaits()))
            return true;
        if (wall.elapsed() > 30000)
            return false;
        const testsupport::WorkCountedAs waiting(testsupport::WorkCountedAs::Outside);
        QThread::msleep(1);
    }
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
