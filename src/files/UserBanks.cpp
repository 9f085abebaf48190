#include "files/UserBanks.h"

#include "files/BankParser.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "tables/Mtn_File_Module.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Load_Obj_from_File_Module {

namespace {

constexpr int kFirstUserId = 4096;

// One chunk's image: where it stands in the bank text, or converted (an algorithm in 7-bit form).
struct Image {
    int id;
    std::string_view bytes;
    std::string converted;
    std::string_view view() const { return converted.empty() ? bytes : std::string_view(converted); }
};
using Images = std::vector<Image>;

// The images of a parsed bank's chunks, checked whole; nothing when the bank is damaged. bank is
// nullptr when the text holds no bank of the kind.
std::optional<Images> bankImages(int typeCode, const Mtn_File_Module::ParsedBank* bank, std::string* error)
{
    using namespace Mtn_File_Module;
    Images images;
    if (!bank)
        return images;
    const std::string kind = bankKind(typeCode)->name;
    if (!bank->ok()) {
        if (error)
            *error = "the " + kind + " bank is damaged: " + bank->error;
        return std::nullopt;
    }
    images.reserve(bank->chunks.size());
    for (const BankChunk& chunk : bank->chunks) {
        if (std::optional<std::string_view> image = imageViewFromBody(typeCode, chunk.body)) {
            if (!image->empty())
                images.push_back({chunk.id, *image, {}});
            continue;
        }
        std::optional<std::string> image = imageFromBody(typeCode, chunk.body);
        if (!image) {
            if (error)
                *error = "the " + kind + " bank is damaged: object " + std::to_string(chunk.id) +
                         " is not of the right form";
            return std::nullopt;
        }
        if (!image->empty())
            images.push_back({chunk.id, {}, std::move(*image)});
    }
    return images;
}

template <class Array>
bool loadUserArea(Array& objects, int typeCode, const Mtn_File_Module::ParsedBank* bank, std::string* error)
{
    const auto images = bankImages(typeCode, bank, error);
    if (!images)
        return false;
    platform::LongLoop loop;
    for (int id = 1; id < kFirstUserId; ++id)
        objects[id].ROM = true;
    for (const Image& image : *images) {
        if (image.id >= kFirstUserId)
            objects[image.id].DATA = platform::ByteBuffer::fromView(image.view());
        if (loop.accepted())
            loop.yield();
    }
    return true;
}

template <class Array>
bool loadFlaggingFactory(Array& objects, const Array& factory, int typeCode,
                         const Mtn_File_Module::ParsedBank* bank, std::string* error)
{
    const auto images = bankImages(typeCode, bank, error);
    if (!images)
        return false;
    platform::LongLoop loop;
    for (const Image& image : *images) {
        auto& o = objects[image.id];
        o.DATA = platform::ByteBuffer::fromView(image.view());
        if (o.DATA == factory[image.id].DATA)
            o.ROM = true;
        if (loop.accepted())
            loop.yield();
    }
    return true;
}

// A section handed over alone: parsed as it stands when it holds its bank's opening marker, else
// between the bank's markers, as the section cut out of an all-data file comes without them.
bool loadSection(MtnClass& store, const MtnClass& reference, int typeCode, const std::string& bankText,
                 std::string* error)
{
    if (bankText.empty() || bankText.find(Mtn_File_Module::bankKind(typeCode)->bankOpen) != std::string::npos)
        return loadUserBank(store, reference, typeCode, bankText, error);
    const Mtn_File_Module::BankKind* kind = Mtn_File_Module::bankKind(typeCode);
    const std::string wrapped = kind->bankOpen + bankText + kind->bankClose;
    return loadUserBank(store, reference, typeCode, wrapped, error);
}

} // namespace

bool loadUserBank(MtnClass& store, const MtnClass& reference, int typeCode, std::string_view bank, std::string* error)
{
    if (bank.empty())
        return loadParsedBank(store, reference, typeCode, nullptr, error);
    const std::optional<Mtn_File_Module::BankLayout> layout = Mtn_File_Module::bankLayout(typeCode);
    if (!layout)
        return loadParsedBank(store, reference, typeCode, nullptr, error); // says the kind has no user bank
    const Mtn_File_Module::ParsedBank parsed = Mtn_File_Module::parseBank(bank, *layout);
    return loadParsedBank(store, reference, typeCode, &parsed, error);
}

bool loadParsedBank(MtnClass& store, const MtnClass& reference, int typeCode, const Mtn_File_Module::ParsedBank* bank,
                    std::string* error)
{
    using namespace Mtn_File_Module;
    switch (typeCode) {
    case kTypeProgram: return loadUserArea(store.Program, typeCode, bank, error);
    case kTypeMulti: return loadUserArea(store.Multi, typeCode, bank, error);
    case kTypeFXChain: return loadFlaggingFactory(store.FXXChain, reference.FXXChain, typeCode, bank, error);
    case kTypeAlg: return loadFlaggingFactory(store.Alg, reference.Alg, typeCode, bank, error);
    default: break;
    }
    if (error)
        *error = "no user bank of type " + std::to_string(typeCode);
    return false;
}

bool LoadTo_USER_Program_All(MtnClass& store, const MtnClass& reference, const std::string& bankText, std::string* error)
{
    return loadSection(store, reference, Mtn_File_Module::kTypeProgram, bankText, error);
}

bool LoadTo_USER_Setup_All(MtnClass& store, const MtnClass& reference, const std::string& bankText, std::string* error)
{
    return loadSection(store, reference, Mtn_File_Module::kTypeMulti, bankText, error);
}

bool LoadTo_USER_FXChain_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                             std::string* error)
{
    return loadSection(store, reference, Mtn_File_Module::kTypeFXChain, bankText, error);
}

bool LoadTo_USER_Alg_All(MtnClass& store, const MtnClass& reference, const std::string& bankText, std::string* error)
{
    return loadSection(store, reference, Mtn_File_Module::kTypeAlg, bankText, error);
}

} // namespace Load_Obj_from_File_Module
