#include "model/Lib_Prg_Module.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <cstring>
#include <string>

namespace Lib_Prg_Module {

std::array<std::vector<ObjProgramClass>, kTableRows> LIB_PRG;
std::array<Int, kTableRows> LIB_PRG_SIZE{};
Int Cur_LPrgCat = 0;
bool LIB_PRG_On = false;
Int Win_Lib = 0;

namespace {

bool isCategory(Int c) { return c >= 0 && c < kCategories; }

bool sameImage(const platform::ByteBuffer& a, const platform::ByteBuffer& b)
{
    return a.size() == b.size() && (a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

} // namespace

ObjProgramClass& Entry(Int category, Int index)
{
    if (category < 0 || category >= kTableRows || index < 0 ||
        index >= static_cast<Int>(LIB_PRG[static_cast<std::size_t>(category)].size()))
        throw platform::OutOfBoundsException("library entry " + std::to_string(category) + "/" +
                                             std::to_string(index) + " does not exist");
    return LIB_PRG[static_cast<std::size_t>(category)][static_cast<std::size_t>(index)];
}

Int TotalPrograms()
{
    Int n = 0;
    for (Int c = 0; c < kCategories; ++c)
        n += LIB_PRG_SIZE[static_cast<std::size_t>(c)];
    return n;
}

Int FileCategory(Int category) { return isCategory(category) ? category : 0; }

bool AppendImage(Int category, const platform::ByteBuffer& image)
{
    platform::ByteBuffer copy = image;
    return AppendImage(category, std::move(copy));
}

bool AppendImage(Int category, platform::ByteBuffer&& image)
{
    if (!isCategory(category))
        return false;
    const auto c = static_cast<std::size_t>(category);
    const Int n = LIB_PRG_SIZE[c];
    if (n >= kCategoryCapacity || TotalPrograms() >= kLibraryCapacity)
        return false;
    std::vector<ObjProgramClass>& row = LIB_PRG[c];
    if (static_cast<Int>(row.size()) <= n)
        row.resize(static_cast<std::size_t>(n) + 1);
    ObjProgramClass& entry = row[static_cast<std::size_t>(n)];
    entry.Constructor();
    entry.DATA = std::move(image);
    LIB_PRG_SIZE[c] = n + 1;
    return true;
}

bool AppendStamped(const ObjProgramClass& program, Int category)
{
    // An image too short to hold a category byte cannot be filed.
    if (program.DATA.size() <= 30)
        return false;
    if (!AppendImage(category, program.DATA))
        return false;
    Entry(category, LIB_PRG_SIZE[static_cast<std::size_t>(category)] - 1).ReCatM(category);
    return true;
}

bool Already_In_Lib(const ObjProgramClass& program, Int category)
{
    if (!isCategory(category))
        return false;
    // The program is compared as the category would file it: with its category byte set to the
    // category, as every entry of the category has it.
    platform::ByteBuffer filed = program.DATA;
    if (filed.size() > 30)
        filed.setByte(30, static_cast<int>(category));
    // Identical images have identical names, so the bytes alone decide.
    const auto& row = LIB_PRG[static_cast<std::size_t>(category)];
    const Int n = LIB_PRG_SIZE[static_cast<std::size_t>(category)];
    for (Int i = 0; i < n; ++i)
        if (sameImage(row[static_cast<std::size_t>(i)].DATA, filed))
            return true;
    return false;
}

bool Libra_Program_AddItem(const ObjProgramClass& program, Int category)
{
    category = FileCategory(category);
    if (Already_In_Lib(program, category))
        return false;
    if (program.DATA.size() < kShortestPaste)
        return false;
    if (!AppendStamped(program, category))
        return false;
    Changed();
    RefreshAfterAdd(category);
    return true;
}

bool AddPresetToLibLg(const ObjProgramClass& program, Int category)
{
    category = FileCategory(category);
    if (!program.OK())
        return false;
    if (Already_In_Lib(program, category))
        return false;
    return AppendStamped(program, category);
}

bool is_ROM(Int id)
{
    if (id < kFirstWritableProgram) {
        platform::messageBox("Writing to ROM BANK is disabeld.");
        return true;
    }
    return false;
}

void ClearLibrary()
{
    LIB_PRG_SIZE.fill(0);
    LIB_PRG_On = false;
}

std::function<void()>& changeKeeper()
{
    static std::function<void()> keeper;
    return keeper;
}

void Changed()
{
    LIB_PRG_On = true;
    if (changeKeeper())
        changeKeeper()();
}

WindowHooks& windowHooks()
{
    static WindowHooks hooks;
    return hooks;
}

void RefreshAfterAdd(Int category)
{
    if (Win_Lib <= 0)
        return;
    WindowHooks& h = windowHooks();
    if (category == Cur_LPrgCat) {
        if (h.displayCategory)
            h.displayCategory(category);
    } else if (h.countLabel) {
        h.countLabel(category);
    }
}

void RefreshAfterLoad()
{
    if (Win_Lib <= 0)
        return;
    WindowHooks& h = windowHooks();
    if (h.displayCounts)
        h.displayCounts();
    if (h.displayCategory)
        h.displayCategory(Cur_LPrgCat);
}

} // namespace Lib_Prg_Module
