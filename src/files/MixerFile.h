#pragma once
// The mixer library file: exactly one mixer block (model/MixerImage.h), written through a
// temporary file and renamed over the old one. A file larger than any mixer can be is refused
// before it is read.
#include <optional>
#include <string>

namespace MixerFile {

struct ReadResult {
    std::optional<std::string> bytes; // nothing when the file was refused or cannot be read
    std::string error;                // why, for the user
};
ReadResult read(const std::string& path);
// True when the file was written (a failure is reported to the user and keeps the old file).
bool write(const std::string& path, const std::string& block);

// Saves a mixer text: with ask, or with no path, through the save dialog of the mixer library
// type (the path suggested as the name), else straight to the path. True when it was written; a
// cancelled dialog writes nothing.
bool Save_Single_Mixer(const std::string& text, bool ask, const std::string& path);
// Reads a mixer file into Xel_FileM_Module::FILEMANData: with ask, or with no path, through the
// open dialog, else from the path (a missing or refused file gives empty text). True when a file
// was read and its content is not empty.
bool LoadTo_Single_Mixer(bool ask, const std::string& path);

} // namespace MixerFile
