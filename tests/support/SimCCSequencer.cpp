// The CC step sequencer as the instrument holds it: one block per channel's edit program and
// per zone of the edit multi. A block is laid out in 4-byte slots, the value in the slot's last
// byte (the preset number in byte 0): the step count n in slot 6, the shared settings in slots
// 3..8, then four lanes of eleven setting slots and n step slots each from byte 52. Program
// requests (part 10) are answered with four bytes ahead of the block; setup requests (part 4)
// with every zone's block one after another. Parameter messages (class 1, segment 11) are read
// by this layout, never by the editor's tables.
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"

#include <algorithm>

namespace testsupport {

namespace {

constexpr int kProgramDump = 2, kSetupDump = 11, kProgramPart = 10, kSetupPart = 4;

int b(const std::string& m, std::size_t i) { return int(uint8_t(m[i])); }
int stepsOf(const platform::ByteBuffer& block) { return block.size() > 27 ? block.byte(27) : 0; }
int laneStart(int lane, int n) { return 52 + lane * (44 + 4 * n); }

// Shared settings by code: the byte they live at.
int sharedByte(int code)
{
    switch (code) {
    case 0: return 0;  // preset
    case 1: return 15; // state
    case 3: return 23; // note value
    case 4: return 31; // destination
    case 5: return 35; // sync
    default: return -1;
    }
}
// Lane settings by code: the slot within the lane (0..10).
int laneSlot(int code)
{
    switch (code) {
    case 7: return 0;  // state
    case 12: return 1; // controller
    case 13: return 2; // mode
    case 8: return 3;  // scale
    case 10: return 4; // add
    case 9: return 5;  // scale source
    case 11: return 6; // add source
    default: return -1;
    }
}

void relayout(platform::ByteBuffer& block, int n)
{
    const int old = stepsOf(block);
    platform::ByteBuffer out(std::size_t(228 + 16 * n));
    for (int i = 0; i < 52 && std::size_t(i) < block.size(); ++i)
        out.setByte(std::size_t(i), block.byte(std::size_t(i)));
    out.setByte(27, n);
    for (int lane = 0; lane < 4; ++lane)
        for (int i = 0; i < 44 + 4 * std::min(old, n); ++i) {
            const std::size_t from = std::size_t(laneStart(lane, old) + i);
            if (from < block.size())
                out.setByte(std::size_t(laneStart(lane, n) + i), block.byte(from));
        }
    block = out;
}

class CCSRequests : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || b(m, 11) != 0)
            return false;
        const int type = b(m, 5), id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8), part = b(m, 9), sub = b(m, 10);
        if (id != 0)
            return false;
        platform::ByteBuffer data;
        if (type == kProgramDump && part == kProgramPart) {
            auto it = sim.ccsPrograms.find(slot);
            if (it == sim.ccsPrograms.end())
                return false;
            sim.ccsEditing = std::pair(false, slot);
            data = platform::ByteBuffer(4);
            data.append(it->second);
        } else if (type == kSetupDump && part == kSetupPart) {
            if (sim.ccsZones.find(sub) == sim.ccsZones.end())
                return false;
            sim.ccsEditing = std::pair(true, sub);
            for (int z = 0; z < 16; ++z) {
                auto it = sim.ccsZones.find(z);
                data.append(it == sim.ccsZones.end() ? ccsBlock(16) : it->second);
            }
        } else {
            return false;
        }
        std::string r = h + platform::bytesToString({type, 0, 0, slot, part, sub, 1});
        r += MIDI_codec_Module::Data_Pack(data).toString();
        sim.send(r);
        return true;
    }
};

} // namespace

platform::ByteBuffer ccsBlock(int n)
{
    platform::ByteBuffer block(std::size_t(228 + 16 * n));
    block.setByte(27, n);
    block.setByte(23, 16);
    for (int lane = 0; lane < 4; ++lane) {
        block.setByte(std::size_t(laneStart(lane, n) + 4 * 3 + 3), 100); // scale 100%
        for (int s = 0; s < n; ++s)
            block.setByte(std::size_t(laneStart(lane, n) + 44 + 4 * s + 3), 64);
    }
    return block;
}

std::unique_ptr<SimHandler> makeCCSequencerHandler() { return std::make_unique<CCSRequests>(); }

bool applyCCSParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass != 1 || p.address2 != 11)
        return false;
    auto& blocks = sim.ccsMultiMode ? sim.ccsZones : sim.ccsPrograms;
    auto it = blocks.find(sim.ccsMultiMode ? p.address1 : p.channel);
    if (it == blocks.end())
        return false;
    sim.ccsEditing = std::pair(sim.ccsMultiMode, it->first);
    platform::ByteBuffer& block = it->second;
    const int n = stepsOf(block), v = p.value < 0 ? p.value + 256 : p.value;
    if (p.parameter == 2) {
        if (p.address3 != 0 || p.value < 1 || p.value > 64)
            return false;
        relayout(block, p.value);
        return true;
    }
    if (p.parameter >= 14 && p.parameter <= 17) {
        if (p.address3 >= n)
            return false;
        block.setByte(std::size_t(laneStart(p.parameter - 14, n) + 44 + 4 * p.address3 + 3), v);
        return true;
    }
    if (const int at = sharedByte(p.parameter); at >= 0) {
        if (p.address3 != 0)
            return false;
        block.setByte(std::size_t(at), v);
        return true;
    }
    if (const int slot = laneSlot(p.parameter); slot >= 0) {
        if (p.address3 > 3)
            return false;
        block.setByte(std::size_t(laneStart(p.address3, n) + 4 * slot + 3), v);
        return true;
    }
    return false;
}

} // namespace testsupport
