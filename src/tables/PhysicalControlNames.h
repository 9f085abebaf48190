#pragma once
// Names of the instrument's physical controls by the control-source number they send, and the
// plain controller numbers that the physical-control lookup names "MIDI nn".
#include "tables/NumberNames.h"

#include <array>
#include <cstdint>
#include <string>

namespace PhysicalControlNames {

// Sliders, knobs, switches, Variation and pedals, in the instrument's order of the controls.
// 69 and 83 are both "Switch 4". The combined controls 254 and 255 have no name here.
extern const std::array<NumberNames::Row, 34> kNames;

// Numbers without a physical control that the lookup still names "MIDI nn".
extern const std::array<int64_t, 27> kMidiNamed;

// The control's name, or the empty text.
std::string name(int64_t number);
bool isMidiNamed(int64_t number);

} // namespace PhysicalControlNames
