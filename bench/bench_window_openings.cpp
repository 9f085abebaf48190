// The opening of every window the menus and the program window open, and a mode switch, each timed
// from the command that opens it until the window is shown, laid out and painted (its first paint
// seen and the events it posted run), against a plain widget of the same size shown and painted in
// the same run (counter x_plain_widget; counter of_target is the time over 100 ms, a mode switch's
// over a frame, 16.7 ms):
//  - the first opening of a run: each iteration is a run of its own (this program started again
//    with --first-opening), the editor started there untimed, on the simulated instrument or off
//    line (the instrument silent);
//  - a later opening: the window opened, closed and opened again in this run.
#include "BenchOnStage.h"
#include "BenchSupport.h"

#include "app/App.h"
#include "app/TMAIN.h"
#include "editors/layer/LayMix.h"
#include "editors/program/PrgCOMM.h"
#include "editors/shell/Openers.h"
#include "model/Declaration_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/RunFolder.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <benchmark/benchmark.h>
// Where an opening's time goes: valgrind --tool=callgrind --instr-atstart=no bench_window_openings
// --child=NAME [--off-line] counts the openings alone.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace D = Declaration_Module;
using Clock = std::chrono::steady_clock;
using benchsupport::secondsSince;

constexpr double kTarget = 0.100;
constexpr double kFrame = 1.0 / 60.0;

// Every top-level window that has received a paint (its own or a child's) since the last reset.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    void reset() { painted_.clear(); }
    bool painted(QWidget* w) const { return painted_.count(w) > 0; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            painted_.insert(static_cast<QWidget*>(o)->window());
        return false;
    }

private:
    std::set<QWidget*> painted_;
};

PaintWatch& watch()
{
    static PaintWatch* w = new PaintWatch;
    return *w;
}

std::set<QWidget*> visibleWindows()
{
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            out.insert(w);
    return out;
}

// Runs the events until a window shown since `before` (or `expected` when given) has been painted,
// then the events that paint posted; the window, or null when none came within two seconds (a
// minute under valgrind, where a later opening takes longer than two).
QWidget* untilPainted(const std::set<QWidget*>& before, QWidget* expected = nullptr)
{
#ifdef RUNNING_ON_VALGRIND
    const auto bound = std::chrono::seconds(RUNNING_ON_VALGRIND ? 60 : 2);
#else
    const auto bound = std::chrono::seconds(2);
#endif
    const auto giveUp = Clock::now() + bound;
    QWidget* found = nullptr;
    while (!found && Clock::now() < giveUp) {
        QApplication::processEvents();
        if (expected) {
            if (expected->isVisible() && watch().painted(expected))
                found = expected;
            continue;
        }
        for (QWidget* w : visibleWindows())
            if (!before.count(w) && watch().painted(w))
                found = w;
    }
    QApplication::processEvents();
    return found;
}

// The baseline: a plain widget of the window's size, shown and painted.
class PlainWidget : public QWidget {
public:
    explicit PlainWidget(QSize size) : QWidget(nullptr, Qt::Window)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x14, 0x16, 0x18));
    }
};

double plainWidgetSeconds(QSize size)
{
    const auto before = visibleWindows();
    watch().reset();
    const auto start = Clock::now();
    auto* w = new PlainWidget(size);
    w->show();
    untilPainted(before, w);
    const double t = secondsSince(start);
    delete w;
    QApplication::processEvents();
    return t;
}

// ---- The windows ----

bool menu(const char* item) { return App::instance().menuItemChosen(item); }

struct Opening {
    const char* name;
    std::function<void()> prepare; // untimed, before each opening
    std::function<void()> open;
    // The window it opens, where another may show at the same time (a box of the instrument's
    // answer); otherwise the first window shown and painted.
    std::function<QWidget*()> window = {};
};

void openProgramCommon()
{
    if (!PrgCOMM::isOpen() || !PrgCOMM::instance().isVisible()) {
        menu("PROGRAMEDITCommon");
        untilPainted(visibleWindows(), &PrgCOMM::instance());
    }
}

