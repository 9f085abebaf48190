#pragma once
// The small modal "Receiving" window that stands while one transfer with the instrument runs (a
// transfer of the FX chain being edited, a part of the edited multi): a status line, a give-up
// time that every new status restarts, and closing by a click anywhere or Escape. A window on it
// says what ending means (finish) and what a silent instrument leads to (gaveUp). The give-up
// time is the window's wait on the run watchdog (RunWatchdog.h).
#include "midi/RunWatchdog.h"

#include <QDialog>

#include <string>

class QLabel;

class ReceivingWindow : public QDialog {
public:
    ReceivingWindow();

    QLabel* Stat = nullptr;

    std::string status() const;
    // The status line; while the give-up time runs, a new status restarts it (the instrument
    // answers).
    void setStatus(const std::string& text);
    // As it comes up the window stands for the window the transfer was started from: the window
    // system keeps that window, and this one above it, over a window clicked behind while it is up.
    void setVisible(bool visible) override;

protected:
    void startGiveUp(int ms);
    void stopGiveUp();
    bool givingUp() const { return giveUp_.waiting(); }
    // The transfer has ended: the receive dispatcher's run kind is none again, and the window
    // goes on the next turn of the event loop (the dispatcher that ended it may still be working
    // with it). The window has already left its single-window slot.
    void goAway();
    // The give-up time ran out without a new status; left: whether the instrument said nothing at
    // all meanwhile, or other things (then it is there, and no silence is blamed).
    virtual void gaveUp(RunWatchdog::Left left) = 0;
    // Every way of closing (a click, Escape, the close event) ends here.
    virtual void finish() = 0;

    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    RunWatchdog::Run giveUp_{RunWatchdog::Kind::Window, 1, [this](RunWatchdog::Left left) { gaveUp(left); }};
    int giveUpMs_ = 0;
};
