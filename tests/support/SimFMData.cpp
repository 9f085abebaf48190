// The FM parts of the instrument's FM layers:
// - a dump request for an edit program's FM part (type 2, ID 0, part 9, sub = layer) is answered
//   from `fmBlocks` (where `dumps` holds nothing for it), packed as every program part is; an FM
//   layer of `editPrograms` without an entry gets its initial part (algorithm 1) there first;
// - an FM parameter message (class 22) changes the setting its address names, read by the
//   instrument's own layout (SimFMAddresses): the byte of the layer's FM part or of the layer
//   image in `editPrograms`. A layer's FM part is made (2000 zero bytes) by its first message.
#include "midi/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "support/SimFMAddresses.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

constexpr int kProgramDump = 2;
constexpr int kFMPart = 9;
constexpr std::size_t kFMPartSize = 2000;
constexpr int kNoSourceLayer = 127;

int b(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : 0; }

constexpr std::size_t kFMFlagByte = 17;
constexpr int kFMFlag = 0x20;
constexpr std::size_t kAlgorithm = 11;

bool isFMLayer(const SimulatedInstrument& sim, int channel, int layer)
{
    auto it = sim.editPrograms.find(channel);
    if (it == sim.editPrograms.end() || layer < 0)
        return false;
    ObjProgramClass p;
    p.CopyFrom(it->second);
    if (layer >= p.FUN_Layer_Count())
        return false;
    const std::size_t at = std::size_t(ObjProgramClass::OF_Layer(layer)) + kFMFlagByte;
    return at < it->second.size() && (it->second.byte(at) & kFMFlag) != 0;
}

// The FM part a new FM layer starts with: algorithm 1, everything else 0.
platform::ByteBuffer initialPart()
{
    platform::ByteBuffer part(kFMPartSize);
    part.setByte(kAlgorithm, 1);
    return part;
}

class FMDumpRequests : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || b(m, 5) != kProgramDump || b(m, 11) != 0 ||
            b(m, 9) != kFMPart)
            return false;
        const int id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8), sub = b(m, 10);
        const std::array<int, 5> key{kProgramDump, id, slot, kFMPart, sub};
        if (id != 0 || sim.dumps.count(key) || sim.dumpErrors.count(key))
            return false;
        auto it = sim.fmBlocks.find({slot, sub});
        if (it == sim.fmBlocks.end()) {
            // An FM layer of the edit program has its FM part from the start.
            if (!isFMLayer(sim, slot, sub))
                return false;
            it = sim.fmBlocks.emplace(std::pair{slot, sub}, initialPart()).first;
        }
        std::string r = h + platform::bytesToString({kProgramDump, 0, 0, slot, kFMPart, sub, 1});
        r += MIDI_codec_Module::Data_Pack(it->second).toString();
        sim.send(r);
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeFMDumpRequestHandler() { return std::make_unique<FMDumpRequests>(); }

bool applyFMParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    using namespace simfm;
    const Setting s = decode(p.address2, p.address3, p.parameter);
    const int layer = p.address1;
    int v = p.value;
    if (s.place == Place::LayerImage) {
        auto it = sim.editPrograms.find(p.channel);
        if (it == sim.editPrograms.end())
            return false;
        const std::size_t at = std::size_t(ObjProgramClass::OF_Layer(layer)) + std::size_t(s.offset);
        if (at >= it->second.size())
            return false;
        if (s.take == Take::SourceLayer)
            v = v == 0 ? kNoSourceLayer : v - 1;
        it->second.setByte(at, v & 0xFF);
        return true;
    }
    if (s.place != Place::FMPart)
        return false;
    platform::ByteBuffer& part = sim.fmBlocks[{p.channel, layer}];
    if (part.size() != kFMPartSize)
        part = platform::ByteBuffer(kFMPartSize);
    const std::size_t at = std::size_t(s.offset);
    switch (s.take) {
    case Take::Byte: part.setByte(at, v & 0xFF); break;
    case Take::PlusSeven: part.setByte(at, (v + 7) & 0xFF); break;
    case Take::Cents: {
        int step = 0;
        if (!stepOfCents(v, step))
            return false;
        part.setByte(at, step & 0xFF);
        break;
    }
    case Take::Frequency:
        // The operator's mode, four bytes before, says how its frequency is held.
        if (part.byte(at - 4) != 0) {
            part.setByte(at - 1, (v / 256) & 0xFF);
            part.setByte(at, (v % 256) & 0xFF);
        } else {
            part.setByte(at, v & 0xFF);
        }
        break;
    case Take::SourceLayer: return false;
    }
    return true;
}

} // namespace testsupport
