#include "files/BankLoad.h"

#include "files/BankParser.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "midi/Write_Module.h"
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

namespace {

// The check of a bank's chunks one by one, as the parse hands them over or from its list: the
// images of the objects that carry data, the chunks too short to be an object, and the first chunk
// not of the kind's form (nothing is taken after it).
class BankCheck final : public ChunkSink {
public:
    BankCheck(int typeCode, std::vector<CheckedBank::Image>& images, std::list<std::string>& unpacked)
        : typeCode_(typeCode), form_(typeCode), images_(images), unpacked_(unpacked),
          sectioned_(typeCode == kTypeProgram || typeCode == kTypeMulti || typeCode == kTypeFXChain),
          lastId_(Write_Module::lastIdOf(typeCode))
    {
    }
    // Everything it calls in line but the conversion of an algorithm's 7-bit form.
    __attribute__((flatten)) void take(int id, std::string_view body) override
    {
        if (damaged != 0 || body.empty())
            return; // an empty chunk keeps its object (most chunks of a full-range bank)
        if (id > lastId_)
            return; // the instrument has no object of this kind there (intonation tables end at 132)
        std::optional<std::string_view> image = form_.view(body);
        if (sectioned_ && body.size() < kShortestSectionedBody) {
            // No program, multi or FX chain is this short: the object keeps what it holds. The
            // empty object's chunk (its two section markers) is no object and says nothing.
            if (!image || !image->empty())
                tooShort.push_back({id, SkippedChunk::Reason::TooShort});
            return;
        }
        if (!image) {
            std::optional<std::string> converted = imageFromBody(typeCode_, body);
            if (!converted) {
                damaged = id;
                return;
            }
            if (!converted->empty()) {
                unpacked_.push_back(std::move(*converted));
                add(id, unpacked_.back());
            }
        } else if (!image->empty()) {
            add(id, *image);
        }
    }
    bool ignores(std::string_view body) const override
    {
        // What take passes over without a word: anything after a damaged chunk, and a body of the
        // kind's form holding no object.
        return damaged != 0 || form_.holdsNoObject(body);
    }
    int damaged = 0; // the first chunk not of the kind's form
    std::vector<SkippedChunk> tooShort;

private:
    // Fields stored one by one: an image built on the stack and copied in whole stalls each load
    // of it (thousands a bank).
    __attribute__((always_inline)) void add(int id, std::string_view bytes)
    {
        CheckedBank::Image& image = images_.emplace_back();
        image.id = id;
        image.bytes = bytes;
    }
    int typeCode_;
    BodyForm form_;
    std::vector<CheckedBank::Image>& images_;
    std::list<std::string>& unpacked_;
    bool sectioned_;
    int64_t lastId_;
};

} // namespace

bool checkBank(int typeCode, std::string_view text, CheckedBank& out)
{
    const BankKind* kind = bankKind(typeCode);
    std::optional<BankLayout> layout = bankLayout(typeCode);
    if (!kind || !layout) {
        LastLoadError = "no bank of this kind";
        return false;
    }
    out.typeCode = typeCode;
    out.images.clear();
    out.unpacked.clear();
    // Room for as many images as the text can hold chunks with data (at most every ID's), so the
    // list never grows while the parse runs.
    const std::size_t smallestChunk = layout->chunkOpen.size() + layout->chunkClose.size() + 9;
    out.images.reserve(std::min<std::size_t>(kLastId, text.size() / smallestChunk + 1));
    // Each chunk is checked as the parse reaches it; a bank out of order is checked from the list
    // of chunks its parse reads ID by ID.
    BankCheck handed(typeCode, out.images, out.unpacked), listed(typeCode, out.images, out.unpacked);
    BankCheck* check = &handed;
    ParsedBank bank = parseBankInto(text, *layout, handed);
    if (bank.outOfOrder) {
        out.images.clear();
        out.unpacked.clear();
        check = &listed;
        bank = parseBank(text, *layout);
        if (bank.ok())
            for (const BankChunk& chunk : bank.chunks)
                listed.take(chunk.id, chunk.body);
    }
    // A damaged bank is said before an object of the wrong form.
    if (!bank.ok()) {
        LastLoadError = "the " + std::string(kind->name) + " bank is damaged: " + bank.error;
        return false;
    }
    if (check->damaged != 0) {
        LastLoadError = "the " + std::string(kind->name) + " bank is damaged: object " + std::to_string(check->damaged) +
                        " is not of the right form";
        return false;
    }
    out.end = bank.end;
    out.skipped = std::move(bank.skipped);
    out.skipped.insert(out.skipped.end(), check->tooShort.begin(), check->tooShort.end());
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

namespace {

// Each image copied into its slot, the slot's look-up in line (thousands of small images a bank).
template <class Array>
__attribute__((flatten)) void copyImages(Array& objects, const std::vector<CheckedBank::Image>& images)
{
    for (const CheckedBank::Image& image : images)
        objects[image.id].DATA.assign(image.bytes);
}

// Each large image read where it stands in text, the others copied; the slot's look-up in line.
template <class Array>
__attribute__((flatten)) void shareImages(Array& objects, const std::vector<CheckedBank::Image>& images,
                                          const std::shared_ptr<const std::string>& text)
{
    const char* const first = text->data();
    const char* const end = first + text->size();
    for (const CheckedBank::Image& image : images) {
        // Images unpacked from their 7-bit form lie outside the text: those are copied.
        const char* at = image.bytes.data();
        if (image.bytes.size() >= kSharedImage && at >= first && at + image.bytes.size() <= end)
            objects[image.id].DATA.share(text, std::size_t(at - first), image.bytes.size());
        else
            objects[image.id].DATA.assign(image.bytes);
    }
}

// Whether the large images of a bank checked in text fill at least half of it: only then is the
// text kept for them (a bank of a few objects in a large file copies them and frees the text).
bool worthSharing(const CheckedBank& bank, const std::string& text)
{
    std::size_t shared = 0;
    for (const CheckedBank::Image& image : bank.images)
        if (image.bytes.size() >= kSharedImage)
            shared += image.bytes.size();
    return shared >= text.size() / 2;
}

} // namespace

void storeBank(MtnClass& store, const CheckedBank& bank, const std::shared_ptr<const std::string>& text)
{
    if (!bank.skipped.empty()) {
        const std::string text = skippedText(bank);
        qWarning("%s", text.c_str());
        platform::notice(text);
    }
    // The kind's array is found once for the bank; each image goes into the block its slot holds.
    const bool share = text && worthSharing(bank, *text);
    MtnClass::WithArray(store, bank.typeCode, [&](auto& objects) {
        if (!share) {
            copyImages(objects, bank.images);
            return;
        }
        shareImages(objects, bank.images, text);
    });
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

bool loadBank(MtnClass& store, int typeCode, std::shared_ptr<const std::string> text)
{
    std::optional<BankLayout> layout = bankLayout(typeCode);
    if (!text || !layout || text->find(layout->bankOpen) == std::string::npos)
        return loadBank(store, typeCode, text ? std::string_view(*text) : std::string_view());
    CheckedBank bank;
    if (!checkBank(typeCode, *text, bank))
        return false;
    storeBank(store, bank, text);
    LastLoadError.clear();
    return true;
}

} // namespace Mtn_File_Module
