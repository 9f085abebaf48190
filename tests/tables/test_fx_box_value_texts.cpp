// FX box value texts by display type and unit type, and the FX chain's modulation-row and ASR
// and LFO texts.
#include "model/Declaration_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "tables/FXBoxValueTexts.h"
#include "tables/FXM_Exceptions_Module.h"
#include "model/FXModRowTexts.h"
#include "tables/FXNameTexts.h"
#include "tables/FXScaleTexts.h"
#include "tables/FXTextSources.h"
#include "tables/FX_Module.h"
#include "tables/LayerValueTexts.h"
#include "model/PlatformValueTexts.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using FX_Module::Let_FX_VALUELAB;
using namespace FX_Fun_Module;

namespace {

// One expected text. Display type, unit type and value are handed to Let_FX_VALUELAB in member
// order, so the brace lists in the tests depend on that order.
struct BoxCase {
    int64_t display;
    int64_t unit;
    int64_t value;
    std::string expected;
};

// EXPECT_EQ does not stop at a mismatch, so one run lists every wrong row. The triple is appended
// because the assertion's source position is the same for all rows and could not tell them apart.
void expectBoxTexts(std::initializer_list<BoxCase> cases)
{
    for (const BoxCase& c : cases)
        EXPECT_EQ(Let_FX_VALUELAB(c.display, c.unit, c.value), c.expected)
            << "display " << c.display << " unit " << c.unit << " value " << c.value;
}

} // namespace

TEST(FXBoxValueTexts, TypesWithoutTextsGiveTheEmptyText)
{
    // Each display type is tried with five unit types, so a text that appears for just one of
    // these pairs is noticed. -1 and 127 are included to show that odd type numbers give an empty
    // text and no failure.
    for (int64_t display : {5, 7, 17, 18, 20, 29, 33, 37, 40, 56, 57, 63, 71, 74, 82, 83, 102, 105, 110, 112, 115,
                            117, 120, 121, -1, 127})
        for (int64_t unit : {0, 1, 2, 19, 25})
            EXPECT_EQ(Let_FX_VALUELAB(display, unit, 3), "") << display << "/" << unit;
    // Here the display type has texts elsewhere, but the unit or the value yields none: 50/0 has
    // "OUT" for 0 and "IN" for 1, so 2 falls past its list.
    expectBoxTexts({{6, 1, 0, ""}, {50, 0, 2, ""}, {48, 19, 0, ""}, {48, 19, 5, ""}, {0, 2, 5, ""}});
    // An empty text does not mean that the pair is undefined. 48/19 counts as having a value text
    // although 0 and 5 read as empty, so callers must not derive one answer from the other.
    EXPECT_TRUE(FX_Module::HasFXValueText(48, 19));
    EXPECT_FALSE(FX_Module::HasFXValueText(48, 1));
}

