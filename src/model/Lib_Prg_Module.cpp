#include "model/Lib_Prg_Module.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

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

std::size_t imageHash(const platform::ByteBuffer& image)
{
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

// The duplicate index of a category: the hash of each entry's image with its position, so a
// duplicate check looks at the few entries of the same hash instead of every entry. It covers
// entries 0..indexed-1 and is made again at the next check when it no longer matches the
// category (entries removed, added past it, or changed in place: EntriesChanged).
struct DuplicateIndex {
    bool built = false;
    Int indexed = 0;
    std::unordered_multimap<std::size_t, Int> positions;
};
std::array<DuplicateIndex, kTableRows> duplicateIndex;

DuplicateIndex& indexOf(Int category)
{
    DuplicateIndex& ix = duplicateIndex[static_cast<std::size_t>(category)];
    const Int n = LIB_PRG_SIZE[static_cast<std::size_t>(category)];
    if (ix.built && ix.indexed == n)
        return ix;
    const auto& row = LIB_PRG[static_cast<std::size_t>(category)];
    ix.positions.clear();
    ix.positions.reserve(static_cast<std::size_t>(n));
    for (Int i = 0; i < n; ++i)
        ix.positions.emplace(imageHash(row[static_cast<std::size_t>(i)].DATA), i);
    ix.indexed = n;
    ix.built = true;
    return ix;
}

// The entry just appended at position n joins an index that covered the category before it.
void indexAppended(Int category, Int n)
{
    DuplicateIndex& ix = duplicateIndex[static_cast<std::size_t>(category)];
    if (!ix.built || ix.indexed != n) {
        ix.built = false;
        return;
    }
    ix.positions.emplace(imageHash(LIB_PRG[static_cast<std::size_t>(category)][static_cast<std::size_t>(n)].DATA), n);
    ix.indexed = n + 1;
}

// 1 when category c holds the image, 0 when not, -1 when the index named an entry that does not
// hold its hash's image any more (it is stale).
int indexedCopy(Int category, const platform::ByteBuffer& image)
{
    const DuplicateIndex& ix = indexOf(category);
    const auto& row = LIB_PRG[static_cast<std::size_t>(category)];
    const std::size_t h = imageHash(image);
    auto [it, end] = ix.positions.equal_range(h);
    int found = 0;
    for (; it != end; ++it) {
        const Int i = it->second;
        if (i < ix.indexed && i < static_cast<Int>(row.size()) && sameImage(row[static_cast<std::size_t>(i)].DATA, image))
            return 1;
        if (i >= static_cast<Int>(row.size()) || imageHash(row[static_cast<std::size_t>(i)].DATA) != h)
            found = -1;
    }
    return found;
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
    indexAppended(category, n);
    return true;
}

bool AppendStamped(const ObjProgramClass& program, Int category)
{
    // An image too short to hold a category byte cannot be filed.
    if (program.DATA.size() <= 30 || !isCategory(category))
        return false;
    // Stamped before it is filed, so the duplicate index sees the image as it stays.
    platform::ByteBuffer image = program.DATA;
    image.setByte(30, static_cast<int>(category));
    return AppendImage(category, std::move(image));
}

bool Already_In_Lib(const ObjProgramClass& program, Int category)
{
    if (!isCategory(category))
        return false;
    // The program's image as it is: every entry of the category carries the category in its
    // byte 30, so a program whose own category byte names another category is no duplicate.
    // Identical images have identical names, so the bytes alone decide.
    const int found = indexedCopy(category, program.DATA);
    if (found >= 0)
        return found == 1;
    EntriesChanged(category);
    return indexedCopy(category, program.DATA) == 1;
}

void EntriesChanged(Int category)
{
    if (category >= 0 && category < kTableRows)
        duplicateIndex[static_cast<std::size_t>(category)].built = false;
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
    // Every ID below the user bank is a factory program: a guard that stopped at the first
    // 256 IDs would let the bank commands write over the factory programs above them.
    if (id < kFirstWritableProgram) {
        platform::messageBox("Writing to ROM BANK is disabeld.");
        return true;
    }
    return false;
}

void ClearLibrary()
{
    LIB_PRG_SIZE.fill(0);
    for (Int c = 0; c < kTableRows; ++c)
        EntriesChanged(c);
    LIB_PRG_On = false;
}

std::function<void()>& changeKeeper()
{
    static std::function<void()> keeper;
    return keeper;
}

void Changed()
{
    // The keeper writes the file soon after the change, not only at a save or at quit: a library
    // kept only until then was lost whole, every change since the last save, when the editor was
    // killed or crashed before its quit.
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
