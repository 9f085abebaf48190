// The layer mute and solo messages as the instrument reads them: header, 0x21 (mute) or 0x22
// (solo), channel, layer, value, F7. Mute mode 2 mutes the layer, 1 unmutes it, 0 unmutes every
// layer of the channel; solo 1 solos the layer alone, 0 ends its solo.
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {
class LayerMuteSoloHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != h.size() + 5 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        const int command = uint8_t(m[h.size()]);
        const int channel = uint8_t(m[h.size() + 1]);
        const int layer = uint8_t(m[h.size() + 2]);
        const int value = uint8_t(m[h.size() + 3]);
        if (command == 0x21) {
            if (value == 0) {
                for (int l = 0; l < 32; ++l)
                    sim.layerMuted[{channel, l}] = 0;
            } else if (value == 1 || value == 2) {
                sim.layerMuted[{channel, layer}] = value - 1;
            }
            return true;
        }
        if (command == 0x22) {
            for (int l = 0; l < 32; ++l)
                sim.layerSoloed[{channel, l}] = 0;
            sim.layerSoloed[{channel, layer}] = value ? 1 : 0;
            return true;
        }
        return false;
    }
};
} // namespace

std::unique_ptr<SimHandler> makeLayerMuteSoloHandler() { return std::make_unique<LayerMuteSoloHandler>(); }

} // namespace testsupport
