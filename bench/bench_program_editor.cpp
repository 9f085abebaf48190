// The program editor as a musician meets it, on the simulated instrument, each figure beside what it
// is measured against in the same run:
//  - start-up to the main window shown, with data files holding every program ID and every control
//    set built (target: under 300 ms; counter of_target = time / 300 ms): once without the splash
//    window (the opening routine and the data load, then the main window), once as the user sees
//    it, from the opening routine through the splash window's ticks until the main window shows;
//  - a full repaint of the layer window and of the main window's program list, each against one
//    plain fill of the same area (counter x_plain_fill; the layer window's also against a frame);
//  - a layer switch in the layer window (the next layer shown and the window drawn), and a full
//    repaint of the layer, program-common and main windows (every page, panel and list drawn
//    again, then the window rendered), each against one plain fill of the window's size and
//    against a quarter frame, 4 ms (counter of_quarter_frame);
//  - one knob drag step on the layer window, from the mouse event to the parameter message sent
//    (target: well under a frame, 16 ms; counter of_frame);
//  - peak and resident memory with the full store and the program, common and layer windows open.
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "app/App.h"
#include "app/Intr.h"
#include "app/TMAIN.h"
#include "app/CommandModule.h"
#include "app/mainwin/BankCont.h"
#include "controls/ControlHost.h"
#include "controls/QvrGridBase.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/RunFolder.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace D = Declaration_Module;
using Clock = std::chrono::steady_clock;

using benchsupport::secondsSince;

// The editor on the simulated instrument, started once, its data files holding every program ID.
testsupport::EditorOnSimulator& editor()
{
    static testsupport::EditorOnSimulator* e = [] {
        auto* ed = new testsupport::EditorOnSimulator();
        ed->start();
        ed->identify();
        MtnClass& store = *D::MtnOBJ;
        const platform::ByteBuffer program = store.Program[1].DATA;
        for (int id = 1; id < MtnClass::kSlots; ++id) {
            auto& slot = store.Program[std::size_t(id)];
            if (slot.OK())
                continue;
            slot.CopyFrom(program);
            slot.ReName(platform::ByteBuffer::fromString("Program " + std::to_string(id)));
            slot.ReCatM(1 + id % 13);
        }
        Mtn_File_Module::PreSave_App();
        return ed;
    }();
    return *e;
}

int programsInStore()
{
    int n = 0;
    for (int id = 1; id < MtnClass::kSlots; ++id)
        n += D::MtnOBJ->Program[std::size_t(id)].OK();
    return n;
}

int builtLayerControls()
{
    int n = 0;
    for (int64_t i = 0; i < New_ProgramModule::kLayerSlots; ++i)
        n += New_ProgramModule::QVRLAY(i) != nullptr;
    return n;
}

template <class W>
void destroyWindow()
{
    if (W* w = W::existing())
        delete static_cast<QWidget*>(w);
}


// The factory's first program with its layer given twice: a program of two layers to switch between.
ObjProgramClass twoLayerProgram()
{
    const ObjProgramClass& base = D::MtnOBJ->Program[1];
    platform::ByteBuffer common = base.GET_Common();
    common.setByte(35, 2);
    MtnProgClass p;
    p.Unpack_Common(editbuftest::commonPart("Two Layers", common));
    p.Set_Layer(0, base.GET_Layer(0));
    p.Set_Layer(1, base.GET_Layer(0));
    ObjProgramClass stored;
    stored.CopyFrom(p.Render_Obj());
    return stored;
}

// The program on channel 1 as the windows show it, and the program-common and layer windows open.
LAYR& openEditorWindows()
{
    editor();
    D::CUR_CHANNEL = 0;
    D::CUR_LAYER = 0;
    MtnProgClass& p = Program_Banks_Module::MtnEDIT[0]();
    p.CopyFrom_Obj(twoLayerProgram());
    p.Bring_Program(0);
    TMAIN::instance().showMe();
    PrgCOMM& common = PrgCOMM::instance();
    common.NoDump = true;
    common.show();
    LAYR& layer = LAYR::instance();
    layer.NoDump = true;
    layer.UpdateLR();
    layer.Event_Activate();
    layer.show();
    QApplication::processEvents();
    return layer;
}