TEST(FXBoxValueTexts, BuiltTextsFromTheTable)
{
    // Many display types scale the value before the unit is appended: type 14 shows a fifth, so 7
    // reads 1.4 and 5 reads 1 without a decimal, while type 35 multiplies by four, so 3 reads 12.
    // The sign is type-specific: -3 gives "1.5%" under 8/7 but "-1.5dB" under 22/1. Spacing and
    // spelling of the unit also differ by type ("Samps", "samps", "Samp") and must be kept as
    // written.
    expectBoxTexts({
        {0, 0, -3, "-3"},          {0, 3, 12, "12 ST"},        {0, 25, 4, "4 samps"},
        {0, 19, 2, "2 x"},         {1, 12, 7, "7 mm"},         {8, 7, 3, "1.5%"},
        {8, 7, -3, "1.5%"},        {9, 25, 3, "30 Samps"},     {10, 25, 3, "30 Samp"},
        {11, 2, 5, "5.00 Hz"},     {11, 2, -5, "-5.00 Hz"},    {11, 11, 7, "7m"},
        {13, 25, 3, "0.6samps"},   {14, 3, 7, "1.4 ST"},       {14, 3, 5, "1 ST"},
        {14, 3, -3, "-0.6 ST"},    {14, 11, 10, "2 m"},        {15, 0, 0, "0.0"},
        {15, 0, 12, "1.2"},        {15, 0, -5, "-0.5"},        {15, 4, -5, "-0.5 ct"},
        {15, 3, 5, "0.5 ct"},      {16, 0, -5, "0.5"},         {21, 5, 3, "1.2 mS"},
        {21, 5, -3, "-1.2 mS"},    {21, 25, 3, "1.2 Samps"},   {22, 1, 3, "1.5dB"},
        {22, 1, -3, "-1.5dB"},     {27, 1, 5, "10 dB"},        {27, 3, -7, "-7 ST"},
        {27, 8, 25, "50%"},        {27, 16, 60, "120 bpm"},    {28, 25, 3, "6 Samp"},
        {34, 35, 3, "12 Samps"},   {35, 25, 3, "12 Samp"},     {41, 19, 150, "1.5 X"},
        {41, 19, 100, "1 X"},      {55, 19, 50, "1x"},         {52, 19, -40, "x"},
        {52, 19, 7, "x"},          {43, 0, 60, "C4"},          {43, 0, 0, "C-1"},
        {43, 0, -12, "C-2"},       {43, 0, -1, ""},            {44, 0, 10, "1:2.0"},
        {75, 19, 25, "1.00 x"},    {75, 19, -25, "-1.00 x"},   {118, 0, 0, ""},
        {118, 0, 1, "SLOW"},       {118, 0, 2, "FAST"},        {118, 0, 3, ""},
        {122, 9, -90, "-90 deg"},  {50, 0, 0, "OUT"},          {50, 0, 1, "IN"},
        {69, 0, 1, "Ch>Dly"},      {93, 0, 2, "Bypass"},       {93, 0, 3, ""},
        {114, 0, 0, "L & R"},      {126, 0, 2, "HIGH"},        {126, 0, -1, ""},
    });
}

TEST(FXBoxValueTexts, FormattersAreReachedWithTheValueTheTableNames)
{
    // Some expectations call the formatter itself, which pins the argument passed rather than the
    // wording. For 2/2 the argument is the value plus 12: 0 reaches FXF_25088HZ as 12, and 57 as
    // 69, which reads 440 Hz. For 3/0 and 79/15 a negative value is formatted by its magnitude
    // with a minus in front.
    expectBoxTexts({
        {2, 2, 0, FXF_25088HZ(12)},           {2, 2, 57, "440 Hz"},
        {3, 0, -4, "-" + FXF_CmpSCMidW(4)},   {3, 0, 4, FXF_CmpSCMidW(4)},
        {4, 0, 0, FXF_CT5(0)},                {4, 0, 30, FXF_CT5(30)},
        {19, 0, -13, "-27 ct"},               {36, 14, -85, "-20.0:1"},
        {45, 5, -100, "-10.0 mS"},            {46, 5, -49, "-9.8 mS"},
        {47, 2, -127, "-10.00 Hz"},           {49, 0, -128, "OFF"},
        {51, 2, -61, "-220 Hz"},              {51, 19, -69, "-440 Hz"},
        {60, 19, -140, "-5.00 x"},            {79, 15, 10, FXF_D300DBS(10)},
        {79, 15, -10, "-" + FXF_D300DBS(10)}, {79, 25, -1, "-0.5 dB"},
        {91, 26, -13, "-1 1/12"},             {92, 19, 105, "12.00 x"},
        {96, 0, -225, "-"},                   {99, 0, 8, "Chamber "},
    });
}

