#pragma once
// The editor's program-wide globals: the current editing context, the long-lived model objects,
// start-up values and settings, coordination flags, and one open flag per editor window.
//
// Window flags: a window sets its flag when it opens and clears it when it closes. Code with
// something to show in a window tests the flag first and leaves the window alone when it is
// clear, so no update ever creates a window.
#include "platform/ObjectRef.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MtnClass;
class FXChainClass;
class MasterClass;
class ChordClass;
class QImage;

namespace Declaration_Module {

using Int = int64_t;

// ---- Current editing context ----
// MIDI channel 0-15 in program mode; zone index 0-15 in multi mode.
extern Int CUR_CHANNEL;
// Layer being edited, 0-based.
extern Int CUR_LAYER;
// Program ID selected on each channel (0-15; element 16 is spare).
extern std::array<Int, 17> CUR_Prg;
// Current setup (multi) ID, 1-8191.
extern Int CUR_SetNo;
// Multi the instrument reports as current (from the master edit section).
extern Int CUR_MULTI;
// MIDI channel an inserted zone takes (from the setup summary, never above 16).
extern Int MSC_channel;
extern Int Cur_FXChain;
extern Int Cur_LayerPlus;
extern Int Cur_FXChannel;
// Per channel: the program in the edit buffer is an organ program.
extern std::array<bool, 16> Zuv_MODE;

// ---- Long-lived objects (created by the opening routine, replaced by a restart) ----
extern ObjectRef<MtnClass> MtnOBJ;
// The store holds a program under the ID (not a user program the instrument has not sent yet).
bool storeHoldsProgram(Int id);
constexpr int kFXChainSlots = 501;
extern std::array<ObjectRef<FXChainClass>, kFXChainSlots> MtnChain;
extern ObjectRef<MasterClass> MtnMASTER;
extern ObjectRef<ChordClass> Chord;
// Skin picture of the FX box rack, drawn once (see FxPimgOK).
extern ObjectRef<QImage> FxPimg;

// ---- Start-up values and settings ----
// Velocity of the notes the on-screen piano, computer keyboard and chord player send.
extern Int MIDIVolume;
// Note of the computer-keyboard player's first key (0-120).
extern Int Octave;
// The platform's end-of-line text.
extern std::string NL;
extern std::string SeqPatchFileNameA;
extern std::string SeqPatchFileNameB;
// The settings file's line buffer.
constexpr int kSettingsLines = 101;
extern std::array<std::string, kSettingsLines> sss;
// The recent-files list; absent until the recent-files file is first read.
extern std::optional<std::vector<std::string>> Mtn_File_Hist;
// Window transparency in percent by window slot (slot 9: the piano window).
extern std::array<Int, 51> TransPar;

// ---- Coordination flags ----
// Do-not-act: true while port lists are filled and preselected; parameter paths store but
// do not send while it is set.
extern bool GONOT;
// Answer of the modal message box: 0 Cancel, 1 Yes, 2 No.
extern Int OKSelect;
// True during the double-click interval of the drawn grids.
extern bool Double_Click_ON;
extern bool FxPimgOK;

// ---- Window open flags ----
extern bool PrgCOMM_Win;
extern bool LAYR_Win;
extern bool ZuvWin_win;
extern bool Setup_Win;
extern Int ALG_Win;
extern Int ALGBank_Win;
extern Int FXWin_Win;
extern Int FXMore_Win;
extern Int FXMODWin_Win;
extern Int FXSelect_Win;
extern Int FXSelectPstID_Win;
extern Int Master_AFX_win;
extern Int MasterTab_Win;
extern Int MixerP_Win;
extern Int SetupSel_Win;
extern Int KeyZones_Win;
extern Int VelZones_Win;
extern Int SongSelect_Win;
extern Int WinCopyLayer_Win;
extern bool WinCopyZone_Win;
extern Int WinCopyFXBox_Win;
extern Int NoteCatch_Win;
extern Int VeloCatch_Win;
extern Int Slid_Win;
extern bool CC_Control_Win;
extern Int LayMix_Win;
extern Int LFAVORG_Win;
extern Int LRMake_Win;
extern Int LRARR_Win;
extern Int WhatPlay_Win;
extern Int ProgProp_Win;
extern Int VinfoP_Win;
extern Int KeyMSel_win;
extern Int PatShiftEdit_win;
extern Int PatVelEdit_win;
extern Int PatIntEdit_win;
extern bool ArpSelect_win;
extern bool ArpEdit_ON;
// 1 once the parameter-message list has been opened in this run (nothing reads it).
extern Int DebNRPN_win;

// Navigation code of a typed key, from its first byte: Return or keypad Enter 100, Escape 999,
// left or down -1, right or up 1, anything else (an empty text included) -999.
Int Select_Key(const std::string& key);

} // namespace Declaration_Module
