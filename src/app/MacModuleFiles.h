#pragma once
// The settings file and the recent-files list, and the start-up step that loads the list and the
// controls' pictures. The module's switches and name helpers are in src/model/MacModule.h.
#include "model/MacModule.h"

#include <string>

namespace MacModule {

inline constexpr int kSettingsFileLines = 56;
inline constexpr const char* kRecentFilesName = "mtnfiles.log";

// Settings file: "R" reads it into the settings globals, "W" writes them (through a temporary
// file renamed over the old one). Never raises: a missing or unreadable file keeps the values in
// force, a line that holds no usable value keeps its setting and is named in the read report, so
// is a file shorter than the lines the writer writes; a failed write keeps the old file. False
// when a write failed or a read found damage.
bool ReadWriteIni(const std::string& mode);
// What the last read could not use ("" when it used every line it was given).
const std::string& settingsReadReport();
// Every setting the settings file carries at its start value (the port numbers, channels, options
// and mixer columns 0, the names empty, velocity 100, the wheel step 1, the chunk sizes 2048 and
// 1024, spoken feedback off) and the line buffer empty: the opening routine puts them so before
// the file is read, so what a damaged or short file lacks is the default, not a last run's value.
void settingsToStartValues();
// Recent-files list: "R" loads Declaration_Module::Mtn_File_Hist from the file, "W" writes it.
void FileHistory(const std::string& mode);
// Start-up step: the recent-files list, then the parameter controls' LED and value-box pictures.
void StartMeUp();

} // namespace MacModule
