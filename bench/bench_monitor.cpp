// The SysEx monitor open while the instrument talks, each figure beside a plain fill of the
// monitor's area taken in turn in the same run:
//  - a flood (10,000 messages arriving at once) and a burst (200): the window's whole stall, from
//    the first message handed to the monitor to the log updated and the window repainted
//    (target: one frame, 16 ms; counter stall_ms);
//  - messages offered at 10 a millisecond for half a second (50,000 in all), the event loop turning between
//    them: the messages taken a second (counter taken_per_s) and the longest stall of the loop
//    (counter worst_stall_ms), with the heap the log grew by (counter heap_growth_kb).
#include "BenchSupport.h"

#include "editors/debug/Debug_SR.h"
#include "midi/MonitorTap.h"

#include <QApplication>
#include <QImage>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using benchsupport::secondsSince;

// A program-part dump as the instrument sends it: 300 bytes, every data byte under 128.
std::string message(int i)
{
    std::string m(300, '\0');
    const unsigned char head[] = {0xF0, 0x3E, 0x0E, 0x00, 0x00, 0x02, 0, 0, 0, 1, 0, 0};
    for (std::size_t k = 0; k < m.size(); ++k)
        m[k] = char(k < sizeof head ? head[k] : (k * 7 + std::size_t(i)) & 0x7F);
    m[7] = char((i >> 7) & 0x7F);
    m[8] = char(i & 0x7F);
    m.back() = char(0xF7);
    return m;
}

Debug_SR& monitor()
{
    Debug_SR& w = Debug_SR::instance();
    if (!w.isVisible()) {
        w.show();
        QApplication::processEvents();
    }
    return w;
}

// count messages arrive at once; the stall lasts until the log shows them and the window is
// painted again.
void burst(benchmark::State& state, int count)
{
    Debug_SR& w = monitor();
    std::vector<std::string> messages;
    for (int i = 0; i < count; ++i)
        messages.push_back(message(i));
    QImage frame(w.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> stalls;
    benchsupport::workAgainstPlainFill(state, w.size(), [&] {
        const auto start = Clock::now();
        for (const std::string& m : messages)
            MonitorTap::received(m);
        w.ShowArrived();
        w.render(&frame);
        stalls.push_back(secondsSince(start));
    });
    std::sort(stalls.begin(), stalls.end());
    if (!stalls.empty())
        state.counters["stall_ms"] = stalls[stalls.size() / 2] * 1e3;
    if (w.ListSysex->currentRow() != w.ListSysex->rowCount() - 1 ||
        w.storedMessage(w.ListSysex->currentRow()) != messages.back())
        state.SkipWithError("the newest message is not the selected row");
}

void BM_MonitorFlood(benchmark::State& state) { burst(state, 10000); }
void BM_MonitorBurst(benchmark::State& state) { burst(state, 200); }

// Ten messages offered each millisecond for half a second; between offers the event loop turns
// (the monitor's frame update and its repaint). A message is offered only when the loop is free,
// so a slow monitor takes fewer.
void BM_MonitorPaced(benchmark::State& state)
{
    Debug_SR& w = monitor();
    std::vector<std::string> messages;
    for (int i = 0; i < 1000; ++i)
        messages.push_back(message(i));
    QImage frame(w.size(), QImage::Format_ARGB32_Premultiplied);
    double fillTotal = 0, worstTotal = 0, takenTotal = 0, secondsTotal = 0;
    std::vector<double> ratios;
    const long long heapBefore = benchsupport::heapInUse();
    for (auto _ : state) {
        const double fill = benchsupport::plainFillSeconds(w.size());
        const auto start = Clock::now();
        auto last = start, painted = start;
        double worst = 0;
        long long taken = 0;
        int next = 0;
        while (secondsSince(start) < 0.5) {
            const double due = double(taken / 10) * 1e-3;
            if (secondsSince(start) >= due) {
                for (int k = 0; k < 10; ++k)
                    MonitorTap::received(messages[std::size_t(next++ % 1000)]);
                taken += 10;
            }
            QApplication::processEvents();
            if (secondsSince(painted) >= 0.016) {
                w.render(&frame); // the frame's repaint, as the window system asks for it
                painted = Clock::now();
            }
            const auto now = Clock::now();
            worst = std::max(worst, std::chrono::duration<double>(now - last).count());
            last = now;
        }
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        fillTotal += fill;
        worstTotal += worst;
        takenTotal += double(taken);
        secondsTotal += seconds;
        ratios.push_back(worst / fill);
    }
    w.ShowArrived();
    std::sort(ratios.begin(), ratios.end());
    const double n = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["taken_per_s"] = takenTotal / secondsTotal;
    state.counters["worst_stall_ms"] = worstTotal / n * 1e3;
    state.counters["plain_fill_us"] = fillTotal / n * 1e6;
    if (!ratios.empty())
        state.counters["x_plain_fill"] = ratios[ratios.size() / 2];
    state.counters["heap_growth_kb"] = double(benchsupport::heapInUse() - heapBefore) / 1024.0;
}

BENCHMARK(BM_MonitorFlood)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(10));
BENCHMARK(BM_MonitorBurst)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonitorPaced)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(10));

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
