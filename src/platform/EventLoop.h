#pragma once
// Yielding to the event loop from inside a long loop, so windows repaint and timers run while
// a bank is worked through. Only one long loop may yield at a time: a second one started while
// the first is yielding is refused (beginLongLoop answers false). User input is not processed,
// and work that must not run in the middle of a loop (MIDI input, which may walk the same store)
// waits: it is held, in arrival order, and runs on the turn of the event loop after the loop ended.
// A window's close that a turn delivers (the window system's close is no user input, and a timer
// may ask for one; a turn is a yield, or the own loop of a box opened while the loop runs) waits
// too: the window stays, with all it owns, while the loop still uses it, and is closed (its own
// close(), handler and delete-on-close as ever) as soon as the loop has ended, in the order the
// closes were asked for, when it still exists. A window shown while the loop runs and the active
// modal window (a box a turn runs) close at once.
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

class LongLoop {
public:
    LongLoop();
    ~LongLoop();
    LongLoop(const LongLoop&) = delete;
    LongLoop& operator=(const LongLoop&) = delete;
    // False when another long loop is already running; the caller must not start its loop.
    bool accepted() const { return accepted_; }
    // Processes paint and timer events once.
    void yield();
    // As many turns in a row (one for each of that many IDs a pass has passed); with yielding
    // off, one test instead of a call for each.
    void yield(int64_t times);

private:
    bool accepted_;
};

// The turns one pass of a longer piece of work gives: through the long loop the work runs in
// when it was given one, else through a long loop of the pass's own.
class LoopTurns {
public:
    explicit LoopTurns(LongLoop* running) : loop_(running ? running : &own_.emplace()) {}
    void yield() { loop_->yield(); }

private:
    std::optional<LongLoop> own_;
    LongLoop* loop_;
};

// Lends a long loop to the passes a piece of work calls for the length of a scope: the slot
// keeps the loop it was given, or holds one of the scope's own until the scope ends (a long loop
// of each pass's own would be refused inside another, and the passes would run without a turn).
class LentLoop {
public:
    explicit LentLoop(LongLoop*& slot) : slot_(slot), before_(slot)
    {
        if (!slot_)
            slot_ = &own_.emplace();
    }
    ~LentLoop() { slot_ = before_; }
    LentLoop(const LentLoop&) = delete;
    LentLoop& operator=(const LentLoop&) = delete;

private:
    LongLoop*& slot_;
    LongLoop* before_;
    std::optional<LongLoop> own_;
};

// Tests turn yielding off so loops run straight through.
void setYieldEnabled(bool enabled);
bool yieldEnabled();
bool longLoopRunning();

// True while a long loop is yielding, or held work from an earlier one has not run yet: code that
// must keep its order with held work holds its own too.
bool mustHold();
// Holds code until the long loop has ended; held code runs in the order it was held.
void holdUntilLongLoopEnds(std::function<void()> code);
// How much held code waits (tests).
int heldCount();

} // namespace platform
