// The organ window's drawbars as a musician meets them, each figure beside one plain fill of the
// drawbar panel's area in the same run:
//  - one drawbar drag step on the drawbar panel, from the mouse event to the organ parameter
//    message on the wire (target: well under a frame, 16 ms; counter of_frame);
//  - the live repaint of drawbars moved on the instrument: nine slider controllers received and
//    the 10 ms timer's repaint of the nine drawbars (counter x_plain_fill).
#include "BenchSupport.h"

#include "app/ProgramPageWiring.h"
#include "app/ValueTextWiring.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/organ/OrganPanels.h"
#include "editors/organ/ZuvWin.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "editors/program/New_ProgramModule.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "support/HostDriver.h"
#include "support/SimulatedInstrument.h"
#include "tables/LayerBoundsModule.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace D = Declaration_Module;
namespace NP = New_ProgramModule;
using Clock = std::chrono::steady_clock;

using benchsupport::secondsSince;

std::unique_ptr<testsupport::SimulatedInstrument> g_sim;

ZuvWin& organWindow()
{
    static bool made = false;
    if (!made) {
        made = true;
        g_sim = std::make_unique<testsupport::SimulatedInstrument>();
        benchsupport::releaseAtApplicationEnd(g_sim);
        g_sim->transport().openOutput(0);
        LayerBoundsModule::MakeLayerBounds();
        Zv_BoundsModule::MakeZvbounds();
        NP::resetAll();
        NP::Initialize_QVRCOM();
        NP::Initialize_QVRLAY();
        NP::Initialize_QVRZuv();
        NP::installDomains();
        ValueTextWiring::install();
        ProgramPageWiring::install();
        ZuvWin::install();
        Program_Banks_Module::configLayerMap();
        for (auto& b : Program_Banks_Module::MtnEDIT)
            if (!b)
                b.create();
        MtnProgClass& p = Program_Banks_Module::MtnEDIT[0]();
        p.Zuvon = true;
        D::Zuv_MODE[0] = true;
        p.DAT_K = platform::ByteBuffer(MtnProgClass::kOrganSize);
        p.DAT_K.setByte(8, 0); // 128-step drawbars: every controller value is a step
        NP::APL_PrgCom(0, p.CMN_E);
        NP::APL_ZuvLayer(0, p.DAT_K);
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        ZuvWin& w = ZuvWin::instance();
        w.NoDump = true;
        w.show();
        QApplication::processEvents();
    }
    return ZuvWin::instance();
}


void BM_PlainFillOfTheDrawbarPanel(benchmark::State& state)
{
    const QSize size = organWindow().ZvC_DrawBar->size();
    QImage buffer(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), QColor(0x14, 0x16, 0x18));
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}

// A press on the 8' drawbar, then drag steps up and down its slot, each timed from the mouse
// event to the message sent; the release after the run.
void BM_DrawbarDragStepToMessage(benchmark::State& state)
{
    ZuvWin& w = organWindow();
    QvrVirPRGCont& bar = NP::organControl(74);
    testsupport::HostDriver drive(*w.ZvC_DrawBar);
    const double fill = benchsupport::plainFillSeconds(w.ZvC_DrawBar->size());
    drive.press(bar, 20, 30);
    int y = 30;
    double total = 0;
    std::size_t sent = 0;
    for (auto _ : state) {
        y = y >= 140 ? 30 : y + 11;
        const std::size_t before = g_sim->received().size();
        const auto start = Clock::now();
        drive.drag(bar, 20, y);
        const double t = secondsSince(start);
        sent += g_sim->received().size() - before;
        total += t;
        state.SetIterationTime(t);
    }
    drive.release(bar, 20, y);
    state.counters["messages_per_step"] = double(sent) / double(state.iterations());
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(state.iterations()) / fill;
    state.counters["of_frame"] = total / double(state.iterations()) / 0.016;
}

// The instrument's nine drawbar sliders move, then the 10 ms timer repaints the nine drawbars.
void BM_LiveDrawbarRepaint(benchmark::State& state)
{
    ZuvWin& w = organWindow();
    const double fill = benchsupport::plainFillSeconds(w.ZvC_DrawBar->size());
    Mtn_MIDI_Module::set_cc_controllers_Vor();
    int64_t v = 0;
    double total = 0;
    for (auto _ : state) {
        v = (v + 37) % 128;
        const auto start = Clock::now();
        for (int k = 0; k < 9; ++k)
            Mtn_MIDI_Module::Update_CC(0, Mtn_MIDI_Module::CNT_Slider[std::size_t(k)], (v + 9 * k) % 128);
        w.TimCC_Action();
        const double t = secondsSince(start);
        if (NP::organControl(80).mValue != (v + 72) % 128)
            state.SkipWithError("the drawbars did not follow the instrument");
        total += t;
        state.SetIterationTime(t);
    }
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(state.iterations()) / fill;
    state.counters["of_frame"] = total / double(state.iterations()) / 0.016;
}

// The whole window repainted (every row of panels and the button bar) against one plain fill of
// the window's area, in the same run (counter x_plain_fill).
void BM_OrganWindowFullRepaint(benchmark::State& state) { benchsupport::repaintAgainstPlainFill(state, organWindow()); }

} // namespace

BENCHMARK(BM_OrganWindowFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFillOfTheDrawbarPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawbarDragStepToMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveDrawbarRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
