#include "files/BankLoad.h"

#include "files/BankParser.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace Mtn_File_Module {

std::string LastLoadError;
std::function<void(int typeCode)> repaintList;

bool checkBank(int typeCode, std::string_view text, CheckedBank& out)
{
    const BankKind* kind = bankKind(typeCode);
    std::optional<BankLayout> layout = bankLayout(typeCode);
    if (!kind || !layout) {
        LastLoadError = "no bank of this kind";
        return false;
    }
    ParsedBank bank = parseBank(text, *layout);
    if (!bank.ok()) {
        LastLoadError = "the " + std::string(kind->name) + " bank is damaged: " + bank.error;
        return false;
    }
    out.typeCode = typeCode;
    out.end = bank.end;
    out.images.clear();
    out.images.reserve(bank.chunks.size());
    for (const BankChunk& chunk : bank.chunks) {
        if (chunk.body.empty())
            continue; // an empty chunk keeps its object (most chunks of a full-range bank)
        std::optional<std::string_view> image = imageViewFromBody(typeCode, chunk.body);
        if (!image) {
            std::optional<std::string> converted = imageFromBody(typeCode, chunk.body);
            if (!converted) {
                LastLoadError = "the " + std::string(kind->name) + " bank is damaged: object " +
                                std::to_string(chunk.id) + " is not of the right form";
                return false;
            }
            if (!converted->empty())
                out.images.push_back({chunk.id, {}, std::move(*converted)});
        } else if (!image->empty()) {
            out.images.push_back({chunk.id, *image, {}});
        }
    }
    return true;
}

void storeBank(MtnClass& store, const CheckedBank& bank)
{
    for (const CheckedBank::Image& image : bank.images) {
        std::string_view bytes = image.unpacked.empty() ? image.bytes : std::string_view(image.unpacked);
        platform::ByteBuffer data(bytes.size());
        if (!bytes.empty())
            std::memcpy(data.data(), bytes.data(), bytes.size()); // one block copy, not byte by byte
        storedObject(store, bank.typeCode, image.id)->DATA = std::move(data);
    }
}

bool loadBank(MtnClass& store, int typeCode, std::string_view text)
{
    std::optional<BankLayout> layout = bankLayout(typeCode);
    // One bank cut out of an all-data text may come without its markers.
    std::string wrapped;
    if (layout && text.find(layout->bankOpen) == std::string_view::npos) {
        wrapped = std::string(layout->bankOpen) + std::string(text) + std::string(layout->bankClose);
        text = wrapped;
    }
    // Every object is checked before any is stored, so a refused file changes nothing.
    CheckedBank bank;
    if (!checkBank(typeCode, text, bank))
        return false;
    storeBank(store, bank);
    LastLoadError.clear();
    return true;
}

} // namespace Mtn_File_Module
