#pragma once
// Writes to the instrument: the placeholder dump messages of an empty layer and an empty organ
// segment, and the length header of the info page and virtual-parameter table parts. The
// transmit spool itself (Write_Module::SendSpool) is declared with SpoolClass.
#include "midi/SpoolClass.h"
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <string>

class MtnClass;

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

// A new 4-byte buffer: 0, 0, size / 256, size % 256 of the given buffer.
platform::ByteBuffer IPVP_Header(const platform::ByteBuffer& block);

// Puts a new spool in SendSpool, queues the write of every object of the store's array of the
// object type code with an ID from first to last (objects without data add nothing; the program
// of ID last is flagged as the last one), then starts the spool in mode 0. IDs are cut to
// 1-8191; a type the store has no array for raises OutOfBoundsException.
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

} // namespace Write_Module
