// FX piecewise scales: the first and last value of every band, the joins, the fixed texts and
// what lies outside.
#include "tables/FXScaleTexts.h"
#include "TextCases.h"

using namespace FX_Fun_Module;

// Each band has its own first value, start and step, and the text is start + (value - first) *
// step. For FXF_S200mS the band from 95 starts at 100.0 with step 4, so 200 gives 100 + 105 * 4 =
// 520.0. Testing both sides of a join catches a band that starts one value early or late, which a
// test from the middle of a band could miss.
TEST(FXScaleTexts, TimesInSecondsAndMilliseconds)
{
    // Some scales give the same numbers and differ in unit or end. FXF_D300DBS matches FXF_D720AmS
    // at 300 with another unit. FXF_D22msd and FXF_34x agree at 104 and 105, but the second ends
    // after 300 while the first still has a text at 400. Joins need not be smooth: FXF_D22msd
    // jumps from 0.25 at 25 to 0.60 at 26. FXF_S200mS also takes negatives, and outside its range
    // it is empty on both sides.
    expectTexts({
        TEXT_CASE(FXF_D100S, 0, "0.0 Sec"),     TEXT_CASE(FXF_D100S, 99, "9.9 Sec"),
        TEXT_CASE(FXF_D100S, 100, "10.0 Sec"),  TEXT_CASE(FXF_D100S, 189, "99.0 Sec"),
        TEXT_CASE(FXF_D100S, 190, "100.0 Sec"), TEXT_CASE(FXF_D100S, 500, "410.0 Sec"),
        TEXT_CASE(FXF_D100S, 501, ""),          TEXT_CASE(FXF_D100S, -1, ""),
        TEXT_CASE(FXF_S200mS, 0, "0.0 mS"),     TEXT_CASE(FXF_S200mS, 49, "9.8 mS"),
        TEXT_CASE(FXF_S200mS, -49, "-9.8 mS"),  TEXT_CASE(FXF_S200mS, 50, "10.0 mS"),
        TEXT_CASE(FXF_S200mS, 94, "98.0 mS"),   TEXT_CASE(FXF_S200mS, 95, "100.0 mS"),
        TEXT_CASE(FXF_S200mS, 200, "520.0 mS"), TEXT_CASE(FXF_S200mS, 201, ""),
        TEXT_CASE(FXF_S200mS, -201, ""),        TEXT_CASE(FXF_D620mS, 0, "0 mS"),
        TEXT_CASE(FXF_D620mS, 98, "98 mS"),     TEXT_CASE(FXF_D620mS, 99, "100 mS"),
        TEXT_CASE(FXF_D620mS, 123, "148 mS"),   TEXT_CASE(FXF_D620mS, 124, "150 mS"),
        TEXT_CASE(FXF_D620mS, 193, "495 mS"),   TEXT_CASE(FXF_D620mS, 194, "500 mS"),
        TEXT_CASE(FXF_D620mS, 300, "1560 mS"),  TEXT_CASE(FXF_D620mS, 301, ""),
        TEXT_CASE(FXF_D720mS, 0, "0.0 mS"),     TEXT_CASE(FXF_D720mS, 59, "5.9 mS"),
        TEXT_CASE(FXF_D720mS, 60, "6.0 mS"),    TEXT_CASE(FXF_D720mS, 79, "9.8 mS"),
        TEXT_CASE(FXF_D720mS, 80, "10.0 mS"),   TEXT_CASE(FXF_D720mS, 119, "49.0 mS"),
        TEXT_CASE(FXF_D720mS, 120, "50.0 mS"),  TEXT_CASE(FXF_D720mS, 144, "98.0 mS"),
        TEXT_CASE(FXF_D720mS, 145, "100.0 mS"), TEXT_CASE(FXF_D720mS, 184, "295.0 mS"),
        TEXT_CASE(FXF_D720mS, 185, "300.0 mS"), TEXT_CASE(FXF_D720mS, 300, "1450.0 mS"),
        TEXT_CASE(FXF_D720mS, 301, ""),         TEXT_CASE(FXF_D720AmS, 0, "0.0 mS"),
        TEXT_CASE(FXF_D720AmS, 29, "5.8 mS"),   TEXT_CASE(FXF_D720AmS, 30, "6.0 mS"),
        TEXT_CASE(FXF_D720AmS, 37, "9.5 mS"),   TEXT_CASE(FXF_D720AmS, 38, "10.0 mS"),
        TEXT_CASE(FXF_D720AmS, 57, "48.0 mS"),  TEXT_CASE(FXF_D720AmS, 58, "50.0 mS"),
        TEXT_CASE(FXF_D720AmS, 67, "95.0 mS"),  TEXT_CASE(FXF_D720AmS, 68, "100.0 mS"),
        TEXT_CASE(FXF_D720AmS, 87, "290.0 mS"), TEXT_CASE(FXF_D720AmS, 88, "300.0 mS"),
        TEXT_CASE(FXF_D720AmS, 300, "4540.0 mS"), TEXT_CASE(FXF_D720AmS, 301, ""),
        TEXT_CASE(FXF_D300DBS, 300, "4540.0 dB/s"), TEXT_CASE(FXF_D300DBS, -1, ""),
        TEXT_CASE(FXF_D620AmS, 0, "0 mS"),      TEXT_CASE(FXF_D620AmS, 29, "58 mS"),
        TEXT_CASE(FXF_D620AmS, 30, "60 mS"),    TEXT_CASE(FXF_D620AmS, 47, "145 mS"),
        TEXT_CASE(FXF_D620AmS, 48, "150 mS"),   TEXT_CASE(FXF_D620AmS, 82, "490 mS"),
        TEXT_CASE(FXF_D620AmS, 83, "500 mS"),   TEXT_CASE(FXF_D620AmS, 300, "7010 mS"),
        TEXT_CASE(FXF_D620AmS, 301, ""),        TEXT_CASE(FXF_D100AS, 0, "0.0 Sec"),
        TEXT_CASE(FXF_D100AS, 49, "9.8 Sec"),   TEXT_CASE(FXF_D100AS, 50, "10.0 Sec"),
        TEXT_CASE(FXF_D100AS, 189, "288.0 Sec"), TEXT_CASE(FXF_D100AS, 190, ""),
        TEXT_CASE(FXF_D22msd, 0, "0.00 mS"),    TEXT_CASE(FXF_D22msd, 25, "0.25 mS"),
        TEXT_CASE(FXF_D22msd, 26, "0.60 mS"),   TEXT_CASE(FXF_D22msd, 69, "4.90 mS"),
        TEXT_CASE(FXF_D22msd, 70, "5.00 mS"),   TEXT_CASE(FXF_D22msd, 104, "11.80 mS"),
        TEXT_CASE(FXF_D22msd, 105, "12.00 mS"), TEXT_CASE(FXF_D22msd, 400, "307.00 mS"),
        TEXT_CASE(FXF_34x, 104, "11.80 x"),     TEXT_CASE(FXF_34x, 105, "12.00 x"),
        TEXT_CASE(FXF_34x, 300, "207.00 x"),    TEXT_CASE(FXF_34x, 301, ""),
        TEXT_CASE(FXF_2150sec, 0, "0.00 Sec"),  TEXT_CASE(FXF_2150sec, 49, "0.49 Sec"),
        TEXT_CASE(FXF_2150sec, 50, "0.50 Sec"), TEXT_CASE(FXF_2150sec, 139, "4.95 Sec"),
        TEXT_CASE(FXF_2150sec, 140, "5.00 Sec"), TEXT_CASE(FXF_2150sec, 209, "11.90 Sec"),
        TEXT_CASE(FXF_2150sec, 210, "12.00 Sec"), TEXT_CASE(FXF_2150sec, 212, "13.00 Sec"),
    });
}

