#pragma once
// The folders the editor reads and writes: the folder that holds the application (small
// settings files), the editor's folder in the user's preferences folder (data files, program
// library), the bundle resources folder (pictures, data tables) and the editor's cache folder
// (the help page). Each comes from one function here, so tests can point it at a temporary
// folder. Each is a path in the file system's own bytes, as the system gives it (a home whose name
// is not UTF-8 included): on the X desktops none passes through a Qt text on its way.
#include <string>

namespace platform {

// Folder of the running executable; falls back to the user's configuration folder when the
// executable's folder cannot be written, so settings are never silently lost. An installed
// editor (runsInstalled) always uses the user's configuration folder, whoever runs it: nothing
// is written into the prefix.
std::string applicationFolder();
// Whether the executable runs from an installed layout: no "Resources" beside it, the installed
// share/vorlan-editor beside its bin folder.
bool runsInstalled();
// The user's preferences folder (the editor makes its own folder inside it).
std::string preferencesFolder();
// The bundle resources folder: "Resources" beside the executable (the build), the installed
// share/vorlan-editor (cmake --install), or "Resources" beside the executable's folder (the macOS
// bundle's Contents/Resources); else, for a program run in the build folder, the source tree's.
// An editor anywhere else that has none gets the installed place, where nothing is found.
std::string resourcesFolder();

// The editor's cache folder in the user's cache folder (pages it makes for the browser); not
// created here.
std::string cacheFolder();

// Test hooks: an empty text restores the normal folder.
void setApplicationFolderOverride(const std::string& folder);
void setPreferencesFolderOverride(const std::string& folder);
void setResourcesFolderOverride(const std::string& folder);
void setCacheFolderOverride(const std::string& folder);

} // namespace platform
