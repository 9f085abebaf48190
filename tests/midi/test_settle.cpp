// The tests' wait for the editor's deferred work (settle): a run-once timer armed is waited out
// with the event loop asleep between events, not by a look at every window's timers once a
// millisecond (which made the wait cost the waiting thread about as much work as its length).
#include "midi/ClockWin.h"
#include "platform/Timer.h"
#include "support/TestEnvironment.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

TEST(Settle, WaitsOutAnArmedTimerAsleepBetweenEvents)
{
    // A grid's double-click timer (500 ms), armed as every click on a list arms it.
    platform::Timer& timer = *ClockWin::instance().TW_Cancel_DnlCick;
    timer.setMode(platform::Timer::Mode::Single);
    int wakes = 0;
    const QMetaObject::Connection counted =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&wakes] { ++wakes; });
    QElapsedTimer waited;
    waited.start();
    const bool settled = testsupport::settle();
    const qint64 ms = waited.elapsed();
    QObject::disconnect(counted);
    ASSERT_TRUE(settled);
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Off);
    EXPECT_GE(ms, 400);
    // Asleep until the next event: a wake every 20 ms at most (about 25 in the timer's period),
    // where turning the loop once a millisecond woke it some 500 times.
    EXPECT_LT(wakes, 150) << "over " << ms << " ms";
}
