// What the channel mixer asks of the instrument besides the program-common parts: the master
// volume/pan section (type 4, part 3), whose eight bytes per channel carry the program playing on
// it (bytes 2-3, high byte first), the channel's enable, pan and volume. The data is 7-bit
// packed as the instrument packs it.
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"

namespace testsupport {

namespace {

class VolumePanHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (sim.channelPrograms.empty() || m.size() != 13 || m.compare(0, h.size(), h) != 0 ||
            uint8_t(m.back()) != 0xF7)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        if (b(5) != 4 || b(9) != 3 || b(11) != 0)
            return false;
        platform::ByteBuffer section(128);
        for (int ch = 0; ch < 16; ++ch) {
            const auto it = sim.channelPrograms.find(ch);
            const int id = it == sim.channelPrograms.end() ? 0 : it->second;
            const std::size_t base = std::size_t(8 * ch);
            section.setByte(base + 2, uint8_t(id / 256));
            section.setByte(base + 3, uint8_t(id % 256));
            section.setByte(base + 4, 1);
            section.setByte(base + 6, 100);
        }
        std::string r = h + platform::bytesToString({4, 0, 0, b(8), 3, b(10), 1});
        r += MIDI_codec_Module::Data_Pack(section).toString();
        sim.send(r);
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeVolumePanHandler() { return std::make_unique<VolumePanHandler>(); }

} // namespace testsupport
