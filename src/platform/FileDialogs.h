#pragma once
// The modal open and save dialogs, restricted to one document type. Tests install a handler
// that answers in place of the dialog, since a modal dialog would stop a headless run.
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string typeName;  // the document type shown as the filter
    std::string extension; // with its leading dot
    std::string suggestedName;
};

// The chosen file's full path, or nothing when the user cancelled. A save dialog's name without
// an extension gets the request's (so the open dialog of the type lists the file); a name that
// has one keeps it. Where the name with the extension added is a file already, the user is asked
// whether to replace it (mayReplace): the dialog asked only about the name it showed.
std::optional<std::string> chooseFile(const FileDialogRequest& request);

// The name a save is written under: path with extension added when its file name has none.
std::string withDefaultExtension(const std::string& path, const std::string& extension);
// Whether a save may write `written`, chosen as `shown` in the dialog: yes when it is the name
// the dialog showed or no file is there; otherwise the user is asked to replace it.
bool mayReplace(const std::string& shown, const std::string& written);

// The path the file system knows for a path as a dialog hands it over. A name that is not UTF-8
// reaches Qt's texts with its odd bytes as replacement characters, so the text encoded again names
// nothing: each such part of the path is the one entry of its folder that reads as the text.
// Parts that are there as they stand, new names and names more entries read as are kept.
std::string fileSystemNameOf(const QString& chosen);

using FileDialogHandler = std::function<std::optional<std::string>(const FileDialogRequest&)>;
// Replaces the dialog (tests); an empty handler restores it.
void setFileDialogHandler(FileDialogHandler handler);

} // namespace platform
