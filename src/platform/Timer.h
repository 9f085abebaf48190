#pragma once
// A timer with the three modes the editor's windows use: off, run once (fires once after one
// period, then turns itself off) and repeating. The action runs on the user-interface thread
// inside guardEvent.
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Off, Single, Multiple };

    explicit Timer(QObject* parent = nullptr, int periodMs = 1000, Mode mode = Mode::Off);

    void setAction(std::function<void()> action) { action_ = std::move(action); }
    void setPeriod(int ms);
    int period() const { return period_; }
    // Setting the mode (re)starts the timer from now, as arming a timer does.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    // Runs the action now, as a tick would (tests use it to step timers).
    void fire();

private:
    QTimer timer_;
    std::function<void()> action_;
    int period_;
    Mode mode_ = Mode::Off;
};

} // namespace platform
