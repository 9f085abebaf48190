#include "files/StoreAccess.h"

#include "files/BankParser.h"
#include "tables/Mtn_File_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"
#include "platform/EventLoop.h"

#include <algorithm>

namespace Mtn_File_Module {

namespace {

struct InnerSection {
    int typeCode;
    std::string_view open; // measured once, not at every chunk
    std::string_view close;
};

constexpr InnerSection kInnerSections[] = {
    {kTypeProgram, kProgImageOpen, kProgImageClose},
    {kTypeMulti, kSetImageOpen, kSetImageClose},
    {kTypeFXChain, kFXImageOpen, kFXImageClose},
};
// BodyForm reads every inner section marker with two loads.
static_assert(std::string_view(kProgImageOpen).size() == 10 && std::string_view(kProgImageClose).size() == 10 &&
              std::string_view(kSetImageOpen).size() == 10 && std::string_view(kSetImageClose).size() == 10 &&
              std::string_view(kFXImageOpen).size() == 10 && std::string_view(kFXImageClose).size() == 10);

const InnerSection* innerOf(int typeCode)
{
    for (const InnerSection& s : kInnerSections)
        if (s.typeCode == typeCode)
            return &s;
    return nullptr;
}

// A 7-bit packed algorithm body: septets only, with an optional closing F7.
bool isPacked(std::string_view body)
{
    std::size_t n = body.size();
    if (n > 0 && static_cast<unsigned char>(body[n - 1]) == 0xF7)
        --n;
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(body[i]) > 0x7F)
            return false;
    return true;
}

} // namespace

StoredObject* storedObject(MtnClass& store, int typeCode, int id)
{
    if (!MtnClass::HasType(typeCode) || id < 0 || id >= MtnClass::kSlots)
        return nullptr;
    return &store.ObjectOf(typeCode, id);
}

const StoredObject* storedObject(const MtnClass& store, int typeCode, int id)
{
    if (!MtnClass::HasType(typeCode) || id < 0 || id >= MtnClass::kSlots)
        return nullptr;
    return &store.ObjectOf(typeCode, id);
}

void appendStoredChunk(std::string& out, const MtnClass& store, int typeCode, int id)
{
    const BankKind* kind = bankKind(typeCode);
    const StoredObject* object = storedObject(store, typeCode, id);
    if (!kind || !object)
        return;
    std::string_view image(reinterpret_cast<const char*>(object->DATA.data()), object->DATA.size());
    if (const InnerSection* inner = innerOf(typeCode))
        appendChunk(out, kind->chunkOpen, kind->chunkClose, id, {inner->open, image, inner->close});
    else
        appendChunk(out, kind->chunkOpen, kind->chunkClose, id, {image});
}

void appendStoredChunks(std::string& out, const MtnClass& store, int typeCode, int first, int last, bool skipEmpty,
                        platform::LongLoop* loop)
{
    const BankKind* kind = bankKind(typeCode);
    if (!kind || !MtnClass::HasType(typeCode))
        return;
    // Everything that is the same for every chunk of the bank is looked up once: a full bank
    // is thousands of chunks, most of them empty.
    const std::string_view open = kind->chunkOpen, close = kind->chunkClose;
    const InnerSection* inner = innerOf(typeCode);
    auto turn = [loop] {
        if (loop)
            loop->yield();
    };
    for (int id = std::max(first, 0); id <= last && id < MtnClass::kSlots; ++id, turn()) {
        const StoredObject& object = store.ObjectOf(typeCode, id);
        if (skipEmpty && !object.OK())
            continue;
        std::string_view image(reinterpret_cast<const char*>(object.DATA.data()), object.DATA.size());
        const char number[4] = {char('0' + id / 1000), char('0' + id / 100 % 10), char('0' + id / 10 % 10),
                                char('0' + id % 10)};
        out.append(open).append(number, 4);
        if (inner)
            out.append(inner->open).append(image).append(inner->close);
        else
            out.append(image);
        out.append(close).append(number, 4);
    }
}

std::string storedChunk(const MtnClass& store, int typeCode, int id)
{
    std::string out;
    appendStoredChunk(out, store, typeCode, id);
    return out;
}

BodyForm::BodyForm(int typeCode)
{
    if (const InnerSection* inner = innerOf(typeCode)) {
        shape_ = Shape::Sectioned;
        open_ = inner->open.data();
        close_ = inner->close.data();
    } else if (typeCode == kTypeAlg) {
        shape_ = Shape::Algorithm;
    }
}

std::optional<std::string_view> imageViewFromBody(int typeCode, std::string_view body)
{
    return BodyForm(typeCode).view(body);
}

std::optional<std::string> imageFromBody(int typeCode, std::string_view body)
{
    if (body.empty())
        return std::string();
    if (innerOf(typeCode)) {
        std::optional<std::string_view> image = BodyForm(typeCode).view(body);
        if (!image)
            return std::nullopt;
        return std::string(*image);
    }
    if (typeCode == kTypeAlg) {
        // A stored algorithm is its 24-byte image; other bodies are the 7-bit form of a dump.
        // Bodies of 15 bytes or fewer hold no algorithm and are passed over.
        if (body.size() == 24)
            return std::string(body);
        if (body.size() <= 15)
            return std::string();
        if (!isPacked(body))
            return std::nullopt;
        // The packed form must give an algorithm's 24 bytes, as an algorithm takes packed data
        // (ObjAlgClass::CopyFrom): other lengths would be kept, sent and saved as an algorithm.
        std::string image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(std::string(body))).toString();
        if (image.size() != ObjAlgClass::kImageSize)
            return std::nullopt;
        return image;
    }
    return std::string(body);
}

} // namespace Mtn_File_Module
