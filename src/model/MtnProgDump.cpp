// The whole program as the list of dump messages that load it into the instrument, either into
// the edit buffer of a MIDI channel (ID 0, the channel as slot) or into a stored program (its ID,
// slot 32); queued on the transmit spool and sent one per acknowledgement. A program sent to an
// edit buffer brings its arpeggiator and pads too, so the instrument's channel plays the program
// the editor shows, not the blocks the program before it left there.
#include "model/MtnProgClass.h"

#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/SpoolClass.h"
#include "midi/Model_Module.h"
#include "midi/Write_Module.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <cstdio>

namespace {

constexpr int64_t kProgramType = 2;
constexpr int64_t kStoredSlot = 32;
constexpr int64_t kArpPart = 6, kArpSub = 1, kPadPart = 11;

std::string idText(int64_t id)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(id));
    return text;
}

} // namespace

std::vector<MtnProgClass::DumpMessage> MtnProgClass::BlockDumps(Int channel, const platform::ByteBuffer& arp,
                                                                const platform::ByteBuffer& pads)
{
    std::vector<DumpMessage> out;
    if (arp.size() >= ObjProgramClass::kArpSize && arp.size() < 65536) {
        // The block behind its four-byte length header, as the instrument sends it.
        platform::ByteBuffer data = platform::ByteBuffer::fromBytes({0, 0, int(arp.size() / 256), int(arp.size() % 256)});
        data.append(arp);
        out.push_back({Model_Module::Dump_Print(0, kProgramType, channel, kArpPart, kArpSub,
                                                MIDI_codec_Module::Data_Pack(data).toString(), 1),
                       " Arpeggiator ", kArpPart});
    }
    if (pads.size() >= PadBlock::kMinSize)
        out.push_back({Model_Module::Dump_Print(0, kProgramType, channel, kPadPart, 0,
                                                MIDI_codec_Module::Data_Pack(pads).toString(), 1),
                       " Pads ", kPadPart});
    return out;
}

std::vector<MtnProgClass::DumpMessage> MtnProgClass::DumpMessages(Int id, Int channel)
{
    // A buffer that never held a program has no common part to close the dump with: the common
    // message would go out with a name and no image.
    if (DAT_C.size() != kCommonSize)
        throw platform::FormatException("the edit buffer holds no whole program to send");
    const bool stored = id != 0;
    const Int slot = stored ? kStoredSlot : channel;
    const std::string prefix = stored ? idText(id) : std::string();
    const std::string name = ProgramName();
    std::vector<DumpMessage> out;
    auto part = [&](Int partNo, Int sub, const std::string& data, Int mode) {
        return Model_Module::Dump_Print(id, kProgramType, slot, partNo, sub, data, mode);
    };
    auto emptyLayer = [&](Int sub) {
        return stored ? Write_Module::Print_ZeroLayer(id, sub) : Write_Module::Print_Edit_ZeroLayer(channel, sub, 3);
    };
    auto layerMessage = [&](Int n) {
        std::string data = PackLayer(n);
        // A layer without data still goes out whole, as a layer of zeros, so no message is left
        // without its data and closing F7.
        if (data.empty())
            data = MIDI_codec_Module::Data_Pack(platform::ByteBuffer(LayerIntClass::kImageSize)).toString();
        const std::string status = stored ? prefix + " " + name + " Layer " + std::to_string(n + 1)
                                          : name + " Layer " + std::to_string(n + 1);
        out.push_back({part(1, n, data, 3), status, 1});
    };
    const std::string placeholder = stored ? "" : " *** ";

    if (!DAT_I.empty())
        out.push_back({part(4, 0, Pack_Info(), 3), stored ? prefix + " Info Page " : " Info Page ", 4});
    if (!stored || !DAT_VPS.empty())
        out.push_back({part(5, 0, Pack_VPS(), 3),
                       stored ? prefix + " Virrual Par Table " : " Virtual Parameter Table  ", 5});
    if (Zuvon) {
        layerMessage(0);
        out.push_back({emptyLayer(1), placeholder, -1});
        out.push_back({part(2, 0, PackZuv(), 3), stored ? prefix + " " + " Zuv Seg" : name + " Zuv Segment", 2});
    } else {
        out.push_back({stored ? Write_Module::Print_ZeroZuv(id) : Write_Module::Print_Edit_ZeroZuv(channel, 3),
                       placeholder, -1});
        // A layer count beyond the buffer's layers raises at the first layer it does not hold;
        // nothing is queued then.
        // The windows stay responsive between layers (when no other long loop is yielding).
        platform::LongLoop loop;
        for (Int n = 0; n < ProgramLayerNo; ++n) {
            layerMessage(n);
            loop.yield();
        }
        if (ProgramLayerNo < kMaxLayers)
            out.push_back({emptyLayer(ProgramLayerNo), placeholder, -1});
    }
    if (!stored)
        for (DumpMessage& m : BlockDumps(channel, DAT_ARP, DAT_PAD))
            out.push_back(std::move(m));
    out.push_back({part(0, 0, PackCommon(), 1), stored ? prefix + " " + name + " Common " : "Common", 0});
    return out;
}

void MtnProgClass::Spool(Int id, Int channel)
{
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    for (const auto& m : DumpMessages(id, channel))
        Write_Module::SendSpool->Add(m.message, m.status, m.kind);
    Write_Module::SendSpool->MarkObject(id > 0 ? RunReport::Item{"program", id, ProgramName()}
                                               : RunReport::Item{"channel", channel + 1, ProgramName()});
}

void MtnProgClass::Send(Int channel, Int id, bool freshSpool)
{
    if (freshSpool || !Write_Module::SendSpool)
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
    // Sent to a channel's edit buffer, the buffer goes whole: an answer to a request asked before
    // (the windows that showed the buffer ask for its parts), and what the instrument says of
    // the channel's program until it has confirmed the send, is the program it held before; the
    // buffer keeps what it sent.
    const bool wholeBuffer = id == 0 && channel >= 0 && channel < 16;
    if (wholeBuffer)
        DumpReq_Module::bufferSentWhole(channel);
    Spool(id, channel);
    if (wholeBuffer) {
        Write_Module::SendSpool->WhenAllConfirmed([channel] { DumpReq_Module::wholeSendOver(channel); });
        InstrumentPresence::bufferSentWhole(std::size_t(channel));
    }
    // The small start: the first message goes out now, each acknowledgement sends the next.
    Write_Module::SendSpool->Start(1);
    // Sent in a window of its own, the spool has ended here (confirmed, or stopped short).
    if (wholeBuffer && !SpoolClass::Active())
        DumpReq_Module::wholeSendOver(channel);
}
