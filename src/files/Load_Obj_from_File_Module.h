#pragma once
// The store loaders: each reads the bank of its kind from LoadedDATA into an object store. The
// whole bank is checked first; a truncated or damaged bank is refused with a reason in
// LastError and the store is left exactly as it was. A sound bank replaces the objects it holds
// chunks for; IDs without a chunk, and chunks with an empty body, keep their object.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class MtnClass;

namespace Load_Obj_from_File_Module {

// The bank text the loaders read: a whole data file, a bank file, or one bank of an all-data
// text (with or without its bank markers).
extern std::string LoadedDATA;
// Why the last refused load was refused.
extern std::string LastError;

// Called after a program, multi or FX-chain load with the repaint flag (the main window's
// lists and the FX selector repaint); unset, nothing happens.
extern std::function<void(int typeCode)> repaintAfterLoad;

// Loads the bank of typeCode from text into the store. False (store unchanged, LastError set)
// when the bank is missing, damaged or holds an object that is not of the kind's form.
bool loadBank(MtnClass& store, int typeCode, std::string_view text);

bool LoadTo_Program_All(MtnClass& store, bool repaint);
bool LoadTo_Setup_All(MtnClass& store, bool repaint);
bool LoadTo_FXChain_All(MtnClass& store, bool repaint);
bool LoadTo_Song_All(MtnClass& store);
bool LoadTo_Keymap_All(MtnClass& store);
bool LoadTo_Alg_All(MtnClass& store);
bool LoadTo_Pat_Vel_All(MtnClass& store);
bool LoadTo_Pat_Shift_All(MtnClass& store);
bool LoadTo_Pat_Int_All(MtnClass& store);
bool LoadTo_Arp_All(MtnClass& store);
bool LoadTo_CCS_All(MtnClass& store);
bool LoadTo_FX_Presets_All(MtnClass& store);

} // namespace Load_Obj_from_File_Module
