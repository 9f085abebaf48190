// The librarian's and the writes' actions as a musician plays them, each alone, against a frame
// (16.7 ms), off line (argument 0) and on the simulated instrument (1), on the random musician's
// varied stage: a program picked from the librarian's bank list; drags from the bank list to the
// library list and to a category's name, from the library list to another category's name and
// onto the user bank (a write); a category's name clicked, a library row clicked and its SEND;
// renames in the main display's box (the channel alone and two channels playing the program),
// the librarian's library box and bank box; the main window's WRITE carried through the write
// dialog, and the replace question answered Write. Each action is timed by the work of the
// window's thread (its processor time) from its first event until the editor's deferred work
// settled (the instrument's answers, the views' refreshes); nothing of the musician's checks is
// timed. Counters: done (the actions done), and of them median_ms, worst_ms, over_frame. VORLAN_ACTION_TURNS=n plays
// each n times (20 otherwise).
#include "BenchOnStage.h"
#include "MusicianBench.h"
#include "BenchSupport.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/RenameContainer.h"
#include "editors/layer/RenWin.h"
#include "editors/write/WriteDialogFrame.h"
#include "editors/write/WritePRG.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "support/GridClicks.h"
#include "support/ListRows.h"
#include "support/MenuClicks.h"
#include "support/MusicianLibraryActions.h"
#include "support/MusicianWriteActions.h"
#include "support/MusicianStage.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <benchmark/benchmark.h>

// Under valgrind --tool=callgrind --collect-atstart=no only the timed actions are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TIMED_PART CALLGRIND_TOGGLE_COLLECT
#else
#define TIMED_PART
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace D = Declaration_Module;
namespace L = Lib_Prg_Module;
using Int = int64_t;
using testsupport::settle;

using benchsupport::Stage;
using benchsupport::countAgainstAFrame;
constexpr Int kUserProgram = 4096;

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

BankCont& bank() { return *TMAIN::instance().BankCnt; }
void clickMiddle(QWidget& w) { ctl::click(w, w.width() / 2, w.height() / 2); }

Prg_LIB& librarian()
{
    Prg_LIB* lib = Prg_LIB::existing();
    if (!lib || !lib->isVisible()) {
        clickMiddle(*bank().mButLIB);
        settle();
        lib = Prg_LIB::existing();
    }
    return *lib;
}

// The y of a row of a list, scrolled into sight.
int rowY(QvrGridBase& grid, Int row)
{
    return int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10);
}
// A click on a row of a list: its name column (x moved on each time, so no two clicks make a
// double click), or its third column.
void clickRow(QvrGridBase& grid, Int row, bool thirdColumn = false)
{
    static int turn = 0;
    const int x = thirdColumn ? int(grid.ColWidth[0] + grid.ColWidth[1] + 15) : int(grid.ColWidth[0]) + 30 + 45 * (turn++ % 3);
    ctl::click(grid, x, rowY(grid, row));
}

Int selectedRowInSight(const QvrGridBase& grid)
{
    for (Int r = grid.IndexTop; r < grid.getRows(); ++r)
        if (grid.isSelected(r))
            return r;
    return -1;
}

using testsupport::musicianwrite::typeName;
void pressReturn(QWidget& w)
{
    testsupport::events::keyPress(&w, Qt::Key_Return, "\r");
    testsupport::events::keyRelease(&w, Qt::Key_Return, "\r");
}

// The library holding the channel's program (and the other programs of the stage) in category
// `c`, shown, its first row chosen.
void libraryHolding(Prg_LIB& lib, Int c)
{
    L::ClearLibrary();
    for (const int id : {1, 2, 3, 10, 11, 12})
        L::AddPresetToLibLg(D::MtnOBJ->Program[std::size_t(id)], c);
    lib.Libra_DispNumsInCat();
    lib.Libra_DisplayCat(c);
    clickRow(*lib.LIBGrid, 0);
    settle();
}

