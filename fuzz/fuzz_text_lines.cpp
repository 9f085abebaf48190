// Line splitting of the small text files (settings, recent files, MIDI settings) must take any bytes.
#include "FuzzSupport.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    std::string path = platform::joinPath(platform::applicationFolder(), "fuzz.txt");
    platform::writeWholeFile(path, std::string(reinterpret_cast<const char*>(data), size));
    auto lines = platform::readTextLines(path);
    if (!lines)
        __builtin_trap();
    return 0;
}
