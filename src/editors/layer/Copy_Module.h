#pragma once
// The editor's own clipboard of programs, program common parts, multis, layers, zones and
// algorithms (independent of the system's), and the layer commands the instrument carries out
// itself: adding an FM layer, duplicating and deleting a layer.
//
// Every clipboard text is a byte string: zero bytes included, lengths count bytes. Program and
// multi entries are the name blank-filled (or cut) to 20 bytes, for programs one byte of the
// main category, then the bank-file chunk. Layer and zone entries are the name zero-filled (or
// cut) to 20 bytes, then "D_a_t_a-->" data "<--D_a_t_a" (the wrapper only for data longer than
// 20 bytes). The clipboard lives for the run and is never saved.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Copy_Module {

using Int = int64_t;

// Program clipboard, written at Copy_Program_count; slot 0 is what the menus show and paste.
extern std::array<std::string, 1001> Copy_Program;
extern Int Copy_Program_count;
// The same for multis.
extern std::array<std::string, 1001> Copy_Setup;
extern Int Copy_Setup_count;
// One named data entry each: the copied layer, the layer kept for duplication, the copied zone.
extern std::string Copy_Layer;
extern std::string Duplicate_Layer;
extern std::string Copy_Zone;
// The copied program-common part: the 20-byte name field and the 7-bit packed common image, as
// MtnProgClass::PackCommon gives it; empty when none.
extern std::string Copy_ProgCom;
// The copied algorithm (the bank files' algorithm text); empty when none.
extern std::string Copy_Alg;

// ---- Entry makers ----------------------------------------------------------------------------------
// name zero-filled or cut to 20 bytes, then the data in its wrapper (nothing for 20 bytes or less).
std::string NamedEntry(const std::string& name, const std::string& data);
// The program entry; id 0 from the edit buffer of channel (0-15), otherwise stored program id.
std::string Format_Program_Fun(Int channel, Int id);
// The multi entry; id 0 from the setup edit object, otherwise stored multi id.
std::string Format_Setup_Fun(Int id);
// Stores the entry at the list's count (reset first sets the count to 0) and counts it. A full
// list refuses: false, list and count unchanged.
bool Copy_Program_Fun(Int channel, Int id, bool reset);
bool Copy_Setup_Fun(Int id, bool reset);
// The FX chain entry (name blank-filled, then the chain's chunk numbered 0); id 0 from FX-chain
// edit object chain (0-500), otherwise stored FX chain id. Stored in FX_menu_Module's list.
std::string Format_FXChain_Fun(Int chain, Int id);
bool Copy_FXChain_Fun(Int chain, Int id, bool reset);
// Mode 0: a new FX box clipboard (FX_menu_Module::Copy_FXBox) from box `box` of the FX chain
// being edited: the box's number, preset ID, name and a copy of its image. Other modes nothing.
void Copy_FXBox_Fun(Int mode, Int box);
void Copy_ProgCom_Fun(const std::string& text);
void Copy_Layer_Fun(const std::string& name, const std::string& data);
void Copy_Zone_Fun(const std::string& name, const std::string& data);
void Duplicate_Layer_Fun(const std::string& name, const std::string& data);

// ---- Copies that fetch from the instrument first (mode 0; any other mode does nothing) ----------------
// The layer of the channel's edit buffer is received in the progress window ("Copying Layer..."),
// then copied with its name; nothing is copied when the receive does not complete.
void CALL_Layer_Copy(Int mode, Int channel, Int layer);
// The program of the channel's edit buffer received ("Copying Program.."), then copied.
void CALL_Program_Copy(Int mode, Int channel);
// The zone of the setup edit buffer received in the setup transfer window ("Copying Zone n"),
// then copied with its name ("Zone n").
void CALL_Zone_Copy(Int mode, Int zone);
// Box `box` of the FX chain being edited received in the FX transfer window ("Copying FX Box
// n"), then copied (the receive of the box copies it). The second argument plays no part.
void CALL_FXBox_Copy(Int mode, Int unused, Int box);
// The layer duplicate command for the layer of the channel's program.
void CALL_Layer_Duplicate(Int mode, Int channel, Int layer);

// ---- Layer commands on the instrument --------------------------------------------------------------
// Each sends one command message on the parameter-message controllers (115 = 1, 111 = 0,
// 112 = action: 2 add, 3 duplicate, 4 delete; x on 113/114, y on 116/117, 0 on 118/119, each
// value + 8192 in two 7-bit bytes), shows the wait window for its period, then receives the
// channel's program back so the editor holds what the instrument now holds (without it the editor
// would go on showing a layer the instrument deleted, and an edit of a later layer would land on
// another layer of the instrument's program). A receive that does not complete, or a layer count
// other than the command should give (a layer the program lacks, a full program), is reported;
// neither is checked before the command goes out. The buffer is
// marked edited as the command goes out (the layer it changes is an edit of the program).
void Fun_Add_Layer(Int channel, Int x, Int y);
void Fun_Duplicate_Layer(Int channel, Int layer);
void Fun_Delete_Layer(Int channel, Int layer);

// The wait after a command: text shown for periodMs (a click ends it early). Replaceable in tests.
using Waiter = std::function<void(const std::string& text, int periodMs)>;
void setWaiter(Waiter waiter);
void ShowWait(const std::string& text, int periodMs);

// Receives the channel's edit program from the instrument in the program-action window; true
// when the receive completed. Replaceable in tests (an empty function restores it).
using ProgramReceiver = std::function<bool(Int channel)>;
void setProgramReceiver(ProgramReceiver receiver);
bool ReceiveProgram(Int channel);
// Receives the program and checks that it holds `expectedLayers` layers; reports otherwise.
// True when the editor and the instrument are known to agree.
bool ConfirmProgram(Int channel, Int expectedLayers, const std::string& what);

// Puts the clipboard back as the run starts: every slot empty, counts 0.
void clear();
// Registers the progress window's end actions of the copies (layer, program, stored program and
// multi); run once at start-up.
void install();

} // namespace Copy_Module
