// The arpeggiator's step grid: one drag movement of a note cell to the parameter message it sends
// (the grid's value check, the cell repaint, the edit buffer's block and the message), and a full
// repaint of a 48-step grid of 22 visible columns, each against one plain fill of the same area
// measured in the same run.
#include "BenchSupport.h"

#include "controls/SeqClass.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSteps = 48;

void prepare()
{
    benchsupport::startEditor();
    auto& edit = Program_Banks_Module::MtnEDIT[0];
    if (!edit)
        edit.create();
    platform::ByteBuffer block(std::size_t(ArpBlock::stepBlockSize(kSteps)));
    block.setByte(41, 1);
    block.setByte(51, kSteps);
    edit->DAT_ARP = block;
}

void fill(SeqClass& grid)
{
    grid.resize(792, 581);
    grid.InitializeMe(1.0f, true, false, true);
    grid.ResizeMe(792, 700);
    grid.SetStepNum(kSteps);
    for (int s = 0; s < kSteps; ++s) {
        grid.set_NOTE(s, s - 24);
        grid.set_VEL(s, 100 - s);
        grid.set_DUR(s, 2 * s);
        grid.set_BEAT(s, 1 + s);
    }
}

void BM_StepDragToMessage(benchmark::State& state)
{
    SeqClass grid;
    fill(grid);
    grid.Changed_Note = [](int64_t step, int64_t v) { Arp_Module::ARP_StepChanged(Arp_Module::kProgram, 0, 0, step, v); };
    const int64_t y0 = grid.Tops[SeqClass::kNote] + 130;
    grid.Event_MouseDown(3 * 36 + 10, y0);
    int64_t dy = 0;
    for (auto _ : state) {
        dy = (dy + 2) % 100; // a new value at every movement
        grid.Event_MouseDrag(3 * 36 + 10, y0 - dy);
        benchmark::DoNotOptimize(grid.value(SeqClass::kNote, 3));
    }
}

void BM_StepGridRepaint(benchmark::State& state)
{
    SeqClass grid;
    fill(grid);
    benchsupport::repaintAgainstPlainFill(state, grid);
}

void BM_PlainFillGridArea(benchmark::State& state)
{
    QImage img(792, 581, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        p.fillRect(0, 0, 792, 581, QColor(20, 22, 24));
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

BENCHMARK(BM_StepDragToMessage);
BENCHMARK(BM_StepGridRepaint)->UseManualTime();
BENCHMARK(BM_PlainFillGridArea);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv, prepare); }
