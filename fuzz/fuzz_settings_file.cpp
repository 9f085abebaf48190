// The settings file and the recent-files list must take any bytes: whatever the file holds, the
// settings stay usable and a write afterwards gives a full settings file. A recent-files list
// holding a line that is no path (a control byte, longer than any path) is refused whole, said,
// and not written over; one taken holds only paths. A size-limited read gives the file exactly
// when it is no larger than its limit, and says why otherwise.
#include "FuzzSupport.h"

#include "model/Declaration_Module.h"
#include "app/MacModuleFiles.h"
#include "model/Win_Manage_Module.h"
#include "midi/ObjectModule.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include "platform/Notice.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    MacModule::INI_FILE = "tvoredit.ini";
    Declaration_Module::MIDIVolume = 100;
    Win_Manage_Module::Pref_Control[0] = 1;
    ObjectModule::Chunk_Size_IN = 2048;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string folder = platform::applicationFolder();
    platform::writeWholeFile(platform::joinPath(folder, "tvoredit.ini"), bytes);
    platform::writeWholeFile(platform::joinPath(folder, MacModule::kRecentFilesName), bytes);
    // A read that could not use a line says which, and only then.
    const bool whole = MacModule::ReadWriteIni("R");
    if (whole != MacModule::settingsReadReport().empty())
        __builtin_trap();
    platform::closeNotice();
    MacModule::FileHistory("R");
    const auto& list = Declaration_Module::Mtn_File_Hist;
    if (!list)
        __builtin_trap();
    // Every line that is not empty is an entry as it stands; only a file too large for any
    // list is refused (said, the list empty, the file kept as it is).
    std::vector<std::string> expected;
    for (const std::string& line : platform::splitLines(bytes))
        if (!line.empty())
            expected.push_back(line);
    if (platform::noticeOpen()) {
        if (!list->empty() || platform::noticeText().find("more than any") == std::string::npos)
            __builtin_trap();
        Declaration_Module::Mtn_File_Hist->push_back("/other.mtn");
        MacModule::FileHistory("W");
        if (platform::readWholeFile(platform::joinPath(folder, MacModule::kRecentFilesName)) != bytes)
            __builtin_trap();
    } else {
        if (*list != expected)
            __builtin_trap();
        // Written at the quit and read again, the list comes back as it was.
        MacModule::FileHistory("W");
        MacModule::FileHistory("R");
        if (!Declaration_Module::Mtn_File_Hist || *Declaration_Module::Mtn_File_Hist != expected)
            __builtin_trap();
    }
    platform::closeNotice();
    // The size-limited read, with a limit around the file's size.
    const std::size_t limit = size == 0 ? 0 : std::size_t(data[0]) * size / 128;
    std::string why;
    const auto within = platform::readFileWithin(platform::joinPath(folder, "tvoredit.ini"), limit, "settings file", &why);
    if (within.has_value() != (size <= limit) || (within && *within != bytes) ||
        (!within && why.find("more than any settings file can be") == std::string::npos))
        __builtin_trap();
    if (Declaration_Module::MIDIVolume < 0 || Declaration_Module::MIDIVolume > 127)
        __builtin_trap();
    if (Win_Manage_Module::Pref_Control[0] != 1 && Win_Manage_Module::Pref_Control[0] != -1)
        __builtin_trap();
    if (ObjectModule::Chunk_Size_IN <= 0)
        __builtin_trap();
    MacModule::ReadWriteIni("W");
    auto written = platform::readTextLines(platform::joinPath(folder, "tvoredit.ini"));
    if (!written || written->size() != 56)
        __builtin_trap();
    return 0;
}
