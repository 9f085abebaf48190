// The multi window on a multi of five full zones, as the editor runs it on the simulated
// instrument: one full repaint of the window (zone buttons, the page's panels and the common
// page's controls) against one plain fill of the window's area, in the same run (counter
// x_plain_fill), and the same for the riff page.
#include "BenchSupport.h"

#include "editors/shell/Openers.h"
#include "editors/setup/SetupWin.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

platform::ByteBuffer multiImage()
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 5; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones, "Piano Split");
    for (std::size_t i = 68; i < 462; ++i)
        m.DATA.setByte(i, 0);
    m.Calculate_Offsets();
    return m.DATA;
}

SetupWin& multiWindow()
{
    static std::unique_ptr<testsupport::EditorOnSimulator> editor;
    if (!editor) {
        editor = std::make_unique<testsupport::EditorOnSimulator>();
        editor->start();
        editor->identify();
        editor->sim().objects[{11, 0}] = multiImage();
        editor->sim().multiFX = multiImage().mid(68, 394);
        Program_Banks_Module::MtnSET->DATA = multiImage();
        Program_Banks_Module::MtnSET->Calculate_Offsets();
        TMAIN_Module::open("edit-multi");
        testsupport::pumpUntil([] { return SetupWin::isOpen(); });
        testsupport::pumpUntil([] { return false; }, 300); // the opening's replies are in
    }
    return SetupWin::instance();
}

double plainFill(QSize size)
{
    QImage buffer(size, QImage::Format_ARGB32_Premultiplied);
    constexpr int kRounds = 100;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), QColor(0x14, 0x16, 0x18));
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
    return secondsSince(start) / kRounds;
}

void repaint(benchmark::State& state, int page)
{
    SetupWin& w = multiWindow();
    w.DisplayCon(page);
    QApplication::processEvents();
    const double fill = plainFill(w.size());
    QImage buffer(w.size(), QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        w.render(&buffer);
        benchmark::DoNotOptimize(buffer.constBits());
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
    }
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(std::max<int64_t>(state.iterations(), 1)) / fill;
}

void BM_MultiWindowCommonPageFullRepaint(benchmark::State& state) { repaint(state, 0); }
void BM_MultiWindowRiffPageFullRepaint(benchmark::State& state) { repaint(state, 7); }

} // namespace

BENCHMARK(BM_MultiWindowCommonPageFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MultiWindowRiffPageFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
