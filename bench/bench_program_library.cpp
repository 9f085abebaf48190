// Loading and saving a program library of 30,000 programs (each a typical two-layer image of
// 1,100 bytes) in the preferences folder, as the librarian's opening and the closing routine do
// it, against a raw read and a raw durable write of the same bytes. Target: within 2x of raw.
#include "BenchSupport.h"

#include "files/Default_Module.h"
#include "files/ProgramLibraryFile.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

namespace L = Lib_Prg_Module;
constexpr int kPrograms = 30000;

void fillLibrary()
{
    L::ClearLibrary();
    platform::ByteBuffer b(1100);
    for (int i = 0; i < kPrograms; ++i) {
        const std::string name = "Lib " + std::to_string(i);
        for (std::size_t k = 0; k < b.size(); ++k)
            b.setByte(k, k < name.size() ? uint8_t(name[k]) : k < 20 ? 0 : int((k * 37 + i) & 0x7F));
        b.setByte(30, i % 21);
        L::AppendImage(i % 21, b);
    }
}

const std::string& libraryText()
{
    static const std::string text = [] {
        fillLibrary();
        return L::F_Collect_Library_Program();
    }();
    return text;
}

std::string path() { return Default_Module::PREFER_FOLDER() + L::kLibraryFileName; }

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

// The closing routine's save: the library collected into its text and written in one step.
void BM_LibrarySave(benchmark::State& state)
{
    libraryText();
    fillLibrary();
    for (auto _ : state)
        if (!Default_Module::Save_PREFER(L::kLibraryFileName, L::F_Collect_Library_Program()))
            state.SkipWithError("the library could not be saved");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(libraryText().size()));
}

void BM_RawWrite(benchmark::State& state)
{
    const std::string& text = libraryText();
    Default_Module::Save_PREFER("warm", std::string("x"));
    for (auto _ : state)
        benchmark::DoNotOptimize(plainDurableWrite(path(), text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The librarian's opening: the saved file read whole and every record filed into a fresh library,
// against a raw read of the same file taken in turn each iteration (counter x_raw_read).
void BM_LibraryLoad(benchmark::State& state)
{
    Default_Module::Save_PREFER(L::kLibraryFileName, libraryText());
    benchsupport::loadAgainstRawRead(
        state, [] { benchmark::DoNotOptimize(platform::readWholeFile(path())->data()); },
        [] {
            L::ClearLibrary();
            return L::LoadSavedLibrary() && L::TotalPrograms() == kPrograms;
        });
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(libraryText().size()));
}

void BM_RawRead(benchmark::State& state)
{
    Default_Module::Save_PREFER(L::kLibraryFileName, libraryText());
    for (auto _ : state) {
        auto text = platform::readWholeFile(path());
        benchmark::DoNotOptimize(text->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(libraryText().size()));
}

BENCHMARK(BM_LibrarySave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
