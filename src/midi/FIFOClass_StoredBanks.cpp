// Bank runs over stored programs and stored setups. Each stored object comes in parts (a
// program's common part and layers; a setup's base, FX section and zones); the parts are
// collected in an object of the edit kind and, once the object is whole, its image is stored
// under its ID and the next ID is asked for. The edit objects of the channels are not touched.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "platform/Exceptions.h"

namespace {
constexpr std::size_t kCommonReply = 184, kLayerReply = 376, kBaseReply = 84, kFXReply = 463;
constexpr std::size_t kNameField = 20;

QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), int(text.size())); }

platform::ByteBuffer unpacked(const std::string& data)
{
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data));
}
} // namespace

namespace {
// A whole stored program of a bank run goes into the store, and the views that name it show it.
void storeBankProgram(FIFOClass::Int id, MtnProgClass& p)
{
    Declaration_Module::MtnOBJ().Program[id].CopyFrom(p.Render_Obj());
    StoredProgramViews::current()->programReceived(id);
}
} // namespace

void FIFOClass::startBankObject(Int id)
{
    bankId_ = id;
    bankProgram_ = std::make_unique<MtnProgClass>();
    bankSetup_ = std::make_unique<MultiClass>();
}

void FIFOClass::finishBankObject(const std::string& what)
{
    if (PBAR)
        PBAR->setValue(int(bankId_));
    if (STAT)
        STAT->setText(latin1("Received: " + what + " " + std::to_string(bankId_)));
    if (bankId_ >= Obj_End) {
        bankProgram_.reset();
        bankSetup_.reset();
        setClosingTimerGoing();
        return;
    }
    const Int next = bankId_ + 1;
    startBankObject(next);
    if (RecType == 3)
        DumpReq_Module::ASK_PROGRAM_COMM(next, 0);
    else
        DumpReq_Module::ASK_SETUP_BASE(next);
    requestSent();
}

void FIFOClass::ReceiveROM_Program(const std::string& bufferText, Int id, Int part, Int sub)
{
    if (id != bankId_ || !bankProgram_)
        return; // not the object the run waits for
    MtnProgClass& p = *bankProgram_;
    const std::string data = bufferText.substr(11);
    if (part == 0) {
        if (!checkLength(2, part, sub, 1, bufferText.size(), kCommonReply, true))
            return;
        const platform::ByteBuffer common = unpacked(data.substr(kNameField));
        if (common.size() != std::size_t(MtnProgClass::kCommonSize))
            throw platform::FormatException("stored program common part of " + std::to_string(common.size()) +
                                            " bytes");
        const std::string name = data.substr(0, kNameField);
        p.pName = name.substr(0, name.find('\0'));
        p.DAT_C = common;
        p.ProgramLayerNo = std::min<Int>(common.byte(35), MtnProgClass::kMaxLayers);
        if (p.ProgramLayerNo == 0) {
            storeBankProgram(id, p);
            finishBankObject("Program");
        } else {
            DumpReq_Module::ASK_PROGRAM_LAYER(id, 0, 0);
            requestSent();
        }
    } else if (part == 1) {
        if (!checkLength(2, part, sub, 1, bufferText.size(), kLayerReply, true))
            return;
        if (sub < 0 || sub >= p.ProgramLayerNo)
            return;
        const platform::ByteBuffer layer = unpacked(data);
        if (layer.size() != LayerIntClass::kImageSize)
            throw platform::FormatException("stored program layer of " + std::to_string(layer.size()) + " bytes");
        p.LAY_X[std::size_t(sub)].MLbL = layer;
        if (sub + 1 < p.ProgramLayerNo) {
            DumpReq_Module::ASK_PROGRAM_LAYER(id, 0, sub + 1);
            requestSent();
        } else {
            storeBankProgram(id, p);
            finishBankObject("Program");
        }
    }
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
