#include "platform/FileDialogs.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/PathTexts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <dirent.h>

namespace platform {

namespace {

FileDialogHandler g_handler;
// The folder of the file last chosen in a dialog this run.
QString g_lastFolder;

// Where a dialog opens: the folder of the file last chosen, while it is there; else the user's
// home (never the folder the editor happened to be started in, often one the user cannot write).
QString startFolder()
{
    if (!g_lastFolder.isEmpty() && QFileInfo(g_lastFolder).isDir())
        return g_lastFolder;
    return QDir::homePath();
}

// The dialog itself.
std::optional<std::string> askUser(const FileDialogRequest& request)
{
    // Without a widget application (command-line tools) there is nobody to ask.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    QString filter = QString::fromStdString(request.typeName) + " (*" + QString::fromStdString(request.extension) + ")";
    // In front of the window the user chose the command in, like every box.
    QFileDialog dialog(boxOwner(), QString::fromStdString(request.title), startFolder(), filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The dialog reads names as text, so a file whose name is not UTF-8 is not there for it:
    // whether the chosen file is there is judged by its name on the file system, below.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (request.save)
        dialog.selectFile(pathText(request.suggestedName));
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // The name as the file system spells it.
        const std::string chosen = fileSystemNameOf(QDir::toNativeSeparators(dialog.selectedFiles().front()));
        if (request.save || whatStandsAt(chosen) != NameHolds::Nothing) {
            g_lastFolder = QFileInfo(dialog.selectedFiles().front()).absolutePath();
            return chosen;
        }
        messageBox("\"" + pathText(chosen).toStdString() + "\" is not there.");
    }
    return std::nullopt;
}

// The entry of folder whose name reads as part; nothing when none or more than one does.
std::optional<std::string> entryReadAs(const std::string& folder, const QString& part)
{
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (QFile::decodeName(entry->d_name) == part && ++matches == 1)
            found = entry->d_name;
    }
    ::closedir(dir);
    return matches == 1 ? found : std::nullopt;
}

} // namespace

std::string fileSystemNameOf(const QString& chosen)
{
    const std::string direct = QFile::encodeName(chosen).toStdString();
    if (!chosen.contains(QChar::ReplacementCharacter) || !chosen.startsWith('/') || whatStandsAt(direct) != NameHolds::Nothing)
        return direct;
    std::string path;
    bool reached = true; // every part so far is there
    for (const QString& part : chosen.split('/', Qt::SkipEmptyParts)) {
        std::string name = QFile::encodeName(part).toStdString();
        if (reached && part.contains(QChar::ReplacementCharacter) && whatStandsAt(path + "/" + name) == NameHolds::Nothing)
            if (std::optional<std::string> entry = entryReadAs(path, part))
                name = *entry;
        path += "/" + name;
        reached = reached && whatStandsAt(path) != NameHolds::Nothing;
    }
    if (chosen.endsWith('/'))
        path += '/';
    return path;
}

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