// The steps widen as the values grow. FXF_L10Hz goes up by 0.01 to 30, then by 0.02, 0.05, 0.1,
// 0.2 and, from 119, by 0.25: 126 gives 8 + 7 * 0.25 = 9.75.
TEST(FXScaleTexts, RatesFactorsAndPlainNumbers)
{
    // FXF_10x agrees with FXF_L10Hz at 118, 119 and 127 but carries on where the other stops: 128
    // gives 8 + 9 * 0.25 = "10.25 x", not an empty text. The top of FXF_CompRatio follows no step
    // at all (20.0, 20.1, 50.0, 100.0, INF for 85 to 89), so those entries cannot be computed from
    // a band. FXF_CT100100 jumps from 4.9 at 49 to 10.0 at 50, although the steps below 50 are
    // only 0.1.
    expectTexts({
        TEXT_CASE(FXF_L10Hz, 0, "0.00 Hz"),   TEXT_CASE(FXF_L10Hz, 29, "0.29 Hz"),
        TEXT_CASE(FXF_L10Hz, 30, "0.30 Hz"),  TEXT_CASE(FXF_L10Hz, 54, "0.78 Hz"),
        TEXT_CASE(FXF_L10Hz, 55, "0.80 Hz"),  TEXT_CASE(FXF_L10Hz, 78, "1.95 Hz"),
        TEXT_CASE(FXF_L10Hz, 79, "2.00 Hz"),  TEXT_CASE(FXF_L10Hz, 98, "3.90 Hz"),
        TEXT_CASE(FXF_L10Hz, 99, "4.00 Hz"),  TEXT_CASE(FXF_L10Hz, 118, "7.80 Hz"),
        TEXT_CASE(FXF_L10Hz, 119, "8.00 Hz"), TEXT_CASE(FXF_L10Hz, 126, "9.75 Hz"),
        TEXT_CASE(FXF_L10Hz, 127, "10.00 Hz"), TEXT_CASE(FXF_L10Hz, 128, ""),
        TEXT_CASE(FXF_L10Hz, -1, ""),         TEXT_CASE(FXF_10x, 118, "7.80 x"),
        TEXT_CASE(FXF_10x, 119, "8.00 x"),    TEXT_CASE(FXF_10x, 127, "10.00 x"),
        TEXT_CASE(FXF_10x, 128, "10.25 x"),   TEXT_CASE(FXF_12x, 0, "0.00 x"),
        TEXT_CASE(FXF_12x, 49, "0.49 x"),     TEXT_CASE(FXF_12x, 50, "0.50 x"),
        TEXT_CASE(FXF_12x, 139, "4.95 x"),    TEXT_CASE(FXF_12x, 140, "5.00 x"),
        TEXT_CASE(FXF_12x, 210, "12.00 x"),   TEXT_CASE(FXF_1000, 0, "0.0"),
        TEXT_CASE(FXF_1000, 29, "5.8"),       TEXT_CASE(FXF_1000, 30, "6.0"),
        TEXT_CASE(FXF_1000, 37, "9.5"),       TEXT_CASE(FXF_1000, 38, "10.0"),
        TEXT_CASE(FXF_1000, 125, "1040.0"),   TEXT_CASE(FXF_1000, 126, ""),
        TEXT_CASE(FXF_R30inf, 0, "0.0"),      TEXT_CASE(FXF_R30inf, 19, "1.9"),
        TEXT_CASE(FXF_R30inf, 20, "2.0"),     TEXT_CASE(FXF_R30inf, 29, "3.8"),
        TEXT_CASE(FXF_R30inf, 30, "4.0"),     TEXT_CASE(FXF_R30inf, 38, "8.0"),
        TEXT_CASE(FXF_R30inf, 39, "9.0"),     TEXT_CASE(FXF_R30inf, 40, "10.0"),
        TEXT_CASE(FXF_R30inf, 44, "30.0"),    TEXT_CASE(FXF_R30inf, 45, "INF"),
        TEXT_CASE(FXF_R30inf, 46, ""),        TEXT_CASE(FXF_D230mS, 0, "0.0 mS"),
        TEXT_CASE(FXF_D230mS, 99, "9.9 mS"),  TEXT_CASE(FXF_D230mS, 100, "10.0 mS"),
        TEXT_CASE(FXF_D230mS, 189, "99.0 mS"), TEXT_CASE(FXF_D230mS, 190, "100.0 mS"),
        TEXT_CASE(FXF_LFODepth, 190, "100.0%"), TEXT_CASE(FXF_D230dbs, 191, "102.0 dB/s"),
        TEXT_CASE(FXF_300db, 0, "0.0 dB/s"),  TEXT_CASE(FXF_300db, 59, "5.9 dB/s"),
        TEXT_CASE(FXF_300db, 60, "6.0 dB/s"), TEXT_CASE(FXF_300db, 80, "10.0 dB/s"),
        TEXT_CASE(FXF_300db, 144, "98.0 dB/s"), TEXT_CASE(FXF_300db, 145, "100.0 dB/s"),
        TEXT_CASE(FXF_DphB, 0, "0.0%"),       TEXT_CASE(FXF_DphB, 49, "9.8%"),
        TEXT_CASE(FXF_DphB, 50, "10.0%"),     TEXT_CASE(FXF_DphB, 94, "98.0%"),
        TEXT_CASE(FXF_DphB, 95, "100.0%"),    TEXT_CASE(FXF_CT100100, 0, "0.0 ct"),
        TEXT_CASE(FXF_CT100100, 49, "4.9 ct"), TEXT_CASE(FXF_CT100100, 50, "10.0 ct"),
        TEXT_CASE(FXF_CT100100, 189, "288.0 ct"), TEXT_CASE(FXF_CT100100, 190, ""),
        TEXT_CASE(FXF_CompRatio, 0, "1.0:1"), TEXT_CASE(FXF_CompRatio, 39, "4.9:1"),
        TEXT_CASE(FXF_CompRatio, 40, "5.0:1"), TEXT_CASE(FXF_CompRatio, 64, "9.8:1"),
        TEXT_CASE(FXF_CompRatio, 65, "10.0:1"), TEXT_CASE(FXF_CompRatio, 84, "19.5:1"),
        TEXT_CASE(FXF_CompRatio, 85, "20.0:1"), TEXT_CASE(FXF_CompRatio, 86, "20.1:1"),
        TEXT_CASE(FXF_CompRatio, 87, "50.0:1"), TEXT_CASE(FXF_CompRatio, 88, "100.0:1"),
        TEXT_CASE(FXF_CompRatio, 89, "INF"),  TEXT_CASE(FXF_CompRatio, 90, ""),
    });
}

