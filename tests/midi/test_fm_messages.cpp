// The FM address tables, the frequency-depth conversion and the two FM senders' bytes.
#include "model/MacModule.h"
#include "midi/FM_NRPN.h"
#include "midi/NRPN_Module.h"
#include "model/FM_Class.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using FM_Module::Address;
using Int = FM_Module::Int;

// One expected lookup. The address reads section, operator, parameter, in the order the senders
// put them out on controllers 112, 113 and 114: number 293 goes out with 112 = 3 and 114 = 15.
struct Lookup {
    // A plain function pointer, so one loop can run rows for different tables; the same number may
    // have an address in one table and none in another, as 215 does.
    Address (*table)(Int);
    Int number;
    Address expected;
};

// The pitch-envelope and amp/output rows are asked of channel 0's edit buffer.
void makeChannelZeroBuffer() { Program_Banks_Module::MtnEDIT[0].reset(std::make_unique<MtnProgClass>()); }

// Asks each table for numbers on and next to its rows. A result of 0, 0, 0 stands for no address,
// except for number 11 in the main table, where it is the real one.
TEST(FMAddresses, TablesAtTheirEdges)
{
    using namespace FM_Module;
    makeChannelZeroBuffer();
    // Operator rows repeat every 128 numbers: 215 is operator 0, 215 + 128 = 343 operator 1 and
    // 215 + 5 * 128 = 855 operator 5, with parameter 4 unchanged. The operator table keeps the
    // same stride, from 307 to 947.
    const Lookup cases[] = {
        // Main: the algorithm's all-zero address, levels, frequency, coarse ratio, R4 of operator 5.
        {get_TPN_FM_Main, 11, {0, 0, 0}},    {get_TPN_FM_Main, 215, {0, 0, 4}},   {get_TPN_FM_Main, 343, {0, 1, 4}},
        {get_TPN_FM_Main, 855, {0, 5, 4}},   {get_TPN_FM_Main, 207, {0, 0, 6}},   {get_TPN_FM_Main, 206, {0, 0, 2}},
        {get_TPN_FM_Main, 895, {0, 5, 108}}, {get_TPN_FM_Main, 203, {0, 0, 1}},   {get_TPN_FM_Main, 211, {0, 0, 3}},
        {get_TPN_FM_Main, 227, {0, 0, 101}},
        {get_TPN_FM_Main, 0, {0, 0, 0}},     {get_TPN_FM_Main, 202, {0, 0, 0}},   {get_TPN_FM_Main, 204, {0, 0, 0}},
        {get_TPN_FM_Main, 205, {0, 0, 0}},   {get_TPN_FM_Main, 208, {0, 0, 0}},   {get_TPN_FM_Main, 256, {0, 0, 0}},
        {get_TPN_FM_Main, 293, {0, 0, 0}},   {get_TPN_FM_Main, 896, {0, 0, 0}},   {get_TPN_FM_Main, 1001, {0, 0, 0}},
        {get_TPN_FM_Main, 2000, {0, 0, 0}},
        // Operator.
        {get_TPN_FM_Oper, 307, {3, 0, 2}},   {get_TPN_FM_Oper, 947, {3, 5, 2}},   {get_TPN_FM_Oper, 219, {3, 0, 6}},
        {get_TPN_FM_Oper, 859, {3, 5, 6}},   {get_TPN_FM_Oper, 298, {3, 0, 1}},   {get_TPN_FM_Oper, 303, {3, 0, 5}},
        {get_TPN_FM_Oper, 300, {3, 0, 7}},   {get_TPN_FM_Oper, 279, {3, 0, 20}},  {get_TPN_FM_Oper, 283, {3, 0, 18}},
        {get_TPN_FM_Oper, 421, {3, 1, 15}},  {get_TPN_FM_Oper, 296, {3, 0, 23}},
        {get_TPN_FM_Oper, 215, {0, 0, 0}},   {get_TPN_FM_Oper, 1075, {0, 0, 0}},  {get_TPN_FM_Oper, 304, {0, 0, 0}},
        {get_TPN_FM_Oper, 0, {0, 0, 0}},     {get_TPN_FM_Oper, -1, {0, 0, 0}},
        // Layer.
        {get_TPN_FM_Layer, 19, {2, 0, 1}},   {get_TPN_FM_Layer, 27, {2, 0, 21}},  {get_TPN_FM_Layer, 167, {2, 0, 20}},
        {get_TPN_FM_Layer, 35, {2, 0, 6}},   {get_TPN_FM_Layer, 39, {2, 0, 8}},   {get_TPN_FM_Layer, 43, {2, 0, 7}},
        {get_TPN_FM_Layer, 67, {2, 0, 101}}, {get_TPN_FM_Layer, 95, {2, 0, 108}}, {get_TPN_FM_Layer, 155, {2, 0, 12}},
        {get_TPN_FM_Layer, 63, {0, 0, 0}},   {get_TPN_FM_Layer, 99, {0, 0, 0}},   {get_TPN_FM_Layer, 0, {0, 0, 0}},
        {get_TPN_FM_Layer, -1, {0, 0, 0}},
        // Input (layer image numbers).
        {get_TPN_FM_Input, 131, {4, 0, 50}}, {get_TPN_FM_Input, 148, {4, 0, 1}},  {get_TPN_FM_Input, 161, {4, 0, 4}},
        {get_TPN_FM_Input, 164, {4, 0, 20}}, {get_TPN_FM_Input, 167, {4, 0, 21}}, {get_TPN_FM_Input, 166, {4, 0, 22}},
        {get_TPN_FM_Input, 194, {4, 0, 38}}, {get_TPN_FM_Input, 155, {4, 0, 9}},  {get_TPN_FM_Input, 186, {4, 0, 30}},
        {get_TPN_FM_Input, 150, {0, 0, 0}},  {get_TPN_FM_Input, 158, {0, 0, 0}},  {get_TPN_FM_Input, 159, {0, 0, 0}},
        {get_TPN_FM_Input, 160, {0, 0, 0}},  {get_TPN_FM_Input, 165, {0, 0, 0}},  {get_TPN_FM_Input, 187, {0, 0, 0}},
        {get_TPN_FM_Input, 132, {0, 0, 0}},  {get_TPN_FM_Input, 147, {0, 0, 0}},  {get_TPN_FM_Input, 174, {0, 0, 0}},
        {get_TPN_FM_Input, 185, {0, 0, 0}},  {get_TPN_FM_Input, 196, {0, 0, 0}},
        // Amp, output and miscellaneous; no address for "Crossfade".
        {get_TPN_FM_AmpOut, 1001, {5, 0, 20}}, {get_TPN_FM_AmpOut, 1005, {5, 0, 24}}, {get_TPN_FM_AmpOut, 1006, {5, 0, 25}},
        {get_TPN_FM_AmpOut, 1009, {5, 0, 28}}, {get_TPN_FM_AmpOut, 1050, {5, 0, 1}},  {get_TPN_FM_AmpOut, 1053, {5, 0, 3}},
        {get_TPN_FM_AmpOut, 1052, {5, 0, 6}},  {get_TPN_FM_AmpOut, 1042, {5, 0, 11}}, {get_TPN_FM_AmpOut, 1040, {5, 0, 7}},
        {get_TPN_FM_AmpOut, 1051, {0, 0, 0}},  {get_TPN_FM_AmpOut, 1000, {0, 0, 0}},  {get_TPN_FM_AmpOut, 1010, {0, 0, 0}},
        {get_TPN_FM_AmpOut, 1043, {0, 0, 0}},  {get_TPN_FM_AmpOut, 1054, {0, 0, 0}},
    };
    for (const Lookup& c : cases)
        EXPECT_EQ(c.table(c.number), c.expected) << c.number;
    // Number 11 resolves to 0, 0, 0 just as an unknown number does, so hasAddress cannot be told
    // from the address alone.
    EXPECT_TRUE(hasAddress(11));
    EXPECT_FALSE(hasAddress(1051));
    EXPECT_FALSE(hasAddress(206)); // an address, but no control carries the number
    EXPECT_TRUE(hasAddress(947));
}

