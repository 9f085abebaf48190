// The settings file and the recent-files list must take any bytes: whatever the file holds, the
// settings stay usable and a write afterwards gives a full settings file.
#include "FuzzSupport.h"

#include "model/Declaration_Module.h"
#include "app/MacModuleFiles.h"
#include "model/Win_Manage_Module.h"
#include "midi/ObjectModule.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <cstdint>
#include <string>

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
    MacModule::FileHistory("R");
    if (Declaration_Module::MIDIVolume < 0 || Declaration_Module::MIDIVolume > 127)
        __builtin_trap();
    if (Win_Manage_Module::Pref_Control[0] != 1 && Win_Manage_Module::Pref_Control[0] != -1)
        __builtin_trap();
    if (ObjectModule::Chunk_Size_IN <= 0)
        __builtin_trap();
    MacModule::ReadWriteIni("W");
    auto lines = platform::readTextLines(platform::joinPath(folder, "tvoredit.ini"));
    if (!lines || lines->size() != 56)
        __builtin_trap();
    return 0;
}
