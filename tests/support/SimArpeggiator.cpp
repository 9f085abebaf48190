// The arpeggiator of each channel's edit program as the instrument holds it: dump requests for
// the arpeggiator part (part 6) are answered from `arpBlocks`, an arpeggiator dump to an edit
// buffer (part 6, mode 1) replaces the channel's block (the dump handler acknowledges it), and
// arpeggiator parameter and step messages (class 1, segment 6) change it by the instrument's own
// layout. A zone's arpeggiator messages (class 5 on channel 0, the zone in controller 111,
// segment 5; a step's index in controller 113) change that zone's segment of the edit multi.
// A stored program played on a channel brings its own block (SimWriteCommands.cpp).
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"
#include "model/MultiClass.h"

namespace testsupport {

namespace {

constexpr int kProgramDump = 2, kArpPart = 6;

int b(const std::string& m, std::size_t i) { return int(uint8_t(m[i])); }

class ArpRequests : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || b(m, 5) != kProgramDump || b(m, 11) != 0)
            return false;
        const int id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8), part = b(m, 9), sub = b(m, 10);
        if (id != 0 || part != kArpPart)
            return false;
        auto it = sim.arpBlocks.find(slot);
        if (it == sim.arpBlocks.end())
            return false;
        sim.arpEditing = slot;
        platform::ByteBuffer data(4);
        data.append(it->second);
        std::string r = h + platform::bytesToString({kProgramDump, 0, 0, slot, part, sub, 1});
        r += MIDI_codec_Module::Data_Pack(data).toString();
        sim.send(r);
        return true;
    }
};

// Where the instrument keeps each arpeggiator setting by its message index: the offset, and
// whether it takes two bytes (high byte first, ending at the offset).
struct Place {
    int index, offset;
    bool wide;
};
constexpr Place kPlaces[] = {{0, 4, false},  {1, 5, false},  {2, 6, false},  {3, 7, false},  {4, 8, false},
                             {7, 11, true},  {8, 13, true},  {9, 15, false}, {11, 18, false}, {12, 19, false},
                             {14, 21, false}, {15, 22, false}, {16, 23, false}, {18, 26, false}, {26, 37, false},
                             {27, 39, false}, {28, 41, false}, {29, 45, true}};

void setSteps(platform::ByteBuffer& block, int n)
{
    const int count = block.size() > 51 ? block.byte(51) : 0;
    const int old = block.size() >= std::size_t(74 + 4 * count) ? count : 0; // rows it holds whole
    auto at = [](int row, int count, int s) { return 52 + 6 * row + (row == 3 ? 4 : 0) + row * count + s; };
    platform::ByteBuffer out(std::size_t(74 + 4 * n));
    for (std::size_t i = 0; i < 51 && i < block.size(); ++i)
        out.setByte(i, block.byte(i));
    out.setByte(51, n);
    for (int row = 0; row < 4; ++row)
        for (int s = 0; s < n && s < old; ++s)
            if (std::size_t(at(row, old, s)) < block.size())
                out.setByte(std::size_t(at(row, n, s)), block.byte(std::size_t(at(row, old, s))));
    block = out;
}

// After a change of the mode or the step count the instrument holds, and sends, the block at the
// length they give: 74 + 4 x steps in the step-sequencer mode, 74 bytes in the others.
void fitToMode(platform::ByteBuffer& block)
{
    if (block.size() > 41 && block.byte(41) == 1) {
        const int n = block.size() > 51 ? block.byte(51) : 0;
        setSteps(block, n <= 48 ? n : 0);
    } else if (block.size() > 74) {
        block = block.mid(0, 74);
    }
}

