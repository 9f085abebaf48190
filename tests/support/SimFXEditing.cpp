// FX editing on the instrument: the enter (0x12), leave (0x13), insert (0x23), remove (0x24),
// bypass (0x25), unbypass (0x26) and preset-change (0x48) commands on the edit chains, the
// edit-buffer dumps of a chain's base and boxes (ID 0, mode 1; the dump handler acknowledges
// them), and the FX box parameter messages (the chain base's ones: SimFXChainEdits.cpp). The
// instrument reads the messages by its own layout:
//   base: name (20 bytes) + packed image; image byte 351 the box count, 352 + 2j box j's preset
//         ID; modulation record r at 50 + 10r (box, parameter, adjust, source, depth, two bytes
//         each);
//   box:  packed image; bytes 2-3 the algorithm, the values two bytes each from byte 6.
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"

namespace testsupport {

namespace {

using platform::ByteBuffer;

constexpr int kBoxCount = 351, kPresetIds = 352, kRecords = 50;

ByteBuffer unpacked(const std::string& data)
{
    return MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(data));
}

SimulatedInstrument::FXChain* editChain(SimulatedInstrument& sim, int channel, int chain)
{
    auto it = sim.fxChains.find({channel, chain});
    return it == sim.fxChains.end() ? nullptr : &it->second;
}

int boxes(const SimulatedInstrument::FXChain& c) { return c.base.size() > kBoxCount ? c.base.byte(kBoxCount) : 0; }

void ensureBase(SimulatedInstrument::FXChain& c)
{
    if (c.base.size() < 384)
        c.base.resize(384);
}

int recordBox(const ByteBuffer& base, int r)
{
    const std::size_t o = std::size_t(kRecords + 10 * r);
    return base.byte(o) > 127 ? -1 : base.byte(o + 1);
}

void setRecordBox(ByteBuffer& base, int r, int box)
{
    const std::size_t o = std::size_t(kRecords + 10 * r);
    if (box < 0) {
        for (std::size_t i = 0; i < 10; ++i)
            base.setByte(o + i, i < 4 ? 255 : 0);
    } else {
        base.setByte(o, 0);
        base.setByte(o + 1, box);
    }
}

void insertBox(SimulatedInstrument& sim, SimulatedInstrument::FXChain& c, int channel, int chain, int at)
{
    ensureBase(c);
    const int n = boxes(c);
    if (n >= 16 || at < 0 || at > n)
        return;
    for (int j = n; j > at; --j) {
        c.boxes[j] = c.boxes[j - 1];
        c.base.setUInt16(std::size_t(kPresetIds + 2 * j), c.base.uint16(std::size_t(kPresetIds + 2 * (j - 1))));
        sim.fxBypassed[{channel, chain, j}] = sim.fxBypassed[{channel, chain, j - 1}];
    }
    c.boxes[at] = sim.fxNewBox;
    c.base.setUInt16(std::size_t(kPresetIds + 2 * at), 0);
    sim.fxBypassed[{channel, chain, at}] = false;
    c.base.setByte(kBoxCount, n + 1);
    for (int r = 0; r < 30; ++r) {
        const int b = recordBox(c.base, r);
        if (b >= at)
            setRecordBox(c.base, r, b + 1);
    }
}

void removeBox(SimulatedInstrument& sim, SimulatedInstrument::FXChain& c, int channel, int chain, int at)
{
    const int n = boxes(c);
    if (at < 0 || at >= n || n < 2)
        return;
    for (int j = at; j < n - 1; ++j) {
        c.boxes[j] = c.boxes[j + 1];
        c.base.setUInt16(std::size_t(kPresetIds + 2 * j), c.base.uint16(std::size_t(kPresetIds + 2 * (j + 1))));
        sim.fxBypassed[{channel, chain, j}] = sim.fxBypassed[{channel, chain, j + 1}];
    }
    c.boxes.erase(n - 1);
    c.base.setUInt16(std::size_t(kPresetIds + 2 * (n - 1)), 0);
    sim.fxBypassed[{channel, chain, n - 1}] = false;
    c.base.setByte(kBoxCount, n - 1);
    for (int r = 0; r < 30; ++r) {
        const int b = recordBox(c.base, r);
        if (b == at)
            setRecordBox(c.base, r, -1);
        else if (b > at)
            setRecordBox(c.base, r, b - 1);
    }
}

class FXEditingHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 9 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        const int command = b(5);
        if (command == 13 && m.size() > 13)
            return takeDump(sim, m); // never takes it: the dump handler acknowledges it
        if (command != 0x12 && command != 0x13 && (command < 0x23 || command > 0x26) && command != 0x48)
            return false;
        const int channel = b(6), chain = b(7), arg = m.size() > 9 ? b(8) : -1;
        sim.fxCommands.push_back({command, channel, chain, arg});
        SimulatedInstrument::FXChain* c = editChain(sim, channel, chain);
        switch (command) {
        case 0x12: sim.fxEditing = {channel, chain}; break;
        case 0x13: sim.fxEditing = {-1, -1}; break;
        case 0x23:
            if (c)
                insertBox(sim, *c, channel, chain, arg);
            // The insert is acknowledged (the editor reads the chain again on it).
            sim.send(h + platform::bytesToString({0x23, channel, chain, arg, 0, 0, 0, 0xF7}));
            break;
        case 0x24:
            if (c)
                removeBox(sim, *c, channel, chain, arg);
            break;
        case 0x25: sim.fxBypassed[{channel, chain, arg}] = true; break;
        case 0x26: sim.fxBypassed[{channel, chain, arg}] = false; break;
        case 0x48:
            if (c && m.size() > 10) {
                ensureBase(*c);
                c->base.setUInt16(std::size_t(kPresetIds + 2 * arg), b(9) * 128 + b(10));
            }
            break;
        default: break;
        }
        return true;
    }

