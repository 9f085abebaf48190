#pragma once
// The store loaders: each reads the bank of its kind from LoadedDATA into an object store,
// through the checked bank load of BankLoad.h: a truncated or damaged bank is refused (false,
// reason in Mtn_File_Module::LastLoadError) and the store is left exactly as it was.
#include <string>

class MtnClass;

namespace Load_Obj_from_File_Module {

// The bank text the loaders read: a whole data file, a bank file, or one bank of an all-data
// text (with or without its bank markers). A load leaves in it the part of the text its read ID
// by ID still searched after the last ID (the whole text where it never dropped any).
extern std::string LoadedDATA;

// With repaint, the kind's list repaints after a successful load (Mtn_File_Module::repaintList).
bool LoadTo_Program_All(MtnClass& store, bool repaint = false);
bool LoadTo_Setup_All(MtnClass& store, bool repaint = false);
bool LoadTo_FXChain_All(MtnClass& store, bool repaint = false);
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
