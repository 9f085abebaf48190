#include "app/HelpPages.h"
#include "platform/Sentences.h"

#include "files/Default_Module.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/PathTexts.h"
#include "platform/Paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFont>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QtGlobal>

#include <filesystem>
#include <utility>
#include <vector>

namespace HelpPages {

namespace {

constexpr const char* kTitle = "Vorlan Editor Help";
// Two addresses and their line ends, each at most as long as the longest path.
constexpr std::size_t kLargestAddressesFile = 2 * (platform::kLongestPath + 2);

std::string& address(Page page)
{
    static std::string help, guide;
    return page == Page::Help ? help : guide;
}

// The page made in this run (empty until help is first asked for).
std::string& madePage()
{
    static std::string path;
    return path;
}

// A relative picture or link of the README as a file address beside it. A picture that is not
// beside the README is looked for in its docs folder.
QString resolved(const QString& name, const std::string& folder, bool picture)
{
    if (name.isEmpty() || name.startsWith('#'))
        return name;
    const QUrl url(name);
    if (!url.scheme().isEmpty() || url.path().isEmpty() || QDir::isAbsolutePath(url.path()))
        return name;
    // The README's name of the file (its own text) under the folder's bytes.
    const std::string relative = QDir::cleanPath(url.path()).toStdString();
    std::string file = platform::joinPath(folder, relative);
    if (picture && !platform::fileExists(file)) {
        const std::string inDocs = platform::joinPath(platform::joinPath(folder, "docs"), relative);
        if (platform::fileExists(inDocs))
            file = inDocs;
    }
    QUrl local = platform::fileAddress(std::filesystem::path(file).lexically_normal().string());
    local.setFragment(url.fragment());
    return local.toString();
}

// The README as an HTML page whose pictures and relative links name their files in full, so the
// page shows them from wherever it is kept.
std::string renderedReadme(const std::string& markdown, const std::string& folder)
{
    QTextDocument doc;
    QFont font;
    font.setFamilies({QStringLiteral("sans-serif")});
    font.setPointSize(11);
    doc.setDefaultFont(font);
    doc.setMarkdown(QString::fromUtf8(markdown.data(), qsizetype(markdown.size())));
    doc.setMetaInformation(QTextDocument::DocumentTitle, QString::fromLatin1(kTitle));
    std::vector<std::pair<QTextFragment, QTextCharFormat>> changes;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            bool changed = false;
            if (format.isImageFormat()) {
                QTextImageFormat image = format.toImageFormat();
                const QString name = resolved(image.name(), folder, true);
                changed = name != image.name();
                image.setName(name);
                format = image;
            }
            if (format.isAnchor()) {
                const QString href = resolved(format.anchorHref(), folder, false);
                changed = changed || href != format.anchorHref();
                format.setAnchorHref(href);
            }
            if (changed)
                changes.emplace_back(fragment, format);
        }
    for (const auto& [fragment, format] : changes) {
        QTextCursor cursor(&doc);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    // The browser's own faces for text and code: a generic family name in quotes names no face.
    static const QRegularExpression quotedGeneric(QStringLiteral("font-family:'(sans-serif|serif|monospace)'"));
    return doc.toHtml().replace(quotedGeneric, QStringLiteral("font-family:\\1")).toStdString();
}

} // namespace

bool isWebAddress(const std::string& text)
{
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool readAddresses()
{
    address(Page::Help).clear();
    address(Page::UsersGuide).clear();
    const std::string path = Default_Module::Get_PREFER_path(kAddressesFile);
    if (platform::whatStandsAt(path) == platform::NameHolds::Nothing)
        return true;
    std::string why;
    const auto lines = platform::readTextLinesWithin(path, kLargestAddressesFile, "help addresses file", &why);
    if (!lines) {
        qWarning("%s The help opens the editor's documentation.", why.c_str());
        return false;
    }
    bool whole = true;
    for (std::size_t n = 0; n < lines->size() && n < 2; ++n) {
        // A line that is not UTF-8 text would be taken with its faulty bytes replaced: an address
        // the file does not hold. It is no address.
        const std::string& bytes = (*lines)[n];
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = QString(utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())))).trimmed();
        if (line.isEmpty() && !utf8.hasError())
            continue;
        if (!utf8.hasError() && isWebAddress(line.toStdString())) {
            address(n == 0 ? Page::Help : Page::UsersGuide) = line.toStdString();
        } else {
            qWarning("the help addresses file %s: line %d is not an http or https address; it is ignored",
                     path.c_str(), int(n + 1));
            whole = false;
        }
    }
    return whole;
}

const std::string& configuredAddress(Page page) { return address(page); }

std::string documentPath()
{
    const std::string resources = platform::resourcesFolder();
    for (const std::string& candidate :
         {platform::joinPath(platform::joinPath(resources, "docs"), "README.md"),
          platform::joinPath(platform::joinPath(resources, ".."), "README.md")})
        if (platform::fileExists(candidate))
            return candidate;
    return {};
}

std::string documentationPage()
{
    const std::string folder = platform::cacheFolder();
    const std::string page = platform::joinPath(folder, kDocumentationPage);
    if (madePage() == page && platform::fileExists(page))
        return page;
    const std::string readmePath = documentPath();
    const std::optional<std::string> readme = readmePath.empty() ? std::nullopt : platform::readWholeFile(readmePath);
    if (!readme) {
        platform::messageBox("The editor's documentation (README.md) was not found beside it.");
        return {};
    }
    // A page whose writing was stopped part-way leaves its temporary file; it goes first.
    platform::removeLeftoverTemporaryFiles(folder);
    const std::string readmeFolder = platform::folderOf(readmePath);
    std::string why;
    if (!platform::createFolder(folder, &why)) {
        // The documentation is still there to read, where the editor keeps it.
        platform::messageBox(platform::afterColon("The help page could not be written", why) +
                             "\nThe documentation is the file " + readmePath + "; open it in a web browser or a text viewer.");
        return {};
    }
    if (!platform::writeWholeFile(page, renderedReadme(*readme, readmeFolder))) {
        platform::messageBox(platform::afterColon("The help page could not be written", platform::lastWriteProblem()));
        return {};
    }
    madePage() = page;
    return page;
}

bool open(Page page)
{
    std::string target = address(page);
    QUrl url(QString::fromStdString(target));
    std::string file;
    if (target.empty()) {
        file = documentationPage();
        if (file.empty())
            return false;
        url = platform::fileAddress(file);
        target = url.toString().toStdString();
    }
    if (QDesktopServices::openUrl(url))
        return true;
    // The documentation page is a file of the user's: where it is, as a path any browser or file
    // manager opens (the address alone hides it behind its escapes).
    platform::messageBox("No web browser opened " + target + "." +
                         (file.empty() ? std::string() : "\nThe page is the file " + file + "; open it in a web browser."));
    return false;
}

} // namespace HelpPages
