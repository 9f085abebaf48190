// Fixed-width names and the one-step file save of MacModule.
#include "model/MacModule.h"

#include "platform/Files.h"

#include <QString>

#include <algorithm>

namespace MacModule {

namespace {
void padOrCut(std::string& text, int64_t n, char pad)
{
    const std::size_t width = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (text.size() < width)
        text.append(width - text.size(), pad);
    else
        text.resize(width);
}
} // namespace

void NameStrN(std::string& text, int64_t n) { padOrCut(text, n, '\0'); }
void NameStr(std::string& text, int64_t n) { padOrCut(text, n, ' '); }

std::string TypedName(const std::string& typed, std::size_t maxBytes)
{
    std::string out;
    // Decomposed, accents are their own characters and can be dropped whole.
    for (const QChar c : QString::fromStdString(typed).normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (out.size() >= maxBytes)
            break;
        // A character outside the basic plane is two halves; it gives one "?".
        if (c.isLowSurrogate())
            continue;
        const char16_t u = c.unicode();
        out.push_back(u >= 0x20 && u < 0x7F ? static_cast<char>(u) : '?');
    }
    out.resize(std::max<std::size_t>(out.size(), 20), '\0');
    return out;
}

std::string FixName(const std::string& name)
{
    std::string out = name.substr(0, std::min<std::size_t>(name.size(), 16));
    out.append(18 - out.size(), '\0');
    return out;
}

void MidStr(std::string& target, int64_t p, int64_t n, const std::string& source)
{
    if (target.size() < source.size())
        return;
    if (p < 1 || static_cast<int64_t>(target.size()) < p)
        return;
    const std::size_t keep = static_cast<std::size_t>(p - 1);
    const std::size_t take = n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), source.size()) : 0;
    std::string out = target.substr(0, keep) + source.substr(0, take);
    const int64_t restFrom = p - 1 + std::max<int64_t>(n, 0); // 0-based index of byte p + n
    if (restFrom < static_cast<int64_t>(target.size()))
        out += target.substr(static_cast<std::size_t>(restFrom));
    target = std::move(out);
}

bool Save_File(const std::string& path, const std::string& data)
{
    // Through a temporary file renamed over the old one, not by deleting the old file first: a
    // full disk or a failed write would otherwise leave the user's bank or mixer file gone or cut.
    if (path.empty())
        return false;
    return platform::writeWholeFile(path, data);
}

} // namespace MacModule