// Times act (then the deferred work it left, settled) after prepare each iteration, on a stage
// set up by setUp.
void timeAction(benchmark::State& state, const std::function<void(Prg_LIB&)>& setUp,
                const std::function<void(Prg_LIB&, int)>& prepare, const std::function<bool(Prg_LIB&, int)>& act)
{
    const bool onInstrument = state.range(0) != 0;
    std::vector<double> times;
    int done = 0;
    {
        Stage stage;
        stage.begin(onInstrument);
        Prg_LIB& lib = librarian();
        if (setUp)
            setUp(lib);
        settle();
        int turn = 0;
        for (auto _ : state) {
            ++turn;
            if (prepare)
                prepare(lib, turn);
            QApplication::processEvents();
            settle();
            const double t0 = threadMs();
            TIMED_PART;
            const bool did = act(lib, turn);
            QApplication::processEvents();
            settle();
            TIMED_PART;
            const double ms = threadMs() - t0;
            state.SetIterationTime(ms / 1000.0);
            // An action that could not be done (a press taken for a double click) is not counted.
            if (did) {
                ++done;
                times.push_back(ms);
            }
        }
        stage.end();
    }
    testsupport::resetEditorState();
    if (times.empty())
        return;
    countAgainstAFrame(state, times);
    state.counters["done"] = done;
}

// ---- The librarian's bank list -------------------------------------------------------------------

void BM_PickFromTheLibrariansBankList(benchmark::State& state)
{
    timeAction(state, {}, {}, [](Prg_LIB& lib, int turn) {
        const Int id = turn % 2 ? 10 : 2;
        testsupport::clickRowOf(*lib.PRGGrid, id, 30 + 45 * (turn % 3));
        QApplication::processEvents();
        return D::CUR_Prg[std::size_t(D::CUR_CHANNEL)] == id;
    });
}

// ---- Drags -------------------------------------------------------------------------------------

// Before each drag from the bank: an empty library, shown on its first category.
void emptyLibraryShown(Prg_LIB& lib, int)
{
    L::ClearLibrary();
    lib.Libra_DispNumsInCat();
    lib.Libra_DisplayCat(0);
}

// The channel's program (highlighted in the bank list) dragged into an empty library.
void BM_DragFromTheBankToTheLibraryList(benchmark::State& state)
{
    timeAction(state, {}, emptyLibraryShown, [](Prg_LIB& lib, int) {
        return testsupport::library::dragRow(*lib.PRGGrid, selectedRowInSight(*lib.PRGGrid), *lib.LIBGrid, QPoint(60, 60)) ==
               "dropped";
    });
}

void BM_DragFromTheBankToACategory(benchmark::State& state)
{
    timeAction(state, {}, emptyLibraryShown, [](Prg_LIB& lib, int turn) {
        QLabel& name = *lib.CatN[std::size_t(3 + turn % 5)];
        return testsupport::library::dragRow(*lib.PRGGrid, selectedRowInSight(*lib.PRGGrid), name,
                                             QPoint(5, name.height() / 2)) == "dropped";
    });
}

void BM_DragFromTheLibraryToACategory(benchmark::State& state)
{
    timeAction(
        state, {}, [](Prg_LIB& lib, int) { libraryHolding(lib, 2); },
        [](Prg_LIB& lib, int) {
            QLabel& name = *lib.CatN[7];
            return testsupport::library::dragRow(*lib.LIBGrid, 0, name, QPoint(5, name.height() / 2)) == "dropped";
        });
}

// A library row dropped onto a row of the user bank: the question answered Yes, the program
// written there (off line refused).
void BM_DragFromTheLibraryOntoTheUserBank(benchmark::State& state)
{
    timeAction(
        state, [](Prg_LIB& lib) { lib.ButBankF_Click(); },
        [](Prg_LIB& lib, int turn) {
            libraryHolding(lib, 2);
            lib.PRGGrid->SetValue(kUserProgram + 1 + turn % 4, false);
        },
        [](Prg_LIB& lib, int) {
            return testsupport::library::dragRow(*lib.LIBGrid, 0, *lib.PRGGrid, QPoint(60, 60)) == "dropped";
        });
}

// ---- The library list --------------------------------------------------------------------------

