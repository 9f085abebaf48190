// The random musician's actions timed, each against a frame (16.7 ms): five seeds off line and on
// the simulated instrument, each action played alone and the work of the window's thread timed
// (its processor time) from the action's first event until its deferred work has settled,
// counted by its kind: the waits of the musician (for a double click's time to pass, for a reply,
// for a timer the instrument's silence starts, for the editor's deferred work: the turns of the
// event loop it spins and its looks whether what it waits for came), the simulated instrument's
// own work (taking each message, making each answer) and the musician's checks after the action
// (every open window against its channel's buffer) are not counted. What the waits' turns deliver
// (a timer's firing, an answer taken, a repaint) is the editor's, and counted.
// Per kind the counters say how many were played (n_), how many took more than a frame
// (over_frame_) and the median in milliseconds (median_ms_); over_frame and actions count them
// all. The time still holds the musician's own looks for where to press and what to draw, so a
// kind's figure is an upper bound of what the editor does for it. VORLAN_MUSICIAN_ACTIONS=n
// plays n actions a seed (40 off line and 150 on the instrument otherwise, 6 in a brief run);
// VORLAN_MUSICIAN_ACTION_MS=1 says each action's time, the time its waits' turns and all outside
// work took (left out), its seed and its step on the error output; every action over a frame is
// said so at the run's end. waited_ms is the run's waits' turns.
#include "BenchOnStage.h"
#include "MusicianBench.h"
#include "BenchSupport.h"

#include "support/MusicianStage.h"
#include "support/RandomMusician.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using benchsupport::Stage;
using benchsupport::kFrameMs;
constexpr uint32_t kSeeds[] = {11, 12, 13, 14, 15};

// The kind of a recorded step: its row's name, before the colon of its draws, each character but a
// letter or digit written as an underscore (a counter's name).
std::string kindOf(const std::string& step)
{
    std::string kind = step.substr(0, step.find(':'));
    for (char& c : kind)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return kind;
}

void BM_MusicianActionsAgainstAFrame(benchmark::State& state)
{
    const bool onInstrument = state.range(0) != 0;
    const int actions = testsupport::RandomMusician::actionCount(benchsupport::briefRun() ? 6 : onInstrument ? 150 : 40);
    std::map<std::string, std::vector<double>> byKind;
    double waitedMs = 0;
    std::vector<std::string> overAFrame;
    const bool timesSaid = std::getenv("VORLAN_MUSICIAN_ACTION_MS") != nullptr;
    for (auto _ : state) {
        byKind.clear();
        waitedMs = 0;
        overAFrame.clear();
        for (const uint32_t seed : kSeeds) {
            Stage stage;
            stage.begin(onInstrument);
            testsupport::RandomMusician musician(stage.onStage(), onInstrument, seed);
            for (int n = 0; n < actions; ++n) {
                const std::size_t before = musician.recorded().size();
                const double t0 = testsupport::threadProcessorMs();
                const double looked = testsupport::deferredWorkLookMs();
                const double outside = testsupport::outsideWorkMs();
                const double waited = testsupport::waitingTurnsMs();
                const std::string failure = musician.play(1);
                // The looks for deferred work while the musician waits are part of its waits; the
                // simulated instrument's work and the musician's checks are not the editor's.
                const double ms = testsupport::threadProcessorMs() - t0 -
                                  (testsupport::deferredWorkLookMs() - looked) -
                                  (testsupport::outsideWorkMs() - outside);
                waitedMs += testsupport::waitingTurnsMs() - waited;
                if (!failure.empty()) {
                    std::fprintf(stderr, "%s\n", failure.c_str());
                    state.SkipWithError(("the musician met a fault, seed " + std::to_string(seed)).c_str());
                    stage.end();
                    return;
                }
                // The action done is the last step recorded (draws given up before it are marked
                // "(not done)" and timed with it).
                if (musician.recorded().size() > before && musician.recorded().back().rfind("(not done)", 0) != 0) {
                    byKind[kindOf(musician.recorded().back())].push_back(ms);
                    char line[160];
                    std::snprintf(line, sizeof line, "%6.1f ms  (waits' turns %.1f ms, outside work %.1f ms)  seed %u: ", ms,
                                  testsupport::waitingTurnsMs() - waited, testsupport::outsideWorkMs() - outside, seed);
                    if (timesSaid)
                        std::fprintf(stderr, "%s%s\n", line, musician.recorded().back().c_str());
                    if (ms > kFrameMs)
                        overAFrame.push_back(line + musician.recorded().back());
                }
            }
            stage.end();
            testsupport::resetEditorState(); // as after each test
        }
    }
    int total = 0, over = 0;
    for (auto& [kind, times] : byKind) {
        std::sort(times.begin(), times.end());
        const int late = int(std::count_if(times.begin(), times.end(), [](double t) { return t > kFrameMs; }));
        state.counters["n_" + kind] = double(times.size());
        state.counters["over_frame_" + kind] = late;
        state.counters["median_ms_" + kind] = times[times.size() / 2];
        total += int(times.size());
        over += late;
    }
    state.counters["actions"] = total;
    state.counters["over_frame"] = over;
    state.counters["waited_ms"] = waitedMs;
    // Every action over a frame, by its seed and its step.
    std::fprintf(stderr, "%s: %d of %d actions over a frame\n", onInstrument ? "on the instrument" : "off line", over,
                 total);
    for (const std::string& line : overAFrame)
        std::fprintf(stderr, "  %s\n", line.c_str());
}

} // namespace

BENCHMARK(BM_MusicianActionsAgainstAFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return benchsupport::runOnStage(argc, argv); }
