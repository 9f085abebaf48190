#pragma once
// The instrument's global settings as the simulated instrument holds them (SimMaster.cpp): the
// MIDI (part 0), EDIT (2) and messages (5) sections, which answer their dump requests (7-bit
// packed) while they hold bytes; every global setting a parameter message on the first channel
// changed, by its class and address (14, 111, 112, 113, 114; the tempo as 5, 0, 5, 0, 24 whole
// beats and 25 hundredths); and the mode the mode command (class 12, parameter 11) set:
// 1 program, 2 multi, 3 global, 0 before any. The master's FX section is `masterFX`.
// The channel the instrument plays on in program mode (0 until a test or the change-channel
// command, 0x40 and a channel 0-15, sets another) answers the get-channel command (0x33): a
// reply of type 51 with ID, slot, part and sub 0 and the channel where replies carry their mode.
#include "support/SimulatedInstrument.h"

#include <array>
#include <map>
#include <vector>

namespace testsupport {

struct SimMasterState {
    std::map<int, platform::ByteBuffer> sections;
    std::map<std::array<int, 5>, int> settings;
    int mode = 0;
    std::vector<int> modeCommands;
    int channel = 0;
};

// The state of one simulated instrument (made empty with the instrument).
SimMasterState& masterState(const SimulatedInstrument& sim);
void resetMasterState(const SimulatedInstrument& sim);

// Dump requests of the master's MIDI, EDIT and messages sections answered from its state, and
// the change-channel and get-channel commands.
std::unique_ptr<SimHandler> makeMasterSectionHandler();
// Applies a global setting, tempo or mode message; false for any other.
bool applyMasterParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);

// Writes a global setting message into the byte of the section that holds it, for the settings
// SimMasterSections.cpp places; false for any other.
bool applyMasterSectionField(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p);

} // namespace testsupport
