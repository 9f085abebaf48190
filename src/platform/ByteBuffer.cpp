/*
 * Keeps a buffer in one of three states, told apart by cap_: an own block, a counted view of a
 * shared text, or a view whose count a keeper holds. Readers use data_ and size_ alike in all
 * three. Writers check their range first, then call own(), which turns a view into a block before
 * a byte changes. Code that swaps the storage builds the new block before release(), since the
 * bytes to copy may lie in the old one.
 */
#include "platform/ByteBuffer.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <cstring>

namespace platform {

namespace {
[[noreturn]] void tooLarge(std::size_t n)
{
    throw std::length_error("a byte buffer of " + std::to_string(n) + " bytes, more than " +
                            std::to_string(ByteBuffer::kMaxSize));
}
} // namespace

// In line: every share asks it.
inline uint32_t ByteBuffer::checkedSize(std::size_t n)
{
    // The limit also keeps capacities below bit 30, so a real capacity can never be mistaken for
    // kKept or kCounted in cap_.
    if (n > kMaxSize) [[unlikely]]
        tooLarge(n);
    return static_cast<uint32_t>(n);
}

ByteBuffer::ByteBuffer(std::size_t size) : kept_(nullptr)
{
    if (size == 0)
        return;
    // With no source bytes the new block is uninitialised, hence the fill that follows.
    replaceWith(nullptr, size);
    std::memset(data_, 0, size);
}

ByteBuffer ByteBuffer::fromString(const std::string& text) { return fromView(text); }

ByteBuffer ByteBuffer::fromView(std::string_view bytes)
{
    ByteBuffer b;
    b.assignAnySize(bytes); // one block copy
    return b;
}

ByteBuffer::ByteBuffer(const ByteBuffer& other) : kept_(nullptr)
{
    if (!other.empty())
        replaceWith(other.data_, other.size_);
}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other)
{
    // Without this test, assigning a view to itself would turn it into an own block.
    if (this != &other)
        assignAnySize(std::string_view(reinterpret_cast<const char*>(other.data_), other.size_));
    return *this;
}



void ByteBuffer::replaceWith(const uint8_t* bytes, std::size_t n)
{
    // The size check and the allocation can both throw; they come before release(), so a failure
    // leaves the buffer as it was.
    const uint32_t size = checkedSize(n);
    uint8_t* block = new uint8_t[n];
    if (bytes && n > 0)
        std::memcpy(block, bytes, n);
    release();
    data_ = block;
    size_ = size;
    cap_ = size;
}

void ByteBuffer::grow(std::size_t least)
{
    // Doubling keeps repeated appends cheap: a full block of 100 asked for 101 becomes 200. Near
    // the limit the doubling stops at kMaxSize, and a request beyond that raises in checkedSize.
    // Callers run own() first, so cap_ is a plain number here.
    const std::size_t want = std::max<std::size_t>(least, std::min<std::size_t>(kMaxSize, std::size_t(cap_) * 2));
    const uint32_t size = size_;
    const uint32_t capacity = checkedSize(want);
    uint8_t* block = new uint8_t[want];
    if (size > 0)
        std::memcpy(block, data_, size);
    release();
    data_ = block;
    size_ = size;
    cap_ = capacity;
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
    // Written as a subtraction because offset + length could wrap around. A null text counts as
    // size 0, so only an empty range at 0 passes, and that returns before the text is
    // dereferenced.
    if (offset > size || length > size - offset)
        outsideText(offset, length, size);
    const uint32_t length32 = checkedSize(length);
    // An empty view holds no count, so it does not keep the text alive.
    if (length == 0) {
        release();
        return;
    }
    // The const is cast away only to fit data_; every writer goes through own() first, so the text
    // itself is never written.
    uint8_t* const at = reinterpret_cast<uint8_t*>(const_cast<char*>(text->data())) + offset;
    // Another part of the text it reads already: its count stays as it is.
    if (!((cap_ & kCounted) && counted_ == text)) {
        release();
        // After release() the union holds the plain pointer, so the shared_ptr must be constructed
        // in place, not assigned. cap_ then tells release() to destroy it.
        new (&counted_) std::shared_ptr<const std::string>(text);
        cap_ = kCounted;
    }
    data_ = at;
    size_ = length32;
}

void ByteBuffer::shareKept(const std::shared_ptr<const std::string>& keeper, std::size_t offset, std::size_t length)
{
    const std::size_t size = keeper ? keeper->size() : 0;
    if (offset > size || length > size - offset)
        outsideText(offset, length, size);
    const uint32_t length32 = checkedSize(length);
    release();
    if (length == 0)
        return;
    // Stores the address of the caller's shared_ptr, not a count, so a temporary must not be
    // passed here.
    kept_ = &keeper;
    cap_ = kKept;
    data_ = reinterpret_cast<uint8_t*>(const_cast<char*>(keeper->data())) + offset;
    size_ = length32;
}

ByteBuffer::Held ByteBuffer::hold()
{
    if (empty())
        return {};
    // The result takes its own count from the keeper, while this buffer stays a kept view.
    if (cap_ & kKept)
        return {*kept_, data_, size_};
    if (!shares()) {
        // The text is built before release() frees the block it copies from; if building it
        // throws, the buffer is unchanged.
        auto text = std::make_shared<const std::string>(reinterpret_cast<const char*>(data_), size_);
        const uint32_t size = size_;
        release();
        new (&counted_) std::shared_ptr<const std::string>(std::move(text));
        cap_ = kCounted;
        // Read from counted_, since the local pointer is empty after the move.
        data_ = reinterpret_cast<uint8_t*>(const_cast<char*>(counted_->data()));
        size_ = size;
    }
    return {counted_, data_, size_};
}

