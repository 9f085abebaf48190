// The organ parameters' value texts, formula texts, value menus and the vibrato/chorus
// selector's controller form, against the instrument's own examples.
#include "tables/OrganValueTexts.h"

#include <gtest/gtest.h>

using namespace Zuv_Module;

namespace {

// One row: the kind selects the text rule, the value goes through it, and the text must match to
// the last blank.
struct Case {
    int64_t kind, value;
    const char* text;
};

// Several kinds look alike but differ in detail. Kind 1 counts in steps of 0.2 dB and puts a blank
// after the minus, so -120 is "- 24.0 dB"; kind 16 counts in tenths without that blank, so -120 is
// "-12.0 dB". Kind 24 follows (value - 192) / 2: 173 gives -9.5, 192 reads "0 dB" and 193 has no
// text. Kind 20 is (value + 1) * 0.005 without its sign, so -3 gives "0.010 s".
constexpr Case kCases[] = {
    {0, 37, "37"},          {1, -120, "- 24.0 dB"},   {1, -1, "- 0.2 dB"},       {1, 0, "0.0 dB"},
    {1, 5, "1.0 dB"},       {2, 57, "440 Hz"},        {3, -64, "-128 ST"},       {3, 5, "10 ST"},
    {4, 0, "-96 dB"},       {4, 64, "-47 dB"},        {4, 124, "-2 dB"},         {4, 125, "0 dB"},
    {4, 127, "0 dB"},       {5, 0, "None"},           {5, 5, "Type R"},          {5, 6, ""},
    {6, 0, "Slow"},         {6, 1, "Fast"},           {7, 0, "Vib 1"},           {7, 2, "Vib 3"},
    {7, 3, "Chr 1"},        {7, 5, "Chr 3"},          {7, 6, ""},                {8, -12, "-12 dB"},
    {9, 2, "Sostenuto"},    {10, -12, "-12 ST"},      {11, 1, "Quelm's"},        {12, 3, "Junky"},
    {13, 1, "Loud"},        {14, 0, "Low"},           {15, 100, "100 %"},        {16, -120, "-12.0 dB"},
    {16, 0, "0.0 dB"},      {16, 240, "24.0 dB"},     {17, 0, "0.01 s"},         {17, 1, "0.02 s"},
    {17, 2, "0.02 s"},      {17, 3, "0.04 s"},        {17, 100, "1.98 s"},       {17, 255, "5.08 s"},     {17, -5, "0.12 s"},       {20, -3, "0.010 s"},
    {18, 0, " None"},       {18, 5, " DrawBar  5"},   {20, 0, "0.005 s"},        {20, 255, "1.280 s"},
    {21, 2, "Perc Hard"},   {22, 1, "LIVE"},          {23, 1, "0 - 8"},          {24, 0, "-96.0 dB"},
    {24, 172, "-10.0 dB"},  {24, 173, "-9.5 dB"},     {24, 174, "-9.0 dB"},      {24, 191, "-0.5 dB"},
    {24, 192, "0 dB"},      {24, 193, ""},            {25, 3, ""},               {26, 0, "OFF"},
    {26, 7, "ON"},          {19, 1, ""},              {27, 1, ""},               {-1, 1, ""},
};

} // namespace

TEST(OrganValueTexts, EveryKindReadsAsTheInstrumentShowsIt)
{
    for (const Case& c : kCases)
        EXPECT_EQ(Let_Zuv_Label(c.kind, c.value), c.text) << "kind " << c.kind << " value " << c.value;
}

TEST(OrganValueTexts, FrequencySteps)
{
    EXPECT_EQ(Zuv_25088_Frq(0), "16 Hz");
    EXPECT_EQ(Zuv_25088_Frq(9), "28 Hz"); // 27.5 rounds up
    // Twelve steps double the frequency: 115 is an octave below 127, and 12544 is half of 25088.
    EXPECT_EQ(Zuv_25088_Frq(115), "12544 Hz");
    EXPECT_EQ(Zuv_25088_Frq(127), "25088 Hz");
    // Outside 0 to 127 the result is "0 Hz", not an empty text.
    EXPECT_EQ(Zuv_25088_Frq(128), "0 Hz");
    EXPECT_EQ(Zuv_25088_Frq(-1), "0 Hz");
}

TEST(OrganValueTexts, VibratoChorusSelectorRoundTripsAndBandEdges)
{
    // Each selector position must be sent as a controller value that lies inside its own band, or
    // reading it back would give another position.
    for (int64_t s = 0; s <= 5; ++s)
        EXPECT_EQ(VibChorSelect_get(VibChorSelect_set(s)), s);
    // The pairs fix both sides of each band change: 0 to 21 is position 0, the next four bands are
    // 21 values wide, and position 5 starts at 106. Values outside the controller range, such as
    // 128 and -1, fall back to 0.
    const std::pair<int64_t, int64_t> edges[] = {{21, 0}, {22, 1}, {42, 1}, {43, 2}, {63, 2}, {64, 3},
                                                 {84, 3}, {85, 4}, {105, 4}, {106, 5}, {128, 0}, {-1, 0}};
    for (auto [v, s] : edges)
        EXPECT_EQ(VibChorSelect_get(v), s) << v;
    EXPECT_EQ(VibChorSelect_set(6), 0);
}

TEST(OrganValueTexts, ValueMenuListsEveryValueByItsTextWithItsValueAsNumber)
{
    const MenuTree::Node maps = organValueMenu(11, 0, 3);
    // Fatal, because the loop below indexes four children.
    ASSERT_EQ(maps.children.size(), 4u);
    const char* names[] = {"Equal", "Quelm's", "Dribo's", "Yarth's"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(maps.children[std::size_t(i)].caption, names[i]);
        // The tag carries the value itself. It equals the index here only because the range starts
        // at 0.
        EXPECT_EQ(maps.children[std::size_t(i)].tag, i);
    }
    // Values without a text are offered too (the drawbars), and an empty range offers nothing.
    EXPECT_EQ(organValueMenu(25, 0, 8).children.size(), 9u);
    EXPECT_TRUE(organValueMenu(6, 1, 0).children.empty());
}
