// The FX chain info block: reading, writing and sending.
#include "model/FXVPClass.h"

#include "midi/DumpReq_Module.h"
#include "midi/FXTransferView.h"
#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Sent_Module.h"
#include "model/FXChainViews.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace {
constexpr std::size_t kHeader = 4;
constexpr std::size_t kEntryHeader = 8;
constexpr int kEndingBelow = 15;
} // namespace

FXVPClass::FXVPClass()
{
    ending_.fill(-1);
    rawValue_.fill(-1);
}

void FXVPClass::Decode_FX(const platform::ByteBuffer& block)
{
    DATA = block;
    FX_Item_Count = 0;
    if (block.size() < kHeader)
        return;
    FX_Version_Mj = block.byte(0);
    FX_Version_Mn = block.byte(1);
    const Int announced = block.uint16(2);
    const std::size_t end = block.size();
    std::size_t p = kHeader;
    Int held = 0;
    while (held < announced && held < kEntries && p + kEntryHeader <= end) {
        const auto i = static_cast<std::size_t>(held);
        FX_System[i] = block.uint16(p);
        FX_Cnt_No[i] = block.uint16(p + 2);
        const Int v = block.uint16(p + 4);
        FX_Cnt_Val[i] = v > 127 ? -1 : v;
        rawValue_[i] = v > 127 ? v : -1;
        const std::size_t length = block.uint16(p + 6);
        const std::size_t there = std::min(length, end - (p + kEntryHeader));
        std::string text = block.stringValue(p + kEntryHeader, there);
        ending_[i] = -1;
        // The ending byte of a whole text; a text cut short by the block's end keeps its bytes.
        if (there == length && !text.empty() && static_cast<unsigned char>(text.back()) < kEndingBelow) {
            ending_[i] = static_cast<unsigned char>(text.back());
            text.pop_back();
        }
        FX_String[i] = std::move(text);
        p += kEntryHeader + length;
        ++held;
    }
    FX_Item_Count = held;
    for (Int j = FX_Item_Count; j <= kClearedTexts; ++j)
        FX_String[static_cast<std::size_t>(j)].clear();
}

platform::ByteBuffer FXVPClass::Encode_FX() const
{
    const Int count = std::clamp<Int>(FX_Item_Count, 0, kEntries);
    std::string out;
    auto put16 = [&out](Int v) {
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
        out.push_back(static_cast<char>(v & 0xFF));
    };
    out.push_back(static_cast<char>(FX_Version_Mj & 0xFF));
    out.push_back(static_cast<char>(FX_Version_Mn & 0xFF));
    put16(count);
    for (Int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        put16(FX_System[i]);
        put16(FX_Cnt_No[i]);
        if (FX_Cnt_Val[i] < 0)
            put16(rawValue_[i] > 127 ? rawValue_[i] : 0xFFFF);
        else
            put16(FX_Cnt_Val[i]);
        // The ending byte and a value field above 127 go back as they came: the block goes out
        // whole after one rename, and every entry the user did not touch would otherwise reach
        // the instrument changed (a byte shorter, its value field rewritten).
        std::string text = FX_String[i];
        if (ending_[i] >= 0)
            text.push_back(static_cast<char>(ending_[i]));
        // A length field holds at most 65535 bytes; a longer text is cut there.
        if (text.size() > 0xFFFF)
            text.resize(0xFFFF);
        put16(static_cast<Int>(text.size()));
        out += text;
    }
    return platform::ByteBuffer::fromString(out);
}

void FXVPClass::PrepareToSend(Int, Int)
{
    sending_ = true;
    if (const auto* open = firstWith(&FXChainViews::Views::openTransferWindow)) {
        (*open)(FXTransferView::kSendModInfo, ObjectModule::Cur_Chain, 0);
        return;
    }
    // No transfer window to fetch the chain first: the block goes out now and is read back.
    Send(ObjectModule::Cur_Chain);
    DumpReq_Module::ASK_FX_VP(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

void FXVPClass::Send(Int chain)
{
    const platform::ByteBuffer block = Encode_FX();
    if (FXTransferView* w = FXTransferView::current())
        w->SetFlagX(FXTransferView::kModInfoSent);
    const platform::ByteBuffer packed = MIDI_codec_Module::Data_Pack(block);
    Sent_Module::Send_Edit_FXBase_Info(chain, packed.toString(), 1, false);
}
