// Opening the program write dialog on a full user area (every user ID holds a program): the list
// of 4,096 rows with names and categories built from the store, shown, then cancelled; beside the
// same for the multi write dialog. Target: well under the blink of an eye (~100 ms), so Write
// answers at once.
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "editors/write/WriteCommands.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WriteSTP.h"
#include "model/MtnClass.h"

#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void fullUserArea()
{
    static bool ready = false;
    if (ready)
        return;
    benchsupport::startEditor();
    MtnClass& store = *Declaration_Module::MtnOBJ;
    const platform::ByteBuffer program = store.Program[1].DATA;
    for (int id = 4096; id < MtnClass::kSlots; ++id)
        store.Program[std::size_t(id)].CopyFrom(program);
    ready = true;
}

template <class Dialog>
void cancelOnceShown(QObject& context)
{
    QTimer::singleShot(0, &context, [] {
        if (Dialog* d = Dialog::existing())
            d->reject();
    });
}

void BM_OpenWriteProgramOnAFullUserArea(benchmark::State& state)
{
    fullUserArea();
    Declaration_Module::CUR_Prg[0] = 5000;
    for (auto _ : state) {
        QObject context;
        cancelOnceShown<WritePRG>(context);
        Win_Manage_Module::Write_Program();
    }
}

void BM_OpenWriteMulti(benchmark::State& state)
{
    fullUserArea();
    for (auto _ : state) {
        QObject context;
        cancelOnceShown<WriteSTP>(context);
        WriteCommands::Write_Multi();
    }
}

} // namespace

BENCHMARK(BM_OpenWriteProgramOnAFullUserArea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWriteMulti)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
