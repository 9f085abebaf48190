// Layer and program value texts: every band edge of the piecewise tables, the name lists and
// the out-of-range results.
#include "model/MacModule.h"
#include "model/PlatformValueTexts.h"
#include "tables/LayerValueTexts.h"
#include "TextCases.h"

using namespace Mtn_Labels_Module;

// Each band counts on from the last value of the one before: from 55, at 0.300, the step is 0.020,
// so 90 gives 0.300 + 35 * 0.020 = 1.000.
TEST(LayerValueTexts, DelaySecondsBandEdges)
{
    // The value 255 stands apart at 25.000, a full second above 254, where the steps before it are
    // half a second. Outside 0 to 255 the text is "0.000s", the same as for 0, so the text alone
    // does not reveal a value out of range.
    expectTexts({
        TEXT_CASE(PEP2MinMax, 0, "0.000s"),     TEXT_CASE(PEP2MinMax, 25, "0.050s"),
        TEXT_CASE(PEP2MinMax, 26, "0.055s"),    TEXT_CASE(PEP2MinMax, 35, "0.100s"),
        TEXT_CASE(PEP2MinMax, 36, "0.110s"),    TEXT_CASE(PEP2MinMax, 55, "0.300s"),
        TEXT_CASE(PEP2MinMax, 56, "0.320s"),    TEXT_CASE(PEP2MinMax, 90, "1.000s"),
        TEXT_CASE(PEP2MinMax, 91, "1.050s"),    TEXT_CASE(PEP2MinMax, 170, "5.000s"),
        TEXT_CASE(PEP2MinMax, 171, "5.100s"),   TEXT_CASE(PEP2MinMax, 220, "10.000s"),
        TEXT_CASE(PEP2MinMax, 221, "10.200s"),  TEXT_CASE(PEP2MinMax, 230, "12.000s"),
        TEXT_CASE(PEP2MinMax, 231, "12.500s"),  TEXT_CASE(PEP2MinMax, 254, "24.000s"),
        TEXT_CASE(PEP2MinMax, 255, "25.000s"),  TEXT_CASE(PEP2MinMax, 256, "0.000s"),
        TEXT_CASE(PEP2MinMax, -1, "0.000s"),
    });
}

// The step changes in both directions: 5 up to 8, then 2, then 1 from 34 to 53, then 2 again and
// wider from there. The value 77 gives 110 + 24 * 2 = 158. Beyond 120 on either side the text is
// empty.
TEST(LayerValueTexts, KeyTrackingIsOddSymmetricAndDropsTheBlankAtTheTop)
{
    // The amounts mirror around zero but the texts do not quite. From 113 the positive ones lose
    // the blank before the unit ("1300ct/key"), while -113 keeps it, so putting a minus before the
    // positive text would give the wrong result.
    expectTexts({
        TEXT_CASE(PEP1KeyTrk, 0, "0 ct/key"),        TEXT_CASE(PEP1KeyTrk, 8, "40 ct/key"),
        TEXT_CASE(PEP1KeyTrk, 9, "42 ct/key"),       TEXT_CASE(PEP1KeyTrk, 33, "90 ct/key"),
        TEXT_CASE(PEP1KeyTrk, 34, "91 ct/key"),      TEXT_CASE(PEP1KeyTrk, 53, "110 ct/key"),
        TEXT_CASE(PEP1KeyTrk, 54, "112 ct/key"),     TEXT_CASE(PEP1KeyTrk, 77, "158 ct/key"),
        TEXT_CASE(PEP1KeyTrk, 78, "160 ct/key"),     TEXT_CASE(PEP1KeyTrk, 86, "200 ct/key"),
        TEXT_CASE(PEP1KeyTrk, 87, "220 ct/key"),     TEXT_CASE(PEP1KeyTrk, 96, "400 ct/key"),
        TEXT_CASE(PEP1KeyTrk, 97, "450 ct/key"),     TEXT_CASE(PEP1KeyTrk, 112, "1200 ct/key"),
        TEXT_CASE(PEP1KeyTrk, 113, "1300ct/key"),    TEXT_CASE(PEP1KeyTrk, 116, "1600ct/key"),
        TEXT_CASE(PEP1KeyTrk, 117, "1800ct/key"),    TEXT_CASE(PEP1KeyTrk, 120, "2400ct/key"),
        TEXT_CASE(PEP1KeyTrk, 121, ""),              TEXT_CASE(PEP1KeyTrk, -121, ""),
        TEXT_CASE(PEP1KeyTrk, -1, "-5 ct/key"),      TEXT_CASE(PEP1KeyTrk, -52, "-109 ct/key"),
        TEXT_CASE(PEP1KeyTrk, -53, "-110 ct/key"),   TEXT_CASE(PEP1KeyTrk, -77, "-158 ct/key"),
        TEXT_CASE(PEP1KeyTrk, -113, "-1300 ct/key"), TEXT_CASE(PEP1KeyTrk, -120, "-2400 ct/key"),
    });
}

