// Which value-text rule each layer and program-common parameter follows, at the edges of every
// rule: the general texts, the mixer variant, the send-type dependent texts and the function
// input constants.
#include "platform/Exceptions.h"
#include "model/Declaration_Module.h"
#include "app/EditorLabels.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlDomains.h"
#include "editors/layer/LayerLabels.h"
#include "editors/program/New_ProgramModule.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "tables/LayerValueTexts.h"
#include "model/ObjectNameTexts.h"
#include "model/VP_Module.h"
#include "model/PlatformValueTexts.h"
#include "model/Alg_Fun_Module.h"

#include <gtest/gtest.h>

using namespace Layer_Module;
namespace L = Mtn_Labels_Module;
namespace D = Declaration_Module;

namespace {

// The object store, the edit buffers and the page caches are globals shared by the whole test
// binary. The fixture therefore builds what the label functions read before each test and takes it
// down afterwards, so a send type or key map set in one test cannot change the texts of the next.
class LayerLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::MtnOBJ.create();
        // Let_Layer_LabelX takes no channel argument and reads the edit buffer of the current
        // channel, so this must match the buffer created on the next line.
        D::CUR_CHANNEL = 0;
        // Channel 0 is the one buffer created here. The send-type test relies on channel 1 having
        // none when it expects NilObjectException.
        Program_Banks_Module::MtnEDIT[0].create();
    }
    void TearDown() override
    {
        D::MtnOBJ.clear();
        Program_Banks_Module::MtnEDIT[0].clear();
        // These two channels cover the cache entries the tests below write to: layer parameters of
        // channel 1 and common parameters of channel 0. A test that writes to a further channel
        // must extend this list.
        for (int ch : {0, 1}) {
            for (auto& layer : New_ProgramModule::PRG_LAY[ch])
                layer.fill(0);
            // Zero is also the send type for decibels, so a cleared cache makes the aux sends read
            // as dB until a test sets the type to 1.
            New_ProgramModule::PRG_COM[ch].fill(0);
        }
    }
};

// The expected text of a control source comes from the same function the labels should end up in.
// The tests thus pin which rule a parameter follows and leave the wording of the source names free
// to change.
std::string src(Int v) { return VP_Module::get_ModControl(0, v, false); }

// One row holds a parameter, a value and the two texts expected for it: general from
// Let_Layer_Label, variant from Let_Layer_LabelX.
struct Case {
    Int parameter, value;
    std::string general, variant;
};

} // namespace

