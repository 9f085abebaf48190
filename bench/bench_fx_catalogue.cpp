// Building the FX algorithm catalogue from a parameter file of full size (1001 algorithms of 20
// parameters, about 850 kB). The target: well under 50 ms, since it runs in the opening routine.
#include "tables/FXALGModule.h"

#include <benchmark/benchmark.h>

namespace {

FX_Alg_Class::Texts fullTexts()
{
    FX_Alg_Class::Texts t;
    t.paramCounts.assign(1500, '\x14');
    for (int n = 0; n <= 1000; ++n) {
        const std::string number = FXALGModule::blockNumber(n);
        t.parameters += "<FXP" + number;
        for (int p = 0; p < 20; ++p) {
            std::string record = (p < 10 ? "0" : "") + std::to_string(p) + "Parameter";
            record.resize(42, '\x01');
            t.parameters += record;
        }
        t.parameters += ">FXP" + number;
    }
    return t;
}

void BM_BuildCatalogue(benchmark::State& state)
{
    const FX_Alg_Class::Texts texts = fullTexts();
    for (auto _ : state) {
        FX_Alg_Class catalogue;
        catalogue.Constructor(texts);
        benchmark::DoNotOptimize(catalogue.recordCount(1000));
    }
}

} // namespace

BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