private:
    static bool takeDump(SimulatedInstrument& sim, const std::string& m)
    {
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        const int id = b(6) * 128 + b(7), part = b(9), chainNo = b(10), mode = b(11);
        if (id != 0 || mode != 1 || sim.fxEditing.first < 0)
            return false;
        // A dump the instrument refuses (the dump handler answers it) leaves its chain as it was.
        if (sim.refusedDumps.count({13, id, b(8), part, chainNo}))
            return false;
        SimulatedInstrument::FXChain& c = sim.fxChains[{sim.fxEditing.first, chainNo}];
        const std::string data = m.substr(12);
        if (part == 0 && data.size() > 20) {
            std::string name = data.substr(0, 20);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
                name.pop_back();
            c.name = name;
            c.base = unpacked(data.substr(20));
        } else if (part >= 16 && part < 32) {
            c.boxes[part - 16] = unpacked(data);
        }
        return false;
    }
};

// The chain a parameter message names: class 8 the insert chain of the layer in address 1,
// class 7 the program's aux 1 (0), aux 2 (1) or insert chain (3).
int chainOf(const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass == 8)
        return p.address1;
    if (p.msgClass == 7)
        return p.address1 == 0 ? 32 : p.address1 == 1 ? 33 : p.address1 == 3 ? 35 : -1;
    return -1;
}

} // namespace

bool applyFXBoxParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    const int chain = chainOf(p);
    if (chain < 0 || p.address2 != 4)
        return false;
    SimulatedInstrument::FXChain* c = editChain(sim, p.channel, chain);
    if (!c)
        return false;
    auto box = c->boxes.find(p.address3);
    if (box == c->boxes.end() || box->second.size() < 4)
        return false;
    const int algorithm = box->second.uint16(2);
    const auto off = sim.fxValueOffsets.find(algorithm);
    const std::size_t at = std::size_t(6 + 2 * ((off == sim.fxValueOffsets.end() ? 0 : off->second) + p.parameter));
    if (at + 1 >= box->second.size())
        box->second.resize(at + 2);
    box->second.setUInt16(at, std::uint16_t(p.value < 0 ? p.value + 65536 : p.value));
    return true;
}

std::unique_ptr<SimHandler> makeFXEditingHandler() { return std::make_unique<FXEditingHandler>(); }

} // namespace testsupport
