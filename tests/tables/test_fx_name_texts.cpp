// FX names, linear scales, room types, the side-chain width table and beat twelfths.
#include "tables/FXNameTexts.h"
#include "TextCases.h"

using namespace FX_Fun_Module;

// These scales multiply the value by one fixed step and print it with fixed decimals and a unit.
// FXF_D500mS uses 4 per step, so 3 gives "12 mS" and -2 gives "-8 mS". FXF_CompRatioM adds an
// offset as well: 1.0 plus 0.2 per step, so 49 gives 10.8.
TEST(FXNameTexts, NumbersAndLinearScales)
{
    // Several texts depart from plain number formatting, and a common formatter would lose that.
    // FXF_RoomSize4m drops the sign, so 3 and -3 read alike. FXF_RoomSize16m pads with a zero from
    // 45 on ("09.0 M") while 44 stays "8.8 M", and it is empty at -1 and 201. FXF_BMP replaces 0
    // with a word.
    expectTexts({
        TEXT_CASE(FXF_DB, -3, "-3 dB"),             TEXT_CASE(FXF_Scale1X, 4, "4 X"),
        TEXT_CASE(FXF_PerCent, 50, "50%"),          TEXT_CASE(FXF_WetDry, 0, "0% Wet"),
        TEXT_CASE(FXF_CT01_1, -7, "-7 ct"),         TEXT_CASE(FXF_D500mS, 3, "12 mS"),
        TEXT_CASE(FXF_D500mS, -2, "-8 mS"),         TEXT_CASE(FXF_D5000mS, 5, "100 mS"),
        TEXT_CASE(FXF_BMP, 120, "120 bpm"),         TEXT_CASE(FXF_BMP, 0, "Sync"),
        TEXT_CASE(FXF_RoomSize4m, 3, "0.15 M"),     TEXT_CASE(FXF_RoomSize4m, -3, "0.15 M"),
        TEXT_CASE(FXF_ScaleBy2X, 50, "1.00 X"),     TEXT_CASE(FXF_ScaleBy5X, 3, "0.15 X"),
        TEXT_CASE(FXF_25mS, 25, "2.5 mS"),          TEXT_CASE(FXF_RoomSize16m, 0, "0.0 M"),
        TEXT_CASE(FXF_RoomSize16m, 44, "8.8 M"),    TEXT_CASE(FXF_RoomSize16m, 45, "09.0 M"),
        TEXT_CASE(FXF_RoomSize16m, 49, "09.8 M"),   TEXT_CASE(FXF_RoomSize16m, 200, "40.0 M"),
        TEXT_CASE(FXF_RoomSize16m, 201, ""),        TEXT_CASE(FXF_RoomSize16m, -1, ""),
        TEXT_CASE(FXF_CompRatioM, 0, "1.0:1"),      TEXT_CASE(FXF_CompRatioM, 49, "10.8:1"),
        TEXT_CASE(FXF_CompRatioM, 50, "11.0:1"),    TEXT_CASE(FXF_CompRatioM, -1, "00.8:1"),
        TEXT_CASE(FXF_Scale01X, -5, "-0.05 X"),     TEXT_CASE(FXF_Scale01X, 5, "0.05 X"),
        TEXT_CASE(FXF_510Hz, -50, "-1.00 Hz"),      TEXT_CASE(FXF_1020ct, 25, "1.00 Ct"),
        TEXT_CASE(FXF_D20mS, -1, "-0.2 mS"),        TEXT_CASE(FXF_Phase360, -120, "-180.0 deg"),
        TEXT_CASE(FXF_180deg, 1, "1.5 deg"),        TEXT_CASE(FXF_Phase360A, 60, "180.0 deg"),
        TEXT_CASE(FXF_Phase360A, -1, "-3.0 deg"),
    });
}

