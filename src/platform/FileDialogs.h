#pragma once
// The modal open and save dialogs, restricted to one document type. Tests install a handler
// that answers in place of the dialog, since a modal dialog would stop a headless run.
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

// The chosen file's full path, or nothing when the user cancelled.
std::optional<std::string> chooseFile(const FileDialogRequest& request);

using FileDialogHandler = std::function<std::optional<std::string>(const FileDialogRequest&)>;
// Replaces the dialog (tests); an empty handler restores it.
void setFileDialogHandler(FileDialogHandler handler);

} // namespace platform
