#pragma once
// Value texts of the program's extra common parameters: 400 the intonation map ("NONE", or the
// table's number, two blanks and its name), 401 the key ("C" .. "B"), 402 the arpeggiator preset
// (its number). An empty text for a value the parameter does not take.
#include <cstdint>
#include <string>

namespace ExtraCommonTexts {

bool isExtraParameter(int64_t parameter);
std::string label(int64_t parameter, int64_t value);

} // namespace ExtraCommonTexts