// A value picks a name by position, and a position past the list gives an empty text. FXF_OffOn is
// the exception: -1 and 2 both read "ON", so it tests for non-zero and has no end. FXF_LFOShape
// has no name at 0, so its list starts at 1.
TEST(FXNameTexts, FixedNameLists)
{
    // FXF_RevEnv packs three choices into one number: 9 times the direction, plus 3 times (R - 1),
    // plus (S - 1). So 5 is 0 + 3 + 2, "FWD R2S3", and 26 is 18 + 6 + 2, "REV R3S3", the last of
    // 27 names.
    expectTexts({
        TEXT_CASE(FXF_OffOn, 0, "OFF"),         TEXT_CASE(FXF_OffOn, -1, "ON"),
        TEXT_CASE(FXF_OffOn, 2, "ON"),          TEXT_CASE(FXF_LFOCfg, 2, "Link 2 Tab"),
        TEXT_CASE(FXF_LFOCfg, 3, ""),           TEXT_CASE(FXF_GateSC, 3, "(L-R)/2"),
        TEXT_CASE(FXF_GateSC, 4, ""),           TEXT_CASE(FXF_LFOMode, 0, "Flange"),
        TEXT_CASE(FXF_LFOMode, 4, ""),          TEXT_CASE(FXF_DlySel, 4, "D"),
        TEXT_CASE(FXF_DlySel, 5, ""),           TEXT_CASE(FXF_LFOShape, 0, ""),
        TEXT_CASE(FXF_LFOShape, 1, "Sine"),     TEXT_CASE(FXF_LFOShape, 6, "Expon"),
        TEXT_CASE(FXF_LFOShape, 7, ""),         TEXT_CASE(FXF_CabPst, 7, "Hot 12"),
        TEXT_CASE(FXF_CabPst, 8, ""),           TEXT_CASE(FXF_FiltType, 3, "Notch"),
        TEXT_CASE(FXF_FiltType, -1, ""),        TEXT_CASE(FXF_VibChor, 0, "V 1"),
        TEXT_CASE(FXF_VibChor, 2, "V 3"),       TEXT_CASE(FXF_VibChor, 3, "C 1"),
        TEXT_CASE(FXF_VibChor, 5, "C 3"),       TEXT_CASE(FXF_VibChor, 6, ""),
        TEXT_CASE(FXF_RevEnv, 0, "FWD R1S1"),   TEXT_CASE(FXF_RevEnv, 5, "FWD R2S3"),
        TEXT_CASE(FXF_RevEnv, 8, "FWD R3S3"),   TEXT_CASE(FXF_RevEnv, 9, "SYM R1S1"),
        TEXT_CASE(FXF_RevEnv, 18, "REV R1S1"),  TEXT_CASE(FXF_RevEnv, 26, "REV R3S3"),
        TEXT_CASE(FXF_RevEnv, 27, ""),          TEXT_CASE(FXF_RevEnv, -1, ""),
    });
}