// Values past 123 on either side stay at 7200, where key tracking returns an empty text. Within
// the range the bands mirror around zero: 77 gives 400 + 12 * 50 = 1000.
TEST(LayerValueTexts, VelocityTrackingClampsAndMirrors)
{
    // From 118 on the entries are uneven (5300, 5500, then 6500, 6700 and 7200 for 121 to 123), so
    // they do not continue the step of 100 that ends at 117.
    expectTexts({
        TEXT_CASE(PEP1VelTrk, 0, "0 ct"),       TEXT_CASE(PEP1VelTrk, 20, "20 ct"),
        TEXT_CASE(PEP1VelTrk, 21, "22 ct"),     TEXT_CASE(PEP1VelTrk, 35, "50 ct"),
        TEXT_CASE(PEP1VelTrk, 36, "55 ct"),     TEXT_CASE(PEP1VelTrk, 45, "100 ct"),
        TEXT_CASE(PEP1VelTrk, 46, "110 ct"),    TEXT_CASE(PEP1VelTrk, 55, "200 ct"),
        TEXT_CASE(PEP1VelTrk, 56, "220 ct"),    TEXT_CASE(PEP1VelTrk, 65, "400 ct"),
        TEXT_CASE(PEP1VelTrk, 66, "450 ct"),    TEXT_CASE(PEP1VelTrk, 77, "1000 ct"),
        TEXT_CASE(PEP1VelTrk, 78, "1100 ct"),   TEXT_CASE(PEP1VelTrk, 117, "5000 ct"),
        TEXT_CASE(PEP1VelTrk, 118, "5300 ct"),  TEXT_CASE(PEP1VelTrk, 119, "5500 ct"),
        TEXT_CASE(PEP1VelTrk, 121, "6500 ct"),  TEXT_CASE(PEP1VelTrk, 122, "6700 ct"),
        TEXT_CASE(PEP1VelTrk, 123, "7200 ct"),  TEXT_CASE(PEP1VelTrk, 200, "7200 ct"),
        TEXT_CASE(PEP1VelTrk, -1, "-1 ct"),     TEXT_CASE(PEP1VelTrk, -123, "-7200 ct"),
        TEXT_CASE(PEP1VelTrk, -124, "-7200 ct"),
    });
}

