#include "platform/Ending.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

int g_pair[2] = {-1, -1}; // [0] read in the event loop, [1] written by the signal handler
std::function<void(int)> g_handler;
QPointer<QSocketNotifier> g_notifier;
bool g_caught[NSIG] = {}; // the signals whose handler is ours

extern "C" void onEndSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Never blocks: the pair does not wait, and one byte waiting is enough.
    (void)!::write(g_pair[1], &number, 1);
    errno = saved;
}

void defaultActions()
{
    for (int signal : kEndSignals)
        if (g_caught[signal]) {
            struct sigaction action {};
            action.sa_handler = SIG_DFL;
            sigemptyset(&action.sa_mask);
            ::sigaction(signal, &action, nullptr);
            g_caught[signal] = false;
        }
}

void requestsArrived()
{
    int first = 0;
    unsigned char number = 0;
    while (::read(g_pair[0], &number, 1) == 1)
        if (!first)
            first = number;
    if (!first || !g_handler)
        return;
    // A second request ends the process at once.
    defaultActions();
    const std::function<void(int)> handler = g_handler;
    handler(first);
}

class UnplannedExit {
public:
    ~UnplannedExit()
    {
        if (!routine_)
            return;
        const std::function<void()> routine = std::move(routine_);
        routine_ = {};
        try {
            routine();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "at the exit: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "at the exit: an unknown failure\n");
        }
    }
    std::function<void()> routine_;
};

UnplannedExit& unplannedExit()
{
    thread_local UnplannedExit guard;
    return guard;
}

} // namespace

void watchEndRequests(std::function<void(int signal)> handler)
{
    defaultActions();
    g_handler = std::move(handler);
    if (!g_handler) {
        delete g_notifier.data();
        return;
    }
    if (g_pair[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pair) != 0) {
        g_pair[0] = g_pair[1] = -1;
        std::perror("the requests to end cannot be heard");
        return;
    }
    if (!g_notifier) {
        g_notifier = new QSocketNotifier(g_pair[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(g_notifier.data(), &QSocketNotifier::activated, g_notifier.data(), [] { requestsArrived(); });
    }
    for (int signal : kEndSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        g_caught[signal] = ::sigaction(signal, &action, nullptr) == 0;
    }
}

void runAtUnplannedExit(std::function<void()> routine) { unplannedExit().routine_ = std::move(routine); }

} // namespace platform