TEST_F(LayerLabels, EveryRuleAtItsEdges)
{
    const std::string none;
    // The two functions part ways where no rule gives a text. The general one falls back to the
    // bare number and the variant stays empty: parameter 22 has names for 0 to 3, so value 4 gives
    // "4" and "". Time factors are reciprocal around zero: 10 reads "2.500 x" and -10 reads "0.400
    // x", which is 1 / 2.5. Parameters 0, 1, 278 and 279 are left out because their texts depend
    // on stored data, and they have tests of their own.
    const Case cases[] = {
        {0, 12, "12 ", "12 "},
        {2, -3, L::PEP1Xpose(-3), L::PEP1Xpose(-3)},
        {3, 120, L::PEP1KeyTrk(120), L::PEP1KeyTrk(120)},
        {5, 3, none, none}, // a value outside a formatter's list is empty in both
        {6, 0, "OFF", "OFF"},
        {6, 2, "ON", "ON"},
        {7, -3, "-3 ST", "-3 ST"},
        {9, 1, src(1), src(1)},
        {11, 7, "fff", "fff"},
        {14, 2, src(2), src(2)},
        {16, 255, L::PEP2MinMax(255), L::PEP2MinMax(255)},
        {19, 5, "5", "5"},
        {20, -7, "-7", "-7"},
        {21, 1, "ON", "ON"},
        {22, 0, "Off", "Off"},
        {22, 3, "On3", "On3"},
        {22, 4, "4", none},
        {23, 0, "OFF", "OFF"},
        {27, 9, "ON", "ON"},
        {28, 1, "0.002 s", "0.002 s"},
        {34, 2, L::PEPASR(2), L::PEPASR(2)},
        {35, 50, "50 %", "50 %"},
        {40, 100, "100 %", "100 %"},
        {42, 4, "Seg 1 B", "Seg 1 B"},
        {43, 0, "Inf", "Inf"},
        {76, -6, "-6 dB", "-6 dB"},
        {77, 5, "5", none},
        {78, 5, "5", none},
        {79, -20, "-20", "-20"},
        {80, 20, "20", "20"},
        {81, 1, "1", none},
        {82, 1, "1", none},
        {84, 4, "4 PnoPan40", "4 PnoPan40"},
        {87, 2, L::PEPLASRMODE(2), L::PEPLASRMODE(2)},
        {95, 3, L::PEPASR(3), L::PEPASR(3)},
        {99, 4, "Sine", "Sine"},
        {99, 30, none, none},
        {104, 59, "+ 12 Step", "+ 12 Step"},
        {105, 3, L::PEPLFOPhase(3), L::PEPLFOPhase(3)},
        {106, 36, "36", none},
        {111, 1, "1", none},
        {112, 192, "-0.00", "-0.00"},
        {119, 251, "0.99", "0.99"},
        {120, 70, "a * (1-b)", "a * (1-b)"},
        {123, 35, "Warp1(a,b)", "Warp1(a,b)"},
        {124, -10, "0.400 x", "0.400 x"},
        {127, 5, L::PEPEnvDBAdj(5), L::PEPEnvDBAdj(5)},
        {131, 5, L::PEPEnvDBKey(5), L::PEPEnvDBKey(5)},
        {132, 10, "2.500 x", "2.500 x"},
        {135, 5, L::PEPEnvDBAdj(5), L::PEPEnvDBAdj(5)},
        {139, 3, src(3), src(3)},
        {140, 10, "2.500 x", "2.500 x"}, // a factor, not a level adjust
        {143, 5, L::PEPEnvDBAdj(5), L::PEPEnvDBAdj(5)},
        {144, 7, "7 %", "7 %"},
        {145, 1, "1", none},
        {209, 1, "1", none},
        {210, 5, L::PEPLevKeyTrk(5), L::PEPLevKeyTrk(5)},
        {211, 0, "0 dB", "0 dB"},
        {216, 3, "3 dB", "3 dB"},
        {218, 12, "12 ST", "12 ST"},
        {219, 50, "50 ct", "50 ct"},
        {228, 100, "10.00 Hz", "10.00 Hz"},
        {229, 1, "1", none},
        {276, 1, "1", none},
        {277, 0, "---------------", "---------------"},
        {280, 2, "Use Another Layer FX", "Use Another Layer FX"},
        {281, 0, "Layer 1", "Layer 1"},
        {283, 4, src(4), src(4)},
        {284, 1, "1", none},
        {289, 1, "1", none},
        {290, 0, "dB", "dB"},
        {291, 1, "%", "%"},
        {293, 0, "POST", "POST"},
        {294, 1, "1", none},
        {300, 77, "77", "77"},
        {301, 127, "None", "None"},
        {302, 1, "1", none},
        {320, 3, "Reverse", "Reverse"},
        {321, 1, "1", none},
        {323, -2, "-2 dB", "-2 dB"},
        {324, 1, "1", none},
        {326, -64, "-64", "-64"},
        {327, 1, "1", none},
        {500, 1, "1", none},
        {1276, 1, "1", none},
        {1277, 0, "NONE", none},
        {1278, 1, "1", none},
        {-1, 5, "5", none},
    };
    // The parameter and value are streamed into both checks because a failure inside a table loop
    // would otherwise not say which row it belongs to.
    for (const Case& c : cases) {
        EXPECT_EQ(Let_Layer_Label(0, 0, c.parameter, c.value), c.general) << c.parameter << " " << c.value;
        EXPECT_EQ(Let_Layer_LabelX(0, c.parameter, c.value), c.variant) << c.parameter << " " << c.value;
    }
}

