#include "files/MixerFile.h"

#include "files/Xel_FileM_Module.h"
#include "model/MixerImage.h"


namespace MixerFile {

ReadResult read(const std::string& path)
{
    // A mixer file is one mixer text: its size is refused above MixerImage::kMaxTextSize before
    // a byte is read (the file type's limit).
    ReadResult r;
    r.bytes = Xel_FileM_Module::readFile(path, 8, &r.error);
    if (r.bytes)
        r.error.clear();
    return r;
}

bool write(const std::string& path, const std::string& block) { return Xel_FileM_Module::writeFileReporting(path, block); }

} // namespace MixerFile