// The band from 9 starts at 0.10 and climbs by 0.02, so it reaches 0.10 + 45 * 0.02 = 1.00 at 54.
// The next band starts at 1.00 too, so 54 and 55 share a text: the scale never falls here, but it
// does not rise at every value.
TEST(FXScaleTexts, FineCentsChosenBandRisesBetweenItsNeighbours)
{
    // The values 8 and 9 fix the join from step 0.01 to step 0.02, and 74 to 76 the change from
    // step 0.05 to 0.10.
    expectTexts({
        TEXT_CASE(FXF_CT5, 0, "0.00 ct"),  TEXT_CASE(FXF_CT5, 7, "0.07 ct"),
        TEXT_CASE(FXF_CT5, 8, "0.08 ct"),  TEXT_CASE(FXF_CT5, 9, "0.10 ct"),
        TEXT_CASE(FXF_CT5, 54, "1.00 ct"), TEXT_CASE(FXF_CT5, 55, "1.00 ct"),
        TEXT_CASE(FXF_CT5, 74, "1.95 ct"), TEXT_CASE(FXF_CT5, 75, "2.00 ct"),
        TEXT_CASE(FXF_CT5, 76, "2.10 ct"),
    });
}

// The text is built from the magnitude, with a minus in front for negative values: FXF_5400ct
// gives "27 ct" for 13 and "-27 ct" for -13. Since the sign is written on its own, a negative
// value beyond the last band still yields "-", where the positive one yields an empty text.
TEST(FXScaleTexts, SignedScalesAndTheirBareMinusQuirk)
{
    // FXF_5400ct mixes bands with single entries. Up to 12 the step is 2, 13 stands alone at 27,
    // 14 to 19 climb by 5 from 30, and 33 to 124 climb by 100 from 500, so 124 gives 500 + 91 *
    // 100 = 9600. The last three values, 10000, 10400 and 12800, keep no common step.
    expectTexts({
        TEXT_CASE(FXF_R60S, 0, "0.00 mS"),      TEXT_CASE(FXF_R60S, -1, "-0.02 mS"),
        TEXT_CASE(FXF_R60S, 49, "0.98 mS"),     TEXT_CASE(FXF_R60S, 50, "1.00 mS"),
        TEXT_CASE(FXF_R60S, 89, "4.90 mS"),     TEXT_CASE(FXF_R60S, 90, "5.00 mS"),
        TEXT_CASE(FXF_R60S, 99, "9.50 mS"),     TEXT_CASE(FXF_R60S, 100, "10.00 mS"),
        TEXT_CASE(FXF_R60S, 109, "19.00 mS"),   TEXT_CASE(FXF_R60S, 110, "20.00 mS"),
        TEXT_CASE(FXF_R60S, 119, "38.00 mS"),   TEXT_CASE(FXF_R60S, 120, "40.00 mS"),
        TEXT_CASE(FXF_R60S, 224, "560.00 mS"),  TEXT_CASE(FXF_R60S, 225, ""),
        // The instrument writes the sign even when the magnitude has no text.
        TEXT_CASE(FXF_R60S, -225, "-"),         TEXT_CASE(FXF_5400ct, 0, "0 ct"),
        TEXT_CASE(FXF_5400ct, -1, "-2 ct"),     TEXT_CASE(FXF_5400ct, 12, "24 ct"),
        TEXT_CASE(FXF_5400ct, 13, "27 ct"),     TEXT_CASE(FXF_5400ct, -13, "-27 ct"),
        TEXT_CASE(FXF_5400ct, 14, "30 ct"),     TEXT_CASE(FXF_5400ct, 19, "55 ct"),
        TEXT_CASE(FXF_5400ct, 20, "60 ct"),     TEXT_CASE(FXF_5400ct, 23, "90 ct"),
        TEXT_CASE(FXF_5400ct, 24, "100 ct"),    TEXT_CASE(FXF_5400ct, 25, "120 ct"),
        TEXT_CASE(FXF_5400ct, 26, "150 ct"),    TEXT_CASE(FXF_5400ct, 32, "450 ct"),
        TEXT_CASE(FXF_5400ct, 33, "500 ct"),    TEXT_CASE(FXF_5400ct, 124, "9600 ct"),
        TEXT_CASE(FXF_5400ct, 125, "10000 ct"), TEXT_CASE(FXF_5400ct, 126, "10400 ct"),
        TEXT_CASE(FXF_5400ct, 127, "12800 ct"), TEXT_CASE(FXF_5400ct, -127, "-12800 ct"),
        TEXT_CASE(FXF_5400ct, 128, ""),         TEXT_CASE(FXF_5400ct, -128, "-"),
    });
}

