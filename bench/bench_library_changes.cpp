// A change to a program library of 32,000 programs (22 MB of images) as the window meets it: the
// change itself (a rename, an add), the change's report (Lib_Prg_Module::Changed) and what the
// keeping timer does on the window's thread when it fires (keepLibraryNow: the library held as it
// stands and handed to the writer thread). Target: within a quarter frame, 4.2 ms (counters
// worst_ms and of_quarter_frame, the worst change over 4.2 ms). The baseline, taken in turn each
// iteration, is the whole library file written on the window's thread (SaveLibraryFile), as each
// change was kept before (counter x_whole_write, the median of the change over the write). The
// write the change starts is waited for outside the timing, so every change finds the writer
// idle; BM_ChangeWhileTheLastIsWritten lets it find the last change's write under way.
#include "BenchSupport.h"

#include "files/Default_Module.h"
#include "files/ProgramLibraryFile.h"
#include "model/Lib_Prg_Module.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

namespace L = Lib_Prg_Module;
constexpr int kPrograms = 32000;
constexpr double kQuarterFrame = 0.0042;

platform::ByteBuffer image(int i, std::size_t size)
{
    platform::ByteBuffer b(size);
    const std::string name = "Lib " + std::to_string(i);
    for (std::size_t k = 0; k < b.size(); ++k)
        b.setByte(k, k < name.size() ? uint8_t(name[k]) : k < 20 ? 0 : int((k * 37 + std::size_t(i)) & 0x7F));
    b.setByte(30, i % 21);
    return b;
}

// 32,000 programs of 400 to 974 bytes (687 on average: 22 MB), saved once, read back as a start
// reads the library.
void fillLibrary()
{
    L::ClearLibrary();
    for (int i = 0; i < kPrograms; ++i)
        L::AppendImage(i % 21, image(i, 400 + std::size_t(i * 7919 % 575)));
    L::LIB_PRG_On = true;
    if (!L::SaveLibraryFile())
        return;
    L::ClearLibrary();
    L::LoadSavedLibrary();
    L::LIB_PRG_On = true;
    L::keepLibraryAsItChanges();
}

void report(benchmark::State& state, const benchsupport::InTurn& r)
{
    if (L::TotalPrograms() < kPrograms)
        state.SkipWithError("the library does not hold its programs");
    state.counters["x_whole_write"] = r.medianRatio;
    state.counters["worst_ms"] = r.worst * 1000.0;
    state.counters["of_quarter_frame"] = r.worst / kQuarterFrame;
}

// A rename of one program: its name written into its image, the category's duplicate index told,
// the change reported and kept.
bool renameOne(int turn)
{
    const L::Int c = turn % 21;
    ObjProgramClass& p = L::Entry(c, (turn * 131) % L::LIB_PRG_SIZE[std::size_t(c)]);
    p.ReName(platform::ByteBuffer::fromString("Renamed " + std::to_string(turn)));
    L::EntriesChanged(c);
    L::Changed();
    L::keepLibraryNow();
    return true;
}

void BM_RenameInALibraryOf32000(benchmark::State& state)
{
    fillLibrary();
    int turn = 0;
    const auto r = benchsupport::takeInTurn(
        state, [] { L::SaveLibraryFile(); }, [&] { return renameOne(++turn); }, [] { L::finishLibraryWrites(); });
    L::finishLibraryWrites();
    report(state, r);
}

// An add as the librarian's moves make it: the duplicate check, the append, the change kept. The
// library holds 32,000 programs after each add: the last program of the category added to is
// let go first (as a delete lowers a category's count), outside the timing.
void BM_AddToALibraryOf32000(benchmark::State& state)
{
    fillLibrary();
    int turn = 0;
    const auto r = benchsupport::takeInTurn(
        state, [] { L::SaveLibraryFile(); },
        [&] {
            ObjProgramClass p;
            p.DATA = image(kPrograms + turn, 700);
            if (!L::AddPresetToLibLg(p, L::FileCategory(p.CatM())))
                return false;
            L::Changed();
            L::keepLibraryNow();
            return true;
        },
        [&] {
            L::finishLibraryWrites();
            --L::LIB_PRG_SIZE[std::size_t((kPrograms + ++turn) % 21)];
        });
    L::finishLibraryWrites();
    report(state, r);
}

// Renames that come faster than the file is written: each timed one finds the write of the one
// before it under way. The baseline is the whole write on the window's thread, taken before and
// after the run.
void BM_ChangeWhileTheLastIsWritten(benchmark::State& state)
{
    fillLibrary();
    auto write = [] {
        const auto start = std::chrono::steady_clock::now();
        L::SaveLibraryFile();
        return benchsupport::secondsSince(start);
    };
    double baseline = write();
    benchsupport::InTurn r;
    std::vector<double> times;
    int turn = 0;
    for (auto _ : state) {
        renameOne(++turn); // its write starts
        const auto start = std::chrono::steady_clock::now();
        renameOne(++turn);
        const double t = benchsupport::secondsSince(start);
        state.SetIterationTime(t);
        times.push_back(t);
        r.worst = std::max(r.worst, t);
        L::finishLibraryWrites();
    }
    baseline = (baseline + write()) / 2;
    std::sort(times.begin(), times.end());
    r.medianRatio = times.empty() ? 0 : times[times.size() / 2] / baseline;
    report(state, r);
}

BENCHMARK(BM_RenameInALibraryOf32000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(20));
BENCHMARK(BM_AddToALibraryOf32000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(20));
BENCHMARK(BM_ChangeWhileTheLastIsWritten)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(20));

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