// From 20 on the scale repeats every 39 values at ten times the rate: 20, 59 and 98 give 5, 50 and
// 500, and 47, 86 and 125 give 26, 260 and 2600. A change to one decade therefore has to be made
// in the others too.
TEST(LayerValueTexts, PortamentoRateBandEdges)
{
    // Between 5 and 6 the steps are uneven, 5.3, 5.6, 6.0, and so they are at 60 to 62 and 99 to
    // 101. The top value is 127, at 3000.0; 128 and -1 are empty.
    expectTexts({
        TEXT_CASE(PEPPORTO, 0, "1.0 Key/s"),      TEXT_CASE(PEPPORTO, 20, "5.0 Key/s"),
        TEXT_CASE(PEPPORTO, 21, "5.3 Key/s"),     TEXT_CASE(PEPPORTO, 22, "5.6 Key/s"),
        TEXT_CASE(PEPPORTO, 23, "6.0 Key/s"),     TEXT_CASE(PEPPORTO, 31, "10.0 Key/s"),
        TEXT_CASE(PEPPORTO, 32, "11.0 Key/s"),    TEXT_CASE(PEPPORTO, 47, "26.0 Key/s"),
        TEXT_CASE(PEPPORTO, 48, "28.0 Key/s"),    TEXT_CASE(PEPPORTO, 59, "50.0 Key/s"),
        TEXT_CASE(PEPPORTO, 60, "53.0 Key/s"),    TEXT_CASE(PEPPORTO, 61, "56.0 Key/s"),
        TEXT_CASE(PEPPORTO, 62, "60.0 Key/s"),    TEXT_CASE(PEPPORTO, 70, "100.0 Key/s"),
        TEXT_CASE(PEPPORTO, 71, "110.0 Key/s"),   TEXT_CASE(PEPPORTO, 86, "260.0 Key/s"),
        TEXT_CASE(PEPPORTO, 87, "280.0 Key/s"),   TEXT_CASE(PEPPORTO, 98, "500.0 Key/s"),
        TEXT_CASE(PEPPORTO, 99, "530.0 Key/s"),   TEXT_CASE(PEPPORTO, 100, "560.0 Key/s"),
        TEXT_CASE(PEPPORTO, 101, "600.0 Key/s"),  TEXT_CASE(PEPPORTO, 109, "1000.0 Key/s"),
        TEXT_CASE(PEPPORTO, 110, "1100.0 Key/s"), TEXT_CASE(PEPPORTO, 125, "2600.0 Key/s"),
        TEXT_CASE(PEPPORTO, 126, "2800.0 Key/s"), TEXT_CASE(PEPPORTO, 127, "3000.0 Key/s"),
        TEXT_CASE(PEPPORTO, 128, ""),             TEXT_CASE(PEPPORTO, -1, ""),
    });
}

// From 4 to 103 the time is (value - 3) * 0.02, so 102 gives 1.98. The value 3 does not fit that
// rule and stands alone at 0.01. The later bands climb by 0.04, 0.10, 0.50, 1 and 5 seconds.
TEST(LayerValueTexts, EnvelopeTimeBandEdges)
{
    // The first three texts have a blank before the unit and the rest have none. A value out of
    // range reads "0.00s", which differs from the "0 s" of a real zero.
    expectTexts({
        TEXT_CASE(PEPASR, 0, "0 s"),      TEXT_CASE(PEPASR, 1, "0.002 s"), TEXT_CASE(PEPASR, 2, "0.005 s"),
        TEXT_CASE(PEPASR, 3, "0.01s"),    TEXT_CASE(PEPASR, 4, "0.02s"),   TEXT_CASE(PEPASR, 102, "1.98s"),
        TEXT_CASE(PEPASR, 103, "2.00s"),  TEXT_CASE(PEPASR, 178, "5.00s"), TEXT_CASE(PEPASR, 179, "5.10s"),
        TEXT_CASE(PEPASR, 228, "10.00s"), TEXT_CASE(PEPASR, 229, "10.50s"), TEXT_CASE(PEPASR, 238, "15.00s"),
        TEXT_CASE(PEPASR, 239, "16.00s"), TEXT_CASE(PEPASR, 248, "25.00s"), TEXT_CASE(PEPASR, 249, "30.00s"),
        TEXT_CASE(PEPASR, 255, "60.00s"), TEXT_CASE(PEPASR, 256, "0.00s"), TEXT_CASE(PEPASR, -1, "0.00s"),
    });
}

