/*
 * Gives the benchmark programs one life cycle and a common way of timing work against a baseline.
 * runBenchmarks sets up the Qt application and its surroundings, runs the chosen benchmarks and
 * takes the application down again, with the application and the folder shared as file-level
 * pointers. Comparisons all pass through takeInTurn, which times baseline and work back to back in
 * each iteration; the functions around it supply a baseline, such as fills or a raw read, and turn
 * its result into counters.
 */
#include "BenchSupport.h"

#include "app/App.h"
#include "app/MenuBars.h"
#include "files/ObjectDataFiles.h"
#include "platform/ApplicationEnd.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/MidiTransport.h"
#include "platform/Paths.h"
#include "support/NullTransport.h"
#include "support/RunFolder.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>
#include <malloc.h>
#include <unistd.h>

namespace benchsupport {

namespace {
// The run's own folders for what the editor writes; removed when the run ends.
QTemporaryDir* scratch = nullptr;
// The run's application, ended by finish().
QApplication* g_app = nullptr;
} // namespace

bool briefRun()
{
    const char* brief = std::getenv("VORLAN_BENCH_BRIEF");
    return brief && std::strcmp(brief, "1") == 0;
}

// The brief figure is only a ceiling: with the default of 2, n = 200 becomes 2, while n = 1 stays
// 1.
int iterations(int n, int brief) { return briefRun() ? std::min(n, brief) : n; }

void init(int& argc, char** argv)
{
    // Has to be set before the QApplication is constructed, because Qt picks its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    // A repeated call keeps the application and the folder it already has. QApplication holds on
    // to argc by reference, so the caller's variable must live until finish().
    if (!g_app)
        // Its deliveries counted as the editor's work: a wait's own turns of the event loop are not.
        g_app = new testsupport::DeliveriesCounted<QApplication>(argc, argv);
    if (!scratch)
        scratch = new QTemporaryDir(testsupport::runFolder() + "/bench-XXXXXX");
    QTemporaryDir* dir = scratch;
    QDir(dir->path()).mkpath("app");
    QDir(dir->path()).mkpath("prefs");
    platform::setApplicationFolderOverride((dir->path() + "/app").toStdString());
    platform::setPreferencesFolderOverride((dir->path() + "/prefs").toStdString());
    platform::setMessageHandler([](const std::string&, const std::vector<std::string>&) { return 0; });
    platform::setYieldEnabled(false);
    // No MIDI system: the benchmarks measure the editor, not a port.
    platform::setMidiTransport(std::make_unique<testsupport::NullTransport>());
}

int runBenchmarks(int& argc, char** argv, void (*prepare)())
{
    init(argc, argv);
    // Runs after init because prepare may need the application and the redirected folders, and
    // outside any benchmark's timing.
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    finish();
    testsupport::removeRunFolder();
    return 0;
}

void finish()
{
    // A second call does nothing. Widgets must not outlive the QApplication, hence the release
    // before the delete.
    if (!g_app)
        return;
    // What the run held goes while the application stands, then the application.
    platform::releaseAtApplicationEnd();
    delete g_app;
    g_app = nullptr;
}

void startEditor()
{
    App& app = App::instance();
    app._ApplicationAddMenuHandlers();
    app.setMenuBar(MenuBarAppBlm::instance());
    app.Open_Editor();
    Mtn_File_Module::PreLoad_Mtn();
}

// The second field of statm is the resident size in pages, so 5,000 pages of 4,096 bytes give
// 20,480,000; the first is read only to get past it.
long long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace benchsupport

namespace benchsupport {
long long heapInUse()
{
#if defined(__GLIBC__)
    return static_cast<long long>(mallinfo2().uordblks);
#else
    return 0;
#endif
}
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double plainFillSeconds(QSize size)
{
    QImage buffer(size, QImage::Format_ARGB32_Premultiplied);
    constexpr int kFills = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFills; ++i) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), QColor(0x14, 0x16, 0x18));
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
    return secondsSince(start) / kFills;
}

namespace {
// A picture to draw into, its memory touched once: the first draw into a fresh picture would
// otherwise also pay for the system handing its pages over, which no repaint on a screen pays.
QImage touchedPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}
} // namespace

