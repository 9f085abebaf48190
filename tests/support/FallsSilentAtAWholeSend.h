#pragma once
// A handler for the simulated instrument: once armed, it falls silent at the first whole program
// dump it is sent (and takes nothing of it), so the send stops short.
#include "support/SimulatedInstrument.h"

#include <string>

namespace testsupport {

struct FallsSilentAtAWholeSend : SimHandler {
    bool armed = false;
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        if (!armed || m.size() < 200 || m.compare(0, sim.header().size(), sim.header()) != 0)
            return false;
        armed = false;
        sim.setSilent(true);
        return true;
    }
};

} // namespace testsupport
