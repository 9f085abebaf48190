/*
 * Defines the editor's shared globals with their start values, plus two helpers. One checks a
 * program ID against the store object, the other turns a key's first byte into a navigation code.
 */
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

namespace Declaration_Module {

Int CUR_CHANNEL = 0;
Int CUR_LAYER = 0;
// The braces zero all 17 elements, and storeHoldsProgram refuses ID 0, so a channel does not count
// as holding a stored program until its ID is set.
std::array<Int, 17> CUR_Prg{};
Int CUR_SetNo = 0;
Int CUR_MULTI = 0;
Int MSC_channel = 0;
Int Cur_FXChain = 0;
Int Cur_LayerPlus = 0;
Int Cur_FXChannel = 0;
std::array<bool, 16> Zuv_MODE{};

ObjectRef<MtnClass> MtnOBJ;

bool storeHoldsProgram(Int id)
{
    // The order matters: the object is tested before it is used, and the ID before it indexes
    // Program. ID 0 and kSlots itself are both refused.
    return MtnOBJ && id >= 1 && id < MtnClass::kSlots && MtnOBJ->Program[std::size_t(id)].OK();
}
std::array<ObjectRef<FXChainClass>, kFXChainSlots> MtnChain;
ObjectRef<MasterClass> MtnMASTER;
ObjectRef<ChordClass> Chord;
ObjectRef<QImage> FxPimg;

Int MIDIVolume = 0;
Int Octave = 0;
std::string NL;
std::string SeqPatchFileNameA;
std::string SeqPatchFileNameB;
std::array<std::string, kSettingsLines> sss;
std::optional<std::vector<std::string>> Mtn_File_Hist;
std::array<Int, 51> TransPar{};

bool GONOT = false;
Int OKSelect = 0;
bool Double_Click_ON = false;
bool FxPimgOK = false;

bool PrgCOMM_Win = false;
bool LAYR_Win = false;
bool ZuvWin_win = false;
bool Setup_Win = false;
Int ALG_Win = 0;
Int ALGBank_Win = 0;
Int FXWin_Win = 0;
Int FXMore_Win = 0;
Int FXMODWin_Win = 0;
Int FXSelect_Win = 0;
Int FXSelectPstID_Win = 0;
Int Master_AFX_win = 0;
Int MasterTab_Win = 0;
Int MixerP_Win = 0;
Int SetupSel_Win = 0;
Int KeyZones_Win = 0;
Int VelZones_Win = 0;
Int SongSelect_Win = 0;
Int WinCopyLayer_Win = 0;
bool WinCopyZone_Win = false;
Int WinCopyFXBox_Win = 0;
Int NoteCatch_Win = 0;
Int VeloCatch_Win = 0;
Int Slid_Win = 0;
bool CC_Control_Win = false;
Int LayMix_Win = 0;
Int LFAVORG_Win = 0;
Int LRMake_Win = 0;
Int LRARR_Win = 0;
Int WhatPlay_Win = 0;
Int ProgProp_Win = 0;
Int VinfoP_Win = 0;
Int KeyMSel_win = 0;
Int PatShiftEdit_win = 0;
Int PatVelEdit_win = 0;
Int PatIntEdit_win = 0;
bool ArpSelect_win = false;
bool ArpEdit_ON = false;
Int DebNRPN_win = 0;

Int Select_Key(const std::string& key)
{
    // The cast keeps bytes above 127 from turning negative where char is signed. An empty text
    // becomes 0, which no case matches, so it ends at -999.
    const int first = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    switch (first) {
    case 3:
    case 13:
        return 100;
    case 27:
        return 999;
    case 28:
    case 31:
        return -1;
    case 29:
    case 30:
        return 1;
    default:
        return -999;
    }
}

} // namespace Declaration_Module
