#include "platform/EventLoop.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>

namespace platform {

namespace {
bool g_yieldEnabled = true;
bool g_running = false;
bool g_yielding = false;
bool g_releaseScheduled = false;
std::deque<std::function<void()>>& held()
{
    static std::deque<std::function<void()>> queue;
    return queue;
}

void runHeld()
{
    g_releaseScheduled = false;
    // A held message may start a loop of its own; what is left waits for that one to end.
    while (!held().empty() && !g_running) {
        std::function<void()> code = std::move(held().front());
        held().pop_front();
        guardEvent("held input", code);
    }
}

void scheduleRelease()
{
    if (held().empty() || g_releaseScheduled)
        return;
    if (!QCoreApplication::instance()) {
        runHeld();
        return;
    }
    g_releaseScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { runHeld(); });
}
} // namespace

LongLoop::LongLoop() : accepted_(!g_running)
{
    if (accepted_)
        g_running = true;
}

LongLoop::~LongLoop()
{
    if (!accepted_)
        return;
    g_running = false;
    scheduleRelease();
}

void LongLoop::yield()
{
    if (!accepted_ || !g_yieldEnabled || !QCoreApplication::instance())
        return;
    g_yielding = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    g_yielding = false;
}

void setYieldEnabled(bool enabled) { g_yieldEnabled = enabled; }
bool yieldEnabled() { return g_yieldEnabled; }
bool longLoopRunning() { return g_running; }

bool mustHold() { return g_yielding || !held().empty(); }

void holdUntilLongLoopEnds(std::function<void()> code)
{
    held().push_back(std::move(code));
    if (!g_running)
        scheduleRelease();
}

int heldCount() { return int(held().size()); }

} // namespace platform
