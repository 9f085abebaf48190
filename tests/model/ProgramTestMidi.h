#pragma once
// The editor's MIDI output opened on the simulated instrument, for tests of what a stored
// object sends.
#include "model/MacModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

namespace programtest {

class OpenOutput {
public:
    OpenOutput()
    {
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        EXPECT_TRUE(sim.transport().outputOpen());
        sim.transport().clearSent();
    }
    ~OpenOutput() { MIDI_OSX_Module::KillMIDI_OSX(); }
    testsupport::SimulatedInstrument sim;
};

} // namespace programtest
