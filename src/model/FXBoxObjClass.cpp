#include "model/FXBoxObjClass.h"

#include "model/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Sent_Module.h"
#include "model/FXChainClass.h"
#include "model/FXChainViews.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"

namespace {

constexpr int kSendBoxAction = 117;

FXChainClass& currentChain()
{
    const auto chain = ObjectModule::Cur_Chain;
    if (chain < 0 || chain >= Declaration_Module::kFXChainSlots)
        throw platform::OutOfBoundsException("FX chain position " + std::to_string(chain));
    return Declaration_Module::MtnChain[static_cast<std::size_t>(chain)]();
}

std::string packed(const platform::ByteBuffer& bytes) { return MIDI_codec_Module::Data_Pack(bytes).toString(); }

} // namespace

void FXBoxObjClass::Constructor()
{
    DATAX[0] = platform::ByteBuffer();
    DATAX[1] = platform::ByteBuffer();
}

void FXBoxObjClass::requireBase() const
{
    if (!HasBase)
        throw platform::NilObjectException("no chain base copy");
}

std::size_t FXBoxObjClass::offset(Int at)
{
    // A record or box outside its range lands where its offset falls; an offset below 0 (or past
    // the copy's end, which the copy itself refuses) fails there (out of bounds).
    if (at < 0)
        throw platform::OutOfBoundsException("chain base offset " + std::to_string(at));
    return static_cast<std::size_t>(at);
}

std::size_t FXBoxObjClass::recordOffset(Int record)
{
    return offset(Int(FXChainClass::kFirstRecord) + Int(FXChainClass::kRecordSize) * record);
}

void FXBoxObjClass::SendCopy(Int box)
{
    ToBX_A = box;
    // One transfer window opens: the first that offers it.
    FXChainViews::views();
    if (const auto* open = firstWith(&FXChainViews::Views::openTransferWindow))
        (*open)(kSendBoxAction, ObjectModule::Cur_Chain, box);
}

void FXBoxObjClass::ResetMOD(Int record)
{
    requireBase();
    const std::size_t o = recordOffset(record);
    for (std::size_t i = 0; i < FXChainClass::kRecordSize; ++i)
        Base.setByte(o + i, i < 4 ? 255 : 0);
}

void FXBoxObjClass::SetMOD(Int record, const platform::ByteBuffer& bytes)
{
    requireBase();
    // Byte by byte: a buffer shorter than a record fails (out of bounds) at its end, the bytes
    // taken before stay.
    const std::size_t o = recordOffset(record);
    for (std::size_t i = 0; i < FXChainClass::kRecordSize; ++i)
        Base.setByte(o + i, bytes.byte(i));
}

FXBoxObjClass::Int FXBoxObjClass::GetBASEMODno(Int record) const
{
    requireBase();
    const Int target = Base.byte(recordOffset(record) + 1);
    return target > 127 ? -1 : target;
}

void FXBoxObjClass::SetBASEMODno(Int record, Int box)
{
    requireBase();
    Base.setByte(recordOffset(record) + 1, static_cast<int>(box));
}

void FXBoxObjClass::SetNewFID(Int box, Int id)
{
    requireBase();
    const std::size_t o = offset(Int(FXChainClass::kFirstBoxId) + 2 * box);
    Base.setByte(o, static_cast<int>(id / 256));
    Base.setByte(o + 1, static_cast<int>(id - 256 * Base.byte(o)));
}

void FXBoxObjClass::copyBase()
{
    Base = currentChain().DAT_C;
    HasBase = true;
}

void FXBoxObjClass::checkReachesPresetId(Int box) const
{
    // A box sent into a chain whose base copy ends before that box's preset ID would reach the
    // instrument and the base naming it would not: the instrument's chain would hold a box its
    // base gives another preset. Such a paste or import stops before its first message.
    const std::size_t end = FXChainClass::kFirstBoxId + 2 * static_cast<std::size_t>(box) + 2;
    if (box >= 0 && box < FXChainClass::kBoxes && Base.size() < end)
        throw platform::OutOfBoundsException("the chain's base ends before the preset ID of box " +
                                             std::to_string(box));
}

void FXBoxObjClass::clearRecordsOf(Int box)
{
    for (Int r = 0; r < FXChainClass::kRecords; ++r) {
        const Int target = GetBASEMODno(r);
        if (target >= 0 && target == box)
            ResetMOD(r);
    }
}

