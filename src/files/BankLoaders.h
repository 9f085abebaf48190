#pragma once
// Loading bank files: a bank of one kind into an object store (the library panels), and the
// multi and user-program banks into the main store with the offer to send them. A file that
// cannot be read, is of another kind, or is damaged is reported to the user and changes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class MtnClass;
namespace platform {
class LongLoop;
}

namespace Mtn_File_Module {

// The type code a library panel's file-type number loads, or 0.
int bankTypeOfLoadFileType(int64_t fileType);

// Reads a bank file of the file-type number into the store. False when cancelled, unreadable,
// of another kind or damaged (the last three are reported).
bool LoadTo_Bank_Obj(int64_t fileType, MtnClass& store, bool ask, const std::string& path);

void LoadTo_Bank_Setup(bool ask, const std::string& path, bool offer);
bool LoadTo_Bank_Program_USER(bool ask, const std::string& path, bool offer);
// Reads the user program bank in Xel_FileM_Module::FILEMANData into the main store: true when
// at least one program was stored.
bool LoadTo_Bank_Program_USER_Data(bool offer);
// The same into any store, without offering to send; the error text is set on false. With a
// loop, the event loop has a turn for every user program while the bank is checked, before any
// program is stored. Given the text shared, the store's programs read their images where they
// stand in it (the text then lives as long as they do); otherwise each is copied once.
bool loadUserProgramBank(MtnClass& store, const std::string& text, std::string* error,
                         platform::LongLoop* loop = nullptr);
bool loadUserProgramBank(MtnClass& store, const std::shared_ptr<const std::string>& text, std::string* error,
                         platform::LongLoop* loop = nullptr);

// A program chunk body in the edit buffer's sectioned form (its common, organ, layer, info and
// table sections), read as a stored program reads it: the program's image, or nothing when the
// body is of no program form or its sections are malformed.
std::optional<std::string> sectionedProgramImage(std::string_view body);
// The image a bank's chunk body carries, as the bank readers take it: the kind's own form
// (imageFromBody) and, for a program, also the edit buffer's sectioned form; nothing when the
// body is of no form of its kind.
std::optional<std::string> bankChunkImage(int typeCode, std::string_view body);

// What the loaders ask of the windows besides the list repaints (Mtn_File_Module::repaintList).
struct BankOfferHooks {
    // The bulk transmit dialog: 1 user programs, 8 multis, 200 algorithms (unset: M_TRN).
    std::function<void(int kind)> showTransmitDialog;
    // The algorithm lists of the algorithm editor and algorithm bank windows (when open).
    std::function<void()> redrawAlgorithmLists;
};
extern BankOfferHooks bankLoadHooks;
// The bulk transmit dialog for a kind (the hook when set, else the editor's dialog).
void showTransmitDialog(int kind);
// The offer to send what a file just loaded (what: "the loaded multis"): the question, and on Yes
// the transmit dialog of the kind. Off line nothing would take them: one line says so at once,
// with no question and no dialog (the editor keeps what was loaded).
void offerTransmit(int kind, const std::string& question, const std::string& detail, const std::string& what);

} // namespace Mtn_File_Module
