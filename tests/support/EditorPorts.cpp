/*
 * Resets the editor's global MIDI state and instrument IDs, then opens output through the editor's
 * own activation and input directly on the simulated instrument's transport.
 */
#include "support/EditorPorts.h"

#include "support/SimulatedInstrument.h"

#include "midi/InstrumentIds.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Global_Module.h"
#include "model/MacModule.h"
#include "midi/Model_Module.h"

#include <gtest/gtest.h>

namespace testsupport {

void connectEditorPorts(SimulatedInstrument& sim)
{
    MacModule::MACX = true;
    Global_Module::offline = false;
    Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
    Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
    Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
    // The editor's ports on the simulated instrument, its input read as the editor reads it.
    MIDI_Module::resetState();
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    // A closed output is recorded as a test failure but does not stop the function, so the input
    // is still opened.
    EXPECT_TRUE(sim.transport().outputOpen());
    sim.transport().openInput(platform::MidiInputRole::Instrument, 0);
}

} // namespace testsupport