std::string FXBoxObjClass::basePayload() const
{
    std::string name = currentChain().Chain.substr(0, 20);
    // A chain whose dump text is shorter than its name field (one never received) still sends
    // 20 name bytes: fewer would shift the packed base, and the instrument would read the base
    // from inside the name.
    name.resize(20, '\0');
    return name + packed(Base);
}

platform::ByteBuffer FXBoxObjClass::lastKey()
{
    const std::string& m = MIDI_Module::SysexSend;
    if (m.size() < 5 + kKeySize)
        return {};
    return platform::ByteBuffer::fromString(m.substr(5, kKeySize));
}

bool FXBoxObjClass::Matches(const platform::ByteBuffer& key, const platform::ByteBuffer& ackKey)
{
    return key.size() == kKeySize && ackKey.size() >= kKeySize && key == ackKey.mid(0, kKeySize);
}

void FXBoxObjClass::Paste_Send_Box()
{
    copyBase();
    clearRecordsOf(ToBX_A);
    // Nothing to paste: no message, so the paste goes no further and the chain stays as it is.
    if (DATAX[0].empty())
        return;
    checkReachesPresetId(ToBX_A);
    Sent_Module::Send_Edit_FXChainBox(ObjectModule::Cur_Chain, ToBX_A, packed(DATAX[0]), 1, false);
    Err_Mess_A = lastKey();
}

void FXBoxObjClass::Paste_Send_Base()
{
    if (!HasBase)
        throw platform::NilObjectException("no chain base to paste into");
    SetNewFID(ToBX_A, FID[0]);
    // A box pasted after the chain's last box (box 0 of an empty chain) was sent and then lost
    // as an import was: the base went back with the old box count.
    countBoxAfterTheLast(ToBX_A);
    Sent_Module::Send_Edit_FXBase_JS(ObjectModule::Cur_Chain, basePayload(), 1);
    Err_Mess_Base = lastKey();
}

void FXBoxObjClass::Exchange(Int a, Int b)
{
    ToBX_A = a;
    ToBX_B = b;
    if (DATAX[0].empty() || DATAX[1].empty())
        return;
    copyBase();
    for (Int r = 0; r < FXChainClass::kRecords; ++r) {
        const Int t = GetBASEMODno(r);
        if (t == a)
            SetBASEMODno(r, b);
        else if (t == b)
            SetBASEMODno(r, a);
    }
    SetNewFID(a, FID[1]);
    SetNewFID(b, FID[0]);
    Exchange_Send_Box_A();
}

void FXBoxObjClass::Exchange_Send_Box_A()
{
    Sent_Module::Send_Edit_FXChainBox_JS(ObjectModule::Cur_Chain, ToBX_A, packed(DATAX[1]), 1);
    Err_Mess_A = lastKey();
}

void FXBoxObjClass::Exchange_Send_Box_B()
{
    Sent_Module::Send_Edit_FXChainBox_JS(ObjectModule::Cur_Chain, ToBX_B, packed(DATAX[0]), 1);
    Err_Mess_B = lastKey();
}

void FXBoxObjClass::Exchange_Send_Base()
{
    if (!HasBase)
        throw platform::NilObjectException("no chain base to exchange boxes in");
    Sent_Module::Send_Edit_FXBase_JS(ObjectModule::Cur_Chain, basePayload(), 1);
    Err_Mess_Base = lastKey();
}

void FXBoxObjClass::SendBox(Int box)
{
    if (DATAX[0].empty())
        return;
    copyBase();
    checkReachesPresetId(box);
    Sent_Module::Send_Edit_FXChainBox(ObjectModule::Cur_Chain, box, packed(DATAX[0]), 1, true);
    copyBase();
    clearRecordsOf(box);
    SetNewFID(box, FID[0]);
    // A box imported into the position right after the chain's last box (box 0 of an empty
    // chain: a program the instrument never sent its chain for) was sent and then lost: the base
    // went back with the old box count, so neither the editor's copy nor the instrument held the
    // box and the rack showed none. The chain now holds it: its box count takes it in, as a chain
    // written whole counts its boxes by its base.
    countBoxAfterTheLast(box);
    Sent_Module::Send_Edit_FXBase(ObjectModule::Cur_Chain, basePayload(), 1, false);
}

void FXBoxObjClass::countBoxAfterTheLast(Int box)
{
    if (box >= 0 && box < FXChainClass::kBoxes && Base.byte(FXChainClass::kBoxCountOffset) == box)
        Base.setByte(FXChainClass::kBoxCountOffset, static_cast<int>(box + 1));
}
