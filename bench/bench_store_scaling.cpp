// The costs that grow with the object store, with 1,024, 2,048, 4,096 and 8,192 programs: the
// all-data text made from the store, the same text read back into a store, the object loader's
// read of it (checked whole, flagged and counted), and the main window's list of every stored
// program sorted by name. Google Benchmark fits each run of sizes to n log n (BigO and RMS
// lines); the counter x_nlogn is the time per n log2 n, which stays level (or falls) when a cost
// grows no faster than n log n, and climbs with the store when it grows faster.
#include "BenchSupport.h"

#include "editors/shell/StoredLists.h"
#include "files/ArrangementFiles.h"
#include "files/ObjectDataFiles.h"
#include "files/ObjectLoaderData.h"
#include "files/ROM_Obj_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>

namespace {

// The editor's store holding n programs (8,192 meaning every ID, 1-8191): the factory's first
// program under IDs 1..n, each named apart so the sort has work to do.
MtnClass& storeOf(int64_t n)
{
    static std::map<int64_t, std::unique_ptr<MtnClass>> stores;
    auto& s = stores[n];
    if (!s) {
        s = std::make_unique<MtnClass>();
        const platform::ByteBuffer program = Declaration_Module::MtnOBJ->Program[1].DATA;
        // The largest store holds every ID, 1-8191.
        for (int64_t id = 1; id <= std::min<int64_t>(n, MtnClass::kSlots - 1); ++id) {
            ObjProgramClass& p = s->Program[id];
            p.CopyFrom(program);
            const std::string name = "Prog " + std::to_string((id * 7919) % 100000);
            for (std::size_t i = 0; i < 20; ++i)
                p.DATA.setByte(i, i < name.size() ? uint8_t(name[i]) : 0);
        }
    }
    return *s;
}

const std::string& textOf(int64_t n)
{
    static std::map<int64_t, std::string> texts;
    auto& t = texts[n];
    if (t.empty())
        t = Mtn_File_Module::allDataText(storeOf(n));
    return t;
}

void perNLogN(benchmark::State& state, double seconds)
{
    const double n = double(state.range(0));
    state.counters["x_nlogn"] = benchmark::Counter(seconds / double(state.iterations()) / (n * std::log2(n)) * 1e9);
    state.SetComplexityN(state.range(0));
}

template <typename Work>
void timed(benchmark::State& state, Work work)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += t;
        state.SetIterationTime(t);
    }
    perNLogN(state, total);
}

void BM_AllDataTextOfTheStore(benchmark::State& state)
{
    MtnClass& store = storeOf(state.range(0));
    timed(state, [&] { benchmark::DoNotOptimize(Mtn_File_Module::allDataText(store).size()); });
}

void BM_AllDataReadIntoAStore(benchmark::State& state)
{
    const std::string& text = textOf(state.range(0));
    auto target = std::make_unique<MtnClass>();
    timed(state, [&] { benchmark::DoNotOptimize(Mtn_File_Module::loadAllData(*target, text)); });
}

void BM_ObjectLoaderReadsTheFile(benchmark::State& state)
{
    const std::string& text = textOf(state.range(0));
    ROM_Obj_Module::Initialize_ROM_Obj(); // as a loader panel builds it when it opens
    const MtnClass* factory = ArrangementFiles::factoryStore();
    timed(state, [&] {
        auto store = ObjectLoaderData::readAllData(text, factory, nullptr);
        benchmark::DoNotOptimize(store ? ObjectLoaderData::countUser(*store, 138) : 0);
    });
}

void BM_ProgramListSortedByName(benchmark::State& state)
{
    MtnClass& store = storeOf(state.range(0));
    MtnClass* const saved = &Declaration_Module::MtnOBJ();
    // The list reads the editor's store: swap the sized one in for the run.
    std::swap(*saved, store);
    timed(state, [&] {
        TMAIN_Module::IdNames rows = TMAIN_Module::storedPrograms(1, 8191);
        TMAIN_Module::sortByName(rows);
        benchmark::DoNotOptimize(rows.size());
    });
    std::swap(*saved, store);
}

} // namespace

#define SIZES RangeMultiplier(2)->Range(1024, 8192)->UseManualTime()->Unit(benchmark::kMillisecond)
BENCHMARK(BM_AllDataTextOfTheStore)->SIZES->Complexity(benchmark::oNLogN);
BENCHMARK(BM_AllDataReadIntoAStore)->SIZES->Complexity(benchmark::oNLogN);
BENCHMARK(BM_ObjectLoaderReadsTheFile)->SIZES->Complexity(benchmark::oNLogN);
BENCHMARK(BM_ProgramListSortedByName)->SIZES->Complexity(benchmark::oNLogN);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv, &benchsupport::startEditor); }
