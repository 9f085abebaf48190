// The actions that bring a program into a channel, each played alone on the random musician's
// stage (off line and on the simulated instrument) and timed by the work of the window's thread
// (its processor time) from the action's first event until the editor's deferred work and the
// instrument's answers have all run and what changed is drawn (the looks whether deferred work
// still waits and the waits between them not counted), against a frame (16.7 ms) and against a
// whole repaint of the windows the action touches, taken in turn each iteration:
//  - a pick in the main window's program list (Program Common open), and one with the layer
//    window open too;
//  - a switch of channel from the channel bar (Program Common open);
//  - a switch between two channels of standard or FM programs with the layer window open;
//  - a switch between two channels of organ programs with the organ window open;
//  - with the organ window closed, a switch to a channel of an organ program and the window opened
//    from the Mode menu (its own loop: the close before it not counted);
//  - a pick in the program chooser of a channel mixer strip, and the same with the mixer opened
//    from the menu first (closed before each iteration, untimed), as the musician's pick on a
//    strip does when the mixer is not open;
//  - in multi mode, a pick in the program chooser of the multi window's zone display.
// Each with the librarian's window closed and open beside. Counters: median_ms, over_frame (the
// iterations over a frame), worst_ms, repaint_ms (the mean whole repaint of the windows touched)
// and x_repaint (the median of action over repaint).
// valgrind --tool=callgrind --instr-atstart=no bench_program_picks --benchmark_filter=NAME counts
// the actions alone.
#include "BenchOnStage.h"
#include "MusicianBench.h"
#include "BenchSupport.h"

#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ChanButClass.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridBase.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/layer/LAYR.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "support/ChooserClicks.h"
#include "support/GridClicks.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/MusicianStage.h"
#include "support/TestEnvironment.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::musicianbasics::bank;
using testsupport::musicianbasics::clickButton;

using benchsupport::Stage;
using benchsupport::clickChannel;
using benchsupport::settleTimed;
using benchsupport::countAgainstAFrame;
using benchsupport::timedIteration;
// The programs picked in turn: standard, FM and organ programs and their varied copies.
constexpr Int kPrograms[] = {1, 2, 3, 10, 11, 12};

bool fromMenu(const char* menu, const char* item)
{
    const bool chosen = testsupport::chooseFromMenu(*App::instance().menuBar(), menu, item);
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    return chosen;
}

// In the program chooser just opened, a click on the row of id (moving across the name column,
// as the musician does); then its close button.
bool chooseInChooser(Int id) { return testsupport::chooseInOpenChooser(id, testsupport::nextRowClickX()); }