// Negative values down to -4 are note lengths, not rates. Below -4 and above 200 the text falls
// back to "0.00 H", the same as for 0.
TEST(LayerValueTexts, LfoRateBandEdgesAndNoteValues)
{
    // The bands join at 20, 36, 126 and 176, with steps 0.01, 0.05, 0.1, 0.2 and 0.5: 184 gives 20
    // + 8 * 0.5 = 24.00.
    expectTexts({
        TEXT_CASE(PEPLFOMinMax, -1, "1/4 nt"),   TEXT_CASE(PEPLFOMinMax, -2, "1/8 nt"),
        TEXT_CASE(PEPLFOMinMax, -3, "1/8 tr"),   TEXT_CASE(PEPLFOMinMax, -4, "1/16 nt"),
        TEXT_CASE(PEPLFOMinMax, -5, "0.00 H"),   TEXT_CASE(PEPLFOMinMax, 0, "0.00 H"),
        TEXT_CASE(PEPLFOMinMax, 19, "0.19 H"),   TEXT_CASE(PEPLFOMinMax, 20, "0.20 H"),
        TEXT_CASE(PEPLFOMinMax, 35, "0.95 H"),   TEXT_CASE(PEPLFOMinMax, 36, "1.00 H"),
        TEXT_CASE(PEPLFOMinMax, 125, "9.90 H"),  TEXT_CASE(PEPLFOMinMax, 126, "10.00 H"),
        TEXT_CASE(PEPLFOMinMax, 175, "19.80 H"), TEXT_CASE(PEPLFOMinMax, 176, "20.00 H"),
        TEXT_CASE(PEPLFOMinMax, 184, "24.00 H"), TEXT_CASE(PEPLFOMinMax, 200, "32.00 H"),
        TEXT_CASE(PEPLFOMinMax, 201, "0.00 H"),
    });
}

// A list of 87 factors centred on 0, which is 1.000 and changes nothing. The lower half is not the
// reciprocal of the upper: 43 is 50.000, whose reciprocal is 0.020, yet -43 is 0.018. The factors
// have to be looked up, not computed.
TEST(LayerValueTexts, EnvelopeFactorList)
{
    expectTexts({
        TEXT_CASE(PEPEnvCntAdj, -43, "0.018 x"), TEXT_CASE(PEPEnvCntAdj, -42, "0.020 x"),
        TEXT_CASE(PEPEnvCntAdj, -1, "0.900 x"),  TEXT_CASE(PEPEnvCntAdj, 0, "1.000 x"),
        TEXT_CASE(PEPEnvCntAdj, 1, "1.100 x"),   TEXT_CASE(PEPEnvCntAdj, 9, "2.200 x"),
        TEXT_CASE(PEPEnvCntAdj, 42, "47.000 x"), TEXT_CASE(PEPEnvCntAdj, 43, "50.000 x"),
        TEXT_CASE(PEPEnvCntAdj, 44, ""),         TEXT_CASE(PEPEnvCntAdj, -44, ""),
    });
}

// The scales disagree on how a minus is written: PEPEnvDBAdj and PEPEnvDBKey put a blank after it
// ("- 0.6 dB"), PEPLevKeyTrk and PEP_L10Hz do not. One shared signed formatter would change some
// of these texts.
TEST(LayerValueTexts, SignedDecimalScalesWriteTheirOwnPrefix)
{
    // PEP_L10Hz moves by 0.1 and is empty beyond 100 on either side, so -100 gives "-10.00 Hz" and
    // -101 nothing.
    expectTexts({
        TEXT_CASE(PEPLevKeyTrk, 0, "0.00 dB/key"),  TEXT_CASE(PEPLevKeyTrk, -1, "-0.02 dB/key"),
        TEXT_CASE(PEPLevKeyTrk, -3, "-0.06 dB/key"), TEXT_CASE(PEPLevKeyTrk, 120, "2.40 dB/key"),
        TEXT_CASE(PEPEnvDBAdj, -3, "- 0.6 dB"),     TEXT_CASE(PEPEnvDBAdj, -120, "- 24.0 dB"),
        TEXT_CASE(PEPEnvDBAdj, 120, "24.0 dB"),     TEXT_CASE(PEPEnvDBKey, 100, "2.00 dB"),
        TEXT_CASE(PEPEnvDBKey, -1, "- 0.02 dB"),    TEXT_CASE(PEP_L10Hz, -5, "-0.50 Hz"),
        TEXT_CASE(PEP_L10Hz, -100, "-10.00 Hz"),    TEXT_CASE(PEP_L10Hz, 100, "10.00 Hz"),
        TEXT_CASE(PEP_L10Hz, 101, ""),              TEXT_CASE(PEP_L10Hz, -101, ""),
    });
}

