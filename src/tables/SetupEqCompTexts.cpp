/*
 * Converts stored equalizer and compressor values into the texts shown for them. Most functions
 * pick the band of a table that contains the value and compute a number from it; bandwidth() and
 * SCE_25088_Frq() also use a formula for part of their range. Bands are laid out so that the
 * displayed values continue across each boundary.
 */
#include "tables/SetupEqCompTexts.h"

#include "tables/NumberTexts.h"

#include <cmath>

namespace WidthTexts {

namespace {

using NumberTexts::Band;
using NumberTexts::fixedAt;

// Widths 0-24 have fixed texts; the computed bands follow with mask "0.000".
constexpr Band kWidths[] = {
    fixedAt(0, "0.010"),
    fixedAt(1, "0.010"),
    fixedAt(2, "0.011"),
    fixedAt(3, "0.013"),
    fixedAt(4, "0.014"),
    fixedAt(5, "0.015"),
    fixedAt(6, "0.015"),
    fixedAt(7, "0.016"),
    fixedAt(8, "0.018"),
    fixedAt(9, "0.019"),
    fixedAt(10, "0.020"),
    fixedAt(11, "0.021"),
    fixedAt(12, "0.024"),
    fixedAt(13, "0.025"),
    fixedAt(14, "0.028"),
    fixedAt(15, "0.030"),
    fixedAt(16, "0.031"),
    fixedAt(17, "0.034"),
    fixedAt(18, "0.035"),
    fixedAt(19, "0.038"),
    fixedAt(20, "0.040"),
    fixedAt(21, "0.041"),
    fixedAt(22, "0.044"),
    fixedAt(23, "0.045"),
    fixedAt(24, "0.048"),
    {25, 34, 25, 0.05, 0.005, 1, 3},
    {35, 44, 35, 0.1, 0.01, 1, 3},
    {45, 59, 45, 0.2, 0.02, 1, 3},
};

} // namespace

// The caller sets the upper limit and decides whether negative values get a text; rejected values
// give an empty string.
std::string bandwidth(int64_t v, int64_t lastValue, bool negativesOnTopBand)
{
    if (v > lastValue || (v < 0 && !negativesOnTopBand))
        return {};
    // Continues the table: 59 gives 0.480, 60 gives 0.500 and 151 gives 5.050. Accepted negatives
    // use the same line, so -1 works out as -2.55; they must be caught here because kWidths starts
    // at 0.
    if (v >= 60 || v < 0)
        return NumberTexts::masked(0.5 + 0.05 * static_cast<double>(v - 60), 1, 3);
    return NumberTexts::bandText(kWidths, v, "");
}

} // namespace WidthTexts

namespace Mtn_Labels_Module {

namespace {

using NumberTexts::Band;
using NumberTexts::fixedAt;
using NumberTexts::kWhole;

// Frequencies below the semitone scale, -28..-1.
constexpr Band kLowFrequencies[] = {
    {-28, -11, 0, 8, 0, 0, kWhole},
    {-10, -9, 0, 9, 0, 0, kWhole},
    {-8, -8, 0, 10, 0, 0, kWhole},
    {-7, -6, 0, 11, 0, 0, kWhole},
    {-5, -5, 0, 12, 0, 0, kWhole},
    {-4, -3, 0, 13, 0, 0, kWhole},
    {-2, -2, 0, 14, 0, 0, kWhole},
    {-1, -1, 0, 15, 0, 0, kWhole},
};

// Attack and smoothing milliseconds, mask "0.0".
constexpr Band kAttackTimes[] = {
    {0, 99, 0, 0.0, 0.1, 1, 1},
    {100, 189, 100, 10.0, 1.0, 1, 1},
    {190, 255, 190, 100.0, 2.0, 1, 1},
};

// Release milliseconds, whole numbers.
constexpr Band kReleaseTimes[] = {
    {0, 59, 0, 0, 1, 0, kWhole},
    {60, 104, 0, -60, 2, 0, kWhole},
    {105, 174, 0, -375, 5, 0, kWhole},
    {175, 224, 0, -1250, 10, 0, kWhole},
    {225, 244, 0, -10250, 50, 0, kWhole},
    {245, 255, 0, -22500, 100, 0, kWhole},
};

// Compression ratios, mask "0.0" and ":1", with fixed texts at the top.
constexpr Band kRatios[] = {
    {0, 39, 0, 1.0, 0.1, 1, 1},
    {40, 64, 40, 5.0, 0.2, 1, 1},
    {65, 84, 65, 10.0, 0.5, 1, 1},
    fixedAt(85, "20.0:1"),
    fixedAt(86, "30.0:1"),
    fixedAt(87, "50.0:1"),
    fixedAt(88, "100.0:1"),
    fixedAt(89, "INF"),
};

} // namespace

std::string SCE_25088_Frq(int64_t v)
{
    if (v >= 0 && v <= 127) {
        // Equal-tempered semitones with 57 as 440 Hz: 58 gives 466, 0 gives 16 and 127 gives
        // 25088. Dividing by 12.0 keeps the fraction of an octave.
        const double hertz = 440.0 * std::pow(2.0, static_cast<double>(v - 57) / 12.0);
        return NumberTexts::whole(std::llround(hertz)) + " Hz";
    }
    const std::string low = NumberTexts::bandText(kLowFrequencies, v, " Hz");
    // Values below -28 or above 127 match no band and end up here.
    return low.empty() ? "0 Hz" : low;
}

std::string SCE_EQWidth(int64_t v) { return WidthTexts::bandwidth(v, 151, false); }
std::string SCE_228ms(int64_t v) { return NumberTexts::bandText(kAttackTimes, v, " mS"); }
// The negative bases in kReleaseTimes make the bands join: 104 gives 148, 105 gives -375 + 5 * 105
// = 150, and 255 gives 3000.
std::string SCE_3000ms(int64_t v) { return NumberTexts::bandText(kReleaseTimes, v, " mS"); }
std::string SCE_EQRatio(int64_t v) { return NumberTexts::bandText(kRatios, v, ":1"); }

} // namespace Mtn_Labels_Module
