#include "platform/FileDialogs.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

namespace platform {

namespace {

FileDialogHandler g_handler;

// The dialog itself.
std::optional<std::string> askUser(const FileDialogRequest& request)
{
    // Without a widget application (command-line tools) there is nobody to ask.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    QString filter = QString::fromStdString(request.typeName) + " (*" + QString::fromStdString(request.extension) + ")";
    QString title = QString::fromStdString(request.title);
    // In front of the window the user chose the command in, like every box.
    QWidget* owner = boxOwner();
    QString chosen = request.save
                         ? QFileDialog::getSaveFileName(owner, title, QFile::decodeName(QByteArray::fromStdString(request.suggestedName)), filter)
                         : QFileDialog::getOpenFileName(owner, title, QString(), filter);
    if (chosen.isEmpty())
        return std::nullopt;
    // The name as the file system spells it.
    return QFile::encodeName(QDir::toNativeSeparators(chosen)).toStdString();
}

} // namespace

void setFileDialogHandler(FileDialogHandler handler) { g_handler = std::move(handler); }

std::string withDefaultExtension(const std::string& path, const std::string& extension)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (extension.empty() || nameStart >= path.size() || path.find('.', nameStart) != std::string::npos)
        return path;
    return path + extension;
}

bool mayReplace(const std::string& shown, const std::string& written)
{
    if (written == shown || !fileExists(written))
        return true;
    return askBox("\"" + written + "\" already exists. Replace it?", {"Replace", "Cancel"}, 1) == 0;
}

std::optional<std::string> chooseFile(const FileDialogRequest& request)
{
    const std::optional<std::string> chosen = g_handler ? g_handler(request) : askUser(request);
    if (!chosen || chosen->empty() || !request.save)
        return chosen;
    const std::string written = withDefaultExtension(*chosen, request.extension);
    if (!mayReplace(*chosen, written))
        return std::nullopt;
    return written;
}

} // namespace platform
