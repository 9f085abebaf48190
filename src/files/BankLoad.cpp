#include "files/BankLoad.h"

#include "files/BankLoaders.h"
#include "files/BankParser.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"
#include "platform/EventLoop.h"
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

// The turns of a check: one for each ID up to the one the check has reached, each given once
// (a bank out of order is checked a second time, from its list).
struct CheckTurns {
    platform::LongLoop* loop = nullptr;
    int64_t given = 0;
    void upTo(int64_t id)
    {
        if (given < id) {
            loop->yield(id - given);
            given = id;
        }
    }
};

// The check of a bank's chunks one by one, as the parse hands them over or from its list: the
// images of the objects that carry data, the chunks too short to be an object, and the first chunk
// not of the kind's form (nothing is taken after it).
class BankCheck final : public ChunkSink {
public:
    BankCheck(int typeCode, std::vector<CheckedBank::Run>& runs, std::list<std::string>& unpacked,
              CheckTurns* turns, int64_t lastId)
        : typeCode_(typeCode), form_(typeCode), runs_(runs), unpacked_(unpacked), turns_(turns),
          sectioned_(typeCode == kTypeProgram || typeCode == kTypeMulti || typeCode == kTypeFXChain),
          lastId_(lastId)
    {
    }
    // Everything it calls in line but the conversion of an algorithm's 7-bit form.
    __attribute__((flatten)) void take(int id, std::string_view body) override
    {
        if (turns_)
            turns_->upTo(std::min<int64_t>(id, lastId_));
        if (damaged != 0 || body.empty())
            return; // an empty chunk keeps its object (most chunks of a full-range bank)
        if (id > lastId_)
            return; // outside the range checked (the instrument's intonation tables end at 132)
        std::optional<std::string_view> image = form_.view(body);
        if (sectioned_ && body.size() < kShortestSectionedBody) {
            // No program, multi or FX chain is this short: the object keeps what it holds. The
            // empty object's chunk (its two section markers) is no object and says nothing.
            if (!image || !image->empty())
                tooShort.push_back({id, SkippedChunk::Reason::TooShort});
            return;
        }
        if (!image) {
            std::optional<std::string> converted = bankChunkImage(typeCode_, body);
            if (!converted) {
                damaged = id;
                return;
            }
            if (!converted->empty()) {
                unpacked_.push_back(std::move(*converted));
                addRun(id, 1, unpacked_.back().data(), unpacked_.back().size(), 0, false);
            }
        } else if (!image->empty()) {
            add(id, *image);
        }
    }
    // A run of bodies of one size, each its own image (algorithms, plain kinds): one run of
    // images; any other run is taken body by body, as take takes each.
    __attribute__((flatten)) void takeRun(int firstId, int lastId, const char* firstBody, std::size_t size,
                                          std::size_t stride) override
    {
        if (turns_)
            turns_->upTo(std::min<int64_t>(lastId, lastId_));
        if (damaged != 0 || firstId > lastId_)
            return;
        if (form_.viewsWholeBody(size)) {
            addRun(firstId, int(std::min<int64_t>(lastId, lastId_)) - firstId + 1, firstBody, size, stride, true);
            return;
        }
        int id = firstId;
        if (sectioned_ && size >= kShortestSectionedBody) {
            // Bodies long enough for an object, each its image between its section markers: the
            // images of those of the form go into the run before, as take would put them, with the
            // tests that cannot fail for such a body left out.
            const int last = int(std::min<int64_t>(lastId, lastId_));
            for (; id <= last; ++id, firstBody += stride) {
                const std::optional<std::string_view> image = form_.view(std::string_view(firstBody, size));
                if (!image) [[unlikely]]
                    break;
                add(id, *image);
            }
        }
        for (; id <= lastId && damaged == 0; ++id, firstBody += stride)
            take(id, std::string_view(firstBody, size));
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
    // An image in the text: the run before grows by it where it stands right behind that run's
    // last image, the next ID's and of its size.
    __attribute__((always_inline)) void add(int id, std::string_view bytes)
    {
        if (!runs_.empty()) {
            CheckedBank::Run& last = runs_.back();
            if (last.inText && last.size == bytes.size() && id == last.firstId + last.count) {
                if (last.count == 1 && bytes.data() > last.bytes) {
                    last.stride = std::size_t(bytes.data() - last.bytes);
                    last.count = 2;
                    return;
                }
                if (last.count > 1 && bytes.data() == last.bytes + std::size_t(last.count) * last.stride) {
                    ++last.count;
                    return;
                }
            }
        }
        addRun(id, 1, bytes.data(), bytes.size(), 0, true);
    }
    // Fields stored one by one: a run built on the stack and copied in whole stalls each load.
    __attribute__((always_inline)) void addRun(int firstId, int count, const char* bytes, std::size_t size,
                                               std::size_t stride, bool inText)
    {
        CheckedBank::Run& run = runs_.emplace_back();
        run.firstId = firstId;
        run.count = count;
        run.bytes = bytes;
        run.size = size;
        run.stride = stride;
        run.inText = inText;
    }
    int typeCode_;
    BodyForm form_;
    std::vector<CheckedBank::Run>& runs_;
    std::list<std::string>& unpacked_;
    CheckTurns* turns_;
    bool sectioned_;
    int64_t lastId_;
};

} // namespace

