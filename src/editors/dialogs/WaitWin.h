#pragma once
// The wait window: a small modal box without a title bar that shows one line ("Deleting Zone 3
// ...") while the instrument carries out a command the caller has just sent. It ends after the
// caller's period, or at once on a click, runs the follow-up of its code once and closes:
//   101  the multi window asks nothing on its next deactivation, and the current zone
//        (Declaration_Module::CUR_CHANNEL) of the edit multi is requested;
//   any other code (the layer commands pass 202) nothing.
// The wait never sleeps: it is a modal show that the window's one-shot timer ends.
#include <QDialog>
#include <QFont>

#include <cstdint>
#include <string>

namespace platform {
class Timer;
}

class WaitWin : public QDialog {
public:
    using Int = int64_t;
    static constexpr Int kRequestZone = 101, kNothing = 202;
    static constexpr int kWidth = 148, kHeight = 20;

    // Shows text modally for periodMs, then runs the follow-up of code; returns when closed.
    static void ShowWait(const std::string& text, Int code, int periodMs);
    // The multi's zone commands wait here (their MultiViews seam); run at start-up.
    static void install();
    // The window while one is shown, else nullptr.
    static WaitWin* existing();

    WaitWin(const std::string& text, Int code, int periodMs, QWidget* parent = nullptr);
    ~WaitWin() override;
    // The font the line is painted in: 12 pixels of base, narrower or a little smaller where the
    // line would not fit the box otherwise (a line that fits in none is elided).
    static QFont lineFont(const QString& line, const QFont& base);
    // Runs the follow-up (once) and closes the window.
    void ExecutFun();

    std::string Mess;
    Int Fun = 0;
    platform::Timer* Timer1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool done_ = false;
};