TEST(FXBoxValueTexts, NegativeFineTuneShowsTheOneFixedText)
{
    // The text does not depend on how negative the value is, from -1 down to -32768. The rows for
    // 0 and 1 mark the boundary where FXF_CT5 takes over.
    expectBoxTexts({{4, 0, -1, "uwbx-m66"}, {4, 0, -7, "uwbx-m66"}, {4, 0, -55, "uwbx-m66"},
                    {4, 0, -32768, "uwbx-m66"}, {4, 0, 0, FXF_CT5(0)}, {4, 0, 1, FXF_CT5(1)}});
}

TEST(FXBoxValueTexts, TempoSyncedDelayGoesThroughTheInstalledBeatText)
{
    // The text sources are shared by all tests in the process, so the test starts from a known
    // empty state and resets again at the end. Without a delayBeats function the delay text is
    // empty.
    FXTextSources::reset();
    EXPECT_EQ(Let_FX_VALUELAB(90, 26, 24), "");
    FXTextSources::install({.delayBeats = [](int64_t v) { return "beats " + std::to_string(v); }});
    EXPECT_EQ(Let_FX_VALUELAB(90, 26, 24), "beats 24");
    FXTextSources::reset();
}

TEST(FXModulationRows, ThePerRowArraysHoldEveryRowOfAChain)
{
    // The count is checked at compile time, the array sizes at run time, so a change to one
    // without the other is caught.
    static_assert(FX_Module::kModRecords == 30);
    EXPECT_EQ(FX_Module::f_Mod_Exists.size(), 30u);
    EXPECT_EQ(FX_Module::f_MOD_BoxFXID.size(), 30u);
    // Index 29 is the last row of 30. The array outlives the test, so the cell is put back to 0
    // afterwards.
    FX_Module::f_Mod_Dph[29] = 7;
    EXPECT_EQ(FX_Module::f_Mod_Dph[29], 7);
    FX_Module::f_Mod_Dph[29] = 0;
}

class FXModRowTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current chain is global state and must be saved before it is overwritten, because
        // TearDown restores it from here.
        savedChain_ = ObjectModule::Cur_Chain;
        ObjectModule::Cur_Chain = 3;
        auto& chain = Declaration_Module::MtnChain[3].create();
        // Names go into boxes 0 and 15, so that both the first and the sixteenth box can be
        // checked.
        chain.FXBOXNAME[0] = "Warm Plate";
        chain.FXBOXNAME[15] = "Tape Echo";
        FXTextSources::install({
            .paramName = [](int64_t algorithm, int64_t index) {
                // Answers for index 2 alone. Other indexes give an empty name, which lets a test
                // tell a missing parameter name from a found one.
                return index == 2 ? "Alg" + std::to_string(algorithm) + " Mix" : std::string();
            },
            .depthText = [](int64_t code, int64_t, int64_t, int64_t value) {
                return "exception " + std::to_string(code) + ":" + std::to_string(value);
            },
            .delayBeats = [](int64_t v) { return std::to_string(v) + "/24 bts"; },
            .fxModSourceName = [](int64_t source) { return "Source " + std::to_string(source); },
            .controlSourceName = [](int64_t, int64_t source, bool useChannel) {
                // The two prefixes reveal the useChannel flag: the chain texts below expect "Ctl
                // ", so a caller that passed true would fail there.
                return std::string(useChannel ? "by channel " : "Ctl ") + std::to_string(source);
            },
        });
    }
    void TearDown() override
    {
        // Everything SetUp changed is undone, because later tests would otherwise see the stub
        // texts, the chain 3 object or the changed chain index.
        FXTextSources::reset();
        Declaration_Module::MtnChain[3].clear();
        ObjectModule::Cur_Chain = savedChain_;
    }
    int64_t savedChain_ = 0;
};

