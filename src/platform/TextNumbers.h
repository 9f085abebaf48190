#pragma once
// The numeric value of a text as the user's number fields read it: its leading number, 0 when
// the text starts with none ("12.7" is 12.7, "  -3x" is -3, "abc" and "" are 0).
#include <string>

namespace platform {

double leadingNumber(const std::string& text);
// The same, cut to a whole number toward zero, within the range of long long.
long long leadingWholeNumber(const std::string& text);

} // namespace platform
