// The main window's program list with a full store (every program ID used): filling the list
// with all 8,191 programs and repainting it, beside the start-up to a filled store it follows,
// in the same run (target: fill and repaint together well under the start-up, so the list
// scrolls without a visible pause).
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "controls/QvrPrgGridControl.h"
#include "model/MtnClass.h"

#include <benchmark/benchmark.h>

namespace {

void fillEveryProgram()
{
    MtnClass& store = *Declaration_Module::MtnOBJ;
    const platform::ByteBuffer program = store.Program[1].DATA;
    for (int id = 1; id < MtnClass::kSlots; ++id)
        if (!store.Program[std::size_t(id)].OK())
            store.Program[std::size_t(id)].CopyFrom(program);
}

BankCont& fullBank()
{
    static bool ready = false;
    if (!ready) {
        benchsupport::startEditor();
        fillEveryProgram();
        ready = true;
    }
    return *TMAIN::instance().BankCnt;
}

void BM_StartupToFilledStore(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::startEditor();
        benchmark::DoNotOptimize(Declaration_Module::MtnOBJ.get());
    }
}

// "Found": the scan of the store and the list of 8,191 rows, then one repaint.
void BM_FillProgramGridWithEveryProgram(benchmark::State& state)
{
    BankCont& bank = fullBank();
    for (auto _ : state) {
        TMAIN_Module::BOrgClick_prg(bank, 2);
        bank.PRGGrid->DrawMe();
        benchmark::DoNotOptimize(bank.PRGGrid->buffer().constBits());
    }
    state.counters["rows"] = double(bank.PRGGrid->getRows());
}

// A repaint at each of 100 scroll positions through the full list.
void BM_ScrollFullProgramGrid(benchmark::State& state)
{
    BankCont& bank = fullBank();
    TMAIN_Module::BOrgClick_prg(bank, 2);
    QvrPrgGridControl& grid = *bank.PRGGrid;
    for (auto _ : state) {
        for (int step = 0; step < 100; ++step) {
            grid.SetValue(grid.rowValue(step * (grid.getRows() - 1) / 99), true);
            grid.DrawMe();
        }
        benchmark::DoNotOptimize(grid.buffer().constBits());
    }
}

// "A...Z" over the full store: scan, sort by name, list.
void BM_SortFullProgramGridByName(benchmark::State& state)
{
    BankCont& bank = fullBank();
    for (auto _ : state) {
        TMAIN_Module::AllPrograms(bank);
        TMAIN_Module::BOrgClick_prg(bank, 1);
        bank.PRGGrid->DrawMe();
    }
}

} // namespace

BENCHMARK(BM_StartupToFilledStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillProgramGridWithEveryProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollFullProgramGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortFullProgramGridByName)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
