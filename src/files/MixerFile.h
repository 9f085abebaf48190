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

} // namespace MixerFile
