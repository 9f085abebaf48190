// The FX-chain edit object's bank-file chunk and its sending as stored-object dumps.
#include "model/FXChainClass.h"

#include "tables/Mtn_File_Module.h"
#include "midi/Model_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/StoredObject.h"
#include "platform/Exceptions.h"

#include <cstdio>

namespace {

constexpr const char* kOpen = "FX***Data>";
constexpr const char* kClose = "<FX***Data";
constexpr const char* kChainOpen = "FXCh*Data>";
constexpr const char* kChainClose = "<FXCh*Data";
constexpr const char* kBoxOpen = "FXBX*Data>";
constexpr const char* kBoxClose = "<FXBX*Data";
constexpr int kChainDumpType = 13;
constexpr int kStoredSlot = 32;
constexpr int kBoxItem = 12;
constexpr int kBaseItem = 13;

std::string twoDigits(int i)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", i);
    return digits;
}

} // namespace

// The boxes the chain counts, as far as the 16 box texts go: the count byte is the image's own
// (0-255), and an index past the 16 texts would read and write outside them.
int FXChainClass::boxesHeld() const { return static_cast<int>(std::min<Int>(NoOfBoxes(), kBoxes)); }

std::string FXChainClass::Format_FXC(Int id) const
{
    if (Chain.empty())
        return {};
    const std::string digits = StoredObjects::fourDigits(id);
    std::string text = kOpen + digits + kChainOpen + Chain + kChainClose;
    for (int i = 0; i < boxesHeld(); ++i)
        if (!ChainBox[i].empty())
            text += kBoxOpen + twoDigits(i) + ChainBox[i] + kBoxClose + twoDigits(i);
    return text + kClose + digits;
}

void FXChainClass::U_Format_FXC(const std::string& text)
{
    const std::string base = Mtn_File_Module::GET_DATA_FROM_FILE(kChainOpen, kChainClose, text);
    if (base.empty())
        return;
    SetChain(base, ObjectModule::Cur_Chain);
    // The boxes are the text's own: a box the text does not carry must not be one left from the
    // chain this object held before, or a paste over an edited chain would save and send that
    // other chain's box as a box of this one.
    for (std::string& box : ChainBox)
        box.clear();
    for (int i = 0; i < boxesHeld(); ++i) {
        const std::string box = Mtn_File_Module::GET_DATA_FROM_FILE(kBoxOpen + twoDigits(i), kBoxClose + twoDigits(i), text);
        if (!box.empty())
            ChainBox[i] = box;
    }
}

void FXChainClass::Send_FX(Int id, Int second, bool newSpool)
{
    if (newSpool)
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Spool(id, second);
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    Write_Module::SendSpool->Start(1);
}

void FXChainClass::Spool(Int id, Int second)
{
    (void)second;
    // A chain never received has no dump to send; an empty base message would not even be
    // closed by F7.
    if (Chain.size() < 20)
        return;
    // An ID outside the store's 8192 slots addresses no object of the instrument, and a negative
    // one puts bytes of 128 or more into the dump's ID bytes.
    StoredObjects::checkId(id);
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    const std::string prefix = StoredObjects::fourDigits(id) + " " + ChainName();
    for (int i = 0; i < boxesHeld(); ++i) {
        if (ChainBox[i].empty())
            continue;
        Write_Module::SendSpool->Add(Model_Module::Dump_Print(id, kChainDumpType, kStoredSlot, 16 + i, 0, ChainBox[i], 3),
                                     prefix + " FX Box " + std::to_string(i + 1), kBoxItem);
    }
    Write_Module::SendSpool->Add(Model_Module::Dump_Print(id, kChainDumpType, kStoredSlot, 0, 0, Chain, 1),
                                 prefix + " FX Base", kBaseItem);
    // Marked, so a send stopped before the base was acknowledged names this chain as not sent.
    Write_Module::SendSpool->MarkObject({"FX chain", id, ChainName()});
}
