// Setup, arpeggiator, riff and pad value texts and the setup EQ and compressor scales.
#include "tables/SetupEqCompTexts.h"
#include "tables/SetupValueTexts.h"
#include "TextCases.h"

using namespace Mtn_Labels_Module;

TEST(SetupValueTexts, ListsStartAndEndWhereTheirNamesDo)
{
    expectTexts({
        TEXT_CASE(SEP_ArpBeat, 0, "Quarter Notes"), TEXT_CASE(SEP_ArpBeat, 6, "32nd Triplets"),
        TEXT_CASE(SEP_ArpBeat, 7, ""),              TEXT_CASE(SEP_ArpBeat, -1, ""),
        TEXT_CASE(SEP_ArpLimit, 0, "Stop"),         TEXT_CASE(SEP_ArpLimit, 6, "Float Bipolar"),
        TEXT_CASE(SEP_ArpLimit, 7, ""),             TEXT_CASE(SEP_ArpLatch, 0, "Keys"),
        TEXT_CASE(SEP_ArpLatch, 9, "1NoteAutoHi"),  TEXT_CASE(SEP_ArpLatch, 10, ""),
        TEXT_CASE(SEP_ArpOrder, 0, "Played"),       TEXT_CASE(SEP_ArpOrder, 8, "Simultaneous"),
        TEXT_CASE(SEP_ArpOrder, 9, ""),             TEXT_CASE(SEP_ArpVel, 0, "First"),
        TEXT_CASE(SEP_ArpVel, 23, "MissNotes9"),    TEXT_CASE(SEP_ArpVel, 24, ""),
        TEXT_CASE(SEP_BankMode, 0, "---"),          TEXT_CASE(SEP_BankMode, 4, "Ostra"),
        TEXT_CASE(SEP_BankMode, 5, ""),             TEXT_CASE(SEP_RSyncType, 0, "NONE"),
        TEXT_CASE(SEP_RSyncType, 10, "Stop Wait"),  TEXT_CASE(SEP_RSyncType, 11, ""),
        TEXT_CASE(SEP_NoteMap, 0, "OFF"),           TEXT_CASE(SEP_NoteMap, 12, "Constant"),
        TEXT_CASE(SEP_NoteMap, 13, ""),             TEXT_CASE(SEP_VelCurve, 0, ""),
        TEXT_CASE(SEP_VelCurve, 1, "Linear"),       TEXT_CASE(SEP_VelCurve, 9, "Rvrs Crossfade"),
        TEXT_CASE(SEP_VelCurve, 10, ""),            TEXT_CASE(SEP_Estate, -1, "NONE"),
        TEXT_CASE(SEP_Estate, 0, "OFF"),            TEXT_CASE(SEP_Estate, 1, "ON"),
        TEXT_CASE(SEP_Estate, 2, ""),               TEXT_CASE(SEP_Estate, -2, ""),
        TEXT_CASE(SEP_RibNum, 1, "Three Sections"), TEXT_CASE(SEP_RibNum, 2, ""),
        TEXT_CASE(SEP_RibSec, 1, "Relative"),       TEXT_CASE(SEP_RibSec, 2, ""),
        TEXT_CASE(SEP_SWType, 1, "Toggled"),        TEXT_CASE(SEP_SWType, 2, ""),
        TEXT_CASE(PEPFXOUT, 0, "Auto"),             TEXT_CASE(PEPFXOUT, 2, "B"),
        TEXT_CASE(PEPFXOUT, 3, ""),                 TEXT_CASE(SEP_FXChnRT, 2, "PRE"),
        TEXT_CASE(SEP_FXChnRT, 3, ""),              TEXT_CASE(SEP_DrumPadMode, 0, "---"),
        TEXT_CASE(SEP_DrumPadMode, 4, "Riff"),      TEXT_CASE(SEP_DrumPadMode, 5, ""),
        TEXT_CASE(SEP_Status, 0, ""),               TEXT_CASE(SEP_Status, 1, "Muted"),
        TEXT_CASE(SEP_Status, 2, "Active"),         TEXT_CASE(SEP_Status, 3, ""),
        TEXT_CASE(SEP_Status, 4, ""),               TEXT_CASE(SEP_Status, 5, "Solo + Muted"),
        TEXT_CASE(SEP_Status, 6, "Solo"),           TEXT_CASE(SEP_Status, 7, ""),
    });
}