// Copies out of the text before giving up the view; the new capacity equals the size, so a
// following append has to grow.
void ByteBuffer::takeOwnCopy() { replaceWith(data_, size_); }

void ByteBuffer::resize(std::size_t size)
{
    // Needed even when cutting: afterwards cap_ is a real capacity that can be compared with size.
    own();
    if (size > cap_) {
        const uint32_t before = size_;
        // Grows to exactly the requested size, without the spare room grow() leaves.
        uint8_t* block = new uint8_t[checkedSize(size)];
        if (before > 0)
            std::memcpy(block, data_, before);
        release();
        data_ = block;
        cap_ = uint32_t(size);
        size_ = before;
    }
    // Bytes cut earlier may still stand in the block: 10 bytes cut to 4 and resized to 10 again
    // get zeros at 4 to 9.
    if (size > size_)
        std::memset(data_ + size_, 0, size - size_);
    size_ = uint32_t(size);
}

void ByteBuffer::clear()
{
    // An own block is kept for reuse; only a view is given up.
    if (shares())
        release();
    size_ = 0;
}

void ByteBuffer::assignAnySize(std::string_view bytes)
{
    if (bytes.empty() && shares()) {
        release();
        return;
    }
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
    // Into the block this buffer holds, when it is large enough.
    if (!shares() && bytes.size() <= cap_) {
        // The bytes may be a part of this same buffer, so the copy has to allow overlap.
        if (!bytes.empty())
            std::memmove(data_, first, bytes.size());
        size_ = uint32_t(bytes.size());
        return;
    }
    replaceWith(first, bytes.size());
}

bool ByteBuffer::operator==(const ByteBuffer& other) const
{
    // An empty buffer may have a null data pointer, which memcmp must not be given.
    return size() == other.size() && (size() == 0 || std::memcmp(data(), other.data(), size()) == 0);
}

ByteBuffer ByteBuffer::fromBytes(std::initializer_list<int> bytes)
{
    ByteBuffer b(bytes.size());
    std::size_t i = 0;
    for (int v : bytes)
        b.data_[i++] = static_cast<uint8_t>(v);
    return b;
}

void ByteBuffer::check(std::size_t offset, std::size_t length) const
{
    // The first test protects the second: with offset 12 in 10 bytes, size() - offset would wrap
    // to a huge number.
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
    // Checked before own(), so an access out of range leaves a view uncopied.
    check(offset, 1);
    own();
    data_[offset] = static_cast<uint8_t>(value);
}

uint16_t ByteBuffer::uint16(std::size_t offset) const
{
    check(offset, 2);
    const uint8_t* b = data();
    // The high byte comes first: 0x12, 0x34 reads as 0x1234.
    return static_cast<uint16_t>((b[offset] << 8) | b[offset + 1]);
}

uint32_t ByteBuffer::uint32(std::size_t offset) const
{
    check(offset, 4);
    const uint8_t* b = data();
    // Each byte is widened to unsigned first; 0x80 or more shifted by 24 would not fit a signed
    // int.
    return (uint32_t(b[offset]) << 24) | (uint32_t(b[offset + 1]) << 16) | (uint32_t(b[offset + 2]) << 8) |
           uint32_t(b[offset + 3]);
}

void ByteBuffer::setUInt16(std::size_t offset, unsigned value)
{
    check(offset, 2);
    own();
    data_[offset] = static_cast<uint8_t>(value >> 8);
    data_[offset + 1] = static_cast<uint8_t>(value);
}

void ByteBuffer::setUInt32(std::size_t offset, uint32_t value)
{
    check(offset, 4);
    own();
    // Shifts of 24, 16, 8 and 0 put the highest byte at offset.
    for (int i = 0; i < 4; ++i)
        data_[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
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
        data_[offset + i] = static_cast<uint8_t>(bytes[i]);
}

ByteBuffer ByteBuffer::mid(std::size_t offset, std::size_t length) const
{
    check(offset, length);
    ByteBuffer b;
    // The part gets its own block even when this buffer is a view, so it does not keep the text
    // alive.
    if (length > 0)
        b.replaceWith(data_ + offset, length);
    return b;
}

void ByteBuffer::copyFrom(const ByteBuffer& source, std::size_t offset)
{
    // The source must fit inside the present size; this never grows the buffer.
    check(offset, source.size());
    if (source.size() == 0)
        return;
    own();
    // source.data() is read after own(), so it is still valid when source is this buffer.
    std::memmove(data_ + offset, source.data(), source.size());
}

void ByteBuffer::append(const ByteBuffer& other)
{
    // Appending a buffer to itself goes through a separate copy: 3 bytes become 6.
    if (this == &other) {
        const ByteBuffer copy(other);
        append(copy);
        return;
    }
    own();
    const std::size_t n = other.size();
    if (n == 0)
        return;
    // own() has run, so capacity() is that of a real block and the old bytes survive grow().
    if (size_ + n > capacity())
        grow(size_ + n);
    std::memcpy(data_ + size_, other.data(), n);
    size_ += uint32_t(n);
}

const ByteBuffer& SpareBuffer::none()
{
    // One empty buffer serves all unfilled holders, so the returned reference stays valid after
    // the holder is gone.
    static const ByteBuffer empty;
    return empty;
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
    // Two digits and the terminating zero fit.
    char buf[4];
    // Unsigned, because a negative char would be widened and print more than two digits.
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        if (!out.empty())
            out.push_back(' ');
        out += buf;
    }
    return out;
}

} // namespace platform
