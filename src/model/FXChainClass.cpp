// The FX-chain edit object: images, dump parsing and single edits.
#include "model/FXChainClass.h"

#include "model/Declaration_Module.h"
#include "model/New_FXModule.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXChainViews.h"
#include "model/ViewHub.h"
#include "model/MtnClass.h"
#include "model/ObjFXChainClass.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"
#include "tables/FXM_Exceptions_Module.h"
#include "tables/FX_Module.h"

#include <algorithm>
#include <vector>

namespace {

using Int = FXChainClass::Int;

constexpr Int kTransferMovesTwoBoxes = 111;

std::string presetName(Int id)
{
    if (!Declaration_Module::MtnOBJ || id < 0 || id > 8191)
        return {};
    return Declaration_Module::MtnOBJ->FX_Box[id].Name();
}

// Group, index and parameter of an offset of the chain base image; false for an offset that has
// no parameter message.
bool addressOf(Int offset, Int& group, Int& index, Int& parameter)
{
    static constexpr Int kLfoParameters[5] = {2, 0, 1, 4, 3};
    if ((offset >= 4 && offset <= 8) || (offset >= 12 && offset <= 16)) {
        group = 0;
        index = offset >= 12 ? 1 : 0;
        parameter = kLfoParameters[offset - (index ? 12 : 4)];
        return true;
    }
    if ((offset >= 20 && offset <= 23) || offset == 25 || (offset >= 28 && offset <= 31) || offset == 33) {
        group = 1;
        index = offset >= 28 ? 1 : 0;
        const Int base = index ? 28 : 20;
        parameter = offset == base + 5 ? 4 : offset - base;
        return true;
    }
    if (offset >= 35 && offset <= 49 && (offset - 35) % 4 != 3) {
        group = 2;
        index = (offset - 35) / 4;
        parameter = offset - 35 - 4 * index;
        return true;
    }
    if (offset >= 50 && offset <= 349) {
        const Int r = (offset - 50) / 10;
        const Int within = offset - 50 - 10 * r;
        if (within > 8)
            return false;
        group = 3;
        index = r;
        parameter = within / 2;
        return true;
    }
    return false;
}

} // namespace

FXChainClass::FXChainClass() { Constructor(); }

void FXChainClass::Constructor()
{
    *this = FXChainClass(nullptr);
}

FXChainClass::FXChainClass(std::nullptr_t) : DAT_C(kImageSize)
{
    for (auto& box : DAT_X)
        box = platform::ByteBuffer(kImageSize);
    ModExists.fill(-1);
}

Int FXChainClass::readSigned(uint8_t high, uint8_t low) { return high > 127 ? Int(low) - 256 : Int(low); }

void FXChainClass::writeSigned(platform::ByteBuffer& image, std::size_t offset, Int value)
{
    image.setByte(offset, value < 0 ? 0xFF : 0x00);
    image.setByte(offset + 1, static_cast<int>(value < 0 ? value + 256 : value));
}

platform::ByteBuffer FXChainClass::checkedBase(const std::string& text)
{
    if (text.size() < 20)
        throw platform::FormatException("FX chain dump without its name");
    platform::ByteBuffer image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(text.substr(20)));
    if (image.size() <= kBoxCountOffset)
        throw platform::FormatException("FX chain image of " + std::to_string(image.size()) + " bytes has no box count");
    const Int boxes = image.byte(kBoxCountOffset);
    if (boxes > kBoxes)
        throw platform::FormatException("FX chain with " + std::to_string(boxes) + " boxes");
    if (image.size() < kFirstBoxId + 2 * static_cast<std::size_t>(boxes))
        throw platform::FormatException("FX chain image too short for its box IDs");
    for (Int j = 0; j < boxes; ++j)
        if (image.uint16(kFirstBoxId + 2 * j) > 8191)
            throw platform::FormatException("FX box preset ID outside 0-8191");
    return image;
}

platform::ByteBuffer FXChainClass::checkedBox(const std::string& text, Int box)
{
    if (box < 0 || box >= kBoxes)
        throw platform::FormatException("FX box " + std::to_string(box) + " outside 0-15");
    platform::ByteBuffer image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(text));
    if (image.size() < 4)
        throw platform::FormatException("FX box image without its algorithm");
    return image;
}

