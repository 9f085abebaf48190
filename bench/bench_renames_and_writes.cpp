// A program renamed and written, each played alone on the random musician's stage (off line and
// on the simulated instrument) and timed by the work of the window's thread (its processor time)
// from the action's first event until the editor's deferred work and the instrument's answers
// have all run (the looks whether deferred work still waits, the waits between them and the
// simulated instrument's own work not counted), against a frame (16.7 ms):
//  - the user program two channels play renamed in the main display's rename box (typed, Return);
//  - the same in the librarian's bank rename box (on the instrument);
//  - the main window's WRITE, a row of the destination list clicked, Return;
//  - another program picked in the main list over an edit, the question answered Write, a row
//    clicked, Return.
// Each with the librarian's window closed and open beside, and with Program Common open. Counters:
// median_ms, over_frame, worst_ms.
#include "BenchOnStage.h"
#include "MusicianBench.h"
#include "BenchSupport.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridBase.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/RenameContainer.h"
#include "editors/layer/RenWin.h"
#include "editors/write/WritePRG.h"
#include "librarian/Prg_LIB.h"
#include "midi/PendingWrite.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "support/GridClicks.h"
#include "support/ListRows.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/MusicianStage.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::musicianbasics::bank;
using testsupport::musicianbasics::clickButton;
using testsupport::musicianbasics::editBuffer;

using benchsupport::Stage;
using benchsupport::clickChannel;
using benchsupport::settleTimed;
using benchsupport::countAgainstAFrame;
using benchsupport::timedIteration;
constexpr Int kUserProgram = 4096;

bool pickInTheMainList(Int id, int dx)
{
    ctl::click(*bank().FrameView_prg->button("All Programs"), 10, 10);
    return testsupport::clickRowOf(*bank().PRGGrid, id, dx);
}

void typeInto(QLineEdit& field, const std::string& text)
{
    field.setFocus();
    field.selectAll();
    for (const char c : text) {
        const QString t(QChar::fromLatin1(c));
        const auto k = Qt::Key(std::toupper(uint8_t(c)));
        testsupport::events::keyPress(&field, k, t);
        testsupport::events::keyRelease(&field, k, t);
    }
}

void pressReturn(QWidget& w)
{
    testsupport::events::keyPress(&w, Qt::Key_Return, "\r");
    testsupport::events::keyRelease(&w, Qt::Key_Return, "\r");
}


// The write dialog shown next (it runs its own loop): row `id` clicked on its name, then Return on
// the name field; off line the refused write leaves it open, and Cancel closes it.
void driveTheWriteDialog(Int id)
{
    QTimer::singleShot(0, QApplication::instance(), [id] {
        auto* d = dynamic_cast<WriteDialogFrame*>(QApplication::activeModalWidget());
        if (!d)
            return;
        testsupport::listrows::click(*d->BankList, int(id - d->range().first), 1);
        d->NameText->setFocus();
        pressReturn(*d->NameText);
        if (d->isVisible())
            clickButton(*d->CancelB);
    });
}

void play(benchmark::State& state, const std::function<bool(Stage&)>& prepare, const std::function<bool(int)>& action,
          const std::function<bool(int)>& untimedFirst = {})
{
    const bool onInstrument = state.range(0) != 0;
    Stage stage;
    stage.begin(onInstrument);
    const auto fail = [&](const char* why) {
        state.SkipWithError(why);
        stage.end();
        testsupport::resetEditorState();
    };
    if (state.range(1) != 0) {
        clickButton(*bank().mButLIB);
        if (!Prg_LIB::existing() || !Prg_LIB::existing()->isVisible())
            return fail("the librarian did not open");
    }
    if (!prepare(stage) || !testsupport::settle())
        return fail("the stage could not be made ready");
    for (int i = 0; i < 3; ++i)
        if ((untimedFirst && (!untimedFirst(i) || !testsupport::settle())) || !action(i) || !testsupport::settle())
            return fail("the action was not done");
    std::vector<double> times;
    int n = 3;
    for (auto _ : state) {
        state.PauseTiming();
        if (untimedFirst && (!untimedFirst(n) || !testsupport::settle())) {
            state.SkipWithError("the stage could not be made ready");
            break;
        }
        state.ResumeTiming();
        const double t0 = testsupport::threadProcessorMs(), out0 = testsupport::outsideWorkMs(),
                     look0 = testsupport::deferredWorkLookMs();
        CALLGRIND_START_INSTRUMENTATION;
        bool done = action(n++);
        CALLGRIND_STOP_INSTRUMENTATION;
        // The looks whether deferred work waits (the settles inside the action) are the waits'.
        double ms = testsupport::threadProcessorMs() - t0 - (testsupport::outsideWorkMs() - out0) -
                    (testsupport::deferredWorkLookMs() - look0);
        done = done && settleTimed(ms, PendingWrite::waiting);
        if (!timedIteration(state, times, ms, done, "the action was not done"))
            break;
    }
    countAgainstAFrame(state, times);
    stage.end();
    testsupport::resetEditorState();
}