// A whole repaint of each of the windows, rendered into pictures of their sizes.
void repaintWhole(const std::vector<QWidget*>& windows)
{
    for (QWidget* w : windows) {
        if (!w || !w->isVisible())
            continue;
        QImage picture(w->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&picture);
        w->render(&p);
        p.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
}


// The action (its argument the iteration's number) played on a stage made ready by prepare,
// each iteration timed from its first event until settled, with the whole repaint of the windows
// in turn.
void playAgainstRepaint(benchmark::State& state, const std::function<bool(Stage&)>& prepare,
                        const std::function<bool(int)>& action, const std::function<std::vector<QWidget*>()>& windows,
                        const std::function<void()>& untimedBefore = {})
{
    const bool onInstrument = state.range(0) != 0;
    Stage stage;
    stage.begin(onInstrument);
    // With the librarian open beside (its bank list shows which program each channel plays).
    if (state.range(1) != 0) {
        clickButton(*bank().mButLIB);
        if (!Prg_LIB::existing() || !Prg_LIB::existing()->isVisible()) {
            state.SkipWithError("the librarian did not open");
            stage.end();
            testsupport::resetEditorState();
            return;
        }
    }
    if (!prepare(stage) || !testsupport::settle()) {
        state.SkipWithError("the stage could not be made ready");
        stage.end();
        testsupport::resetEditorState();
        return;
    }
    // Once round the cycle untimed: every program has come into the buffers and every window has
    // drawn it once.
    for (int i = 0; i < 6; ++i)
        if (!action(i) || !testsupport::settle()) {
            state.SkipWithError("the action was not done");
            stage.end();
            testsupport::resetEditorState();
            return;
        }
    std::vector<double> times, ratios;
    double repaintTotal = 0;
    int n = 0;
    for (auto _ : state) {
        if (untimedBefore) {
            untimedBefore();
            testsupport::settle();
        }
        double t0 = testsupport::threadProcessorMs();
        std::vector<QWidget*> touched = windows();
        if (state.range(1) != 0)
            touched.push_back(Prg_LIB::existing());
        repaintWhole(touched);
        const double repaint = testsupport::threadProcessorMs() - t0;
        t0 = testsupport::threadProcessorMs();
        CALLGRIND_START_INSTRUMENTATION;
        bool done = action(n++);
        CALLGRIND_STOP_INSTRUMENTATION;
        double ms = testsupport::threadProcessorMs() - t0;
        done = done && settleTimed(ms);
        if (!timedIteration(state, times, ms, done, "the action was not done"))
            break;
        ratios.push_back(ms / std::max(repaint, 1e-3));
        repaintTotal += repaint;
    }
    countAgainstAFrame(state, times);
    if (!times.empty()) {
        std::sort(ratios.begin(), ratios.end());
        state.counters["repaint_ms"] = repaintTotal / double(times.size());
        state.counters["x_repaint"] = ratios[ratios.size() / 2];
    }
    stage.end();
    testsupport::resetEditorState();
}

// The channels whose buffers hold programs the window edits (organ or not), of the first 16.
std::vector<Int> channelsOf(bool organ)
{
    std::vector<Int> found;
    for (Int ch = 0; ch < 16; ++ch)
        if (const MtnProgClass* p = testsupport::musicianbasics::editBuffer(ch); p && p->holdsProgram() && p->Zuvon == organ)
            found.push_back(ch);
    return found;
}

std::vector<QWidget*> mainAndProgramCommon() { return {&TMAIN::instance(), PrgCOMM::existing()}; }

void BM_PickFromTheMainList(benchmark::State& state)
{
    playAgainstRepaint(
        state,
        [](Stage&) {
            clickButton(*bank().FrameView_prg->button("All Programs"));
            return true;
        },
        [](int n) {
            return testsupport::clickRowOf(*bank().PRGGrid, kPrograms[n % 6], 20 + 35 * (n % 3));
        },
        mainAndProgramCommon);
}

// Standard and FM programs in turn with the layer window open on the channel (an organ program
// would close it).
void BM_PickFromTheMainListWithTheLayerWindowOpen(benchmark::State& state)
{
    static constexpr Int kStandard[] = {1, 2, 10, 11};
    playAgainstRepaint(
        state,
        [](Stage&) {
            clickButton(*bank().FrameView_prg->button("All Programs"));
            D::CUR_LAYER = 0;
            return fromMenu("ModePROGRAMEDIT", "PROGRAMEDITLayer") && LAYR::isOpen();
        },
        [](int n) {
            return testsupport::clickRowOf(*bank().PRGGrid, kStandard[n % 4], 20 + 35 * (n % 3));
        },
        [] { return std::vector<QWidget*>{&TMAIN::instance(), PrgCOMM::existing(), LAYR::existing()}; });
}

void BM_SwitchChannel(benchmark::State& state)
{
    playAgainstRepaint(
        state, [](Stage&) { return true; },
        [](int n) {
            clickChannel(n % 6);
            return true;
        },
        mainAndProgramCommon);
}

// From channel to channel with the layer window (organ: the organ window) open on them.
void fromChannelToChannel(benchmark::State& state, bool organ)
{
    static std::vector<Int> channels;
    playAgainstRepaint(
        state,
        [organ](Stage&) {
            channels = channelsOf(organ);
            if (channels.size() < 2)
                return false;
            clickChannel(channels[0]);
            testsupport::settle();
            if (!organ)
                D::CUR_LAYER = 0;
            return fromMenu("ModePROGRAMEDIT", organ ? "PROGRAMEDITCommon" : "PROGRAMEDITLayer") &&
                   (organ ? ZuvWin::isOpen() : LAYR::isOpen());
        },
        [](int n) {
            clickChannel(channels[std::size_t(n) % channels.size()]);
            return true;
        },
        [organ] {
            return std::vector<QWidget*>{&TMAIN::instance(), PrgCOMM::existing(),
                                         organ ? static_cast<QWidget*>(ZuvWin::existing())
                                               : static_cast<QWidget*>(LAYR::existing())};
        });
}

void BM_FromLayerToLayer(benchmark::State& state) { fromChannelToChannel(state, false); }
void BM_FromOrganToOrgan(benchmark::State& state) { fromChannelToChannel(state, true); }

// With the organ window closed, a click on another channel of an organ program, then the window
// opened from Mode > PROGRAM EDIT > Common, as the musician goes from organ to organ when the
// window was closed meanwhile (its close and the settle after it not counted).
void BM_ToAnOrganChannelThenTheOrganWindow(benchmark::State& state)
{
    Stage stage;
    stage.begin(state.range(0) != 0);
    const std::vector<Int> channels = channelsOf(true);
    if (channels.size() < 2 || !testsupport::settle()) {
        state.SkipWithError("the stage has not two organ programs");
        stage.end();
        testsupport::resetEditorState();
        return;
    }
    std::vector<double> times;
    int n = 0;
    for (auto _ : state) {
        if (ZuvWin* w = ZuvWin::existing())
            w->close();
        testsupport::settle();
        double ms = 0;
        double t0 = testsupport::threadProcessorMs();
        CALLGRIND_START_INSTRUMENTATION;
        clickChannel(channels[std::size_t(n++) % channels.size()]);
        CALLGRIND_STOP_INSTRUMENTATION;
        ms += testsupport::threadProcessorMs() - t0;
        bool done = settleTimed(ms);
        t0 = testsupport::threadProcessorMs();
        CALLGRIND_START_INSTRUMENTATION;
        done = done && fromMenu("ModePROGRAMEDIT", "PROGRAMEDITCommon");
        CALLGRIND_STOP_INSTRUMENTATION;
        ms += testsupport::threadProcessorMs() - t0;
        done = done && settleTimed(ms) && ZuvWin::isOpen();
        if (!timedIteration(state, times, ms, done, "the organ window did not open"))
            break;
    }
    countAgainstAFrame(state, times);
    stage.end();
    testsupport::resetEditorState();
}

void BM_PickOnAMixerStrip(benchmark::State& state)
{
    playAgainstRepaint(
        state,
        [](Stage&) {
            return fromMenu("ModePROGRAMEDIT", "SETUPEDITMixer") && testsupport::settle() && MixerP::exists() &&
                   MixerP::instance().isVisible();
        },
        [](int n) {
            // Strips 2 and 3 in turn, none of them current.
            ChanButClass& plate = *MixerP::instance().Mix().ChanBut(1 + n % 2);
            ctl::click(plate, 10, plate.height() / 2);
            return chooseInChooser(kPrograms[n % 6]);
        },
        [] {
            return std::vector<QWidget*>{&TMAIN::instance(), PrgCOMM::existing(), &MixerP::instance()};
        });
}

// The mixer opened from the menu (it was closed), then a pick in a strip's program chooser, as
// the musician does when the mixer is not open.
void BM_OpenTheMixerAndPickOnAStrip(benchmark::State& state)
{
    playAgainstRepaint(
        state, [](Stage&) { return true; },
        [](int n) {
            if (!fromMenu("ModePROGRAMEDIT", "SETUPEDITMixer") || !testsupport::settle() || !MixerP::exists() ||
                !MixerP::instance().isVisible())
                return false;
            ChanButClass& plate = *MixerP::instance().Mix().ChanBut(1 + n % 2);
            ctl::click(plate, 10, plate.height() / 2);
            return chooseInChooser(kPrograms[n % 6]);
        },
        [] { return std::vector<QWidget*>{&TMAIN::instance(), PrgCOMM::existing()}; },
        [] {
            if (MixerP::exists() && MixerP::instance().isVisible())
                MixerP::instance().close();
        });
}

void BM_PickOnTheZoneDisplay(benchmark::State& state)
{
    playAgainstRepaint(
        state,
        [](Stage&) {
            clickButton(*bank().ButMLT);
            testsupport::settle();
            return testsupport::musicianbasics::multiMode() && fromMenu("ModeSETUPEDIT", "SETUPEDITZones") &&
                   testsupport::settle() && SetupWin::isOpen();
        },
        [](int n) {
            ctl::click(*SetupWin::existing()->ZonePanel->LCD, 20, 22);
            return chooseInChooser(kPrograms[n % 6]);
        },
        [] { return std::vector<QWidget*>{&TMAIN::instance(), PrgCOMM::existing(), SetupWin::existing()}; });
}

} // namespace

// Arguments: 0 off line, 1 on the simulated instrument; 1 with the librarian open.
BENCHMARK(BM_PickFromTheMainList)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(60))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickFromTheMainListWithTheLayerWindowOpen)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(60))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchChannel)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(60))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromLayerToLayer)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(60))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromOrganToOrgan)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(60))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToAnOrganChannelThenTheOrganWindow)->Arg(0)->Arg(1)->UseManualTime()->Iterations(benchsupport::iterations(30))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickOnAMixerStrip)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(60))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheMixerAndPickOnAStrip)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(60))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickOnTheZoneDisplay)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(60))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runOnStage(argc, argv); }
