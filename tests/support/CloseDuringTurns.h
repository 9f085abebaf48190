#pragma once
// Runs a piece of work with yielding on, as in the editor, while the first turn of the event loop
// it gives asks a window to close (as the window system or a timer may), and tells what became of
// the window: whether a turn came at all, whether the window was deleted while a long loop still
// ran, and whether it was gone once the work had ended and what the loops held and the deferred
// deletions had run.
#include "platform/EventLoop.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport {

struct CloseDuringTurns {
    bool asked = false;          // a turn came and asked the window to close
    bool deletedInALoop = false; // the window was deleted while a long loop ran
    bool gone = false;           // the window was deleted after the work
};

inline CloseDuringTurns closeDuringTurns(QWidget* window, const std::function<void()>& work)
{
    CloseDuringTurns result;
    QPointer<QWidget> watched(window);
    {
        // Both live only as long as this scope: nothing reaches `result` after it.
        QObject scope;
        QObject::connect(window, &QObject::destroyed, &scope,
                         [&result] { result.deletedInALoop = platform::longLoopRunning(); });
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            result.asked = true;
            if (watched)
                watched->close();
        });
        closer.start(0);
        struct Yielding {
            Yielding() { platform::setYieldEnabled(true); }
            ~Yielding() { platform::setYieldEnabled(false); }
        } yielding;
        work();
    }
    runHeldAndDeletions();
    result.gone = watched.isNull();
    return result;
}

} // namespace testsupport
