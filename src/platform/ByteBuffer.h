#pragma once
// A sized block of bytes with big-endian field access: the type that holds an instrument
// object as the instrument's own bytes. Every access outside the block raises
// OutOfBoundsException; nothing reads or writes past the end.
//
// A buffer may read its bytes where they stand in a text it shares with other buffers (the text of
// a file read once, its objects read out of it without a copy each): the text lives as long as a
// buffer reads from it, and a buffer takes a copy of its own bytes the first time it is changed.
// A copy of a buffer always holds its own bytes, so a copied object never keeps a file's text.
//
// Thousands of buffers reading one text (the objects of a store page read from one file) may leave
// its count to a keeper of the text that outlives them where they stand (shareKept): a buffer
// moved out of its place, or asked to hold its bytes, then takes a count of its own from the
// keeper, so it reads as any sharing buffer does wherever it goes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ByteBuffer {
public:
    ByteBuffer() noexcept : kept_(nullptr) {}
    explicit ByteBuffer(std::size_t size);
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer& operator=(const ByteBuffer& other);
    ByteBuffer(ByteBuffer&& other) noexcept : kept_(nullptr) { takeFrom(other); }
    ByteBuffer& operator=(ByteBuffer&& other) noexcept
    {
        if (this != &other) {
            release();
            takeFrom(other);
        }
        return *this;
    }
    ~ByteBuffer() { release(); }
    // From a text of bytes: each character is one byte, 0 to 255.
    static ByteBuffer fromString(const std::string& text);
    // The same from bytes the caller keeps elsewhere (a part of a file's text): one copy.
    static ByteBuffer fromView(std::string_view bytes);
    static ByteBuffer fromBytes(std::initializer_list<int> bytes);
    // length bytes of text from offset, read where they stand (above). An offset and length
    // outside the text raise OutOfBoundsException.
    static ByteBuffer sharing(std::shared_ptr<const std::string> text, std::size_t offset, std::size_t length);
    // This buffer made to read the same, in place (its own bytes freed): what assigning sharing()
    // gives, without the buffer in between (thousands a bank file). Out of the text, it raises
    // OutOfBoundsException and the buffer stays as it was.
    void share(const std::shared_ptr<const std::string>& text, std::size_t offset, std::size_t length);
    // The same with no count of the text of its own: keeper holds the text, and it must stay as
    // it is for as long as this buffer stands where it is now (moved elsewhere, the buffer takes a
    // count from it, above). For a store page whose objects read one file's text.
    void shareKept(const std::shared_ptr<const std::string>& keeper, std::size_t offset, std::size_t length);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // True while the bytes are read from a shared text.
    bool shares() const { return (cap_ & kView) != 0; }
    // The bytes as they are now, for a reader on another thread while this buffer is read and
    // changed here. A buffer that owns its bytes moves them once into a text it then shares, so
    // holding them again costs no copy; its next change takes a copy of its own (as a buffer
    // reading a file's text does) and never touches what was held. The held text is never
    // written: only its count of holders is shared between threads.
    struct Held {
        std::shared_ptr<const std::string> text;
        const uint8_t* data = nullptr;
        std::size_t size = 0;
    };
    Held hold();
    // Grows with zero bytes or cuts the end.
    void resize(std::size_t size);
    void clear();
    // Replaces the bytes by a copy of these, in the block the buffer holds when it is large enough.
    // An object read again at its own size (a bank loaded over the same objects) is one copy in line.
    void assign(std::string_view bytes)
    {
        if (!shares() && bytes.size() == size_ && !bytes.empty()) {
            std::memmove(data_, bytes.data(), bytes.size());
            return;
        }
        assignAnySize(bytes);
    }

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
    std::string toString() const { return std::string(reinterpret_cast<const char*>(data_), size_); }
    // A new buffer of the bytes from offset, length of them.
    ByteBuffer mid(std::size_t offset, std::size_t length) const;
    // Copies all of source into this buffer at offset.
    void copyFrom(const ByteBuffer& source, std::size_t offset);
    void append(const ByteBuffer& other);
    void append(uint8_t value)
    {
        own();
        if (size_ == capacity())
            grow(std::size_t(size_) + 1);
        data_[size_++] = value;
    }

    const uint8_t* data() const { return data_; }
    // For writing: a buffer reading a shared text takes its own copy first.
    uint8_t* data()
    {
        own();
        return data_;
    }
    const uint8_t* begin() const { return data_; }
    const uint8_t* end() const { return data_ + size_; }

    bool operator==(const ByteBuffer& other) const;

    // The most bytes a buffer holds (1 GiB less one byte); more raise std::length_error.
    static constexpr std::size_t kMaxSize = (std::size_t(1) << 30) - 1;

