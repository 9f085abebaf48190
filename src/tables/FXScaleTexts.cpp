/*
 * Writes parameter values whose step size changes along the range, such as times, rates, gains and
 * ratios. Each scale is a constant table of bands, and a formatter hands its table, the value and
 * a unit to bandText. Scales that agree at the bottom share one table and add their own top
 * through twoPart; scales defined on the magnitude go through alwaysSigned, which adds the sign.
 * The two frequency formatters differ: one computes hertz from a note number, the other mixes
 * bands with a list of finished texts.
 */
#include "tables/FXScaleTexts.h"

#include "tables/NumberTexts.h"

#include <cmath>

namespace SemitoneHertz {

// Equal temperament with note 69 at 440 Hz and twelve notes to the octave, rounded to the nearest
// hertz: note 60 is 261.63 Hz and gives 262, note 139 gives 25088.
int64_t noteHertz(int64_t n)
{
    return static_cast<int64_t>(std::floor(440.0 * std::pow(2.0, static_cast<double>(n - 69) / 12.0) + 0.5));
}

} // namespace SemitoneHertz

namespace FX_Fun_Module {

namespace {

using NumberTexts::Band;
using NumberTexts::bandText;
using NumberTexts::everyOther;
using NumberTexts::fixedAt;
using NumberTexts::kWhole;

// A band holds its first and last value, an origin, a base, a step, the integer digits and the
// decimals; the number is base + step * (v - origin). With origin 0 the base is the line's value
// at v = 0, hence the negative ones: 100 gives -90 + 100 = 10.0, following on from 9.9 at 99. To
// change a step, recompute the base so that the band still joins its neighbours.
constexpr Band kD100S[] = {
    {0, 99, 0, 0.0, 0.1, 1, 1},
    {100, 189, 0, -90, 1, 2, 1},
    {190, 500, 0, -90, 1, 3, 1},
};

// On the magnitude; the sign is written only where a band holds it.
constexpr Band kS200mS[] = {
    {0, 49, 0, 0.0, 0.2, 1, 1},
    {50, 94, 0, -90, 2, 2, 1},
    {95, 200, 0, -280, 4, 2, 1},
};

// The joins are 98 to 100 at 99, 148 to 150 at 124 and 495 to 500 at 194.
constexpr Band kD620mS[] = {
    {0, 98, 0, 0, 1, 0, kWhole},
    {99, 123, 0, -98, 2, 0, kWhole},
    {124, 193, 0, -470, 5, 0, kWhole},
    {194, 300, 0, -1440, 10, 0, kWhole},
};

// Value 39 is a band of its own with step 0: it gives 9.0, between 8.0 at 38 and 10.0 at 40.
constexpr Band kR30inf[] = {
    {0, 19, 0, 0.0, 0.1, 1, 1},
    {20, 29, 20, 2.0, 0.2, 1, 1},
    {30, 38, 30, 4.0, 0.5, 1, 1},
    {39, 39, 39, 9.0, 0.0, 1, 1},
    {40, 44, 0, -190, 5, 2, 1},
    fixedAt(45, "INF"),
};

// On the magnitude.
constexpr Band kR60S[] = {
    {0, 49, 0, 0.0, 0.02, 1, 2},
    {50, 89, 50, 1.0, 0.1, 1, 2},
    {90, 99, 90, 5.0, 0.5, 1, 2},
    {100, 109, 0, -90, 1, 2, 2},
    {110, 119, 0, -200, 2, 2, 2},
    {120, 224, 0, -560, 5, 2, 2},
};

// The bottom of FXF_D720mS and FXF_300db (the same numbers; from 10 on a one- and a two-digit
// mask write alike).
constexpr Band kTenthsTo144[] = {
    {0, 59, 0, 0.0, 0.1, 1, 1},
    {60, 79, 60, 6.0, 0.2, 1, 1},
    {80, 119, 0, -70, 1, 2, 1},
    {120, 144, 0, -190, 2, 2, 1},
};
// Continues kTenthsTo144, which ends at 98: 145 gives 5 * 145 - 625 = 100, and 185 gives 300.
constexpr Band kD720mSTop[] = {
    {145, 184, 0, -625, 5, 2, 1},
    {185, 300, 0, -1550, 10, 2, 1},
};

// The rate scale shared by FXF_L10Hz and FXF_10x up to 118.
constexpr Band kRateTo118[] = {
    {0, 29, 0, 0.0, 0.01, 1, 2},
    {30, 54, 30, 0.30, 0.02, 1, 2},
    {55, 78, 55, 0.80, 0.05, 1, 2},
    {79, 98, 79, 2.00, 0.1, 1, 2},
    {99, 118, 99, 4.00, 0.2, 1, 2},
};
// The fixed text holds its unit itself, unlike the banded values, which get the caller's suffix.
constexpr Band kL10HzTop[] = {
    {119, 126, 119, 8.00, 0.25, 1, 2},
    fixedAt(127, "10.00 Hz"),
};
// Has no upper end, where the Hz scale stops at 127; at 127 both reach 10.00.
constexpr Band k10xTop[] = {
    everyOther(119, 8.00, 0.25, 1, 2),
};

// FXF_D230mS, FXF_LFODepth and FXF_D230dbs.
constexpr Band kD230[] = {
    {0, 99, 0, 0.0, 0.1, 1, 1},
    {100, 189, 0, -90, 1, 2, 1},
    everyOther(0, -280, 2, 3, 1),
};

// Magnitudes of the negative gains, -1..-127, written after a "-".
constexpr Band kGainCut[] = {
    {96, 127, 0, -48, 1, 2, 1},
    {20, 95, 0, 0.0, 0.5, 2, 1},
    {1, 19, 0, 0.0, 0.5, 1, 1},
};
// The value -128 lies outside the cut range and means off, so it needs its own entry ahead of the
// open-ended band. Boosts rise by 0.5 dB: 127 gives 63.5.
constexpr Band kGainBoost[] = {
    fixedAt(-128, "OFF"),
    {0, 19, 0, 0.0, 0.5, 1, 1},
    everyOther(0, 0.0, 0.5, 2, 1),
};

constexpr Band kCompRatio[] = {
    {0, 39, 0, 1.0, 0.1, 1, 1},
    {40, 64, 40, 5.0, 0.2, 1, 1},
    {65, 84, 65, 10.0, 0.5, 2, 1},
    {85, 86, 85, 20.0, 0.1, 2, 1},
    fixedAt(87, "50.0:1"),
    fixedAt(88, "100.0:1"),
    fixedAt(89, "INF"),
};

// The bottom of FXF_2150sec and FXF_12x.
constexpr Band kSecondsTo139[] = {
    {0, 49, 0, 0.0, 0.01, 1, 2},
    {50, 139, 50, 0.50, 0.05, 1, 2},
};
// From 210 on the step grows to 0.5, while FXF_12x keeps 0.1 over the whole top: 220 is 17.00 here
// and 13.00 there.
constexpr Band k2150secTop[] = {
    {140, 209, 140, 5.00, 0.1, 1, 2},
    everyOther(210, 12.00, 0.5, 1, 2),
};
constexpr Band k12xTop[] = {
    everyOther(140, 5.00, 0.1, 1, 2),
};

// On the magnitude.
constexpr Band k5400ct[] = {
    {0, 12, 0, 0, 2, 0, kWhole},
    fixedAt(13, "27 ct"),
    {14, 19, 0, -40, 5, 0, kWhole},
    {20, 23, 0, -140, 10, 0, kWhole},
    {24, 25, 0, -380, 20, 0, kWhole},
    {26, 32, 0, -1150, 50, 0, kWhole},
    {33, 124, 0, -2800, 100, 0, kWhole},
    fixedAt(125, "10000 ct"),
    fixedAt(126, "10400 ct"),
    fixedAt(127, "12800 ct"),
};

// Takes over at 145 with 100, as kD720mSTop does, but keeps the step of 5 instead of changing to
// 10 at 185.
constexpr Band k300dbTop[] = {
    everyOther(0, -625, 5, 1, 1),
};

constexpr Band kCT100100[] = {
    {0, 49, 0, 0.0, 0.1, 1, 1},
    {50, 189, 0, -90, 2, 2, 1},
};

// FXF_D720AmS and FXF_D300DBS; FXF_1000 reads the same scale up to 125.
constexpr Band kD720A[] = {
    {0, 29, 0, 0.0, 0.2, 1, 1},
    {30, 37, 30, 6.0, 0.5, 1, 1},
    {38, 57, 0, -66, 2, 2, 1},
    {58, 67, 0, -240, 5, 2, 1},
    {68, 87, 0, -580, 10, 2, 1},
    {88, 300, 0, -1460, 20, 2, 1},
};

// Joins at 60, 150 and 500: 83 gives 30 * 83 - 1990 = 500.
constexpr Band kD620AmS[] = {
    {0, 29, 0, 0, 2, 0, kWhole},
    {30, 47, 0, -90, 5, 0, kWhole},
    {48, 82, 0, -330, 10, 0, kWhole},
    {83, 300, 0, -1990, 30, 0, kWhole},
};

constexpr Band kD100AS[] = {
    {0, 49, 0, 0.0, 0.2, 1, 1},
    {50, 189, 0, -90, 2, 2, 1},
};

// Values 8-54 are not known from the instrument: they continue 0.01 above value 7 and rise by
// 0.02, reaching 1.00 at 54, where the next band starts.
constexpr Band kCT5[] = {
    {0, 7, 0, 0.0, 0.01, 1, 2},
    {8, 54, 8, 0.08, 0.02, 1, 2},
    {55, 74, 55, 1.00, 0.05, 1, 2},
    everyOther(75, 2.00, 0.1, 1, 2),
};

// The last band takes over at 95 with 4 * 95 - 280 = 100.
constexpr Band kDphB[] = {
    {0, 49, 0, 0.0, 0.2, 1, 1},
    {50, 94, 0, -90, 2, 1, 1},
    everyOther(0, -280, 4, 1, 1),
};

// The bottom of FXF_D22msd and FXF_34x.
constexpr Band kD22To104[] = {
    {0, 25, 0, 0.0, 0.01, 1, 2},
    {26, 69, 26, 0.60, 0.1, 1, 2},
    {70, 104, 70, 5.00, 0.2, 1, 2},
};
constexpr Band kD22msdTop[] = {
    everyOther(0, -93, 1, 1, 2),
};
// Same line as kD22msdTop, but it ends at 300, so larger values have no text.
constexpr Band k34xTop[] = {
    {105, 300, 0, -93, 1, 1, 2},
};

// Finished texts for 33-66, indexed by v - 33.
constexpr const char* k294HzFrom33[] = {
    "44 Hz",  "46 Hz",  "49 Hz",  "52 Hz",  "55 Hz",  "58 Hz",  "62 Hz",  "65 Hz",  "69 Hz",
    "73 Hz",  "78 Hz",  "82 Hz",  "87 Hz",  "92 Hz",  "98 Hz",  "104 Hz", "110 Hz", "117 Hz",
    "123 Hz", "131 Hz", "139 Hz", "147 Hz", "156 Hz", "165 Hz", "175 Hz", "185 Hz", "196 Hz",
    "208 Hz", "220 Hz", "233 Hz", "247 Hz", "262 Hz", "277 Hz", "294 Hz",
};
// 33 to 66 inclusive makes 34 entries; a shorter list would let FXF_294Hz read past its end.
static_assert(std::size(k294HzFrom33) == 34);

// Value 26 gives 29, which fits neither neighbour's line: 25 gives 28 and 27 gives 31.
constexpr Band k294HzTo32[] = {
    {0, 19, 0, 0, 1, 0, kWhole},
    {20, 23, 0, 1, 1, 0, kWhole},
    {24, 25, 0, -22, 2, 0, kWhole},
    fixedAt(26, "29 Hz"),
    {27, 32, 0, -23, 2, 0, kWhole},
};

// The scale of bottom, then of top where bottom has no band for v.
std::string twoPart(std::span<const Band> bottom, std::span<const Band> top, int64_t v, std::string_view suffix)
{
    // An empty text is the sign that bottom does not cover v, so an open-ended top band never
    // hides a bottom one.
    std::string text = bandText(bottom, v, suffix);
    return text.empty() ? bandText(top, v, suffix) : text;
}

// "-" in front of the whole text for a negative v, even when the magnitude has no text.
std::string alwaysSigned(std::span<const Band> bands, int64_t v, std::string_view suffix)
{
    // The brackets matter: without them the + would belong to the empty branch alone, and a
    // negative value would read just "-".
    return (v < 0 ? "-" : "") + bandText(bands, NumberTexts::magnitude(v), suffix);
}

} // namespace

std::string FXF_D100S(int64_t v) { return bandText(kD100S, v, " Sec"); }

std::string FXF_S200mS(int64_t v)
{
    // Unlike FXF_R60S, no "-" for a magnitude beyond the scale.
    return NumberTexts::inBands(kS200mS, NumberTexts::magnitude(v)) ? alwaysSigned(kS200mS, v, " mS") : std::string();
}

std::string FXF_D620mS(int64_t v) { return bandText(kD620mS, v, " mS"); }
std::string FXF_R30inf(int64_t v) { return bandText(kR30inf, v, ""); }
std::string FXF_R60S(int64_t v) { return alwaysSigned(kR60S, v, " mS"); }
std::string FXF_D720mS(int64_t v) { return twoPart(kTenthsTo144, kD720mSTop, v, " mS"); }
std::string FXF_L10Hz(int64_t v) { return twoPart(kRateTo118, kL10HzTop, v, " Hz"); }
std::string FXF_10x(int64_t v) { return twoPart(kRateTo118, k10xTop, v, " x"); }
std::string FXF_D230mS(int64_t v) { return bandText(kD230, v, " mS"); }
std::string FXF_LFODepth(int64_t v) { return bandText(kD230, v, "%"); }
std::string FXF_D230dbs(int64_t v) { return bandText(kD230, v, " dB/s"); }

std::string FXF_Gain(int64_t v)
{
    // The cut table is read with the magnitude: -100 gives 100 - 48, so "-52.0 dB". -128 is left
    // to the table below.
    if (v >= -127 && v <= -1)
        return "-" + bandText(kGainCut, -v, " dB");
    return bandText(kGainBoost, v, " dB");
}

std::string FXF_CompRatio(int64_t v) { return bandText(kCompRatio, v, ":1"); }
std::string FXF_2150sec(int64_t v) { return twoPart(kSecondsTo139, k2150secTop, v, " Sec"); }
std::string FXF_5400ct(int64_t v) { return alwaysSigned(k5400ct, v, " ct"); }
std::string FXF_12x(int64_t v) { return twoPart(kSecondsTo139, k12xTop, v, " x"); }
std::string FXF_300db(int64_t v) { return twoPart(kTenthsTo144, k300dbTop, v, " dB/s"); }
std::string FXF_CT100100(int64_t v) { return bandText(kCT100100, v, " ct"); }
std::string FXF_D720AmS(int64_t v) { return bandText(kD720A, v, " mS"); }
std::string FXF_D300DBS(int64_t v) { return bandText(kD720A, v, " dB/s"); }
std::string FXF_D620AmS(int64_t v) { return bandText(kD620AmS, v, " mS"); }
std::string FXF_D100AS(int64_t v) { return bandText(kD100AS, v, " Sec"); }
std::string FXF_CT5(int64_t v) { return bandText(kCT5, v, " ct"); }
std::string FXF_DphB(int64_t v) { return bandText(kDphB, v, "%"); }
std::string FXF_D22msd(int64_t v) { return twoPart(kD22To104, kD22msdTop, v, " mS"); }
std::string FXF_34x(int64_t v) { return twoPart(kD22To104, k34xTop, v, " x"); }
// Shares the table but stops at 125, where it reads 20 * 125 - 1460 = 1040, although the bands go
// on to 300.
std::string FXF_1000(int64_t v) { return v > 125 ? std::string() : bandText(kD720A, v, ""); }

std::string FXF_25088HZ(int64_t v)
{
    // Out of range gives "0 Hz" here, not the empty text.
    if (v < 0 || v > 139)
        return "0 Hz";
    // Notes 1, 3 and 6 repeat the texts of notes 0, 2 and 5.
    const int64_t note = v == 1 ? 0 : v == 3 ? 2 : v == 6 ? 5 : v;
    // For v = 1 this writes "8 Hz", where note 1 itself, at 8.66 Hz, would round to 9.
    return NumberTexts::whole(SemitoneHertz::noteHertz(note)) + " Hz";
}

std::string FXF_294Hz(int64_t v)
{
    if (v >= 33 && v <= 66)
        return k294HzFrom33[v - 33];
    return bandText(k294HzTo32, v, " Hz");
}

} // namespace FX_Fun_Module
