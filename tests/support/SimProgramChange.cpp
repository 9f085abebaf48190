/*
 * Matches one fixed-length message and loads the stored program it names into a channel's edit
 * program, sending no reply.
 */
#include "support/SimProgramChange.h"

namespace testsupport {

namespace {

constexpr int kStoredProgram = 2;
constexpr int kChangeProgram = 0x20;

class ProgramChangeHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        // The size test runs first, so the byte reads below stay inside the message.
        if (m.size() != h.size() + 5 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7 ||
            uint8_t(m[h.size()]) != kChangeProgram)
            return false;
        const int channel = uint8_t(m[h.size() + 1]);
        // High byte first: bytes 1 and 5 give ID 133.
        const int id = uint8_t(m[h.size() + 2]) * 128 + uint8_t(m[h.size() + 3]);
        if (channel > 15)
            return false;
        if (auto it = sim.objects.find({kStoredProgram, id}); it != sim.objects.end())
            sim.editPrograms[channel] = it->second;
        // An ID not held still counts as handled.
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeProgramChangeHandler() { return std::make_unique<ProgramChangeHandler>(); }

} // namespace testsupport