// Many of these functions give one value a text of its own and treat the rest by rule. PEPDBFX
// shows 0 as "OFF" and otherwise the value minus 96, so 1 is -95 dB and 120 is 24 dB. Layers are
// stored from 0 and shown from 1.
TEST(LayerValueTexts, NumbersWithUnitsAndCatchAlls)
{
    // Where a case takes all remaining values, out-of-range input still gets a text: PEPLASRMODE
    // returns "Repeat" for -1, and PEPPREPOST returns "PRE" for 7. PEPPANT adds a name only to
    // numbers that have one, so 9 reads "9 GMPan02" and 12 just "12". PEPLoopSeg starts its
    // numbering again at 4.
    expectTexts({
        TEXT_CASE(PEP1Xpose, -128, "-128 ST"),  TEXT_CASE(PEP1Xpose, 12, "12 ST"),
        TEXT_CASE(PEPPERCENT, -100, "-100 %"),   TEXT_CASE(PEPDB, -96, "-96 dB"),
        TEXT_CASE(PEPDBFX, 0, "OFF"),            TEXT_CASE(PEPDBFX, 1, "-95 dB"),
        TEXT_CASE(PEPDBFX, 96, "0 dB"),          TEXT_CASE(PEPDBFX, 120, "24 dB"),
        TEXT_CASE(PEP2AltInput, 0, "Layer 1"),   TEXT_CASE(PEP2AltInput, 31, "Layer 32"),
        TEXT_CASE(PEP2AltInput, 127, "None"),    TEXT_CASE(PEPUSEFX, 0, "Layer 1"),
        TEXT_CASE(PEPLoopSeg, 0, "Off"),         TEXT_CASE(PEPLoopSeg, 1, "Seg 1 F"),
        TEXT_CASE(PEPLoopSeg, 3, "Seg 3 F"),     TEXT_CASE(PEPLoopSeg, 4, "Seg 1 B"),
        TEXT_CASE(PEPLoopSeg, 6, "Seg 3 B"),     TEXT_CASE(PEPLoopSeg, 7, ""),
        TEXT_CASE(PEPLoopSeg, -1, ""),           TEXT_CASE(PEPLoopX, 0, "Inf"),
        TEXT_CASE(PEPLoopX, 31, "31 x"),         TEXT_CASE(PEPEnvMode, 0, "User"),
        TEXT_CASE(PEPEnvMode, 5, "Natural"),     TEXT_CASE(PEPLASRMODE, 0, "Normal"),
        TEXT_CASE(PEPLASRMODE, 1, "Hold"),       TEXT_CASE(PEPLASRMODE, 2, "Repeat"),
        TEXT_CASE(PEPLASRMODE, -1, "Repeat"),    TEXT_CASE(PEPPANT, 0, "0 None"),
        TEXT_CASE(PEPPANT, 2, "2"),              TEXT_CASE(PEPPANT, 9, "9 GMPan02"),
        TEXT_CASE(PEPPANT, 12, "12"),            TEXT_CASE(PEPPANT, -1, "-1"),
        TEXT_CASE(PEPPREPOST, 0, "POST"),        TEXT_CASE(PEPPREPOST, 7, "PRE"),
        TEXT_CASE(PEPOFFON, 0, "OFF"),           TEXT_CASE(PEPOFFON, -1, "ON"),
        TEXT_CASE(PEPDBPERCENT, 0, "dB"),        TEXT_CASE(PEPDBPERCENT, 1, "%"),
    });
}

