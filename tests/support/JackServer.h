#pragma once
// A JACK server of the test's own: `jackd` with its dummy back end (no sound device), under a
// server name no other running server has, started as an ordinary child process and always stopped
// again, by stop(), by the destructor, or (should the test program die) by the kernel: the
// child is tied to its parent's life. While it runs, JACK_DEFAULT_SERVER names it, so every JACK
// client this process opens (RtMidi's included) joins it. Test programs running side by side
// take turns: one such server at a time.
#include <atomic>
#include <string>
#include <sys/types.h>

namespace testsupport {

class JackServer {
public:
    JackServer() = default;
    ~JackServer();
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    // Starts the server and waits until it takes clients (a few seconds at most). False, with
    // failure() saying why, when it cannot start here.
    bool start();
    // Stops the server and waits for it to end; the clients it had are left without a server.
    void stop();

    bool running() const { return pid_ > 0; }
    const std::string& failure() const { return failure_; }
    const std::string& name() const { return name_; }

private:
    static constexpr int kNames = 6;
    bool launch(const std::string& exe, const std::string& name);
    void releaseName();
    bool takeTurn();
    void restoreDefaultServer();
    std::string lastOutput() const;

    pid_t pid_ = -1;
    int lockFd_ = -1;
    int turnFd_ = -1;
    std::string name_;
    std::string logPath_;
    std::string failure_;
    std::string previousServer_;
    bool hadPreviousServer_ = false;
};

// Counts the xruns of the JACK server in use while it lives: periods the graph did not finish in
// time. A non-realtime test server on a loaded machine has them, and in such a period JACK itself
// loses what a late client should have read. It also counts the periods, so that a test can tell
// when what was on its way at the last xrun can no longer come.
class XrunCount {
public:
    XrunCount();
    ~XrunCount();
    XrunCount(const XrunCount&) = delete;
    XrunCount& operator=(const XrunCount&) = delete;
    int count() const { return count_.load(); }
    // The periods that have run since the last xrun (since the count began when there was none).
    int periodsSinceLastXrun() const { return periods_.load() - periodsAtXrun_.load(); }

private:
    void* client_ = nullptr;
    std::atomic<int> count_{0}, periods_{0}, periodsAtXrun_{0};
};

} // namespace testsupport
