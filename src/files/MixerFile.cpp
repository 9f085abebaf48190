#include "files/MixerFile.h"

#include "files/Xel_FileM_Module.h"
#include "model/MixerImage.h"

#include <filesystem>
#include <system_error>

namespace MixerFile {

ReadResult read(const std::string& path)
{
    ReadResult r;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        r.error = Xel_FileM_Module::cannotReadMessage(path);
        return r;
    }
    if (size > MixerImage::kMaxTextSize) {
        r.error = "The file is " + std::to_string(size) + " bytes: too large to be a mixer file.";
        return r;
    }
    r.bytes = Xel_FileM_Module::readFile(path);
    if (!r.bytes)
        r.error = Xel_FileM_Module::cannotReadMessage(path);
    else if (r.bytes->size() > MixerImage::kMaxTextSize) {
        r.bytes.reset();
        r.error = "The file is too large to be a mixer file.";
    }
    return r;
}

bool write(const std::string& path, const std::string& block) { return Xel_FileM_Module::writeFileReporting(path, block); }

} // namespace MixerFile
