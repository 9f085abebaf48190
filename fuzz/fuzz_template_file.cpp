// A template file as a user may open it: the reader either refuses it with a reason or gives a
// panel within the kit's bounds, which is written and read back to the same panel. Loaded from a
// file, the same bytes give the same verdict; a folder in its place is said to be one. The text
// of that panel cut anywhere but between two records is refused as damaged; cut between them it
// gives the records before the cut.
#include "FuzzSupport.h"

#include "files/TemplateFile.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto panel = TemplateFile::read(text, error);
    {
        const std::string path = platform::joinPath(platform::applicationFolder(), "fuzz.mtt");
        platform::writeWholeFile(path, text);
        std::string loadError;
        const auto loaded = TemplateFile::load(path, loadError);
        if (loaded.has_value() != panel.has_value() || (loaded && loaded->size() != panel->size()))
            __builtin_trap();
        const std::string folder = platform::joinPath(platform::applicationFolder(), "folder.mtt");
        platform::createFolder(folder);
        if (TemplateFile::load(folder, loadError) || loadError.find("is a folder, not a file") == std::string::npos)
            __builtin_trap();
    }
    if (!panel) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    if (panel->size() > TemplateFile::kMaxControls)
        __builtin_trap();
    for (const TemplateFile::Record& r : *panel) {
        if (r.width < 0 || r.width > TemplateFile::kMaxSize || r.height < 0 || r.height > TemplateFile::kMaxSize)
            __builtin_trap();
        if (r.content.bindingCount() > kit::kBindingSlots)
            __builtin_trap();
    }
    // What was read is what a save writes and a load reads again.
    std::string again;
    const auto back = TemplateFile::read(TemplateFile::write(*panel), again);
    if (!back || back->size() != panel->size())
        __builtin_trap();
    for (size_t i = 0; i < back->size(); ++i) {
        const TemplateFile::Record& a = (*panel)[i];
        const TemplateFile::Record& b = (*back)[i];
        if (a.content.caption != b.content.caption || a.left != b.left || a.top != b.top || a.width != b.width ||
            a.content.bindingCount() != b.content.bindingCount())
            __builtin_trap();
    }
    // Cut short at a place the input's first bytes choose.
    const std::string whole = TemplateFile::write(*panel);
    if (whole.empty())
        return 0;
    size_t cut = 0;
    for (size_t i = 0; i < std::min<size_t>(size, 4); ++i)
        cut = cut * 256 + data[i];
    cut %= whole.size();
    size_t records = 0, boundary = 0;
    while (records < panel->size() && boundary < cut) {
        boundary += TemplateFile::writeRecord(records, (*panel)[records]).size();
        ++records;
    }
    std::string cutError;
    const auto part = TemplateFile::read(whole.substr(0, cut), cutError);
    if (boundary == cut ? !part || part->size() != records
                        : part.has_value() || cutError.find("damaged") == std::string::npos)
        __builtin_trap();
    return 0;
}
