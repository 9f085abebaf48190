// Opening a bank file of one kind in a library panel (read through the file dialog's reader,
// checked whole, its objects stored) against a raw read of the same file, the two taken in turn
// each iteration (counter x_raw_read): a full bank of multis (1,024 of 2,048 bytes), of FX chains
// (2,048 of 500 bytes), of algorithms (2,048 of 24 bytes) and the user program bank (4,096 programs
// of 1,800 bytes), each written over every ID as the editor writes banks. Target: within 2x of the raw read. The same banks checked and stored from
// their text in memory tell what the load adds to the read.
#include "BenchSupport.h"

#include "files/BankLoad.h"
#include "files/BankLoaders.h"
#include "files/BankWriters.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tables/Mtn_File_Module.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Kind {
    int fileType, typeCode, count;
    std::size_t size;
};

const Kind& kindOf(int64_t fileType)
{
    static const std::map<int64_t, Kind> kinds{{15, {15, Mtn_File_Module::kTypeMulti, 1024, 2048}},
                                               {3, {3, Mtn_File_Module::kTypeFXChain, 2048, 500}},
                                               {1, {1, Mtn_File_Module::kTypeAlg, 2048, 24}},
                                               {10, {10, Mtn_File_Module::kTypeProgram, 4096, 1800}}};
    return kinds.at(fileType);
}

// The bank file of a kind, written once; its size in bytes.
std::size_t writeBankFile(const Kind& k, const std::string& path)
{
    MtnClass store;
    for (int id = 1; id <= k.count; ++id)
        store.ObjectOf(k.typeCode, 8192 - id).DATA = benchsupport::objectImage(k.size, id);
    // The user programs are 4096-8191; their bank has its own form.
    const std::string text = k.typeCode == Mtn_File_Module::kTypeProgram
                                 ? Mtn_File_Module::S_Format_Mtn_Program_Bank_USER_Prg(store)
                                 : Mtn_File_Module::bankText(store, k.typeCode);
    platform::writeWholeFile(path, text);
    return text.size();
}

void BM_BankFileLoadAgainstRawReadInTurn(benchmark::State& state)
{
    const Kind& k = kindOf(state.range(0));
    const std::string path =
        platform::joinPath(platform::applicationFolder(), "bench_bank_" + std::to_string(k.fileType) + ".bnk");
    const std::size_t bytes = writeBankFile(k, path);
    MtnClass target;
    benchsupport::loadAgainstRawRead(
        state, [&] { benchmark::DoNotOptimize(platform::readWholeFile(path)->data()); },
        [&] { return Mtn_File_Module::LoadTo_Bank_Obj(k.fileType, target, false, path); });
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.counters["file_MB"] = double(bytes) / 1e6;
}

// The same bank from its text in memory, checked and stored: what the load adds to the read.
void BM_BankTextCheckedAndStoredInMemory(benchmark::State& state)
{
    const Kind& k = kindOf(state.range(0));
    const std::string path =
        platform::joinPath(platform::applicationFolder(), "bench_bank_" + std::to_string(k.fileType) + ".bnk");
    const std::size_t bytes = writeBankFile(k, path);
    const auto text = std::make_shared<const std::string>(*platform::readWholeFile(path));
    MtnClass target;
    for (auto _ : state)
        if (!Mtn_File_Module::loadBank(target, k.typeCode, text)) {
            state.SkipWithError("the file was refused");
            break;
        }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

} // namespace

BENCHMARK(BM_BankFileLoadAgainstRawReadInTurn)->Arg(15)->Arg(3)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankTextCheckedAndStoredInMemory)->Arg(15)->Arg(3)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv, benchsupport::startEditor); }
