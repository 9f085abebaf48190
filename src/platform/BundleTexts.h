#pragma once
// The data files of the bundle's resources folder (catalogue tables, algorithm templates,
// factory objects): each read whole, byte for byte, on its first use and kept for the run. A
// missing or unreadable file gives the empty text and is not tried again.
#include <string>
#include <string_view>

namespace BundleTexts {

struct Item {
    const char* getter;   // the item's name
    const char* fileName; // exactly as in the resources folder, spaces included
};

inline constexpr Item kItems[] = {
    {"algtempN0", "algtempN0.mag"},
    {"algtempN1", "algtempN1.mag"},
    {"algtempN2", "algtempN2.mag"},
    {"algtempN3", "algtempN3.mag"},
    {"algtempN4", "algtempN4.mag"},
    {"algtempN5", "algtempN5.mag"},
    {"algtempN6", "algtempN6.mag"},
    {"algtempN7", "algtempN7.mag"},
    {"algtempS0", "algtempS0.mag"},
    {"algtempS1", "algtempS1.mag"},
    {"algtempS2", "algtempS2.mag"},
    {"algtempS3", "algtempS3.mag"},
    {"algtempS4", "algtempS4.mag"},
    {"algtempS5", "algtempS5.mag"},
    {"algtempS6", "algtempS6.mag"},
    {"algtempS7", "algtempS7.mag"},
    {"FXAlg_Names", "FXAlg_Names.bin"},
    {"FXAlg_ParametersDat", "FXAlg_ParametersDat.bin"},
    {"FXAlg_ParamNum", "FXAlg_ParamNum.bin"},
    {"FXAlg_ParOffset", "FXAlg_ParOffset.bin"},
    {"FXAlg_Categories", "FXAlg_Categories.bin"},
    {"FX_Preset_Names", "FX_Preset_Names.bin"},
    {"FXPresetData", "FXPresetData.dat"},
    {"Vorlan_AlgData", "Vorlan_Alg Data.dat"},
    {"Vorlan_Arp_Data", "Vorlan_Arp_Data.dat"},
    {"Vorlan_CCS_Data", "Vorlan_CCS_Data.dat"},
    {"Vorlan_FXChainData", "Vorlan_FX Chain Data.dat"},
    {"Vorlan_KeyMap_Data", "Vorlan_KeyMap_Data.dat"},
    {"Vorlan_MultiData", "Vorlan_Multi Data.dat"},
    {"Vorlan_Pat_Int_Data", "Vorlan_Pat_Int_Data.dat"},
    {"Vorlan_Pat_Shift_Data", "Vorlan_Pat_Shift_Data.dat"},
    {"Vorlan_Pat_Vel_Data", "Vorlan_Pat_Vel_Data.dat"},
    {"Vorlan_ProgramData", "Vorlan_Program Data.dat"},
    {"Vorlan_Song_Data", "Vorlan_Song_Data.dat"},
};

// True for a file name of the list above.
bool isItem(std::string_view fileName);

// The whole contents of a listed file of the resources folder; empty when the file is missing,
// unreadable or not listed. The first call marks the file as tried before it reads, so a failed
// read is not repeated in this run. Kept per resources folder, so a test that points the
// folder elsewhere reads that folder's files.
const std::string& text(std::string_view fileName);

// True once text() has tried the file and found it (a file of 0 bytes counts as missing).
bool found(std::string_view fileName);

// Forgets every kept text (tests only: a run never rereads a file).
void clearCache();

} // namespace BundleTexts
