#include "files/BankLoad.h"

#include "files/BankParser.h"
#include "files/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"

#include <optional>
#include <utility>
#include <vector>

namespace Mtn_File_Module {

std::string LastLoadError;
std::function<void(int typeCode)> repaintList;

bool loadBank(MtnClass& store, int typeCode, std::string_view text)
{
    const BankKind* kind = bankKind(typeCode);
    std::optional<BankLayout> layout = bankLayout(typeCode);
    if (!kind || !layout) {
        LastLoadError = "no bank of this kind";
        return false;
    }
    // One bank cut out of an all-data text may come without its markers.
    std::string wrapped;
    if (text.find(layout->bankOpen) == std::string_view::npos) {
        wrapped = std::string(layout->bankOpen) + std::string(text) + std::string(layout->bankClose);
        text = wrapped;
    }
    ParsedBank bank = parseBank(text, *layout);
    if (!bank.ok()) {
        LastLoadError = "the " + std::string(kind->name) + " bank is damaged: " + bank.error;
        return false;
    }
    // Every object is checked before any is stored, so a refused file changes nothing.
    std::vector<std::pair<int, std::string>> images;
    images.reserve(bank.chunks.size());
    for (const BankChunk& chunk : bank.chunks) {
        std::optional<std::string> image = imageFromBody(typeCode, chunk.body);
        if (!image) {
            LastLoadError = "the " + std::string(kind->name) + " bank is damaged: object " + std::to_string(chunk.id) +
                            " is not of the right form";
            return false;
        }
        if (!image->empty())
            images.emplace_back(chunk.id, std::move(*image));
    }
    for (auto& [id, image] : images)
        storedObject(store, typeCode, id)->DATA = platform::ByteBuffer::fromString(image);
    LastLoadError.clear();
    return true;
}

} // namespace Mtn_File_Module
