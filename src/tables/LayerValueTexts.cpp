/*
 * Turns raw integer parameter values into display texts, using no state but constant tables.
 * Uneven scales go through bands, where a value's distance from the band's base is multiplied by a
 * step and added to a start value; names come from positional lists or number/name pairs; even
 * scales are a plain product. What happens outside the known values differs by function and
 * matters to callers that build value lists: some return an empty text, some a fixed zero text,
 * some clamp, and the two-way choices give a text for any value.
 */
#include "tables/LayerValueTexts.h"

#include "tables/NumberTexts.h"

#include <array>

namespace Mtn_Labels_Module {

using NumberTexts::Band;
using NumberTexts::fixedAt;
using NumberTexts::kWhole;
using NumberTexts::masked;
using NumberTexts::Named;
using NumberTexts::whole;

namespace {

// Delay seconds of PEP2MinMax, mask "0.000".
constexpr Band kMinMaxSeconds[] = {
    {0, 25, 0, 0.0, 0.002, 1, 3},
    {26, 35, 25, 0.05, 0.005, 1, 3},
    {36, 55, 35, 0.1, 0.01, 1, 3},
    {56, 90, 55, 0.3, 0.02, 1, 3},
    {91, 170, 90, 1.0, 0.05, 1, 3},
    {171, 220, 170, 5.0, 0.1, 1, 3},
    {221, 230, 220, 10.0, 0.2, 1, 3},
    {231, 254, 230, 12.0, 0.5, 1, 3},
    {255, 255, 255, 25.0, 0.0, 1, 3},
};

// Cents per key of PEP1KeyTrk for 0..120; negative values mirror it.
constexpr Band kKeyTrackCents[] = {
    {0, 8, 0, 0, 5, 0, kWhole},
    {9, 33, 0, 24, 2, 0, kWhole},
    {34, 53, 0, 57, 1, 0, kWhole},
    {54, 77, 0, 4, 2, 0, kWhole},
    {78, 86, 0, -230, 5, 0, kWhole},
    {87, 96, 0, -1520, 20, 0, kWhole},
    {97, 112, 0, -4400, 50, 0, kWhole},
    {113, 116, 0, -10000, 100, 0, kWhole},
    {117, 120, 0, -21600, 200, 0, kWhole},
};

// Cents of PEP1VelTrk for 0..123; negative values mirror it.
constexpr Band kVelTrackCents[] = {
    {0, 20, 0, 0, 1, 0, kWhole},
    {21, 35, 0, -20, 2, 0, kWhole},
    {36, 45, 0, -125, 5, 0, kWhole},
    {46, 55, 0, -350, 10, 0, kWhole},
    {56, 65, 0, -900, 20, 0, kWhole},
    {66, 77, 0, -2850, 50, 0, kWhole},
    {78, 117, 0, -6700, 100, 0, kWhole},
    {118, 118, 0, 5300, 0, 0, kWhole},
    {119, 121, 0, -54000, 500, 0, kWhole},
    {122, 122, 0, 6700, 0, 0, kWhole},
    {123, 123, 0, 7200, 0, 0, kWhole},
};

// Keys per second of PEPPORTO, mask "0.0".
constexpr Band kPortamentoRate[] = {
    {0, 20, 0, 1.0, 0.2, 1, 1},
    {21, 22, 20, 5.0, 0.3, 1, 1},
    {23, 31, 23, 6.0, 0.5, 1, 1},
    {32, 47, 0, -21, 1, 1, 1},
    {48, 59, 0, -68, 2, 1, 1},
    {60, 61, 0, -127, 3, 1, 1},
    {62, 70, 0, -250, 5, 1, 1},
    {71, 86, 0, -600, 10, 1, 1},
    {87, 98, 0, -1460, 20, 1, 1},
    {99, 100, 0, -2440, 30, 1, 1},
    {101, 109, 0, -4450, 50, 1, 1},
    {110, 125, 0, -9900, 100, 1, 1},
    {126, 127, 0, -22400, 200, 1, 1},
};

// Envelope and ASR seconds of PEPASR: three fixed texts, then mask "0.00" and "s".
constexpr Band kEnvelopeSeconds[] = {
    fixedAt(0, "0 s"),
    fixedAt(1, "0.002 s"),
    fixedAt(2, "0.005 s"),
    {3, 3, 3, 0.01, 0.0, 1, 2},
    {4, 102, 3, 0.0, 0.02, 1, 2},
    {103, 178, 103, 2.0, 0.04, 1, 2},
    {179, 228, 178, 5.0, 0.1, 1, 2},
    {229, 238, 228, 10.0, 0.5, 1, 2},
    {239, 248, 0, -223, 1, 1, 2},
    {249, 255, 0, -1215, 5, 1, 2},
};

// LFO rates of PEPLFOMinMax: four note values, then mask "0.00" and " H".
constexpr Band kLfoRate[] = {
    fixedAt(-1, "1/4 nt"),
    fixedAt(-2, "1/8 nt"),
    fixedAt(-3, "1/8 tr"),
    fixedAt(-4, "1/16 nt"),
    {0, 19, 0, 0.0, 0.01, 1, 2},
    {20, 35, 20, 0.2, 0.05, 1, 2},
    {36, 125, 36, 1.0, 0.1, 1, 2},
    {126, 175, 126, 10.0, 0.2, 1, 2},
    {176, 200, 176, 20.0, 0.5, 1, 2},
};

// Numbers and names are paired because the numbering has gaps: 30 to 39, 52, 53, 56 and 57 have no
// shape. In a positional list every name after 29 would move to a wrong value.
constexpr Named kLfoShapes[] = {
    {0, "None"},
    {1, "1/4 Sine"},
    {2, "1/2 Sine"},
    {3, "3/4 Sine"},
    {4, "Sine"},
    {5, "1/4 + Sine"},
    {6, "1/2 + Sine"},
    {7, "3/4 + Sine"},
    {8, "+ Sine"},
    {9, "1/4 Square"},
    {10, "1/2 Square"},
    {11, "3/4 Square"},
    {12, "Square"},
    {13, "1/4 + Square"},
    {14, "1/2 + Square"},
    {15, "3/4 + Square"},
    {16, "+ Square"},
    {17, "1/4 Triangle"},
    {18, "1/2 Triangle"},
    {19, "3/4 Triangle"},
    {20, "Triangle"},
    {21, "1/4 + Triangle"},
    {22, "1/2 + Triangle"},
    {23, "3/4 + Triangle"},
    {24, "+ Triangle"},
    {25, "Rise Saw"},
    {26, "+ Rise Saw"},
    {27, "Fall Saw"},
    {28, "+ Fall Saw"},
    {29, "Smp+Hold"},
    {40, "3 Step"},
    {41, "+ 3 Step"},
    {42, "4 Step"},
    {43, "+ 4 Step"},
    {44, "5 Step"},
    {45, "+ 5 Step"},
    {46, "6 Step"},
    {47, "+ 6 Step"},
    {48, "7 Step"},
    {49, "+ 7 Step"},
    {50, "8 Step"},
    {51, "+ 8 Step"},
    {54, "10 Step"},
    {55, "+ 10 Step"},
    {58, "12  Step"},
    {59, "+ 12 Step"},
};

// Paired with numbers for the same reason as the shapes: the operators run from 0 to 70 with gaps,
// such as 7 and 8 or 44 to 46. The number is the parameter's raw value, so renumbering an entry
// changes what an existing value is shown as.
constexpr Named kFunctionOperators[] = {
    {0, "None"},
    {1, "a + b"},
    {2, "a - b"},
    {3, "(a + b) /2"},
    {4, "a / 2 + b"},
    {5, "a / 4 + b / 2"},
    {6, "(a + 2b) / 3"},
    {9, "a * b"},
    {10, "-a * b"},
    {13, "a * 10^b"},
    {16, "|a + b|"},
    {17, "|a - b|"},
    {18, "Min(a,b)"},
    {19, "Max(a,b)"},
    {20, "Quantize b to a"},
    {22, "LowPass (f=a,b)"},
    {23, "HiPass (f=a,b)"},
    {25, "b/(1 - a)"},
    {27, "a(b - y)"},
    {29, "(a + b)^2"},
    {31, "sin(a + b)"},
    {32, "cos(a + b)"},
    {33, "tri(a,b)"},
    {35, "Warp1(a,b)"},
    {36, "Warp2(a,b)"},
    {37, "Warp3(a,b)"},
    {38, "Warp4(a,b)"},
    {39, "Warp8(a,b)"},
    {41, "a AND b"},
    {42, "a OR b"},
    {43, "b > a"},
    {47, "Ramp(f = a + b)"},
    {48, "Ramp(f = a - b)"},
    {49, "Ramp(f = (a + b) / 2)"},
    {50, "Ramp(f = a * b)"},
    {51, "Ramp(f = -a + b)"},
    {52, "Ramp(f = a * 10^b)"},
    {53, "Ramp(f = (a + b)/4)"},
    {54, "a(y + b)"},
    {55, "ay + b"},
    {56, "(a + 1)y+b"},
    {57, "y + a(y + b)"},
    {58, "a|y| + b"},
    {61, "Sample B on A"},
    {62, "Sample B on ~A"},
    {63, "Track B While A"},
    {64, "diode(a - b)"},
    {65, "diode(a - b + .5)"},
    {66, "diode(a - b - .5)"},
    {67, "diode(a - b + .25)"},
    {68, "diode(a - b - .25)"},
    {69, "Track B While ~A"},
    {70, "a * (1-b)"},
};

// Envelope time factors of PEPEnvCntAdj for -43..43, mask "0.000".
constexpr double kEnvelopeFactors[] = {
    // -43 .. -1
    0.018, 0.020, 0.022, 0.025, 0.027, 0.030, 0.033, 0.036, 0.040, 0.043, 0.047, 0.050, 0.055, 0.061, 0.067,
    0.073, 0.080, 0.090, 0.100, 0.110, 0.120, 0.130, 0.140, 0.150, 0.160, 0.180, 0.200, 0.220, 0.250, 0.270,
    0.300, 0.330, 0.360, 0.400, 0.430, 0.470, 0.500, 0.550, 0.610, 0.670, 0.730, 0.800, 0.900,
    // 0 .. 43
    1.000, 1.100, 1.200, 1.300, 1.400, 1.500, 1.600, 1.800, 2.000, 2.200, 2.500, 2.700, 3.000, 3.300, 3.600,
    4.000, 4.300, 4.700, 5.000, 5.500, 6.100, 6.700, 7.300, 8.000, 9.000, 10.000, 11.000, 12.000, 13.000,
    14.000, 15.000, 16.000, 18.000, 20.000, 22.000, 25.000, 27.000, 30.000, 33.000, 36.000, 40.000, 43.000,
    47.000, 50.000,
};
// 43 negative values, zero and 43 positive ones make 87 entries. PEPEnvCntAdj() indexes by v + 43,
// so one entry too few would shift the factors after it and let v = 43 read past the end.
static_assert(std::size(kEnvelopeFactors) == 87);

// In this list and those below, the position is the raw value, so entries may be appended but not
// reordered or removed from the middle.
constexpr const char* kPlayBack[] = {"Normal", "Reverse", "BiDirect", "Noise"};
constexpr const char* kVelZones[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
constexpr const char* kPitchBendModes[] = {"All", "OFF", "Key"};
constexpr const char* kOutPanModes[] = {"Fixed", "+MIDI", "Auto", "Reverse"};
// The texts carry their own number, and 2 and 3 consist of nothing else, in keeping with
// PEPPANT(), which shows a bare number for values beyond the list.
constexpr const char* kPanTables[] = {"0 None",    "1 DrmPan01", "2",          "3",         "4 PnoPan40",
                                      "5 PnoPan25", "6 PnoPan20", "7 Perc Pan", "8 GMPan01", "9 GMPan02"};
constexpr const char* kLayerFXModes[] = {"Use Program FX", "Layer-Specific FX", "Use Another Layer FX"};
constexpr const char* kPhaseDegrees[] = {"0", "90", "180", "270"};

// "-"-mirrored scale: the text of -v with a minus, for tables given for the positive half.
std::string mirrored(std::span<const Band> bands, int64_t v, std::string_view suffix)
{
    return NumberTexts::signedBy(v, [&](int64_t m) { return NumberTexts::bandText(bands, m, suffix); });
}

// prefix (for a negative v), the masked magnitude of step * v, and the suffix.
std::string scaled(int64_t v, double step, int decimals, const char* negativePrefix, const char* suffix)
{
    return (v < 0 ? std::string(negativePrefix) : std::string()) +
           masked(step * static_cast<double>(v), 1, decimals) + suffix;
}

} // namespace

std::string PEP1Xpose(int64_t v) { return whole(v) + " ST"; }

std::string PEP1KeyTrk(int64_t v)
{
    // Values beyond the table get no text here, whereas PEP1VelTrk() clamps them.
    if (v < -120 || v > 120)
        return {};
    // The instrument drops the blank before the unit from 1300 cents per key up, on the positive
    // side only.
    const char* suffix = v >= 113 ? "ct/key" : " ct/key";
    return mirrored(kKeyTrackCents, v, suffix);
}

std::string PEP1VelTrk(int64_t v)
{
    // Clamping comes first so that the magnitude always falls into a band and the text is never
    // empty: 200 becomes 123 and reads 7200 cents, and -200 reads the same with a minus.
    const int64_t clamped = v > 123 ? 123 : v < -123 ? -123 : v;
    return mirrored(kVelTrackCents, clamped, " ct");
}

std::string PEP1AltMethod(int64_t v)
{
    constexpr const char* kMethods[] = {"Switched", "Continuous"};
    return NumberTexts::listed(kMethods, 0, v);
}

// For this and the other listed() texts a value outside the array gives an empty text; PEPPANT()
// and PEPLFOPhase() test for exactly that.
std::string PEP1PlayBack(int64_t v) { return NumberTexts::listed(kPlayBack, 0, v); }
std::string PEP2VelZone(int64_t v) { return NumberTexts::listed(kVelZones, 0, v); }
std::string PEP2PBMode(int64_t v) { return NumberTexts::listed(kPitchBendModes, 0, v); }

std::string PEP2MinMax(int64_t v)
{
    // For 100 the band from 91 to 170 applies: 1.0 + (100 - 90) * 0.05 = 1.5, shown as "1.500s".
    const std::string text = NumberTexts::bandText(kMinMaxSeconds, v, "s");
    // Values outside 0..255 read like 0, so the text alone does not tell an invalid value from no
    // delay.
    return text.empty() ? "0.000s" : text;
}

std::string PEP2S(int64_t v)
{
    constexpr const char* kSense[] = {"Reverse", "Normal"};
    return NumberTexts::listed(kSense, 0, v);
}

// Layers are stored from 0 and shown from 1, so 0 reads "Layer 1". 127 must be tested first, or it
// would read "Layer 128".
std::string PEP2AltInput(int64_t v) { return v == 127 ? "None" : "Layer " + whole(v + 1); }
std::string PEPPERCENT(int64_t v) { return whole(v) + " %"; }

std::string PEPLoopSeg(int64_t v)
{
    if (v == 0)
        return "Off";
    if (v >= 1 && v <= 3)
        return "Seg " + whole(v) + " F";
    // The second half repeats the three segments with the other letter, so 3 is subtracted to get
    // the segment: 5 becomes "Seg 2 B". Values below 0 or above 6 fall through to the empty text.
    if (v >= 4 && v <= 6)
        return "Seg " + whole(v - 3) + " B";
    return {};
}

std::string PEPLoopX(int64_t v) { return v == 0 ? "Inf" : whole(v) + " x"; }
std::string PEPEnvMode(int64_t v) { return v == 0 ? "User" : "Natural"; }
std::string PEPOutPanMode(int64_t v) { return NumberTexts::listed(kOutPanModes, 0, v); }
std::string PEPDB(int64_t v) { return whole(v) + " dB"; }
// Anything other than 0 and 1, negative values included, reads "Repeat", so this text cannot show
// where the valid values end.
std::string PEPLASRMODE(int64_t v) { return v == 0 ? "Normal" : v == 1 ? "Hold" : "Repeat"; }

std::string PEPPANT(int64_t v)
{
    const std::string text = NumberTexts::listed(kPanTables, 0, v);
    // Beyond the ten named tables the number itself is shown, so 12 reads "12" and the text is
    // never empty.
    return text.empty() ? whole(v) : text;
}

std::string PEPLevKeyTrk(int64_t v) { return scaled(v, 0.02, 2, "-", " dB/key"); }
// Has no fallback, unlike the other band texts below: a value outside 0..127 stays empty. 21 gives
// 5.0 + (21 - 20) * 0.3 = 5.3, shown as "5.3 Key/s".
std::string PEPPORTO(int64_t v) { return NumberTexts::bandText(kPortamentoRate, v, " Key/s"); }

std::string PEPASR(int64_t v)
{
    const std::string text = NumberTexts::bandText(kEnvelopeSeconds, v, "s");
    // Reached only outside 0..255, since 0 has its own fixed text "0 s". Within the range, 200
    // gives 5.0 + (200 - 178) * 0.1 = 7.2, shown as "7.20s".
    return text.empty() ? "0.00s" : text;
}

std::string PEPLFOMinMax(int64_t v)
{
    // Negative values are not mirrored here: -1 to -4 are separate note values with entries of
    // their own. 40 gives 1.0 + (40 - 36) * 0.1 = 1.4, shown as "1.40 H". Values below -4 or above
    // 200 read the same as 0.
    const std::string text = NumberTexts::bandText(kLfoRate, v, " H");
    return text.empty() ? "0.00 H" : text;
}

std::string PEPLFOShape(int64_t v) { return NumberTexts::nameOf(kLfoShapes, v); }


std::string PEPLFOPhase(int64_t v, bool macTexts)
{
    const std::string degrees = NumberTexts::listed(kPhaseDegrees, 0, v);
    // Checked before the unit is added; otherwise an unknown phase would come out as a lone unit
    // and no longer count as having no text.
    if (degrees.empty())
        return {};
    // The degree sign is spelled as its two UTF-8 bytes, so it does not depend on the source
    // file's encoding. A hex escape takes in every hex digit that follows, so text added after
    // \xB0 belongs in a separate literal.
    return degrees + (macTexts ? " deg" : " \xC2\xB0");
}

// Level 0 means off; from 1 up the value is offset by 96, so 1 reads "-95 dB", 96 reads "0 dB" and
// 120, the highest the mixer table offers for an aux send, reads "24 dB".
std::string PEPDBFX(int64_t v) { return v == 0 ? "OFF" : whole(v - 96) + " dB"; }
std::string PEPFXMODE(int64_t v) { return NumberTexts::listed(kLayerFXModes, 0, v); }
std::string PEPUSEFX(int64_t v) { return "Layer " + whole(v + 1); }
std::string PEPFunFun(int64_t v) { return NumberTexts::nameOf(kFunctionOperators, v); }

std::string PEPEnvCntAdj(int64_t v)
{
    // This check must stay ahead of the array access below, which has no check of its own.
    if (v < -43 || v > 43)
        return {};
    // Adding 43 moves -43..43 to the indexes 0..86. Zero lands on index 43 and reads "1.000 x",
    // which leaves the time unchanged; 10 lands on 53 and reads "2.500 x".
    return masked(kEnvelopeFactors[v + 43], 1, 3) + " x";
}

// The prefix has a blank after the minus, so -5 reads "- 1.0 dB", while PEPLevKeyTrk() and
// PEP_L10Hz() set the minus directly before the number.
std::string PEPEnvDBAdj(int64_t v) { return scaled(v, 0.2, 1, "- ", " dB"); }
std::string PEPEnvDBKey(int64_t v) { return scaled(v, 0.02, 2, "- ", " dB"); }

std::string PEP_L10Hz(int64_t v)
{
    // Any number could be scaled, so the limit has to be tested explicitly; past it the value has
    // no text. Within it, -25 reads "-2.50 Hz".
    if (v < -100 || v > 100)
        return {};
    return scaled(v, 0.1, 2, "-", " Hz");
}

// This and the two functions below treat every value other than 0 as 1 and never return an empty
// text.
std::string PEPPREPOST(int64_t v) { return v == 0 ? "POST" : "PRE"; }
std::string PEPOFFON(int64_t v) { return v == 0 ? "OFF" : "ON"; }
std::string PEPDBPERCENT(int64_t v) { return v == 0 ? "dB" : "%"; }

} // namespace Mtn_Labels_Module
