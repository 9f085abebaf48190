#include "files/BankWriters.h"

#include "model/Declaration_Module.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "files/Xel_FileM_Module.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"

#include <optional>

namespace Mtn_File_Module {

namespace {

struct SaveKind {
    int fileType;
    int typeCode;
};

// Save kinds (file-type numbers of the dialogs) and the bank each writes.
constexpr SaveKind kSaveKinds[] = {
    {1, kTypeAlg},    {3, kTypeFXChain},  {15, kTypeMulti},    {17, kTypeKeyMap}, {18, kTypePatInt},
    {19, kTypePatShift}, {20, kTypePatVel}, {21, kTypeSong}, {195, kTypeArp},   {197, kTypeCCS},
};

void appendChunks(std::string& text, const MtnClass& store, int typeCode, int first, int last, bool onlyObjects = false)
{
    // The algorithm bank leaves out algorithms without data; every other kind writes an empty
    // chunk for an empty object.
    appendStoredChunks(text, store, typeCode, first, last, typeCode == kTypeAlg || onlyObjects);
}

const MtnClass& mainStore() { return Declaration_Module::MtnOBJ(); }

} // namespace

void appendYieldingBankText(std::string& out, const MtnClass& store, int typeCode, platform::LongLoop* running)
{
    const BankKind* kind = bankKind(typeCode);
    if (!kind || kind->bankOpen[0] == 0)
        return;
    std::optional<platform::LongLoop> own;
    platform::LongLoop* loop = running ? running : &own.emplace();
    const int last = static_cast<int>(Write_Module::lastIdOf(typeCode));
    const bool skipEmpty = typeCode == kTypeAlg;
    out += kind->bankOpen;
    if (typeCode == kTypeAlg || typeCode == kTypePatInt || typeCode == kTypeProgram) {
        appendStoredChunks(out, store, typeCode, kFirstId, last, skipEmpty, loop);
    } else {
        for (int first = kFirstId; first <= last; first += 128) {
            appendStoredChunks(out, store, typeCode, first, std::min(first + 127, last), skipEmpty, loop);
            if (first + 127 < last)
                loop->yield();
        }
    }
    out += kind->bankClose;
}

std::string yieldingBankText(const MtnClass& store, int typeCode, platform::LongLoop* running)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(kLastId) * 48);
    appendYieldingBankText(text, store, typeCode, running);
    return text;
}

namespace {

bool saveText(const std::string& text, int64_t fileType, bool ask, const std::string& path)
{
    if (ask || path.empty()) {
        Xel_FileM_Module::FILEMANData = text;
        return Xel_FileM_Module::SetFileDial(fileType, 2, path);
    }
    return Xel_FileM_Module::writeFileReporting(path, text);
}

} // namespace

void appendBankText(std::string& out, const MtnClass& store, int typeCode, bool onlyObjects)
{
    const BankKind* kind = bankKind(typeCode);
    if (!kind || kind->bankOpen[0] == 0)
        return;
    // Every kind is written over the instrument's ID range of that kind: the intonation bank ends
    // with table 132, like the loaders and the bulk transmit, every other kind with 8191.
    out += kind->bankOpen;
    appendChunks(out, store, typeCode, kFirstId, static_cast<int>(Write_Module::lastIdOf(typeCode)), onlyObjects);
    out += kind->bankClose;
}

std::string bankText(const MtnClass& store, int typeCode, bool onlyObjects)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(kLastId) * 48);
    appendBankText(text, store, typeCode, onlyObjects);
    return text;
}

std::string S_Format_Mtn_Alg_Bank() { return yieldingBankText(mainStore(), kTypeAlg); }
std::string S_Format_Mtn_Setup_Bank() { return yieldingBankText(mainStore(), kTypeMulti); }
std::string S_Format_Mtn_FX_Chain_Bank() { return yieldingBankText(mainStore(), kTypeFXChain); }
std::string S_Format_Mtn_Song_Bank() { return yieldingBankText(mainStore(), kTypeSong); }
std::string S_Format_Mtn_PatShift_Bank() { return yieldingBankText(mainStore(), kTypePatShift); }
std::string S_Format_Mtn_PatVel_Bank() { return yieldingBankText(mainStore(), kTypePatVel); }
std::string S_Format_Mtn_PatInt_Bank() { return yieldingBankText(mainStore(), kTypePatInt); }
std::string S_Format_Mtn_KeyMap_Bank() { return yieldingBankText(mainStore(), kTypeKeyMap); }
std::string S_Format_Mtn_FXPreset_Bank() { return yieldingBankText(mainStore(), kTypeFXPreset); }
std::string S_Format_Mtn_Arp_Bank() { return yieldingBankText(mainStore(), kTypeArp); }
std::string S_Format_Mtn_CCS_Bank() { return yieldingBankText(mainStore(), kTypeCCS); }

std::string S_Format_Mtn_Program_Bank_USER_Prg(const MtnClass& store)
{
    std::string text = std::string(kUserBankOpen) + "000";
    // The event loop has a turn after every ID.
    platform::LongLoop loop;
    appendStoredChunks(text, store, kTypeProgram, 4096, kLastId, false, &loop);
    text += std::string(kUserBankClose) + "000";
    return text;
}

std::string S_Format_Mtn_Program_Bank_USER_Prg() { return S_Format_Mtn_Program_Bank_USER_Prg(mainStore()); }

int bankTypeOfFileType(int64_t kind)
{
    for (const SaveKind& k : kSaveKinds)
        if (k.fileType == kind)
            return k.typeCode;
    return 0;
}

bool Save_Bank_Obj(int64_t kind, bool ask, const std::string& path)
{
    int typeCode = bankTypeOfFileType(kind);
    // The whole text is built before any dialog shows; a kind without a bank saves nothing (an
    // empty file under the kind's name would be a save told as done of nothing).
    std::string text = typeCode ? yieldingBankText(mainStore(), typeCode) : std::string();
    if (text.empty())
        return false;
    return saveText(text, kind, ask, path);
}

bool holdsUserPrograms(const MtnClass& store)
{
    for (int id = 4096; id <= kLastId; ++id)
        if (!store.Program[id].DATA.empty())
            return true;
    return false;
}

bool Save_Bank_Program_USER(bool ask, const std::string& path)
{
    // A bank of empty programs loads nothing back (every loader refuses it): written, it would
    // be a save told as done of a file that restores nothing. It is not written, and said.
    if (!holdsUserPrograms(mainStore())) {
        platform::messageBox(kNoUserPrograms);
        return false;
    }
    return saveText(S_Format_Mtn_Program_Bank_USER_Prg(), 10, ask, path);
}

} // namespace Mtn_File_Module
