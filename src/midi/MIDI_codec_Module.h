#pragma once
// The 7-bit packing of object data inside SysEx messages. The data is read as one bit stream,
// least significant bit first, and cut into septets: seven bytes make eight septets, n bytes make
// ceil(8n / 7) septets; m septets give back floor(7m / 8) bytes. The codec knows no message
// headers: callers put the header and plain fields in front themselves.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MIDI_codec_Module {

using Int = int64_t;

// The packed septets of data, closed by F7 (the tail of a dump or write message).
platform::ByteBuffer Data_Pack(const platform::ByteBuffer& data);
// The packed septets without F7 (an object-transfer chunk adds its own checksum and F7).
platform::ByteBuffer Data_Pack_NoF7(const platform::ByteBuffer& data);
// The bytes of packed septets; one final F7, when present, is removed first. A final septet
// that completes no byte is dropped.
platform::ByteBuffer Data_Unpack(const platform::ByteBuffer& septets);
// The first septetCount septets of the elements (byte values 0-255) packed in whole groups of
// seven, then F7. Groups end at least two elements before the end of the array, so an array of
// eight elements or fewer gives F7 alone.
std::string Data_EnCode(const std::vector<Int>& elements, Int septetCount);
// The septets of text from position start (counting from 1) decoded into an array of n + 17
// elements, n being the number of bytes from start to the end of the text. No F7 is removed.
std::vector<Int> Data_DeCode(const std::string& text, Int start);

} // namespace MIDI_codec_Module
