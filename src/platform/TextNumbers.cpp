/*
 * Parses by hand in one pass: blanks, one sign, digits, then an optional fraction, stopping at the
 * first character that does not fit. Exponents are not read, so "1e3" gives 1.
 */
#include "platform/TextNumbers.h"

#include <cmath>
#include <limits>

namespace platform {

double leadingNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10) {
            value += (text[i] - '0') * scale;
            digits = true;
        }
    }
    // A sign or a point alone counts as no number, while ".5" gives 0.5.
    if (!digits)
        return 0;
    return negative ? -value : value;
}

long long leadingWholeNumber(const std::string& text)
{
    const double v = std::trunc(leadingNumber(text));
    // Just below the long long maximum of about 9.22e18, because casting a double outside that
    // range is undefined.
    constexpr double kLimit = 9.0e18;
    if (v > kLimit)
        return static_cast<long long>(kLimit);
    if (v < -kLimit)
        return static_cast<long long>(-kLimit);
    return static_cast<long long>(v);
}

} // namespace platform
