#include "files/UserBanks.h"

#include "files/BankParser.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"
#include "platform/EventLoop.h"
#include "tables/Mtn_File_Module.h"

#include <optional>
#include <type_traits>
#include <string_view>
#include <vector>

namespace Load_Obj_from_File_Module {

namespace {

constexpr int kFirstUserId = 4096;

bool isUserBankKind(int typeCode)
{
    using namespace Mtn_File_Module;
    return typeCode == kTypeProgram || typeCode == kTypeMulti || typeCode == kTypeFXChain || typeCode == kTypeAlg;
}

std::string damagedText(int typeCode, const std::string& why)
{
    return "the " + std::string(Mtn_File_Module::bankKind(typeCode)->name) + " bank is damaged: " + why;
}

// The slot of an ID. A bank's objects are taken ID after ID, a chunk's bytes apart: the next
// ID's slot, beside this one, is asked for now, so that it is at hand when its chunk comes.
template <class Array>
auto& slotAhead(Array& objects, int id)
{
    auto& o = objects[id];
    __builtin_prefetch(&o + 1, std::is_const_v<Array> ? 0 : 1);
    return o;
}

std::string formText(int typeCode, int id)
{
    return damagedText(typeCode, "object " + std::to_string(id) + " is not of the right form");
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
            if (!imageViewFromBody(typeCode, chunk.body) && !imageFromBody(typeCode, chunk.body))
                return fail(formText(typeCode, chunk.id));
    platform::LongLoop loop;
    UserBankSink sink(store, reference, typeCode, &loop);
    if (bank)
        for (const BankChunk& chunk : bank->chunks)
            sink.take(chunk.id, chunk.body);
    return sink.finish(error);
}

UserBankSink::UserBankSink(MtnClass& store, const MtnClass& reference, int typeCode, platform::LongLoop* loop,
                           std::shared_ptr<const std::string> text)
    : store_(store), reference_(reference), typeCode_(typeCode), loop_(loop), text_(std::move(text)), form_(typeCode),
      userArea_(typeCode == Mtn_File_Module::kTypeProgram || typeCode == Mtn_File_Module::kTypeMulti)
{
    using namespace Mtn_File_Module;
    switch (typeCode) {
    case kTypeProgram:
        slot_ = [](MtnClass& s, int id) -> StoredObject& { return slotAhead(s.Program, id); };
        break;
    case kTypeMulti:
        slot_ = [](MtnClass& s, int id) -> StoredObject& { return slotAhead(s.Multi, id); };
        break;
    case kTypeFXChain:
        slot_ = [](MtnClass& s, int id) -> StoredObject& { return slotAhead(s.FXXChain, id); };
        factorySlot_ = [](const MtnClass& s, int id) -> const StoredObject& { return slotAhead(s.FXXChain, id); };
        break;
    case kTypeAlg:
        slot_ = [](MtnClass& s, int id) -> StoredObject& { return slotAhead(s.Alg, id); };
        factorySlot_ = [](const MtnClass& s, int id) -> const StoredObject& { return slotAhead(s.Alg, id); };
        break;
    default: break; // no user bank: finish says so
    }
}

void UserBankSink::take(int id, std::string_view body)
{
    using namespace Mtn_File_Module;
    if (damaged_ != 0 || !slot_)
        return;
    std::optional<std::string_view> image = form_.view(body);
    std::string converted; // an algorithm in 7-bit form
    if (!image) {
        std::optional<std::string> unpacked = imageFromBody(typeCode_, body);
        if (!unpacked) {
            damaged_ = id;
            return;
        }
        converted = std::move(*unpacked);
        image = converted;
    }
    if (image->empty())
        return; // no object here: the slot keeps what it holds
    if (userArea_ && id < kFirstUserId)
        return;
    StoredObject& o = slot_(store_, id);
    if (text_ && converted.empty() && image->data() >= text_->data() &&
        image->data() + image->size() <= text_->data() + text_->size())
        o.DATA.share(text_, std::size_t(image->data() - text_->data()), image->size());
    else
        o.DATA = platform::ByteBuffer::fromView(*image);
    if (!userArea_ && o.DATA == factorySlot_(reference_, id).DATA)
        o.ROM = true;
    if (loop_ && loop_->accepted())
        loop_->yield();
}

bool UserBankSink::ignores(std::string_view body) const
{
    // What take passes over: anything after a damaged chunk or for a kind without a user bank,
    // and a body of the kind's form holding no object.
    return damaged_ != 0 || !slot_ || form_.holdsNoObject(body);
}

bool UserBankSink::finish(std::string* error)
{
    if (!slot_ || damaged_ != 0) {
        if (error)
            *error = slot_ ? formText(typeCode_, damaged_) : "no user bank of type " + std::to_string(typeCode_);
        return false;
    }
    // The factory area's pages are flagged whole, not made for it.
    if (typeCode_ == Mtn_File_Module::kTypeProgram)
        store_.Program.flagRom(1, kFirstUserId - 1);
    else if (typeCode_ == Mtn_File_Module::kTypeMulti)
        store_.Multi.flagRom(1, kFirstUserId - 1);
    return true;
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
