// The channel mixer as a musician meets it, each figure beside one plain fill in the same run:
//  - one drag step of a strip's pan knob, from the mouse event to the parameter message on the
//    wire and the strip's repaint (target: well under a frame, 16 ms; counter of_frame);
//  - the whole mixer window repainted (sixteen strips, headers and the toolbar), with all sixteen
//    channels holding programs, against one plain fill of the window (counter x_plain_fill; the
//    target: a quarter frame, 4.2 ms, counter worst_ms).
#include "BenchSupport.h"

#include "app/ProgramPageWiring.h"
#include "app/ValueTextWiring.h"
#include "controls/MixComp.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgComm_Module.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "support/HostDriver.h"
#include "support/MixerChannels.h"
#include "support/SimulatedInstrument.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace NP = New_ProgramModule;
using Clock = std::chrono::steady_clock;
using benchsupport::secondsSince;

std::unique_ptr<testsupport::SimulatedInstrument> g_sim;

MixerP& mixer()
{
    static bool made = false;
    if (!made) {
        made = true;
        g_sim = std::make_unique<testsupport::SimulatedInstrument>();
        benchsupport::releaseAtApplicationEnd(g_sim);
        g_sim->transport().openOutput(0);
        NP::resetAll();
        NP::Initialize_QVRCOM();
        NP::Initialize_QVRLAY();
        NP::Initialize_QVRZuv();
        NP::installDomains();
        ValueTextWiring::install();
        ProgramPageWiring::install();
        ProgComm_Module::install();
        Program_Banks_Module::configLayerMap();
        for (auto& b : Program_Banks_Module::MtnEDIT)
            if (!b)
                b.create();
        // Every channel holds a program of its own: sixteen names, categories and strips to show.
        testsupport::holdSixteenPrograms();
        Global_Module::offline = false; // not connected: no receive chain, the strips show the edit buffers
        MixerP::open();
        for (int ch = 0; ch < 16; ++ch)
            MixerP::instance().Mix().UpChannel(ch);
        QApplication::processEvents();
    }
    return MixerP::instance();
}


// A press on channel 4's pan knob, then drag steps up and down, each timed from the mouse event
// to the message sent and the knob repainted; the release after the run.
void BM_StripDragStepToMessage(benchmark::State& state)
{
    MixComp& strip = *mixer().Mix().ChnV(3);
    testsupport::HostDriver drive(strip);
    const double fill = benchsupport::plainFillSeconds(strip.size());
    drive.press(strip.control(11), 20, 20);
    int y = 20, dir = -1;
    double total = 0;
    std::size_t sent = 0;
    for (auto _ : state) {
        y += dir * 3;
        if (y < -40 || y > 80)
            dir = -dir;
        const std::size_t before = g_sim->received().size();
        const auto start = Clock::now();
        drive.drag(strip.control(11), 20, y);
        const double t = secondsSince(start);
        sent += g_sim->received().size() - before;
        total += t;
        state.SetIterationTime(t);
    }
    drive.release(strip.control(11), 20, y);
    state.counters["messages_per_step"] = double(sent) / double(state.iterations());
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(state.iterations()) / fill;
    state.counters["of_frame"] = total / double(state.iterations()) / 0.016;
}

void BM_MixerFullRepaint(benchmark::State& state) { benchsupport::repaintAgainstPlainFill(state, mixer()); }

} // namespace

BENCHMARK(BM_StripDragStepToMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixerFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