TEST_F(FXModRowTexts, BoxColumnNamesTheBoxOfTheEditedChain)
{
    // -1 means no box. Other values are zero-based box indexes and are shown one higher, so 15
    // reads "Box 16".
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModBox, 0, 0, -1, 0), "NONE");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModBox, 0, 0, 0, 0), "Box 1:   Warm Plate");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModBox, 0, 0, 15, 0), "Box 16:   Tape Echo");
    // A box outside the chain's box names, a chain index outside the edit objects and a chain
    // without its edit object reach the caller as failures.
    EXPECT_THROW(Let_FXMOD_VALUELAB(0, kModBox, 0, 0, 40, 0), platform::OutOfBoundsException);
    EXPECT_THROW(Let_FXMOD_VALUELAB(0, kModBox, 0, 0, -2, 0), platform::OutOfBoundsException);
    ObjectModule::Cur_Chain = 9999;
    EXPECT_THROW(Let_FXMOD_VALUELAB(0, kModBox, 0, 0, 0, 0), platform::OutOfBoundsException);
    // The slot is cleared explicitly so that the nil case does not depend on what other tests left
    // in chain 5.
    Declaration_Module::MtnChain[5].clear();
    ObjectModule::Cur_Chain = 5;
    EXPECT_THROW(Let_FXMOD_VALUELAB(0, kModBox, 0, 0, 0, 0), platform::NilObjectException);
    // Chain 5 still has no edit object here, so this shows that "NONE" is answered before the
    // chain is touched.
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModBox, 0, 0, -1, 0), "NONE");
}

TEST_F(FXModRowTexts, ColumnsChooseTheirSource)
{
    // The arguments are algorithm, column, display type, unit type, value and exception code. The
    // algorithm matters for the parameter name, as "Alg17" shows.
    EXPECT_EQ(Let_FXMOD_VALUELAB(17, kModParameter, 0, 0, 2, 0), "Alg17 Mix");
    EXPECT_EQ(Let_FXMOD_VALUELAB(17, kModParameter, 0, 0, 3, 0), "");
    // The code changes the number before it is shown: 1050 turns -1 into -5, read as tenths of a
    // dB, hence "-0.5 dB".
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 49, 0, -1, 1050), "-0.5 dB");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModSource, 0, 0, 4, 0), "Source 4");
    // A positive code sends the depth to the depthText source. Code 0 reads like the adjust
    // column, and -1 gives a plain percentage.
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModDepth, 0, 7, 25, 1030), "exception 1030:25");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModDepth, 0, 7, 25, 0), Let_FXMOD_VALUELAB(0, kModAdjust, 0, 7, 25, 0));
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModDepth, 0, 7, 25, -1), "25%");
    // Column numbers without a text of their own show the bare number.
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, 500, 0, 0, -42, 0), "-42");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, 506, 0, 0, 42, 0), "42");
}

TEST_F(FXModRowTexts, DelayAdjustShowsTheBoxParametersText)
{
    // The adjust of a tempo-synchronised delay reads as the box parameter over its whole scale,
    // above 156 too.
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 90, 26, 156, 1010), "156/24 bts");
    // The stub prints what it receives, so "157/24 bts" proves that the raw cell value arrives.
    // The value sent for 157 under code 1010 would be 802.
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 90, 26, 157, 1010), "157/24 bts");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 90, 26, 200, 1010), "200/24 bts");
    EXPECT_EQ(Let_FX_VALUELAB(90, 26, 200), "200/24 bts");
}

TEST_F(FXModRowTexts, FrequencyAdjustShowsTheFrequencySent)
{
    // Without the conversion the cell reads as the box parameter does.
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 2, 2, 57, 22), "440 Hz");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 2, 2, 110, 22), FXF_25088HZ(122));
    FXTextSources::install({.sentValue = [](int64_t code, int64_t value) -> int64_t {
        return code == 22 ? (value > 106 ? 7459 : 440) : value;
    }});
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 2, 2, 57, 22), "440 Hz");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 2, 2, 110, 22), "7459 Hz");
    // Other codes and the box parameter itself keep their texts.
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 2, 2, 110, 0), FXF_25088HZ(122));
    EXPECT_EQ(Let_FX_VALUELAB(2, 2, 110), FXF_25088HZ(122));
}

