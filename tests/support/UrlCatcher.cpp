#include "support/UrlCatcher.h"

#include "app/HelpPages.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QDesktopServices>

namespace testsupport {

namespace {
constexpr const char* kSchemes[] = {"file", "http", "https"};
}

UrlCatcher::UrlCatcher()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCatcher::open(const QUrl& url) { urls.push_back(url); }

std::string localPathOf(const QUrl& url)
{
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

std::string notTheDocumentationPage(const QUrl& url)
{
    const std::string expected = platform::joinPath(platform::cacheFolder(), HelpPages::kDocumentationPage);
    if (!url.isLocalFile() || localPathOf(url) != expected)
        return url.toString().toStdString() + " is not " + expected;
    const std::string readme = platform::readWholeFile(HelpPages::documentPath()).value_or("");
    std::string heading;
    for (const std::string& line : platform::splitLines(readme))
        if (line.rfind("# ", 0) == 0) {
            heading = line.substr(2);
            break;
        }
    if (heading.empty())
        return "the README has no heading";
    const std::string page = platform::readWholeFile(expected).value_or("");
    const std::size_t open = page.find("<h1"), close = page.find("</h1>");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return "the page has no first heading";
    if (page.substr(open, close - open).find(heading) == std::string::npos)
        return "the page's first heading is not \"" + heading + "\": " + page.substr(open, close - open);
    return {};
}

} // namespace testsupport
