// The FX chain editor on a 16-box chain of the simulated instrument:
// - opening it until the rack is laid out (chain base and 16 boxes received, every panel built),
//   against the same transfer of the base and the 16 boxes without the window (the MIDI and
//   parsing share of the same work); the 100 ms pause after opening is left out of both;
// - one knob drag step on a box panel, from the mouse event to the parameter message the
//   instrument took, against sending that message directly and against a frame (16 ms).
#include "BenchSupport.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/FX_menu_Menus.h"
#include "editors/fx/New_FXModule.h"
#include "midi/DumpReq_Module.h"
#include "midi/Master_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "support/FXEditorRig.h"
#include "support/TestEnvironment.h"
#include "tables/FX_Module.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace D = Declaration_Module;
using testsupport::FXEditorRig;

FXEditorRig& rig()
{
    static std::unique_ptr<FXEditorRig> r;
    if (!r) {
        r = std::make_unique<FXEditorRig>();
        benchsupport::releaseAtApplicationEnd(r);
        r->sampleChain(16, "Sixteen Stage");
    }
    return *r;
}

void BM_TransferOf16BoxesWithoutTheWindow(benchmark::State& state)
{
    FXEditorRig& r = rig();
    ObjectModule::Cur_Chain = FXEditorRig::kChain;
    FXChainClass& chain = D::MtnChain[FXEditorRig::kChain]();
    for (auto _ : state) {
        chain.ChainBox[15].clear();
        DumpReq_Module::ASK_FX_CHAIN(0, D::CUR_CHANNEL, FXEditorRig::kChain);
        for (int k = 0; k < 16; ++k)
            DumpReq_Module::ASK_FX_CHAINBOX(0, D::CUR_CHANNEL, k, FXEditorRig::kChain);
        testsupport::pumpUntil([&] { return !chain.ChainBox[15].empty(); }, 4000);
    }
    (void)r;
}

void BM_OpenTheEditorOnA16BoxChain(benchmark::State& state)
{
    FXEditorRig& r = rig();
    for (auto _ : state) {
        ObjectModule::Cur_Chain = FXEditorRig::kChain;
        Master_Module::COM_FXBOXenter(FXEditorRig::kChain);
        FXWin& w = FXWin::instance();
        w.openFor(503, 0);
        w.ReqTmr.stop();
        FX_menu_Module::ReceiveFX(0, 0, 0); // returns when the chain and its boxes are in
        QApplication::processEvents();      // the panels paint
        state.PauseTiming();
        if (w.ChainMap->NoOfFX != 16)
            state.SkipWithError("the rack was not laid out");
        FX_Module::FXCHANGED = false;
        w.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    (void)r;
}

void BM_SendTheKnobsMessageDirectly(benchmark::State& state)
{
    FXEditorRig& r = rig();
    int v = 0;
    for (auto _ : state) {
        NRPN_Module::Send_NRPN_Any(0, 7, 3, 4, 0, 1, (v++ % 2) + 1);
        benchmark::DoNotOptimize(r.sim.parameterMessages.size());
    }
}

void BM_KnobDragStepToMessage(benchmark::State& state)
{
    FXEditorRig& r = rig();
    FXWin& w = r.openEditor(16);
    FXRackCon& rack = *w.FXRack[0];
    QvrVirPRGCont& knob = *New_FXModule::QVRFXR(0, 1);
    const QPointF at(double(knob.Left + knob.width / 2), double(knob.Top + knob.Height / 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, rack.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&rack, &press);
    int step = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t before = r.sim.parameterMessages.size();
        // Up and down by a few pixels: each step changes the value.
        const QPointF to(at.x(), at.y() + ((step++ % 2) ? 0.0 : -6.0));
        QMouseEvent move(QEvent::MouseMove, to, rack.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&rack, &move);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (r.sim.parameterMessages.size() == before)
            state.SkipWithError("the drag sent no message");
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, rack.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&rack, &release);
    FX_Module::FXCHANGED = false;
    w.close();
    QApplication::processEvents();
    state.counters["of_frame"] = total / double(std::max<int64_t>(state.iterations(), 1)) / 0.016;
}

// The editor on the 16-box chain repainted whole (chain map and every box panel) against one
// plain fill of the window's area, in the same run (counter x_plain_fill).
void BM_FullRepaintOfTheEditorOn16Boxes(benchmark::State& state)
{
    FXEditorRig& r = rig();
    FXWin& w = r.openEditor(16);
    benchsupport::repaintAgainstPlainFill(state, w);
    FX_Module::FXCHANGED = false;
    w.close();
    QApplication::processEvents();
}

} // namespace

BENCHMARK(BM_TransferOf16BoxesWithoutTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheEditorOnA16BoxChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendTheKnobsMessageDirectly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KnobDragStepToMessage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaintOfTheEditorOn16Boxes)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
