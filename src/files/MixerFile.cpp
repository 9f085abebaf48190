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

bool Save_Single_Mixer(const std::string& text, bool ask, const std::string& path)
{
    if (ask || path.empty()) {
        Xel_FileM_Module::FILEMANData = text;
        return Xel_FileM_Module::SetFileDial(8, 2, path);
    }
    // Written beside and renamed over the old file: a failed write keeps the mixer saved before
    // instead of leaving no file.
    return write(path, text);
}

bool LoadTo_Single_Mixer(bool ask, const std::string& path)
{
    if (ask || path.empty()) {
        if (!Xel_FileM_Module::SetFileDial(8, 1, path))
            return false;
        return Xel_FileM_Module::FILEMANData.size() > 0;
    }
    const ReadResult r = read(path);
    Xel_FileM_Module::FILEMANData = r.bytes ? *r.bytes : std::string();
    return Xel_FileM_Module::FILEMANData.size() > 0;
}

} // namespace MixerFile
