// The object loader opening any bytes as an all-data file: a refused file gives no store and a
// reason; an accepted one gives a store whose counted objects hold data, with the factory area of
// programs and multis empty.
#include "FuzzSupport.h"

#include "files/ObjectLoaderData.h"
#include "model/MtnClass.h"

#include <cstdint>
#include <string>

FUZZ_REUSE_FREED_MEMORY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto store = ObjectLoaderData::readAllData(text, nullptr, &why);
    if (!store) {
        if (why.empty())
            __builtin_trap();
        return 0;
    }
    for (int64_t type : ObjectLoaderData::kKindTypes)
        for (const auto& e : ObjectLoaderData::userObjects(*store, type))
            if (!store->ObjectOf(type, e.id).OK())
                __builtin_trap();
    for (int id : {1, 100, 4095})
        if (store->Program[id].OK() || store->Multi[id].OK())
            __builtin_trap();
    return 0;
}