const std::vector<Opening>& openings()
{
    static const std::vector<Opening> list = {
        {"ProgramCommon", {}, [] { menu("PROGRAMEDITCommon"); }},
        {"Layer", {}, [] { menu("PROGRAMEDITLayer"); }},
        {"LayerMixerFromProgramCommon", openProgramCommon, [] { PrgCOMM::instance().ButC_Click(8); },
         [] { return static_cast<QWidget*>(LayMix::existing()); }},
        {"ControllersFromProgramCommon", openProgramCommon, [] { PrgCOMM::instance().ButC_Click(4); }},
        {"Controllers", {}, [] { menu("OptionsCC_Sliders"); }},
        {"ChannelMixer", {}, [] { menu("SETUPEDITMixer"); }},
        {"MultiZones", {}, [] { menu("SETUPEDITZones"); }},
        {"GlobalSettings", {}, [] { menu("ModeMASTER"); }},
        {"MidiSetup", {}, [] { menu("MIDIMIDISetup"); }},
        {"MousePiano", {}, [] { menu("OptionsVPiano"); }},
        {"Preferences", {}, [] { menu("FilePreferences"); }},
        {"About", {}, [] { menu("HelpAbout"); }},
        // (The data file item asks for a file first; the loader window's opening with a full file
        // is held by bench_object_loader.)
        {"Info", {}, [] { TMAIN_Module::open("info"); }},
        {"Librarian", {}, [] { TMAIN_Module::open("librarian"); }},
    };
    return list;
}

const Opening* opening(const std::string& name)
{
    for (const Opening& o : openings())
        if (name == o.name)
            return &o;
    return nullptr;
}

// ---- The editor ----

testsupport::EditorOnSimulator*& editorSlot()
{
    static testsupport::EditorOnSimulator* e = nullptr;
    return e;
}

// The editor started as a musician starts it, the main window shown, on the simulated instrument or
// off line; once a run.
void startEditor(bool offLine)
{
    if (editorSlot())
        return;
    auto* e = new testsupport::EditorOnSimulator();
    editorSlot() = e;
    D::CUR_CHANNEL = 0;
    D::CUR_LAYER = 0;
    if (offLine) {
        e->startOffLine();
    } else {
        e->start();
        e->identify();
        TMAIN::instance().showMe();
    }
    QApplication::processEvents();
    untilPainted({}, static_cast<QWidget*>(&TMAIN::instance()));
}

struct Timed {
    double window = 0, plain = 0;
    QWidget* shown = nullptr;
};

Timed timeOpening(const Opening& o)
{
    if (o.prepare)
        o.prepare();
    QApplication::processEvents();
    const auto before = visibleWindows();
    watch().reset();
    const auto start = Clock::now();
    CALLGRIND_START_INSTRUMENTATION;
    o.open();
    Timed t;
    QWidget* expected = o.window ? o.window() : nullptr;
    t.shown = untilPainted(before, expected);
    t.window = secondsSince(start);
    CALLGRIND_STOP_INSTRUMENTATION;
    if (t.shown)
        t.plain = plainWidgetSeconds(t.shown->size());
    return t;
}

