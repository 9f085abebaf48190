// The journal of saves in progress is read at start from a file anyone may have changed: whatever
// it holds, what it lists are whole lines of it, each a full path, so the start removes nothing but
// the temporary file of a path the journal names exactly.
#include "FuzzSupport.h"

#include "platform/Files.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& path : platform::filesListedInJournal(text)) {
        if (path.empty() || path.find('\n') != std::string::npos || path.find('\0') != std::string::npos)
            __builtin_trap();
        // A whole line: at the start or after a line feed, and followed by one.
        const std::string line = path + '\n';
        if (text.compare(0, line.size(), line) != 0 && text.find('\n' + line) == std::string::npos)
            __builtin_trap();
    }
    return 0;
}
