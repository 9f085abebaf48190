// The master label table, its audio page and named lists, and the value menu's items.
#include "model/MasterValueTexts.h"

#include <gtest/gtest.h>

using namespace Mtn_MIDI_MODE_Module;
using namespace Mtn_Labels_Module;

namespace {

// One table row: the first number picks the label rule, the second is the value put through it,
// and the last is the exact text wanted, blanks included. Both table tests below use it, each with
// its own function.
struct MasterCase {
    int64_t code;
    int64_t value;
    const char* expected;
};

} // namespace

TEST(MasterValueTexts, LabelTableRows)
{
    // The rows step past the list ends on purpose, because the rules differ there. Code 206 with 2
    // gives an empty text, 240 with 9 gives the number itself, and 231 with 5 falls back to "No".
    // Merging these fallbacks would break at least one row. Code 226 pads to two digits and drops
    // the sign, so 5 and -5 both read "05", and code 245 halves its value, so 64 reads "32".
    const MasterCase cases[] = {
        {3, 0, "None"},           {3, 1, "Flat"},           {202, 0, "1"},
        {203, -128, "-128 ST"},   {201, 7, "USB+MIDI+LOCAL"}, {204, 10, "GM Receive"},
        {205, 7, "Hardest"},      {206, 0, "Off"},          {206, 1, "On"},
        {206, 2, ""},             {208, 0, ""},             {208, 3, "MULTI"},
        {210, 1, "Ostra"},        {211, 0, ""},             {211, 3, "Ctl 0/32"},
        {212, 0, "None"},         {212, 16, "Chn: 16"},     {214, 9, "MUTED"},
        {218, 5, "5 TP40Lv1"},    {219, 120, "120 bpm"},    {221, -100, "-100 ct"},
        {223, 0, "C"},            {223, 1, "C#"},           {223, 11, "B"},
        {223, 12, ""},            {223, -1, ""},            {226, 5, "05"},
        {226, 123, "123"},        {226, -5, "05"},          {230, 2, "Quick Access "},
        {231, 0, "No"},           {231, 1, "Yes"},          {231, 2, "Yes (incl. Pedals)"},
        {231, 5, "No"},           {232, 0, "Off"},          {244, 3, "On"},
        {233, 5, "8 hours"},      {233, 6, ""},             {237, 1, "PassEntry"},
        {240, -1, "None"},        {240, 0, "Sustain"},      {240, 8, "Arp Latch"},
        {240, 9, "9"},            {240, -2, "-2"},          {242, 1, "Immediate"},
        {242, 2, "AllKeysUp"},    {243, -1, "None"},        {243, 6, "Quick Acc Dec"},
        {243, 7, "7"},            {245, 64, "32"},          {250, 3, ""},
        {250, 0, ""},             {280, 1, "On"},           {280, 0, "Off"},
        {283, 2, "Rec/Play"},     {283, 3, ""},             {286, 1, "PassEntr"},
        {287, -88, "OFF"},        {287, -87, "-87 dB"},     {290, 1, "Current Channel"},
        {300, 0, "Category"},     {300, 1, "Category Buttons"}, {300, 2, "Enter Button"},
        {302, 0, "1 - 100"},      {302, 1, "1 - 127"},      {307, 1, "GM"},
        {402, -1, "None"},        {402, 0, "0%"},           {402, 300, "300%"},
        {406, 3, "All"},          {406, 4, ""},             {0, 42, "42"},
        {999, 7, "7"},            {521, 3, "3"},
    };
    // A failed expectation doesn't end the loop, so one run reports every wrong row. The message
    // has to name code and value, since all rows fail at the same source line.
    for (const MasterCase& c : cases)
        EXPECT_EQ(Let_MASTER_Label(c.code, c.value), c.expected) << "code " << c.code << " value " << c.value;
}

TEST(MasterValueTexts, AudioPageGivesTheDecimalForUnlistedValues)
{
    // Code 505 reads "off" at -87 and "-88 dB" at -88, while code 287 of the master table reads
    // "OFF" at -88 and "-87 dB" at -87. The two codes therefore can't share one rule.
    const MasterCase cases[] = {
        {500, 0, "Out Pair A"}, {500, 2, "Out Pair A + USB"}, {500, 3, "3"},
        {502, 3, "None"},       {503, -96, "-96 dB"},          {504, 6, "Out Pair A+B+USB"},
        {505, -87, "off"},      {505, -88, "-88 dB"},          {505, 10, "10 dB"},
        {508, 1, "Yes"},        {509, 0, "None"},              {513, 1, "Stereo"},
        {513, -1, "-1"},        {514, 7, "7"},                 {520, 0, "0"},
    };
    for (const MasterCase& c : cases)
        EXPECT_EQ(MFS_Audio_io(c.code, c.value), c.expected) << "code " << c.code << " value " << c.value;
}

TEST(MasterValueTexts, NamedListsAndDefaultSong)
{
    EXPECT_EQ(MSF_Destin(0), "NONE");
    EXPECT_EQ(MSF_Destin(8), "");
    EXPECT_EQ(MSF_DigiOut(0), "44.1 KHz");
    EXPECT_EQ(MSF_DigiOut(10), "");
    // Here position 0 has no text and the named entries start at 1, unlike the two lists above,
    // whose entry 0 is named.
    EXPECT_EQ(MSF_PressMap(0), "");
    EXPECT_EQ(MSF_PressMap(1), "Linear");
    EXPECT_EQ(MSF_VeloMap(11), "");
    EXPECT_EQ(MSF_VeloMap(8), "Piano Touch");
    EXPECT_EQ(Default_Song(-1), "None");
    EXPECT_EQ(Default_Song(0), "New Song");
    EXPECT_EQ(Default_Song(12), "Song 12");
}

TEST(MasterValueMenu, OffersEveryValueWithATextInRisingOrder)
{
    const auto keys = ValueMenuItems(223, 0, 11);
    // Both ends of the range count, so 0 to 11 gives twelve items. The check is fatal because the
    // lines after it read elements that a shorter list wouldn't have.
    ASSERT_EQ(keys.size(), 12u);
    EXPECT_EQ(keys.front(), (ValueMenuItem{"C", 0}));
    EXPECT_EQ(keys[2], (ValueMenuItem{"D", 2}));
    EXPECT_EQ(keys.back(), (ValueMenuItem{"B", 11}));

    // The range runs to 3, but code 206 has texts for 0 and 1 only. Values with an empty text are
    // left out, not offered as blank items.
    const auto onOff = ValueMenuItems(206, 0, 3);
    EXPECT_EQ(onOff, (std::vector<ValueMenuItem>{{"Off", 0}, {"On", 1}}));

    // A range whose first value lies above its last gives an empty menu.
    EXPECT_TRUE(ValueMenuItems(206, 3, 0).empty());
}

TEST(MasterValueMenu, NineHundredNinetyNineIsAnItemLikeAnyOther)
{
    // Pressure override offers 999 among its values; the menu keeps it as a real choice.
    const auto items = ValueMenuItems(402, -1, 1000);
    // From -1 to 1000 inclusive is 1000 + 1 + 1 = 1002 values, none of them dropped.
    ASSERT_EQ(items.size(), 1002u);
    EXPECT_EQ(items.front(), (ValueMenuItem{"None", -1}));
    // The list starts at -1, so an item's position is its value plus one, and 999 sits at 1000.
    EXPECT_EQ(items[1000], (ValueMenuItem{"999%", 999}));
}
