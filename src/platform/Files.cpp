#include "platform/Files.h"

#include "platform/PathTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// The full path of a path relative to the working folder, in bytes.
std::string absolute(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return path;
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here))
        return path;
    return std::string(here) + "/" + path;
}

std::string g_journal; // empty: writes are not noted
std::vector<std::string> g_writing;
std::function<void(const std::string&)> g_writeHook;

// The journal as the writes under way list it; gone when none runs. Written in place without a
// flush to disk: it has to outlive the process, and the system keeps what a killed process wrote.
void writeJournal()
{
    if (g_journal.empty())
        return;
    if (g_writing.empty()) {
        removeFile(g_journal);
        return;
    }
    std::string all;
    for (const std::string& path : g_writing)
        all += path + '\n';
    // Never through a link planted under its name.
    const int fd = ::open(g_journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < all.size()) {
        const ssize_t n = ::write(fd, all.data() + done, all.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// One write listed in the journal while it runs.
class NotedWrite {
public:
    explicit NotedWrite(const std::string& path)
    {
        if (g_journal.empty())
            return;
        path_ = absolute(path);
        if (path_.find('\n') != std::string::npos || path_ == g_journal) {
            path_.clear();
            return;
        }
        g_writing.push_back(path_);
        writeJournal();
    }
    ~NotedWrite()
    {
        if (path_.empty())
            return;
        for (auto it = g_writing.begin(); it != g_writing.end(); ++it)
            if (*it == path_) {
                g_writing.erase(it);
                break;
            }
        writeJournal();
    }
    NotedWrite(const NotedWrite&) = delete;
    NotedWrite& operator=(const NotedWrite&) = delete;

private:
    std::string path_;
};
} // namespace

bool fileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

long long fileLength(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : -1;
}

bool removeFile(const std::string& path) { return !path.empty() && ::unlink(path.c_str()) == 0; }

bool createFolder(const std::string& path, std::string* why)
{
    if (path.empty())
        return false;
    // Each missing folder is made the user's alone (0700), as the desktop's base-folder rules ask
    // of the folders a program makes in a home: the settings, the data, the cache.
    int error = 0;
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!part.empty() && !folderExists(part) && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST && !error)
            error = errno;
        if (end == std::string::npos)
            break;
    }
    if (folderExists(path))
        return true;
    if (why)
        *why = "The folder " + path + " could not be made" +
               (error ? " (" + std::string(std::strerror(error)) + ")" : std::string()) + ".";
    return false;
}

std::string earlierFileKept(const std::string& path)
{
    return fileExists(path) ? "; the earlier file is kept" : "";
}

std::string missingFolderText(const std::string& folder)
{
    // The nearest folder that is there, where the missing ones would be made.
    std::string there = folder;
    while (there != "/" && there != "." && !folderExists(there))
        there = folderOf(there);
    std::string text = ": its folder " + folder + " is not there";
    if (::access(there.c_str(), W_OK | X_OK) != 0) {
        const int error = errno;
        text += ", and it cannot be made (" + std::string(std::strerror(error)) + ")";
    }
    return text;
}

