// A folder's lock file is read when a running editor holds the folder, to name that editor in
// the refusal: whatever it holds (anyone may have written it), what is read of it is a process id
// above 0 or nothing, and a program and host of at most the longest field, printable bytes only.
#include "FuzzSupport.h"

#include "platform/FolderClaim.h"

#include <cstdint>
#include <string>

namespace {
void checkField(const std::string& field)
{
    if (field.size() > platform::kLongestLockField)
        __builtin_trap();
    for (unsigned char c : field)
        if (c < 32 || c == 127)
            __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto holder = platform::lockHolderOf(text);
    if (!holder)
        return 0;
    if (holder->pid <= 0)
        __builtin_trap();
    checkField(holder->program);
    checkField(holder->host);
    // The sentence naming it holds the id.
    if (platform::lockHolderText(holder).find(std::to_string(holder->pid)) == std::string::npos)
        __builtin_trap();
    return 0;
}
