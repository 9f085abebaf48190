// The layer mixer with a program of 32 layers: one full repaint of the window (row backgrounds,
// labels, headers and every visible row's controls) against one plain fill of the same area.
// The ratio to watch: a full repaint within a frame (16 ms), as a scroll or a resize repaints it;
// and the same after one cell's value changed (what a received value or a drag repaints).
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LayMix.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "controls/ParameterLAY.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// 32 layers with levels, pans and transpositions that differ, in the edit buffer of channel 0.
void holdThirtyTwoLayers()
{
    ObjProgramClass p;
    p.DATA = ObjProgramClass::InitialImage();
    const platform::ByteBuffer base = p.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(0)), ObjProgramClass::kLayerSize);
    for (int n = 1; n < 32; ++n)
        p.Layer_Insert(n);
    for (int n = 0; n < 32; ++n) {
        LayerIntClass l;
        l.MLbL = base;
        l.RenameLayer("Layer " + std::to_string(n + 1));
        l.SetParameter(76, -(n % 24));
        l.SetParameter(79, (n % 5) * 16 - 32);
        l.SetParameter(2, (n % 3) * 12 - 12);
        p.SET_Layer(n, l.MLbL);
    }
    Declaration_Module::CUR_CHANNEL = 0;
    Program_Banks_Module::MtnEDIT[0]().CopyFrom_Obj(p);
    GEN_StrLayer_Module::PARAMLAY = {76, 79, 2, 4, 280};
}

void BM_PlainFillOfTheMixer(benchmark::State& state)
{
    QImage buffer(LayMix::kWidth, LayMix::kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), QColor(0x0D, 0x17, 0x1E));
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}

// The time of one plain fill of the window's area, measured in the same run.
double plainFill(QImage& buffer)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kFills = 200;
    const auto start = Clock::now();
    for (int i = 0; i < kFills; ++i) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), QColor(0x0D, 0x17, 0x1E));
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / kFills;
}

// Times change-then-render of the whole window, each iteration, against the plain fill.
template <class Change>
void timeRepaints(benchmark::State& state, Change change)
{
    holdThirtyTwoLayers();
    LayMix& w = LayMix::instance();
    QImage buffer(LayMix::kWidth, LayMix::kHeight, QImage::Format_ARGB32_Premultiplied);
    // The baseline in the same run: one plain fill of the same area.
    const double fill = plainFill(buffer);
    using Clock = std::chrono::steady_clock;
    int step = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        change(w, step++);
        w.render(&buffer);
        benchmark::DoNotOptimize(buffer.constBits());
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        total += t;
        state.SetIterationTime(t);
    }
    state.counters["plain_fill_us"] = fill * 1e6;
    state.counters["x_plain_fill"] = total / double(std::max<int64_t>(state.iterations(), 1)) / fill;
    w.close(); // deleted on closing
    QApplication::processEvents();
}

void BM_FullRepaintOfTheMixerWith32Layers(benchmark::State& state)
{
    // Scrolled a row each time, as the scroll bar moves the rows.
    timeRepaints(state, [](LayMix& w, int step) { w.ScrollB->setValue(step % 27); });
}

void BM_FullRepaintOfTheMixerAfterOneCellChanged(benchmark::State& state)
{
    // A value received for one shown cell (another each time), then the whole window again.
    timeRepaints(state, [](LayMix& w, int step) {
        const LayMix::Int row = step % 6;
        ParameterLAY& cell = *w.ParL(step % LayMix::kColumns, row);
        w.showValue(cell, row, cell.Min + (step / 30) % (cell.Max - cell.Min + 1));
    });
}

} // namespace

BENCHMARK(BM_PlainFillOfTheMixer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaintOfTheMixerWith32Layers)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaintOfTheMixerAfterOneCellChanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv, &benchsupport::startEditor); }