// An empty text does not always mean the end of a list. PEPLFOShape is empty at 30 and 39 but goes
// on at 40 and 58, and PEPFunFun is empty at 7 and 60 but has a name at 70. A loop that fills a
// menu must not stop at the first empty text.
TEST(LayerValueTexts, FixedChoicesEndWhereTheirListsEnd)
{
    // The two blanks in "12  Step" are part of the expected text.
    expectTexts({
        TEXT_CASE(PEP1AltMethod, 0, "Switched"), TEXT_CASE(PEP1AltMethod, 1, "Continuous"),
        TEXT_CASE(PEP1AltMethod, 2, ""),         TEXT_CASE(PEP1PlayBack, 0, "Normal"),
        TEXT_CASE(PEP1PlayBack, 3, "Noise"),     TEXT_CASE(PEP1PlayBack, 4, ""),
        TEXT_CASE(PEP1PlayBack, -1, ""),         TEXT_CASE(PEP2VelZone, 0, "ppp"),
        TEXT_CASE(PEP2VelZone, 7, "fff"),        TEXT_CASE(PEP2VelZone, 8, ""),
        TEXT_CASE(PEP2PBMode, 2, "Key"),         TEXT_CASE(PEP2PBMode, 3, ""),
        TEXT_CASE(PEP2S, 0, "Reverse"),          TEXT_CASE(PEP2S, 1, "Normal"),
        TEXT_CASE(PEP2S, 2, ""),                 TEXT_CASE(PEPOutPanMode, 3, "Reverse"),
        TEXT_CASE(PEPOutPanMode, 4, ""),         TEXT_CASE(PEPFXMODE, 2, "Use Another Layer FX"),
        TEXT_CASE(PEPFXMODE, 3, ""),             TEXT_CASE(PEPLFOShape, 0, "None"),
        TEXT_CASE(PEPLFOShape, 29, "Smp+Hold"),  TEXT_CASE(PEPLFOShape, 30, ""),
        TEXT_CASE(PEPLFOShape, 39, ""),          TEXT_CASE(PEPLFOShape, 40, "3 Step"),
        TEXT_CASE(PEPLFOShape, 52, ""),          TEXT_CASE(PEPLFOShape, 57, ""),
        TEXT_CASE(PEPLFOShape, 58, "12  Step"),  TEXT_CASE(PEPLFOShape, 59, "+ 12 Step"),
        TEXT_CASE(PEPLFOShape, 60, ""),          TEXT_CASE(PEPFunFun, 0, "None"),
        TEXT_CASE(PEPFunFun, 7, ""),             TEXT_CASE(PEPFunFun, 6, "(a + 2b) / 3"),
        TEXT_CASE(PEPFunFun, 60, ""),            TEXT_CASE(PEPFunFun, 70, "a * (1-b)"),
        TEXT_CASE(PEPFunFun, 71, ""),
    });
}

// The value counts quarter turns, so 2 is 180 and 3 is 270, and anything outside 0 to 3 is empty.
// The second argument chooses between "deg" and the degree sign.
TEST(LayerValueTexts, LfoPhaseFollowsThePlatformTexts)
{
    EXPECT_EQ(PEPLFOPhase(2, true), "180 deg");
    // The escaped bytes are the degree sign in UTF-8, so the expected text does not depend on the
    // encoding of the source.
    EXPECT_EQ(PEPLFOPhase(2, false), "180 \xC2\xB0");
    EXPECT_EQ(PEPLFOPhase(0, false), "0 \xC2\xB0");
    EXPECT_EQ(PEPLFOPhase(4, true), "");
    EXPECT_EQ(PEPLFOPhase(4, false), "");
    EXPECT_EQ(PEPLFOPhase(-1, true), "");
    // Without a second argument the function follows this global flag. It is shared by the whole
    // test program, so its value is kept here and put back at the end; otherwise later tests would
    // depend on the order of running.
    const bool saved = MacModule::MACX;
    MacModule::MACX = true;
    EXPECT_EQ(PEPLFOPhase(3), "270 deg");
    // Flipping the flag between two calls shows that it is read at each call, not remembered from
    // the first.
    MacModule::MACX = false;
    EXPECT_EQ(PEPLFOPhase(3), "270 \xC2\xB0");
    MacModule::MACX = saved;
}
