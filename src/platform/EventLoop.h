#pragma once
// Yielding to the event loop from inside a long loop, so windows repaint and timers run while
// a bank is worked through. Only one long loop may yield at a time: a second one started while
// the first is yielding is refused (beginLongLoop answers false). User input is not processed.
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

private:
    bool accepted_;
};

// Tests turn yielding off so loops run straight through.
void setYieldEnabled(bool enabled);
bool longLoopRunning();

} // namespace platform
