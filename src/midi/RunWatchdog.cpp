#include "midi/RunWatchdog.h"

#include "midi/ClockWin.h"
#include "midi/InstrumentPresence.h"
#include "platform/EventLoop.h"
#include "platform/Timer.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <map>
#include <vector>

namespace RunWatchdog {

namespace {

struct Entry {
    Kind kind;
    int waitMs;
    Unanswered unanswered;
    Run::Options options;
    QPointer<QObject> owner;
    QPointer<platform::Timer> timer;
    bool waiting = false;
    unsigned long heardAtWait = 0;
    // Counts the run's waits and answers: a check posted for one wait is void once the run has
    // waited again or been answered since.
    uint64_t turn = 0;
};

std::map<uint64_t, Entry>& runs()
{
    // Kept to the very end: runs held by objects that outlive every other static end after it.
    static auto* all = new std::map<uint64_t, Entry>;
    return *all;
}

uint64_t g_nextId = 1;

Entry* find(uint64_t id)
{
    const auto it = runs().find(id);
    return it == runs().end() ? nullptr : &it->second;
}

void stopTimer(Entry& e)
{
    if (e.timer)
        e.timer->setMode(platform::Timer::Mode::Off);
}

// The wait of run id, in its turn, is over unanswered: the run's action runs, told how.
void giveUp(uint64_t id, uint64_t turn)
{
    Entry* e = find(id);
    if (!e || !e->waiting || e->turn != turn)
        return;
    e->waiting = false;
    ++e->turn;
    stopTimer(*e);
    const Left left = InstrumentPresence::heardCount() == e->heardAtWait ? Left::Silent : Left::Unconfirmed;
    const Unanswered action = e->unanswered; // the action may end the run and with it the entry
    if (action)
        action(left);
}

// Run id's time ran out.
void ranOut(uint64_t id)
{
    Entry* e = find(id);
    if (!e || !e->waiting)
        return;
    if (e->options.holdsForLongLoops && platform::mustHold()) {
        // The answer may be held by a yielding long loop: it is taken once the loop ends, so the
        // wait starts again.
        e->timer->setMode(platform::Timer::Mode::Single);
        return;
    }
    // Judged behind what the event loop holds now: an answer posted before the time ran out is
    // taken first and ends the wait (a new turn), and the check then does nothing.
    QMetaObject::invokeMethod(
        &ClockWin::instance(), [id, turn = e->turn] { giveUp(id, turn); }, Qt::QueuedConnection);
}

} // namespace

Run::Run(Kind kind, int waitMs, Unanswered unanswered, Options options) : id_(g_nextId++)
{
    runs().emplace(id_, Entry{kind, waitMs, std::move(unanswered), options, options.owner, {}});
}

Run::~Run()
{
    Entry* e = find(id_);
    if (!e)
        return;
    delete e->timer.data();
    runs().erase(id_);
}

void Run::wait()
{
    Entry& e = runs().at(id_);
    if (e.options.ownedByTheHolder) {
        QObject* holder = &ClockWin::instance();
        if (e.timer && e.timer->parent() != holder)
            delete e.timer.data();
        e.owner = holder;
    }
    if (!e.timer) {
        e.timer = new platform::Timer(e.owner.data(), e.waitMs, platform::Timer::Mode::Off);
        e.timer->setAction([id = id_] { ranOut(id); });
    }
    e.waiting = true;
    ++e.turn;
    e.heardAtWait = InstrumentPresence::heardCount();
    e.timer->setPeriod(std::max(1, e.waitMs));
    e.timer->setMode(platform::Timer::Mode::Single);
}

void Run::wait(int waitMs)
{
    setWaitMs(waitMs);
    wait();
}

void Run::answered()
{
    Entry& e = runs().at(id_);
    stopTimer(e);
    if (!e.waiting)
        return;
    e.waiting = false;
    ++e.turn;
}

bool Run::waiting() const { return runs().at(id_).waiting; }
int Run::waitMs() const { return runs().at(id_).waitMs; }
void Run::setWaitMs(int waitMs) { runs().at(id_).waitMs = waitMs; }
const QObject* Run::timer() const { return runs().at(id_).timer.data(); }

int waitingCount(Kind kind)
{
    return int(std::count_if(runs().begin(), runs().end(),
                             [kind](const auto& r) { return r.second.waiting && r.second.kind == kind; }));
}

int expireNow(Kind kind)
{
    std::vector<std::pair<uint64_t, uint64_t>> due;
    for (const auto& [id, e] : runs())
        if (e.waiting && e.kind == kind)
            due.emplace_back(id, e.turn);
    for (const auto& [id, turn] : due)
        giveUp(id, turn);
    return int(due.size());
}

void stopAll()
{
    for (auto& [id, e] : runs()) {
        stopTimer(e);
        if (e.waiting) {
            e.waiting = false;
            ++e.turn;
        }
    }
}

} // namespace RunWatchdog
