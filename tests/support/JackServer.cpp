#include "support/JackServer.h"

#include "platform/JackSupport.h"

#ifdef VORLAN_HAVE_JACK
#include <jack/jack.h>
#endif

#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

bool exited(pid_t pid, int* status)
{
    pid_t r = ::waitpid(pid, status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
}

} // namespace

JackServer::~JackServer()
{
    stop();
    if (turnFd_ >= 0)
        ::close(turnFd_);
}

bool JackServer::takeTurn()
{
    // Servers started side by side by several test programs at once turn clients away and lose
    // messages now and then, so the test programs take turns: one JACK server of theirs at a
    // time, held for the life of this object (the lock goes when its holder ends, however).
    if (turnFd_ >= 0)
        return true;
    const std::string path = QDir::tempPath().toStdString() + "/vorlan-jack-tests.lock";
    int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::close(fd);
            return false;
        }
        QThread::msleep(25);
    }
    turnFd_ = fd;
    return true;
}

bool JackServer::start()
{
    stop();
    failure_.clear();
    if (!platform::jack::compiledIn()) {
        failure_ = "this build has no JACK library";
        return false;
    }
    const QString jackd = QStandardPaths::findExecutable("jackd");
    if (jackd.isEmpty()) {
        failure_ = "jackd is not installed (Debian package jackd2)";
        return false;
    }
    if (!takeTurn()) {
        failure_ = "another test program held the JACK test servers for two minutes";
        return false;
    }
    const char* previous = std::getenv("JACK_DEFAULT_SERVER");
    hadPreviousServer_ = previous != nullptr;
    previousServer_ = previous ? previous : "";
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    // JACK keeps a table of at most eight running servers by name, and a server that was killed
    // leaves its entry behind until a server of the same name starts again. So the names come
    // from a small fixed set, tried in turn: tests running side by side take different ones, and
    // entries left by killed servers are taken over instead of filling the table.
    for (int n = 1; n <= kNames; ++n) {
        if (launch(jackd.toStdString(), "vorlan-test-" + std::to_string(n)))
            return true;
        if (failure_.find("already active") == std::string::npos && failure_.find("in use") == std::string::npos)
            break; // not a name clash: another name would fail the same way
    }
    restoreDefaultServer();
    if (!logPath_.empty())
        ::unlink(logPath_.c_str());
    logPath_.clear();
    return false;
}

bool JackServer::launch(const std::string& exe, const std::string& name)
{
    if (!logPath_.empty())
        ::unlink(logPath_.c_str()); // the log of an earlier attempt
    logPath_.clear();
    // Test programs running side by side each hold the lock of the name they use, for as long
    // as they use it (the lock goes when the holder ends, however it ends).
    releaseName();
    const std::string lock = QDir::tempPath().toStdString() + "/" + name + ".lock";
    lockFd_ = ::open(lock.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        releaseName();
        failure_ = "the server name " + name + " is in use by another test";
        return false;
    }
    name_ = name;
    ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    std::string why;
    if (platform::jack::serverRunning(&why)) {
        releaseName();
        failure_ = "a server named " + name_ + " is already active";
        return false;
    }
    logPath_ = QDir::tempPath().toStdString() + "/" + name_ + "-" + std::to_string(::getpid()) + ".log";
    // Everything the child needs is made before the fork: after it only plain system calls run.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("JACK_NO_AUDIO_RESERVATION=", 0) != 0)
            env.emplace_back(*e);
    env.emplace_back("JACK_NO_AUDIO_RESERVATION=1"); // no D-Bus device reservation
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {exe, "--no-realtime", "-n", name_, "-d", "dummy", "-r", "48000", "-p", "1024"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid < 0) {
        failure_ = "fork failed";
        return false;
    }
    if (pid == 0) {
        // The child ends with its parent, whatever becomes of the parent; SIGTERM lets it take
        // its name out of JACK's table of servers.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        int fd = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        ::execve(exe.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    pid_ = pid;

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (exited(pid_, &status)) {
            pid_ = -1;
            releaseName();
            failure_ = "jackd ended at start: " + lastOutput();
            return false;
        }
        if (platform::jack::serverRunning(&why)) {
            // A server of this name answers; it is ours only if our child still runs (one that
            // lost the name to another ends at once).
            QThread::msleep(30);
            if (!exited(pid_, &status))
                return true;
            pid_ = -1;
            releaseName();
            failure_ = "jackd ended at start: " + lastOutput();
            return false;
        }
        QThread::msleep(15);
    }
    stop();
    failure_ = "jackd did not take clients within 5 s: " + lastOutput();
    return false;
}

void JackServer::releaseName()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
    lockFd_ = -1;
}

void JackServer::restoreDefaultServer()
{
    if (hadPreviousServer_)
        ::setenv("JACK_DEFAULT_SERVER", previousServer_.c_str(), 1);
    else
        ::unsetenv("JACK_DEFAULT_SERVER");
}

void JackServer::stop()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!exited(pid_, &status) && std::chrono::steady_clock::now() < deadline)
            QThread::msleep(10);
        if (!exited(pid_, &status)) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        restoreDefaultServer();
    }
    releaseName();
    if (!logPath_.empty()) {
        ::unlink(logPath_.c_str());
        logPath_.clear();
    }
}

std::string JackServer::lastOutput() const
{
    std::ifstream in(logPath_);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.size() > 600)
        text = "..." + text.substr(text.size() - 600);
    return text.empty() ? "(no output)" : text;
}

XrunCount::XrunCount()
{
#ifdef VORLAN_HAVE_JACK
    jack_status_t status{};
    jack_client_t* c = jack_client_open("Vorlan Test Xruns", JackNoStartServer, &status);
    if (!c)
        return;
    jack_set_xrun_callback(
        c,
        [](void* arg) {
            auto* self = static_cast<XrunCount*>(arg);
            self->periodsAtXrun_.store(self->periods_.load());
            self->count_.fetch_add(1);
            return 0;
        },
        this);
    jack_set_process_callback(
        c,
        [](jack_nframes_t, void* arg) {
            static_cast<XrunCount*>(arg)->periods_.fetch_add(1);
            return 0;
        },
        this);
    if (jack_activate(c) != 0) {
        jack_client_close(c);
        return;
    }
    client_ = c;
#endif
}

XrunCount::~XrunCount()
{
#ifdef VORLAN_HAVE_JACK
    if (client_)
        jack_client_close(static_cast<jack_client_t*>(client_));
#endif
}

} // namespace testsupport
