/*
 * Shows the shipped README as formatted text in a single browser window. showDocumentation finds
 * and reads the file before it asks for the window, so a failed read opens nothing and leaves a
 * window already open as it was.
 */
#include "app/HelpWindow.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr const char* kTitle = "Vorlan Editor Help";
}

std::string HelpWindow::documentPath()
{
    const std::string resources = platform::resourcesFolder();
    for (const std::string& candidate :
         {platform::joinPath(platform::joinPath(resources, "docs"), "README.md"),
          platform::joinPath(platform::joinPath(resources, ".."), "README.md")})
        if (platform::fileExists(candidate))
            return candidate;
    return {};
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window)
{
    // Closing destroys the window, so a pointer from text() must not be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(kTitle));
    resize(760, 560);
    attachWindow(this, {});
    text_ = new QTextBrowser(this);
    text_->setOpenExternalLinks(false);
    text_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

bool HelpWindow::showDocumentation()
{
    const std::string path = documentPath();
    // A README that was not found and one that cannot be read both end as an empty optional, with
    // the same message.
    const std::optional<std::string> readme = path.empty() ? std::nullopt : platform::readWholeFile(path);
    if (!readme) {
        platform::messageBox("The editor's documentation (README.md) was not found beside it.");
        return false;
    }
    HelpWindow& w = instance();
    // The pictures and the other documents are found beside the README.
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    w.text_->setSearchPaths({folder, folder + "/docs"});
    // The closing slash makes the folder itself the base; without it relative names would resolve
    // against its parent.
    w.text_->document()->setBaseUrl(QUrl::fromLocalFile(folder + "/"));
    w.text_->setMarkdown(QString::fromUtf8(readme->data(), qsizetype(readme->size())));
    w.show();
    w.raise();
    w.activateWindow();
    return true;
}