void closeWindow(QPointer<QWidget> w)
{
    if (!w)
        return;
    w->close();
    QApplication::processEvents();
    if (w)
        w->hide();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// ---- Each figure from a run of its own ----

// The child's side: the window opened `times` times (closed between), the mode switched when the
// name is "ModeSwitch"; prints a line "t <window s> <plain s> <pixels>" for each.
int child(const std::string& name, bool offLine, int times)
{
    startEditor(offLine);
    if (name == "ModeSwitch") {
        QWidget& main = TMAIN::instance();
        for (int step = 0; step < times; ++step) {
            watch().reset();
            const auto start = Clock::now();
            CALLGRIND_START_INSTRUMENTATION;
            menu(step % 2 == 0 ? "ModeSETUP" : "ModePROGRAM");
            untilPainted({}, &main);
            const double t = secondsSince(start);
            CALLGRIND_STOP_INSTRUMENTATION;
            std::printf("t %.9f %.9f %d\n", t, plainWidgetSeconds(main.size()), main.width() * main.height());
        }
    } else if (const Opening* o = opening(name)) {
        for (int i = 0; i < times; ++i) {
            const Timed t = timeOpening(*o);
            if (!t.shown)
                break;
            std::printf("t %.9f %.9f %d\n", t.window, t.plain, t.shown->width() * t.shown->height());
            closeWindow(t.shown);
        }
    }
    std::fflush(stdout);
    testsupport::removeRunFolder();
    std::_Exit(0);
}

std::string selfPath;

struct Figure {
    double window, plain, pixels;
};

std::vector<Figure> runChild(const std::string& name, bool offLine, int times)
{
    QProcess process;
    process.start(QString::fromStdString(selfPath), {QString::fromStdString("--child=" + name),
                                                     offLine ? "--off-line" : "--on-line",
                                                     QString("--times=%1").arg(times)});
    process.waitForFinished(60000);
    std::vector<Figure> out;
    for (const QString& line : QString::fromLatin1(process.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.split(' ');
        if (f.size() == 4 && f[0] == "t")
            out.push_back({f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
    }
    return out;
}

// The figures as iterations, with the counters; the target is 100 ms, a frame for a mode switch.
void report(benchmark::State& state, const std::vector<Figure>& figures, double target)
{
    std::vector<double> ratios;
    double worst = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        if (i >= figures.size()) {
            state.SkipWithError("the window did not open");
            return;
        }
        const Figure& f = figures[i++];
        state.SetIterationTime(f.window);
        ratios.push_back(f.window / f.plain);
        worst = std::max(worst, f.window);
        state.counters["pixels"] = f.pixels;
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["x_plain_widget"] = ratios[ratios.size() / 2];
    state.counters["worst_ms"] = worst * 1e3;
    state.counters[target == kFrame ? "of_frame" : "of_target"] = worst / target;
}

// A brief run takes one of each: its children (a run of this program each) are most of its time.
const int kFirstRuns = benchsupport::iterations(3, 1);
const int kLater = benchsupport::iterations(10, 1);

// The first opening of a run: a run for each.
void BM_FirstOpening(benchmark::State& state, const char* name, bool offLine)
{
    std::vector<Figure> figures;
    for (int i = 0; i < kFirstRuns; ++i) {
        const auto one = runChild(name, offLine, 1);
        if (!one.empty())
            figures.push_back(one.front());
    }
    report(state, figures, kTarget);
}

// Later openings: one run, its first opening left out.
void BM_LaterOpening(benchmark::State& state, const char* name, bool offLine)
{
    std::vector<Figure> figures = runChild(name, offLine, kLater + 1);
    if (!figures.empty())
        figures.erase(figures.begin());
    report(state, figures, kTarget);
}

// MULTI and PROGRAM in turn from the main window's menu: the main window rearranged and painted.
void BM_ModeSwitch(benchmark::State& state, bool offLine) { report(state, runChild("ModeSwitch", offLine, 2 * kLater), kFrame); }

void registerAll()
{
    for (const Opening& o : openings())
        for (bool offLine : {false, true}) {
            const std::string where = offLine ? "/OffLine" : "/OnInstrument";
            benchmark::RegisterBenchmark(("BM_FirstOpening/" + std::string(o.name) + where).c_str(), BM_FirstOpening,
                                         o.name, offLine)
                ->UseManualTime()
                ->Iterations(kFirstRuns)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_LaterOpening/" + std::string(o.name) + where).c_str(), BM_LaterOpening,
                                         o.name, offLine)
                ->UseManualTime()
                ->Iterations(kLater)
                ->Unit(benchmark::kMillisecond);
        }
    for (bool offLine : {false, true})
        benchmark::RegisterBenchmark(offLine ? "BM_ModeSwitch/OffLine" : "BM_ModeSwitch/OnInstrument", BM_ModeSwitch,
                                     offLine)
            ->UseManualTime()
            ->Iterations(2 * kLater)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    selfPath = argv[0];
    std::string name;
    bool offLine = false;
    int times = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            name = argv[i] + 8;
        else if (std::strcmp(argv[i], "--off-line") == 0)
            offLine = true;
        else if (std::strncmp(argv[i], "--times=", 8) == 0)
            times = std::atoi(argv[i] + 8);
    }
    if (!name.empty()) {
        int one = 1;
        benchsupport::init(one, argv);
        const int result = child(name, offLine, times);
        benchsupport::finish();
        return result;
    }
    // Every figure comes from a run of this program of its own (the editor's windows and modules
    // are made once a run), started by the benchmark that takes it.
    registerAll();
    benchsupport::runBenchmarks(argc, argv);
    std::fflush(nullptr);
    testsupport::removeRunFolder();
    std::_Exit(0);
}
