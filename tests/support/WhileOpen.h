#pragma once
// Runs a body on a modal dialog once it is shown; the call that opens the dialog returns after
// the body has closed it. A dialog the body leaves open is closed, and that is a failure.
// Dialog is a single-instance window with existing() and reject().
#include <QObject>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace testsupport {

template <class Dialog>
class WhileOpen {
public:
    explicit WhileOpen(std::function<void(Dialog&)> body) : body_(std::move(body)) { arm(); }
    bool ran() const { return ran_; }

private:
    void arm()
    {
        QTimer::singleShot(0, &context_, [this] {
            Dialog* d = Dialog::existing();
            if (!d || !d->isVisible()) {
                // The dialog is looked for on each turn of the event loop for a while.
                if (++tries_ < 400)
                    arm();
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
    int tries_ = 0;
};

} // namespace testsupport