// The main and operator tables' rows, the pitch-envelope rows and the amp/output rows are asked of channel 0's
// edit buffer: without it a lookup that reaches one fails with the nil-object failure; the fixed
// rows and the input table need nothing.
TEST(FMAddresses, RowsAskedOfChannelZerosBufferFailWithoutIt)
{
    using namespace FM_Module;
    // The buffers are shared by the whole test program, so an earlier test may have left one here;
    // emptying it makes the result independent of test order.
    Program_Banks_Module::MtnEDIT[0].clear();
    EXPECT_THROW(get_TPN_FM_Layer(67), platform::NilObjectException);
    EXPECT_THROW(get_TPN_FM_Layer(63), platform::NilObjectException) << "no fixed row: the getter rows are reached";
    EXPECT_THROW(get_TPN_FM_AmpOut(1001), platform::NilObjectException);
    // Every row of the main and operator tables is a getter's, the algorithm's too.
    for (Int number : {Int(11), Int(215), Int(895), Int(2000)})
        EXPECT_THROW(get_TPN_FM_Main(number), platform::NilObjectException) << number;
    // 215 has no row in the operator table and gives 0, 0, 0 when the buffer exists. Here it
    // throws, because the rows have to be asked before the number can be found missing.
    for (Int number : {Int(307), Int(947), Int(215)})
        EXPECT_THROW(get_TPN_FM_Oper(number), platform::NilObjectException) << number;
    EXPECT_EQ(get_TPN_FM_Layer(27), (Address{2, 0, 21}));
    EXPECT_EQ(get_TPN_FM_Layer(159), (Address{2, 0, 13})) << "the last fixed row";
    EXPECT_EQ(get_TPN_FM_Input(194), (Address{4, 0, 38}));
    // A number without a row in the input table still answers with zeros, so even a failed search
    // there never touches the buffer.
    EXPECT_EQ(get_TPN_FM_Input(150), (Address{0, 0, 0}));
    makeChannelZeroBuffer();
    // Drops one inner object and keeps the buffer itself, to show that this amp/output row depends
    // on both.
    Program_Banks_Module::MtnEDIT[0]().L_FM[0].reset();
    EXPECT_THROW(get_TPN_FM_AmpOut(1042), platform::NilObjectException) << "without its FM data object 0";
    // Builds a whole new buffer, which brings the inner object back and leaves no half-empty
    // buffer behind for later tests.
    makeChannelZeroBuffer();
    EXPECT_EQ(get_TPN_FM_AmpOut(1042), (Address{5, 0, 11}));
}

