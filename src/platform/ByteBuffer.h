#pragma once
// A sized block of bytes with big-endian field access: the type that holds an instrument
// object as the instrument's own bytes. Every access outside the block raises
// OutOfBoundsException; nothing reads or writes past the end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size) : bytes_(size, 0) {}
    // From a text of bytes: each character is one byte, 0 to 255.
    static ByteBuffer fromString(const std::string& text);
    // The same from bytes the caller keeps elsewhere (a part of a file's text): one copy.
    static ByteBuffer fromView(std::string_view bytes);
    static ByteBuffer fromBytes(std::initializer_list<int> bytes);

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    // Grows with zero bytes or cuts the end.
    void resize(std::size_t size) { bytes_.resize(size, 0); }
    void clear() { bytes_.clear(); }

    uint8_t byte(std::size_t offset) const;
    void setByte(std::size_t offset, int value); // keeps the low eight bits

    int8_t int8(std::size_t offset) const { return static_cast<int8_t>(byte(offset)); }
    uint16_t uint16(std::size_t offset) const;
    int16_t int16(std::size_t offset) const { return static_cast<int16_t>(uint16(offset)); }
    uint32_t uint32(std::size_t offset) const;
    int32_t int32(std::size_t offset) const { return static_cast<int32_t>(uint32(offset)); }
    void setUInt16(std::size_t offset, unsigned value);
    void setUInt32(std::size_t offset, uint32_t value);

    // The bytes from offset, length of them, as a text of bytes.
    std::string stringValue(std::size_t offset, std::size_t length) const;
    void setStringValue(std::size_t offset, const std::string& bytes);
    std::string toString() const { return std::string(bytes_.begin(), bytes_.end()); }
    // A new buffer of the bytes from offset, length of them.
    ByteBuffer mid(std::size_t offset, std::size_t length) const;
    // Copies all of source into this buffer at offset.
    void copyFrom(const ByteBuffer& source, std::size_t offset);
    void append(const ByteBuffer& other);
    void append(uint8_t value) { bytes_.push_back(value); }

    const uint8_t* data() const { return bytes_.data(); }
    uint8_t* data() { return bytes_.data(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    bool operator==(const ByteBuffer& other) const = default;

private:
    void check(std::size_t offset, std::size_t length) const;
    std::vector<uint8_t> bytes_;
};

// A text of bytes from a list of values (for messages built in code).
std::string bytesToString(std::initializer_list<int> bytes);
// Hex dump "F0 7D 46 ..." for logs and test messages.
std::string hexString(const std::string& bytes);

} // namespace platform
