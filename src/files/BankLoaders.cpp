#include "files/BankLoaders.h"
#include "platform/Sentences.h"

#include "model/Declaration_Module.h"
#include "files/BankParser.h"
#include "files/BankLoad.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "files/Xel_FileM_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "model/StoredObject.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Mtn_File_Module {

BankOfferHooks bankLoadHooks;

namespace {

struct LoadKind {
    int fileType;
    int typeCode;
};

// The library panels' file-type numbers and the kind each loads.
constexpr LoadKind kLoadKinds[] = {
    {1, kTypeAlg},   {3, kTypeFXChain}, {10, kTypeProgram}, {15, kTypeMulti},  {17, kTypeKeyMap}, {18, kTypePatInt},
    {19, kTypePatShift}, {20, kTypePatVel}, {21, kTypeSong}, {195, kTypeArp}, {197, kTypeCCS},
};

// Fills FILEMANData from the dialog or the path. False when cancelled or unreadable (reported).
bool readInto(int64_t fileType, bool ask, const std::string& path)
{
    Xel_FileM_Module::FILEMANData.clear();
    if (ask || path.empty())
        return Xel_FileM_Module::SetFileDial(fileType, 1, path);
    std::string why;
    std::optional<std::string> content = Xel_FileM_Module::readFile(path, fileType, &why);
    if (!content) {
        platform::messageBox(why);
        return false;
    }
    Xel_FileM_Module::FILEMANFileName = path;
    Xel_FileM_Module::FILEMANData = std::move(*content);
    return true;
}

// Every refused load is said: a load that ends silently looks, once the dialog has closed, like
// one that took the file (the lists show what they showed before), so the user could not tell that
// nothing was loaded.
void refuse(const std::string& reason)
{
    platform::messageBox(platform::afterColon("The file cannot be loaded", reason) + ". Nothing was changed.");
}

std::string kindName(int typeCode)
{
    const BankKind* kind = bankKind(typeCode);
    return kind ? kind->name : "object";
}

// Loads a bank of one kind from FILEMANData, reporting a refusal.
bool loadChecked(MtnClass& store, int typeCode, ChunkSearch search = ChunkSearch::RestartAfterMiss)
{
    // The store's large objects read the file's text where they stand; the file buffer keeps the
    // file, as after every open. The check reads the text as it is now: a turn of the event loop
    // may fill the file buffer again.
    const std::shared_ptr<const std::string> shared = Xel_FileM_Module::FILEMANData.shared();
    const std::string& text = *shared;
    if (text.empty()) {
        refuse("the file is empty");
        return false;
    }
    if (typeCode == kTypeProgram) {
        std::string error;
        bool loaded;
        {
            platform::LongLoop loop;
            loaded = loadUserProgramBank(store, shared, &error, &loop);
        }
        if (loaded)
            return true;
        refuse(error);
        return false;
    }
    if (text.find(bankKind(typeCode)->bankOpen) == std::string::npos) {
        refuse("it holds no " + kindName(typeCode) + " bank");
        return false;
    }
    // The windows stay responsive: the event loop has a turn for every ID while the bank is
    // checked. Every object is checked before any is stored, so a refused file changes nothing.
    // Every ID 1-8191 of the file is read, intonation tables above 132 too: the store keeps the
    // file's objects under the file's IDs.
    CheckedBank bank;
    bool sound;
    {
        platform::LongLoop loop;
        sound = checkBank(typeCode, *shared, bank, search, &loop, IdRange::Whole);
    }
    if (!sound) {
        refuse(Mtn_File_Module::LastLoadError);
        return false;
    }
    storeBank(store, bank, shared);
    LastLoadError.clear();
    return true;
}

} // namespace

// A program chunk body in the edit buffer's sectioned form (its common, organ, layer, info and
// table sections, and no image section before them), read as a stored program reads it; nothing
// when the body is of no program form or its sections are malformed.
std::optional<std::string> sectionedProgramImage(std::string_view body)
{
    const std::size_t common = body.find("Prog*Comm>");
    const std::size_t raw = body.find(kProgImageOpen);
    if (common == std::string_view::npos || (raw != std::string_view::npos && raw < common))
        return std::nullopt;
    ObjProgramClass program;
    try {
        program.U_Format_PRG(platform::ByteBuffer::fromString(std::string(body)));
    } catch (const platform::FormatException&) {
        return std::nullopt;
    }
    if (program.DATA.empty())
        return std::nullopt;
    return program.DATA.toString();
}

std::optional<std::string> bankChunkImage(int typeCode, std::string_view body)
{
    std::optional<std::string> image = imageFromBody(typeCode, body);
    if (!image && typeCode == kTypeProgram)
        image = sectionedProgramImage(body);
    return image;
}

void showTransmitDialog(int kind)
{
    if (bankLoadHooks.showTransmitDialog)
        bankLoadHooks.showTransmitDialog(kind);
    else
        Write_Module::ShowTransmitDialog(kind);
}

namespace {

// The modal question with Cancel, Yes and No, Cancel the default; the answer also goes to OKSelect.
bool askYes(const std::string& first, const std::string& second)
{
    int answer = platform::askBox(first + Declaration_Module::NL + second, {"Cancel", "Yes", "No"}, 0);
    Declaration_Module::OKSelect = answer;
    return answer == 1;
}

} // namespace

void offerTransmit(int kind, const std::string& question, const std::string& detail, const std::string& what)
{
    if (InstrumentPresence::refuseOffLine("sending " + what))
        return;
    if (askYes(question, detail))
        showTransmitDialog(kind);
}

