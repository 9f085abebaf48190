// The number forms under the value texts, and the rising order of every piecewise scale over its
// handled range (a mistyped band start or step shows up as a fall or a repeat).
#include "tables/FXScaleTexts.h"
#include "tables/LayerValueTexts.h"
#include "tables/NumberTexts.h"
#include "tables/SetupEqCompTexts.h"
#include "TextCases.h"

#include <charconv>
#include <clocale>
#include <string>

using namespace NumberTexts;

TEST(NumberTexts, MasksPlainAndWholeForms)
{
    // The second argument is the least number of digits before the point, the third the fixed
    // number after it. 9.0 with 2 and 1 is padded to "09.0", while 123.45 keeps its three leading
    // digits and is rounded to "123.5".
    EXPECT_EQ(masked(9.0, 2, 1), "09.0");
    EXPECT_EQ(masked(123.45, 2, 1), "123.5");
    // The sign is dropped here, so a caller that needs a minus must write it itself; plain and
    // whole keep theirs.
    EXPECT_EQ(masked(-1.5, 1, 1), "1.5");
    EXPECT_EQ(masked(0.0, 1, 3), "0.000");
    EXPECT_EQ(masked(1100.0, 1, 1), "1100.0");
    EXPECT_EQ(masked(5.0, 2, 0), "05");
    EXPECT_EQ(masked(0.055, 1, 3), "0.055");
    // In binary, 7 * 0.2 comes out slightly above 1.4, so the form has to round that tail away. It
    // also drops a bare ".0", as 5 * 0.2 shows, and stops after seven decimals for a third.
    EXPECT_EQ(plain(7 * 0.2), "1.4");
    EXPECT_EQ(plain(5 * 0.2), "1");
    EXPECT_EQ(plain(-3 * 0.2), "-0.6");
    EXPECT_EQ(plain(1.0 / 3.0), "0.3333333");
    EXPECT_EQ(whole(-12), "-12");
    EXPECT_EQ(barListed("Off|On", 0, 1), "On");
    EXPECT_EQ(barListed("Off|On", 0, 2), "");
    // An empty entry still holds its position: the text before the first bar is entry 0, so "Yes"
    // remains entry 1.
    EXPECT_EQ(barListed("|Yes", 0, 0), "");
    EXPECT_EQ(barListed("Off|On", 0, -1), "");
}

