#pragma once
// Writes to the instrument: the placeholder dump messages of an empty layer and an empty organ
// segment, and the length header of the info page and virtual-parameter table parts. The
// transmit spool itself (Write_Module::SendSpool) is declared with SpoolClass.
#include "midi/SpoolClass.h"
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MtnClass;
class QProgressBar;

namespace Write_Module {

using Int = int64_t;

// Empty layer (364 zero bytes and F7) and empty organ segment (106 zero bytes and F7) of a
// stored program (slot 32, mode 3) or of a channel's edit buffer (the given mode).
std::string Print_ZeroLayer(Int id, Int layer);
std::string Print_ZeroZuv(Int id);
std::string Print_Edit_ZeroLayer(Int channel, Int layer, Int mode);
std::string Print_Edit_ZeroZuv(Int channel, Int mode);

// The name field of save-as and prepare messages: the name cut to 16 bytes and padded with zero
// bytes to 18; a byte of 0x80 or above (it would end the SysEx message) becomes '?'.
std::string SysExName(const std::string& name);
// The 20-byte name field the instrument answers for an object it was sent under the name bytes
// `sent` (a save-as's SysExName, a renamed common part's field): those bytes as a read back of
// the object gives them (Opcode_Module::TrimSpaceName: a zero byte, or any other below 20 or above
// 127, reads as a blank; blanks up to 20 bytes). The store keeps a written object's name so, and
// holds what the instrument will send back.
std::string HeldName(const std::string& sent);
// The name field the instrument holds for an object written under `name` by a save-as or an
// object transfer (whose prepare carries SysExName(name)): HeldName(SysExName(name)).
std::string HeldNameOfWritten(const std::string& name);

// A new 4-byte buffer: 0, 0, size / 256, size % 256 of the given buffer.
platform::ByteBuffer IPVP_Header(const platform::ByteBuffer& block);

// Every bulk send below queues through StoredObject::Spool_Confirmed: the editor's store takes an
// object's image only when the instrument has confirmed it, so a stopped or failed transfer
// changes nothing and sending again sends again. "Only if changed" means, for every kind, that an
// object equal to the editor's object of that kind and ID, or already queued by the same send, is
// not queued; without it a dependency walk queues an object at every mention. The range, whole-store and dependency sends write FX chains and
// algorithms flagged ROM (equal to the built-in ones) like any other object; only the send of
// user objects leaves ROM objects out. After a send that queued programs or multis, the main
// window's program list or multi list repaints once; after the program walk with dependencies the
// program list repaints once whatever it queued.
//
// Puts a new spool in SendSpool, queues the write of every object of the store's array of the
// object type code with an ID from first to last (objects without data add nothing), then starts
// the spool in mode 0. IDs are cut to 1-8191; a type the store has no array for raises
// OutOfBoundsException.
void SpoolRange(MtnClass& store, Int typeCode, Int first, Int last, bool onlyIfChanged);
void SpoolProgram_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolSetup_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolFXChain_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolAlg_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolSong_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolPattShift_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolPattVel_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolPattInt_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolKeyMap_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolSample_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
void SpoolArp_ALL(MtnClass& store, Int first, Int last, bool onlyIfChanged);
// The last ID of a kind's range: 132 for intonation tables, 8191 for every other kind.
Int lastIdOf(Int typeCode);

// Whole stores (an object loader's own store): every object of ten kinds, or only those that
// differ from the editor's store (built-in ones included); and the user objects (not flagged
// ROM) of multis, programs, FX chains and algorithms. Both start the spool (modes 0 and 2) and
// return when it has ended.
// The user-object send, too, lets the editor's store take each object the instrument confirms
// (its DATA, not a second image kept aside that nothing reads): the instrument then holds the
// file's objects under their IDs, and a store left as it was would go on showing the old
// objects the instrument no longer holds.
void Spool_ALL(MtnClass& store, bool onlyIfChanged);
void Spool_USER_ALL(MtnClass& store);

// Multis with their zone programs, and programs, each with its FX chains and user algorithms
// (above 1024), in ascending ID order; the bar (may be null) shows the ID visited. A zone program
// or a layer algorithm outside the store's IDs 0-8191 raises OutOfBoundsException there: the
// spool is not started and the bar stays shown.
void SpoolSetup_ALL_obj(MtnClass& store, QProgressBar* bar, bool onlyIfChanged);
void SpoolProgram_ALL_obj(MtnClass& store, QProgressBar* bar, bool onlyIfChanged);
// The same walks as listings: "SET 0001 name", "PRG 0005 name", "FXC 0100 name" and
// "ALG 1025 Alg" (kind in bytes 1-3, ID in bytes 5-8, name from byte 10).
std::vector<std::string> DisplayProgram_ALL_obj(const MtnClass& store, QProgressBar* bar);
std::vector<std::string> DisplaylSetup_ALL_obj(const MtnClass& store, QProgressBar* bar);

// Writes of stored objects and edit buffers under an ID. Every one refuses an ID below 1 with
// "Cannot save object with ID# 0!" and sends nothing.
std::string Write_ProgCom(Int id, const std::string& block, bool unused = false);
std::string Write_SetupBase(Int id, const std::string& block, bool unused = false);
std::string Write_Prog_Info(Int id, const platform::ByteBuffer& block, bool unused = false);
std::string Write_Prog_VPS(Int id, const platform::ByteBuffer& block, bool unused = false);
void Write_Prog_Obj(const std::string& name, Int channel, Int id);
void Write_Setup_Obj(const std::string& name, Int id);
void Write_FXChain_Obj(const std::string& name, Int id, Int chain);
void Write_Alg_As(Int channel, Int layer, Int id);
// The save-as of the arpeggiator preset (kind 6) and the CC-sequencer preset (kind 15) the
// instrument holds: ID and name only, no preset data. An arpeggiator preset ID of the factory
// area (below 4096), or a CC-sequencer preset ID below 1, is refused with "Cannot save object to
// the ROM area." and nothing is sent.
void Write_ArpPreset_Obj(const std::string& name, Int id);
void Write_CCSPreset_Obj(const std::string& name, Int id);
void Change_ProgNameRom(Int id, const std::string& name);
// A stored program renamed: every channel (in multi mode every zone) that plays it unedited
// plays it under the new name, its edit buffer and the instrument's taking the name too, so the
// displays, the windows and a later write name it as the store does. A channel holding an edit
// of it keeps the edit's name. A channel the instrument put on another program from its panel
// (InstrumentPresence::playsAnother) is named in the editor's buffer only: what the instrument
// plays there is that other program. With `orOnNoId` (a rename given back to program mode's
// channels after multi mode) a channel on no stored ID whose unedited buffer holds the program
// under the new name plays it too: the ID was written over meanwhile, while the channel went on
// playing the renamed program.
void Rename_ChannelsPlaying(Int id, const std::string& name, bool orOnNoId = false);
// The rename of stored program id to name again, for an instrument that did not hear it (back
// after an off-line spell, InstrumentPresence::storedProgramRenamed): its common part goes again
// and the channels that play it unedited take the name. Nothing where the store no longer holds
// the program under that name.
void Rename_StoredAgain(Int id, const std::string& name);
void Change_ProgNameEdit(Int channel, const std::string& name);
void Change_ProgCatMEdit(Int channel, Int category);
void Change_ProgCatSEdit(Int channel, Int category);
void Change_ProgCatMRom(Int id, Int category);
void Change_SetupNameEdit(const std::string& name);
void Change_SetupNameRom(Int id, const std::string& name);
void Change_ProgLayerNameEdit(Int channel, Int layer, const std::string& name);

// The layer page installs this to take a saved algorithm's ID.
extern std::function<void(Int channel, Int layer, Int id)> AlgorithmSavedAs;

// Shows the bulk transmit dialog for a kind (modal; returns when it has closed).
void ShowTransmitDialog(int64_t kind);

} // namespace Write_Module
