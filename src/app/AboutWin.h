#pragma once
// The About window: the splash picture with the editor's version, and on it a small area in which
// the credits scroll upward without end (one pixel every 120 ms, drawn off-screen and repainted
// alone). It opens from Help -> About and closes on a click, on Escape or Ctrl+W, and 100 ms
// after another window takes the focus.
#include "platform/SingleWindow.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
namespace platform {
class Timer;
}

class AboutWin : public QWidget, public SingleWindow<AboutWin> {
    friend class SingleWindow<AboutWin>;

public:
    static constexpr int kWidth = 509, kHeight = 359;
    // The credits area (Credlab) inside the window, with its caption above it: the free place at
    // the right of the splash picture, beside the title and above the wave. It reaches past the
    // picture's right edge, where the window cuts it.
    static constexpr QRect kCredits{367, 116, 166, 138};
    static constexpr int kTickMs = 120, kCloseMs = 100;

    // Shows the window modelessly (made on first use) in the middle of the screen.
    static void ShowMe();
    // The credit lines after the empty first entry.
    static const std::vector<std::string>& creditLines();

    ~AboutWin() override;

    // One scroll step: renders the credits at the offset g3, repaints their area, moves on.
    void Timer2_Action();

    std::vector<std::string> NSS{""};
    int64_t g3 = 0;
    QImage P;
    QLabel* Regfff = nullptr;
    QLabel* VerLab = nullptr;
    QLabel* Footer1 = nullptr;
    QLabel* Footer2 = nullptr;
    platform::Timer* Timer2 = nullptr;
    platform::Timer* TimerClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    AboutWin();
    void Event_Open();
    QImage backdrop_;
};