int bankTypeOfLoadFileType(int64_t fileType)
{
    for (const LoadKind& k : kLoadKinds)
        if (k.fileType == fileType)
            return k.typeCode;
    return 0;
}

bool LoadTo_Bank_Obj(int64_t fileType, MtnClass& store, bool ask, const std::string& path)
{
    // The file is read first, whatever its kind; the FX-preset and sample banks (and numbers
    // without a kind) then load nothing.
    if (!readInto(fileType, ask, path))
        return false;
    int typeCode = bankTypeOfLoadFileType(fileType);
    if (!typeCode)
        return false;
    return loadChecked(store, typeCode, ChunkSearch::FromLastFound);
}

void LoadTo_Bank_Setup(bool ask, const std::string& path, bool offer)
{
    if (!readInto(15, ask, path) || !loadChecked(Declaration_Module::MtnOBJ(), kTypeMulti, ChunkSearch::FromLastFound))
        return;
    if (!offer)
        return;
    if (repaintList)
        repaintList(kTypeMulti);
    offerTransmit(8, "Transmit Multi Data?", "This may replace existing Multis.", "the loaded multis");
}

bool LoadTo_Bank_Program_USER(bool ask, const std::string& path, bool offer)
{
    if (!readInto(10, ask, path))
        return false;
    return LoadTo_Bank_Program_USER_Data(offer);
}

namespace {

// The user program bank of text checked into out: each program's image where it stands in the
// text, or read from the edit buffer's sectioned form into out.unpacked. False with the reason
// when the bank is refused; nothing is stored.
bool checkUserProgramBank(std::string_view text, CheckedBank& out, std::string* error, platform::LongLoop* loop)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    ParsedBank bank = parseBank(text, userProgramBankLayout(), ChunkSearch::FromLastFound);
    if (!bank.ok())
        return fail(bank.error == "no bank" ? "it holds no user program bank" : "the user program bank is damaged: " + bank.error);
    // The bank carries the programs under their own IDs 4096..8191. A bank numbered from 1
    // (1..4095) stands for the user programs from 4097 on.
    bool ownIds = !bank.chunks.empty() && bank.chunks.front().id >= 4096;
    out.typeCode = kTypeProgram;
    out.runs.clear();
    out.unpacked.clear();
    out.runs.reserve(bank.chunks.size());
    const BodyForm form(kTypeProgram);
    // With a loop, the event loop has a turn for every user program (4096 to 8191) as the check
    // passes it; the store is not touched before the check has ended.
    int turned = 4095;
    auto turnsUpTo = [&](int id) {
        const int last = std::min(id, int(kLastId));
        if (loop && turned < last) {
            loop->yield(last - turned);
            turned = last;
        }
    };
    auto add = [&](int id, std::string_view image, bool inText) {
        CheckedBank::Run& run = out.runs.emplace_back();
        run.firstId = id;
        run.count = 1;
        run.bytes = image.data();
        run.size = image.size();
        run.stride = 0;
        run.inText = inText;
    };
    for (const BankChunk& chunk : bank.chunks) {
        int id = ownIds ? chunk.id : chunk.id + 4096;
        turnsUpTo(id);
        if ((ownIds && chunk.id < 4096) || id > kLastId)
            return fail("the user program bank is damaged: program " + std::to_string(chunk.id) + " is out of range");
        if (chunk.body.size() < kShortestSectionedBody) {
            // No program is this short, as in every other bank load: the program keeps what it
            // holds and the chunk is named with those passed over. An empty program's chunk (its
            // two section markers) holds no program and says nothing.
            if (!form.holdsNoObject(chunk.body))
                bank.skipped.push_back({chunk.id, SkippedChunk::Reason::TooShort});
            continue;
        }
        if (std::optional<std::string_view> image = form.view(chunk.body)) {
            if (!image->empty())
                add(id, *image, true);
            continue;
        }
        std::optional<std::string> image = bankChunkImage(kTypeProgram, chunk.body);
        if (!image)
            return fail("the user program bank is damaged: program " + std::to_string(chunk.id) +
                        " is not of the right form");
        if (!image->empty()) {
            out.unpacked.push_back(std::move(*image));
            add(id, out.unpacked.back(), false);
        }
    }
    turnsUpTo(int(kLastId));
    if (out.runs.empty())
        return fail("the user program bank holds no program");
    out.end = bank.end;
    out.skipped = std::move(bank.skipped);
    return true;
}

} // namespace

bool loadUserProgramBank(MtnClass& store, const std::string& text, std::string* error, platform::LongLoop* loop)
{
    CheckedBank bank;
    if (!checkUserProgramBank(text, bank, error, loop))
        return false;
    // Programs passed over are named there, as every other bank load names them.
    storeBank(store, bank);
    return true;
}

bool loadUserProgramBank(MtnClass& store, const std::shared_ptr<const std::string>& text, std::string* error,
                         platform::LongLoop* loop)
{
    if (!text) {
        if (error)
            *error = "it holds no user program bank";
        return false;
    }
    CheckedBank bank;
    if (!checkUserProgramBank(*text, bank, error, loop))
        return false;
    storeBank(store, bank, text);
    return true;
}

bool LoadTo_Bank_Program_USER_Data(bool offer)
{
    if (!loadChecked(Declaration_Module::MtnOBJ(), kTypeProgram))
        return false;
    if (!offer)
        return true;
    if (repaintList)
        repaintList(kTypeProgram);
    offerTransmit(1, "Transmit Program Data to USER Bank ", "This will replace existing programs in USER Bank.",
                  "the loaded user programs");
    return true;
}

} // namespace Mtn_File_Module