// Channels 1 and 2 play the user program, unedited; channel 1 is current.
bool twoChannelsPlayTheUserProgram()
{
    for (const Int ch : {Int(1), Int(0)}) {
        clickChannel(ch);
        testsupport::settle();
        if (!pickInTheMainList(kUserProgram, 25) || !testsupport::settle() || D::CUR_Prg[std::size_t(ch)] != kUserProgram)
            return false;
    }
    return D::CUR_CHANNEL == 0 && !editBuffer(0)->UnsavedEdits && !editBuffer(1)->UnsavedEdits;
}

// Whether the store and both channels' buffers name the user program so.
bool renamed(const std::string& name)
{
    const auto named = [&name](const std::string& held) { return held.compare(0, name.size(), name) == 0; };
    return named(D::MtnOBJ->Program[std::size_t(kUserProgram)].Name()) && named(editBuffer(0)->ProgramName()) &&
           named(editBuffer(1)->ProgramName());
}

// The main display's name clicked, the n-th name typed into the rename box and Return pressed;
// true when the channel's program took the name.
bool renameOverTheMainDisplay(int n)
{
    ctl::click(*bank().LCD_prg, 40, 30);
    RenWin* w = RenWin::existing();
    if (!w || !w->isVisible())
        return false;
    const std::string name = "Take " + std::to_string(n % 100);
    typeInto(*w->RenText, name);
    pressReturn(*w->RenText);
    return renamed(name);
}

void BM_RenameOverTheMainDisplay(benchmark::State& state)
{
    play(
        state, [](Stage&) { return twoChannelsPlayTheUserProgram(); },
        renameOverTheMainDisplay);
}

// The musician's whole row: another channel given the user program from the main list, back to
// the first channel, the rename there. Counters of its parts, each timed as the other actions
// (mean a row): switch_ms (both switches), pick_ms, rename_ms; the row's own median_ms also holds
// the work of the settles between the parts.
void BM_RenameWhereTwoChannelsPlay(benchmark::State& state)
{
    static double parts[3];
    static int turns;
    const auto timed = [](int part, const std::function<bool()>& step) {
        const double t0 = testsupport::threadProcessorMs(), out0 = testsupport::outsideWorkMs();
        bool done = step();
        double ms = testsupport::threadProcessorMs() - t0 - (testsupport::outsideWorkMs() - out0);
        done = done && settleTimed(ms, PendingWrite::waiting);
        parts[part] += ms;
        return done;
    };
    parts[0] = parts[1] = parts[2] = 0;
    turns = 0;
    play(
        state,
        [](Stage&) {
            // The other channel plays another program first.
            clickChannel(1);
            testsupport::settle();
            return pickInTheMainList(1, 25) && testsupport::settle() && twoChannelsPlayTheUserProgram();
        },
        [timed](int n) {
            ++turns;
            bool done = timed(0, [] { clickChannel(1); return true; }) &&
                        timed(1, [] { return pickInTheMainList(kUserProgram, 25); }) &&
                        timed(0, [] { clickChannel(0); return true; });
            done = done && timed(2, [n] { return renameOverTheMainDisplay(n); });
            return done;
        },
        [](int n) {
            // Channel 2 leaves the user program (untimed), so the pick brings it again.
            clickChannel(1);
            testsupport::settle();
            const bool left = pickInTheMainList(n % 2 ? 2 : 10, 60) && testsupport::settle();
            clickChannel(0);
            return left;
        });
    if (turns > 0) {
        state.counters["switch_ms"] = parts[0] / turns;
        state.counters["pick_ms"] = parts[1] / turns;
        state.counters["rename_ms"] = parts[2] / turns;
    }
}

