#pragma once
// Importing the programs of a program bank file into the program library: up to 128 programs
// are read from the file buffer into a temporary store, then appended to the library categories
// their own category bytes name, or all to the current category.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <functional>

namespace Mtn_File_Module {

// The program library as the import needs it (the library store and the librarian window fill
// these in).
struct ProgramLibraryAccess {
    std::function<int64_t()> currentCategory;
    // Appends a program image to a category (0..20); false when the category is full.
    std::function<bool(int64_t category, const platform::ByteBuffer& image)> append;
    std::function<void()> refreshCounts;              // counts of all categories
    std::function<void(int64_t category)> displayCategory;
};

inline constexpr int64_t kLibraryCategories = 21; // categories 0..20 are shown and saved

// Reads the program bank in Xel_FileM_Module::FILEMANData into the library. True when programs
// were appended; false (library unchanged, reason reported) when the buffer holds no program
// bank or no program chunk.
bool LoadTo_Bank_Program_Data_To_Lib(const ProgramLibraryAccess& library);

} // namespace Mtn_File_Module