TEST(SetupValueTexts, RulesWithCatchAllsAndNumbers)
{
    expectTexts({
        TEXT_CASE(SEP_ArpSync, 0, "Not In Sync"), TEXT_CASE(SEP_ArpSync, 1, "Sync Mode"),
        TEXT_CASE(SEP_ArpSync, -1, "Sync Mode"),  TEXT_CASE(SEP_ArpSync, 5, "Sync Mode"),
        TEXT_CASE(SEP_RTempo, -2, "SEQUENCE"),    TEXT_CASE(SEP_RTempo, -1, "MULTI"),
        TEXT_CASE(SEP_RTempo, 0, "EXTERNAL"),     TEXT_CASE(SEP_RTempo, 1, "BPM"),
        TEXT_CASE(SEP_RTempo, 250, "BPM"),        TEXT_CASE(SEP_RTempo, -3, "BPM"),
        TEXT_CASE(SEP_EnEx, 0, "----"),           TEXT_CASE(SEP_EnEx, 1, "0"),
        TEXT_CASE(SEP_EnEx, -1, "-2"),            TEXT_CASE(SEP_RSrcTrack, -1, "ALL"),
        TEXT_CASE(SEP_RSrcTrack, 0, "1"),         TEXT_CASE(SEP_RSrcTrack, 127, "128"),
        TEXT_CASE(SEP_BMP, 120, "120 bpm"),       TEXT_CASE(SEP_ArpBeatsNew, 16, "1/16"),
        TEXT_CASE(SEP_PadParam, -1, "NONE"),      TEXT_CASE(SEP_PadParam, 0, "Param 0"),
        TEXT_CASE(SEP_PadParam, 1, "Env Control"), TEXT_CASE(SEP_PadParam, 2, "Param 2"),
        TEXT_CASE(SEP_PadParam, 23, "Crash Ride\xC3\xA9HH Lyr Vol"),
        TEXT_CASE(SEP_PadParam, 64, "Sustain"),   TEXT_CASE(SEP_PadParam, 66, "Sostenuto"),
        TEXT_CASE(SEP_PadParam, -2, "Param -2"),
    });
}

TEST(SetupValueTexts, NumberedGroupsOfSixteen)
{
    expectTexts({
        TEXT_CASE(SEP_RSyncZone, 0, "First Available"), TEXT_CASE(SEP_RSyncZone, 1, "Riff 1"),
        TEXT_CASE(SEP_RSyncZone, 16, "Riff 16"),        TEXT_CASE(SEP_RSyncZone, 17, "Main Seq."),
        TEXT_CASE(SEP_RSyncZone, 18, "Arp 1"),          TEXT_CASE(SEP_RSyncZone, 33, "Arp 16"),
        TEXT_CASE(SEP_RSyncZone, 34, "First Riff Avl"), TEXT_CASE(SEP_RSyncZone, 35, "First Arp Avl"),
        TEXT_CASE(SEP_RSyncZone, 36, ""),               TEXT_CASE(SEP_RSyncZone, -1, ""),
        TEXT_CASE(SEP_InpCh, -1, "None"),               TEXT_CASE(SEP_InpCh, 0, "None"),
        TEXT_CASE(SEP_InpCh, 1, "1 Local + MIDI"),      TEXT_CASE(SEP_InpCh, 16, "16 Local + MIDI"),
        TEXT_CASE(SEP_InpCh, 17, "1 MIDI"),             TEXT_CASE(SEP_InpCh, 32, "16 MIDI"),
        TEXT_CASE(SEP_InpCh, 33, "Any Local + MIDI"),   TEXT_CASE(SEP_InpCh, 34, "Any MIDI"),
        TEXT_CASE(SEP_InpCh, 35, ""),                   TEXT_CASE(SEP_InpCh, -2, ""),
        TEXT_CASE(SEP_PadControl, 0, "Switches"),       TEXT_CASE(SEP_PadControl, 1, "Arp Zone 1"),
        TEXT_CASE(SEP_PadControl, 16, "Arp Zone 16"),   TEXT_CASE(SEP_PadControl, 17, "CC Seq Zone 1"),
        TEXT_CASE(SEP_PadControl, 32, "CC Seq Zone 16"), TEXT_CASE(SEP_PadControl, 33, ""),
        TEXT_CASE(SEP_PadControl, -1, ""),
    });
}

TEST(SetupEqCompTexts, FrequencyScaleAndItsLowTable)
{
    expectTexts({
        TEXT_CASE(SCE_25088_Frq, 57, "440 Hz"),   TEXT_CASE(SCE_25088_Frq, 0, "16 Hz"),
        TEXT_CASE(SCE_25088_Frq, 4, "21 Hz"),     TEXT_CASE(SCE_25088_Frq, 48, "262 Hz"),
        TEXT_CASE(SCE_25088_Frq, 96, "4186 Hz"),  TEXT_CASE(SCE_25088_Frq, 127, "25088 Hz"),
        TEXT_CASE(SCE_25088_Frq, -1, "15 Hz"),    TEXT_CASE(SCE_25088_Frq, -2, "14 Hz"),
        TEXT_CASE(SCE_25088_Frq, -3, "13 Hz"),    TEXT_CASE(SCE_25088_Frq, -4, "13 Hz"),
        TEXT_CASE(SCE_25088_Frq, -5, "12 Hz"),    TEXT_CASE(SCE_25088_Frq, -6, "11 Hz"),
        TEXT_CASE(SCE_25088_Frq, -7, "11 Hz"),    TEXT_CASE(SCE_25088_Frq, -8, "10 Hz"),
        TEXT_CASE(SCE_25088_Frq, -9, "9 Hz"),     TEXT_CASE(SCE_25088_Frq, -10, "9 Hz"),
        TEXT_CASE(SCE_25088_Frq, -11, "8 Hz"),    TEXT_CASE(SCE_25088_Frq, -28, "8 Hz"),
        TEXT_CASE(SCE_25088_Frq, -29, "0 Hz"),    TEXT_CASE(SCE_25088_Frq, 128, "0 Hz"),
    });
}

