#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}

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

std::optional<std::string> readWholeFile(const std::string& path)
{
    QFile f(q(path));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

bool writeWholeFile(const std::string& path, const std::string& bytes)
{
    QSaveFile f(q(path));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path)
{
    auto whole = readWholeFile(path);
    if (!whole)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string cur;
    const std::string& s = *whole;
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
