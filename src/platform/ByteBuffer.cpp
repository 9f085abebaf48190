#include "platform/ByteBuffer.h"

#include "platform/Exceptions.h"

#include <cstdio>

namespace platform {

ByteBuffer ByteBuffer::fromString(const std::string& text) { return fromView(text); }

ByteBuffer ByteBuffer::fromView(std::string_view bytes)
{
    ByteBuffer b;
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
    b.bytes_.assign(first, first + bytes.size()); // one block copy
    return b;
}

ByteBuffer ByteBuffer::fromBytes(std::initializer_list<int> bytes)
{
    ByteBuffer b;
    for (int v : bytes)
        b.bytes_.push_back(static_cast<uint8_t>(v));
    return b;
}

void ByteBuffer::check(std::size_t offset, std::size_t length) const
{
    if (offset > bytes_.size() || length > bytes_.size() - offset)
        throw OutOfBoundsException("byte buffer access at " + std::to_string(offset) + "+" +
                                   std::to_string(length) + " of " + std::to_string(bytes_.size()));
}

uint8_t ByteBuffer::byte(std::size_t offset) const
{
    check(offset, 1);
    return bytes_[offset];
}

void ByteBuffer::setByte(std::size_t offset, int value)
{
    check(offset, 1);
    bytes_[offset] = static_cast<uint8_t>(value);
}

uint16_t ByteBuffer::uint16(std::size_t offset) const
{
    check(offset, 2);
    return static_cast<uint16_t>((bytes_[offset] << 8) | bytes_[offset + 1]);
}

uint32_t ByteBuffer::uint32(std::size_t offset) const
{
    check(offset, 4);
    return (uint32_t(bytes_[offset]) << 24) | (uint32_t(bytes_[offset + 1]) << 16) |
           (uint32_t(bytes_[offset + 2]) << 8) | uint32_t(bytes_[offset + 3]);
}

void ByteBuffer::setUInt16(std::size_t offset, unsigned value)
{
    check(offset, 2);
    bytes_[offset] = static_cast<uint8_t>(value >> 8);
    bytes_[offset + 1] = static_cast<uint8_t>(value);
}

void ByteBuffer::setUInt32(std::size_t offset, uint32_t value)
{
    check(offset, 4);
    for (int i = 0; i < 4; ++i)
        bytes_[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

std::string ByteBuffer::stringValue(std::size_t offset, std::size_t length) const
{
    check(offset, length);
    return std::string(bytes_.begin() + offset, bytes_.begin() + offset + length);
}

void ByteBuffer::setStringValue(std::size_t offset, const std::string& bytes)
{
    check(offset, bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes_[offset + i] = static_cast<uint8_t>(bytes[i]);
}

ByteBuffer ByteBuffer::mid(std::size_t offset, std::size_t length) const
{
    check(offset, length);
    ByteBuffer b;
    b.bytes_.assign(bytes_.begin() + offset, bytes_.begin() + offset + length);
    return b;
}

void ByteBuffer::copyFrom(const ByteBuffer& source, std::size_t offset)
{
    check(offset, source.size());
    std::copy(source.bytes_.begin(), source.bytes_.end(), bytes_.begin() + offset);
}

void ByteBuffer::append(const ByteBuffer& other)
{
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
}

std::string bytesToString(std::initializer_list<int> bytes)
{
    std::string s;
    for (int v : bytes)
        s.push_back(static_cast<char>(v));
    return s;
}

std::string hexString(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        if (!out.empty())
            out.push_back(' ');
        out += buf;
    }
    return out;
}

} // namespace platform