// The step size grows with the distance from zero, so the pairs sit on both sides of its changes:
// 20 gives 20 but 21 gives 22, 35 gives 50 but 36 gives 55. From 123 on the result stays at 7200,
// and a negative step gives the negated cents of its positive twin.
TEST(FMAddresses, FrequencyDepthInCents)
{
    const std::pair<Int, Int> cases[] = {{0, 0},      {20, 20},     {21, 22},     {35, 50},     {36, 55},
                                         {45, 100},   {46, 110},    {55, 200},    {56, 220},    {65, 400},
                                         {66, 450},   {77, 1000},   {78, 1100},   {117, 5000},  {118, 5300},
                                         {119, 5500}, {120, 6000},  {121, 6500},  {122, 6700},  {123, 7200},
                                         {127, 7200}, {-123, -7200}, {-1, -1},    {-36, -55}};
    for (auto [step, cents] : cases)
        EXPECT_EQ(FM_Module::FIX_FM_OP_FreqDepth(step), cents) << step;
}

class FMSenders : public ::testing::Test {
protected:
    // The order matters: the buffer must exist before a sender looks up an address, and the sent
    // list is emptied last so that nothing from the preparation shows up in a test.
    void SetUp() override
    {
        MacModule::MACX = true;
        makeChannelZeroBuffer();
        ASSERT_TRUE(sim.transport().openOutput(0));
        // The senders leave out address controllers that have not changed since the last message.
        // Forgetting the last address makes the first send of each test put out all of 110 to 114.
        NRPN_Module::Reset_NRPNs();
        sim.transport().clearSent();
    }
    // Returns the messages as hex text and empties the list, so each call sees just what was sent
    // since the one before. Call it once per send and keep the result if it is needed twice.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const auto& s : sim.transport().sent())
            out.push_back(platform::hexString(s));
        sim.transport().clearSent();
        return out;
    }
    testsupport::SimulatedInstrument sim;
};

