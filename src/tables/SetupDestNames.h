#pragma once
// Names of setup controller destinations: what a zone's controller or a ribbon section drives.
// -1 is off, 0-127 a MIDI controller number, 128-181 a destination inside the instrument.
#include "tables/NumberNames.h"

#include <array>
#include <cstdint>
#include <string>

namespace SetupDestNames {

extern const std::array<NumberNames::Row, 66> kNames;

// True for the controller numbers shown by number ("MIDI 01" to "MIDI 95", "MIDI 102" to
// "MIDI 119"); the others of 0-127 carry fixed names.
bool isNumbered(int64_t destination);

// The name alone: "MIDI nn" for a numbered controller, the row's name, or "Unused".
std::string name(int64_t destination);

} // namespace SetupDestNames
