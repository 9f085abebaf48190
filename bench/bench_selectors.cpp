// The selectors' lists as a musician meets them, each against a plain walk of the same data in
// the same run: filling and sorting a full bank (8,191 stored programs) into the chooser's list,
// and the where-used search of an FX chain over a store of 8,191 programs, against a loop that
// only reads the same fields.
#include "BenchSupport.h"

#include "controls/QvrGridControl.h"
#include "model/FXChainUsage.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

MtnClass& fullStore()
{
    static std::unique_ptr<MtnClass> store = [] {
        auto s = std::make_unique<MtnClass>();
        for (int id = 1; id <= 8191; ++id) {
            ObjProgramClass& p = s->Program[id];
            p.CopyFrom(ObjProgramClass::InitialImage());
            // Names in a scrambled order, so the sort has work to do.
            p.ReName(platform::ByteBuffer::fromString("Prog " + std::to_string((id * 7919) % 8191)));
            p.Change_Insert(id % 500);
        }
        return s;
    }();
    return *store;
}

QvrGridControl& grid()
{
    static std::unique_ptr<QvrGridControl> g;
    if (!g) {
        g = std::make_unique<QvrGridControl>();
        benchsupport::releaseAtApplicationEnd(g);
        g->Initialize(40, 150, 120, 3, QColor(3, 4, 5));
        g->resize(310, 390);
    }
    return *g;
}

void BM_FillAndSortFullBank(benchmark::State& state)
{
    QvrGridControl& g = grid();
    for (auto _ : state) {
        const StoredObjectLists::Rows rows = StoredObjectLists::list(fullStore(), 138, true, 1);
        g.ChangeMode(1, StoredObjectLists::gridIds(rows), int64_t(rows.size()), "Sorted A...Z:");
        benchmark::DoNotOptimize(g.getRows());
    }
}

void BM_PlainWalkOfTheNames(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t total = 0;
        for (int id = 1; id <= 8191; ++id)
            total += fullStore().Program[id].Name().size();
        benchmark::DoNotOptimize(total);
    }
}

void BM_WhereUsedFullStore(benchmark::State& state)
{
    for (auto _ : state) {
        const auto lines = FXChainUsage::programsUsing(fullStore(), 77);
        benchmark::DoNotOptimize(lines.size());
    }
}

void BM_PlainWalkOfTheChainFields(benchmark::State& state)
{
    for (auto _ : state) {
        int64_t hits = 0;
        for (int id = 1; id <= 8191; ++id) {
            const ObjProgramClass& p = fullStore().Program[id];
            hits += p.PAR_GET_Common(84) == 77;
            hits += p.PAR_GET_Common(96) == 77;
            hits += p.PAR_GET_Common(108) == 77;
            const int64_t layers = std::clamp<int64_t>(p.FUN_Layer_Count(), 0, ObjProgramClass::kMaxLayers);
            for (int64_t l = 0; l < layers; ++l)
                hits += p.FUN_FX_Layer_ID(l) == 77;
        }
        benchmark::DoNotOptimize(hits);
    }
}

} // namespace

BENCHMARK(BM_FillAndSortFullBank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWalkOfTheNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WhereUsedFullStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWalkOfTheChainFields)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
