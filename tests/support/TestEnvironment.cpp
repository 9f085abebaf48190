#include "support/TestEnvironment.h"
#include "support/RunFolder.h"

#include <ctime>
#include <QSettings>
#include <QTimer>
#include <QTemporaryDir>

#include "files/ProgramLibraryFile.h"
#include "librarian/Prg_LIB.h"
#include "midi/ClockWin.h"
#include "platform/Timer.h"

#include "app/AboutWin.h"
#include "app/CommandModule.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "app/Intr.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/PrefWin.h"
#include "app/Program_Banks_Menus.h"
#include "model/Program_Banks_Module.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "controls/CntCnt.h"
#include "controls/ControlHost.h"
#include "controls/Cnt_POP_mod.h"
#include "controls/Cnt_POP_nor.h"
#include "controls/QvrCont.h"
#include "controls/QvrVirFMCont.h"
#include "editors/layer/KeyZones.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/RenWin.h"
#include "editors/program/PrgCOMM.h"
#include "editors/setup/NoteCatch.h"
#include "editors/setup/SetupWin.h"
#include "editors/info/VinfoP.h"
#include "editors/select/FXSelect.h"
#include "editors/fx/New_FXModuleMods.h"
#include "editors/select/FXSelectPstID.h"
#include "editors/select/ArpSelect.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SetupSel.h"
#include "editors/select/SongSelect.h"
#include "model/ObjectClipboards.h"
#include "model/VP_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ClockWin.h"
#include "midi/IncomingViews.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/midi/M_TRN.h"
#include "model/FMControls.h"
#include "model/FXChainViews.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramViews.h"
#include "model/StoredObjectViews.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "midi/PendingWrite.h"
#include "platform/EventLoop.h"
#include "platform/GuardedApplication.h"
#include "platform/Paths.h"
#include "model/Alg_Fun_Module.h"
#include "editors/debug/DebMst.h"
#include "editors/debug/DebNRPN.h"
#include "editors/debug/DebVPT.h"
#include "editors/debug/SegmentLists.h"
#include "editors/debug/DebugIO.h"
#include "editors/debug/Debug_SR.h"
#include "editors/debug/NRPNORAMA.h"
#include "editors/debug/TSAORAMA.h"
#include "editors/debug/TestTPN.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/fx/auxfx/MultiFX.h"
#include "editors/master/New_MasterControls.h"
#include "editors/setup/SetupPageHooks.h"
#include "editors/play/CC_Controls.h"
#include "editors/play/StatWin.h"
#include "editors/play/VPiano.h"
#include "editors/play/WhatPlay.h"
#include "midi/Key_Piano_Module.h"

#include <QCoreApplication>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <vector>

namespace testsupport {

namespace {
std::vector<std::string> g_messages;
int g_answer = 0;
int g_modalBoxes = 0;
QuestionAnswerer g_answerer;
std::unique_ptr<TempFolders> g_folders;
}

std::vector<std::string>& shownMessages() { return g_messages; }
int modalBoxesShown() { return g_modalBoxes; }
void setMessageAnswer(int button) { g_answer = button; }
void setQuestionAnswerer(QuestionAnswerer answerer) { g_answerer = std::move(answerer); }

namespace {
template <class W>
void destroyWindow()
{
    if (W* w = W::existing())
        delete static_cast<QWidget*>(w); // some windows keep their destructor private
}

// Resets after each test, once its fixture has torn down.
class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { resetEditorState(); }
};
} // namespace

void recordMessageBoxes()
{
    platform::setMessageHandler([](const std::string& text, const std::vector<std::string>& buttons) {
        ++g_modalBoxes;
        g_messages.push_back(text);
        if (g_answerer)
            if (const std::optional<int> answer = g_answerer(text, buttons))
                return *answer;
        return g_answer;
    });
}

