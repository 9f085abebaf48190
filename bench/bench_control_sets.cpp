// Start-up to a filled store with every program control set built (target: under 300 ms), the
// three program control-set builders alone, and one switch of the shared controls between the
// standard and organ layouts.
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "editors/program/New_ProgramModule.h"
#include "model/MtnClass.h"

#include <benchmark/benchmark.h>

namespace {

using namespace New_ProgramModule;

int builtControls()
{
    int n = 0;
    for (Int i = 0; i < kLayerSlots; ++i)
        n += QVRLAY(i) != nullptr;
    for (Int i = 0; i < kCommonSlots; ++i)
        n += QVRCOM(i) != nullptr;
    for (Int i = 0; i < kOrganSlots; ++i)
        n += QVRZuv(i) != nullptr;
    return n;
}

void BM_StartupToFilledStoreWithControlSets(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::startEditor();
        benchmark::DoNotOptimize(Declaration_Module::MtnOBJ.get());
    }
    // Every set is there: layer 0-340 and four blocks of 14, common 0-300, organ 0-100 (799).
    state.counters["controls"] = builtControls();
    state.counters["store_programs_ok"] = Declaration_Module::MtnOBJ && Declaration_Module::MtnOBJ->Program[1].OK();
}

void BM_ProgramControlSetsBuild(benchmark::State& state)
{
    for (auto _ : state) {
        Initialize_QVRCOM();
        Initialize_QVRLAY();
        Initialize_QVRZuv();
    }
    state.counters["controls"] = builtControls();
}

void BM_LayoutSwitchStandardOrgan(benchmark::State& state)
{
    Initialize_QVRCOM();
    Initialize_QVRLAY();
    Initialize_QVRZuv();
    for (auto _ : state) {
        Initialize_QVRLAY_Zuv();
        Initialize_QVRLAY_STD();
    }
}

} // namespace

BENCHMARK(BM_StartupToFilledStoreWithControlSets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramControlSetsBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutSwitchStandardOrgan)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