void BM_ClickACategorysName(benchmark::State& state)
{
    timeAction(
        state, [](Prg_LIB& lib) { libraryHolding(lib, 2); }, {},
        [](Prg_LIB& lib, int turn) {
            QLabel& name = *lib.CatN[turn % 2 ? 2 : 4];
            ctl::click(name, 5, name.height() / 2);
            return L::Cur_LPrgCat == (turn % 2 ? 2 : 4);
        });
}

void BM_ClickALibraryRow(benchmark::State& state)
{
    timeAction(state, [](Prg_LIB& lib) { libraryHolding(lib, 2); }, {},
               [](Prg_LIB& lib, int turn) {
                   clickRow(*lib.LIBGrid, turn % 4);
                   return lib.LIBGrid->GetValue() == 1 + turn % 4;
               });
}

// A library row's SEND: the program goes to the channel (off line refused in one line).
void BM_SendALibraryRow(benchmark::State& state)
{
    timeAction(state, [](Prg_LIB& lib) { libraryHolding(lib, 2); }, {},
               [](Prg_LIB& lib, int turn) {
                   clickRow(*lib.LIBGrid, turn % 4, true);
                   return lib.LIBGrid->GetValue() == 1 + turn % 4;
               });
}

// The channel bar's button of a channel, the bar put away after.
void toChannel(int channel)
{
    BankCont& b = bank();
    clickMiddle(*b.ButCHN);
    ChannelCon& bar = *b.SETCHANNEL;
    clickMiddle(*bar.ChanBut(channel));
    const QRect r = bar.BarCan4()->geometry();
    ctl::press(bar, r.left(), r.top() + 5);
    settle();
}

// ---- Renames -----------------------------------------------------------------------------------

// The main display's box over the user program the channel plays (and, with twoChannels, channel
// 2 plays too): a click on the display, a name typed, Return.
void renameOnTheDisplay(benchmark::State& state, bool twoChannels)
{
    timeAction(
        state,
        [twoChannels](Prg_LIB& lib) {
            lib.close();
            settle();
            if (twoChannels) {
                toChannel(1);
                testsupport::library::pickTheUserProgram();
                toChannel(0);
            }
            testsupport::library::pickTheUserProgram();
            settle();
        },
        {},
        [](Prg_LIB&, int turn) {
            ctl::click(*bank().LCD_prg, 40, 30);
            RenWin* w = RenWin::existing();
            if (!w || !w->isVisible())
                return false;
            const std::string name = "Take " + std::to_string(turn % 100);
            typeName(*w->RenText, name);
            pressReturn(*w->RenText);
            return D::MtnOBJ->Program[kUserProgram].Name().rfind(name, 0) == 0;
        });
}
void BM_RenameOnTheMainDisplay(benchmark::State& state) { renameOnTheDisplay(state, false); }
void BM_RenameOnTheMainDisplayTwoChannelsPlay(benchmark::State& state) { renameOnTheDisplay(state, true); }

void BM_RenameInTheLibrary(benchmark::State& state)
{
    timeAction(
        state, [](Prg_LIB& lib) { libraryHolding(lib, 2); }, {},
        [](Prg_LIB& lib, int turn) {
            if (!testsupport::chooseFromMenu(*lib.menuBar(), "LibrarianMenu", "mnuLibRename") || !lib.RenameCon->isVisible())
                return false;
            const std::string name = "Take " + std::to_string(turn % 100);
            typeName(*lib.RenameCon->field(), name);
            pressReturn(*lib.RenameCon->field());
            return L::Entry(2, 0).Name().rfind(name, 0) == 0;
        });
}

// The user bank's program renamed by Bank > Rename (written to the instrument; off line refused).
void BM_RenameInTheBank(benchmark::State& state)
{
    timeAction(
        state,
        [](Prg_LIB& lib) {
            lib.ButBankF_Click();
            settle();
        },
        // The row clicked each time (it gives the channel the program), as a musician does: the
        // list follows the channel's program.
        [](Prg_LIB& lib, int) { clickRow(*lib.PRGGrid, 0); },
        [](Prg_LIB& lib, int turn) {
            if (!testsupport::chooseFromMenu(*lib.menuBar(), "BankMenu", "mnuBankRename") || !lib.RenameCon->isVisible())
                return false;
            typeName(*lib.RenameCon->field(), "Take " + std::to_string(turn % 100));
            pressReturn(*lib.RenameCon->field());
            return true;
        });
}

