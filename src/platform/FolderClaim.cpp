#include "platform/FolderClaim.h"

#include "platform/Ending.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// More than any lock file of ours holds; the rest of a larger file is not read.
constexpr std::size_t kLockFileRead = 512;

// A field of a lock file as a sentence may show it: printable bytes only, cut to the longest.
std::string shownField(const std::string& field)
{
    std::string shown;
    for (unsigned char c : field) {
        if (shown.size() >= kLongestLockField)
            break;
        shown.push_back(c >= 32 && c != 127 ? static_cast<char>(c) : '?');
    }
    return shown;
}

std::string textOf(int fd)
{
    std::string text(kLockFileRead, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

bool writeAll(int fd, const std::string& text)
{
    if (::ftruncate(fd, 0) != 0)
        return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The same file under the name as the one open: a lock taken on a file another editor removed
// meanwhile (as it let the folder go) holds nothing.
bool stillNamed(int fd, const std::string& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

enum class Outcome { Taken, HeldElsewhere, NoWritesHere, Refused };

// An error that says the folder takes no writes at all (a read-only drive, a folder of another
// user's): nothing of ours is written there either, so there is nothing to guard.
bool takesNoWrites(int error, const std::string& path)
{
    return error == EROFS || ((error == EACCES || error == EPERM) && ::access(folderOf(path).c_str(), W_OK) != 0);
}

std::string lockFileName() { return std::string("its lock file \"") + kFolderLockName + "\""; }

// Takes the lock file of a folder; on HeldElsewhere, *holderText is what the file says, on Taken
// what it said before it was taken; on Refused, *why says why it cannot be taken (the end of a
// sentence).
Outcome takeLock(const std::string& path, int& fdOut, std::string* holderText, std::string* why)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Never waits (a pipe under the name), never follows a link.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
        const int openError = fd < 0 ? errno : 0;
        const bool writable = fd >= 0;
        // A link planted under the lock's name is removed, never followed.
        if (!writable && openError == ELOOP) {
            if (::unlink(path.c_str()) == 0)
                continue;
            const int error = errno;
            *why = lockFileName() + " is a link that cannot be removed (" + std::strerror(error) + ")";
            return Outcome::Refused;
        }
        // A folder that takes no writes (a lock file left on a read-only drive) is still asked
        // whether a running editor holds it.
        if (!writable)
            fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (takesNoWrites(openError, path))
                return Outcome::NoWritesHere;
            const bool missing = errno == ENOENT;
            *why = lockFileName() + (missing ? " cannot be made (" : " cannot be opened (") + std::strerror(openError) + ")";
            return Outcome::Refused;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            const bool folder = S_ISDIR(st.st_mode);
            ::close(fd);
            *why = std::string("a ") + (folder ? "folder" : "thing that is no file") + " stands under the name of " +
                   lockFileName();
            return Outcome::Refused;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                *holderText = textOf(fd);
                ::close(fd);
                return Outcome::HeldElsewhere;
            }
            ::close(fd);
            if (error == EINTR)
                continue;
            return Outcome::NoWritesHere; // a file system without locks
        }
        if (!stillNamed(fd, path)) {
            ::close(fd); // another editor let the folder go and removed this file: again
            continue;
        }
        if (!writable) {
            // A stale lock file this user may not write (another user's, in a folder both may
            // write) goes, while its lock is held, and a new one is made in its place.
            const bool removed = ::unlink(path.c_str()) == 0;
            const int error = errno;
            ::close(fd);
            if (removed)
                continue;
            if (takesNoWrites(openError, path))
                return Outcome::NoWritesHere;
            *why = lockFileName() + " cannot be written (" + std::strerror(openError) + ") nor replaced (" +
                   std::strerror(error) + ")";
            return Outcome::Refused;
        }
        // Whatever the file held before (a crashed editor's, an empty or a foreign one) is ours
        // now. The lock is the claim, the text only names its holder: a text that cannot be
        // written (a full drive) leaves the file empty, and the claim holds.
        *holderText = textOf(fd);
        if (!writeAll(fd, lockFileText()))
            (void)!::ftruncate(fd, 0);
        fdOut = fd;
        return Outcome::Taken;
    }
    *why = lockFileName() + " was replaced again and again while the editor took it";
    return Outcome::Refused;
}

void letGo(int fd, const std::string& path)
{
    forgetFatalEndIn(fd);
    // Removed while still held, so no other editor takes the lock of a file about to go. A file
    // that cannot be removed (the folder made read-only meanwhile) says that its editor let it go
    // and why it stayed, so the next start does not take it for an editor that never closed.
    if (stillNamed(fd, path) && ::unlink(path.c_str()) != 0) {
        const std::string line = std::string(kLetGoLine) + std::strerror(errno) + "\n";
        if (::lseek(fd, 0, SEEK_END) >= 0)
            (void)!::write(fd, line.data(), line.size());
    }
    ::close(fd);
}

} // namespace

