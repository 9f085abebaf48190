// Answers the universal identity request F0 7E 7F 06 01 F7 (any device ID) with the universal
// identity reply: F0 7E dev 06 02 manufacturer family-lo family-hi member-lo member-hi v1 v2 v3 v4 F7.
#include "support/SimulatedInstrument.h"

#include "midi/InstrumentIds.h"

namespace testsupport {

namespace {
class IdentityHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        if (m.size() != 6 || uint8_t(m[0]) != 0xF0 || uint8_t(m[1]) != 0x7E || m[3] != 0x06 || m[4] != 0x01 ||
            uint8_t(m[5]) != 0xF7)
            return false;
        std::string reply = platform::bytesToString(
            {0xF0, 0x7E, sim.deviceId, 0x06, 0x02, InstrumentIds::kManufacturerId, sim.family, 0, sim.member, 0});
        std::string v = sim.version;
        v.resize(4, '\0');
        reply += v;
        reply.push_back(char(0xF7));
        sim.send(reply);
        return true;
    }
};
} // namespace

std::unique_ptr<SimHandler> makeIdentityHandler() { return std::make_unique<IdentityHandler>(); }

} // namespace testsupport