void repaintAgainstPlainFill(benchmark::State& state, QWidget& widget)
{
    // The picture is made once and kept inside the callable, so its allocation is not timed; the
    // widget should keep its size during the run.
    const std::function<void()> repaint = [&widget, buffer = touchedPicture(widget.size())]() mutable {
        widget.render(&buffer);
        benchmark::DoNotOptimize(buffer.constBits());
    };
    workAgainstPlainFill(state, widget.size(), repaint);
}

InTurn takeInTurn(benchmark::State& state, const std::function<void()>& baseline, const std::function<bool()>& work,
                  const std::function<void()>& prepare)
{
    InTurn out;
    std::vector<double> ratios;
    double baseTotal = 0;
    for (auto _ : state) {
        if (prepare)
            prepare();
        auto start = std::chrono::steady_clock::now();
        baseline();
        const double base = secondsSince(start);
        start = std::chrono::steady_clock::now();
        // Leaving here drops this turn's baseline too, so the mean and the ratios cover the same
        // turns. The caller must then call SkipWithError, as the library expects of a loop left
        // early.
        if (!work()) {
            out.refused = true;
            break;
        }
        const double t = secondsSince(start);
        state.SetIterationTime(t);
        baseTotal += base;
        out.worst = std::max(out.worst, t);
        ratios.push_back(t / base);
    }
    if (ratios.empty())
        return out;
    std::sort(ratios.begin(), ratios.end());
    out.meanBaseline = baseTotal / double(ratios.size());
    // Each ratio pairs two neighbouring timings, and the median keeps one disturbed turn from
    // shifting the result. An even count takes the upper middle: of 2, 3, 5 and 9 it is 5.
    out.medianRatio = ratios[ratios.size() / 2];
    return out;
}

void workAgainstPlainFill(benchmark::State& state, QSize area, const std::function<void()>& work)
{
    QImage buffer = touchedPicture(area);
    // Ten fills a turn, so the baseline is not one short and jittery step.
    constexpr int kFills = 10;
    const InTurn r = takeInTurn(
        state,
        [&] {
            for (int i = 0; i < kFills; ++i) {
                QPainter p(&buffer);
                p.fillRect(buffer.rect(), QColor(0x14, 0x16, 0x18));
                p.end();
                benchmark::DoNotOptimize(buffer.constBits());
            }
        },
        [&] {
            work();
            return true;
        });
    if (r.medianRatio == 0)
        return;
    // Both counters are brought back to a single fill: if ten fills take 2 ms and the work 6 ms,
    // the ratio 3 is reported as 200 us and 30 fills.
    state.counters["plain_fill_us"] = r.meanBaseline / kFills * 1e6;
    state.counters["x_plain_fill"] = r.medianRatio * kFills;
    state.counters["worst_ms"] = r.worst * 1e3;
}

void loadAgainstRawRead(benchmark::State& state, const std::function<void()>& rawRead,
                        const std::function<bool()>& load)
{
    const InTurn r = takeInTurn(state, rawRead, load);
    // Checked before the ratio, so a refusal in the very first turn, which leaves no ratios, is
    // still reported.
    if (r.refused)
        state.SkipWithError("the file was refused");
    if (r.medianRatio == 0)
        return;
    state.counters["raw_read_ms"] = r.meanBaseline * 1e3;
    state.counters["x_raw_read"] = r.medianRatio;
}

platform::ByteBuffer objectImage(std::size_t size, int id, bool sevenBit)
{
    platform::ByteBuffer b(size);
    const std::string name = "Bench " + std::to_string(id);
    const int mask = sevenBit ? 0x7F : 0xFF;
    // Name first, then zeros up to byte 19, then a pattern: for id 1, byte 20 is 741 masked, 101
    // with seven bits or 229 with eight. As 37 is odd, the pattern passes through every value
    // before repeating.
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, i < name.size() ? uint8_t(name[i]) : i < 20 ? 0 : int((i * 37 + id) & mask));
    return b;
}

} // namespace benchsupport