// Parameters 0 and 1 hold a key map number, and their text is that number, a space and the name
// stored for it. Both label functions look the name up in the object store, not in a fixed table.
TEST_F(LayerLabels, KeyMapNamesComeFromTheStore)
{
    // A stored key map's image begins with its 20-byte name.
    std::string image = "Grand Piano";
    // Filling up with zero bytes gives the name field its full 20 bytes and leaves some data after
    // it, so reading the name does not run past the end of the image.
    image.resize(40, '\0');
    D::MtnOBJ->KeyMap[5].DATA = platform::ByteBuffer::fromString(image);
    // The expected text below is built from Name() itself, so this literal check comes first.
    // Without it, an empty or garbled name would match itself and the test would still pass.
    ASSERT_EQ(D::MtnOBJ->KeyMap[5].Name().substr(0, 11), "Grand Piano");
    // The whole result of Name() is used, including whatever it returns after the 11 visible
    // characters, because the label is compared in full.
    const std::string expected = "5 " + D::MtnOBJ->KeyMap[5].Name();
    EXPECT_EQ(Let_Layer_Label(0, 0, 0, 5), expected);
    EXPECT_EQ(Let_Layer_Label(0, 0, 1, 5), expected);
    EXPECT_EQ(Let_Layer_LabelX(0, 0, 5), expected);
}

// Two pairs are at work here: parameter 278 takes its unit from 290, and 279 takes its unit from
// 291. Type 0 reads as decibels and type 1 as percent. Each step changes one type and checks that
// the other send, the other channel or the other store is not affected.
TEST_F(LayerLabels, AuxSendsFollowTheirOwnSendType)
{
    // General texts: the page cache of (channel, layer); the variant: the current edit buffer.
    New_ProgramModule::PRG_LAY[1][2][290] = 1;
    EXPECT_EQ(Let_Layer_Label(1, 2, 278, 60), "60 %");
    EXPECT_EQ(Let_Layer_Label(1, 2, 279, 60), L::PEPDBFX(60)); // 279 follows 291, not 290
    // With 290 already at 1, setting 291 as well is what finally turns 279 to percent.
    New_ProgramModule::PRG_LAY[1][2][291] = 1;
    EXPECT_EQ(Let_Layer_Label(1, 2, 279, 60), "60 %");
    EXPECT_EQ(Let_Layer_Label(0, 2, 278, 60), L::PEPDBFX(60)); // another channel's cache

    // From here the variant is tested. It reads the edit buffer, so the types set in the page
    // cache above must have no effect, and the first check still expects decibels.
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    EXPECT_EQ(Let_Layer_LabelX(2, 278, 60), L::PEPDBFX(60));
    // Only 290 is changed in the buffer, so 278 turns to percent while 279 stays in decibels in
    // the check after it.
    edit.LAY_X[2].DAT_L[290] = 1;
    EXPECT_EQ(Let_Layer_LabelX(2, 278, 60), "60 %");
    EXPECT_EQ(Let_Layer_LabelX(2, 279, 60), L::PEPDBFX(60));

    // The send type is read where it is kept: a layer or channel outside them, or a current
    // channel without a buffer, fails; layer object 32 has its type too.
    EXPECT_EQ(Let_Layer_Label(1, 32, 278, 60), L::PEPDBFX(60));
    // Layer objects are numbered 0 to 32, so 32 is the last index that answers and 33, tested
    // next, is the first that throws.
    EXPECT_EQ(Let_Layer_LabelX(32, 278, 60), L::PEPDBFX(60));
    EXPECT_THROW(Let_Layer_Label(1, 33, 278, 60), platform::OutOfBoundsException);
    EXPECT_THROW(Let_Layer_Label(16, 0, 279, 60), platform::OutOfBoundsException);
    EXPECT_THROW(Let_Layer_LabelX(-1, 278, 60), platform::OutOfBoundsException);
    // Channel 1 is a valid index, but SetUp gave it no edit buffer. The failure is therefore the
    // missing object and not the range, hence the different exception type.
    D::CUR_CHANNEL = 1;
    EXPECT_THROW(Let_Layer_LabelX(0, 279, 60), platform::NilObjectException);
    D::CUR_CHANNEL = 0;
}

