// The FM value texts at the edges of every rule.
#include "model/FMValueTexts.h"
#include "support/DecimalCommaNumbers.h"

#include <gtest/gtest.h>

namespace {

using FM_Module::FMValueText;
using Int = FM_Module::Int;

// The kind selects the rule and the value is what it turns into text.
struct Case {
    Int kind, value;
    const char* text;
};

// Every rule at its edges.
constexpr Case kEdges[] = {
    {0, 0, "0"},               {0, 99, "99"},              {0, -5, "-5"},
    {2, 0, "Ratio"},           {2, 1, "Fixed"},            {2, 5, "Fixed"},            {2, -1, "Fixed"},
    {3, 5, "0.50 Hz"},         {3, -100, "-10.00 Hz"},     {3, 100, "10.00 Hz"},       {3, 0, "0.00 Hz"},
    {5, 1, "1"},               {5, 32, "32"},
    {51, -96, "-96 dB"},       {51, 192, "192 dB"},
    {60, 0, "0 ct"},           {60, 123, "7200 ct"},       {60, -1, "-1 ct"},          {60, 127, "7200 ct"},
    {60, 21, "22 ct"},         {60, -123, "-7200 ct"},
    {70, -125, "-2.5 dB/key"}, {70, 125, "2.5 dB/key"},    {70, 0, "0 dB/key"},        {70, 1, "0.02 dB/key"},
    {71, -128, "-128 ST"},     {71, 127, "127 ST"},
    {101, 0, "Normal"},        {101, 2, "Alt Input"},      {101, 3, "3"},              {101, -1, "-1"},
    {106, 0, "A-1"},           {106, 1, "A#-1"},           {106, 2, "B-1"},            {106, 3, "C0"},
    {106, 14, "B0"},           {106, 15, "C1"},            {106, 60, "A4"},            {106, 127, "E10"},
    {108, 0, "-Linear"},       {108, 3, "+Linear"},        {108, 4, "4"},
    {130, 0, "Sine"},          {130, 2, "Triangle"},       {130, 3, "3"},
    {202, -100, "-200 ct"},    {202, 100, "0 ct"},
    {203, 0, "Off"},           {203, 1, "On"},             {203, -1, "On"},
    {208, 0, "Triangle"},      {208, 4, "Sine"},           {208, 5, "5"},
    {222, -1, "None"},         {222, -5, "None"},          {222, 0, "Layer 1"},        {222, 31, "Layer 32"},
    {303, 2, "***0 dB/key"},   {303, 0, "***-2 dB/key"},   {303, 127, "***125 dB/key"},
    {304, 0, ""},              {304, 199, ""},
    {312, 0, "Normal"},        {312, 1, "Reverse"},        {312, 2, "2"},
    {313, 0, "Fixed"},         {313, 2, "Auto"},           {313, 3, "3"},
    {314, 0, "1 DrmPan01"},    {314, 8, "11 DrmPan03"},    {314, 9, "9"},              {314, -1, "-1"},
    {315, 0, "Off"},           {315, 1, "Talm1"},          {315, 4, "Talm4"},
    {333, 0, "1 Hz"},          {333, 1, "1.023 Hz"},       {333, 10, "1.259 Hz"},      {333, 30, "1.995 Hz"},
    {333, 99, "9.772 Hz"},     {333, 110, "12.59 Hz"},     {333, 150, "31.62 Hz"},     {333, 299, "977.2 Hz"},
    {333, 300, "1000 Hz"},     {333, 399, "9772 Hz"},      {333, 400, "1000 Hz"},
    {355, 0, "-99"},           {355, 99, "0"},             {355, 198, "99"},
    {502, -100, "-100 ct"},    {502, 100, "100 ct"},
    {567, 1, "1 Mod Wheel"},
    {911, -127, "-127 dB"},    {911, 127, "127 dB"},
    {910, -7, "-7"},           {910, 7, "7"},              {317, 10, "10"},            {317, -3, "-3"},
    {9999, 42, "42"},
};

void expectEdges()
{
    // The last two arguments stay 0 here; kind 4 takes its fine ratio from the last one and is
    // tested separately below.
    for (const Case& c : kEdges)
        EXPECT_EQ(FMValueText(c.kind, c.value, 0, 0), c.text) << "kind " << c.kind << " value " << c.value;
}

TEST(FMValueTexts, EveryRuleAtItsEdges) { expectEdges(); }

// The texts are the editor's own: a decimal point whatever the system locale says (the
// application takes the user's locale at start-up).
TEST(FMValueTexts, EveryRuleKeepsTheDecimalPointUnderADecimalCommaLocale)
{
    testsupport::DecimalCommaNumbers comma;
    // Ends the test with the reason if the comma locale cannot be set, as the table would
    // otherwise pass without testing it.
    ASSERT_TRUE(comma.ready()) << comma.why();
    expectEdges();
}

TEST(FMValueTexts, RatioJoinsTheFineRatioGiven)
{
    // The fine value counts steps of 0.005, so 1 with 100 gives 1.500 and 63 with 199 gives
    // 63.995.
    EXPECT_EQ(FMValueText(4, 1, 0, 100), "1.500");
    EXPECT_EQ(FMValueText(4, 0, 0, 0), "0.000");
    EXPECT_EQ(FMValueText(4, 63, 0, 199), "63.995");
    EXPECT_EQ(FMValueText(4, 2, 0, 1), "2.005");
    // Padded to three digits because it is placed directly after the decimal point: a fine value
    // of 1 must read 005, or 2.005 would become 2.5.
    EXPECT_EQ(FM_Module::fineRatioText(0), "000");
    EXPECT_EQ(FM_Module::fineRatioText(199), "995");
}

TEST(FMValueTexts, StepTableAndNumbers)
{
    // The table holds thousandths for one decade in 100 steps, so entry 1 is 1023, shown as 1.023
    // Hz by kind 333. It ends at 9772, one step before ten times the start.
    EXPECT_EQ(FM_Module::char_fm_fixed_freqs(0), 1000);
    EXPECT_EQ(FM_Module::char_fm_fixed_freqs(1), 1023);
    EXPECT_EQ(FM_Module::char_fm_fixed_freqs(2), 1047);
    EXPECT_EQ(FM_Module::char_fm_fixed_freqs(99), 9772);
    // An index just outside 0 to 99 gives 0 and does not read past the table.
    EXPECT_EQ(FM_Module::char_fm_fixed_freqs(100), 0);
    EXPECT_EQ(FM_Module::char_fm_fixed_freqs(-1), 0);
    // Zeros at the end and a point with nothing after it are dropped, so 1.0 reads 1. Kind 3
    // differs and keeps two decimals, as in 0.50 Hz.
    EXPECT_EQ(FM_Module::shortRealText(1.0), "1");
    EXPECT_EQ(FM_Module::shortRealText(-2.5), "-2.5");
    EXPECT_EQ(FM_Module::shortRealText(1000.0), "1000");
    EXPECT_EQ(FM_Module::shortRealText(1.023), "1.023");
}

} // namespace
