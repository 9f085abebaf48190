#include "platform/FileDialogs.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {

namespace {
FileDialogHandler g_handler;
}

void setFileDialogHandler(FileDialogHandler handler) { g_handler = std::move(handler); }

std::optional<std::string> chooseFile(const FileDialogRequest& request)
{
    if (g_handler)
        return g_handler(request);
    // Without a widget application (command-line tools) there is nobody to ask.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    QString filter = QString::fromStdString(request.typeName) + " (*" + QString::fromStdString(request.extension) + ")";
    QString title = QString::fromStdString(request.title);
    // In front of the window the user chose the command in, like every box.
    QWidget* owner = boxOwner();
    QString chosen = request.save
                         ? QFileDialog::getSaveFileName(owner, title, QString::fromStdString(request.suggestedName), filter)
                         : QFileDialog::getOpenFileName(owner, title, QString(), filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(chosen).toStdString();
}

} // namespace platform
