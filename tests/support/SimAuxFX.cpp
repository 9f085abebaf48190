// The instrument's auxiliary-FX sections: the master's FX section (500 bytes) and the edit
// multi's (394 bytes). Parameter messages change them by the instrument's own layout:
//   master, class 15: (1, channel, kind) with kind 0 allocation (bytes 2 + c, and 18 + c marks a
//   granted allocation), 2 / 3 aux 1 / aux 2 send level (16-bit at 34 + 2c / 66 + 2c, 255 255 for
//   the program's own), 4 / 5 aux 1 / aux 2 send point (98 + 2c / 130 + 2c); (0, 0, k) for the
//   overrides: 0 / 1 chain 1 / 2 (16-bit at 162 / 164), 2 / 3 override 1 / 2 (167 / 169),
//   4 / 5 output (171 / 173), 6 / 7 modulation override (174 / 175).
//   multi, class 6: (1, zone, kind) with kind 0 allocation (2 + z, 18 + z), 2 / 3 send level
//   (16-bit at 34 + 2z / 66 + 2z), 4 / 5 routing (131 + 2z / 163 + 2z), 6 the zone's output (not
//   kept); (0, 0, k): 0 / 1 chain 1 / 2 (16-bit at 226 / 228), 2 / 3 override (233 / 235),
//   4 / 5 output (239 / 241), 6 / 7 modulation override (244 / 245).
// Dump requests of the sections (type 4 ID 0 part 1; type 11 ID 0 part 1) are answered with the
// section, 7-bit packed.
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"

namespace testsupport {

namespace {

using platform::ByteBuffer;

constexpr int kMasterClass = 15, kMultiClass = 6;
constexpr std::size_t kMasterLength = 500, kMultiLength = 394;

void put(ByteBuffer& b, int offset, int value)
{
    if (offset >= 0 && std::size_t(offset) < b.size())
        b.setByte(std::size_t(offset), uint8_t(value & 0xFF));
}

void put16(ByteBuffer& b, int offset, int value)
{
    const int u = value & 0xFFFF;
    put(b, offset, u >> 8);
    put(b, offset + 1, u & 0xFF);
}

void allocate(ByteBuffer& b, int index, int value)
{
    put(b, 2 + index, value);
    put(b, 18 + index, value > 0 ? 1 : 0);
}

// Where a section keeps its per-channel values and its overrides.
struct Layout {
    int level1, level2;  // 16-bit send levels at level + 2c
    int point1, point2;  // send points / routings: one byte at point + 2c
    bool pointPair;      // the byte before a point is written 0 as well
    bool ownLevelAsFFFF; // -1 (the program's own) stored as 255 255
    bool outputKept;     // kind 6 (a zone's output) has a place
    int override[8];     // chain 1, chain 2 (16-bit), override 1, 2, output 1, 2, modulation 1, 2
};
constexpr Layout kMasterLayout{34, 66, 99, 131, true, true, false, {162, 164, 167, 169, 171, 173, 174, 175}};
constexpr Layout kMultiLayout{34, 66, 131, 163, false, false, true, {226, 228, 233, 235, 239, 241, 244, 245}};

bool apply(ByteBuffer& f, const Layout& l, const SimulatedInstrument::ParameterMessage& p)
{
    const int c = p.address3, v = p.value;
    if (p.address2 == 1) {
        if (c < 0 || c > 15)
            return false;
        switch (p.parameter) {
        case 0: allocate(f, c, v); return true;
        case 2:
        case 3:
            put16(f, (p.parameter == 2 ? l.level1 : l.level2) + 2 * c, v < 0 && l.ownLevelAsFFFF ? 0xFFFF : v);
            return true;
        case 4:
        case 5: {
            const int at = (p.parameter == 4 ? l.point1 : l.point2) + 2 * c;
            if (l.pointPair)
                put(f, at - 1, 0);
            put(f, at, v);
            return true;
        }
        case 6: return l.outputKept; // taken, not kept in the section
        default: return false;
        }
    }
    if (p.address2 != 0 || c != 0 || p.parameter < 0 || p.parameter > 7)
        return false;
    if (p.parameter < 2)
        put16(f, l.override[p.parameter], v);
    else
        put(f, l.override[p.parameter], v);
    return true;
}

class AuxFXHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7 || uint8_t(m[11]) != 0)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        const int type = b(5), id = b(6) * 128 + b(7), slot = b(8), part = b(9), sub = b(10);
        const ByteBuffer* section = nullptr;
        if (type == 4 && id == 0 && part == 1 && sim.masterFX.size() == kMasterLength)
            section = &sim.masterFX;
        else if (type == 11 && id == 0 && slot != 32 && part == 1 && sim.multiFX.size() == kMultiLength)
            section = &sim.multiFX;
        if (!section)
            return false;
        std::string r = h + platform::bytesToString({type, id / 128, id % 128, slot, part, sub, 1});
        r += MIDI_codec_Module::Data_Pack(*section).toString(); // brings its F7
        sim.send(r);
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeAuxFXHandler() { return std::make_unique<AuxFXHandler>(); }

bool applyAuxFXParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.channel != 0 || p.address1 != 0)
        return false;
    if (p.msgClass == kMasterClass && sim.masterFX.size() == kMasterLength)
        return apply(sim.masterFX, kMasterLayout, p);
    if (p.msgClass == kMultiClass && sim.multiFX.size() == kMultiLength)
        return apply(sim.multiFX, kMultiLayout, p);
    return false;
}

} // namespace testsupport
