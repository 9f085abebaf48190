#pragma once
// The bank texts of the object store, one writer per object kind, and the saves that put a
// bank text into a file. A bank is the opening bank marker, the chunks in ascending ID order and
// the closing bank marker. The writers without a store argument read the editor's main store.
#include <cstdint>
#include <string>

class MtnClass;

namespace Mtn_File_Module {

// The bank text of a type code from a store (programs: all IDs 1..8191); empty for a code
// without a bank. With onlyObjects, objects without data are left out (the factory files).
// It gives the event loop no turns, where the S_Format_* writers below give one after every ID.
// The quit save builds the data files with it after the event loop has ended; a kind's data file
// is also rewritten with it while the editor runs (when the receive window closes or is
// cancelled, after a confirmed write, after a library panel's write), and the all-data text
// (appendBankText) serves the "save all" commands, each from its own event.
std::string bankText(const MtnClass& store, int typeCode, bool onlyObjects = false);
// The same appended to out.
void appendBankText(std::string& out, const MtnClass& store, int typeCode, bool onlyObjects = false);

std::string S_Format_Mtn_Alg_Bank();
std::string S_Format_Mtn_Setup_Bank();
std::string S_Format_Mtn_FX_Chain_Bank();
std::string S_Format_Mtn_Song_Bank();
std::string S_Format_Mtn_PatShift_Bank();
std::string S_Format_Mtn_PatVel_Bank();
std::string S_Format_Mtn_PatInt_Bank();
std::string S_Format_Mtn_KeyMap_Bank();
std::string S_Format_Mtn_FXPreset_Bank();
std::string S_Format_Mtn_Arp_Bank();
std::string S_Format_Mtn_CCS_Bank();
// The user programs, IDs 4096..8191, between "ProgUBank>000" and "<ProgUBank000".
std::string S_Format_Mtn_Program_Bank_USER_Prg();
std::string S_Format_Mtn_Program_Bank_USER_Prg(const MtnClass& store);

// The type code whose bank a save kind (a file-type number) writes, or 0.
int bankTypeOfFileType(int64_t kind);

// Builds the bank text of the kind and saves it: through the save dialog of the file-type
// number when ask is set or the path is empty, else straight to the path. False when cancelled
// or not written (a failed write is reported and keeps the old file).
bool Save_Bank_Obj(int64_t kind, bool ask, const std::string& path);
// The user program bank the same way; with no user program holding data the user is told so
// (kNoUserPrograms) and nothing is written, since such a bank would load nothing back.
bool Save_Bank_Program_USER(bool ask, const std::string& path);
inline constexpr const char* kNoUserPrograms = "The USER bank holds no programs: there is nothing to save.";
// Whether any user program (IDs 4096..8191) of the store holds data.
bool holdsUserPrograms(const MtnClass& store);

} // namespace Mtn_File_Module