NameHolds whatStandsAt(const std::string& path)
{
    struct stat st;
    if (path.empty() || ::lstat(path.c_str(), &st) != 0)
        return NameHolds::Nothing;
    if (S_ISLNK(st.st_mode))
        return NameHolds::Link;
    if (S_ISREG(st.st_mode))
        return NameHolds::File;
    if (S_ISDIR(st.st_mode))
        return NameHolds::Folder;
    return NameHolds::Other;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

namespace {

// Reads the open file into the text the caller keeps, at most limit bytes and one more to tell
// a file that grew past it: a large data file is held once, not twice.
std::optional<std::string> readOpenFile(QFile& f, std::size_t limit, bool* tooLarge)
{
    std::string data;
    const qint64 size = f.size();
    if (size > 0) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<unsigned long long>(static_cast<unsigned long long>(size), limit + 1ULL));
        data.resize(want);
        qint64 done = 0;
        while (done < qint64(want)) {
            const qint64 n = f.read(data.data() + done, qint64(want) - done);
            if (n <= 0)
                break;
            done += n;
        }
        data.resize(static_cast<std::size_t>(done));
    }
    // A file that grows while read, or a device without a size, gives the rest too.
    while (data.size() <= limit && !f.atEnd()) {
        char buffer[65536];
        const qint64 n = f.read(buffer, qint64(std::min<std::size_t>(sizeof buffer, limit - data.size() + 1)));
        if (n <= 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    if (data.size() > limit) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    return data;
}

std::string quotedName(const std::string& path)
{
    const std::string name = QFileInfo(pathText(path)).fileName().toStdString();
    return "\"" + (name.empty() ? path : name) + "\"";
}

void say(std::string* why, std::string text)
{
    if (why)
        *why = std::move(text);
}

// What a link names, as it stands in the link.
std::string linkText(const std::string& path)
{
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

std::string notReachedText(const std::string& path)
{
    return quotedName(path) + " is a link to \"" + linkText(path) + "\", which is not there (a drive that is not connected?)";
}

// Why the item under path (followed through links) is no file to read, or empty.
std::string notAFileText(const std::string& path, const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return quotedName(path) + " is a folder, not a file; it was not read.";
    if (!S_ISREG(st.st_mode))
        return quotedName(path) + (S_ISFIFO(st.st_mode) ? " is a pipe" : S_ISSOCK(st.st_mode) ? " is a socket" : " is a device") +
               ", not a file; it was not read.";
    return {};
}

// Opens a file to read without waiting (a pipe never blocks the editor) and only when it is a
// file; -1 with *why otherwise.
int openFileToRead(const std::string& path, struct stat& st, std::string* why)
{
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) {
        say(why, quotedName(path) + " is not there.");
        return -1;
    }
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) {
        say(why, notReachedText(path) + "; it was not read.");
        return -1;
    }
    if (std::string text = notAFileText(path, st); !text.empty()) {
        say(why, text);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        say(why, quotedName(path) + " could not be read.");
        return -1;
    }
    // What was opened is what was judged (nothing swapped in meanwhile).
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        say(why, quotedName(path) + " is not a file; it was not read.");
        return -1;
    }
    return fd;
}

std::string g_lastWriteProblem;

bool writeFailed(std::string text)
{
    g_lastWriteProblem = std::move(text);
    return false;
}

} // namespace

std::string unreadableNameText(const std::string& path)
{
    struct stat st;
    if (path.empty() || ::lstat(path.c_str(), &st) != 0)
        return {};
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0)
        return notReachedText(path) + "; it was not read.";
    return notAFileText(path, st);
}

std::optional<std::string> readWholeFile(const std::string& path, bool* readFailed)
{
    if (readFailed)
        *readFailed = false;
    struct stat st;
    const int fd = openFileToRead(path, st, nullptr);
    if (fd < 0)
        return std::nullopt;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    std::optional<std::string> text = readOpenFile(f, std::numeric_limits<std::size_t>::max() - 1, nullptr);
    if (!text && readFailed)
        *readFailed = true;
    return text;
}

std::string tooLargeText(const std::string& path, long long size, std::size_t limit, const std::string& what)
{
    return quotedName(path) + (size >= 0 ? " is " + std::to_string(size) + " bytes long" : std::string(" is too long")) +
           ", more than any " + what + " can be (at most " + std::to_string(limit) + " bytes); it was not read.";
}

std::optional<std::string> readFileWithin(const std::string& path, std::size_t limit, const std::string& what,
                                          std::string* why)
{
    struct stat st;
    const int fd = openFileToRead(path, st, why);
    if (fd < 0)
        return std::nullopt;
    // Judged by its size before a byte is read.
    if (st.st_size >= 0 && static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        say(why, tooLargeText(path, static_cast<long long>(st.st_size), limit, what));
        return std::nullopt;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        say(why, quotedName(path) + " could not be read.");
        return std::nullopt;
    }
    bool tooLarge = false;
    std::optional<std::string> text = readOpenFile(f, limit, &tooLarge);
    if (tooLarge)
        say(why, tooLargeText(path, -1, limit, what));
    else if (!text)
        say(why, quotedName(path) + " could not be read.");
    return text;
}