TEST(NumberTexts, FormsIgnoreTheSystemLocale)
{
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // that the returned pointer refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // Any locale with a decimal comma that the system offers; the texts must not change.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name))
            break;
    EXPECT_EQ(plain(1.4), "1.4");
    EXPECT_EQ(masked(2.5, 1, 2), "2.50");
    EXPECT_EQ(Mtn_Labels_Module::PEPPORTO(21), "5.3 Key/s");
    // The locale belongs to the whole process, so it must be put back or later tests would run
    // under it. Failed expectations above don't leave the function, so this line is still reached.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberTexts, HugeValuesStayBounded)
{
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The smallest 64-bit number has no positive counterpart, and negating it would overflow,
    // which is undefined. The magnitude is therefore held at the largest number, one short of the
    // true result.
    EXPECT_EQ(magnitude(kMin), kMax);
    // Results beyond the range stop at the limit on their own side: adding to the maximum stays
    // there, and four times the minimum stays at the minimum.
    EXPECT_EQ(saturatedAdd(kMax, 12), kMax);
    EXPECT_EQ(saturatedMul(kMin, 4), kMin);
    EXPECT_EQ(FX_Fun_Module::FXF_R60S(kMin), "-");
    EXPECT_EQ(FX_Fun_Module::FXF_S200mS(kMin), "");
    // For these two only some text is required at the extremes; its wording isn't fixed by the
    // test.
    EXPECT_FALSE(FX_Fun_Module::FXF_300db(std::numeric_limits<int64_t>::min()).empty());
    EXPECT_FALSE(FX_Fun_Module::FXF_CT5(std::numeric_limits<int64_t>::max()).empty());
}

namespace {

// The leading number of a value text.
double numberOf(const std::string& text)
{
    // The zero matters: from_chars leaves x untouched when the text doesn't start with a number,
    // so an empty text or a word reads as 0.
    double x = 0;
    // This reads without regard to the locale and stops at the first character that can't belong
    // to the number, so "5.3 Key/s" gives 5.3. It skips no leading blanks.
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

// The range includes both ends and covers only the part in which neighbouring values must read
// differently; nothing is claimed outside it.
struct Scale {
    const char* name;
    ValueText formatter;
    int64_t first;
    int64_t last;
};

} // namespace

TEST(NumberTexts, PiecewiseScalesRiseOverTheirRanges)
{
    using namespace Mtn_Labels_Module;
    using namespace FX_Fun_Module;
    // Starts other than 0 are deliberate. FXF_25088HZ begins at 11 because 10 and 11 give the same
    // text, and starting one lower would fail the strict comparison.
    const Scale scales[] = {
        {"PEP2MinMax", PEP2MinMax, 0, 255},     {"PEP1KeyTrk", PEP1KeyTrk, -120, 120},
        {"PEP1VelTrk", PEP1VelTrk, -123, 123},  {"PEPPORTO", PEPPORTO, 0, 127},
        {"PEPASR", PEPASR, 3, 255},             {"PEPLFOMinMax", PEPLFOMinMax, 0, 200},
        {"PEPEnvCntAdj", PEPEnvCntAdj, -43, 43}, {"SCE_228ms", SCE_228ms, 0, 255},
        {"SCE_3000ms", SCE_3000ms, 0, 255},     {"SCE_EQRatio", SCE_EQRatio, 0, 88},
        {"SCE_EQWidth", SCE_EQWidth, 1, 5},      {"SCE_25088_Frq", SCE_25088_Frq, 0, 127},
        {"FXF_D100S", FXF_D100S, 0, 500},       {"FXF_S200mS", FXF_S200mS, 0, 200},
        {"FXF_D620mS", FXF_D620mS, 0, 300},     {"FXF_R30inf", FXF_R30inf, 0, 44},
        {"FXF_R60S", FXF_R60S, 0, 224},         {"FXF_D720mS", FXF_D720mS, 0, 300},
        {"FXF_L10Hz", FXF_L10Hz, 0, 127},       {"FXF_10x", FXF_10x, 0, 300},
        {"FXF_D230mS", FXF_D230mS, 0, 300},     {"FXF_Gain", FXF_Gain, 0, 127},
        {"FXF_CompRatio", FXF_CompRatio, 0, 88}, {"FXF_2150sec", FXF_2150sec, 0, 300},
        {"FXF_5400ct", FXF_5400ct, 0, 127},     {"FXF_12x", FXF_12x, 0, 300},
        {"FXF_300db", FXF_300db, 0, 300},       {"FXF_CT100100", FXF_CT100100, 0, 189},
        {"FXF_D720AmS", FXF_D720AmS, 0, 300},   {"FXF_D620AmS", FXF_D620AmS, 0, 300},
        {"FXF_D100AS", FXF_D100AS, 0, 189},     {"FXF_CT5", FXF_CT5, 0, 54},
        {"FXF_DphB", FXF_DphB, 0, 300},         {"FXF_D22msd", FXF_D22msd, 0, 300},
        {"FXF_34x", FXF_34x, 0, 300},           {"FXF_1000", FXF_1000, 0, 125},
        {"FXF_294Hz", FXF_294Hz, 6, 66},        {"FXF_25088HZ", FXF_25088HZ, 11, 139},
    };
    for (const Scale& scale : scales) {
        double previous = numberOf(scale.formatter(scale.first));
        for (int64_t v = scale.first + 1; v <= scale.last; ++v) {
            const double x = numberOf(scale.formatter(v));
            // Only the leading number is compared, never the unit. A scale that went from "999 ms"
            // to "1 s" would count as falling, so a new row needs a scale whose numbers rise by
            // themselves.
            EXPECT_GT(x, previous) << scale.name << "(" << v << ") = " << scale.formatter(v);
            previous = x;
        }
    }
    // Whole hertz of neighbouring low notes can round alike (notes 10 and 11 are both 15 Hz).
    EXPECT_EQ(FX_Fun_Module::FXF_25088HZ(10), FX_Fun_Module::FXF_25088HZ(11));
    // The gain scale rises through its negative half as well.
    double previous = -1000;
    for (int64_t v = -127; v <= 127; ++v) {
        const std::string text = FX_Fun_Module::FXF_Gain(v);
        // The minus is taken off, the rest is read as a magnitude and then negated. The text must
        // not be empty, since front() needs a first character.
        const double x = text.front() == '-' ? -numberOf(text.substr(1)) : numberOf(text);
        EXPECT_GT(x, previous) << "FXF_Gain(" << v << ")";
        previous = x;
    }
}
