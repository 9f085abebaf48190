#include "files/UserBanks.h"

#include "files/BankChunkGetters.h"
#include "files/BankLoad.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/BankLoaders.h"
#include "files/BankParser.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "tables/Mtn_File_Module.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>
#include <string_view>
#include <vector>

namespace Load_Obj_from_File_Module {

namespace {

constexpr int kFirstUserId = 4096;
constexpr int kLastId = int(MtnClass::kSlots) - 1;

// A program, multi or FX chain chunk body shorter than any such object holds none: its slot keeps
// what it holds, as the objects' own readers leave them for such a chunk.
bool tooShortForItsKind(int typeCode, std::size_t size)
{
    using namespace Mtn_File_Module;
    return (typeCode == kTypeProgram || typeCode == kTypeMulti || typeCode == kTypeFXChain) &&
           size < kShortestSectionedBody;
}

bool isUserBankKind(int typeCode)
{
    using namespace Mtn_File_Module;
    return typeCode == kTypeProgram || typeCode == kTypeMulti || typeCode == kTypeFXChain || typeCode == kTypeAlg;
}

std::string damagedText(int typeCode, const std::string& why)
{
    return "the " + std::string(Mtn_File_Module::bankKind(typeCode)->name) + " bank is damaged: " + why;
}

std::string formText(int typeCode, int id)
{
    return damagedText(typeCode, "object " + std::to_string(id) + " is not of the right form");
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
                    std::string* error, std::vector<Mtn_File_Module::SkippedChunk>* passedOver)
{
    using namespace Mtn_File_Module;
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    if (!isUserBankKind(typeCode))
        return fail("no user bank of type " + std::to_string(typeCode));
    if (bank && !bank->ok())
        return fail(damagedText(typeCode, bank->error));
    // The caller's store: every chunk is checked before anything is stored.
    if (bank)
        for (const BankChunk& chunk : bank->chunks)
            if (!tooShortForItsKind(typeCode, chunk.body.size()) && !imageViewFromBody(typeCode, chunk.body) &&
                !Mtn_File_Module::bankChunkImage(typeCode, chunk.body))
                return fail(formText(typeCode, chunk.id));
    platform::LongLoop loop;
    UserBankSink sink(store, reference, typeCode, &loop);
    if (bank)
        for (const BankChunk& chunk : bank->chunks)
            sink.take(chunk.id, chunk.body);
    if (!sink.finish(error))
        return false;
    if (passedOver) {
        if (bank)
            passedOver->insert(passedOver->end(), bank->skipped.begin(), bank->skipped.end());
        passedOver->insert(passedOver->end(), sink.passedOver().begin(), sink.passedOver().end());
    }
    return true;
}

UserBankSink::UserBankSink(MtnClass& store, const MtnClass& reference, int typeCode, platform::LongLoop* loop,
                           std::shared_ptr<const std::string> text)
    : store_(store), reference_(reference), typeCode_(typeCode), loop_(loop), text_(std::move(text)), form_(typeCode),
      userArea_(typeCode == Mtn_File_Module::kTypeProgram || typeCode == Mtn_File_Module::kTypeMulti),
      turned_(userArea_ ? kFirstUserId - 1 : 0)
{
    using namespace Mtn_File_Module;
    switch (typeCode) {
    case kTypeProgram:
        run_ = &storeRun<&MtnClass::Program>;
        break;
    case kTypeMulti:
        run_ = &storeRun<&MtnClass::Multi>;
        break;
    case kTypeFXChain:
        run_ = &storeRun<&MtnClass::FXXChain>;
        break;
    case kTypeAlg:
        run_ = &storeRun<&MtnClass::Alg>;
        break;
    default: break; // no user bank: finish says so
    }
}

// Each chunk's image checked, then stored into its slot: read where it stands in the text when
// the sink has it (the page keeping the text for its slots where it can), else copied; an image
// equal to the reference's object of its ID flags the object ROM (FX chains and algorithms). The
// loop has a turn after each ID (those without a chunk before the run included). The slots are
// reached a page at a time, and again after each turn (the events served may change the store's
// pages).
template <auto Array>
void UserBankSink::storeRun(UserBankSink& sink, int firstId, int lastId, const char* firstBody, std::size_t size,
                            std::size_t stride)
{
    if (tooShortForItsKind(sink.typeCode_, size)) {
        // No object in any of these bodies (a run's bodies are all of one size).
        sink.passOver(firstId, lastId, firstBody, size, stride);
        return;
    }
    auto& objects = sink.store_.*Array;
    const auto& factory = sink.reference_.*Array;
    using Objects = std::remove_reference_t<decltype(objects)>;
    using T = std::remove_reference_t<decltype(objects[0])>;
    const bool yields = sink.givesTurns();
    // The images of a run lie in its bodies: all of them in the text, or none.
    const std::string* const text = sink.text_.get();
    const char* const runEnd = firstBody + std::size_t(lastId - firstId) * stride + size;
    const bool inText = text && firstBody >= text->data() && runEnd <= text->data() + text->size();
    // Every body's form first, with nothing stored meanwhile: the run ends before the first one
    // that is not of it, which is converted (or remembered as damaged), and the rest goes on.
    for (;;) {
        int last = lastId;
        const char* checked = firstBody;
        for (int id = firstId; id <= lastId; ++id, checked += stride)
            if (!sink.form_.view(std::string_view(checked, size))) [[unlikely]] {
                last = id - 1;
                break;
            }
        // Programs and multis: the factory area's chunks are checked only.
        const int first = sink.userArea_ ? std::max(firstId, kFirstUserId) : firstId;
        T* page = nullptr;
        const T* factoryPage = nullptr;
        const std::shared_ptr<const std::string>* kept = nullptr;
        int64_t pageFirst = 0;
        const char* body = firstBody + std::size_t(first - firstId) * stride;
        if (yields)
            sink.turnsUpTo(first - 1); // the IDs the bank holds no chunk for
        for (int id = first; id <= last; ++id, body += stride) {
            const std::optional<std::string_view> image = sink.form_.view(std::string_view(body, size));
            if (image->empty()) {
                // No object here: the slot keeps what it holds.
                if (yields)
                    sink.turnsUpTo(id);
                continue;
            }
            if (!page || id - pageFirst >= Objects::kSlotsPerPage) {
                pageFirst = Objects::pageFirst(id);
                page = objects.pageSlots(id);
                factoryPage = sink.userArea_ ? nullptr : factory.madePageSlots(id);
                kept = inText ? objects.keepText(id, sink.text_) : nullptr;
            }
            T& o = page[id - pageFirst];
            if (inText) {
                const std::size_t offset = std::size_t(image->data() - text->data());
                if (kept)
                    o.DATA.shareKept(*kept, offset, image->size());
                else
                    o.DATA.share(sink.text_, offset, image->size());
            } else {
                o.DATA = platform::ByteBuffer::fromView(*image);
            }
            if (factoryPage) {
                const platform::ByteBuffer& built = factoryPage[id - pageFirst].DATA;
                if (built.size() == image->size() && std::memcmp(built.data(), image->data(), image->size()) == 0)
                    o.ROM = true;
            }
            if (yields) {
                sink.turnsUpTo(id);
                page = nullptr; // the pages are looked up again
            }
        }
        if (last == lastId)
            return;
        const char* odd = firstBody + std::size_t(last + 1 - firstId) * stride;
        if (!sink.takeConverted<Array>(last + 1, std::string_view(odd, size)) || last + 1 == lastId)
            return;
        firstId = last + 2;
        firstBody = odd + stride;
    }
}

// A body whose image is converted (an algorithm in 7-bit form, a program in sectioned form):
// stored as a copy, as storeRun stores any other image. False (the chunk remembered as damaged)
// when it is not of the kind's form.
template <auto Array>
bool UserBankSink::takeConverted(int id, std::string_view body)
{
    const std::optional<std::string> image = Mtn_File_Module::bankChunkImage(typeCode_, body);
    if (!image) {
        damaged_ = id;
        return false;
    }
    if (!image->empty() && !(userArea_ && id < kFirstUserId)) {
        StoredObject& o = (store_.*Array)[id];
        o.DATA = platform::ByteBuffer::fromView(*image);
        if (!userArea_ && o.DATA == (reference_.*Array)[id].DATA)
            o.ROM = true;
    }
    if (givesTurns())
        turnsUpTo(id);
    return true;
}

bool UserBankSink::givesTurns() const { return loop_ && loop_->accepted() && platform::yieldEnabled(); }

void UserBankSink::turnsUpTo(int id)
{
    const int last = std::min(id, kLastId);
    if (turned_ < last) {
        loop_->yield(last - turned_);
        turned_ = last;
    }
}

void UserBankSink::passOver(int firstId, int lastId, const char* firstBody, std::size_t size, std::size_t stride)
{
    // Only where an object would have been taken; the empty object's chunk (its two section
    // markers) is no object and says nothing.
    for (int id = firstId; id <= lastId; ++id, firstBody += stride)
        if ((!userArea_ || id >= kFirstUserId) && !form_.holdsNoObject(std::string_view(firstBody, size)))
            passedOver_.push_back({id, Mtn_File_Module::SkippedChunk::Reason::TooShort});
    if (givesTurns())
        turnsUpTo(lastId);
}

void UserBankSink::take(int id, std::string_view body)
{
    if (damaged_ != 0 || !run_)
        return;
    run_(*this, id, id, body.data(), body.size(), 0);
}

void UserBankSink::takeRun(int firstId, int lastId, const char* firstBody, std::size_t size, std::size_t stride)
{
    if (damaged_ != 0 || !run_)
        return;
    run_(*this, firstId, lastId, firstBody, size, stride);
}

bool UserBankSink::ignores(std::string_view body) const
{
    // What take passes over without a word: anything after a damaged chunk or for a kind without
    // a user bank, and a body of the kind's form holding no object. A body too short to hold an
    // object is taken, to be named among those passed over.
    return damaged_ != 0 || !run_ || form_.holdsNoObject(body);
}

bool UserBankSink::finish(std::string* error)
{
    if (!run_ || damaged_ != 0) {
        if (error)
            *error = run_ ? formText(typeCode_, damaged_) : "no user bank of type " + std::to_string(typeCode_);
        return false;
    }
    const bool turns = givesTurns();
    if (turns)
        turnsUpTo(kLastId); // the IDs after the bank's last chunk
    if (!userArea_)
        return true;
    // Programs and multis: the factory area is flagged, with a turn after each ID. Its pages are
    // flagged whole, not made for it (a page at a time when there are turns).
    auto flagFactoryArea = [this, turns](auto& objects) {
        using Objects = std::remove_reference_t<decltype(objects)>;
        if (!turns) {
            objects.flagRom(1, kFirstUserId - 1);
            return;
        }
        for (int first = 1; first < kFirstUserId;) {
            const int last =
                std::min(int(Objects::pageFirst(first) + Objects::kSlotsPerPage - 1), kFirstUserId - 1);
            objects.flagRom(first, last);
            for (int id = first; id <= last; ++id)
                loop_->yield();
            first = last + 1;
        }
    };
    if (typeCode_ == Mtn_File_Module::kTypeProgram)
        flagFactoryArea(store_.Program);
    else
        flagFactoryArea(store_.Multi);
    return true;
}

namespace {

// The section is checked whole before anything changes: a damaged section is refused with its
// reason, the store and the bank text being read (LoadedDATA, GETINCX, HalfWay) as they were.
// Loaded as far as its first damaged chunk, a file's objects would stand beside those of the
// file loaded before, with nothing to tell which is which, and a cut or damaged chunk would be
// passed over with no word. Checked: the section's form as a bank (parsed between its bank's
// markers, which the section cut out of an all-data file comes without), each chunk's form for
// its kind, and a read of each chunk the walk below finds by the kind's own reader into an object
// of its own, so that no reader refuses a chunk once the store is being filled.
bool sectionRefusal(int typeCode, const std::string& bankText, std::string* error)
{
    using namespace Mtn_File_Module;
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return true;
    };
    if (bankText.empty())
        return false;
    const BankKind* kind = bankKind(typeCode);
    const std::optional<BankLayout> layout = bankLayout(typeCode);
    if (!kind || !layout)
        return fail("no user bank of type " + std::to_string(typeCode));
    std::string wrapped;
    std::string_view bank = bankText, searched;
    if (bankText.find(kind->bankOpen) == std::string::npos) {
        wrapped = std::string(kind->bankOpen) + bankText + kind->bankClose;
        bank = wrapped;
        searched = std::string_view(wrapped).substr(std::string_view(kind->bankOpen).size(), bankText.size());
    }
    const ParsedBank parsed = parseBank(bank, *layout, ChunkSearch::RestartAfterMiss, searched);
    if (!parsed.ok())
        return fail(damagedText(typeCode, parsed.error));
    for (const BankChunk& chunk : parsed.chunks)
        if (!tooShortForItsKind(typeCode, chunk.body.size()) && !imageViewFromBody(typeCode, chunk.body) &&
            !bankChunkImage(typeCode, chunk.body))
            return fail(formText(typeCode, chunk.id));
    return false;
}

// Each kind's load step: the chunk text handed to the object's own reader as a byte buffer.
void loadStep(ObjProgramClass& o, const std::string& text) { o.U_Format_PRG(platform::ByteBuffer::fromString(text)); }
void loadStep(ObjMultiClass& o, const std::string& text) { o.U_Format_STP(platform::ByteBuffer::fromString(text)); }
void loadStep(ObjFXChainClass& o, const std::string& text) { o.U_Format_FXC(platform::ByteBuffer::fromString(text)); }
void loadStep(ObjAlgClass& o, const std::string& text) { o.CopyFrom(platform::ByteBuffer::fromString(text)); }

// One loader: the bank text becomes the current one and is read ID by ID with the kind's chunk
// getter, the read part cut away as the getter passes the middle. Programs and multis: the
// factory area (IDs 1-4095) is flagged ROM first and only the user area is read. FX chains and
// algorithms: every ID is read, and a loaded object equal to the reference's object of its ID is
// flagged ROM. The event loop has a turn after every ID. The scan state is left as the last cut
// left it.
template <auto Array>
bool loadUserSection(MtnClass& store, const MtnClass& reference, int typeCode, std::string (*get)(Int),
                     const std::string& bankText, std::string* error)
{
    using T = std::remove_reference_t<decltype((store.*Array)[0])>;
    const bool userArea = typeCode == Mtn_File_Module::kTypeProgram || typeCode == Mtn_File_Module::kTypeMulti;
    const int first = userArea ? kFirstUserId : 1;
    auto start = [&bankText] {
        LoadedDATA = bankText;
        HalfWay = Int(LoadedDATA.size() / 2);
        GETINCX = 0;
    };
    if (sectionRefusal(typeCode, bankText, error))
        return false;
    {
        // The read of every chunk, into objects of their own, with the scan state put back after.
        const std::string text = LoadedDATA;
        const Int at = GETINCX, half = HalfWay;
        std::string refusal;
        start();
        for (int id = first; id <= kLastId && refusal.empty(); ++id) {
            if (const std::string data = get(id); !data.empty()) {
                T scratch;
                try {
                    loadStep(scratch, data);
                } catch (const platform::RuntimeException& e) {
                    refusal = formText(typeCode, id) + " (" + e.what() + ")";
                }
            }
            CutReadPart();
        }
        LoadedDATA = text;
        GETINCX = at;
        HalfWay = half;
        if (!refusal.empty()) {
            if (error)
                *error = std::move(refusal);
            return false;
        }
    }
    platform::LongLoop loop;
    auto turn = [&loop] {
        if (loop.accepted())
            loop.yield();
    };
    auto& objects = store.*Array;
    const auto& factory = reference.*Array;
    start();
    if (userArea)
        for (int id = 1; id < kFirstUserId; ++id) {
            objects[id].ROM = true;
            turn();
        }
    for (int id = first; id <= kLastId; ++id) {
        if (const std::string data = get(id); !data.empty()) {
            T& o = objects[id];
            loadStep(o, data);
            if (!userArea && o.DATA == factory[id].DATA)
                o.ROM = true;
        }
        CutReadPart();
        turn();
    }
    return true;
}

} // namespace

bool LoadTo_USER_Program_All(MtnClass& store, const MtnClass& reference, const std::string& bankText, std::string* error)
{
    return loadUserSection<&MtnClass::Program>(store, reference, Mtn_File_Module::kTypeProgram, GET_PROGRAMDATA,
                                               bankText, error);
}

bool LoadTo_USER_Setup_All(MtnClass& store, const MtnClass& reference, const std::string& bankText, std::string* error)
{
    return loadUserSection<&MtnClass::Multi>(store, reference, Mtn_File_Module::kTypeMulti, GET_SETUPDATA, bankText,
                                             error);
}

bool LoadTo_USER_FXChain_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                             std::string* error)
{
    return loadUserSection<&MtnClass::FXXChain>(store, reference, Mtn_File_Module::kTypeFXChain, GET_FXCHAINDATA,
                                                bankText, error);
}

bool LoadTo_USER_Alg_All(MtnClass& store, const MtnClass& reference, const std::string& bankText, std::string* error)
{
    return loadUserSection<&MtnClass::Alg>(store, reference, Mtn_File_Module::kTypeAlg, GET_ALGDATA, bankText, error);
}

} // namespace Load_Obj_from_File_Module
