#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace platform {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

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
        QFile::remove(q(g_journal));
        return;
    }
    std::string all;
    for (const std::string& path : g_writing)
        all += path + '\n';
    QFile f(q(g_journal));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(all.data(), static_cast<qint64>(all.size()));
}

// One write listed in the journal while it runs.
class NotedWrite {
public:
    explicit NotedWrite(const std::string& path)
    {
        if (g_journal.empty())
            return;
        path_ = QFileInfo(q(path)).absoluteFilePath().toStdString();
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

bool fileExists(const std::string& path) { return QFileInfo(q(path)).isFile(); }
bool folderExists(const std::string& path) { return QFileInfo(q(path)).isDir(); }

long long fileLength(const std::string& path)
{
    QFileInfo info(q(path));
    return info.isFile() ? info.size() : -1;
}

bool removeFile(const std::string& path) { return QFile::remove(q(path)); }

bool createFolder(const std::string& path) { return QDir().mkpath(q(path)); }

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
    const std::string name = QFileInfo(q(path)).fileName().toStdString();
    return "\"" + (name.empty() ? path : name) + "\"";
}

void say(std::string* why, std::string text)
{
    if (why)
        *why = std::move(text);
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path)
{
    QFile f(q(path));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readOpenFile(f, std::numeric_limits<std::size_t>::max() - 1, nullptr);
}

std::string tooLargeText(const std::string& path, long long size, std::size_t limit, const std::string& what)
{
    return quotedName(path) + (size >= 0 ? " is " + std::to_string(size) + " bytes long" : std::string(" is too long")) +
           ", more than any " + what + " can be (at most " + std::to_string(limit) + " bytes); it was not read.";
}

std::optional<std::string> readFileWithin(const std::string& path, std::size_t limit, const std::string& what,
                                          std::string* why)
{
    const QFileInfo info(q(path));
    if (path.empty() || !info.exists()) {
        say(why, quotedName(path) + " is not there.");
        return std::nullopt;
    }
    if (info.isDir()) {
        say(why, quotedName(path) + " is a folder, not a file; it was not read.");
        return std::nullopt;
    }
    // Judged by its size before a byte is read.
    if (info.isFile() && info.size() >= 0 && static_cast<unsigned long long>(info.size()) > limit) {
        say(why, tooLargeText(path, info.size(), limit, what));
        return std::nullopt;
    }
    QFile f(q(path));
    if (!f.open(QIODevice::ReadOnly)) {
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

std::string temporaryNameOf(const std::string& path) { return path + kTemporarySuffix; }

bool writeWholeFile(const std::string& path, const std::string& bytes)
{
    // Written whole under a name of our own beside the file, then renamed over it: the old file
    // stays whole until the new one is complete, and a leftover of a killed save is recognised
    // (and removed at the next start) by its name.
    const std::string temp = temporaryNameOf(path);
    const NotedWrite noted(path);
    {
        QFile f(q(temp));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const bool written = f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
                             f.flush();
#ifndef _WIN32
        const bool synced = written && ::fsync(f.handle()) == 0;
#else
        const bool synced = written;
#endif
        f.close();
        if (!synced) {
            QFile::remove(q(temp));
            return false;
        }
    }
    if (g_writeHook)
        g_writeHook(temp);
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(q(temp).toStdU16String()),
                            std::filesystem::path(q(path).toStdU16String()), error);
    if (error) {
        QFile::remove(q(temp));
        return false;
    }
    return true;
}

int removeLeftoverTemporaryFiles(const std::string& folder, const char* leftoverSuffix)
{
    QDir dir(q(folder));
    if (!dir.exists())
        return 0;
    int removed = 0;
    const QString suffix = QString::fromLatin1(leftoverSuffix);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (info.fileName().endsWith(suffix) && info.fileName().size() > suffix.size() &&
            QFile::remove(info.absoluteFilePath()))
            ++removed;
    return removed;
}

void noteSavesIn(const std::string& journalPath)
{
    g_journal = journalPath.empty() ? std::string() : QFileInfo(q(journalPath)).absoluteFilePath().toStdString();
}

int removeUnfinishedSaves(const std::string& journalPath)
{
    const auto text = readWholeFile(journalPath);
    if (!text)
        return 0;
    int removed = 0;
    for (const std::string& path : filesListedInJournal(*text)) {
        const QFileInfo leftover(q(temporaryNameOf(path)));
        if (leftover.isFile() && !leftover.isSymLink() && QFile::remove(leftover.filePath()))
            ++removed;
    }
    QFile::remove(q(journalPath));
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
        if (!path.empty() && path.find('\0') == std::string::npos && QFileInfo(q(path)).isAbsolute())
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
