// Answers dump requests (header, type, ID/128, ID%128, slot, part, sub, mode 0, F7) with the dump
// held in `dumps` (mode 1), or with an error reply (mode = code) from `dumpErrors`; requests it
// holds nothing for go on to the other handlers, and those none answers are answered by
// answerUnmodelled. Acknowledges every dump the editor sends (mode 0), except
// those in `refusedDumps`, which get an error reply.
#include "support/SimulatedInstrument.h"

#include <algorithm>

namespace testsupport {

namespace {
class DumpReplyHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        const int type = b(5), id = b(6) * 128 + b(7), slot = b(8), part = b(9), sub = b(10), mode = b(11);
        if (type == 0x5A || type == 0x5B)
            return false;
        const std::array<int, 5> key{type, id, slot, part, sub};
        auto reply = [&](int replyMode, const std::string& data) {
            std::string r = h + platform::bytesToString({type, id / 128, id % 128, slot, part, sub, replyMode});
            r += data;
            r.push_back(char(0xF7));
            sim.send(r);
        };
        if (mode == 0 && m.size() == 13) {
            if (auto e = sim.dumpErrors.find(key); e != sim.dumpErrors.end()) {
                reply(e->second, {});
                return true;
            }
            if (auto d = sim.dumps.find(key); d != sim.dumps.end()) {
                reply(1, d->second);
                return true;
            }
            return false;
        }
        if (mode == 1) {
            if (auto e = sim.refusedDumps.find(key); e != sim.refusedDumps.end()) {
                reply(e->second, {});
                return true;
            }
            // A zone of the edit multi (slot 0) becomes the instrument's own; its base or FX
            // section (the end of a whole multi's dump) takes the zones sent before it too.
            if (type == 11 && slot == 0 && part == 2)
                storeEditMultiZone(sim, sub, m.substr(12, m.size() - 13));
            else if (type == 11 && slot == 0 && (part == 0 || part == 1))
                storeEditMultiSection(sim, part, m.substr(12, m.size() - 13));
            reply(0, {});
            return true;
        }
        // A zone of a whole multi's dump to the edit multi waits for the multi's end.
        if (mode == 3 && type == 11 && slot == 0 && part == 2 && m.size() > 13 &&
            !sim.refusedDumps.count(key)) {
            sim.editMultiZonesSent[sub] = m.substr(12, m.size() - 13);
            reply(0, {});
            return true;
        }
        return false;
    }
};
} // namespace

std::unique_ptr<SimHandler> makeDumpReplyHandler() { return std::make_unique<DumpReplyHandler>(); }

bool answerUnmodelled(SimulatedInstrument& sim, const std::string& m)
{
    const std::string h = sim.header();
    if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7 || m[11] != 0)
        return false;
    // The object kinds the dump requests ask for: programs, master sections, algorithms,
    // setups, FX presets and FX chains (the commands and the object transfer answer their own).
    constexpr std::array<int, 6> kRequestTypes{2, 4, 5, 11, 12, 13};
    const int type = int(uint8_t(m[5]));
    if (std::find(kRequestTypes.begin(), kRequestTypes.end(), type) == kRequestTypes.end())
        return false;
    // The part of an object that no handler models (its edit objects are always there; a
    // stored object a test gave it no store for) comes as a dump carrying nothing, which the
    // editor hears and stores nothing from. A stored object a test says is not there is
    // refused before this (`dumpErrors`, kNotPresentCode).
    std::string r = m.substr(0, 11);
    r.push_back(1);
    r.push_back(char(0xF7));
    sim.send(r);
    return true;
}

} // namespace testsupport
