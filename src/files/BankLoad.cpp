#include "files/BankLoad.h"

#include "files/BankParser.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"
#include "platform/Notice.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace Mtn_File_Module {

namespace {
// How many IDs of each reason the user is told by number.
constexpr int kNamedSkips = 12;
} // namespace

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
    out.skipped = std::move(bank.skipped);
    out.images.clear();
    out.images.reserve(bank.chunks.size());
    const bool sectioned = typeCode == kTypeProgram || typeCode == kTypeMulti || typeCode == kTypeFXChain;
    // The empty object's chunk body (its two section markers), once seen: most chunks of a full
    // bank are that, and need no second look.
    std::string_view emptyObject;
    for (const BankChunk& chunk : bank.chunks) {
        if (chunk.body.empty())
            continue; // an empty chunk keeps its object (most chunks of a full-range bank)
        if (!emptyObject.empty() && chunk.body == emptyObject)
            continue;
        if (sectioned && chunk.body.size() < kShortestSectionedBody) {
            // No program, multi or FX chain is this short: the object keeps what it holds. The
            // empty object's chunk (its two section markers) is no object and says nothing.
            const std::optional<std::string_view> image = imageViewFromBody(typeCode, chunk.body);
            if (!image || !image->empty())
                out.skipped.push_back({chunk.id, SkippedChunk::Reason::TooShort});
            else
                emptyObject = chunk.body;
            continue;
        }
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

std::string skippedText(const CheckedBank& bank)
{
    if (bank.skipped.empty())
        return {};
    const BankKind* kind = bankKind(bank.typeCode);
    std::vector<SkippedChunk> skipped = bank.skipped;
    std::sort(skipped.begin(), skipped.end(), [](const SkippedChunk& a, const SkippedChunk& b) { return a.id < b.id; });
    auto list = [&](SkippedChunk::Reason reason) {
        std::string ids;
        int n = 0;
        for (const SkippedChunk& s : skipped) {
            if (s.reason != reason)
                continue;
            if (++n > kNamedSkips) {
                ids += " and more";
                break;
            }
            ids += (ids.empty() ? "" : ", ") + std::to_string(s.id);
        }
        return ids;
    };
    std::string text = std::string("Some ") + (kind ? kind->name : "object") + "s were not read from the file: ";
    std::string parts;
    auto add = [&](SkippedChunk::Reason reason, const char* why) {
        const std::string ids = list(reason);
        if (!ids.empty())
            parts += (parts.empty() ? "" : "; ") + ids + " " + why;
    };
    add(SkippedChunk::Reason::OutOfOrder, "(out of order in the file)");
    add(SkippedChunk::Reason::OutOfRange, "(numbers outside 1-8191)");
    add(SkippedChunk::Reason::TooShort, "(too short to be an object)");
    return text + parts + ". Those objects keep what they held; the others were read.";
}

void storeBank(MtnClass& store, const CheckedBank& bank)
{
    if (!bank.skipped.empty()) {
        const std::string text = skippedText(bank);
        qWarning("%s", text.c_str());
        platform::notice(text);
    }
    for (const CheckedBank::Image& image : bank.images) {
        std::string_view bytes = image.unpacked.empty() ? image.bytes : std::string_view(image.unpacked);
        storedObject(store, bank.typeCode, image.id)->DATA = platform::ByteBuffer::fromView(bytes);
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