private:
    // cap_ holds the own block's capacity, or one of these for a buffer reading a text (whose
    // count of it is counted_, or kept_ where a keeper holds it); a buffer reading a text owns no
    // block. 32 bytes in all: a store holds one for each of its 106,496 slots.
    static constexpr uint32_t kCounted = 1u << 31, kKept = 1u << 30, kView = kCounted | kKept;
    std::size_t capacity() const { return shares() ? 0 : cap_; }
    void assignAnySize(std::string_view bytes);
    void check(std::size_t offset, std::size_t length) const;
    // A buffer reading a shared text copies its bytes into its own block before a change.
    void own()
    {
        if (shares())
            takeOwnCopy();
    }
    void takeOwnCopy();
    // An own block of at least `least` bytes (room to grow), the bytes kept.
    void grow(std::size_t least);
    // The own block replaced by a new one of exactly n bytes holding these (any of them may lie in
    // the buffer's own bytes or text).
    void replaceWith(const uint8_t* bytes, std::size_t n);
    [[noreturn]] static void outsideText(std::size_t offset, std::size_t length, std::size_t size);
    static uint32_t checkedSize(std::size_t n);
    // Holds nothing any more: its own block freed, or its count of the text given back.
    void release() noexcept
    {
        if (cap_ & kCounted)
            counted_.~shared_ptr();
        else if (!(cap_ & kKept))
            delete[] data_;
        kept_ = nullptr;
        data_ = nullptr;
        size_ = 0;
        cap_ = 0;
    }
    // Takes over other's bytes or view, with a count of its own of a kept text; other is left
    // empty. This buffer holds nothing before.
    void takeFrom(ByteBuffer& other) noexcept
    {
        uint8_t* const bytes = other.data_;
        const uint32_t size = other.size_;
        if (other.cap_ & kKept) {
            // A buffer whose text a keeper holds leaves the keeper behind: it takes a count of its own.
            new (&counted_) std::shared_ptr<const std::string>(*other.kept_);
            cap_ = kCounted;
        } else if (other.cap_ & kCounted) {
            new (&counted_) std::shared_ptr<const std::string>(std::move(other.counted_));
            cap_ = kCounted;
        } else {
            cap_ = other.cap_;
            other.data_ = nullptr; // the block is this buffer's now
            other.cap_ = 0;
        }
        data_ = bytes;
        size_ = size;
        other.release();
    }
    uint8_t* data_ = nullptr; // the own block, or the bytes read in the text
    uint32_t size_ = 0;
    uint32_t cap_ = 0;
    union {
        std::shared_ptr<const std::string> counted_;      // while cap_ is kCounted
        const std::shared_ptr<const std::string>* kept_; // while cap_ is kKept
    };
};

// A buffer most of its holders never fill (a stored object's second image): one pointer until it
// is given bytes, and reads as an empty buffer until then.
class SpareBuffer {
public:
    SpareBuffer() = default;
    SpareBuffer(const SpareBuffer& other) { *this = other.get(); }
    SpareBuffer& operator=(const SpareBuffer& other)
    {
        if (this != &other)
            *this = other.get();
        return *this;
    }
    SpareBuffer(SpareBuffer&&) noexcept = default;
    SpareBuffer& operator=(SpareBuffer&&) noexcept = default;
    SpareBuffer& operator=(const ByteBuffer& bytes)
    {
        if (bytes.empty())
            held_.reset();
        else if (held_)
            *held_ = bytes;
        else
            held_ = std::make_unique<ByteBuffer>(bytes);
        return *this;
    }
    const ByteBuffer& get() const { return held_ ? *held_ : none(); }
    operator const ByteBuffer&() const { return get(); }
    bool empty() const { return !held_ || held_->empty(); }
    std::size_t size() const { return held_ ? held_->size() : 0; }
    friend bool operator==(const SpareBuffer& a, const ByteBuffer& b) { return a.get() == b; }

private:
    static const ByteBuffer& none();
    std::unique_ptr<ByteBuffer> held_;
};

// A text of bytes from a list of values (for messages built in code).
std::string bytesToString(std::initializer_list<int> bytes);
// Hex dump "F0 7D 46 ..." for logs and test messages.
std::string hexString(const std::string& bytes);

} // namespace platform