void resetEditorState()
{
    // Windows closed with delete-on-close wait for an event loop that a test never returns to;
    // without this they would live on, still registered as views, into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstrumentPresence::reset(); // on line again: no test inherits another's silent instrument
    DumpReq_Module::forgetBlockRequests(); // nor the block requests another left unanswered
    g_messages.clear();
    g_answer = 0;
    g_answerer = nullptr;
    g_modalBoxes = 0;
    recordMessageBoxes(); // a test that showed real boxes leaves none to the next
    platform::closeNotice();
    platform::setYieldEnabled(false);
    platform::setFailureHook(nullptr);
    destroyWindow<M_BAR_PN>();
    destroyWindow<M_REC>();
    destroyWindow<M_REC_SM>();
    destroyWindow<M_TRN>();
    destroyWindow<MIDI_IO>();
    destroyWindow<PrgCOMM>();
    destroyWindow<LAYR>();
    destroyWindow<RenWin>();
    destroyWindow<KeyZones>();
    destroyWindow<VelZones>();
    destroyWindow<NoteCatch>();
    destroyWindow<TSAORAMA>();
    destroyWindow<Debug_SR>();
    destroyWindow<DebNRPN>();
    destroyWindow<NRPNORAMA>();
    destroyWindow<TestTPN>();
    destroyWindow<DebugIO>();
    destroyWindow<DebMst>();
    destroyWindow<DebZuv>();
    destroyWindow<DebFX>();
    destroyWindow<DebARP>();
    destroyWindow<DebEXTRA>();
    destroyWindow<DebVPT>();
    destroyWindow<Master_AFX>();
    destroyWindow<MultiFX>();
    destroyWindow<SetupWin>();
    destroyWindow<VinfoP>();
    destroyWindow<FXSelect>();
    destroyWindow<SongSelect>();
    destroyWindow<FXSelectPstID>();
    destroyWindow<ProgSelect>();
    destroyWindow<SetupSel>();
    destroyWindow<ArpSelect>();
    ObjectClipboards::clearAll();
    destroyWindow<controls::Cnt_POP_nor>();
    destroyWindow<controls::Cnt_POP_mod>();
    destroyWindow<controls::CntCnt>();
    destroyWindow<PrefWin>();
    destroyWindow<AboutWin>();
    // The player's held notes (forgotten, not sent), and the playing windows.
    Key_Piano_Module::reset();
    destroyWindow<VPiano>();
    destroyWindow<TransWin>();
    destroyWindow<CC_Controls>();
    destroyWindow<WhatPlay>();
    destroyWindow<Prg_LIB>(); // its bank or library view and its chosen rows go with it
    destroyWindow<StatWin>();
    if (ClockWin::exists()) {
        ClockWin::instance().stopAll();
        // The object last asked for again, which the holder keeps for the whole run.
        ClockWin::instance().nOb_Type = 0;
        ClockWin::instance().nOb_ID = 0;
    }
    PendingWrite::clear();
    MIDI_Module::resetState();
    IncomingViews::clear();
    FXChainViews::clear();
    StoredObjectViews::clear();
    ProgramViews::install(nullptr);
    StoredProgramViews::install(nullptr);
    // The FM controls' records, which the mode rule changes, and the FM page's controls.
    FM_Module::resetControls();
    FMPageControls::reset();
    // The rows of the DSP function catalogue that the last algorithm shown left.
    Alg_Fun_Module::Tables = {};
    Win_Manage_Module::Mtn_Mode = 0;
    Win_Manage_Module::SetupHasChanged = false;
    Win_Manage_Module::PlayNoteON = nullptr;
    // The current multi, which the mode switch and the multi writes change.
    Declaration_Module::CUR_SetNo = 0;
    Declaration_Module::CUR_MULTI = 0;
    Mtn_Program_Setup_Module::pCUR_CHANNEL = 0;
    Mtn_Program_Setup_Module::zCUR_CHANNEL = 0;
    // The current channel and layer as a new start has them: the next test starts on channel 1.
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
    Program_Banks_Module::setMenuRunner(nullptr);
    CommandModule::clear();
    Menu_Module::setMenuRunner(nullptr);
    controls::padControlHooks() = {};
    New_SetupModule::pageHooks() = {};
    New_MasterModule::fxWindowHooks() = {};
    // The parameter messages' last addresses: the next test's instrument has heard none of them.
    NRPN_Module::Reset_NRPNs();
    // Each channel's info page (table, descriptions, parsed view) as a new start has it.
    for (auto& page : VP_Module::INFOVP)
        page.clear();
    VP_Module::Initialize_INFOVP();
}

