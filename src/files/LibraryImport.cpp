#include "files/LibraryImport.h"

#include "tables/Mtn_File_Module.h"
#include "files/BankLoaders.h"
#include "files/StoreAccess.h"
#include "files/Xel_FileM_Module.h"
#include "platform/ByteBuffer.h"
#include "platform/Dialogs.h"

#include <vector>

namespace Mtn_File_Module {

namespace {

constexpr int kSlots = 128;
constexpr std::size_t kCategoryByte = 30;
constexpr std::size_t kShortestBody = 100;

// File ID of import slot n (1..128) in the first reading.
int64_t firstReadingId(int64_t bankNumber, int n) { return bankNumber == 32 ? 4095 + n : bankNumber * 128 + n; }

// The images of the import slots 1..128 (index 0 unused): a bank holds no more.
using Slots = std::vector<platform::ByteBuffer>;

// Reads the slots with the given numbering; true when any chunk was found.
bool readSlots(Slots& slots, const std::string& chunks, int64_t bankNumber, bool first)
{
    bool found = false;
    int64_t position = 0;
    for (int n = 1; n <= kSlots; ++n) {
        // The file's own numbering, whatever the store's IDs: the programs go to the library.
        int64_t id = first ? firstReadingId(bankNumber, n) : n;
        std::string number = objectNumber(id);
        std::string body = GET_DATA_FROM_FILE_fast(std::string("Prog*Dat*>") + number, std::string("<Prog*Dat*") + number,
                                                   chunks, position);
        if (body.empty())
            continue;
        found = true;
        // A body shorter than the shortest program chunk holds no program: its slot stays
        // empty, though the chunk still counts as found.
        if (body.size() < kShortestBody)
            continue;
        // Read as the store's bank readers read a program chunk: the stored form or the edit
        // buffer's sectioned form. A body of another form leaves its slot empty.
        std::optional<std::string> image = bankChunkImage(kTypeProgram, body);
        if (image && image->size() > kCategoryByte)
            slots[std::size_t(n)] = platform::ByteBuffer::fromString(*image);
    }
    return found;
}

} // namespace

bool LoadTo_Bank_Program_Data_To_Lib(const ProgramLibraryAccess& library)
{
    // Held as it is now: a box's event loop may fill the file buffer again.
    const std::shared_ptr<const std::string> held = Xel_FileM_Module::FILEMANData.shared();
    const std::string& text = *held;
    int64_t bankNumber = Get_File_Bank_No(text);
    // A refused file is said so: the user chose it from the open dialog, and a silent refusal
    // would look the same as an import that worked into a category not shown.
    if (text.empty() || bankNumber < 0) {
        platform::messageBox("The file holds no program bank. Nothing was imported.");
        return false;
    }
    std::string bank = GET_DATA_FROM_FILE("Prog*Bank>", "<Prog*Bank", text);
    std::string chunks = bank.size() > 3 ? bank.substr(3) : std::string();
    Slots slots(kSlots + 1);
    if (!readSlots(slots, chunks, bankNumber, true) && !readSlots(slots, chunks, bankNumber, false)) {
        platform::messageBox("The program bank holds no program. Nothing was imported.");
        return false;
    }
    std::vector<platform::ByteBuffer> imports;
    for (int n = 1; n <= kSlots; ++n)
        if (!slots[std::size_t(n)].empty())
            imports.push_back(slots[std::size_t(n)]);

    bool sort = platform::askBox("Sort bank programs into corresponding library categories?", {"OK", "Cancel"}, 0) == 0;
    // A current category outside those shown and saved (0-20) would take programs that are
    // never shown nor saved: category 0 takes them.
    int64_t current = library.currentCategory ? library.currentCategory() : 0;
    if (current < 0 || current >= kLibraryCategories)
        current = 0;
    for (platform::ByteBuffer& image : imports) {
        int64_t category = sort ? image.byte(kCategoryByte) : current;
        // A category byte outside the library's categories goes to the current category.
        if (category >= kLibraryCategories)
            category = current;
        image.setByte(kCategoryByte, static_cast<int>(category));
        if (!library.append || !library.append(category, image)) {
            platform::messageBox("Library category " + std::to_string(category) +
                                 " is full; the remaining programs were not imported.");
            break;
        }
    }
    if (sort && library.refreshCounts)
        library.refreshCounts();
    if (library.displayCategory)
        library.displayCategory(current);
    return true;
}

} // namespace Mtn_File_Module
