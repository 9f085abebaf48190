#pragma once
// Writes to the instrument: the placeholder dump messages of an empty layer and an empty organ
// segment, and the length header of the info page and virtual-parameter table parts. The
// transmit spool itself (Write_Module::SendSpool) is declared with SpoolClass.
#include "midi/SpoolClass.h"
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <string>

namespace Write_Module {

using Int = int64_t;

// Empty layer (364 zero bytes and F7) and empty organ segment (106 zero bytes and F7) of a
// stored program (slot 32, mode 3) or of a channel's edit buffer (the given mode).
std::string Print_ZeroLayer(Int id, Int layer);
std::string Print_ZeroZuv(Int id);
std::string Print_Edit_ZeroLayer(Int channel, Int layer, Int mode);
std::string Print_Edit_ZeroZuv(Int channel, Int mode);

// A new 4-byte buffer: 0, 0, size / 256, size % 256 of the given buffer.
platform::ByteBuffer IPVP_Header(const platform::ByteBuffer& block);

} // namespace Write_Module
