/*
 * Turns raw values into display text, by formatting a number or by looking a text up. bandText
 * joins the two: it finds the band that holds the value, computes the band's number and passes it
 * to whole or masked. The lookups return an empty string for a value they do not cover.
 */
#include "tables/NumberTexts.h"

#include <charconv>
#include <cmath>

namespace NumberTexts {

std::string whole(int64_t n)
{
    return std::to_string(n);
}

std::string masked(double x, int intDigits, int decimals)
{
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    // Every value the scales produce lies on its mask's precision, so rounding only removes the
    // binary error of the multiplication.
    // Values far outside every scale are clamped rather than overflowing the conversion.
    const double magnitude = std::fmin(std::fabs(x) * scale, 9.0e18);
    // Both parts are cut from one rounded integer, so a carry reaches the integer part: 9.96 with
    // one decimal becomes 100, then "10" and "0".
    const auto scaled = static_cast<uint64_t>(std::llround(magnitude));
    const auto unit = static_cast<uint64_t>(scale);
    std::string intPart = std::to_string(scaled / unit);
    if (static_cast<int>(intPart.size()) < intDigits)
        intPart.insert(0, static_cast<std::size_t>(intDigits) - intPart.size(), '0');
    if (decimals <= 0)
        return intPart;
    std::string fraction = std::to_string(scaled % unit);
    // The remainder has lost its leading zeros: 1.05 with two decimals leaves 5, which must become
    // "05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return intPart + "." + fraction;
}

std::string plain(double x)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    return text == "-0" ? "0" : text;
}

std::string bandText(std::span<const Band> bands, int64_t v, std::string_view suffix)
{
    for (const Band& band : bands) {
        if (v < band.lo || v > band.hi)
            continue;
        // A fixed text returns here, before the suffix is added.
        if (band.fixed)
            return band.fixed;
        // Each operand is converted before subtracting, because an int64_t difference could
        // overflow in a band open to the ends of the range.
        const double number =
            band.start + band.step * (static_cast<double>(v) - static_cast<double>(band.origin));
        // The clamp keeps llround within int64_t. Only kWhole bands show a minus, since masked
        // writes the magnitude.
        std::string text = band.decimals == kWhole ? whole(std::llround(std::fmax(std::fmin(number, 9.0e18), -9.0e18)))
                                                    : masked(number, band.intDigits, band.decimals);
        return text.append(suffix);
    }
    return {};
}

bool inBands(std::span<const Band> bands, int64_t v)
{
    for (const Band& band : bands)
        if (v >= band.lo && v <= band.hi)
            return true;
    return false;
}

std::string nameOf(std::span<const Named> names, int64_t v)
{
    for (const Named& entry : names)
        if (entry.value == v)
            return entry.text;
    return {};
}

std::string listed(std::span<const char* const> texts, int64_t first, int64_t v)
{
    if (v < first || v - first >= static_cast<int64_t>(texts.size()))
        return {};
    const char* text = texts[static_cast<std::size_t>(v - first)];
    return text ? text : std::string();
}

std::string barListed(std::string_view texts, int64_t first, int64_t v)
{
    if (v < first || texts.empty())
        return {};
    // Each pass drops one entry: for "Off|On" with first 0 and v 1, "Off|" goes and index 0 then
    // returns "On".
    for (int64_t index = v - first;; --index) {
        const auto bar = texts.find('|');
        // In the last entry bar is npos, and substr then takes the rest of the text.
        if (index == 0)
            return std::string(texts.substr(0, bar));
        if (bar == std::string_view::npos)
            return {};
        texts.remove_prefix(bar + 1);
    }
}

} // namespace NumberTexts
