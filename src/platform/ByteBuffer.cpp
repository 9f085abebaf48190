#include "platform/ByteBuffer.h"

#include "platform/Exceptions.h"

#include <cstdio>
#include <cstring>

namespace platform {

ByteBuffer ByteBuffer::fromString(const std::string& text) { return fromView(text); }

ByteBuffer ByteBuffer::fromView(std::string_view bytes)
{
    ByteBuffer b;
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
    b.bytes_.assign(first, first + bytes.size()); // one block copy
    return b;
}

ByteBuffer::ByteBuffer(const ByteBuffer& other)
{
    const uint8_t* first = other.data();
    bytes_.assign(first, first + other.size());
}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other)
{
    if (this != &other) {
        // Into the block this buffer holds, when it is large enough.
        const uint8_t* first = other.data();
        bytes_.assign(first, first + other.size());
        dropView();
    }
    return *this;
}

void ByteBuffer::outsideText(std::size_t offset, std::size_t length, std::size_t size)
{
    throw OutOfBoundsException("shared bytes at " + std::to_string(offset) + "+" + std::to_string(length) +
                               " of a text of " + std::to_string(size));
}

ByteBuffer ByteBuffer::sharing(std::shared_ptr<const std::string> text, std::size_t offset, std::size_t length)
{
    ByteBuffer b;
    b.share(text, offset, length);
    return b;
}

void ByteBuffer::share(const std::shared_ptr<const std::string>& text, std::size_t offset, std::size_t length)
{
    const std::size_t size = text ? text->size() : 0;
    if (offset > size || length > size - offset)
        outsideText(offset, length, size);
    std::vector<uint8_t>().swap(bytes_);
    if (length == 0) {
        dropView();
        return;
    }
    shared_ = text;
    kept_ = nullptr;
    view_ = reinterpret_cast<const uint8_t*>(text->data()) + offset;
    viewSize_ = length;
}

ByteBuffer::Held ByteBuffer::hold()
{
    if (empty())
        return {};
    if (kept_)
        return {*kept_, view_, viewSize_};
    if (!view_) {
        auto text = std::make_shared<const std::string>(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
        std::vector<uint8_t>().swap(bytes_);
        view_ = reinterpret_cast<const uint8_t*>(text->data());
        viewSize_ = text->size();
        shared_ = std::move(text);
    }
    return {shared_, view_, viewSize_};
}

void ByteBuffer::takeOwnCopy()
{
    bytes_.assign(view_, view_ + viewSize_);
    dropView();
}

void ByteBuffer::resize(std::size_t size)
{
    own();
    bytes_.resize(size, 0);
}

void ByteBuffer::clear()
{
    dropView();
    bytes_.clear();
}

void ByteBuffer::assignAnySize(std::string_view bytes)
{
    dropView();
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
    bytes_.assign(first, first + bytes.size());
}

bool ByteBuffer::operator==(const ByteBuffer& other) const
{
    return size() == other.size() && (size() == 0 || std::memcmp(data(), other.data(), size()) == 0);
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
    if (offset > size() || length > size() - offset)
        throw OutOfBoundsException("byte buffer access at " + std::to_string(offset) + "+" +
                                   std::to_string(length) + " of " + std::to_string(size()));
}

uint8_t ByteBuffer::byte(std::size_t offset) const
{
    check(offset, 1);
    return data()[offset];
}

void ByteBuffer::setByte(std::size_t offset, int value)
{
    check(offset, 1);
    own();
    bytes_[offset] = static_cast<uint8_t>(value);
}

uint16_t ByteBuffer::uint16(std::size_t offset) const
{
    check(offset, 2);
    const uint8_t* b = data();
    return static_cast<uint16_t>((b[offset] << 8) | b[offset + 1]);
}

uint32_t ByteBuffer::uint32(std::size_t offset) const
{
    check(offset, 4);
    const uint8_t* b = data();
    return (uint32_t(b[offset]) << 24) | (uint32_t(b[offset + 1]) << 16) | (uint32_t(b[offset + 2]) << 8) |
           uint32_t(b[offset + 3]);
}

void ByteBuffer::setUInt16(std::size_t offset, unsigned value)
{
    check(offset, 2);
    own();
    bytes_[offset] = static_cast<uint8_t>(value >> 8);
    bytes_[offset + 1] = static_cast<uint8_t>(value);
}

void ByteBuffer::setUInt32(std::size_t offset, uint32_t value)
{
    check(offset, 4);
    own();
    for (int i = 0; i < 4; ++i)
        bytes_[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

std::string ByteBuffer::stringValue(std::size_t offset, std::size_t length) const
{
    check(offset, length);
    return std::string(reinterpret_cast<const char*>(data()) + offset, length);
}

void ByteBuffer::setStringValue(std::size_t offset, const std::string& bytes)
{
    check(offset, bytes.size());
    own();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes_[offset + i] = static_cast<uint8_t>(bytes[i]);
}

ByteBuffer ByteBuffer::mid(std::size_t offset, std::size_t length) const
{
    check(offset, length);
    ByteBuffer b;
    b.bytes_.assign(data() + offset, data() + offset + length);
    return b;
}

void ByteBuffer::copyFrom(const ByteBuffer& source, std::size_t offset)
{
    check(offset, source.size());
    if (source.size() == 0)
        return;
    own();
    std::memmove(bytes_.data() + offset, source.data(), source.size());
}

void ByteBuffer::append(const ByteBuffer& other)
{
    if (this == &other) {
        const ByteBuffer copy(other);
        append(copy);
        return;
    }
    own();
    bytes_.insert(bytes_.end(), other.begin(), other.end());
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
