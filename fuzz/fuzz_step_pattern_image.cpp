// A stored shift or velocity pattern's data as it may come from the instrument or a file: the
// reader either refuses it with a reason or loads 1 to 48 steps that render back to the same
// bytes.
#include "FuzzSupport.h"

#include "model/StepPattern.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const auto input = platform::ByteBuffer::fromString(std::string(reinterpret_cast<const char*>(data), size));
    StepPattern pattern;
    std::string why;
    if (!pattern.load(1, input, "fuzz", &why)) {
        if (why.empty() || pattern.length() != StepPattern::kMaxSteps)
            __builtin_trap();
        return 0;
    }
    const auto length = static_cast<std::size_t>(pattern.length());
    if (length < 1 || length > 48)
        __builtin_trap();
    const auto image = pattern.render();
    if (image.size() != 29 + length || image.mid(26, length) != input.mid(6, length))
        __builtin_trap();
    return 0;
}
