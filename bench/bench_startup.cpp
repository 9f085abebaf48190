// Start-up to a filled store: the opening routine and the data-file load of the splash window's
// first tick (target: under 300 ms), and the memory a full store takes (target: no more than
// 1.5x its raw bytes above the empty editor's).
#include "BenchSupport.h"

#include "app/App.h"
#include "app/Declaration_Module.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StartupToFilledStore(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::startEditor();
        benchmark::DoNotOptimize(Declaration_Module::MtnOBJ.get());
    }
}

// Memory: heap in use after filling every program and multi slot with real images, against the
// raw bytes of those images.
void BM_FullStoreMemory(benchmark::State& state)
{
    benchsupport::startEditor();
    MtnClass& store = *Declaration_Module::MtnOBJ;
    const platform::ByteBuffer program = store.Program[1].DATA;
    const platform::ByteBuffer multi = store.Multi[1].DATA;
    for (auto _ : state) {
        const long long before = benchsupport::heapInUse();
        long long raw = 0;
        for (int id = 1; id < 8192; ++id) {
            store.Program[id].CopyFrom(program);
            raw += static_cast<long long>(program.size());
            if (!multi.empty()) {
                store.Multi[id].CopyFrom(multi);
                raw += static_cast<long long>(multi.size());
            }
        }
        const long long after = benchsupport::heapInUse();
        state.counters["raw_MB"] = raw / 1e6;
        state.counters["heap_growth_MB"] = (after - before) / 1e6;
        state.counters["growth_over_raw"] = raw > 0 ? double(after - before) / double(raw) : 0;
    }
}

} // namespace

BENCHMARK(BM_StartupToFilledStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullStoreMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchsupport::init(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