void BM_RenameInTheLibrariansBank(benchmark::State& state)
{
    play(
        state,
        [](Stage&) {
            if (!twoChannelsPlayTheUserProgram())
                return false;
            Prg_LIB* lib = Prg_LIB::existing();
            if (!lib)
                return false;
            if (lib->LibCur_objBank == 0)
                ctl::click(*lib->ButBankF, 20, 10);
            return lib->LibCur_objBank == 1;
        },
        [](int n) {
            Prg_LIB* lib = Prg_LIB::existing();
            QvrGridBase& list = *lib->PRGGrid;
            ctl::click(list, int(list.ColWidth[0]) + 30 + 45 * (n % 3), int(list.HeadHeight + 10));
            testsupport::settle();
            if (list.GetValue() != kUserProgram ||
                !testsupport::chooseFromMenu(*lib->menuBar(), "BankMenu", "mnuBankRename") || !lib->RenameCon->isVisible())
                return false;
            QLineEdit& field = *lib->RenameCon->field();
            const std::string name = "Take " + std::to_string(n % 100);
            typeInto(field, name);
            pressReturn(field);
            // The write to the bank leaves the channels that played the ID on their buffers.
            return testsupport::settle() && Prg_LIB::existing()->PRGGrid->GetCaption(kUserProgram, 1).find(name) != std::string::npos;
        });
}

// WRITE pressed, the write dialog driven to write under one of eight IDs in turn.
bool writeWithTheDialog(int n)
{
    driveTheWriteDialog(4097 + n % 8);
    clickButton(*bank().mButWRITE);
    return true;
}

void BM_WriteToADestination(benchmark::State& state)
{
    play(
        state, [](Stage&) { return pickInTheMainList(1, 25) && testsupport::settle(); },
        writeWithTheDialog);
}

void BM_WriteTheMulti(benchmark::State& state)
{
    play(
        state,
        [](Stage&) {
            clickButton(*bank().ButMLT);
            return testsupport::settle() && testsupport::musicianbasics::multiMode();
        },
        writeWithTheDialog);
}

void BM_WriteFromTheReplaceQuestion(benchmark::State& state)
{
    play(
        state,
        [](Stage&) {
            testsupport::setQuestionAnswerer([](const std::string&, const std::vector<std::string>& buttons) {
                const auto at = std::find(buttons.begin(), buttons.end(), "Write");
                return at == buttons.end() ? std::optional<int>() : std::optional<int>(int(at - buttons.begin()));
            });
            return pickInTheMainList(1, 25) && testsupport::settle();
        },
        [](int n) {
            // An edit on the channel (untimed would be better, but it is small), then another
            // program over it.
            editBuffer(0)->Store_CommonParameter(37, 2 + n % 5);
            driveTheWriteDialog(4097 + n % 8);
            return pickInTheMainList(n % 2 ? 2 : 10, 25 + 35 * (n % 3));
        });
}

} // namespace

// Arguments: 0 off line, 1 on the simulated instrument; 1 with the librarian open.
BENCHMARK(BM_RenameOverTheMainDisplay)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(30))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameWhereTwoChannelsPlay)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(30))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameInTheLibrariansBank)->Args({1, 1})->UseManualTime()->Iterations(benchsupport::iterations(30))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteToADestination)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(30))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTheMulti)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(30))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFromTheReplaceQuestion)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(benchsupport::iterations(30))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runOnStage(argc, argv); }
