#pragma once
// Captions the info page gives the controls its entries are assigned to, and the names of the
// instrument's subsystems a virtual parameter belongs to.
#include "tables/NumberNames.h"

#include <array>
#include <cstdint>
#include <string>

namespace InfoPageCaptions {

extern const std::array<NumberNames::Row, 32> kControlCaptions;
extern const std::array<NumberNames::Row, 13> kSubSystems;

// The row's caption; "Controller #n" below 128; "CC# n" from 129 up.
std::string controlCaption(int64_t number);
// The row's name for 0-12, the empty text for every other number.
std::string subSystemName(int64_t number);

} // namespace InfoPageCaptions
