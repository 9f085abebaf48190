#pragma once
// Names of FX modulation sources: control-source numbers as the FX pages show them, with "FX "
// before the FX chain's own functions, LFOs and ASRs.
#include "tables/NumberNames.h"

#include <array>
#include <cstdint>
#include <string>

namespace FXSourceNames {

extern const std::array<NumberNames::Row, 105> kNames;

// The row's name; "MIDI nn" for an unnamed number below 128 (negative ones too); the empty text
// from 128 up, which tells the value lists that the number is no FX source.
std::string name(int64_t number);

} // namespace FXSourceNames
