// Opening a full all-data file in the object loader (8,191 programs and every other kind, as a
// user who filled the instrument has them) against a raw read of the same file. The loader's
// figure is what a musician waits for before "Select Load Mode" appears: the file read, checked
// whole, its programs, multis, FX chains and algorithms put into the loader's store with the
// built-in ones flagged, the four kinds counted and the multis listed; and the same through the
// window, whose list shows every multi.
#include "BenchSupport.h"

#include "editors/loader/MtnLoadCont.h"
#include "editors/loader/Mtn_Loader.h"
#include "files/ArrangementFiles.h"
#include "files/ObjectDataFiles.h"
#include "files/ObjectLoaderData.h"
#include "files/ROM_Obj_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

// The built-in store the loader flags the factory objects by, built as a loader panel builds it
// when it opens.
const MtnClass* builtInStore()
{
    ROM_Obj_Module::Initialize_ROM_Obj();
    return ArrangementFiles::factoryStore();
}

std::string path() { return platform::joinPath(platform::applicationFolder(), "full.mtn"); }

const std::string& fileText()
{
    static const std::string text = [] {
        MtnClass s;
        const platform::ByteBuffer program = Declaration_Module::MtnOBJ->Program[1].DATA;
        for (int id = 1; id < MtnClass::kSlots; ++id)
            s.Program[id].CopyFrom(program);
        struct Fill {
            int typeCode, count;
            std::size_t size;
        };
        for (const Fill& f : {Fill{155, 1024, 2048}, Fill{156, 2048, 500}, Fill{149, 2048, 24}, Fill{112, 64, 512},
                              Fill{163, 64, 128}, Fill{164, 64, 128}, Fill{103, 64, 256}, Fill{133, 256, 256},
                              Fill{168, 128, 256}, Fill{174, 128, 256}})
            for (int id = 1; id <= f.count; ++id)
                s.ObjectOf(f.typeCode, 8192 - id).DATA = benchsupport::objectImage(f.size, id);
        std::string t = Mtn_File_Module::allDataText(s);
        platform::writeWholeFile(path(), t);
        return t;
    }();
    return text;
}

// What the loader does with the file's text: read it into a new store with the built-in objects
// flagged, count the four kinds and list the multis. False (the benchmark stopped) when refused.
bool openInTheLoader(benchmark::State& state, std::shared_ptr<const std::string> text, const MtnClass* factory)
{
    std::string why;
    auto store = ObjectLoaderData::readAllData(std::move(text), factory, &why);
    if (!store) {
        state.SkipWithError(why.c_str());
        return false;
    }
    int64_t n = 0;
    for (int64_t type : ObjectLoaderData::kKindTypes)
        n += ObjectLoaderData::countUser(*store, type);
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(ObjectLoaderData::userObjects(*store, 155).size());
    return true;
}

void BM_LoaderOpensFullFile(benchmark::State& state)
{
    const std::size_t bytes = fileText().size();
    const MtnClass* factory = builtInStore();
    for (auto _ : state) {
        auto text = platform::readWholeFile(path());
        if (!openInTheLoader(state, std::make_shared<const std::string>(std::move(*text)), factory))
            break;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.counters["file_MB"] = double(bytes) / 1e6;
}

// The same from the text in memory: what the loader adds to the read.
void BM_LoaderTakesTheTextInMemory(benchmark::State& state)
{
    const auto text = std::make_shared<const std::string>(fileText());
    const MtnClass* factory = builtInStore();
    for (auto _ : state)
        if (!openInTheLoader(state, text, factory))
            break;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text->size()));
}

// The same through the window: the file read into the loader and its 1,024 multis listed.
void BM_LoaderWindowOpensFullFile(benchmark::State& state)
{
    const std::size_t bytes = fileText().size();
    Mtn_Loader& window = Mtn_Loader::instance();
    for (auto _ : state) {
        if (!window.LoadTo_ALLarr(false, path())) {
            state.SkipWithError("the file was refused");
            break;
        }
        window.MtnPrgC->DisplayObj(0);
        benchmark::DoNotOptimize(window.MtnPrgC->ListObj->model()->rowCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

// The file opened in the loader and read raw in turn: the ratio of the two in the same moments.
void BM_LoaderAgainstRawReadInTurn(benchmark::State& state)
{
    const std::size_t bytes = fileText().size(); // the file written
    const MtnClass* factory = builtInStore();
    benchsupport::loadAgainstRawRead(
        state, [] { benchmark::DoNotOptimize(platform::readWholeFile(path())->data()); },
        [&] {
            auto text = platform::readWholeFile(path());
            return openInTheLoader(state, std::make_shared<const std::string>(std::move(*text)), factory);
        });
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void BM_RawReadOfTheSameFile(benchmark::State& state)
{
    const std::size_t bytes = fileText().size();
    for (auto _ : state) {
        auto text = platform::readWholeFile(path());
        benchmark::DoNotOptimize(text->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

} // namespace

BENCHMARK(BM_LoaderOpensFullFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoaderTakesTheTextInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoaderWindowOpensFullFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadOfTheSameFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoaderAgainstRawReadInTurn)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv, benchsupport::startEditor); }
