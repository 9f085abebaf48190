#pragma once
// The one watchdog of every run that waits on the instrument, each with its own waiting time:
// the identity request and the dump requests (2.5 s from the first since the instrument was last
// heard, and for each sent meanwhile from the answer before it, InstrumentPresence), a receive
// run (4 s a request, FIFOClass) and the channel mixer's (1.5 s, asked again twice, Mix_Module),
// a send through the transmit spool with the resends after a
// write or a mode change (8 s a message, SpoolClass), a write waiting for its acknowledgement
// (3 s, PendingWrite), the object transfer's re-request (1 s, ClockWin::TimerRR), a delete's
// answer (3 s, ClockWin::DeleteWatch), and a transfer window's own give-up time (ProgressDialog,
// ReceivingWindow).
//
// A run holds a RunWatchdog::Run and tells it what it waits for: wait() as a message goes that
// the run needs the answer to (the wait counts from then, with the run's own waiting time),
// answered() once the answer came or the run ended. Only the watchdog decides that the
// instrument left a wait unanswered: then it stops the wait and calls the run's action, which
// stops the run and says where it stopped and what was not done. The action is told how the
// instrument left it: Silent when it said nothing at all since the wait began (the silence may
// be blamed), Unconfirmed when it said other things but not this run's answer (it is there: no
// silence is blamed).
//
// Each run's wait is its own: one run's answer, wait or stop never ends, restarts or hides
// another's, so two runs at once (a write's read-back and the zones' resend, a receive and a
// send) each end on their own answers.
//
// The time runs out only once the editor has taken what reached it by then: an action is run
// from the event loop after what was posted before it, so an answer a loaded machine delivers
// late is taken first. A run made with holdsForLongLoops also waits out a yielding long loop
// (an answer it holds restarts the wait).
//
// Every run's wait has its timer, made and kept by the watchdog. Tests end a wait with expireNow
// instead of waiting it out.
#include <cstdint>
#include <functional>
#include <string>

class QObject;

namespace RunWatchdog {

// What kind of run waits (tests end one kind's wait).
enum class Kind { Identity, Request, Receive, Mixer, Send, Write, Transfer, Delete, Window };

// How the instrument left the wait.
enum class Left {
    Silent,      // nothing of the instrument came in since the wait began
    Unconfirmed, // it said other things, but not the answer the run waits for
};

using Unanswered = std::function<void(Left)>;

class Run {
public:
    struct Options {
        // The wait also runs out only once a yielding long loop has ended.
        bool holdsForLongLoops = false;
        // What the wait belongs to: its timer is that object's child. The timer holder ClockWin
        // for a wait that is the editor's own deferred work, as the holder's one-shot timers are
        // (a wait for the editor to settle waits it out); a window for the window's own wait.
        QObject* owner = nullptr;
        // The wait belongs to the timer holder ClockWin as it is when the wait begins (made then
        // if there is none): a run that outlives one holder follows the next.
        bool ownedByTheHolder = false;
    };

    Run(Kind kind, int waitMs, Unanswered unanswered, Options options);
    Run(Kind kind, int waitMs, Unanswered unanswered) : Run(kind, waitMs, std::move(unanswered), Options{}) {}
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // A message went whose answer the run needs: the wait runs from now (a wait that was
    // running starts again).
    void wait();
    // The same with another waiting time from now on.
    void wait(int waitMs);
    // The answer came, or the run ended: the run no longer waits.
    void answered();
    bool waiting() const;
    int waitMs() const;
    void setWaitMs(int waitMs);
    // The timer that counts the wait (null before the first wait).
    const QObject* timer() const;

private:
    uint64_t id_;
};

// How many runs of kind wait now.
int waitingCount(Kind kind);
// Tests: every run of kind that waits is left unanswered now, as if its time had run out (the
// actions run at once, told how the instrument left them); returns how many.
int expireNow(Kind kind);
// Stops every wait (tests; a restart): no action runs.
void stopAll();

} // namespace RunWatchdog
