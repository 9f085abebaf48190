// Start-up to a filled store: the opening routine and the data-file load of the splash window's
// first tick (target: under 300 ms), from the factory set and from data files with every slot of
// every kind in use, as a user's library grows to; and the memory a full store takes (target: no
// more than 1.5x its raw bytes above the empty editor's), counting every kind.
#include "BenchSupport.h"

#include "app/App.h"
#include "model/Declaration_Module.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"
#include "platform/Paths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Fills every slot of every kind with a copy of the first image of that kind in the store (kinds
// without one stay as they are); answers the raw bytes put in. Distinct copies differ in their
// first byte, so no slot shares its bytes with another, as no two slots of a real library do.
long long fillEveryKind(MtnClass& store, bool distinct)
{
    long long raw = 0;
    for (int64_t type : MtnClass::TypeCodes()) {
        platform::ByteBuffer sample;
        for (int id = 1; id < 8192 && sample.empty(); ++id) {
            try {
                sample = store.ObjectOf(type, id).DATA;
            } catch (const std::exception&) {
            }
        }
        if (sample.empty())
            continue;
        for (int id = 1; id < 8192; ++id) {
            try {
                platform::ByteBuffer image = sample;
                if (distinct)
                    image.setByte(0, id % 128);
                store.ObjectOf(type, id).CopyFrom(image);
                raw += static_cast<long long>(image.size());
            } catch (const std::exception&) {
                // not a slot of this kind
            }
        }
    }
    return raw;
}

void BM_StartupToFilledStore(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::startEditor();
        benchmark::DoNotOptimize(Declaration_Module::MtnOBJ.get());
    }
}

// Start-up with full data files: every slot of every kind saved once, then the same start-up.
void BM_StartupWithFullDataFiles(benchmark::State& state)
{
    benchsupport::startEditor();
    const long long raw = fillEveryKind(*Declaration_Module::MtnOBJ, false);
    if (!Mtn_File_Module::PreSave_App())
        state.SkipWithError("the data files could not be written");
    for (auto _ : state) {
        benchsupport::startEditor();
        benchmark::DoNotOptimize(Declaration_Module::MtnOBJ.get());
    }
    state.counters["raw_MB"] = raw / 1e6;
}

// Memory: heap in use after filling every slot of every kind with real images, against the raw
// bytes of those images. It starts from a data folder of its own, empty, so the store is the
// factory set whatever files the other benchmarks of the run left behind.
void BM_FullStoreMemory(benchmark::State& state)
{
    QTemporaryDir fresh;
    const std::string before = platform::preferencesFolder();
    platform::setPreferencesFolderOverride(fresh.path().toStdString());
    benchsupport::startEditor();
    MtnClass& store = *Declaration_Module::MtnOBJ;
    for (auto _ : state) {
        const long long heapBefore = benchsupport::heapInUse();
        const long long raw = fillEveryKind(store, true);
        const long long after = benchsupport::heapInUse();
        state.counters["raw_MB"] = raw / 1e6;
        state.counters["heap_growth_MB"] = (after - heapBefore) / 1e6;
        state.counters["growth_over_raw"] = raw > 0 ? double(after - heapBefore) / double(raw) : 0;
    }
    platform::setPreferencesFolderOverride(before);
}

} // namespace

BENCHMARK(BM_StartupToFilledStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWithFullDataFiles)->Iterations(benchsupport::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullStoreMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