// On these scales the last band takes whatever no earlier rule matched, so a negative value is run
// through its formula and the result is printed without its sign. That is not true of every scale:
// FXF_D300DBS and FXF_L10Hz are empty at -1.
TEST(FXScaleTexts, NegativeValuesUnderAnEveryOtherValueRuleLoseTheirSign)
{
    // FXF_300db has its last band at 145, starting at 100 with step 5, so -1 gives 100 - 146 * 5 =
    // -630, shown as 630.0. FXF_10x gives 8 - 120 * 0.25 = -22, shown as 22.00. FXF_Gain halves
    // -129 to -64.5 and drops the minus.
    expectTexts({
        TEXT_CASE(FXF_300db, -1, "630.0 dB/s"), TEXT_CASE(FXF_D230mS, -1, "282.0 mS"),
        TEXT_CASE(FXF_10x, -1, "22.00 x"),      TEXT_CASE(FXF_CT5, -1, "5.60 ct"),
        TEXT_CASE(FXF_Gain, -129, "64.5 dB"),
    });
}

// From -96 up a step is half a dB, so -95 is -47.5 and 48 is 24.0. Below -96 a step is a whole dB:
// -127 lies 31 steps lower and gives -48 - 31 = -79.0. The value -128 is a word instead of a
// number.
TEST(FXScaleTexts, GainScale)
{
    // The pairs -96/-95, -20/-19 and 19/20 cover the change of step and the places where the
    // number of digits changes.
    expectTexts({
        TEXT_CASE(FXF_Gain, -128, "OFF"),     TEXT_CASE(FXF_Gain, -127, "-79.0 dB"),
        TEXT_CASE(FXF_Gain, -96, "-48.0 dB"), TEXT_CASE(FXF_Gain, -95, "-47.5 dB"),
        TEXT_CASE(FXF_Gain, -20, "-10.0 dB"), TEXT_CASE(FXF_Gain, -19, "-9.5 dB"),
        TEXT_CASE(FXF_Gain, -1, "-0.5 dB"),   TEXT_CASE(FXF_Gain, 0, "0.0 dB"),
        TEXT_CASE(FXF_Gain, 19, "9.5 dB"),    TEXT_CASE(FXF_Gain, 20, "10.0 dB"),
        TEXT_CASE(FXF_Gain, 48, "24.0 dB"),
    });
}