TEST(SetupEqCompTexts, WidthTimeAndRatioBandEdges)
{
    expectTexts({
        TEXT_CASE(SCE_EQWidth, 0, "0.010"),    TEXT_CASE(SCE_EQWidth, 1, "0.010"),
        TEXT_CASE(SCE_EQWidth, 5, "0.015"),    TEXT_CASE(SCE_EQWidth, 6, "0.015"),
        TEXT_CASE(SCE_EQWidth, 24, "0.048"),   TEXT_CASE(SCE_EQWidth, 25, "0.050"),
        TEXT_CASE(SCE_EQWidth, 26, "0.055"),   TEXT_CASE(SCE_EQWidth, 34, "0.095"),
        TEXT_CASE(SCE_EQWidth, 35, "0.100"),   TEXT_CASE(SCE_EQWidth, 44, "0.190"),
        TEXT_CASE(SCE_EQWidth, 45, "0.200"),   TEXT_CASE(SCE_EQWidth, 59, "0.480"),
        TEXT_CASE(SCE_EQWidth, 60, "0.500"),   TEXT_CASE(SCE_EQWidth, 151, "5.050"),
        TEXT_CASE(SCE_EQWidth, 152, ""),       TEXT_CASE(SCE_EQWidth, -1, ""),
        TEXT_CASE(SCE_228ms, 0, "0.0 mS"),     TEXT_CASE(SCE_228ms, 99, "9.9 mS"),
        TEXT_CASE(SCE_228ms, 100, "10.0 mS"),  TEXT_CASE(SCE_228ms, 101, "11.0 mS"),
        TEXT_CASE(SCE_228ms, 189, "99.0 mS"),  TEXT_CASE(SCE_228ms, 190, "100.0 mS"),
        TEXT_CASE(SCE_228ms, 191, "102.0 mS"), TEXT_CASE(SCE_228ms, 254, "228.0 mS"),
        TEXT_CASE(SCE_228ms, 255, "230.0 mS"), TEXT_CASE(SCE_228ms, 256, ""),
        TEXT_CASE(SCE_228ms, -1, ""),          TEXT_CASE(SCE_3000ms, 0, "0 mS"),
        TEXT_CASE(SCE_3000ms, 59, "59 mS"),    TEXT_CASE(SCE_3000ms, 60, "60 mS"),
        TEXT_CASE(SCE_3000ms, 61, "62 mS"),    TEXT_CASE(SCE_3000ms, 104, "148 mS"),
        TEXT_CASE(SCE_3000ms, 105, "150 mS"),  TEXT_CASE(SCE_3000ms, 174, "495 mS"),
        TEXT_CASE(SCE_3000ms, 175, "500 mS"),  TEXT_CASE(SCE_3000ms, 224, "990 mS"),
        TEXT_CASE(SCE_3000ms, 225, "1000 mS"), TEXT_CASE(SCE_3000ms, 244, "1950 mS"),
        TEXT_CASE(SCE_3000ms, 245, "2000 mS"), TEXT_CASE(SCE_3000ms, 255, "3000 mS"),
        TEXT_CASE(SCE_3000ms, 256, ""),        TEXT_CASE(SCE_3000ms, -1, ""),
        TEXT_CASE(SCE_EQRatio, 0, "1.0:1"),    TEXT_CASE(SCE_EQRatio, 39, "4.9:1"),
        TEXT_CASE(SCE_EQRatio, 40, "5.0:1"),   TEXT_CASE(SCE_EQRatio, 41, "5.2:1"),
        TEXT_CASE(SCE_EQRatio, 64, "9.8:1"),   TEXT_CASE(SCE_EQRatio, 65, "10.0:1"),
        TEXT_CASE(SCE_EQRatio, 84, "19.5:1"),  TEXT_CASE(SCE_EQRatio, 85, "20.0:1"),
        TEXT_CASE(SCE_EQRatio, 86, "30.0:1"),  TEXT_CASE(SCE_EQRatio, 87, "50.0:1"),
        TEXT_CASE(SCE_EQRatio, 88, "100.0:1"), TEXT_CASE(SCE_EQRatio, 89, "INF"),
        TEXT_CASE(SCE_EQRatio, 90, ""),        TEXT_CASE(SCE_EQRatio, -1, ""),
    });
}
