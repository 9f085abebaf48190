#pragma once
// Where the editor keeps its files. Two places:
// - the editor's preferences folder ("Vorlan Editor" inside the user's preferences folder),
//   holding the binary data files, read and written whole by Load_PREFER and Save_PREFER;
// - the application folder, holding the small text settings files; Get_PREFER_path gives their
//   paths (the callers read and write them themselves).
// Every folder path returned here ends with "/"; file names are appended directly.
#include "platform/ByteBuffer.h"

#include <cstddef>
#include <string>

namespace Default_Module {

std::string APP_FOLDER();   // "Vorlan Editor"
std::string SEPARATOR();    // "/"
// The native path of a folder item; raises NilObjectException for no item (empty path).
std::string GetFolderPath(const std::string& item);
std::string app_Preference_Path();
std::string PREFER_FOLDER();
std::string app_App_Path();
// Path of a settings file in the application folder (not the preferences folder).
std::string Get_PREFER_path(const std::string& name);

// Why the data folder (PREFER_FOLDER) cannot be used, in a sentence naming it: a link to a folder
// that is not there, or something that is no folder under its name; empty when it is there or
// can be made.
std::string preferFolderProblem();
// The whole file of the preferences folder: empty text when it is missing or empty; raises
// IOException, saying why in a sentence naming the file, when it is a folder, a link to nothing
// there, a pipe or a device, is larger than
// limit bytes (judged by its size before a byte is read; `what` names its kind, "library file")
// or cannot be read.
std::string Load_PREFER(const std::string& name, std::size_t limit, const std::string& what);
// Writes a data file of the preferences folder whole (creating the folder when needed) and
// answers whether it was written. The file is replaced in one step: a failed write leaves the
// old file as it was.
bool Save_PREFER(const std::string& name, const platform::ByteBuffer& data);
bool Save_PREFER(const std::string& name, const std::string& data);

} // namespace Default_Module
