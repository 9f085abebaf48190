#pragma once
// The bank texts of the object store, one writer per object kind, and the saves that put a
// bank text into a file. A bank is the opening bank marker, the chunks in ascending ID order and
// the closing bank marker. The writers without a store argument read the editor's main store.
#include <cstdint>
#include <string>

class MtnClass;
namespace platform {
class LongLoop;
}

namespace Mtn_File_Module {

// The bank text of a type code from a store (programs: all IDs 1..8191); empty for a code
// without a bank. With onlyObjects, objects without data are left out (the factory files).
// It gives the event loop no turns: the quit save builds the data files with it after the event
// loop has ended.
std::string bankText(const MtnClass& store, int typeCode, bool onlyObjects = false);
// The same appended to out.
void appendBankText(std::string& out, const MtnClass& store, int typeCode, bool onlyObjects = false);
// The same text (all objects) as the save writers build it, the windows staying responsive: the
// event loop has a turn after every ID (when no other long loop is yielding), and for the kinds
// collected in blocks of 128 IDs (every kind but programs, algorithms and intonation tables) one
// more after each block but the last. The turns go through the running loop when one is given
// (a text of several banks), else through a loop of the text's own. The S_Format_* writers below,
// the rewrites of a kind's data file while the editor runs and the all-data text of the "save
// all" commands build their text so. A turn runs paint and timer events only: MIDI input (which
// stores what arrives) and the closes of windows that were there before wait until the text is
// done (platform/EventLoop.h), so the store does not change half way through a text and no user
// command starts a second save meanwhile. The active modal window's close comes at once: the
// receive window, which rewrites its kind's file before it closes, holds its own out meanwhile.
std::string yieldingBankText(const MtnClass& store, int typeCode, platform::LongLoop* running = nullptr);
void appendYieldingBankText(std::string& out, const MtnClass& store, int typeCode, platform::LongLoop* running = nullptr);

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
