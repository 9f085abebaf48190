// Control-source names, physical-control names and FX modulation source names.
#include "tables/InfoPageBinding.h"

#include "tables/ControlSourceNames.h"
#include "tables/FXSourceNames.h"
#include "tables/Modul_Module.h"
#include "tables/PhysicalControlNames.h"
#include "model/VP_Module.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using infopagetest::describe;
using SourceNamesOfAChannel = infopagetest::InfoPageTest;

namespace {

// One expected lookup: a number and the exact text it must give. An empty text means that the
// lookup has no name for the number. The number is 64 bits wide and signed, so rows can also go
// below zero, as -3 does in the FX table.
struct Case {
    int64_t number;
    const char* text;
};

// Compares each row with the one before it and stops at the first pair out of order. Equal numbers
// fail too, so a pass also proves that no number has two rows.
template <std::size_t N>
bool ascending(const std::array<NumberNames::Row, N>& rows)
{
    // Starting at 1 keeps k - 1 in range and lets a table of no rows or one row pass.
    for (std::size_t k = 1; k < N; ++k)
        if (rows[k - 1].number >= rows[k].number)
            return false;
    return true;
}

} // namespace

TEST(ControlSourceNames, EdgesGapsAndFallbacks)
{
    // Rows sit on both sides of each change of rule: 127 and 128, 132 and 133, 251 and 252, 255
    // and 256. A number below 128 without a name becomes "MIDI " and at least two digits (2 gives
    // "MIDI 02"); from 133 to 251 and at 256 the bare number comes back.
    const Case cases[] = {
        {0, "OFF"},          {1, "Mod Wheel"},   {2, "MIDI 02"},      {3, "Knob 8"},       {9, "9 Knob 9"},
        {29, "29 Variation"}, {31, "MIDI 31"},   {32, "Chan St"},     {38, "MIDI 38"},     {63, "GRand2"},
        {64, "Sw.Pedal 1a"}, {84, "MIDI 84"},    {90, "90 Switch 9"}, {95, "MIDI 95"},     {96, "Note St"},
        {126, "Rel Stat"},   {127, "ON"},        {128, "-ON"},        {132, "GHiKey"},     {133, "133"},
        {251, "251"},        {252, "Roll Off"},  {254, "Slid.9+Sw. 9"}, {255, "Soft Pd+ MW"}, {256, "256"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VP_Module::get_ModControl(0, c.number, false), c.text) << c.number;
}

TEST(ControlSourceNames, TableRowsAndTheNumbersWithoutOne)
{
    EXPECT_TRUE(ascending(ControlSourceNames::kNames));
    // The 30 numbers below 128 that must take the MIDI fallback; the other 98 need a name of their
    // own. A row added to or removed from the table in this range has to be matched here.
    const std::set<int64_t> gaps{2,  5,  7,  8,  10, 15, 16, 19, 20, 30, 31, 38, 39, 40, 42, 65,
                                 68, 70, 74, 75, 76, 77, 78, 84, 88, 91, 92, 93, 94, 95};
    // The check compares two yes/no answers, so it fails both ways: a listed number that has
    // gained a name, and an unlisted one that has fallen back to "MIDI nn".
    for (int64_t n = 0; n < 128; ++n) {
        const std::string text = ControlSourceNames::name(n);
        EXPECT_EQ(text.rfind("MIDI ", 0) == 0, gaps.count(n) == 1) << n << " " << text;
    }
    for (int64_t n = 133; n <= 251; ++n)
        EXPECT_EQ(ControlSourceNames::name(n), std::to_string(n));
}

TEST_F(SourceNamesOfAChannel, ControlSourceNameIgnoresTheChannelWithTheFlagCleared)
{
    // Gives channel 3 a text for control 12, so the loop would show it if the description were
    // consulted. With the flag cleared, even 16 and -1 are accepted, though they throw when the
    // flag is set.
    describe(3, 12, "Cutoff");
    for (int64_t channel : {0, 3, 15, 16, -1})
        EXPECT_EQ(VP_Module::get_ModControl(channel, 12, false), "12 Slider 1");
}

TEST_F(SourceNamesOfAChannel, ControlSourceNameWithTheFlagAsksThePhysicalControlsFirst)
{
    // Three descriptions on one channel: the one for 12 must win over the built-in name, while
    // those for 1 and 96 must have no effect.
    describe(2, 12, "Cutoff");
    describe(2, 1, "Vibrato");
    describe(2, 96, "Gate");
    EXPECT_EQ(VP_Module::get_ModControl(2, 12, true), "Cutoff");
    // Channel 0 has no description for 12, so the physical name answers, without the leading
    // number of the table's "12 Slider 1".
    EXPECT_EQ(VP_Module::get_ModControl(0, 12, true), "Slider 1");
    // The lookup has nothing for 21: the table's own name.
    EXPECT_EQ(VP_Module::get_ModControl(2, 21, true), "21 Ribbon Section");
    EXPECT_EQ(VP_Module::get_ModControl(2, 2, true), "MIDI 02");
    // 1 and 96 never reach the lookup.
    EXPECT_EQ(VP_Module::get_ModControl(2, 1, true), "Mod Wheel");
    EXPECT_EQ(VP_Module::get_ModControl(2, 96, true), "Note St");
}

TEST_F(SourceNamesOfAChannel, AStrayChannelOrAnUnfilledEntryFailsThePhysicalControlLookup)
{
    describe(4, 12, "Cutoff");
    // 16 and -1 lie just outside the channel range at either end. They fail by bounds, a different
    // exception from that of a valid channel whose entry is empty.
    EXPECT_THROW(VP_Module::get_ModControl(16, 12, true), platform::OutOfBoundsException);
    EXPECT_THROW(VP_Module::get_ModControl(-1, 12, true), platform::OutOfBoundsException);
    // Empties the whole entry, which is not the same as a control without a description: the
    // lookup then throws instead of falling back to "Slider 1".
    VP_Module::INFOVP[4].clear();
    EXPECT_THROW(VP_Module::get_ModControl(4, 12, true), platform::NilObjectException);
    // Without the physical-control lookup the plain name stands.
    EXPECT_EQ(VP_Module::get_ModControl(4, 12, false), "12 Slider 1");
    EXPECT_THROW(VP_Module::controlDescription(4, 12), platform::NilObjectException);
}

TEST(PhysicalControlNames, NamesOfTheControls)
{
    EXPECT_EQ(PhysicalControlNames::kNames.size(), 34u);
    // Names need not be unique (69 and 83 are both "Switch 4") nor follow number order (Knob 2 is
    // 73, Knob 3 is 72). Numbers without a physical control, such as 84, give an empty text here,
    // not a MIDI name.
    const Case cases[] = {
        {12, "Slider 1"}, {28, "Slider 9"}, {71, "Knob 1"},      {73, "Knob 2"},      {72, "Knob 3"},
        {3, "Knob 8"},    {9, "Knob 9"},    {80, "Switch 1"},    {85, "Switch 5"},    {89, "Switch 8"},
        {90, "Switch 9"}, {83, "Switch 4"}, {69, "Switch 4"},    {29, "Variation"},   {66, "Sw.Pedal 2a"},
        {11, "CC Pedal 1"}, {4, "CC Pedal 2"}, {0, ""},          {1, ""},             {96, ""},
        {254, ""},        {255, ""},        {84, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VP_Module::mod_Control_name_Hesta(c.number), c.text) << c.number;
}

TEST_F(SourceNamesOfAChannel, PhysicalControlLookupOfAChannel)
{
    // Traces the order of the lookup: the channel's description, then the physical name, then
    // "MIDI nn" for the listed numbers, and last an empty text. That empty answer for 21 is what
    // makes get_ModControl use its own table.
    describe(5, 12, "Cutoff");
    EXPECT_EQ(VP_Module::VP_get_ModControl_Hesta(5, 12), "Cutoff");
    EXPECT_EQ(VP_Module::VP_get_ModControl_Hesta(4, 12), "Slider 1");
    EXPECT_EQ(VP_Module::VP_get_ModControl_Hesta(4, 2), "MIDI 02");
    EXPECT_EQ(VP_Module::VP_get_ModControl_Hesta(4, 95), "MIDI 95");
    EXPECT_EQ(VP_Module::VP_get_ModControl_Hesta(4, 21), "");
    EXPECT_EQ(VP_Module::VP_get_ModControl_Hesta(4, 0), "");
    // Every MIDI-named number lacks a physical name, and the reverse.
    for (int64_t n : PhysicalControlNames::kMidiNamed)
        EXPECT_EQ(PhysicalControlNames::name(n), "") << n;
}

TEST(FXSourceNames, EdgesGapsAndFallbacks)
{
    EXPECT_TRUE(ascending(FXSourceNames::kNames));
    // Unlike the control sources, 133, 251 and 256 give an empty text here. The MIDI fallback also
    // covers negative numbers, with the sign before the padded digits: -3 gives "MIDI -03".
    // Several numbers may share a name, as 40 and 116 do.
    const Case cases[] = {
        {0, "OFF"},        {3, "MIDI 03"},    {10, "MIDI 10"},    {95, "MIDI 95"},     {127, "ON"},
        {128, "-ON"},      {132, "GHiKey"},   {133, ""},          {251, ""},           {252, "Roll Off"},
        {254, "Slider 9+Switch 9"}, {255, "Soft Pd+ MW"}, {256, ""}, {40, "FX LFO 2"}, {116, "FX LFO 2"},
        {42, "FX FUN 4"},  {119, "FX FUN 4"}, {111, "ASR 2"},     {113, "FUN 2"},      {82, "Switch 3"},
        {83, "Control H"}, {71, "MIDI 71"},   {-3, "MIDI -03"},   {64, "Sw. Pedal 1a"}, {41, "Data + Mpr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Modul_Module::get_FXModControl(c.number), c.text) << c.number;
}

TEST(FXSourceNames, EveryNumberFromZeroTo300HasItsNameOrItsFallback)
{
    // A full copy of the expected names, kept apart from the table under test so that a changed
    // row there shows up as a difference.
    const std::map<int64_t, std::string> named = {
        {0, "OFF"}, {1, "Mod Wheel"}, {2, "Breath"}, {4, "Foot"}, {5, "Port Time"},
        {6, "Data"}, {7, "Volume"}, {8, "Balance"}, {11, "CC Pedal 1"}, {12, "Slider 1"},
        {13, "Slider 2"}, {16, "Control A"}, {17, "Control B"}, {18, "Control C"}, {19, "Control D"},
        {21, "Ribbon Sect"}, {22, "Slider 3"}, {23, "Slider 4"}, {28, "Slider 9"}, {29, "Variation"},
        {32, "Chan St"}, {33, "MPress"}, {34, "BMPRESS"}, {35, "PWheel"}, {36, "Bi-Mw1"},
        {37, "AbsPw1"}, {38, "FX ASR 2"}, {39, "FX FUN 2"}, {40, "FX LFO 2"}, {41, "Data + Mpr"},
        {42, "FX FUN 4"}, {43, "Vol Ctl"}, {44, "Bal Ctl"}, {45, "Pan Ctl"}, {46, "Chan Cnt"},
        {47, "A Clk4"}, {48, "~AClk4"}, {49, "BClk4"}, {50, "~BCkl4"}, {51, "A CLk2"},
        {52, "~A Ckl2"}, {53, "BCkl2"}, {54, "~BCkl2"}, {55, "Tempo"}, {56, "AClock"},
        {57, "~A Clk"}, {58, "BClock"}, {59, "~ Bckl"}, {60, "GPhas1"}, {61, "GPhas2"},
        {62, "GRand1"}, {63, "GRand2"}, {64, "Sw. Pedal 1a"}, {65, "Port Sw"}, {66, "Sw. Pedal 2a"},
        {67, "Sw. Pedal 2b"}, {68, "Legato Sw"}, {69, "Switch 4"}, {80, "Control E"}, {81, "Control F"},
        {82, "Switch 3"}, {83, "Control H"}, {90, "Switch 9"}, {91, "FX Depth"}, {96, "Note St"},
        {97, "Key St"}, {98, "Key Num"}, {99, "BKeyNum"}, {100, "Attvel"}, {101, "InvAVel"},
        {102, "PPress"}, {103, "BPPress"}, {104, "RelVel"}, {105, "B-AVel"}, {106, "VTrig1"},
        {107, "VTrig2"}, {108, "RandV1"}, {109, "RandV2"}, {110, "FX ASR 1"}, {111, "ASR 2"},
        {112, "FX FUN 1"}, {113, "FUN 2"}, {114, "FX LFO 1"}, {115, "FX LFO 1 PH"}, {116, "FX LFO 2"},
        {117, "Data+MP"}, {118, "FX FUN 3"}, {119, "FX FUN 4"}, {120, "AMPENV"}, {121, "ENV2"},
        {122, "ENV3"}, {123, "Loop St"}, {124, "PB Rate"}, {125, "Atk State"}, {126, "Rel Stat"},
        {127, "ON"}, {128, "-ON"}, {129, "GKeyNum"}, {130, "GAttVel"}, {131, "GLowKey"},
        {132, "GHiKey"}, {252, "Roll Off"}, {253, "MPrs+MW"}, {254, "Slider 9+Switch 9"}, {255, "Soft Pd+ MW"},
    };
    // A map silently drops a repeated key, so the count catches a number entered twice above. It
    // stops the test before the loop compares against an incomplete list.
    ASSERT_EQ(named.size(), 105u);
    for (int64_t n = 0; n <= 300; ++n) {
        std::string expected;
        // For example, 5 is found and gives "Port Time", 9 is missing and gives "MIDI 09", and 200
        // is missing but not below 128, so the expected text stays empty.
        if (auto it = named.find(n); it != named.end())
            expected = it->second;
        else if (n < 128)
            expected = std::string("MIDI ") + (n < 10 ? "0" : "") + std::to_string(n);
        // Both functions must give the same text for each number, so a change to one alone fails
        // here.
        EXPECT_EQ(Modul_Module::get_FXModControl(n), expected) << n;
        EXPECT_EQ(Modul_Module::get_FXModControl_Vor(n), expected) << n;
    }
}

TEST(FXSourceNames, ValueListOffersOnlyNamedSources)
{
    int named = 0;
    for (int64_t n = 0; n <= 255; ++n)
        named += Modul_Module::get_FXModControl(n).empty() ? 0 : 1;
    // 128 numbers from 0 to 127, each with a name or a MIDI fallback, plus 5 from 128 to 132 and 4
    // from 252 to 255.
    EXPECT_EQ(named, 137);
}