// An arpeggiator dump to an edit buffer: the block after its 4-byte length header.
class ArpDumps : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 14 || m.compare(0, h.size(), h) != 0 || b(m, 5) != kProgramDump || b(m, 9) != kArpPart ||
            b(m, 11) != 1 || uint8_t(m.back()) != 0xF7)
            return false;
        const int id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8);
        if (id != 0 || slot > 15 || sim.refusedDumps.count({kProgramDump, 0, slot, kArpPart, b(m, 10)}))
            return false;
        const platform::ByteBuffer data = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(m.substr(12, m.size() - 13)));
        if (data.size() > 4) {
            sim.arpBlocks[slot] = data.mid(4, data.size() - 4);
            sim.arpEditing = slot;
        }
        return false; // acknowledged by the dump handler
    }
};

int stepAt(int row, int count, int s) { return 52 + 6 * row + (row == 3 ? 4 : 0) + row * count + s; }

bool applyZoneArp(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    auto it = sim.objects.find({11, 0});
    if (it == sim.objects.end() || p.address1 < 0 || p.address1 > 15)
        return false;
    MultiClass m;
    m.DATA = it->second;
    if (!m.Calculate_Offsets() || p.address1 >= m.read_ZONE_COUNT())
        return false;
    const auto z = std::size_t(p.address1);
    const int seg = int(m.Zone_Offset_Arp[z]), end = int(m.Zone_Offset[z] + m.Zone_Length[z]);
    const int v = p.value < 0 ? p.value + 256 : p.value;
    int at = -1;
    bool wide = false;
    if (p.parameter >= 34 && p.parameter <= 37) {
        const int n = m.DATA.byte(std::size_t(seg + 51));
        if (p.address3 >= n)
            return false;
        at = seg + stepAt(p.parameter - 34, n, p.address3);
    } else if (p.address3 == 0) {
        if (p.parameter == 19) {
            at = seg + 28; // the sync type
        } else {
            for (const Place& place : kPlaces)
                if (place.index == p.parameter) {
                    at = seg + place.offset;
                    wide = place.wide;
                }
        }
    }
    if (at < 0 || at >= end)
        return false;
    if (wide)
        m.DATA.setUInt16(std::size_t(at - 1), unsigned(p.value));
    else
        m.DATA.setByte(std::size_t(at), v);
    it->second = m.DATA;
    return true;
}

} // namespace

std::unique_ptr<SimHandler> makeArpRequestHandler() { return std::make_unique<ArpRequests>(); }
std::unique_ptr<SimHandler> makeArpDumpHandler() { return std::make_unique<ArpDumps>(); }

bool applyArpParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass == 5 && p.channel == 0 && p.address2 == 5)
        return applyZoneArp(sim, p);
    if (p.msgClass != 1 || p.address1 != 0 || p.address2 != 6)
        return false;
    auto it = sim.arpBlocks.find(p.channel);
    if (it == sim.arpBlocks.end())
        return false;
    sim.arpEditing = p.channel;
    platform::ByteBuffer& block = it->second;
    const int v = p.value < 0 ? p.value + 256 : p.value;
    if (p.parameter >= 34 && p.parameter <= 37) {
        const int row = p.parameter - 34, n = block.size() > 51 ? block.byte(51) : 0;
        const int offset = 52 + 6 * row + (row == 3 ? 4 : 0) + row * n + p.address3;
        if (p.address3 >= n || std::size_t(offset) >= block.size())
            return false;
        block.setByte(std::size_t(offset), v);
        return true;
    }
    if (p.address3 != 0)
        return false;
    if (p.parameter == 24 || p.parameter == 25) {
        const int t = block.uint16(16);
        const int tempo = p.parameter == 24 ? p.value : t / 100, hundredths = p.parameter == 25 ? p.value : t % 100;
        block.setUInt16(16, unsigned((tempo < 20 ? 0 : tempo) * 100 + hundredths));
        return true;
    }
    if (p.parameter == 33) {
        setSteps(block, p.value);
        fitToMode(block);
        return true;
    }
    for (const Place& place : kPlaces) {
        if (place.index != p.parameter)
            continue;
        if (place.wide)
            block.setUInt16(std::size_t(place.offset - 1), unsigned(p.value));
        else
            block.setByte(std::size_t(place.offset), v);
        if (place.offset == 41)
            fitToMode(block);
        return true;
    }
    return false;
}

} // namespace testsupport
