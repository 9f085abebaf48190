// The CC step sequencer window as a musician meets it, each figure beside a plain fill of the
// same area in the same run:
//  - one step drag report on a lane, from the mouse event to the step's parameter message on the
//    wire (target: well under a frame, 16 ms; counters of_frame and x_plain_fill against a fill
//    of the lane's area);
//  - the whole window repainted (four lanes, five panels, the bars) against one plain fill of the
//    window's area (counter x_plain_fill).
#include "BenchSupport.h"

#include "controls/CCSeqWidgets.h"
#include "editors/ccseq/ccsWin.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/FIFOClass.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/SimulatedInstrument.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace D = Declaration_Module;
using Clock = std::chrono::steady_clock;

using benchsupport::secondsSince;

std::unique_ptr<testsupport::SimulatedInstrument> g_sim;

ccsWin& window()
{
    static bool made = false;
    if (!made) {
        made = true;
        g_sim = std::make_unique<testsupport::SimulatedInstrument>();
        benchsupport::releaseAtApplicationEnd(g_sim);
        g_sim->transport().openOutput(0);
        g_sim->transport().setSynchronous(true);
        for (auto& b : Program_Banks_Module::MtnEDIT)
            if (!b)
                b.create();
        Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
        Win_Manage_Module::Mtn_Mode = 0;
        D::CUR_CHANNEL = 0;
        platform::ByteBuffer part(4);
        part.append(testsupport::ccsBlock(64));
        Program_Banks_Module::MtnEDIT[0]().CC_S->ApplyCCSData(part, -1, false);
        ccsWin::open(ccsWin::kProgram);
        ccsWin::instance().Display_CCS();
        QApplication::processEvents();
    }
    return ccsWin::instance();
}


void send(QWidget& w, QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, p, w.mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// A press on step 5 of lane 2, then drag reports up and down its bar, each a new value.
void BM_StepDragToMessage(benchmark::State& state)
{
    ccsWin& w = window();
    SeqCC_Class& lane = *w.lane(2);
    const double fill = benchsupport::plainFillSeconds(lane.size());
    send(lane, QEvent::MouseButtonPress, QPointF(28 * 5 + 10, 100), Qt::LeftButton, Qt::LeftButton);
    int y = 20;
    double total = 0;
    std::size_t sent = 0;
    for (auto _ : state) {
        y = y >= 140 ? 20 : y + 7;
        const std::size_t before = g_sim->received().size();
        const auto start = Clock::now();
        send(lane, QEvent::MouseMove, QPointF(28 * 5 + 10, y), Qt::NoButton, Qt::LeftButton);
        const double t = secondsSince(start);
        sent += g_sim->received().size() - before;
        total += t;
        state.SetIterationTime(t);
    }
    send(lane, QEvent::MouseButtonRelease, QPointF(28 * 5 + 10, y), Qt::LeftButton, Qt::NoButton);
    state.counters["messages_per_step"] = double(sent) / double(state.iterations());
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(state.iterations()) / fill;
    state.counters["of_frame"] = total / double(state.iterations()) / 0.016;
}

// A full display of received data (every lane and panel drawn again) and the window's repaint.
void BM_FullDisplayOfReceivedData(benchmark::State& state)
{
    ccsWin& w = window();
    const double fill = benchsupport::plainFillSeconds(w.size());
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        w.Display_CCS();
        QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
        w.render(&img);
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
    }
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(state.iterations()) / fill;
    state.counters["of_frame"] = total / double(state.iterations()) / 0.016;
}

void BM_WindowFullRepaint(benchmark::State& state) { benchsupport::repaintAgainstPlainFill(state, window()); }

} // namespace

BENCHMARK(BM_WindowFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepDragToMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullDisplayOfReceivedData)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