bool checkBank(int typeCode, std::string_view text, CheckedBank& out, ChunkSearch search, platform::LongLoop* loop,
               IdRange range, std::string_view searched)
{
    const BankKind* kind = bankKind(typeCode);
    std::optional<BankLayout> layout = bankLayout(typeCode);
    if (!kind || !layout) {
        LastLoadError = "no bank of this kind";
        return false;
    }
    out.typeCode = typeCode;
    out.runs.clear();
    out.unpacked.clear();
    out.runs.reserve(16);
    // Each chunk is checked as the parse reaches it; a bank out of order is checked from the list
    // of chunks its parse reads ID by ID.
    CheckTurns turns{loop};
    CheckTurns* const turnsIfAny = loop ? &turns : nullptr;
    const int64_t lastId = range == IdRange::Whole ? int64_t(kLastId) : Write_Module::lastIdOf(typeCode);
    BankCheck handed(typeCode, out.runs, out.unpacked, turnsIfAny, lastId),
        listed(typeCode, out.runs, out.unpacked, turnsIfAny, lastId);
    BankCheck* check = &handed;
    layout->lastReadId = int(lastId);
    ParsedBank bank = parseBankInto(text, *layout, handed, searched);
    if (bank.outOfOrder) {
        out.runs.clear();
        out.unpacked.clear();
        check = &listed;
        bank = parseBank(text, *layout, search, searched);
        if (bank.ok())
            for (const BankChunk& chunk : bank.chunks)
                listed.take(chunk.id, chunk.body);
    }
    if (loop)
        turns.upTo(lastId); // the IDs after the last chunk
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
    out.readFrom = bank.readFrom;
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

// An image copied into a buffer: one of 16 to 32 bytes (an algorithm) over one of its size is two
// moves in line.
__attribute__((always_inline)) inline void copyImage(platform::ByteBuffer& data, const char* from, std::size_t n)
{
    if (n >= 16 && n <= 32 && data.size() == n && !data.shares()) {
        char head[16], tail[16];
        std::memcpy(head, from, 16);
        std::memcpy(tail, from + n - 16, 16);
        uint8_t* to = data.data();
        std::memcpy(to, head, 16);
        std::memcpy(to + n - 16, tail, 16);
    } else {
        data.assign(std::string_view(from, n));
    }
}

// The images of each run copied into their slots. The slots of a page (256 of them, MtnClass.h)
// stand side by side: the page is looked up once for the images that fall into it.
template <class Array>
__attribute__((flatten)) void copyImages(Array& objects, const std::vector<CheckedBank::Run>& runs)
{
    constexpr int kPageSlots = 256;
    for (const CheckedBank::Run& run : runs) {
        const char* from = run.bytes;
        for (int id = run.firstId, last = run.firstId + run.count - 1; id <= last;) {
            const int pageFirst = id / kPageSlots * kPageSlots;
            const int pageLast = std::min(last, pageFirst + kPageSlots - 1);
            auto* const page = &objects[pageFirst];
            if (&objects[pageLast] == page + (pageLast - pageFirst)) {
                for (auto* slot = page + (id - pageFirst); id <= pageLast; ++id, ++slot, from += run.stride)
                    copyImage(slot->DATA, from, run.size);
            } else {
                for (; id <= pageLast; ++id, from += run.stride)
                    copyImage(objects[id].DATA, from, run.size);
            }
        }
    }
}

// Each large image read where it stands in text, the others copied; the slots of a page looked up
// once as above.
template <class Array>
__attribute__((flatten)) void shareImages(Array& objects, const std::vector<CheckedBank::Run>& runs,
                                          const std::shared_ptr<const std::string>& text)
{
    constexpr int kPageSlots = 256;
    const char* const first = text->data();
    const char* const end = first + text->size();
    auto take = [&](platform::ByteBuffer& data, const char* at, std::size_t size) __attribute__((always_inline)) {
        // Images unpacked from their 7-bit form lie outside the text: those are copied.
        if (size >= kSharedImage && at >= first && at + size <= end)
            data.share(text, std::size_t(at - first), size);
        else
            copyImage(data, at, size);
    };
    for (const CheckedBank::Run& run : runs) {
        const char* from = run.bytes;
        for (int id = run.firstId, last = run.firstId + run.count - 1; id <= last;) {
            const int pageFirst = id / kPageSlots * kPageSlots;
            const int pageLast = std::min(last, pageFirst + kPageSlots - 1);
            auto* const page = &objects[pageFirst];
            if (&objects[pageLast] == page + (pageLast - pageFirst)) {
                // A page whose every slot reads the text keeps it for them all, with one count:
                // thousands of counts taken and given back are most of what the store adds to the
                // check.
                const std::size_t span = std::size_t(pageLast - id) * run.stride + run.size;
                if (id == pageFirst && pageLast - pageFirst == kPageSlots - 1 && run.size >= kSharedImage &&
                    from >= first && from <= end && std::size_t(end - from) >= span) {
                    const std::shared_ptr<const std::string>& kept = objects.keepTextForWholePage(id, text);
                    for (auto* slot = page; id <= pageLast; ++id, ++slot, from += run.stride)
                        slot->DATA.shareKept(kept, std::size_t(from - first), run.size);
                    continue;
                }
                for (auto* slot = page + (id - pageFirst); id <= pageLast; ++id, ++slot, from += run.stride)
                    take(slot->DATA, from, run.size);
            } else {
                for (; id <= pageLast; ++id, from += run.stride)
                    take(objects[id].DATA, from, run.size);
            }
        }
    }
}

// Whether the large images of a bank checked in text fill at least half of it: only then is the
// text kept for them (a bank of a few objects in a large file copies them and frees the text).
bool worthSharing(const CheckedBank& bank, const std::string& text)
{
    std::size_t shared = 0;
    for (const CheckedBank::Run& run : bank.runs)
        if (run.size >= kSharedImage)
            shared += run.size * std::size_t(run.count);
    return shared >= text.size() / 2;
}

} // namespace