void FXChainClass::SetChain(const std::string& text, Int code)
{
    platform::ByteBuffer image = checkedBase(text);
    const Int boxes = image.byte(kBoxCountOffset);
    ObjectModule::Cur_Chain = code;
    Chain = text;
    DAT_C = std::move(image);
    readRecords();
    for (Int j = 0; j < boxes; ++j) {
        FXID[j] = DAT_C.uint16(kFirstBoxId + 2 * j);
        FXBOXNAME[j] = presetName(FXID[j]);
    }
    using V = FXChainViews::Views;
    FXChainViews::views();
    tellAll(&V::applyModulation, DAT_C);
    if (Declaration_Module::FXWin_Win == 1)
        tellAll(&V::organizeChain, boxes);
}

bool FXChainClass::TakeStored(ObjFXChainClass& stored, Int code)
{
    if (!stored.OK())
        return false;
    std::string base;
    std::vector<std::string> boxes;
    try {
        const platform::ByteBuffer image = stored.GET_BASE();
        if (image.size() <= kBoxCountOffset)
            return false;
        std::string name = stored.DATA.mid(0, 20).toString();
        name.resize(20, '\0');
        base = name + MIDI_codec_Module::Data_Pack(image).toString();
        const Int count = std::min<Int>(stored.FUN_Box_Count(), kBoxes);
        for (Int i = 0; i < count; ++i)
            boxes.push_back(MIDI_codec_Module::Data_Pack(stored.GET_BOX(i)).toString());
        // The base is checked whole before anything is stored; every box image the walk gave
        // holds its algorithm.
        SetChain(base, code);
    } catch (const platform::RuntimeException&) {
        return false;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        SetChainBox(boxes[i], Int(i));
    return true;
}

void FXChainClass::readRecords()
{
    for (int r = 0; r < kRecords; ++r) {
        const std::size_t o = kFirstRecord + kRecordSize * r;
        if (DAT_C.byte(o) > 127) {
            ModExists[r] = -1;
            ModNo[r] = -1;
        } else {
            ModExists[r] = DAT_C.byte(o + 1);
            ModNo[r] = DAT_C.uint16(o + 2);
        }
        ModAdj[r] = readSigned(DAT_C.byte(o + 4), DAT_C.byte(o + 5));
        ModSrc[r] = readSigned(DAT_C.byte(o + 6), DAT_C.byte(o + 7));
        ModDph[r] = readSigned(DAT_C.byte(o + 8), DAT_C.byte(o + 9));
    }
}

void FXChainClass::SetChainBox(const std::string& text, Int box)
{
    platform::ByteBuffer image = checkedBox(text, box);
    ChainBox[box] = text;
    DAT_X[box] = std::move(image);
    const platform::ByteBuffer& x = DAT_X[box];
    FXAlg[box] = x.uint16(2);
    const FX_Alg_Class* catalogue = FXALGModule::FX_Alg_Obj.get();
    if (!catalogue)
        throw platform::NilObjectException("no FX algorithm catalogue for FX box " + std::to_string(box));
    NoOfBoxParam[box] = catalogue->algParCount(FXAlg[box]);
    POffset[box] = catalogue->algParOffset(FXAlg[box]);
    AlgCat[box] = catalogue->algCategory(FXAlg[box]);

    using V = FXChainViews::Views;
    FXChainViews::views();
    // The chain map draws its boxes from these captions, also when it opens later.
    FX_Module::ChainMapCaption[static_cast<std::size_t>(box)] = AlgCat[box];
    // The chain editor's map and racks are told only while it is open; a closed editor is not
    // made for them. It lays its racks out afresh from the chain it opens on (the stored chain
    // the program chooses, or none, the chain then emptied), so racks laid out in an editor made
    // unseen here would be laid over as it opens, or, for a program that chooses no chain, show
    // a box the emptied chain does not hold.
    const bool editorOpen = Declaration_Module::FXWin_Win == 1;
    if (editorOpen)
        tellAll(&V::chainMapCaption, box, AlgCat[box]);

    // The value table holds 71 values per box; values past them belong to no control.
    auto& values = New_FXModule::QVR_FXR[static_cast<std::size_t>(box)];
    std::size_t j = 6 + 2 * static_cast<std::size_t>(POffset[box]);
    for (std::size_t i = 0; i < values.size() && j + 3 <= x.size(); ++i, j += 2) {
        Int value = x.uint16(j);
        if (value > 32000)
            value -= 65536;
        values[i] = value;
    }
    const auto* transferAction = firstWith(&V::transferAction);
    if (New_FXModule::RecFX_ON && transferAction && (*transferAction)() == kTransferMovesTwoBoxes)
        return;
    if (editorOpen)
        tellAll(&V::selectRack, box, FXAlg[box], NoOfBoxParam[box], AlgCat[box]);
    if (Declaration_Module::FXMore_Win > 0)
        tellAll(&V::selectMoreRack, FXAlg[box], NoOfBoxParam[box], AlgCat[box]);
}

void FXChainClass::UpdChain(Int offset, Int value, Int key)
{
    if (offset < 0 || offset >= static_cast<Int>(DAT_C.size()))
        throw platform::OutOfBoundsException("FX chain offset " + std::to_string(offset));
    const bool inRecords = offset >= 50 && offset <= 349;
    const Int r = inRecords ? (offset - 50) / 10 : -1;
    const Int within = inRecords ? offset - 50 - 10 * r : -1;
    const std::size_t o = static_cast<std::size_t>(offset);
    if (within == 0) {
        // The box field is given as the instrument takes it (0 no box, k + 1 box k); the image
        // keeps FF FF for no box and the box number itself. Stored as given, the image and the
        // record table would name the box after the one chosen, and "no box" (0) would name box 0.
        if (value <= 0) {
            DAT_C.setUInt16(o, 0xFFFF);
            ModExists[r] = -1;
        } else {
            DAT_C.setByte(o, 0);
            DAT_C.setByte(o + 1, static_cast<int>(value - 1));
            ModExists[r] = value - 1;
        }
    } else if (within == 2) {
        if (value == -1) {
            DAT_C.setUInt16(o, 0xFFFF);
            ModNo[r] = -1;
        } else {
            DAT_C.setByte(o, static_cast<int>(value / 256));
            DAT_C.setByte(o + 1, static_cast<int>(value - 256 * (value / 256)));
            ModNo[r] = value;
        }
    } else if (within == 4 || within == 6 || within == 8) {
        writeSigned(DAT_C, o, value);
        (within == 4 ? ModAdj : within == 6 ? ModSrc : ModDph)[r] = value;
    } else {
        DAT_C.setByte(o, static_cast<int>(value));
    }
    repackChain();
    // An edit of the chain being edited that is not written yet (the FX chain editor asks).
    FX_Module::FXCHANGED = true;

    Int group = 0, index = 0, parameter = 0;
    if (!addressOf(offset, group, index, parameter))
        return;
    const Int sent = key >= 1 ? FXM_Exceptions_Module::Exception_Value_FXM(key, value) : value;
    Int segment = 0, sub = 0;
    const Int chain = ObjectModule::Cur_Chain;
    if (chain >= 0 && chain <= 31) {
        segment = 8;
        sub = Declaration_Module::CUR_LAYER;
    } else if (chain == 32) {
        segment = 7;
    } else if (chain == 33) {
        segment = 7;
        sub = 1;
    } else if (chain == 35) {
        segment = 7;
        sub = 3;
    } else {
        return;
    }
    NRPN_Module::Send_NRPN_ChainAny(Declaration_Module::CUR_CHANNEL, segment, sub, group, index, parameter, sent);
}

void FXChainClass::repackChain()
{
    // The dump text follows every edit: left as received, a chain saved to a file, copied or sent
    // before the instrument sent it again would drop the edits made since.
    if (Chain.size() < 20)
        return;
    Chain = Chain.substr(0, 20) + MIDI_codec_Module::Data_Pack(DAT_C).toString();
}

std::string FXChainClass::ChainName() const
{
    if (Chain.size() < 20)
        return {};
    const std::size_t zero = Chain.find('\0');
    return Chain.substr(0, std::min<std::size_t>(zero, 20));
}

void FXChainClass::Rename(const std::string& name)
{
    if (Chain.size() < 20)
        return;
    std::string field = name.substr(0, std::min<std::size_t>(name.size(), 20));
    field.resize(20, '\0');
    Chain.replace(0, 20, field);
    FXChainViews::views();
    if (Declaration_Module::FXWin_Win == 1)
        tellAll(&FXChainViews::Views::chainNamed);
}

Int FXChainClass::NoOfBoxes() const { return DAT_C.byte(kBoxCountOffset); }

platform::ByteBuffer FXChainClass::GET_MODS() const { return DAT_C.mid(kFirstRecord, kRecords * kRecordSize); }

platform::ByteBuffer FXChainClass::GET_MOD(Int record) const
{
    // A record number outside 0-29 reads the 10 bytes where its offset falls; only an offset
    // outside the image fails (out of bounds).
    const Int at = Int(kFirstRecord) + Int(kRecordSize) * record;
    if (at < 0)
        throw platform::OutOfBoundsException("modulation record " + std::to_string(record));
    return DAT_C.mid(static_cast<std::size_t>(at), kRecordSize);
}

void FXChainClass::Set_FVP(const std::string& text)
{
    DAT_FVP = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(text));
}
