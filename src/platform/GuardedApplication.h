#pragma once
// The application object every program of the editor runs on (the editor and the test
// programs). Its event delivery is the one event guard: a failure that escapes any event
// handler (widget event, timer, queued call, signal handler reached from an event) is handed to
// the failure hook, and when the hook answers true the failure is dropped, logged and counted,
// and the application goes on. Without a hook the answer is true.
//
// The editor's failure hook is App::Event_UnhandledException, which logs the failure and
// answers true, so the application goes on.
#include <QApplication>

#include <exception>
#include <functional>

namespace platform {

// Answers whether the application goes on after a failure no handler caught.
using FailureHook = std::function<bool(const std::exception& error)>;
void setFailureHook(FailureHook hook);
// Runs the hook (or the default answer) for a failure; counts it as dropped when it answers true.
bool failureReachedTop(const std::exception& error);

// Its end (the destructor, before Qt's application object goes) runs the releases registered with
// platform::atApplicationEnd (ApplicationEnd.h).
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    ~GuardedApplication() override;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
