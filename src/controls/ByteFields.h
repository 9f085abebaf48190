#pragma once
// Big-endian fields of an object's byte image, read by the zone walkers of the multi objects.
#include <cstdint>

namespace platform { class ByteBuffer; }

namespace Global_Module {

// Two bytes, high first, as a signed 16-bit value. Bytes past the end of the image read as 0.
int64_t get_ValInt16(const platform::ByteBuffer& buffer, int64_t offset);
// Four bytes whose two high bytes must be 0: the low 16 bits (0..65535); any other field, and a
// field that does not lie inside the image, gives -1 (which makes a walker read no records).
int64_t get_ValInt32(const platform::ByteBuffer& buffer, int64_t offset);

} // namespace Global_Module
