#pragma once
// The instrument's change-program command: the stored program it names becomes the edit program
// of that MIDI channel, as the instrument loads it to play.
#include "support/SimulatedInstrument.h"

#include <memory>

namespace testsupport {

// Takes F0 header 20 channel bank program F7: `editPrograms[channel]` becomes the stored program
// `objects[{2, bank * 128 + program}]`; a program the instrument does not hold leaves the channel
// as it was. Add it with addHandler where a test selects programs.
std::unique_ptr<SimHandler> makeProgramChangeHandler();

} // namespace testsupport
