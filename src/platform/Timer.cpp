/*
 * Wraps a QTimer whose ticks go through fire(), which also runs the action when called directly,
 * whatever the mode.
 */
#include "platform/Timer.h"

#include "platform/Exceptions.h"

namespace platform {

Timer::Timer(QObject* parent, int periodMs, Mode mode) : QObject(parent), period_(periodMs)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
    setMode(mode);
}

void Timer::setPeriod(int ms)
{
    period_ = ms;
    if (timer_.isActive())
        timer_.start(period_);
}

void Timer::setMode(Mode mode)
{
    mode_ = mode;
    timer_.stop();
    if (mode == Mode::Off)
        return;
    timer_.setSingleShot(mode == Mode::Single);
    timer_.start(period_);
}

void Timer::fire()
{
    // Turned off before the action runs, so an action that calls setMode(Mode::Single) to re-arm
    // is not undone afterwards.
    if (mode_ == Mode::Single) {
        mode_ = Mode::Off;
        timer_.stop();
    }
    if (action_)
        guardEvent("timer", action_);
}

} // namespace platform
