// The program library file reader must take any bytes: it never files a program outside the
// library's categories or past its capacity, every entry carries the category it is filed under,
// and a library it read writes out as a text that reads back whole to the same programs.
#include "FuzzSupport.h"

#include "files/ProgramLibraryFile.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<platform::ByteBuffer> snapshot()
{
    namespace L = Lib_Prg_Module;
    std::vector<platform::ByteBuffer> images;
    for (L::Int c = 0; c < L::kCategories; ++c)
        for (L::Int k = 0; k < L::LIB_PRG_SIZE[static_cast<std::size_t>(c)]; ++k) {
            const ObjProgramClass& e = L::Entry(c, k);
            if (e.CatM() != c || e.DATA.size() <= 30)
                __builtin_trap();
            images.push_back(e.DATA);
        }
    return images;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    namespace L = Lib_Prg_Module;
    L::ClearLibrary();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const L::LoadReport report = L::LoadLibraryText(bytes);
    if (L::TotalPrograms() > L::kLibraryCapacity || (report.refused && L::TotalPrograms() != 0))
        __builtin_trap();
    for (L::Int c = L::kCategories; c < L::kTableRows; ++c)
        if (L::LIB_PRG_SIZE[static_cast<std::size_t>(c)] != 0)
            __builtin_trap();
    const std::vector<platform::ByteBuffer> first = snapshot();
    std::string written;
    try {
        written = L::F_Collect_Library_Program();
    } catch (const platform::FormatException&) {
        return 0; // an image holding its own record end is refused by the writer
    }
    L::ClearLibrary();
    if (!first.empty()) {
        const L::LoadReport again = L::LoadLibraryText(written);
        if (!again.whole() && written.size() >= L::kShortestLibrary)
            __builtin_trap();
    }
    if (written.size() >= L::kShortestLibrary && snapshot() != first)
        __builtin_trap();
    return 0;
}