void storeBank(MtnClass& store, const CheckedBank& bank, const std::shared_ptr<const std::string>& text)
{
    // Chunks passed over are named: a load that reports success while it dropped some of the
    // file's objects without a word would leave the user believing they were loaded.
    if (!bank.skipped.empty()) {
        const std::string text = skippedText(bank);
        qWarning("%s", text.c_str());
        platform::notice(text);
    }
    // The kind's array is found once for the bank; each image goes into the block its slot holds.
    const bool share = text && worthSharing(bank, *text);
    MtnClass::WithArray(store, bank.typeCode, [&](auto& objects) {
        if (!share) {
            copyImages(objects, bank.runs);
            return;
        }
        shareImages(objects, bank.runs, text);
    });
}

bool loadBank(MtnClass& store, int typeCode, std::string_view text, ChunkSearch search, platform::LongLoop* loop,
              std::size_t* readFrom)
{
    std::optional<BankLayout> layout = bankLayout(typeCode);
    // A bank may come without its markers (a data file, or one bank cut out of an all-data text).
    // Read wrapped in them, its read ID by ID still counts its positions and drops in the bank
    // alone.
    std::string wrapped;
    std::string_view searched;
    if (layout && text.find(layout->bankOpen) == std::string_view::npos) {
        wrapped = std::string(layout->bankOpen) + std::string(text) + std::string(layout->bankClose);
        searched = std::string_view(wrapped).substr(layout->bankOpen.size(), text.size());
        text = wrapped;
    }
    // Every object is checked before any is stored, so a refused file changes nothing.
    CheckedBank bank;
    if (!checkBank(typeCode, text, bank, search, loop, IdRange::OfKind, searched))
        return false;
    storeBank(store, bank);
    if (readFrom)
        *readFrom = bank.readFrom;
    LastLoadError.clear();
    return true;
}

bool loadBank(MtnClass& store, int typeCode, std::shared_ptr<const std::string> text, ChunkSearch search)
{
    std::optional<BankLayout> layout = bankLayout(typeCode);
    if (!text || !layout || text->find(layout->bankOpen) == std::string::npos)
        return loadBank(store, typeCode, text ? std::string_view(*text) : std::string_view(), search);
    CheckedBank bank;
    if (!checkBank(typeCode, *text, bank, search))
        return false;
    storeBank(store, bank, text);
    LastLoadError.clear();
    return true;
}

} // namespace Mtn_File_Module