std::optional<LockHolder> lockHolderOf(const std::string& text)
{
    const std::vector<std::string> lines = splitLines(text.substr(0, kLockFileRead));
    if (lines.empty() || lines[0].empty() || lines[0].size() > 18)
        return std::nullopt;
    LockHolder holder;
    for (char c : lines[0]) {
        if (c < '0' || c > '9')
            return std::nullopt;
        holder.pid = holder.pid * 10 + (c - '0');
    }
    if (holder.pid <= 0)
        return std::nullopt;
    if (lines.size() > 1)
        holder.program = shownField(lines[1]);
    if (lines.size() > 2)
        holder.host = shownField(lines[2]);
    return holder;
}

std::optional<LeftLock> leftLockOf(const std::string& text)
{
    const std::optional<LockHolder> holder = lockHolderOf(text);
    const QCoreApplication* app = QCoreApplication::instance();
    const long long self = app ? QCoreApplication::applicationPid() : static_cast<long long>(::getpid());
    if (!holder || (holder->pid == self && holder->host == shownField(QSysInfo::machineHostName().toStdString())))
        return std::nullopt;
    LeftLock left{*holder, {}, {}};
    for (const std::string& line : splitLines(text.substr(0, kLockFileRead))) {
        if (line.rfind(kFatalEndLine, 0) == 0)
            left.fault = shownField(line.substr(std::strlen(kFatalEndLine)));
        if (line.rfind(kLetGoLine, 0) == 0)
            left.notRemoved = shownField(line.substr(std::strlen(kLetGoLine)));
    }
    return left;
}

std::string lockFileText()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return std::to_string(app ? QCoreApplication::applicationPid() : static_cast<long long>(::getpid())) + '\n' +
           (app ? QCoreApplication::applicationName().toStdString() : std::string()) + '\n' +
           QSysInfo::machineHostName().toStdString() + '\n';
}

std::string lockHolderText(const std::optional<LockHolder>& holder)
{
    if (!holder)
        return {};
    std::string where = "this computer";
    if (!holder->host.empty() && holder->host != shownField(QSysInfo::machineHostName().toStdString()))
        where = "the computer \"" + holder->host + "\"";
    return "process " + std::to_string(holder->pid) + " on " + where;
}

FolderClaim::FolderClaim() = default;
FolderClaim::~FolderClaim() { release(); }

bool FolderClaim::claim(const std::vector<std::string>& folders)
{
    heldElsewhere_.clear();
    holder_.reset();
    refusal_.clear();
    leftBehind_.reset(); // a claim of folders already held finds nothing left behind either
    if (holds() && folders == folders_)
        return true;
    release();
    std::vector<Lock> taken;
    std::vector<std::pair<dev_t, ino_t>> claimed;
    auto giveBack = [&taken] {
        for (Lock& lock : taken)
            letGo(lock.fd, lock.path);
        taken.clear();
    };
    for (const std::string& folder : folders) {
        if (!folderExists(folder) && !createFolder(folder))
            continue;
        // One folder under two names (the settings falling back to the data folder, a link) is
        // claimed once: a second lock of this process's own would keep it out.
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0)
            continue;
        const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
        bool seen = false;
        for (const auto& c : claimed)
            seen = seen || c == id;
        if (seen)
            continue;
        claimed.push_back(id);
        Lock lock{joinPath(folder, kFolderLockName), -1};
        std::string holderText, why;
        switch (takeLock(lock.path, lock.fd, &holderText, &why)) {
        case Outcome::Taken:
            taken.push_back(lock);
            if (!leftBehind_)
                leftBehind_ = leftLockOf(holderText);
            break;
        case Outcome::HeldElsewhere:
            heldElsewhere_ = folder;
            holder_ = lockHolderOf(holderText);
            giveBack();
            leftBehind_.reset();
            return false;
        case Outcome::Refused:
            heldElsewhere_ = folder;
            refusal_ = why;
            giveBack();
            leftBehind_.reset();
            return false;
        case Outcome::NoWritesHere:
            break; // a folder the lock cannot be written in takes no writes of ours either
        }
    }
    folders_ = folders;
    locks_ = std::move(taken);
    for (const Lock& lock : locks_)
        noteFatalEndIn(lock.fd);
    if (locks_.empty())
        folders_.clear();
    return true;
}

void FolderClaim::release()
{
    for (Lock& lock : locks_)
        letGo(lock.fd, lock.path);
    locks_.clear();
    folders_.clear();
}

} // namespace platform
