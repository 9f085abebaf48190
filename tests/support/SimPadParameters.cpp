// Pads parameter messages as the instrument takes them. A pads setting arrives as a class-1
// message with 0 on controller 111 and 7 on 112; 113 names the pad (0..15) for a pad's own
// settings, and 114 the setting:
//   32 what the pads control (byte 19)       33 the pads program (bytes 22 high, 23 low)
//   34 the pads channel (byte 27)            35 the velocity mode (byte 287)
//   36 the single pad mode (byte 291)
//   37..44 key 1..8 of the pad (byte 28 + 8 x pad + key)
//   45..52 velocity 1..8 of the pad (byte 156 + 8 x pad + velocity)
// A negative value is kept as its byte (-1 as 255). The instrument's own reading, made here
// without the editor's tables, so a wrong address in the editor lands on another byte. A stored
// program played on a channel brings its own block (SimWriteCommands.cpp), and a pads dump to an
// edit buffer (part 11, mode 1: the packed block) replaces the channel's block (the dump handler
// acknowledges it).
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"

namespace testsupport {

namespace {

constexpr int kProgramDump = 2, kPadPart = 11;

class PadDumps : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        if (m.size() < 14 || m.compare(0, h.size(), h) != 0 || b(5) != kProgramDump || b(9) != kPadPart || b(11) != 1 ||
            uint8_t(m.back()) != 0xF7)
            return false;
        const int id = b(6) * 128 + b(7), slot = b(8);
        if (id != 0 || slot > 15 || sim.refusedDumps.count({kProgramDump, 0, slot, kPadPart, b(10)}))
            return false;
        // A channel the test gave no pads block keeps none.
        if (auto it = sim.padBlocks.find(slot); it != sim.padBlocks.end())
            it->second = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(m.substr(12, m.size() - 13)));
        return false; // acknowledged by the dump handler
    }
};

} // namespace

std::unique_ptr<SimHandler> makePadDumpHandler() { return std::make_unique<PadDumps>(); }

bool applyPadParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass != 1 || p.address1 != 0 || p.address2 != 7)
        return false;
    auto it = sim.padBlocks.find(p.channel);
    if (it == sim.padBlocks.end())
        return false;
    platform::ByteBuffer& block = it->second;
    int offset = -1;
    const int pad = p.address3;
    if (p.parameter >= 37 && p.parameter <= 44 && pad <= 15)
        offset = 28 + 8 * pad + (p.parameter - 37);
    else if (p.parameter >= 45 && p.parameter <= 52 && pad <= 15)
        offset = 156 + 8 * pad + (p.parameter - 45);
    else if (pad == 0) {
        switch (p.parameter) {
        case 32: offset = 19; break;
        case 34: offset = 27; break;
        case 35: offset = 287; break;
        case 36: offset = 291; break;
        case 33:
            if (block.size() < 24 || p.value < 0)
                return false;
            block.setByte(22, p.value / 256);
            block.setByte(23, p.value % 256);
            return true;
        default: break;
        }
    }
    if (offset < 0 || static_cast<std::size_t>(offset) >= block.size())
        return false;
    block.setByte(static_cast<std::size_t>(offset), p.value & 0xFF);
    return true;
}

} // namespace testsupport
