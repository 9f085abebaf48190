// The key map selector's "All" list as a musician meets it, against one plain fill of the grid's
// area in the same run: filling the grid with every key map ID 1-8191 (names from the store),
// then scrolling the filled list by one row and painting it (one wheel notch), and one thumb drag
// step through the whole list.
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "controls/SamplesGrid.h"
#include "model/KeyMapLists.h"
#include "model/MtnClass.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

MtnClass& keyMapStore()
{
    static std::unique_ptr<MtnClass> store = [] {
        auto s = std::make_unique<MtnClass>();
        for (int id = 1; id <= 4000; ++id) {
            std::string name = "Key Map " + std::to_string(id);
            name.resize(20, '\0');
            s->KeyMap[id].CopyFrom(platform::ByteBuffer::fromString(name + std::string(60, '\x11')));
        }
        return s;
    }();
    return *store;
}

void fillAll(SamplesGrid& grid)
{
    grid.clearRows();
    grid.Heading = "All";
    grid.setListIndex(-1);
    for (const KeyMapLists::Row& r : KeyMapLists::rows("All", keyMapStore(), {}))
        grid.AddRow(r.id, r.name);
    grid.TopIndex(0, false);
}

SamplesGrid& grid()
{
    static std::unique_ptr<SamplesGrid> g;
    if (!g) {
        g = std::make_unique<SamplesGrid>();
        benchsupport::releaseAtApplicationEnd(g);
        g->Initialize(40, 200, 2);
        g->resize(234, 380);
    }
    return *g;
}

void BM_FillAll(benchmark::State& state)
{
    SamplesGrid& g = grid();
    for (auto _ : state) {
        fillAll(g);
        benchmark::DoNotOptimize(g.Rows);
    }
}

void BM_ScrollAllOneRowAndPaint(benchmark::State& state)
{
    SamplesGrid& g = grid();
    fillAll(g);
    g.TopIndex(4000, false);
    QImage frame;
    int direction = 1;
    for (auto _ : state) {
        g.Event_MouseWheel(direction);
        frame = g.render();
        benchmark::DoNotOptimize(frame.constBits());
        if (g.IndexTop >= 4100 || g.IndexTop <= 3900)
            direction = -direction;
    }
}

void BM_ThumbDragStepAndPaint(benchmark::State& state)
{
    SamplesGrid& g = grid();
    fillAll(g);
    g.Event_MouseDown(234 - 10, 40, false);
    int y = 30;
    QImage frame;
    for (auto _ : state) {
        y = y >= 370 ? 30 : y + 7;
        g.Event_MouseDrag(234 - 10, y);
        frame = g.render();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_PlainFillSameArea(benchmark::State& state)
{
    QImage img(234, 380, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        p.fillRect(0, 0, 234, 380, QColor(15, 15, 15));
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

BENCHMARK(BM_FillAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollAllOneRowAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThumbDragStepAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFillSameArea)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
