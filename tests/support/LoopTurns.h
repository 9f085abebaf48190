#pragma once
// How many turns of the event loop a piece of work gives: the work runs with yielding on while a
// timer due at once counts each turn it is given.
#include "platform/EventLoop.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace testsupport {

inline int turnsDuring(const std::function<void()>& work)
{
    QTimer ticker;
    ticker.setInterval(0);
    int turns = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
    platform::setYieldEnabled(true);
    ticker.start();
    work();
    ticker.stop();
    platform::setYieldEnabled(false);
    return turns;
}

} // namespace testsupport