// ---- Writes ------------------------------------------------------------------------------------

// Drives the write dialog the next press opens: a row of the user IDs clicked, Write, then Cancel
// when it stays open (off line the write is refused).
class DriveWriteDialog {
public:
    explicit DriveWriteDialog(int turn) : alive_(std::make_shared<bool>(true)) { arm(alive_, driven_, turn, 2000); }
    ~DriveWriteDialog() { *alive_ = false; }
    bool driven() const { return *driven_; }

private:
    static void arm(std::shared_ptr<bool> alive, std::shared_ptr<bool> driven, int turn, int tries)
    {
        QTimer::singleShot(tries == 2000 ? 0 : 2, QApplication::instance(), [alive, driven, turn, tries] {
            if (!*alive)
                return;
            auto* d = dynamic_cast<WritePRG*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) {
                if (tries > 0)
                    arm(alive, driven, turn, tries - 1);
                return;
            }
            *driven = true;
            settle();
            testsupport::listrows::click(*d->BankList, 1 + turn % 8, 1);
            clickMiddle(*d->WriteB);
            QApplication::processEvents();
            if (d->isVisible())
                clickMiddle(*d->CancelB);
            if (d->isVisible())
                d->reject();
        });
    }
    std::shared_ptr<bool> alive_;
    std::shared_ptr<bool> driven_ = std::make_shared<bool>(false);
};

void BM_WriteToADestination(benchmark::State& state)
{
    timeAction(
        state, [](Prg_LIB& lib) { lib.close(); }, {},
        [](Prg_LIB&, int turn) {
            DriveWriteDialog drive(turn);
            clickMiddle(*bank().mButWRITE);
            return drive.driven();
        });
}

// A channel holding an edit, another program picked from the main list: the question answered
// Write (the first answer), the write dialog carried through.
void BM_WriteFromTheReplaceQuestion(benchmark::State& state)
{
    timeAction(
        state,
        [](Prg_LIB& lib) { lib.close(); },
        [](Prg_LIB&, int) {
            clickMiddle(*bank().FrameView_prg->button("All Programs"));
            if (MtnProgClass* p = &Program_Banks_Module::MtnEDIT[std::size_t(D::CUR_CHANNEL)]())
                p->UnsavedEdits = true;
        },
        [](Prg_LIB&, int turn) {
            DriveWriteDialog drive(turn);
            testsupport::clickRowOf(*bank().PRGGrid, turn % 2 ? 10 : 2, 40);
            QApplication::processEvents();
            return drive.driven();
        });
}

} // namespace

int turns()
{
    const char* n = std::getenv("VORLAN_ACTION_TURNS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : benchsupport::iterations(20);
}
#define ACTION(name) BENCHMARK(name)->Arg(0)->Arg(1)->Iterations(turns())->UseManualTime()->Unit(benchmark::kMillisecond)
ACTION(BM_PickFromTheLibrariansBankList);
ACTION(BM_DragFromTheBankToTheLibraryList);
ACTION(BM_DragFromTheBankToACategory);
ACTION(BM_DragFromTheLibraryToACategory);
ACTION(BM_DragFromTheLibraryOntoTheUserBank);
ACTION(BM_ClickACategorysName);
ACTION(BM_ClickALibraryRow);
ACTION(BM_SendALibraryRow);
ACTION(BM_RenameOnTheMainDisplay);
ACTION(BM_RenameOnTheMainDisplayTwoChannelsPlay);
ACTION(BM_RenameInTheLibrary);
ACTION(BM_RenameInTheBank);
ACTION(BM_WriteToADestination);
ACTION(BM_WriteFromTheReplaceQuestion);

int main(int argc, char** argv) { return benchsupport::runOnStage(argc, argv); }
