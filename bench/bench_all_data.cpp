// Saving and loading a full all-data file (every object kind, hundreds of programs) against
// writing and reading the same bytes raw. The save goes through the editor's own "save all as"
// path; the raw write is a plain POSIX write of the same bytes with the same durability (a
// temporary file, fsync, rename), written here without the editor's file layer. Target: within 2x
// of the raw figures.
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "files/BankLoad.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

MtnClass& fullStore()
{
    static MtnClass* store = [] {
        // The editor's own store, which "save all as" writes.
        MtnClass* s = &Declaration_Module::MtnOBJ();
        // Hundreds of programs (the factory's own), and every other kind filled as a busy user's
        // store is: sizes as the instrument's images have them.
        for (int id = 2; id < 600; ++id)
            s->Program[id].CopyFrom(s->Program[1].DATA);
        struct Fill {
            int typeCode, count;
            std::size_t size;
        };
        for (const Fill& f : {Fill{155, 128, 2048}, Fill{156, 128, 500}, Fill{149, 128, 24}, Fill{112, 32, 512},
                              Fill{163, 32, 128}, Fill{164, 32, 128}, Fill{103, 32, 256}, Fill{133, 32, 256},
                              Fill{168, 64, 256}, Fill{174, 64, 256}})
            for (int id = 1; id <= f.count; ++id)
                s->ObjectOf(f.typeCode, id).DATA = benchsupport::objectImage(f.size, id, false);
        return s;
    }();
    return *store;
}

std::string path() { return platform::joinPath(platform::applicationFolder(), "bench.mtn"); }

// What any program does to put bytes on disk safely: write a temporary file whole, fsync it, rename
// it over the old one.
bool plainDurableWrite(const std::string& target, const std::string& bytes)
{
    const std::string temp = target + ".plain~";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    return ok && std::rename(temp.c_str(), target.c_str()) == 0;
}

void BM_AllDataSave(benchmark::State& state)
{
    const std::size_t bytes = Mtn_File_Module::allDataText(fullStore()).size();
    for (auto _ : state) {
        // The editor's "save all as" to a named file, as the menu command runs it.
        if (!Mtn_File_Module::Save_All_As(false, path()))
            state.SkipWithError("the all-data file could not be written");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void BM_RawWrite(benchmark::State& state)
{
    const std::string text = Mtn_File_Module::allDataText(fullStore());
    for (auto _ : state)
        benchmark::DoNotOptimize(plainDurableWrite(path(), text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_AllDataLoad(benchmark::State& state)
{
    platform::writeWholeFile(path(), Mtn_File_Module::allDataText(fullStore()));
    MtnClass target;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = platform::readWholeFile(path());
        bytes = text->size();
        benchmark::DoNotOptimize(Mtn_File_Module::loadAllData(target, *text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

// The check alone (every bank parsed and every chunk body looked into), from text in memory:
// the part of the load that is neither reading the file nor storing the objects.
void BM_AllDataCheckOnly(benchmark::State& state)
{
    const std::string text = Mtn_File_Module::allDataText(fullStore());
    for (auto _ : state) {
        std::size_t pos = 0, banks = 0;
        for (int typeCode : {138, 155, 156, 149, 112, 163, 164, 103, 133, 168, 174}) {
            Mtn_File_Module::CheckedBank bank;
            if (!Mtn_File_Module::checkBank(typeCode, std::string_view(text).substr(pos), bank))
                break;
            pos += bank.end;
            ++banks;
        }
        benchmark::DoNotOptimize(banks);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The load and the raw read in turn: the ratio of the two in the same moments.
void BM_AllDataLoadAgainstRawReadInTurn(benchmark::State& state)
{
    platform::writeWholeFile(path(), Mtn_File_Module::allDataText(fullStore()));
    MtnClass target;
    benchsupport::loadAgainstRawRead(
        state, [] { benchmark::DoNotOptimize(platform::readWholeFile(path())->data()); },
        [&] {
            auto text = platform::readWholeFile(path());
            return Mtn_File_Module::loadAllData(target, *text);
        });
}

void BM_RawRead(benchmark::State& state)
{
    platform::writeWholeFile(path(), Mtn_File_Module::allDataText(fullStore()));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = platform::readWholeFile(path());
        bytes = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

} // namespace

BENCHMARK(BM_AllDataSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllDataLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllDataCheckOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllDataLoadAgainstRawReadInTurn)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv, benchsupport::startEditor); }