// FXF_25088HZ takes a MIDI note number, so 69 is 440 Hz and twelve steps double the frequency: 127
// is 12544 and 139 is 25088. FXF_294Hz counts differently, so the same value means another pitch:
// 33 is 55 Hz in the first and 44 Hz in the second.
TEST(FXScaleTexts, SemitoneFrequencies)
{
    // The low notes are not plainly rounded. Equal temperament puts note 3 near 9.72 Hz and the
    // text is 9, while note 5, near 10.91 Hz, reads 11; a rounding formula would break these
    // cases. Outside the range the two functions differ as well: FXF_25088HZ says "0 Hz",
    // FXF_294Hz returns an empty text.
    expectTexts({
        TEXT_CASE(FXF_25088HZ, 0, "8 Hz"),      TEXT_CASE(FXF_25088HZ, 1, "8 Hz"),
        TEXT_CASE(FXF_25088HZ, 2, "9 Hz"),      TEXT_CASE(FXF_25088HZ, 3, "9 Hz"),
        TEXT_CASE(FXF_25088HZ, 5, "11 Hz"),     TEXT_CASE(FXF_25088HZ, 6, "11 Hz"),
        TEXT_CASE(FXF_25088HZ, 9, "14 Hz"),     TEXT_CASE(FXF_25088HZ, 21, "28 Hz"),
        TEXT_CASE(FXF_25088HZ, 31, "49 Hz"),    TEXT_CASE(FXF_25088HZ, 32, "52 Hz"),
        TEXT_CASE(FXF_25088HZ, 33, "55 Hz"),    TEXT_CASE(FXF_25088HZ, 69, "440 Hz"),
        TEXT_CASE(FXF_25088HZ, 127, "12544 Hz"), TEXT_CASE(FXF_25088HZ, 139, "25088 Hz"),
        TEXT_CASE(FXF_25088HZ, 140, "0 Hz"),    TEXT_CASE(FXF_25088HZ, -1, "0 Hz"),
        TEXT_CASE(FXF_294Hz, 0, "0 Hz"),        TEXT_CASE(FXF_294Hz, 14, "14 Hz"),
        TEXT_CASE(FXF_294Hz, 19, "19 Hz"),      TEXT_CASE(FXF_294Hz, 20, "21 Hz"),
        TEXT_CASE(FXF_294Hz, 23, "24 Hz"),      TEXT_CASE(FXF_294Hz, 24, "26 Hz"),
        TEXT_CASE(FXF_294Hz, 25, "28 Hz"),      TEXT_CASE(FXF_294Hz, 26, "29 Hz"),
        TEXT_CASE(FXF_294Hz, 27, "31 Hz"),      TEXT_CASE(FXF_294Hz, 32, "41 Hz"),
        TEXT_CASE(FXF_294Hz, 33, "44 Hz"),      TEXT_CASE(FXF_294Hz, 61, "220 Hz"),
        TEXT_CASE(FXF_294Hz, 66, "294 Hz"),     TEXT_CASE(FXF_294Hz, 67, ""),
        TEXT_CASE(FXF_294Hz, -1, ""),
    });
}

// Checks the offset between the two numberings over the whole upper part of the list. The expected
// text is computed, so this shows only that both sides agree; the literal texts in the test before
// pin the frequencies themselves.
TEST(FXScaleTexts, LowFrequencyListFollowsTheNoteFourBelow)
{
    // The value 15 is the first that follows a note, number 11, and 66 is the last with a text:
    // note 62, 294 Hz. Lower values such as 14 show their own number and would not fit this rule.
    for (int64_t v = 15; v <= 66; ++v)
        EXPECT_EQ(FXF_294Hz(v), std::to_string(SemitoneHertz::noteHertz(v - 4)) + " Hz") << v;
}