// With the editor's own conversion: the instrument's frequency table names the note one semitone
// up for cell values -1 to 18, where the box parameter's text names the note itself, and stops at
// 7459 Hz; the adjust cell reads what goes out in both places.
TEST_F(FXModRowTexts, FrequencyAdjustReadsTheInstrumentsTable)
{
    // Uses the real conversion function, so a change in its table shows up here as well as in the
    // exception tests.
    FXTextSources::install({.sentValue = &FXM_Exceptions_Module::Exception_Value_FXM});
    struct Row {
        int64_t value;
        const char* shown;
        const char* boxText;
    };
    // The rows sit at the edges of the shifted stretch: -2 and 19 lie just outside it and agree in
    // both columns, -1 and 18 lie just inside and differ. 107 is the first value beyond the 7459
    // Hz limit.
    const Row rows[] = {
        {-12, "8 Hz", "8 Hz"},   {-2, "15 Hz", "15 Hz"},       {-1, "16 Hz", "15 Hz"},
        {9, "29 Hz", "28 Hz"},   {18, "49 Hz", "46 Hz"},       {19, "49 Hz", "49 Hz"},
        {57, "440 Hz", "440 Hz"}, {107, "7459 Hz", "7902 Hz"}, {127, "7459 Hz", "25088 Hz"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModAdjust, 2, 2, r.value, 22), r.shown) << r.value;
        // z_Adjust_8Hz must give the same number as the cell, which ties the shown text to the
        // conversion.
        EXPECT_EQ(std::to_string(FXM_Exceptions_Module::z_Adjust_8Hz(r.value)) + " Hz", r.shown) << r.value;
        EXPECT_EQ(Let_FX_VALUELAB(2, 2, r.value), r.boxText) << r.value;
    }
}

TEST_F(FXModRowTexts, FXChainAsrAndLfoTexts)
{
    using namespace Mtn_Labels_Module;
    // These four parameters hold a control source, so their text comes from controlSourceName.
    for (int64_t parameter : {86, 91, 98, 103})
        EXPECT_EQ(Let_FXCOM_VALUELAB(parameter, 5), "Ctl 5") << parameter;
    EXPECT_EQ(Let_FXCOM_VALUELAB(87, 2), PEPLASRMODE(2));
    EXPECT_EQ(Let_FXCOM_VALUELAB(92, 1), "Hold");
    // Six time parameters share one scale, on which 249 reads 30.00s.
    for (int64_t parameter : {88, 89, 90, 93, 94, 95})
        EXPECT_EQ(Let_FXCOM_VALUELAB(parameter, 249), "30.00s") << parameter;
    EXPECT_EQ(Let_FXCOM_VALUELAB(96, -4), "1/16 nt");
    EXPECT_EQ(Let_FXCOM_VALUELAB(97, 184), "24.00 H");
    EXPECT_EQ(Let_FXCOM_VALUELAB(99, 4), "Sine");
    EXPECT_EQ(Let_FXCOM_VALUELAB(100, 1), PEPLFOPhase(1));
    // Parameters without a text of their own, including numbers outside the range, show the signed
    // number.
    for (int64_t parameter : {101, 102, 104, 105, 0, 200})
        EXPECT_EQ(Let_FXCOM_VALUELAB(parameter, -7), "-7") << parameter;
}

TEST(FXTextSourcesFallbacks, WithoutInstalledSourcesTheTextsStillWork)
{
    // With nothing installed a parameter name is empty, while a source falls back to its number
    // and a depth to a percentage, even with code 1030.
    FXTextSources::reset();
    EXPECT_EQ(Let_FXMOD_VALUELAB(17, kModParameter, 0, 0, 2, 0), "");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModSource, 0, 0, 4, 0), "4");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kModDepth, 0, 7, 25, 1030), "25%");
    EXPECT_EQ(Let_FXCOM_VALUELAB(86, 5), "5");
    // Note names are built in: 60 is C4, so 61 is C#4.
    EXPECT_EQ(FXTextSources::noteName(61), "C#4");
}
