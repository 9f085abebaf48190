#pragma once
// The computer-keyboard player's status strip: one line of cyan text on dark grey in the middle
// of the screen, closing itself one second after the last status. While it is up it has the
// keyboard and hands every key to the player, Escape closing it; when it goes, the window the user
// played in gets the keyboard back.
#include "platform/SingleWindow.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>

class QLabel;

class StatWin : public QWidget, public SingleWindow<StatWin> {
    friend class SingleWindow<StatWin>;

public:
    static constexpr int kWidth = 275, kHeight = 20;
    // Shows the text (making the window when needed) and restarts the one-second close.
    static void showStatus(const std::string& text);
    QLabel* Stat() const { return stat_; }
    QTimer& Timer1() { return timer_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;

private:
    StatWin();
    QLabel* stat_ = nullptr;
    QTimer timer_;
    QPointer<QWidget> returnTo_;
};
