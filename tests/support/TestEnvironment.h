#pragma once
// Shared set-up of every test program, and small helpers for tests.
#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ControlHost;
class QImage;

namespace testsupport {

class TestEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// Points the application, preferences, cache and (optionally) resources folders at a fresh temporary
// folder (inside the run's folder, support/RunFolder.h) for the life of the object, and restores
// them after.
class TempFolders {
public:
    TempFolders();
    ~TempFolders();
    std::string app() const;
    std::string prefs() const;
    std::string cache() const; // made when something is written there
    std::string path(const std::string& name) const; // inside the application folder

private:
    QTemporaryDir dir_;
};

// Puts the editor's global state that tests touch back to its start: recorded messages and the
// question answer, yielding off, the failure hook, the MIDI globals, the shared timers, the single
// windows, the installed views. Runs after every test (the environment registers it), so tests
// pass in any order; a test may call it at its start too.
void resetEditorState();

// Message boxes and questions are recorded, not shown (the start of every test); a test that
// lets the real boxes show removes the handler (platform::setMessageHandler({})).
void recordMessageBoxes();
// Messages that message boxes would have shown since the last clear.
std::vector<std::string>& shownMessages();

// How many top-level windows are shown now.
int shownWindowCount();
// How many modal boxes (message boxes and questions) would have opened since the last reset;
// notices, which are not modal, are not counted.
int modalBoxesShown();
// Answer given to question boxes (button index), default 0.
void setMessageAnswer(int button);
// A test's own answers by question: asked first for every question box (text and buttons); no
// answer leaves the question to setMessageAnswer's. The question is recorded either way; unset
// after every test.
using QuestionAnswerer = std::function<std::optional<int>(const std::string& text, const std::vector<std::string>& buttons)>;
void setQuestionAnswerer(QuestionAnswerer answerer);

// Counts the turns of the event loop while it lives (a zero timer fires once at each turn): how
// a test sees that a long loop lets the windows run.
class EventLoopTurns {
public:
    EventLoopTurns();
    ~EventLoopTurns();
    EventLoopTurns(const EventLoopTurns&) = delete;
    EventLoopTurns& operator=(const EventLoopTurns&) = delete;
    int count() const { return turns_; }

private:
    std::unique_ptr<QObject> timer_;
    int turns_ = 0;
};

// Runs the event loop until cond holds or timeoutMs passes; returns cond().
bool pumpUntil(const std::function<bool()>& cond, int timeoutMs = 30000);
// Runs the event loop for ms milliseconds, then on until no event waits. Only for a wait in which
// nothing may happen (best after settle() or pumpUntil of what must have happened first, so that
// the absence it shows is real) or in which real time itself must pass (a timer that may not fire
// before its time, two clicks that may not make a double click). What should happen is waited
// for with pumpUntil, or settle() where it is the editor's deferred work: a fixed wait followed by
// a check that something happened fails on a loaded machine.
void pumpFor(int ms);
// Whether deferred work waits: a run-once timer armed now, of the editor's shared ones or of a
// window's own, or the FX chain request that edits of the FX modulations put off (its timer
// lives for the run, in no window). Off line the port watch asks every few seconds whether the
// instrument is back; nothing waits on that request and its watchdog running out leaves the
// editor as it was, so that watchdog is no deferred work (counted, it would hold up every settle
// that meets it by its whole time).
bool deferredWorkWaits();
// The processor time of this thread so far, in milliseconds.
double threadProcessorMs();
// The processor time in milliseconds this thread has spent so far looking whether deferred work
// waits (each look walks every window's objects): the look a settle makes again and again while
// it waits, which a benchmark of the editor's own work leaves out.
double deferredWorkLookMs();
// The processor time in milliseconds this thread has spent so far on what stands in for the world
// outside the editor: the simulated instrument taking and answering the editor's messages, a
// test's own looks at the state (the random musician's checks after each action), a wait's
// sleeps between turns of the event loop (their wakes) and, on an application whose deliveries
// are counted, a wait's turns themselves (WaitingTurns). A benchmark of the editor's own work
// leaves it out. What the editor does meanwhile (the events a pump or a settle delivers, an
// answer delivered at once) is not counted in it.
double outsideWorkMs();
// The part of outsideWorkMs that a wait's own turns of the event loop took (WaitingTurns).
double waitingTurnsMs();
// For its lifetime this thread's processor time counts as outside work (Outside), as a wait's turns
// (Waiting, outside work too) or as the editor's (Editor); the one it counted as before comes back
// at its end.
class WorkCountedAs {
public:
    enum Kind { Editor, Outside, Waiting };
    explicit WorkCountedAs(Kind kind);
    ~WorkCountedAs();
    WorkCountedAs(const WorkCountedAs&) = delete;
    WorkCountedAs& operator=(const WorkCountedAs&) = delete;
    // What this thread's processor time counts as now.
    static Kind now();

private:
    Kind was_;
};
// For its lifetime this thread's processor time counts as a wait's (Waiting): the turns of the
// event loop a wait runs (the loop's own looks for events and timers, the wait's looks at its
// condition) count as outside work, and the events the turns deliver (a timer's firing, an
// answer, a repaint) count as the editor's. Only on an application whose deliveries are counted
// (DeliveriesCounted); on any other everything counts as the editor's, as before. pumpUntil,
// pumpFor and settle run their turns in one.
class WaitingTurns {
public:
    WaitingTurns();
    WaitingTurns(const WaitingTurns&) = delete;
    WaitingTurns& operator=(const WaitingTurns&) = delete;

private:
    WorkCountedAs counted_;
};
// Whether this process's application counts its event deliveries as the editor's work.
bool deliveriesCounted();
void setDeliveriesCounted(bool counted);
// An application (Base: QApplication or one made from it) whose every event delivery counts as
// the editor's work, wherever it happens: inside a wait's turns, inside outside work. The test
// programs and the benchmarks run on one.
template <class Base>
class DeliveriesCounted : public Base {
public:
    DeliveriesCounted(int& argc, char** argv) : Base(argc, argv) { setDeliveriesCounted(true); }
    ~DeliveriesCounted() override { setDeliveriesCounted(false); }
    bool notify(QObject* receiver, QEvent* event) override
    {
        const WorkCountedAs delivery(WorkCountedAs::Editor);
        return Base::notify(receiver, event);
    }
};
// A canvas's picture as an eye finds it, drawn first where a repaint was left for its next paint
// (its controls take their values as it comes into sight). The drawing is the editor's work, and
// counts as such inside outside work (a look of the musician's checks that draws a page).
const QImage& drawnAsSeen(const ControlHost& host);
// Runs the event loop until no deferred send or request waits (no run-once timer of the editor's
// shared timers or of a window is armed) and what they brought has run: the state after a
// window's own requests and the instrument's answers, on any machine. The loop sleeps between
// events while a timer it found armed waits, so the wait costs the thread next to no work (a
// benchmark of the thread's work can settle). False when deferred work still waited after
// timeoutMs (a timer that arms itself again and again).
bool settle(int timeoutMs = 30000);
// Lets what a long loop held run (a close or a deletion of a window it held), then delivers the
// deletions asked for: a window closed with delete-on-close is gone afterwards.
void runHeldAndDeletions(int timeoutMs = 30000);

} // namespace testsupport
