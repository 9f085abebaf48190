// The algorithm window as a musician meets it, on the simulated instrument answering at once:
// opening the window on a layer as "Edit Alg Wiring" does (made, shown, the enter command and
// the request sent, the instrument's algorithm received and laid out, the first paint), against
// a plain window of the same size made, shown and painted in the same run (counter
// x_plain_window).
#include "BenchSupport.h"

#include "controls/AlgClass.h"
#include "controls/AlgControlPicture.h"
#include "editors/algorithm/AlgWin.h"
#include "midi/InstrumentIds.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/Global_Module.h"
#include "model/MacModule.h"
#include "model/MtnProgClass.h"
#include "model/LayerMap.h"
#include "model/Program_Banks_Module.h"
#include "platform/Timer.h"
#include "support/SimulatedInstrument.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace D = Declaration_Module;
using Clock = std::chrono::steady_clock;

constexpr int kChannel = 2;

using benchsupport::secondsSince;

// Grouping 1111, one input and one output everywhere, each stage fed by the block before it.
platform::ByteBuffer fourBlocks()
{
    platform::ByteBuffer a(24);
    const int first[5] = {1, 2, 4, 6, 8};
    for (int s = 0; s < 5; ++s) {
        a.setByte(std::size_t(5 + 2 * s), uint8_t(first[s]));
        a.setByte(std::size_t(6 + 2 * s), 10);
    }
    return a;
}

testsupport::SimulatedInstrument& sim()
{
    // Kept to the end of the process: the windows must not outlive the application object.
    static testsupport::SimulatedInstrument* s = nullptr;
    if (!s) {
        s = new testsupport::SimulatedInstrument;
        MacModule::MACX = true;
        s->transport().openOutput(0);
        Program_Banks_Module::configLayerMap();
        for (int ch = 0; ch < 17; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
        using namespace editbuftest;
        MtnProgClass& p = Program_Banks_Module::MtnEDIT[kChannel]();
        p.Unpack_Common(commonPart("Warm Pad", commonImage(1)));
        p.Set_Layer(0, layerImage(0));
        D::CUR_CHANNEL = kChannel;
        D::CUR_LAYER = 0;
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        AlgControlPicture::installDiagram();
        AlgWin::install();
        AlgWin::hooks() = {};
        AlgWin::hooks().quitting = [] { return true; }; // closing offers no write
        s->editAlgorithms[{kChannel, 0}] = fourBlocks();
        Global_Module::offline = false;
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        s->transport().openInput(platform::MidiInputRole::Instrument, 0);
        s->transport().setSynchronous(true);
        s->transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
            if (role == platform::MidiInputRole::Instrument)
                Mtn_MIDI_Module::SysexFilter(bytes);
        });
    }
    return *s;
}

void closeWindow()
{
    delete AlgWin::existing();
    D::ALG_Win = 0;
    QApplication::processEvents();
}

AlgWin& openWindow()
{
    NRPN_Module::Reset_NRPNs();
    AlgWin::ShowMe(); // as the layer window's "Edit Alg Wiring" opens it
    AlgWin& w = AlgWin::instance();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.grab().cacheKey());
    return w;
}

void BM_AlgorithmWindowOpen(benchmark::State& state)
{
    sim();
    closeWindow();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        AlgWin& w = openWindow();
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
        if (w.awaitingAnswer() || w.CSS_0[4]->maximum() != 5 || w.CSS_0[4]->value() != 5) {
            state.SkipWithError("the instrument's algorithm was not shown");
            break;
        }
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
    }
    // The baseline: a plain window of the same size made, shown and painted.
    const QSize size(640, 287);
    constexpr int kRounds = 20;
    const auto start = Clock::now();
    for (int r = 0; r < kRounds; ++r) {
        auto plain = std::make_unique<QWidget>();
        plain->resize(size);
        plain->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(plain->grab().cacheKey());
    }
    const double plainSeconds = secondsSince(start) / kRounds;
    state.counters["plain_window_us"] = plainSeconds * 1e6;
    const double mean = state.iterations() ? total / double(state.iterations()) : 0;
    state.counters["x_plain_window"] = plainSeconds > 0 ? mean / plainSeconds : 0;
}

} // namespace

BENCHMARK(BM_AlgorithmWindowOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
