#pragma once
// The exception codes of the adjust and depth cells of an FX modulation row: a few pairs of
// display type and unit type whose values the instrument reads in a form of their own.
#include <cstdint>

namespace FXM_Exceptions_Module {

// Depth column: (0, 7) and (0, 8) give 1030, (90, 26) 1020, (47, 2) 1040, (49, 0) 1051,
// (2, 2) 822; every other pair 0. Only the display and unit types count.
int64_t FXMOD_Exceptions_Depth(int64_t displayType, int64_t unitType, int64_t min, int64_t max, int64_t value);
// Adjust column: (90, 26) 1010, (47, 2) 1011, (49, 0) 1050, (2, 2) 22; every other pair 0.
int64_t FXMOD_Exceptions_Adjust(int64_t displayType, int64_t unitType, int64_t min, int64_t max, int64_t value);

} // namespace FXM_Exceptions_Module
