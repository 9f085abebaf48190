#pragma once
// Names of control-source numbers (0-255), the one numbering of every modulation source of
// layers, program-common parts, FM layers, setups and FX modulation rows.
#include "tables/NumberNames.h"

#include <array>
#include <cstdint>
#include <string>

namespace ControlSourceNames {

// The short name of each named source, in number order.
extern const std::array<NumberNames::Row, 107> kNames;

// The value text of a source from the table alone: the row's name; "MIDI nn" for an unnamed
// number below 128; the bare decimal number from 128 up.
std::string name(int64_t number);

} // namespace ControlSourceNames