// The number shown is the value minus the first value of its group, plus one. In FXF_BoothGate the
// halls start at 11, so 13 gives 13 - 11 + 1, "Hall 3".
TEST(FXNameTexts, RoomTypesCountEachGroupFromOne)
{
    // The four lists cut the same numbers differently, so a value means nothing without its
    // function: 16 is "Delay" in three of them but "Large 2" in FXF_BoothLarge. The lone chamber
    // of FXF_BoothGate has no number but keeps its trailing blank.
    expectTexts({
        TEXT_CASE(FXF_BoothGate, 0, "Booth 1"),    TEXT_CASE(FXF_BoothGate, 2, "Booth 3"),
        TEXT_CASE(FXF_BoothGate, 3, "Gate 1"),     TEXT_CASE(FXF_BoothGate, 4, "Gate 2"),
        TEXT_CASE(FXF_BoothGate, 5, "Room 1"),     TEXT_CASE(FXF_BoothGate, 7, "Room 3"),
        TEXT_CASE(FXF_BoothGate, 8, "Chamber "),   TEXT_CASE(FXF_BoothGate, 9, "Plate 1"),
        TEXT_CASE(FXF_BoothGate, 11, "Hall 1"),    TEXT_CASE(FXF_BoothGate, 13, "Hall 3"),
        TEXT_CASE(FXF_BoothGate, 14, "Large 1"),   TEXT_CASE(FXF_BoothGate, 15, "Large 2"),
        TEXT_CASE(FXF_BoothGate, 16, "Delay"),     TEXT_CASE(FXF_BoothGate, 17, ""),
        TEXT_CASE(FXF_BoothLarge, 3, "Room 1"),    TEXT_CASE(FXF_BoothLarge, 6, "Chamber 1"),
        TEXT_CASE(FXF_BoothLarge, 14, "Hall 4"),   TEXT_CASE(FXF_BoothLarge, 18, "Large 4"),
        TEXT_CASE(FXF_BoothLarge, 16, "Large 2"),  TEXT_CASE(FXF_BoothLarge, 19, ""),
        TEXT_CASE(FXF_RoomDelay, 4, "Booth 5"),    TEXT_CASE(FXF_RoomDelay, 5, "Room 1"),
        TEXT_CASE(FXF_RoomDelay, 15, "Hall 4"),    TEXT_CASE(FXF_RoomDelay, 16, "Delay"),
        TEXT_CASE(FXF_RoomDelay, -1, ""),          TEXT_CASE(FXF_RoomDelay2, 7, "Chamber 2"),
        TEXT_CASE(FXF_RoomDelay2, 8, "Plate 1"),   TEXT_CASE(FXF_RoomDelay2, 9, "Hall 1"),
        TEXT_CASE(FXF_RoomDelay2, 13, "Hall 5"),   TEXT_CASE(FXF_RoomDelay2, 15, "Large 2"),
        TEXT_CASE(FXF_RoomDelay2, 16, "Delay"),    TEXT_CASE(FXF_RoomDelay2, 17, ""),
    });
}

// From 60 on the text is 0.500 plus 0.050 per step, so 200 gives 0.5 + 140 * 0.05 = 7.500. A
// negative value lands in the same rule and loses its sign: -1 gives 0.5 - 61 * 0.05 = -2.55,
// shown as "2.550".
TEST(FXNameTexts, SideChainWidthHasNoUpperEndAndTakesNegativesOnItsTopRule)
{
    // Both 0 and 1 read "0.010", so a text cannot be turned back into one value.
    expectTexts({
        TEXT_CASE(FXF_CmpSCMidW, 0, "0.010"),   TEXT_CASE(FXF_CmpSCMidW, 1, "0.010"),
        TEXT_CASE(FXF_CmpSCMidW, 3, "0.013"),   TEXT_CASE(FXF_CmpSCMidW, 24, "0.048"),
        TEXT_CASE(FXF_CmpSCMidW, 25, "0.050"),  TEXT_CASE(FXF_CmpSCMidW, 59, "0.480"),
        TEXT_CASE(FXF_CmpSCMidW, 60, "0.500"),  TEXT_CASE(FXF_CmpSCMidW, 61, "0.550"),
        TEXT_CASE(FXF_CmpSCMidW, 200, "7.500"), TEXT_CASE(FXF_CmpSCMidW, -1, "2.550"),
    });
}

// The value is split by 12 into whole beats and a remainder: 49 is 4 * 12 + 1, "4 1/12".
TEST(FXNameTexts, BeatTwelfths)
{
    // A whole beat count keeps the blank that would come before the fraction ("1 ", "10 "), but 0
    // is a bare "0". The last value with a text is 143, 11 * 12 + 11.
    expectTexts({
        TEXT_CASE(FXF_DphA, 0, "0"),       TEXT_CASE(FXF_DphA, 1, "1/12"),
        TEXT_CASE(FXF_DphA, 11, "11/12"),  TEXT_CASE(FXF_DphA, 12, "1 "),
        TEXT_CASE(FXF_DphA, 13, "1 1/12"), TEXT_CASE(FXF_DphA, 49, "4 1/12"),
        TEXT_CASE(FXF_DphA, 119, "9 11/12"), TEXT_CASE(FXF_DphA, 120, "10 "),
        TEXT_CASE(FXF_DphA, 143, "11 11/12"), TEXT_CASE(FXF_DphA, 144, ""),
        TEXT_CASE(FXF_DphA, -1, ""),
    });
}
