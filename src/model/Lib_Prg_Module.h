#pragma once
// The program library: copies of programs kept outside the instrument, filed in 21 categories
// (0-20) by their main category byte (image byte 30). Each entry is a program of its own whose
// image is a private copy; the store never keeps the caller's object.
//
// The library file that keeps it between runs is files/ProgramLibraryFile. The librarian window
// shows it and installs windowHooks() while it is open.
#include "model/ObjProgramClass.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Lib_Prg_Module {

using Int = int64_t;

inline constexpr Int kCategories = 21;        // categories 0..20 are shown and saved
inline constexpr Int kTableRows = 26;         // rows 21..25 exist but are never shown or saved
inline constexpr Int kCategoryCapacity = 32001;
// The whole library holds at most this many programs: the library file numbers its records
// 00000-32000 and the reader reads no more, so a larger library could not be read back whole.
inline constexpr Int kLibraryCapacity = 32001;
// The first program ID of the instrument's user bank; lower IDs are factory programs.
inline constexpr Int kFirstWritableProgram = 4096;
// The smallest image Libra_Program_AddItem accepts.
inline constexpr std::size_t kShortestPaste = 100;

// The library table: entries 0..LIB_PRG_SIZE[c]-1 of row c count; entries above may still hold
// objects from before the count was lowered and are overwritten by the next add.
extern std::array<std::vector<ObjProgramClass>, kTableRows> LIB_PRG;
extern std::array<Int, kTableRows> LIB_PRG_SIZE;
extern Int Cur_LPrgCat;
// The library is in use (loaded or changed): the closing routine saves it.
extern bool LIB_PRG_On;
// 1 while the librarian window is open.
extern Int Win_Lib;

// Entry i of category c (bounds-checked; raises OutOfBoundsException).
ObjProgramClass& Entry(Int category, Int index);
// Programs in categories 0..20.
Int TotalPrograms();
// The category a program goes to: c when it is 0..20, else 0 (a category byte from outside that
// names no library category).
Int FileCategory(Int category);

// Appends a copy of image to category c (no tests, no stamp): the step every add and the file
// reader share. False, with nothing changed, when the category or the library is full or c is
// not 0..20.
bool AppendImage(Int category, const platform::ByteBuffer& image);
bool AppendImage(Int category, platform::ByteBuffer&& image);

// The append step with the stamp: a copy of the program filed under c, its byte 30 set to c.
// False for an image too short to carry a category byte (under 31 bytes) or a full library.
bool AppendStamped(const ObjProgramClass& program, Int category);

// The paste into the library: refused when already in the category or under 100 bytes.
// A change (Changed) that refreshes the librarian window. True when the program was added.
bool Libra_Program_AddItem(const ObjProgramClass& program, Int category);
// The moves of the librarian window: refused for an empty program or a duplicate; the window
// reports the change (Changed) once the whole move is done, and refreshes itself.
bool AddPresetToLibLg(const ObjProgramClass& program, Int category);
// True when category c holds an entry with the program's name and the same image, byte for byte
// (its category byte included, so only a program filed under c can match). A category keeps an
// index of its images for this
// check: the appends above keep it, removing entries or lowering LIB_PRG_SIZE is seen by itself,
// and code that changes an entry's image in place (a rename) calls EntriesChanged.
bool Already_In_Lib(const ObjProgramClass& program, Int category);
// The images of category c were changed in place: its duplicate index is made again.
void EntriesChanged(Int category);
// The bank guard of the librarian's writes: true (with the message "Writing to ROM BANK is
// disabeld.") for a program ID of the factory bank (below 4096).
bool is_ROM(Int id);

// Empties every category (the entries stay allocated) and marks the library as not in use.
void ClearLibrary();

// A change to the library (an add, a move, a delete, a rename, a category emptied, a load):
// marks it in use and tells the keeper, which writes the library to its file soon after
// (files/ProgramLibraryFile installs it at start-up; without one the closing routine saves it).
// Soon after, not only at a save or at quit: an editor killed or crashed before its quit must
// not lose the library changes made since the last save.
void Changed();
std::function<void()>& changeKeeper();

// The librarian window while it is open (Win_Lib > 0); unset members do nothing.
struct WindowHooks {
    std::function<void(Int category)> displayCategory; // Libra_DisplayCat
    std::function<void()> displayCounts;               // Libra_DispNumsInCat
    std::function<void(Int category)> countLabel;      // one count label
};
WindowHooks& windowHooks();
// The refresh after one add to category c.
void RefreshAfterAdd(Int category);
// The refresh after a whole load.
void RefreshAfterLoad();

} // namespace Lib_Prg_Module
