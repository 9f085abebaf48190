#include "platform/Ending.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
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

// ---- the fatal ends ----------------------------------------------------------------------------

struct FatalSignal {
    int signal;
    const char* name;
};
constexpr FatalSignal kFatalSignals[] = {{SIGSEGV, "segmentation fault"},
                                         {SIGBUS, "bus error"},
                                         {SIGFPE, "arithmetic fault"},
                                         {SIGILL, "illegal instruction"},
                                         {SIGABRT, "abort"}};
constexpr int kSilentSignals[] = {SIGPIPE, SIGXFSZ};
constexpr std::size_t kFatalLineSize = 96;
constexpr std::size_t kFatalFiles = 4;

// Each signal's lines, made before any fault: the handler only writes them.
struct FatalLines {
    char file[kFatalLineSize] = {};       // the line a file gets
    char output[kFatalLineSize * 2] = {}; // the line the error output gets
    std::size_t fileLength = 0, outputLength = 0;
};
FatalLines g_fatalLines[std::size(kFatalSignals)];
std::atomic<int> g_fatalFiles[kFatalFiles] = {-1, -1, -1, -1};
std::atomic<bool> g_fatalWatched{false};
// Where the handler runs when the fault is the stack's own end (a recursion without end).
alignas(16) char g_fatalStack[64 * 1024];

void writeAllNow(int fd, const char* text, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

extern "C" void onFatalSignal(int signal)
{
    // The system's own end of it follows (the default action, a core dump where they are on);
    // taken back first, a fault while the lines are written ends the process too.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        if (kFatalSignals[i].signal != signal)
            continue;
        const FatalLines& lines = g_fatalLines[i];
        writeAllNow(STDERR_FILENO, lines.output, lines.outputLength);
        for (std::atomic<int>& file : g_fatalFiles) {
            const int fd = file.load();
            if (fd >= 0 && ::lseek(fd, 0, SEEK_END) >= 0)
                writeAllNow(fd, lines.file, lines.fileLength);
        }
    }
    ::raise(signal);
}

// SIGPIPE and SIGXFSZ: nothing to do, the write that raised them fails with EPIPE or EFBIG.
extern "C" void onSilentSignal(int) {}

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

void sayFatalEnds()
{
    if (g_fatalWatched.exchange(true))
        return;
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        const FatalSignal& f = kFatalSignals[i];
        FatalLines& lines = g_fatalLines[i];
        const int file = std::snprintf(lines.file, sizeof lines.file, "%s%s, signal %d\n", kFatalEndLine, f.name, f.signal);
        lines.fileLength = file > 0 ? std::min<std::size_t>(std::size_t(file), sizeof lines.file - 1) : 0;
        const int output = std::snprintf(lines.output, sizeof lines.output,
                                         "The Vorlan Editor %s%s, signal %d; what it had not saved is lost.\n",
                                         kFatalEndLine, f.name, f.signal);
        lines.outputLength = output > 0 ? std::min<std::size_t>(std::size_t(output), sizeof lines.output - 1) : 0;
    }
    // The handler's own stack, unless one is set already (a sanitizer's).
    stack_t before {};
    if (::sigaltstack(nullptr, &before) == 0 && (before.ss_flags & SS_DISABLE)) {
        stack_t stack {};
        stack.ss_sp = g_fatalStack;
        stack.ss_size = sizeof g_fatalStack;
        ::sigaltstack(&stack, nullptr);
    }
    for (const FatalSignal& f : kFatalSignals) {
        struct sigaction was {};
        if (::sigaction(f.signal, nullptr, &was) != 0 || was.sa_handler != SIG_DFL || (was.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_NODEFER | SA_ONSTACK;
        ::sigaction(f.signal, &action, nullptr);
    }
    // Caught by a handler that does nothing rather than ignored: the write that raised the signal
    // fails all the same, and a program the editor starts (the web browser of the help pages, a
    // helper a library starts) begins with the default action, as the system resets a caught
    // signal at exec but keeps an ignored one ignored.
    for (int signal : kSilentSignals) {
        struct sigaction was {};
        if (::sigaction(signal, nullptr, &was) != 0 || was.sa_handler != SIG_DFL || (was.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction action {};
        action.sa_handler = onSilentSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

void noteFatalEndIn(int fd)
{
    if (fd < 0)
        return;
    for (std::atomic<int>& file : g_fatalFiles) {
        int free = -1;
        if (file.compare_exchange_strong(free, fd))
            return;
    }
}

void forgetFatalEndIn(int fd)
{
    if (fd < 0)
        return;
    for (std::atomic<int>& file : g_fatalFiles) {
        int held = fd;
        file.compare_exchange_strong(held, -1);
    }
}

} // namespace platform
