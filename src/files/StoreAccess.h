#pragma once
// What the bank files need of an object store: the stored object of a kind and ID, its chunk
// as the bank files write it, and storing a checked chunk body into it.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

class MtnClass;
namespace platform {
class LongLoop;
}
class StoredObject;

namespace Mtn_File_Module {

inline constexpr int kFirstId = 1;
inline constexpr int kLastId = 8191;

// The stored object of a type code and ID (1..8191), or nullptr when the store has none.
StoredObject* storedObject(MtnClass& store, int typeCode, int id);
const StoredObject* storedObject(const MtnClass& store, int typeCode, int id);

// The chunk of object id in the stored-object style: programs, multis and FX chains put their
// inner section around the image, the other kinds the image itself.
std::string storedChunk(const MtnClass& store, int typeCode, int id);
// The same appended to out.
void appendStoredChunk(std::string& out, const MtnClass& store, int typeCode, int id);

// The chunks of objects first..last appended to out, as appendStoredChunk writes each; with
// skipEmpty, objects without data are left out. With a loop, the event loop has a turn after
// every ID.
void appendStoredChunks(std::string& out, const MtnClass& store, int typeCode, int first, int last, bool skipEmpty,
                        platform::LongLoop* loop = nullptr);

// The image a chunk body carries, or nothing when the body is not of the kind's form. An empty
// result means "no object here": the stored object is left as it is.
std::optional<std::string> imageFromBody(int typeCode, std::string_view body);
// The same without copying, for bodies whose image stands in them as it is; nothing when the
// body needs converting (an algorithm in 7-bit form) or is not of the kind's form.
std::optional<std::string_view> imageViewFromBody(int typeCode, std::string_view body);

// imageViewFromBody with the kind looked up once, for the thousands of chunks of a bank: a body
// is judged with a few loads, as the parse hands it over.
class BodyForm {
public:
    explicit BodyForm(int typeCode);
    std::optional<std::string_view> view(std::string_view body) const
    {
        if (body.empty())
            return body;
        switch (shape_) {
        case Shape::Sectioned:
            if (body.size() < 2 * kMarker || !same(body.data(), open_) || !same(body.data() + body.size() - kMarker, close_))
                return std::nullopt;
            return body.substr(kMarker, body.size() - 2 * kMarker);
        case Shape::Algorithm:
            if (body.size() == 24)
                return body;
            if (body.size() <= 15)
                return std::string_view();
            return std::nullopt; // 7-bit form: converted by imageFromBody
        case Shape::Plain: break;
        }
        return body;
    }
    // True when every body of this size (one or more bytes) is its own image, whatever it holds.
    bool viewsWholeBody(std::size_t size) const
    {
        return size > 0 && (shape_ == Shape::Plain || (shape_ == Shape::Algorithm && size == 24));
    }
    // True when the body is of the kind's form and holds no object (an empty chunk, or an empty
    // object's section markers): a load passes it over without a word.
    bool holdsNoObject(std::string_view body) const
    {
        const std::optional<std::string_view> image = view(body);
        return image && image->empty();
    }

private:
    static constexpr std::size_t kMarker = 10; // every inner section marker is ten bytes
    enum class Shape { Plain, Sectioned, Algorithm };
    static bool same(const char* at, const char* marker)
    {
        std::uint64_t a, b;
        std::uint16_t c, d;
        std::memcpy(&a, at, 8);
        std::memcpy(&b, marker, 8);
        std::memcpy(&c, at + 8, 2);
        std::memcpy(&d, marker + 8, 2);
        return a == b && c == d;
    }
    Shape shape_ = Shape::Plain;
    const char* open_ = nullptr;
    const char* close_ = nullptr;
};

} // namespace Mtn_File_Module