TEST_F(LayerLabels, AKeyMapIsNamedFromTheStoreThereMustBe)
{
    // With the store gone a key map name cannot be looked up, and the call must throw, not fall
    // back to the bare number. The general text is checked with parameter 0 and the variant with
    // parameter 1.
    D::MtnOBJ.clear();
    EXPECT_THROW(Let_Layer_Label(0, 0, 0, 12), platform::NilObjectException);
    EXPECT_THROW(Let_Layer_LabelX(0, 1, 12), platform::NilObjectException);
}

TEST_F(LayerLabels, FunctionInputConstantsAtTheEdgesOfEachRange)
{
    // The constants lie around code 192, and the step depends on the distance k from it: 0.01 up
    // to k = 10, then 0.02 up to k = 50, then 0.01 again up to k = 59. Code 203 has k = 11 and
    // reads 0.10 + 0.02 = 0.12, while 242 has k = 50 and reads 0.10 + 40 * 0.02 = 0.90. The rows
    // sit on both sides of each change of step.
    const std::pair<Int, const char*> cases[] = {
        {133, "-0.99"}, {141, "-0.91"}, {142, "-0.90"}, {143, "-0.88"}, {181, "-0.12"},
        {182, "-0.10"}, {191, "-0.01"}, {192, "-0.00"}, {193, "0.01"},  {201, "0.09"},
        {202, "0.10"},  {203, "0.12"},  {242, "0.90"},  {243, "0.91"},  {251, "0.99"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(PEPModFunControl(v), text) << v;
    // The negative half must mirror the positive one exactly, for example 181 as "-0.12" and 203
    // as "0.12". The loop starts at 1 because 192 itself reads "-0.00" and has no mirror.
    for (Int k = 1; k <= 59; ++k)
        EXPECT_EQ(PEPModFunControl(192 - k), "-" + PEPModFunControl(192 + k)) << k;
    // Codes outside 133 to 251 are ordinary control sources. 132 and 252 are the direct neighbours
    // of the constant range, where an off-by-one in the bounds would show.
    for (Int v : {0, 1, 132, 252, 255})
        EXPECT_EQ(PEPModFunControl(v), src(v)) << v;
}

TEST_F(LayerLabels, ProgramCommonRules)
{
    // Common parameter 86 takes its unit from 176 and 87 from 177. Giving them different types
    // shows in one table that each follows its own.
    New_ProgramModule::PRG_COM[0][176] = 0;
    New_ProgramModule::PRG_COM[0][177] = 1;
    // Each row is {{parameter, value}, text}. In decibels, parameter 86 is offset by 96: value 96
    // reads "0 dB", 50 reads 50 - 96 = "-46 dB", and 0 reads "OFF". A value beyond a short list
    // shows as its number, such as 3 for parameter 40 or 12 for the note names of 401. Switches
    // differ on negative values: -1 is "OFF" for 100 but "ON" for 105.
    const std::pair<std::pair<Int, Int>, std::string> cases[] = {
        {{7, 3}, "3"},
        {{8, 60000}, "NONE"},
        {{8, 12}, "12 "},
        {{37, 10}, L::PEP1VelTrk(10)},
        {{38, 20}, L::PEPPORTO(20)},
        {{40, 0}, "OFF"}, {{40, 1}, "Talm 1"}, {{40, 2}, "Talm 2"}, {{40, 3}, "3"},
        {{52, 1}, "ON"},
        {{55, -3}, "-3 dB"},
        {{57, 0}, "Fixed"}, {{57, 1}, "+MIDI"}, {{57, 2}, "2"},
        {{61, 5}, src(5)},
        {{62, 1}, L::PEPLASRMODE(1)},
        {{65, 2}, L::PEPASR(2)},
        {{66, 4}, "4"},
        {{67, 1}, "a + b"}, {{77, 70}, "a * (1-b)"},
        {{68, 192}, "-0.00"}, {{79, 251}, "0.99"},
        {{71, 6}, src(6)},
        {{72, -1}, L::PEPLFOMinMax(-1)},
        {{74, 1}, L::PEPLFOPhase(1)},
        {{75, 4}, "Sine"},
        {{83, 0}, "MAIN"}, {{83, 5}, "SEC."}, {{95, 1}, "SEC."}, {{107, -1}, "SEC."},
        {{84, 0}, "---------------"},
        {{86, 0}, "OFF"}, {{86, 96}, "0 dB"}, {{86, 50}, "-46 dB"},
        {{87, 50}, "50 %"}, // 87 follows 177
        {{90, 9}, src(9)},
        {{100, -1}, "OFF"}, {{100, 1}, "ON"}, {{104, 0}, "OFF"},
        {{105, -1}, "ON"},
        {{176, 0}, "dB"}, {{177, 1}, "%"}, {{176, 2}, "2"},
        {{186, 0}, "POST"},
        {{199, 1}, "1"},
        {{400, 0}, "NONE"},
        {{401, 11}, "B"}, {{401, 12}, "12"}, {{401, 0}, "C"},
        {{1008, 60000}, "NONE"},
        {{1084, 0}, "NONE"},
        {{2000, 7}, "7"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Let_PrgCommon_Label(0, key.first, key.second), text) << key.first << " " << key.second;
    // The same value 50 that read "-46 dB" in the table now reads as percent, so the type is
    // looked up at each call.
    New_ProgramModule::PRG_COM[0][176] = 1;
    EXPECT_EQ(Let_PrgCommon_Label(0, 86, 50), "50 %");
    // A send type that is neither 0 nor 1 leaves the value without a unit.
    New_ProgramModule::PRG_COM[0][176] = 2;
    EXPECT_EQ(Let_PrgCommon_Label(0, 86, 50), "50");
    // The send type of a channel that does not exist is not read as decibels.
    for (const int64_t channel : {-1, 16})
        EXPECT_THROW(Let_PrgCommon_Label(channel, 87, 50), platform::OutOfBoundsException) << channel;
}

TEST_F(LayerLabels, ControlsGetTheirTextsThroughTheInstalledProvider)
{
    // The controls reach the label functions through this global provider, so the checks cover the
    // forwarding: one layer text and one common text that the tables above have already pinned.
    controls::setLabelProvider(std::make_shared<EditorLabels>());
    EXPECT_EQ(controls::labels().Let_Layer_Label(0, 0, 99, 4), "Sine");
    EXPECT_EQ(controls::labels().Let_PrgCommon_Label(0, 401, 11), "B");
    // Without a provider the controls fall back to the bare number, as the next check shows. The
    // reset also keeps the provider from staying installed for later tests.
    controls::setLabelProvider(nullptr);
    EXPECT_EQ(controls::labels().Let_Layer_Label(0, 0, 99, 4), "4");
}

TEST_F(LayerLabels, ADspBlockFieldWithoutAUnitHasNoText)
{
    controls::setLabelProvider(std::make_shared<EditorLabels>());
    // This is a full copy, not a reference, because the global tables are emptied on the next line
    // and must be put back at the end.
    const AlgFunctionTables::BlockTables kept = Alg_Fun_Module::Tables;
    Alg_Fun_Module::Tables = {};
    // With all tables empty, this one entry gives a unit to field 0 of block 1 and to nothing else
    // checked here. Value -12 then reads "-12 ST", while field 1 of the same block stays empty.
    Alg_Fun_Module::Tables.DSPType[1][1] = "st";
    struct Text {
        Int block, field, value;
        std::string text;
    };
    // Block 0 holds no function: coarse, key tracking, pad and output have no unit and no text.
    for (const Text& c : {Text{0, 0, 64, ""}, Text{0, 2, 10, ""}, Text{0, 10, 2, ""}, Text{0, 13, 5, ""},
                          Text{0, 4, 0, "OFF"}, Text{1, 0, -12, "-12 ST"}, Text{1, 1, 3, ""}})
        EXPECT_EQ(controls::labels().Let_AlgMod_Label(c.block, c.field, c.value), c.text)
            << c.block << " " << c.field << " " << c.value;
    // The checks above are EXPECTs, so a failing row does not leave the test early and the tables
    // are still restored.
    Alg_Fun_Module::Tables = kept;
    controls::setLabelProvider(nullptr);
}
