// Program parts from outside into an edit buffer: the first byte picks the part, the rest is its
// payload as the instrument or a file would hand it over. Whatever arrives, the buffer either
// takes it or refuses it whole, and packs, dumps and renders what it holds afterwards; every pads
// setting of what it holds reads and writes back unchanged. The receive checks of the info page,
// the table and the arpeggiator part: a part they pass is taken whole, nothing of it dropped, and
// the info page's and table's decoders take what was stored; an arpeggiator part passed holds
// its pattern IDs and step count in range and its block at the length its mode and steps take,
// and the pads check refuses exactly a pads program ID past the store; a part either check passes
// is one a whole send carries.
#include "FuzzSupport.h"

#include "midi/MIDI_codec_Module.h"
#include "model/ArpBlock.h"
#include "model/Declaration_Module.h"
#include "model/ReplyFields.h"
#include "model/VPTClass.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/PadBlock.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static bool mapped = (Program_Banks_Module::configLayerMap(), true);
    (void)mapped;
    if (size < 2)
        return 0;
    static MtnProgClass buffer;
    const int which = data[0] % 12;
    const int layer = data[1] % 33;
    const std::string payload(reinterpret_cast<const char*>(data + 2), size - 2);
    Declaration_Module::CUR_LAYER = layer % 4;
    try {
        switch (which) {
        case 0: buffer.Unpack_Common(payload); break;
        case 1: buffer.Unpack_Layer(layer, payload); break;
        case 2: buffer.Unpack_Zuv(payload); break;
        case 3: buffer.Unpack_Info(payload); break;
        case 4: buffer.Unpack_VPTB(payload); break;
        case 5: buffer.Unpack_Arp(payload); break;
        case 6: buffer.Unpack_Extra(payload); break;
        case 7: buffer.Unpack_Pads(payload); break;
        case 8: buffer.Unpack_FM(0, layer % 8, payload); break;
        case 9: buffer.Unpack_CCS(0, payload); break;
        case 10: buffer.U_Format_PRG(payload); break;
        case 11: buffer.layerAt(layer).UnPackAlg(platform::ByteBuffer::fromString(payload)); break;
        }
    } catch (const platform::RuntimeException&) {
        // Refused whole.
    }
    if (which == 3 || which == 4) {
        const platform::ByteBuffer part = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(payload));
        const bool info = which == 3;
        if (MtnProgClass::TransportBlockComplete(payload) &&
            ReplyFields::transportBlockProblem(part, info ? &VPTClass::infoBlockProblem : &VPTClass::tableBlockProblem)
                .empty()) {
            MtnProgClass fresh;
            static VPTClass model;
            try {
                if (info) {
                    fresh.Unpack_Info(payload);
                    model.Decode_IP(fresh.DAT_I);
                } else {
                    fresh.Unpack_VPTB(payload);
                    model.Decode_VP(fresh.DAT_VPS);
                }
            } catch (const platform::RuntimeException&) {
                __builtin_trap();
            }
            // The edit buffer keeps the block its header states; bytes past it belong to no entry.
            const std::size_t stated = part.size() <= 4 ? 0 : part.uint16(2);
            if ((info ? fresh.DAT_I : fresh.DAT_VPS).size() != stated)
                __builtin_trap();
        }
    }
    if (which == 5) {
        const platform::ByteBuffer part = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(payload));
        bool passed = true;
        try {
            ReplyFields::requireArpeggiator(part, "the arpeggiator");
        } catch (const platform::FormatException&) {
            passed = false;
        }
        // A part passed holds a block of the length its mode and step count take, which a whole
        // send carries.
        if (passed && (part.size() <= 4 ||
                       static_cast<int64_t>(part.size() - 4) != ArpBlock::wholeSize(part.mid(4, part.size() - 4)) ||
                       MtnProgClass::BlockDumps(0, part.mid(4, part.size() - 4), {}).size() != 1))
            __builtin_trap();
        if (passed) {
            const platform::ByteBuffer block = part.mid(4, part.size() - 4);
            try {
                ArpBlock::decode(block);
            } catch (const platform::RuntimeException&) {
                __builtin_trap();
            }
            // A block passed holds its pattern IDs and step count in range, whatever its mode.
            for (std::size_t patternId : {10, 44})
                if (block.uint16(patternId) > ReplyFields::kMaxId)
                    __builtin_trap();
            if (block.size() > std::size_t(ArpBlock::kStepCountOffset) &&
                block.byte(std::size_t(ArpBlock::kStepCountOffset)) > ArpBlock::kMaxSteps)
                __builtin_trap();
        }
    }
    // The receive check of the pads part: one it passes holds a program ID of the store, one it
    // refuses names the field.
    if (which == 7) {
        const platform::ByteBuffer part = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(payload));
        const std::string why = ReplyFields::outOfRange(part, ReplyFields::pads());
        const auto program = PadBlock::read(part, PadBlock::kProgram, 0, 0);
        if (why.empty() != (!program || *program <= ReplyFields::kMaxId))
            __builtin_trap();
        // A part the receive check passes holds every pad setting: a whole send carries it.
        bool passed = true;
        try {
            ReplyFields::requirePads(part, "the pads");
        } catch (const platform::FormatException&) {
            passed = false;
        }
        if (passed && MtnProgClass::BlockDumps(0, {}, part).size() != 1)
            __builtin_trap();
    }
    try {
        buffer.VP_MostCount();
        buffer.VP_ip_String(data[1] % 4);
    } catch (const platform::RuntimeException&) {
    }
    // Every pads setting is read where the block holds it, and written back unchanged.
    for (int64_t kind = 101; kind <= 107; ++kind)
        for (int64_t row = 0; row < PadBlock::kRows; ++row) {
            const auto v = PadBlock::read(buffer.DAT_PAD, kind, data[1] % PadBlock::kPads, row);
            if (v && (!PadBlock::write(buffer.DAT_PAD, kind, data[1] % PadBlock::kPads, row, *v) ||
                      PadBlock::read(buffer.DAT_PAD, kind, data[1] % PadBlock::kPads, row) != v))
                __builtin_trap();
        }
    if (buffer.DAT_C.size() == MtnProgClass::kCommonSize) {
        // A layer count past the buffer's layers fails the dump with the out-of-bounds failure,
        // as the transmit's callers take it, before anything is queued.
        try {
            buffer.DumpMessages(0, 1);
        } catch (const platform::OutOfBoundsException&) {
        }
        // The program's text names every layer the count names: a count past the layer objects
        // fails out of bounds, as the text's callers take it, and only such a count fails.
        try {
            buffer.Format_PRG(0);
        } catch (const platform::OutOfBoundsException&) {
            if (buffer.ProgramLayerNo <= MtnProgClass::kLayerSlots)
                __builtin_trap();
        }
        // The stored image likewise: every layer the count names, a count past the layer
        // objects failing out of bounds, and only such a count.
        try {
            buffer.Render_Obj();
        } catch (const platform::OutOfBoundsException&) {
            if (buffer.ProgramLayerNo <= MtnProgClass::kLayerSlots)
                __builtin_trap();
        }
    }
    return 0;
}