TEST_F(FMSenders, AlgorithmAndFrequencyDepth)
{
    // The first send after the reset carries the full address, then the value as 8192 + 7 = 8199,
    // split into 64 * 128 + 7: hex 40 on 118 and 07 on 119.
    ASSERT_TRUE(FM_Module::Send_NRPN_FM(0, 0, 11, 7));
    EXPECT_EQ(sent(), (std::vector<std::string>{"B0 6E 16", "B0 6F 00", "B0 70 00", "B0 71 00", "B0 72 00",
                                                "B0 76 40", "B0 77 07"}));
    // "Freq Depth" of operator 0 goes out in cents; its sister "Freq MinDpt" does not.
    ASSERT_TRUE(FM_Module::Send_NRPN_FM(0, 0, 293, -123));
    // The section changed, the operator did not: 112 goes out again, 113 stays left out.
    EXPECT_EQ(sent(), (std::vector<std::string>{"B0 70 03", "B0 72 0F", "B0 76 07", "B0 77 60"}));
    // Step 127 becomes 7200 cents: 8192 + 7200 = 15392 = 120 * 128 + 32, hex 78 and 20. With the
    // address unchanged, 114 is still repeated before the value.
    ASSERT_TRUE(FM_Module::Send_NRPN_FM(0, 0, 293, 127));
    EXPECT_EQ(sent(), (std::vector<std::string>{"B0 72 0F", "B0 76 78", "B0 77 20"}));
    ASSERT_TRUE(FM_Module::Send_NRPN_FM(0, 0, 293, 10));
    EXPECT_EQ(sent(), (std::vector<std::string>{"B0 72 0F", "B0 76 40", "B0 77 0A"}));
    // Unconverted, -123 goes out as 8192 - 123 = 8069 = 63 * 128 + 5, hex 3F and 05.
    ASSERT_TRUE(FM_Module::Send_NRPN_FM(0, 0, 295, -123));
    EXPECT_EQ(sent(), (std::vector<std::string>{"B0 72 15", "B0 76 3F", "B0 77 05"}));
    // Another layer of the same channel: the address from 111 on.
    ASSERT_TRUE(FM_Module::Send_NRPN_FM(0, 1, 295, 0));
    // A changed layer makes 112 and 113 go out again although their values are the same as before;
    // 110 stays left out.
    EXPECT_EQ(sent(), (std::vector<std::string>{"B0 6F 01", "B0 70 03", "B0 71 00", "B0 72 15", "B0 76 40",
                                                "B0 77 00"}));
}

TEST_F(FMSenders, ValueHalves)
{
    // The range is -8192 to 8191, moved up by 8192 and cut into two 7-bit halves. 127 and 128
    // straddle the carry: 8319 is 64 * 128 + 127, 8320 is 65 * 128 + 0.
    const std::pair<Int, const char*> cases[] = {{-8192, "B2 76 00|B2 77 00"}, {-1, "B2 76 3F|B2 77 7F"},
                                                 {0, "B2 76 40|B2 77 00"},     {127, "B2 76 40|B2 77 7F"},
                                                 {128, "B2 76 41|B2 77 00"},   {8191, "B2 76 7F|B2 77 7F"}};
    for (auto [value, halves] : cases) {
        ASSERT_TRUE(FM_Module::Send_NRPN_FM(2, 0, 1005, value)) << value;
        const auto s = sent();
        // Stops before the index below, since size() - 2 on an unsigned size would wrap round for
        // a shorter list.
        ASSERT_GE(s.size(), 2u);
        // Compares just the last two messages, because the address part in front is longer on the
        // first pass than on the later ones.
        EXPECT_EQ(s[s.size() - 2] + "|" + s.back(), halves) << value;
    }
}

TEST_F(FMSenders, SourceLayerAndNoAddress)
{
    // This number goes out one higher than given, so that -1 becomes 0: 31 + 1 = 32, hex 20. The
    // upper half stays at hex 40.
    for (auto [value, low] : {std::pair<Int, const char*>{-1, "B0 77 00"}, {0, "B0 77 01"}, {31, "B0 77 20"}}) {
        ASSERT_TRUE(FM_Module::Send_NRPN_LFM(0, 0, 131, value));
        const auto s = sent();
        EXPECT_EQ(s.back(), low) << value;
        EXPECT_EQ(s[s.size() - 2], "B0 76 40") << value;
    }
    EXPECT_FALSE(FM_Module::Send_NRPN_FM(0, 0, 1051, 5));
    EXPECT_TRUE(sent().empty());
    // 206 has an address in the main table but no control, and this raises the failure instead of
    // returning false as 1051 does.
    EXPECT_THROW(FM_Module::Send_NRPN_FM(0, 0, 206, 5), platform::NilObjectException);
    EXPECT_THROW(FM_Module::Send_NRPN_LFM(0, 0, 150, 5), platform::NilObjectException);
    // Both failures come before the first message, so no partial address has reached the output.
    EXPECT_TRUE(sent().empty());
}

} // namespace
