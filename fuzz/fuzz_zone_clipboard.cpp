// The zone clipboard read back for a paste: any text may stand on it. A text the reader takes is
// one zone that measures to exactly its length (the multi stores such a zone; fuzz_multi_parts
// feeds raw zones to the multi itself); anything else is refused with a reason.
#include "FuzzSupport.h"

#include "model/MultiClass.h"
#include "model/ZoneClipboard.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const std::string entry(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto block = ZoneClipboard::decode(entry, &why);
    if (!block) {
        if (why.empty())
            __builtin_trap();
        return 0;
    }
    if (MultiClass::Measure_Zone(*block) != static_cast<MultiClass::Int>(block->size()))
        __builtin_trap();
    return 0;
}
