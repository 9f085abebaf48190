#pragma once
// Runs a body on a modal dialog once it is shown; the call that opens the dialog returns after
// the body has closed it. A dialog the body leaves open is closed, and that is a failure.
// Dialog is a single-instance window with existing() and reject(). ShowWatch (below) tells
// whether a window was shown at all.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace testsupport {

template <class Dialog>
class WhileOpen {
public:
    explicit WhileOpen(std::function<void(Dialog&)> body) : body_(std::move(body))
    {
        since_.start();
        arm(0);
    }
    bool ran() const { return ran_; }

private:
    // The dialog is looked for on the next turn of the event loop, then every few milliseconds,
    // for as long as a busy machine may take to open it.
    static constexpr qint64 kLookMs = 30000;
    void arm(int ms)
    {
        QTimer::singleShot(ms, &context_, [this] {
            Dialog* d = Dialog::existing();
            if (!d || !d->isVisible()) {
                if (since_.elapsed() < kLookMs)
                    arm(5);
                return;
            }
            ran_ = true;
            body_(*d);
            if (Dialog* still = Dialog::existing(); still && still->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                still->reject();
            }
        });
    }
    std::function<void(Dialog&)> body_;
    QObject context_;
    bool ran_ = false;
    QElapsedTimer since_;
};

// Runs body once a window of kind Win is shown and sets `ran` (a modal one's wait keeps running
// meanwhile); unlike WhileOpen the body may leave the window open. The window is looked for every
// few milliseconds for as long as a busy machine may take to show it, while the test that asked
// runs and has not failed: a test that failed has left the scope of `ran` and of what the body
// refers to (or will leave it before the window could come), and a look that went on would reach
// them in its tear-down or in the next test.
template <class Win>
void whenShown(std::function<void(Win&)> body, bool& ran)
{
    QElapsedTimer since;
    since.start();
    struct Look {
        static void arm(std::function<void(Win&)> body, bool* ran, QElapsedTimer since)
        {
            const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
            QTimer::singleShot(5, [body, ran, since, test] {
                if (::testing::Test::HasFailure() || ::testing::UnitTest::GetInstance()->current_test_info() != test)
                    return;
                Win* w = Win::existing();
                if (!w || !w->isVisible()) {
                    if (since.elapsed() < 30000)
                        arm(body, ran, since);
                    return;
                }
                *ran = true;
                body(*w);
            });
        }
    };
    Look::arm(std::move(body), &ran, since);
}

} // namespace testsupport

namespace testsupport {

// Counts how often a window of class Window is shown while this watch lives: a wait for the
// instrument shows its window, so "it did not wait" is "nothing was shown", on any machine.
template <class Window>
class ShowWatch : public QObject {
public:
    ShowWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShowWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    int shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && dynamic_cast<Window*>(watched))
            ++shown_;
        return false;
    }

private:
    int shown_ = 0;
};

} // namespace testsupport
