#pragma once
// Shared set-up of the benchmark programs: an offscreen QApplication, every folder pointed at a
// temporary folder, message boxes answered at once, yielding off, and the editor's start-up
// state (opening routine and data load) on demand.
#include "platform/ApplicationEnd.h"
#include "platform/ByteBuffer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QSize;

class QWidget;
namespace benchmark {
class State;
}

namespace benchsupport {

// Whether this run is a brief one (VORLAN_BENCH_BRIEF=1): the test command's run of every
// benchmark once, which shows that each runs and reports no error, not its figures.
bool briefRun();
// The iterations of a benchmark that fixes its own: n, or at most `brief` in a brief run.
int iterations(int n, int brief = 2);

// Call first in main().
void init(int& argc, char** argv);
// The whole main() of a benchmark program on the editor: init, then prepare (when given), then
// every benchmark chosen on the command line, then finish.
int runBenchmarks(int& argc, char** argv, void (*prepare)() = nullptr);
// The application's end: what the run held (released at the application's end, see
// platform/ApplicationEnd.h) goes, then the application. A main() without runBenchmarks calls it
// before it returns.
void finish();
// A holder of what a benchmark keeps for the whole run (a window, a rig, the editor on its
// instrument) is emptied at the application's end, so its own exit handler finds nothing to
// destroy after the application. Call once, when the holder is first filled.
template <class T>
void releaseAtApplicationEnd(std::unique_ptr<T>& holder)
{
    platform::atApplicationEnd([&holder] { holder.reset(); });
}
// Runs the opening routine and the start-up data load, with no MIDI system.
void startEditor();
// Resident memory of the process in bytes (Linux), 0 where unknown.
long long residentBytes();
// Bytes of heap in use (glibc), 0 where unknown.
long long heapInUse();

// Seconds from a moment of the steady clock until now.
double secondsSince(std::chrono::steady_clock::time_point start);
// One plain fill of an area of this size, in seconds (the mean of 200): the honest baseline of a
// repaint of that area.
double plainFillSeconds(QSize size);

// A full repaint of the widget (rendered into an image of its size) against a plain fill of the
// same area, as workAgainstPlainFill.
void repaintAgainstPlainFill(benchmark::State& state, QWidget& widget);
// Some work against a plain fill of an area, the two taken in turn each iteration so that the
// machine's changes of speed touch both alike: the iteration time is the work's (register with
// UseManualTime()), the counters plain_fill_us (the mean fill), x_plain_fill (the median of the
// iterations' work over fill) and worst_ms (the longest work).
void workAgainstPlainFill(benchmark::State& state, QSize area, const std::function<void()>& work);

// Some work against its baseline, the two taken in turn each iteration: the iteration time is the
// work's (register with UseManualTime()). work answers false to stop the run (refused is set);
// prepare, when given, runs first each iteration and is not timed.
struct InTurn {
    double medianRatio = 0;  // the median of the iterations' work over baseline; 0 with no iteration
    double meanBaseline = 0; // seconds
    double worst = 0;        // the longest work, seconds
    bool refused = false;
};
InTurn takeInTurn(benchmark::State& state, const std::function<void()>& baseline, const std::function<bool()>& work,
                  const std::function<void()>& prepare = {});

// A load against a raw read of the same file, the two taken in turn each iteration so that the
// machine's changes of speed touch both alike: the iteration time is the load's (register with
// UseManualTime()), the counters raw_read_ms (the mean raw read) and x_raw_read (the median of the
// iterations' load over raw read). load answers false when the file was refused (the benchmark
// stops with an error).
void loadAgainstRawRead(benchmark::State& state, const std::function<void()>& rawRead,
                        const std::function<bool()>& load);

// A stored object's image of that size: "Bench <id>" in its 20-byte name field, then bytes of
// every value (each below 128 where sevenBit, as the instrument's own).
platform::ByteBuffer objectImage(std::size_t size, int id, bool sevenBit = true);

} // namespace benchsupport
