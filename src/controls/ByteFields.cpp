/*
 * Decodes big-endian numbers, checking each offset against the image before reading. Past the end,
 * the 16-bit reader sees zeros while the 32-bit one gives up with -1.
 */
#include "controls/ByteFields.h"

#include "platform/ByteBuffer.h"

namespace Global_Module {

namespace {
bool inside(const platform::ByteBuffer& b, int64_t offset, int64_t count)
{
    return offset >= 0 && offset + count <= static_cast<int64_t>(b.size());
}
int at(const platform::ByteBuffer& b, int64_t offset)
{
    return inside(b, offset, 1) ? b.byte(static_cast<std::size_t>(offset)) : 0;
}
} // namespace

int64_t get_ValInt16(const platform::ByteBuffer& buffer, int64_t offset)
{
    // Bytes 0xFF 0xFE make 65534, which the casts turn into -2.
    const int raw = at(buffer, offset) * 256 + at(buffer, offset + 1);
    return static_cast<int16_t>(static_cast<uint16_t>(raw));
}

int64_t get_ValInt32(const platform::ByteBuffer& buffer, int64_t offset)
{
    if (!inside(buffer, offset, 1) || buffer.byte(static_cast<std::size_t>(offset)) != 0)
        return -1;
    if (!inside(buffer, offset + 1, 1) || buffer.byte(static_cast<std::size_t>(offset + 1)) != 0)
        return -1;
    if (!inside(buffer, offset, 4))
        return -1;
    // Both high bytes are 0 here: 0, 0, 1, 4 gives 260.
    return at(buffer, offset + 2) * 256 + at(buffer, offset + 3);
}

} // namespace Global_Module