void BM_StartupToMainWindowShown(benchmark::State& state)
{
    editor();
    double total = 0;
    for (auto _ : state) {
        destroyWindow<TMAIN>();
        QApplication::processEvents();
        const auto start = Clock::now();
        editor().start();
        TMAIN& main = TMAIN::instance();
        main.showMe();
        main.repaint();
        QApplication::processEvents();
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
    }
    state.counters["programs"] = programsInStore();
    state.counters["layer_controls"] = builtLayerControls();
    state.counters["of_target"] = total / double(state.iterations()) / 0.300;
}

// As the user sees it: the opening routine, the splash window shown, and the event loop running its
// timer until the splash has loaded the data and the main window is on the screen.
void BM_StartupWithSplashToMainWindowShown(benchmark::State& state)
{
    editor();
    double total = 0;
    for (auto _ : state) {
        destroyWindow<TMAIN>();
        QApplication::processEvents();
        const auto start = Clock::now();
        App::instance().Open_Editor();
        Intr::instance();
        const auto giveUp = start + std::chrono::seconds(10);
        while (!(TMAIN::existing() && TMAIN::existing()->isVisible()) && Clock::now() < giveUp)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (TMAIN* main = TMAIN::existing())
            main->repaint();
        QApplication::processEvents();
        const double t = secondsSince(start);
        if (!TMAIN::existing() || Intr::isOpen())
            state.SkipWithError("the splash window did not hand over to the main window");
        total += t;
        state.SetIterationTime(t);
    }
    state.counters["programs"] = programsInStore();
    state.counters["of_target"] = total / double(state.iterations()) / 0.300;
}

// Re-draws every control of every layer page and renders the whole window.
void BM_LayerWindowFullRepaint(benchmark::State& state)
{
    LAYR& w = openEditorWindows();
    QImage target(w.size(), QImage::Format_ARGB32_Premultiplied);
    const double fill = benchsupport::plainFillSeconds(w.size());
    double total = 0, pagesOnly = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (layerpages::LayerPage* page : w.pages->pages())
            page->repaintAll();
        pagesOnly += secondsSince(start);
        w.render(&target);
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(state.iterations()) / fill;
    // How much of it is the pages' own back buffers (every page, also those scrolled out of view).
    state.counters["pages_share"] = pagesOnly / total;
    state.counters["of_frame"] = total / double(state.iterations()) / 0.016;
    state.counters["pixels"] = w.width() * w.height();
}

// The program list of the full store: every visible row drawn again and the list rendered.
void BM_MainProgramListFullRepaint(benchmark::State& state)
{
    openEditorWindows();
    QvrPrgGridControl& grid = *TMAIN::instance().BankCnt->PRGGrid;
    QImage target(grid.size(), QImage::Format_ARGB32_Premultiplied);
    const double fill = benchsupport::plainFillSeconds(grid.size());
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        grid.DrawMe();
        grid.render(&target);
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["rows"] = double(grid.getRows());
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(state.iterations()) / fill;
    state.counters["pixels"] = grid.width() * grid.height();
}

// Everything the window draws itself drawn again (every control page and panel, every list), then
// the window rendered as the screen shows it.
void fullRepaint(QWidget& w, QImage& target)
{
    // (The widget classes carry no meta-object of their own, so they are told apart here.)
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (auto* host = dynamic_cast<ControlHost*>(child))
            host->repaintAll();
        else if (auto* grid = dynamic_cast<QvrGridBase*>(child))
            grid->DrawMe();
    }
    w.render(&target);
}

void windowRepaint(benchmark::State& state, QWidget& w)
{
    QApplication::processEvents();
    QImage target(w.size(), QImage::Format_ARGB32_Premultiplied);
    const double fill = benchsupport::plainFillSeconds(w.size());
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        fullRepaint(w, target);
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(target.constBits());
    }
    const double mean = total / double(state.iterations());
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = mean / fill;
    state.counters["of_quarter_frame"] = mean / 0.004;
    state.counters["pixels"] = w.width() * w.height();
}

void BM_LayerWindowWholeRepaint(benchmark::State& state) { windowRepaint(state, openEditorWindows()); }

void BM_ProgramCommonWindowWholeRepaint(benchmark::State& state)
{
    openEditorWindows();
    windowRepaint(state, PrgCOMM::instance());
}

void BM_MainWindowWholeRepaint(benchmark::State& state)
{
    openEditorWindows();
    windowRepaint(state, TMAIN::instance());
}