std::string temporaryNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t suffix = std::strlen(kTemporarySuffix);
    // The longest name the folder takes (255 bytes on the usual file systems).
    const std::string folder = nameStart == 0 ? std::string(".") : path.substr(0, nameStart);
    long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest <= 0 || longest > NAME_MAX)
        longest = NAME_MAX;
    const std::size_t nameLength = path.size() - nameStart;
    char mark[10];
    if (nameLength + suffix <= static_cast<std::size_t>(longest) || static_cast<std::size_t>(longest) < suffix + sizeof mark)
        return path + kTemporarySuffix;
    // A name as long as the folder takes leaves no room for the suffix: the name is cut short (not
    // inside a character) and marked by a hash of the whole, so names alike in their start keep
    // temporary files of their own. Still beside the file, and still ending in the suffix.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = nameStart; i < path.size(); ++i)
        hash = (hash ^ static_cast<unsigned char>(path[i])) * 16777619u;
    std::snprintf(mark, sizeof mark, "~%08x", static_cast<unsigned>(hash));
    std::size_t keep = static_cast<std::size_t>(longest) - suffix - (sizeof mark - 1);
    while (keep > 0 && (static_cast<unsigned char>(path[nameStart + keep]) & 0xC0) == 0x80)
        --keep;
    return path.substr(0, nameStart + keep) + mark + kTemporarySuffix;
}

const std::string& lastWriteProblem() { return g_lastWriteProblem; }

std::string notSavedText(const std::string& what, const std::string& path)
{
    const std::string start = what + " could not be saved to " + path;
    return g_lastWriteProblem.empty() ? start + earlierFileKept(path) + "." : start + ": " + g_lastWriteProblem;
}

std::optional<std::string> saveTargetOf(const std::string& path, std::string* why)
{
    struct stat st;
    if (path.empty()) {
        say(why, "No file was named.");
        return std::nullopt;
    }
    if (::lstat(path.c_str(), &st) != 0)
        return path; // a new file
    std::string target = path;
    if (S_ISLNK(st.st_mode)) {
        // The file the links lead to is saved; the link stays.
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved) || ::stat(resolved, &st) != 0) {
            say(why, notReachedText(path) + "; nothing was saved in its place.");
            return std::nullopt;
        }
        target = resolved;
    }
    if (S_ISDIR(st.st_mode) || !S_ISREG(st.st_mode)) {
        say(why, quotedName(path) + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a file") +
                     "; nothing was saved over it.");
        return std::nullopt;
    }
    // A rename would replace a file its permissions keep from being written (and root writes
    // any): the mode says it is not to be written.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        say(why, quotedName(path) + " is read-only; it was not replaced.");
        return std::nullopt;
    }
    if (::access(target.c_str(), W_OK) != 0) {
        // Another user's file, or a drive that takes no writes: the system says which.
        const int error = errno;
        say(why, quotedName(path) + " cannot be replaced (" + std::strerror(error) + "); the earlier file is kept.");
        return std::nullopt;
    }
    return target;
}

bool writeNewFile(const std::string& path, const std::string& bytes, const std::string& modeFrom)
{
    // Whatever stands under the name goes (a link is removed, not followed), and the file is made
    // new: if anything takes the name meanwhile, the exclusive creation fails and nothing is written.
    if (path.empty() || (::unlink(path.c_str()) != 0 && errno != ENOENT))
        return false;
    struct stat old;
    const bool keepMode = !modeFrom.empty() && ::stat(modeFrom.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, keepMode ? 0600 : 0666);
    if (fd < 0)
        return false;
    int failure = 0; // the errno of the first call that failed
    auto check = [&failure](bool done) {
        if (!done && !failure)
            failure = errno ? errno : EIO;
        return done;
    };
    bool ok = true;
    if (keepMode) {
        // The replaced file's owner and group where this user may give them, and its permissions.
        struct stat mine;
        if (::fstat(fd, &mine) == 0 && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid))
            (void)!::fchown(fd, old.st_uid, old.st_gid);
        ok = check(::fchmod(fd, old.st_mode & 07777) == 0);
    }
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        errno = 0;
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = check(false);
        else
            done += static_cast<std::size_t>(n);
    }
    ok = ok && check(::fsync(fd) == 0);
    ok = check(::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(path.c_str());
        errno = failure;
    }
    return ok;
}

