/*
 * Keeps a capped history of warning lines and sends each kept line to qWarning.
 */
#include "controls/ControlLog.h"

#include <QtGlobal>

namespace controls {

namespace {
std::vector<std::string>& lines()
{
    static std::vector<std::string> all;
    return all;
}
std::string& last()
{
    static std::string text;
    return text;
}
} // namespace

void logLine(const std::string& text)
{
    if (text == last())
        return;
    last() = text;
    // At 1001 lines the oldest 500 go, leaving 502 after the push.
    if (lines().size() > 1000)
        lines().erase(lines().begin(), lines().begin() + 500);
    lines().push_back(text);
    qWarning("parameter control: %s", text.c_str());
}

const std::vector<std::string>& loggedLines() { return lines(); }

void clearLog()
{
    lines().clear();
    // Otherwise the same text would be dropped after a clear.
    last().clear();
}

} // namespace controls