void TestEnvironment::SetUp()
{
    static bool listening = false;
    if (!listening) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest());
        listening = true;
    }
    recordMessageBoxes();
    // A notice is shown, not asked: it is recorded with the messages, once for a run of the
    // same text (the window counts the repeats).
    platform::setNoticeObserver([](const std::string& text, int count) {
        if (count == 1 || g_messages.empty() || g_messages.back() != text)
            g_messages.push_back(text);
    });
    platform::setYieldEnabled(false);
    g_folders = std::make_unique<TempFolders>();
    // Qt keeps settings of its own (the file dialog's history, in "QtProject.conf") in the
    // user's configuration folder: they go to a folder of the run's, never the user's.
    static QTemporaryDir qtSettings(runFolder() + "/qt-settings-XXXXXX");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qtSettings.path());
}

void TestEnvironment::TearDown() { g_folders.reset(); }

namespace {
// The folders in use, innermost last: a test's own folders give way to the program's when they
// go, never to the user's own.
std::vector<const TempFolders*>& foldersInUse()
{
    // Never destroyed: the program's own folders go at exit, after function statics.
    static auto* stack = new std::vector<const TempFolders*>();
    return *stack;
}
} // namespace

TempFolders::TempFolders()
    : dir_(runFolder() + "/folders-XXXXXX")
{
    QDir(dir_.path()).mkpath("app");
    QDir(dir_.path()).mkpath("prefs");
    platform::setApplicationFolderOverride(app());
    platform::setPreferencesFolderOverride(prefs());
    platform::setCacheFolderOverride(cache());
    foldersInUse().push_back(this);
}

TempFolders::~TempFolders()
{
    // The program library's writer thread writes into these folders: its writes end first.
    Lib_Prg_Module::finishLibraryWrites();
    auto& stack = foldersInUse();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    platform::setApplicationFolderOverride(stack.empty() ? std::string() : stack.back()->app());
    platform::setPreferencesFolderOverride(stack.empty() ? std::string() : stack.back()->prefs());
    platform::setCacheFolderOverride(stack.empty() ? std::string() : stack.back()->cache());
}

std::string TempFolders::app() const { return (dir_.path() + "/app").toStdString(); }
std::string TempFolders::prefs() const { return (dir_.path() + "/prefs").toStdString(); }
std::string TempFolders::cache() const { return (dir_.path() + "/cache").toStdString(); }
std::string TempFolders::path(const std::string& name) const { return app() + "/" + name; }

EventLoopTurns::EventLoopTurns()
{
    auto* timer = new QTimer();
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [this] { ++turns_; });
    timer->start();
    timer_.reset(timer);
}

EventLoopTurns::~EventLoopTurns() = default;

void runHeldAndDeletions(int timeoutMs)
{
    const WorkCountedAs editor(WorkCountedAs::Editor); // the deletions are the editor's
    pumpUntil([] { return platform::heldCount() == 0; }, timeoutMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
// A wait's sleep between two turns of the event loop: its wake is no work of the editor's.
void sleepBetweenTurns()
{
    const WorkCountedAs waiting(WorkCountedAs::Outside);
    QThread::msleep(1);
}
} // namespace

bool pumpUntil(const std::function<bool()>& cond, int timeoutMs)
{
    const WaitingTurns waiting;
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        sleepBetweenTurns();
    }
    return true;
}

void pumpFor(int ms)
{
    const WaitingTurns waiting;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        sleepBetweenTurns();
    }
    // On a busy machine the time may be up before what was posted meanwhile (a message and the
    // answer it brings) has run: the events still waiting run too, whatever the clock says.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        for (int turn = 0; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
        }
}