bool renameFile(const std::string& from, const std::string& to)
{
    return !from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0;
}

bool writeWholeFile(const std::string& path, const std::string& bytes)
{
    // Written whole under a name of our own beside the file, then renamed over it: the old file
    // stays whole until the new one is complete, and a leftover of a killed save is recognised
    // (and removed at the next start) by its name.
    g_lastWriteProblem.clear();
    std::string why;
    const std::optional<std::string> target = saveTargetOf(path, &why);
    if (!target)
        return writeFailed(why);
    const std::string folder = folderOf(*target);
    if (!folderExists(folder))
        return writeFailed(quotedName(path) + " could not be written" + missingFolderText(folder) + ".");
    const std::string temp = temporaryNameOf(*target);
    const NotedWrite noted(*target);
    if (!writeNewFile(temp, bytes, *target)) {
        const int error = errno;
        return writeFailed(quotedName(path) + " could not be written (" + std::string(std::strerror(error)) + ")" +
                           earlierFileKept(*target) + ".");
    }
    if (g_writeHook)
        g_writeHook(temp);
    if (!renameFile(temp, *target)) {
        const int error = errno;
        ::unlink(temp.c_str());
        return writeFailed(quotedName(path) + " could not be " + (fileExists(*target) ? "replaced" : "written") + " (" +
                           std::string(std::strerror(error)) + ")" + earlierFileKept(*target) + ".");
    }
    return true;
}

int removeLeftoverTemporaryFiles(const std::string& folder, const char* leftoverSuffix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    const std::string suffix = leftoverSuffix;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Files and links (a link is removed, never what it names).
        const std::string path = joinPath(folder, name);
        const NameHolds holds = whatStandsAt(path);
        if ((holds == NameHolds::File || holds == NameHolds::Link) && removeFile(path))
            ++removed;
    }
    return removed;
}

void noteSavesIn(const std::string& journalPath)
{
    g_journal = absolute(journalPath);
}

int removeUnfinishedSaves(const std::string& journalPath)
{
    const auto text = readWholeFile(journalPath);
    if (!text)
        return 0;
    int removed = 0;
    for (const std::string& path : filesListedInJournal(*text)) {
        const std::string leftover = temporaryNameOf(path);
        if (whatStandsAt(leftover) == NameHolds::File && removeFile(leftover))
            ++removed;
    }
    removeFile(journalPath);
    return removed;
}

std::vector<std::string> filesListedInJournal(const std::string& journalText)
{
    std::vector<std::string> files;
    std::size_t from = 0;
    // Whole lines only: a line the kill cut short names no file of ours.
    for (std::size_t end = journalText.find('\n'); end != std::string::npos;
         from = end + 1, end = journalText.find('\n', from)) {
        std::string path = journalText.substr(from, end - from);
        if (!path.empty() && path.find('\0') == std::string::npos && path.front() == '/')
            files.push_back(std::move(path));
    }
    return files;
}

void setWriteHook(std::function<void(const std::string&)> hook) { g_writeHook = std::move(hook); }

std::vector<std::string> splitLines(const std::string& s)
{
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty())
        lines.push_back(cur);
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path)
{
    auto whole = readWholeFile(path);
    if (!whole)
        return std::nullopt;
    return splitLines(*whole);
}

std::optional<std::vector<std::string>> readTextLinesWithin(const std::string& path, std::size_t limit,
                                                            const std::string& what, std::string* why)
{
    auto whole = readFileWithin(path, limit, what, why);
    if (!whole)
        return std::nullopt;
    return splitLines(*whole);
}

bool writeTextLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& l : lines) {
        all += l;
        all += '\n';
    }
    return writeWholeFile(path, all);
}

} // namespace platform
