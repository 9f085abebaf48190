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
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size) : bytes_(size, 0) {}
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer& operator=(const ByteBuffer& other);
    ByteBuffer(ByteBuffer&& other) noexcept { takeFrom(other); }
    ByteBuffer& operator=(ByteBuffer&& other) noexcept
    {
        if (this != &other)
            takeFrom(other);
        return *this;
    }
    ~ByteBuffer() = default;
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
    void shareKept(const std::shared_ptr<const std::string>& keeper, std::size_t offset, std::size_t length)
    {
        const std::size_t size = keeper ? keeper->size() : 0;
        if (offset > size || length > size - offset)
            outsideText(offset, length, size);
        if (bytes_.capacity() != 0)
            std::vector<uint8_t>().swap(bytes_);
        if (length == 0) {
            dropView();
            return;
        }
        shared_.reset();
        kept_ = &keeper;
        view_ = reinterpret_cast<const uint8_t*>(keeper->data()) + offset;
        viewSize_ = length;
    }

    std::size_t size() const { return view_ ? viewSize_ : bytes_.size(); }
    bool empty() const { return size() == 0; }
    // True while the bytes are read from a shared text.
    bool shares() const { return view_ != nullptr; }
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
        if (!view_ && bytes.size() == bytes_.size() && !bytes.empty()) {
            std::memmove(bytes_.data(), bytes.data(), bytes.size());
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
    std::string toString() const { return std::string(reinterpret_cast<const char*>(data()), size()); }
    // A new buffer of the bytes from offset, length of them.
    ByteBuffer mid(std::size_t offset, std::size_t length) const;
    // Copies all of source into this buffer at offset.
    void copyFrom(const ByteBuffer& source, std::size_t offset);
    void append(const ByteBuffer& other);
    void append(uint8_t value)
    {
        own();
        bytes_.push_back(value);
    }

    const uint8_t* data() const { return view_ ? view_ : bytes_.data(); }
    // For writing: a buffer reading a shared text takes its own copy first.
    uint8_t* data()
    {
        own();
        return bytes_.data();
    }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + size(); }

    bool operator==(const ByteBuffer& other) const;

private:
    void assignAnySize(std::string_view bytes);
    void check(std::size_t offset, std::size_t length) const;
    // A buffer reading a shared text copies its bytes into its own block before a change.
    void own()
    {
        if (view_)
            takeOwnCopy();
    }
    void takeOwnCopy();
    [[noreturn]] static void outsideText(std::size_t offset, std::size_t length, std::size_t size);
    // Reads no text any more (its own bytes untouched).
    void dropView()
    {
        shared_.reset();
        kept_ = nullptr;
        view_ = nullptr;
        viewSize_ = 0;
    }
    // Takes over other's bytes or view, with a count of its own of a kept text; other is left empty.
    void takeFrom(ByteBuffer& other) noexcept
    {
        bytes_ = std::move(other.bytes_);
        // A buffer whose text a keeper holds leaves the keeper behind: it takes a count of its own.
        if (other.kept_)
            shared_ = *other.kept_;
        else
            shared_ = std::move(other.shared_);
        kept_ = nullptr;
        view_ = other.view_;
        viewSize_ = other.viewSize_;
        other.dropView();
    }
    std::vector<uint8_t> bytes_; // the buffer's own bytes, when it reads no text
    std::shared_ptr<const std::string> shared_; // the text read, unless a keeper holds it
    const std::shared_ptr<const std::string>* kept_ = nullptr; // the keeper of the text read, if any
    const uint8_t* view_ = nullptr; // into the text read; nullptr while the buffer reads none
    std::size_t viewSize_ = 0;
};

// A text of bytes from a list of values (for messages built in code).
std::string bytesToString(std::initializer_list<int> bytes);
// Hex dump "F0 7D 46 ..." for logs and test messages.
std::string hexString(const std::string& bytes);

} // namespace platform
