#pragma once
// The number forms every value text is made of, and the piecewise scale they are read through.
// Locale-independent: a point as decimal separator, no grouping, whatever the system locale says
// (the application sets the user's locale at start-up, so printf-style formatting is not used).
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace NumberTexts {

// Decimal digits, "-" in front of a negative number, no leading zeros or grouping.
std::string whole(int64_t n);

// The magnitude of x through a mask of intDigits zeros before the point and decimals after it
// ("00.0" is masked(x, 2, 1)); rounded half away from zero; never a sign. decimals 0 writes no
// point ("00" is masked(x, 2, 0)).
std::string masked(double x, int intDigits, int decimals);

// At most seven significant digits, trailing zeros and a trailing point dropped, "-" when
// negative (1.4, 1, -0.6).
std::string plain(double x);

// |v|; the one value without a positive counterpart gives the largest (negating it is undefined
// and would write the text of a negative number after the caller's "-").
constexpr int64_t magnitude(int64_t v)
{
    return v >= 0 ? v : v == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -v;
}

// v + d, held at the ends of the range instead of wrapping (a wrapped sum, undefined for signed
// integers, would show the largest note as the lowest).
constexpr int64_t saturatedAdd(int64_t v, int64_t d)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(v, d, &sum))
        return sum;
    return d > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// v * k, held at the ends of the range instead of wrapping: a wrapped product (undefined for
// signed integers) would show a huge value as a number of the opposite sign.
constexpr int64_t saturatedMul(int64_t v, int64_t k)
{
    int64_t product = 0;
    if (!__builtin_mul_overflow(v, k, &product))
        return product;
    return (v < 0) != (k < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// "-" and the text of the magnitude for a negative v, else the text of v.
template <class Form>
std::string signedBy(int64_t v, Form form)
{
    return v < 0 ? "-" + form(magnitude(v)) : form(v);
}

// One band of a piecewise scale: the values lo..hi (inclusive) give
// start + step * (v - origin), written with the band's mask, or the band's fixed text as it
// stands. A whole-number band has decimals kWhole and is written in plain decimal.
constexpr int kWhole = -1;
constexpr int64_t kAnyBelow = std::numeric_limits<int64_t>::min();
constexpr int64_t kAnyAbove = std::numeric_limits<int64_t>::max();

struct Band {
    int64_t lo;
    int64_t hi;
    int64_t origin;
    double start;
    double step;
    int intDigits;
    int decimals;
    const char* fixed = nullptr;
};

// A band for "every other value": applies its formula to any value no earlier band holds.
constexpr Band everyOther(int64_t origin, double start, double step, int intDigits, int decimals)
{
    return Band{kAnyBelow, kAnyAbove, origin, start, step, intDigits, decimals};
}

// A fixed text for the single value v.
constexpr Band fixedAt(int64_t v, const char* text)
{
    return Band{v, v, v, 0.0, 0.0, 0, 0, text};
}

// The first band holding v decides: its fixed text, or its number followed by suffix. No band:
// the empty text.
std::string bandText(std::span<const Band> bands, int64_t v, std::string_view suffix);
// True when some band holds v.
bool inBands(std::span<const Band> bands, int64_t v);

// A name list entry: the value and its text. Lists are searched, so they may skip values.
struct Named {
    int64_t value;
    const char* text;
};
// The text of v in the list, or the empty text.
std::string nameOf(std::span<const Named> names, int64_t v);

// A list of texts for the values first, first + 1, ...; a null entry has no text.
std::string listed(std::span<const char* const> texts, int64_t first, int64_t v);

// The same for a list written as one text, entries separated by '|' ("Off|On"); an empty entry
// has no text.
std::string barListed(std::string_view texts, int64_t first, int64_t v);

} // namespace NumberTexts
