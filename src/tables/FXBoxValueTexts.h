#pragma once
// The value text of an FX box parameter by the display type and unit type of its catalogue
// record: a scaled number with its unit, a short name, or the text of an FX value formatter.
#include <cstdint>
#include <string>

namespace FX_Module {

// The text of value under display type and unit type; the empty text for a pair the table does
// not hold and for a value a name list does not cover.
std::string Let_FX_VALUELAB(int64_t displayType, int64_t unitType, int64_t value);
// True when the pair has an entry (display type 48 with unit type 19 has one, without texts).
bool HasFXValueText(int64_t displayType, int64_t unitType);

} // namespace FX_Module
