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

void FXBoxObjClass::checkBox(Int box)
{
    if (box < 0 || box >= FXChainClass::kBoxes)
        throw platform::OutOfBoundsException("FX box " + std::to_string(box));
}

void FXBoxObjClass::checkRecord(Int record)
{
    if (record < 0 || record >= FXChainClass::kRecords)
        throw platform::OutOfBoundsException("modulation record " + std::to_string(record));
}

void FXBoxObjClass::SendCopy(Int box)
{
    checkBox(box);
    ToBX_A = box;
    // One transfer window opens: the first that offers it.
    FXChainViews::views();
    if (const auto* open = firstWith(&FXChainViews::Views::openTransferWindow))
        (*open)(kSendBoxAction, ObjectModule::Cur_Chain, box);
}

void FXBoxObjClass::ResetMOD(Int record)
{
    checkRecord(record);
    const std::size_t o = FXChainClass::kFirstRecord + FXChainClass::kRecordSize * static_cast<std::size_t>(record);
    for (std::size_t i = 0; i < FXChainClass::kRecordSize; ++i)
        Base.setByte(o + i, i < 4 ? 255 : 0);
}

void FXBoxObjClass::SetMOD(Int record, const platform::ByteBuffer& bytes)
{
    checkRecord(record);
    if (bytes.size() < FXChainClass::kRecordSize)
        throw platform::FormatException("a modulation record is 10 bytes");
    Base.copyFrom(bytes.mid(0, FXChainClass::kRecordSize),
                  FXChainClass::kFirstRecord + FXChainClass::kRecordSize * static_cast<std::size_t>(record));
}

FXBoxObjClass::Int FXBoxObjClass::GetBASEMODno(Int record) const
{
    checkRecord(record);
    const Int target = Base.byte(51 + 10 * static_cast<std::size_t>(record));
    return target > 127 ? -1 : target;
}

void FXBoxObjClass::SetBASEMODno(Int record, Int box)
{
    checkRecord(record);
    Base.setByte(51 + 10 * static_cast<std::size_t>(record), static_cast<int>(box));
}

void FXBoxObjClass::SetNewFID(Int box, Int id)
{
    checkBox(box);
    const std::size_t o = FXChainClass::kFirstBoxId + 2 * static_cast<std::size_t>(box);
    Base.setByte(o, static_cast<int>(id / 256));
    Base.setByte(o + 1, static_cast<int>(id - 256 * Base.byte(o)));
}

void FXBoxObjClass::copyBase()
{
    const platform::ByteBuffer& image = currentChain().DAT_C;
    // Every offset written here lies in a whole chain base image; a shorter one is refused
    // before anything is sent.
    if (image.size() < kBaseSize)
        throw platform::FormatException("the chain being edited has no whole base image");
    Base = image;
    HasBase = true;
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
    checkBox(ToBX_A);
    copyBase();
    clearRecordsOf(ToBX_A);
    // Nothing to paste: no message, so the paste goes no further and the chain stays as it is.
    if (DATAX[0].empty())
        return;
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
    checkBox(a);
    checkBox(b);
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
    checkBox(box);
    if (DATAX[0].empty())
        return;
    copyBase(); // refused before anything is sent when the chain has no whole base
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
