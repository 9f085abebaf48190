#include "platform/EventLoop.h"

#include "platform/Exceptions.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <vector>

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

// While a loop runs: closes of windows that were there before it that a turn delivers (its yields,
// or the own loop of a box opened meanwhile) are held, in the order asked.
class CloseWait : public QObject {
public:
    CloseWait() : level_(QThread::currentThread()->loopLevel()) {}
    std::vector<QPointer<QWidget>> held, heldDeletions;
    int level() const { return level_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(receiver);
        if (!w->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            if (!contains(opened_, w))
                opened_.emplace_back(w);
            return false;
        }
        const bool close = event->type() == QEvent::Close, deletion = event->type() == QEvent::DeferredDelete;
        if ((!close && !deletion) || (!g_yielding && QThread::currentThread()->loopLevel() <= level_) ||
            w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip ||
            w == QApplication::activeModalWidget() || contains(opened_, w))
            return false;
        // A window closed before the loop, or once an earlier loop of the same handler ended, is
        // deleted after this loop too.
        std::vector<QPointer<QWidget>>& list = close ? held : heldDeletions;
        if (!contains(list, w))
            list.emplace_back(w);
        event->ignore();
        return true;
    }

private:
    static bool contains(const std::vector<QPointer<QWidget>>& list, const QWidget* w)
    {
        return std::any_of(list.begin(), list.end(), [w](const QPointer<QWidget>& p) { return p == w; });
    }
    int level_; // of the event loop the long loop runs in
    std::vector<QPointer<QWidget>> opened_; // shown while the loop runs
};
CloseWait* g_closeWait = nullptr;

// Deletes a window whose deletion a loop held, in the event loop the long loop ran in: a box or
// a menu the handler opens after its loops runs a loop of its own, and the window (maybe the
// box's parent, or the handler's own) waits until that has returned.
void deleteInLoopOf(const QPointer<QWidget>& w, int level)
{
    if (!w)
        return;
    if (QThread::currentThread()->loopLevel() <= level) {
        delete w.data();
        return;
    }
    QTimer::singleShot(50, QCoreApplication::instance(),
                       [w, level] { holdUntilLongLoopEnds([w, level] { deleteInLoopOf(w, level); }); });
}

void closeHeldWindows()
{
    if (!g_closeWait)
        return;
    const std::vector<QPointer<QWidget>> windows = std::move(g_closeWait->held);
    const std::vector<QPointer<QWidget>> deletions = std::move(g_closeWait->heldDeletions);
    const int level = g_closeWait->level();
    delete g_closeWait; // no longer filters
    g_closeWait = nullptr;
    // A deletion held is not asked for again (the object counts as asked, and a second request
    // would be dropped): it is carried out with the held input, on the turn of the event loop after
    // the loop ended, once back in the event loop the long loop ran in.
    for (const QPointer<QWidget>& w : deletions)
        if (w)
            held().push_back([w, level] { deleteInLoopOf(w, level); });
    for (const QPointer<QWidget>& w : windows)
        if (w)
            guardEvent("held close", [&w] { w->close(); });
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
    if (!accepted_)
        return;
    g_running = true;
    if (g_yieldEnabled && QCoreApplication::instance()) {
        g_closeWait = new CloseWait;
        QCoreApplication::instance()->installEventFilter(g_closeWait);
    }
}

LongLoop::~LongLoop()
{
    if (!accepted_)
        return;
    g_running = false;
    closeHeldWindows();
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

void LongLoop::yield(int64_t times)
{
    if (!accepted_ || !g_yieldEnabled || !QCoreApplication::instance())
        return;
    for (int64_t k = 0; k < times; ++k)
        yield();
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
