// The layer mixer's favourites file must take any bytes: every line read becomes a favourite of
// layer parameter numbers 0..500, at most the list's capacity is kept, and what is written back
// reads back as the same favourites. Read from a file (under its size limit), the same bytes give
// the same favourites; a folder in its place is said and gives none.
#include "FuzzSupport.h"

#include "files/LayerFavouritesFile.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    namespace F = LayerFavouritesFile;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto first = std::make_unique<F::ReadResult>();
    F::parse(bytes, *first);
    if (first->list.Count < 0 || first->list.Count > ColStrClass::kCapacity)
        __builtin_trap();
    {
        const std::string path = platform::joinPath(platform::applicationFolder(), "fuzz_fav.ini");
        platform::writeWholeFile(path, bytes);
        auto fromFile = std::make_unique<F::ReadResult>();
        F::read(path, *fromFile);
        if (!fromFile->error.empty() || fromFile->list.Count != first->list.Count || fromFile->dropped != first->dropped)
            __builtin_trap();
        const std::string folder = platform::joinPath(platform::applicationFolder(), "fav_folder.ini");
        platform::createFolder(folder);
        F::read(folder, *fromFile);
        if (fromFile->list.Count != 0 || fromFile->error.find("is a folder, not a file") == std::string::npos)
            __builtin_trap();
    }
    std::string written;
    for (int64_t i = 0; i < first->list.Count; ++i) {
        const F::Favourite f = F::decode(first->list.A[static_cast<std::size_t>(i)]);
        for (int64_t n : f)
            if (n < 0 || n > 500)
                __builtin_trap();
        written += F::encode(f) + "\n";
    }
    auto second = std::make_unique<F::ReadResult>();
    F::parse(written, *second);
    if (second->list.Count != first->list.Count)
        __builtin_trap();
    for (int64_t i = 0; i < first->list.Count; ++i)
        if (F::decode(second->list.A[static_cast<std::size_t>(i)]) != F::decode(first->list.A[static_cast<std::size_t>(i)]))
            __builtin_trap();
    return 0;
}
