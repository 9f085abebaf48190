#include "files/UserBanks.h"

#include "files/BankChunkGetters.h"
#include "files/BankParser.h"
#include "files/Load_Obj_from_File_Module.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"

#include <utility>
#include <vector>

namespace Load_Obj_from_File_Module {

namespace {

constexpr int kFirstUserId = 4096;

using Images = std::vector<std::pair<int, std::string>>;

// The images of the section's chunks, checked whole; nothing when the section is damaged.
std::optional<Images> sectionImages(int typeCode, const std::string& bankText, std::string* error)
{
    using namespace Mtn_File_Module;
    Images images;
    if (bankText.empty())
        return images;
    std::optional<BankLayout> layout = bankLayout(typeCode);
    std::string text = bankText;
    // The section cut out of an all-data file comes without its bank markers.
    if (text.find(layout->bankOpen) == std::string::npos)
        text = std::string(layout->bankOpen) + text + std::string(layout->bankClose);
    ParsedBank bank = parseBank(text, *layout);
    if (!bank.ok()) {
        if (error)
            *error = "the " + std::string(bankKind(typeCode)->name) + " bank is damaged: " + bank.error;
        return std::nullopt;
    }
    for (const BankChunk& chunk : bank.chunks) {
        std::optional<std::string> image = imageFromBody(typeCode, chunk.body);
        if (!image) {
            if (error)
                *error = "the " + std::string(bankKind(typeCode)->name) + " bank is damaged: object " +
                         std::to_string(chunk.id) + " is not of the right form";
            return std::nullopt;
        }
        if (!image->empty())
            images.emplace_back(chunk.id, std::move(*image));
    }
    return images;
}

void startSection(const std::string& bankText)
{
    LoadedDATA = bankText;
    HalfWay = Int(LoadedDATA.size() / 2);
    GETINCX = 0;
}

template <class Array>
bool loadUserArea(Array& objects, int typeCode, const std::string& bankText, std::string* error)
{
    startSection(bankText);
    const auto images = sectionImages(typeCode, bankText, error);
    if (!images)
        return false;
    platform::LongLoop loop;
    for (int id = 1; id < kFirstUserId; ++id)
        objects[id].ROM = true;
    for (const auto& [id, image] : *images) {
        if (id >= kFirstUserId)
            objects[id].DATA = platform::ByteBuffer::fromString(image);
        if (loop.accepted())
            loop.yield();
    }
    return true;
}

template <class Array>
bool loadFlaggingFactory(Array& objects, const Array& factory, int typeCode, const std::string& bankText,
                         std::string* error)
{
    startSection(bankText);
    const auto images = sectionImages(typeCode, bankText, error);
    if (!images)
        return false;
    platform::LongLoop loop;
    for (const auto& [id, image] : *images) {
        auto& o = objects[id];
        o.DATA = platform::ByteBuffer::fromString(image);
        if (o.DATA == factory[id].DATA)
            o.ROM = true;
        if (loop.accepted())
            loop.yield();
    }
    return true;
}

} // namespace

bool LoadTo_USER_Program_All(MtnClass& store, const MtnClass&, const std::string& bankText, std::string* error)
{
    return loadUserArea(store.Program, Mtn_File_Module::kTypeProgram, bankText, error);
}

bool LoadTo_USER_Setup_All(MtnClass& store, const MtnClass&, const std::string& bankText, std::string* error)
{
    return loadUserArea(store.Multi, Mtn_File_Module::kTypeMulti, bankText, error);
}

bool LoadTo_USER_FXChain_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                             std::string* error)
{
    return loadFlaggingFactory(store.FXXChain, reference.FXXChain, Mtn_File_Module::kTypeFXChain, bankText, error);
}

bool LoadTo_USER_Alg_All(MtnClass& store, const MtnClass& reference, const std::string& bankText, std::string* error)
{
    return loadFlaggingFactory(store.Alg, reference.Alg, Mtn_File_Module::kTypeAlg, bankText, error);
}

} // namespace Load_Obj_from_File_Module
