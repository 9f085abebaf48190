/*
 * Wraps Qt's event delivery so that a failure escaping a handler goes to one replaceable hook,
 * whose answer decides between dropping it and throwing it on.
 */
#include "platform/GuardedApplication.h"

#include "platform/ApplicationEnd.h"
#include "platform/Exceptions.h"

#include <QtGlobal>

#include <stdexcept>

namespace platform {

namespace {
FailureHook& hook()
{
    // Made at the first call, so a hook can be set before the application object exists.
    static FailureHook h;
    return h;
}
} // namespace

void setFailureHook(FailureHook h) { hook() = std::move(h); }

bool failureReachedTop(const std::exception& error)
{
    const bool goOn = hook() ? hook()(error) : true;
    if (goOn)
        noteDroppedFailure("event", error.what());
    return goOn;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

GuardedApplication::~GuardedApplication() { releaseAtApplicationEnd(); }

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (!failureReachedTop(e))
            throw;
    } catch (...) {
        // The hook takes a std::exception, so it sees anything else thrown as this one; when it
        // answers false, the bare throw still passes on the original object.
        const std::runtime_error unknown("unknown failure");
        if (!failureReachedTop(unknown))
            throw;
    }
    // Reached only after a dropped failure: the event counts as not handled.
    return false;
}

} // namespace platform
