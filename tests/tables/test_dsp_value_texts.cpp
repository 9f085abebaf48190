// The DSP-block value texts: each field by its unit code (letter case ignored), the formatters at
// the ends of their ranges and where their steps change, the two ways of writing a minus sign.
#include "tables/DspValueTexts.h"
#include "support/DecimalCommaNumbers.h"

#include <gtest/gtest.h>

namespace {

using namespace DspValueTexts;
using Int = int64_t;

// The callback turns a source number into a recognisable text: src7 for field 9 shows that the
// value reached it unchanged. Fields 4 and 9 use it even when the unit code is empty.
std::string field(Int f, Int v, Units u) { return fieldText(f, v, u, [](Int s) { return "src" + std::to_string(s); }); }

// Puts one code in all five slots, so a case need not say which slot its field reads. The cases
// therefore check what a code does, not where it is taken from.
Units all(const std::string& code) { return {code, code, code, code, code}; }

// Each field by its unit code.
struct FieldCase {
    Int field, value;
    std::string code, text;
};
const FieldCase kFields[] = {
    {0, -12, "st", "-12 ST"},         {0, 3, "dbsa", "1.5 dB"},         {0, 4, "dbsa", "2 dB"},
    {0, -3, "dbsa", "-1.5 dB"},       {0, 127, "%b", "127 %"},          {0, 8, "db", "2.00 dB"},
    {0, -8, "db", "- 2.00 dB"},       {0, 0, "Frq", "C4 262 Hz"},       {0, 5, "PAN", "5"},
    {0, 5, "", ""},                   {0, 5, "unknown", ""},            {1, 60, "Kstart", "C4 UniP"},
    {1, -7, "Fine", "-7 ct"},         {2, -2, "dbb", "-0.04 dB/key"},   {2, -2, "db", "- 0.04 dB/key"},
    {2, -3, "%x", "-0.15 %/key"},     {2, 12, "50co", "12 c/Oct"},      {2, -5, "sh", "- 0.005x/key"},
    {3, 3, "db3", "1.5dB"},           {3, 3, "db", ""},                 {5, 3, "db", "3 dB"},
    {5, 3, "db3", "3 dB"},            {8, -10, "boct", "-0.10 Oct"},    {10, 2, "36", "24 dB"},
    {10, 3, "18", "18 dB"},           {10, 2, "", ""},                  {13, 5, "Hz", "0.5 Hz"},
    {13, 10, "Hz", "1 Hz"},           {13, -25, "Hz", "-2.5 Hz"},       {4, 0, "", "src0"},
    {9, 7, "", "src7"},               {11, 3, "st", ""},                {12, 3, "st", ""},
    {15, 3, "st", ""},
};

// The formatters at the ends of their ranges and where their steps change.
struct FormatterCase {
    // A plain function pointer lets one table hold every formatter, as they share this signature.
    std::string (*f)(Int);
    Int value;
    std::string text;
};
// Past its range a formatter still returns something, and what differs: Fun_BP_OctV gives an empty
// text at 106 but a lone minus at -106, Fun_BPW gives 0.000 Oct, and Fun_BP_Frq keeps the note
// name with 0 Hz at 80. In Fun_KStart, 0 and up is the note itself with UniP; the negative cases
// fit value + 129 with BiP, so -1 is note 128, G#9, and -128 is note 1, C#-1.
const FormatterCase kFormatters[] = {
    {Fun_BP_Frq, 0, "C4 262 Hz"},    {Fun_BP_Frq, 80, "G#10 0 Hz"},   {Fun_ShapKt, 0, "0.000x/key"},
    {Fun_ShapKt, -5, "- 0.005x/key"}, {Fun_ShapV, -1, "- 0.005"},    {Fun_ShapV, -126, ""},
    {Fun_BP_Frq, 9, "A4 440 Hz"},    {Fun_BP_Frq, -48, "C0 16 Hz"},   {Fun_BP_Frq, 79, "G10 25088 Hz"},
    {Fun_BP_Frq, 67, "G9 12544 Hz"}, {Fun_BPW, 1, "0.010 Oct"},       {Fun_BPW, 6, "0.015 Oct"},
    {Fun_BPW, 34, "0.095 Oct"},      {Fun_BPW, 150, "5.000 Oct"},     {Fun_BPW, 151, "0.000 Oct"},
    {Fun_BPW, -1, "0.000 Oct"},      {Fun_BP_OctV, -10, "-0.10 Oct"}, {Fun_BP_OctV, 105, "5.00 Oct"},
    {Fun_BP_OctV, 106, ""},          {Fun_BP_OctV, -106, "-"},        {Fun_BP_OctK, -5, "-0.010 Oct/k"},
    {Fun_KStart, -128, "C#-1 BiP"},  {Fun_KStart, -1, "G#9 BiP"},     {Fun_KStart, 0, "C-1 UniP"},
    {Fun_LPN_VtCt, -26, "- 150 ct"}, {Fun_LPN_VtCt, -25, "- 120 ct"}, {Fun_LPN_VtCt, 13, "27 ct"},
    {Fun_LPN_VtCt, -13, "- 27 ct"},  {Fun_LPN_VtCt, 127, "10800 ct"}, {Fun_LPN_VtCt, 128, ""},
    {Fun_LPN_KtCt, -3, "-6 ct/key"}, {Fun_ShapAmt, -128, "0.79"},     {Fun_ShapAmt, -127, "0.800"},
    {Fun_ShapAmt, 0, "0.005"},       {Fun_ShapAmt, 1, "0.005"},       {Fun_ShapAmt, 2, "0.015"},
    {Fun_ShapAmt, 127, "0.780"},     {Fun_ShapAmt, -17, "4.000"},     {Fun_ShapAmt, -16, "0.005"},
    {Fun_ShapKt, 5, "0.005x/key"},   {Fun_ShapV, 125, "4.000"},       {Fun_ShapV, -40, "- 0.200"},
    {Fun_ShapV, 126, ""},            {Fun_DBKey, -2, "- 0.04 dB/key"}, {Fun_Wrap_DB, 3, "0.75 dB"},
};

// Kept apart from the tests so that the same table runs under the normal number format and under a
// decimal comma.
void expectFields()
{
    // The field, value and code are printed on failure, since a bare text would not tell which row
    // broke.
    for (const FieldCase& c : kFields)
        EXPECT_EQ(field(c.field, c.value, all(c.code)), c.text) << c.field << " " << c.value << " " << c.code;
}

void expectFormatters()
{
    for (const FormatterCase& c : kFormatters)
        EXPECT_EQ(c.f(c.value), c.text) << c.value;
}

} // namespace

TEST(DspValueTexts, FieldsByTheirUnitCodes) { expectFields(); }

TEST(DspValueTexts, Formatters) { expectFormatters(); }

// The texts are the editor's own: a decimal point whatever the system locale says (the
// application takes the user's locale at start-up).
TEST(DspValueTexts, KeepTheDecimalPointUnderADecimalCommaLocale)
{
    // Has to stay in scope until both tables have run, because the check means something only
    // while the comma is in force.
    testsupport::DecimalCommaNumbers comma;
    // Without such a locale the tables would pass and prove nothing, so the test stops and reports
    // the reason.
    ASSERT_TRUE(comma.ready()) << comma.why();
    expectFields();
    expectFormatters();
}

TEST(DspValueTexts, MidiModulationControls)
{
    // The accepted numbers mark the ends of 1 to 45 and 64 to 95, plus 100 by itself. The rejected
    // ones below are the direct neighbours of those ends, so a limit that is off by one shows up.
    for (Int s : {1, 45, 64, 95, 100})
        EXPECT_TRUE(isMIDIModControl(s)) << s;
    for (Int s : {0, 46, 63, 96, 99, 101, -1})
        EXPECT_FALSE(isMIDIModControl(s)) << s;
}
