#pragma once
// Runs a body on a modal dialog once it is shown; the call that opens the dialog returns after
// the body has closed it. A dialog the body leaves open is closed, and that is a failure that
// names the dialog. Dialog is a single-instance window with existing() and reject(). ShowWatch
// (below) tells whether a window was shown at all.
//
// Neither look lets a failed test wait on a window: what it finds once the test has failed (or
// what its body left open on a failure) is closed, a modal window's loop ends with it, and the
// failure names the window, so the test ends at once instead of at ctest's timeout.
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

namespace testsupport {

// A class's name as the source spells it ("WritePRG"), for what a failure says.
inline std::string demangledName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
template <class Win>
std::string windowKindName()
{
    return demangledName(typeid(Win));
}

// Closes a window a look found: a dialog is rejected (which ends its loop), any other window
// closed; one that stays up after a rejection is closed too.
inline void closeFoundWindow(QWidget& w)
{
    QPointer<QWidget> guard(&w);
    if (auto* dialog = qobject_cast<QDialog*>(&w))
        dialog->reject();
    if (guard && guard->isVisible())
        guard->close();
}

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
                ADD_FAILURE() << "the " << windowKindName<Dialog>() << " dialog was left open";
                still->reject();
                if (Dialog* after = Dialog::existing(); after && after->isVisible())
                    after->close();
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
// runs: a test that has ended has left the scope of `ran` and of what the body refers to, and a
// look that went on would reach them in the next test. A window that shows once the test has
// failed is closed without the body (whose scope the failure may have left), and so is the window
// a body that failed leaves open; either is a failure that names the window.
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
                if (::testing::UnitTest::GetInstance()->current_test_info() != test)
                    return;
                Win* w = Win::existing();
                if (!w || !w->isVisible()) {
                    if (since.elapsed() < 30000)
                        arm(body, ran, since);
                    return;
                }
                if (::testing::Test::HasFailure()) {
                    ADD_FAILURE() << "the " << windowKindName<Win>()
                                  << " the test waited for showed after it had failed, and was closed unanswered";
                    closeFoundWindow(*w);
                    return;
                }
                *ran = true;
                QPointer<Win> shown(w);
                body(*w);
                if (::testing::Test::HasFailure() && shown && shown->isVisible()) {
                    ADD_FAILURE() << "the " << windowKindName<Win>() << " was left open by a body that failed, and was closed";
                    closeFoundWindow(*shown);
                }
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
