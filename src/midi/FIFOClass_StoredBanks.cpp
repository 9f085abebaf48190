// Runs over stored setups. Each stored setup comes in parts (its base, FX section and zones); the
// parts are collected in a setup object and, once it is whole, its image is stored under its ID
// and the next ID is asked for. The edit multi is not touched.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"

namespace {
constexpr std::size_t kBaseReply = 84, kFXReply = 463;

QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), int(text.size())); }
} // namespace

void FIFOClass::startBankObject(Int id)
{
    bankId_ = id;
    bankSetup_ = std::make_unique<MultiClass>();
}

void FIFOClass::finishBankObject(const std::string& what)
{
    if (PBAR)
        PBAR->setValue(int(bankId_));
    if (STAT)
        STAT->setText(latin1("Received: " + what + " " + std::to_string(bankId_)));
    if (bankId_ >= Obj_End) {
        bankSetup_.reset();
        setClosingTimerGoing();
        return;
    }
    const Int next = bankId_ + 1;
    startBankObject(next);
    DumpReq_Module::ASK_SETUP_BASE(next);
    requestSent();
}

void FIFOClass::ReceiveROM_Setup(const std::string& bufferText, Int id, Int part, Int sub)
{
    if (id != bankId_ || !bankSetup_)
        return;
    MultiClass& s = *bankSetup_;
    const std::string data = bufferText.substr(11);
    auto store = [&] {
        Declaration_Module::MtnOBJ().Multi[id].CopyFrom(s.DATA);
        finishBankObject("Multi");
    };
    switch (part) {
    case 0:
        if (!checkLength(11, part, sub, 1, bufferText.size(), kBaseReply, true))
            return;
        s.Unpack_Base(data);
        DumpReq_Module::ASK_SETUP_FX(id);
        requestSent();
        break;
    case 1:
        if (!checkLength(11, part, sub, 1, bufferText.size(), kFXReply, true))
            return;
        s.Unpack_FX(data);
        if (s.read_ZONE_COUNT() == 0) {
            store();
        } else {
            DumpReq_Module::ASK_SETUP_ZONE(id, 0);
            requestSent();
        }
        break;
    case 2:
        if (sub < 0 || sub >= s.read_ZONE_COUNT())
            return;
        s.Unpack_Zone(sub, data);
        if (sub + 1 < s.read_ZONE_COUNT()) {
            DumpReq_Module::ASK_SETUP_ZONE(id, sub + 1);
            requestSent();
        } else {
            store();
        }
        break;
    default:
        break;
    }
}