// The layer chooser's step to the other layer: the layer window shows it and is drawn. The
// instrument's answer to the layer request that follows is let in between steps, untimed.
void BM_LayerSwitch(benchmark::State& state)
{
    LAYR& w = openEditorWindows();
    QImage target(w.size(), QImage::Format_ARGB32_Premultiplied);
    const double fill = benchsupport::plainFillSeconds(w.size());
    double total = 0;
    int64_t layer = 0;
    for (auto _ : state) {
        layer = 1 - layer;
        const auto start = Clock::now();
        CommandModule::Edit_Layer(0, layer, false);
        w.render(&target);
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(target.constBits());
        QApplication::processEvents();
    }
    const double mean = total / double(state.iterations());
    state.counters["layer_now"] = double(D::CUR_LAYER);
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = mean / fill;
    state.counters["of_quarter_frame"] = mean / 0.004;
}

// The same step as the musician sees it: the layer chooser's step, then the window's own repaint
// of what changed, through the event loop onto its backing store (what reaches the screen).
void BM_LayerSwitchToScreen(benchmark::State& state)
{
    LAYR& w = openEditorWindows();
    const double fill = benchsupport::plainFillSeconds(w.size());
    double total = 0;
    int64_t layer = 0;
    QApplication::processEvents();
    for (auto _ : state) {
        layer = 1 - layer;
        const auto start = Clock::now();
        CommandModule::Edit_Layer(0, layer, false);
        QApplication::processEvents(); // the paints the step asked for
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
        // The instrument's answer to the layer request, untimed, as in the step above.
        QApplication::processEvents();
    }
    const double mean = total / double(state.iterations());
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = mean / fill;
    state.counters["of_quarter_frame"] = mean / 0.004;
}

// "Attack 1" of the amplitude envelope, dragged up and down by two pixels a step with the button
// held; each step is timed from the move event until the parameter message has gone out.
void BM_KnobDragStepToMessage(benchmark::State& state)
{
    LAYR& w = openEditorWindows();
    layerpages::LayerPage& page = *w.pages->LRC_ENV1;
    const QvrVirPRGCont& knob = *New_ProgramModule::QVRLAY(28);
    testsupport::HostDriver drive(page);
    auto& transport = editor().sim().transport();
    const int cx = int(knob.width / 2), cy = int(knob.Height / 2);
    drive.press(knob, cx, cy);
    int step = 0;
    long long sentSteps = 0;
    double total = 0;
    for (auto _ : state) {
        const std::size_t before = transport.sent().size();
        const int dy = (step++ / 20) % 2 == 0 ? -2 * (step % 20) : -40 + 2 * (step % 20);
        const auto start = Clock::now();
        drive.drag(knob, cx, cy + dy);
        // A message left for a timer counts only once it is out.
        const auto giveUp = start + std::chrono::milliseconds(100);
        while (transport.sent().size() == before && Clock::now() < giveUp)
            QApplication::processEvents();
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
        sentSteps += transport.sent().size() > before;
    }
    drive.release(knob, cx, cy);
    state.counters["steps_that_sent"] = double(sentSteps) / double(state.iterations());
    state.counters["of_frame"] = total / double(state.iterations()) / 0.016;
}

long long statusKiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stoll(line.substr(key.size() + 1));
    return 0;
}

void BM_PeakMemoryFullStoreWindowsOpen(benchmark::State& state)
{
    openEditorWindows();
    for (auto _ : state)
        QApplication::processEvents();
    state.counters["programs"] = programsInStore();
    state.counters["VmHWM_MB"] = double(statusKiB("VmHWM")) / 1024.0;
    state.counters["VmRSS_MB"] = double(statusKiB("VmRSS")) / 1024.0;
    state.counters["heap_MB"] = double(benchsupport::heapInUse()) / 1e6;
}

} // namespace

BENCHMARK(BM_StartupToMainWindowShown)->UseManualTime()->Iterations(benchsupport::iterations(10))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWithSplashToMainWindowShown)->UseManualTime()->Iterations(benchsupport::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerWindowFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainProgramListFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerWindowWholeRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramCommonWindowWholeRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainWindowWholeRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerSwitch)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerSwitchToScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KnobDragStepToMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeakMemoryFullStoreWindowsOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchsupport::runBenchmarks(argc, argv);
    // The windows and the editor live to the end of the run; the process ends here, once every
    // figure is out (a pipe holds what was printed until it is flushed).
    std::fflush(nullptr);
    testsupport::removeRunFolder();
    std::_Exit(0);
}