namespace {

double& lookMs()
{
    static double ms = 0;
    return ms;
}

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool lookForDeferredWork(std::vector<QPointer<platform::Timer>>* armed);

// What this thread's processor time counts as now, since when, and the outside work so far.
struct Counting {
    WorkCountedAs::Kind now = WorkCountedAs::Editor;
    double since = 0;
    double outsideMs = 0; // a wait's turns included
    double waitingMs = 0;
};

Counting& counting()
{
    thread_local Counting c;
    return c;
}

void countAs(WorkCountedAs::Kind kind)
{
    Counting& c = counting();
    if (c.now == kind)
        return;
    const double now = threadMs();
    if (c.now != WorkCountedAs::Editor)
        c.outsideMs += now - c.since;
    if (c.now == WorkCountedAs::Waiting)
        c.waitingMs += now - c.since;
    c.now = kind;
    c.since = now;
}

// One look, its processor time counted (deferredWorkLookMs); with `armed`, the timers found armed
// are put there.
bool timedLook(std::vector<QPointer<platform::Timer>>* armed = nullptr)
{
    const WorkCountedAs editor(WorkCountedAs::Editor); // counted as a look, not as outside work
    const double start = threadMs();
    const bool waits = lookForDeferredWork(armed);
    lookMs() += threadMs() - start;
    return waits;
}

bool lookForDeferredWork(std::vector<QPointer<platform::Timer>>* armed)
{
    if (armed)
        armed->clear();
    const bool chain = New_FXModule::chainRequestPending();
    if (chain && !armed)
        return true;
    QList<platform::Timer*> timers;
    if (ClockWin::exists())
        timers += ClockWin::instance().findChildren<platform::Timer*>();
    for (QWidget* w : QApplication::topLevelWidgets())
        timers += w->findChildren<platform::Timer*>();
    bool waits = chain;
    for (platform::Timer* t : timers)
        if (t->mode() == platform::Timer::Mode::Single && !InstrumentPresence::isBackgroundAskWatchdog(t)) {
            if (!armed)
                return true;
            armed->push_back(t);
            waits = true;
        }
    return waits;
}

// Waits on the event loop until no deferred work waits: the loop sleeps until an event comes (an
// armed timer's firing, an answer posted from a MIDI thread), and a wake every kWakeMs looks at
// the clock. The timers found armed are watched until each has fired or was turned off, and only
// then is every window's children walked again for timers armed meanwhile: a walk once a
// millisecond through a run-once timer's whole period (a grid's 500 ms double-click timer, the
// library's keeping timer) cost the waiting thread tens of milliseconds.
bool waitForDeferredWork(int timeoutMs)
{
    constexpr int kWakeMs = 20;
    QElapsedTimer t;
    t.start();
    QTimer wake;
    wake.setInterval(kWakeMs);
    wake.start();
    std::vector<QPointer<platform::Timer>> armed;
    auto stillArmed = [&armed] {
        return std::any_of(armed.begin(), armed.end(),
                           [](const QPointer<platform::Timer>& p) { return p && p->mode() == platform::Timer::Mode::Single; });
    };
    while (timedLook(&armed)) {
        do {
            if (t.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        } while (stillArmed());
    }
    return true;
}

} // namespace

double threadProcessorMs() { return threadMs(); }

bool deferredWorkWaits() { return timedLook(); }

double deferredWorkLookMs() { return lookMs(); }

double outsideWorkMs()
{
    const Counting& c = counting();
    return c.outsideMs + (c.now != WorkCountedAs::Editor ? threadMs() - c.since : 0.0);
}

double waitingTurnsMs()
{
    const Counting& c = counting();
    return c.waitingMs + (c.now == WorkCountedAs::Waiting ? threadMs() - c.since : 0.0);
}

WorkCountedAs::WorkCountedAs(Kind kind) : was_(counting().now) { countAs(kind); }
WorkCountedAs::~WorkCountedAs() { countAs(was_); }
WorkCountedAs::Kind WorkCountedAs::now() { return counting().now; }

namespace {
bool& deliveriesCountedFlag()
{
    static bool counted = false;
    return counted;
}
} // namespace

bool deliveriesCounted() { return deliveriesCountedFlag(); }
void setDeliveriesCounted(bool counted) { deliveriesCountedFlag() = counted; }

WaitingTurns::WaitingTurns() : counted_(deliveriesCounted() ? WorkCountedAs::Waiting : WorkCountedAs::Editor) {}

const QImage& drawnAsSeen(const ControlHost& host)
{
    const WorkCountedAs editor(WorkCountedAs::Editor);
    return host.backBuffer();
}

bool settle(int timeoutMs)
{
    const WaitingTurns waiting;
    for (int round = 0; round < 20; ++round) {
        pumpFor(0);
        if (!deferredWorkWaits())
            return true;
        if (!waitForDeferredWork(timeoutMs))
            return false;
    }
    return !deferredWorkWaits();
}

int shownWindowCount()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible();
    return n;
}

} // namespace testsupport
