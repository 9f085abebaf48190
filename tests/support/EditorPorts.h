#pragma once
// The editor's MIDI output and input on the simulated instrument's loopback ports, the default
// instrument IDs and on line: what a window test needs before it talks to the instrument.
namespace testsupport {

class SimulatedInstrument;

void connectEditorPorts(SimulatedInstrument& sim);

} // namespace testsupport
