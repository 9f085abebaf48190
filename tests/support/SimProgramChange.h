#pragma once
// The instrument's change-program command, by which the stored program it names becomes the
// edit program of that MIDI channel, and its answers to requests for parts of an edit program.
#include "support/SimulatedInstrument.h"

#include <memory>

namespace testsupport {

// Takes F0 header 20 channel bank program F7: `editPrograms[channel]` becomes the stored program
// `objects[{2, bank * 128 + program}]`; a program the instrument does not hold leaves the channel
// as it was. Add it with addHandler where a test selects programs.
std::unique_ptr<SimHandler> makeProgramChangeHandler();

// Answers the editor's requests for the common part (part 0) and a layer (part 1, sub = layer)
// of a channel's edit program (ID 0, slot = channel) with the dump of what `editPrograms` holds
// there; other requests are left to the other handlers.
std::unique_ptr<SimHandler> makeEditProgramRequestHandler();

} // namespace testsupport
