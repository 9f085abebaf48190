// Painting a screenful of the program grid (the bank browser's 362 x 424 list, scrolled to row
// 4,000 of 8,191, with captions and categories answered as the hosts do) against one plain fill
// of the same area, in the same run: the grid's repaint should stay a small multiple of the fill.
#include "BenchSupport.h"

#include "controls/QvrPrgGridControl.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Programs {
    std::vector<std::string> names;
    Programs()
    {
        names.reserve(8192);
        for (int i = 0; i < 8192; ++i)
            names.push_back("Program " + std::to_string(i));
    }
};

void BM_ProgramGridScreenful(benchmark::State& state)
{
    static Programs programs;
    QvrPrgGridControl grid;
    grid.resize(362, 424);
    grid.Initialize(40, 46, 144, 120, 4, QColor(0x03, 0x04, 0x05));
    grid.SetCustomColors(1, false);
    grid.GetCaption = [](int64_t v, int64_t kind) -> std::string {
        if (kind == 0)
            return std::to_string(v);
        if (kind == 1)
            return programs.names[size_t(v) % programs.names.size()];
        return kind == 2 ? "Synth" : "";
    };
    grid.GetCatM = [](int64_t v) { return v % 14; };
    grid.GetCatS = [](int64_t v) { return v % 4; };
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(4000, true);
    for (auto _ : state) {
        grid.DrawMe();
        benchmark::DoNotOptimize(grid.buffer().constBits());
    }
}

void BM_PlainFillSameArea(benchmark::State& state)
{
    QImage img(362, 424, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        p.fillRect(0, 0, 362, 424, QColor(0x14, 0x16, 0x18));
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

BENCHMARK(BM_ProgramGridScreenful);
BENCHMARK(BM_PlainFillSameArea);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
