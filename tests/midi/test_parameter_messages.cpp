// Parameter messages on controllers 110..119: the encoder with its address cache, the address
// tables of layer, organ and program-common parameters, the setup/master senders and the
// command messages, checked byte for byte on what reaches the MIDI output.
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "midi/ClockWin.h"
#include "model/MtnProgClass.h"
#include "midi/FM_NRPN.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/Sent_Module.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "midi/SpoolClass.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NRPN_Module.h"
#include "platform/ByteBuffer.h"
#include "support/SimulatedInstrument.h"
#include "editors/debug/TSAORAMA.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace NRPN_Module;

namespace {

class ParameterMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The editor's output port on the simulated instrument.
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        ASSERT_TRUE(sim.transport().outputOpen());
        // A fresh editor: cache all 0, tables not filled.
        NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = 0;
        sim.transport().clearSent();
    }

    // Everything sent since the last call, as "B0 6E 02 | B0 6F 01 | ...".
    std::string sent()
    {
        std::string out;
        for (const auto& m : sim.transport().sent()) {
            if (!out.empty())
                out += " | ";
            out += platform::hexString(m);
        }
        sim.transport().clearSent();
        return out;
    }

    void TearDown() override { MIDI_OSX_Module::KillMIDI_OSX(); }

    testsupport::SimulatedInstrument sim;
};

std::string ccs(int channel, std::initializer_list<std::pair<int, int>> list)
{
    std::string out;
    char buf[16];
    for (auto [c, v] : list) {
        std::snprintf(buf, sizeof buf, "%02X %02X %02X", 0xB0 + channel, c, v);
        if (!out.empty())
            out += " | ";
        out += buf;
    }
    return out;
}

} // namespace

TEST_F(ParameterMessages, CacheLeavesOutUnchangedAddressControllers)
{
    // Worked example: a fresh cache gives the full form, the same address again only 114/118/119.
    Send_NRPN_Any(0, 2, 1, 9, 0, 2, 100);
    EXPECT_EQ(sent(), ccs(0, {{110, 2}, {111, 1}, {112, 9}, {113, 0}, {114, 2}, {118, 0x40}, {119, 0x64}}));
    Send_NRPN_Any(0, 2, 1, 9, 0, 2, -1);
    EXPECT_EQ(sent(), ccs(0, {{114, 2}, {118, 0x3F}, {119, 0x7F}}));

    struct Case {
        Int channel, cls, a1, a2, a3;
        std::string expect;
    } cases[] = {
        {0, 2, 1, 9, 5, ccs(0, {{113, 5}, {114, 7}, {118, 64}, {119, 0}})},
        {0, 2, 1, 8, 5, ccs(0, {{112, 8}, {114, 7}, {118, 64}, {119, 0}})},
        {0, 2, 1, 9, 6, ccs(0, {{112, 9}, {113, 6}, {114, 7}, {118, 64}, {119, 0}})},
        {0, 2, 2, 9, 6, ccs(0, {{111, 2}, {112, 9}, {113, 6}, {114, 7}, {118, 64}, {119, 0}})},
        {3, 2, 2, 9, 6, ccs(3, {{110, 2}, {111, 2}, {112, 9}, {113, 6}, {114, 7}, {118, 64}, {119, 0}})},
        {3, 1, 2, 9, 6, ccs(3, {{110, 1}, {111, 2}, {112, 9}, {113, 6}, {114, 7}, {118, 64}, {119, 0}})},
    };
    for (const auto& c : cases) {
        Send_NRPN_Any(c.channel, c.cls, c.a1, c.a2, c.a3, 7, 0);
        EXPECT_EQ(sent(), c.expect) << "class " << c.cls << " address " << c.a1 << "/" << c.a2 << "/" << c.a3;
    }

    // Reset, a command message and a window activation each force the full form again.
    Reset_NRPNs();
    Send_NRPN_Any(3, 1, 2, 9, 6, 7, 0);
    EXPECT_EQ(sent().substr(0, 8), "B3 6E 01");
    Clear_Cached_Class();
    Send_NRPN_Any(3, 1, 2, 9, 6, 7, 0);
    EXPECT_EQ(sent().substr(0, 8), "B3 6E 01");
}

TEST_F(ParameterMessages, ValueHalvesAndRefusalOfNonMidiBytes)
{
    struct Case { Int value; Int msb, lsb; } cases[] = {
        {0, 64, 0}, {-1, 63, 127}, {-8192, 0, 0}, {8191, 127, 127}, {128, 65, 0},
    };
    for (const auto& c : cases) {
        Reset_NRPNs();
        Send_NRPN_Any(0, 14, 0, 0, 0, 1, c.value);
        std::string s = sent();
        char tail[32];
        std::snprintf(tail, sizeof tail, "B0 76 %02X | B0 77 %02X", int(c.msb), int(c.lsb));
        EXPECT_NE(s.find(tail), std::string::npos) << c.value << ": " << s;
    }
    // Out of range: nothing at all goes out and the cache keeps the previous address.
    Send_NRPN_Any(0, 14, 0, 0, 0, 1, 0);
    sent();
    const Int cachedClass = NRPN_1;
    EXPECT_FALSE(Send_NRPN_Any(0, 14, 0, 0, 0, 1, 8192));
    EXPECT_FALSE(Send_NRPN_Any(0, 14, 0, 0, 0, 1, -8193));
    EXPECT_FALSE(Send_NRPN_Any(0, 14, -1, 0, 0, 1, 0));
    EXPECT_FALSE(Send_NRPN_Any(0, 14, 0, 0, 0, 128, 0));
    EXPECT_FALSE(Send_NRPN(0, 14, 0, 0, 0, 1, 64, -1));
    EXPECT_FALSE(Send_NRPN_Any(16, 14, 0, 0, 0, 1, 0));
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(NRPN_1, cachedClass);
}

TEST(LayerAddressTable, AddressesEnvelopeRuleAndGaps)
{
    Set_Layer_NRPN();
    struct Case { int number, s, i, p; } cases[] = {
        {6, 1, 0, 8},    {10, 1, 0, 5},   {11, 1, 0, 5},   {17, 1, 0, 6},   {20, 1, 0, 10},  {27, 1, 0, 23},
        {28, 9, 0, 2},   {34, 9, 0, 14},  {35, 9, 0, 1},   {40, 9, 0, 11},  {44, 9, 1, 2},   {57, 9, 1, 13},
        {66, 9, 2, 14},  {73, 9, 2, 13},  {77, 11, 0, 3},  {210, 11, 0, 3}, {78, 11, 0, 4},  {211, 11, 0, 4},
        {98, 5, 0, 0},   {105, 5, 1, 3},  {115, 4, 3, 1},  {123, 4, 3, 0},  {143, 7, 0, 4},  {164, 11, 1, 1},
        {174, 11, 1, 11}, {177, 11, 1, 12}, {252, 11, 4, 1}, {265, 11, 4, 12}, {394, 11, 4, 0}, {218, 10, 0, 15},
        {227, 10, 0, 24}, {228, 10, 0, 27}, {283, 12, 0, 7}, {0, 10, 0, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NR_LAY_S[c.number], c.s) << c.number;
        EXPECT_EQ(NR_LAY_I[c.number], c.i) << c.number;
        EXPECT_EQ(NR_LAY_P[c.number], c.p) << c.number;
    }
    int withAddress = 0;
    for (int n = 0; n < kLayerTableSize; ++n)
        withAddress += NR_LAY_S[n] + NR_LAY_P[n] != 0;
    EXPECT_EQ(withAddress, 220);
    for (int n : {13, 85, 133, 134, 290, 291, 292, 293, 302, 395, 512})
        EXPECT_EQ(NR_LAY_S[n] + NR_LAY_P[n], 0) << n;

    // The direct sender takes the numbers of the tables only.
    EXPECT_THROW(Send_NRPN_Lay_Ped(0, 1, kLayerTableSize, 1), platform::OutOfBoundsException);
    EXPECT_THROW(Send_NRPN_Lay_Ped(0, 1, -1, 1), platform::OutOfBoundsException);

    EXPECT_TRUE(Exception_Env(9, 2, 14));
    EXPECT_TRUE(Exception_Env(9, 1, 2));
    for (auto [s, i, p] : {std::tuple{9, 3, 2}, {9, 0, 0}, {9, 1, 16}, {8, 0, 2}})
        EXPECT_FALSE(Exception_Env(s, i, p));
}

TEST_F(ParameterMessages, LayerSendersPackRebuildAndConvert)
{
    std::vector<Int> t(501, 0);
    platform::ByteBuffer image(400);
    auto send = [&](Int number, Int value, bool organ) {
        Reset_NRPNs();
        bool ok = Send_NRPN_Layer_Data(0, 1, number, value, t, image, organ);
        std::string s = sent();
        // Keep only controllers 112..119 (the address and value), the part that differs.
        return std::make_pair(ok, s.substr(s.find("B0 70")));
    };
    auto tail = [](int s, int i, int p, int msb, int lsb) {
        return ccs(0, {{112, s}, {113, i}, {114, p}, {118, msb}, {119, lsb}});
    };

    t[10] = 7; t[11] = 0; image.setByte(4, 0xC0);
    EXPECT_EQ(send(10, 7, false).second, tail(1, 0, 5, 65, 64));
    EXPECT_EQ(send(11, 0, false).second, tail(1, 0, 5, 65, 64));
    t[8] = 3; image.setByte(159, 0x81);
    EXPECT_EQ(send(8, 3, false).second, tail(10, 0, 25, 65, 7));
    t[278] = 100; t[292] = 1;
    EXPECT_EQ(send(292, 1, false).second, tail(12, 0, 2, 65, 100));
    t[275] = 0; t[290] = 1; t[291] = 1;
    EXPECT_EQ(send(290, 1, false).second, tail(12, 0, 0, 64, 6));
    t[320] = 3;
    EXPECT_EQ(send(320, 3, false).second, tail(11, 0, 18, 64, 96));
    EXPECT_EQ(send(5, 1, false).second, tail(10, 0, 9, 64, 32));
    EXPECT_EQ(send(173, 200, false).second, tail(11, 1, 10, 63, 72));
    EXPECT_EQ(send(236, 255, false).second, tail(11, 3, 7, 63, 127));
    EXPECT_EQ(send(28, 200, false).second, tail(9, 0, 2, 63, 72)); // envelope-time rule
    EXPECT_EQ(send(28, 127, false).second, tail(9, 0, 2, 64, 127));
    // "Layer Trigger" and "XFade Sense" travel inside the packed value of "Stereo".
    t[13] = 1;
    EXPECT_EQ(send(13, 1, false).second, tail(1, 0, 8, 65, 0));
    // Pedal switches go to the direct sender, with the bend-mode mapping.
    EXPECT_EQ(send(22, 1, false).second, tail(1, 0, 20, 64, 1));
    EXPECT_EQ(send(12, 0, false).second, tail(1, 0, 18, 64, 2));
    // No address: nothing is sent, and the caller is told.
    Reset_NRPNs();
    EXPECT_FALSE(Send_NRPN_Layer_Data(0, 1, 302, 5, t, image, false));
    EXPECT_FALSE(Send_NRPN_Layer_Data(0, 1, 133, 5, t, image, false));
    EXPECT_EQ(sent(), "");
    // A number outside the address tables is the caller's fault, also for organ programs.
    for (const bool organ : {false, true})
        for (const Int number : {Int(-1), Int(kLayerTableSize)})
            EXPECT_THROW(Send_NRPN_Layer_Data(0, 1, number, 5, t, image, organ), platform::OutOfBoundsException)
                << number;
    EXPECT_EQ(sent(), "");

    // Organ programs: enable limits carry image bytes, pitch adds the timbre shift back, no
    // envelope rule, and the bend-mode switch joins the packed "Stereo" value.
    t.assign(501, 0);
    image = platform::ByteBuffer(400);
    t[19] = -100;
    EXPECT_EQ(send(19, -100, true).second, tail(1, 0, 0, 64, 91));
    t[19] = 0;
    EXPECT_EQ(send(19, 0, true).second, tail(1, 0, 0, 65, 64));
    t[20] = 127;
    EXPECT_EQ(send(20, 127, true).second, tail(1, 0, 10, 64, 0));
    t[20] = -1;
    EXPECT_EQ(send(20, -1, true).second, tail(1, 0, 10, 64, 127));
    t[218] = -3; t[7] = 5;
    EXPECT_EQ(send(218, -3, true).second, tail(10, 0, 15, 64, 2));
    EXPECT_EQ(send(28, 200, true).second, tail(9, 0, 2, 65, 72));
    EXPECT_EQ(send(173, 200, true).second, tail(11, 1, 10, 65, 72));
    t[12] = 2;
    EXPECT_EQ(send(12, 2, true).second, tail(1, 0, 8, 64, 2));
}

TEST_F(ParameterMessages, ProgramCommonMessages)
{
    std::vector<Int> E(1200, 0);
    platform::ByteBuffer common(200);
    auto send = [&](Int number, Int value, bool* ask = nullptr) {
        Reset_NRPNs();
        bool ok = Send_NRPN_Prg_Data(2, 0, number, value, E, common, ask);
        std::string s = sent();
        return ok ? s.substr(s.find("B2 70")) : std::string("refused");
    };
    auto tail = [](int s, int i, int p, int msb, int lsb) {
        return ccs(2, {{112, s}, {113, i}, {114, p}, {118, msb}, {119, lsb}});
    };
    EXPECT_EQ(send(53, 12), tail(1, 0, 19, 63, 116));
    E[86] = 100; E[186] = 1;
    EXPECT_EQ(send(186, 0), tail(5, 0, 2, 65, 100));
    EXPECT_EQ(send(86, 0), tail(5, 0, 2, 65, 100));
    E[83] = 1; E[176] = 0; E[177] = 1;
    EXPECT_EQ(send(176, 0), tail(5, 0, 0, 64, 5));
    common.setByte(95, 0x5A); E[95] = 1;
    EXPECT_EQ(send(95, 1), tail(5, 1, 0, 64, 91));
    E[103] = 0;
    EXPECT_EQ(send(103, 0), tail(1, 0, 27, 64, 1));
    E[105] = 1;
    EXPECT_EQ(send(105, 1), tail(1, 0, 26, 64, 0));
    // The two inverted switches know only their two positions.
    for (const Int n : {103, 105})
        for (const Int v : {-1, 2}) {
            E[size_t(n)] = v;
            EXPECT_THROW(send(n, v), platform::OutOfBoundsException) << n << " " << v;
            E[size_t(n)] = 0;
        }
    E[100] = 3;
    EXPECT_EQ(send(100, 0), tail(1, 0, 2, 64, 3));
    EXPECT_EQ(send(6, 1), tail(0, 0, 1, 64, 1));
    for (Int n : {5, 69, 400, 401})
        EXPECT_EQ(send(n, 1), "refused") << n;
    bool ask = false;
    send(102, 1, &ask);
    EXPECT_TRUE(ask);
    send(103, 1, &ask);
    EXPECT_FALSE(ask);
}

TEST_F(ParameterMessages, OrganMessages)
{
    ZuvSetNRPN = false;
    EXPECT_TRUE(Send_NRPN_Zuv(0, 28, 100));
    EXPECT_TRUE(ZuvSetNRPN);
    EXPECT_EQ(sent(), ccs(0, {{110, 3}, {111, 0}, {112, 0}, {113, 0}, {114, 25}, {118, 64}, {119, 100}}));
    struct Case { int number, s, p; } cases[] = {{38, 1, 0}, {87, 1, 44}, {64, 0, 27}, {65, 0, 36}, {40, 1, 1},
                                                 {66, 1, 25}, {72, 1, 30}, {85, 1, 43}, {30, 0, 28}, {25, 0, 24}};
    for (const auto& c : cases) {
        EXPECT_EQ(NR_Zuv_S[c.number], c.s) << c.number;
        EXPECT_EQ(NR_Zuv_P[c.number], c.p) << c.number;
    }
    for (int n : {0, 1, 26, 27, 39, 71, 86, 88, 150})
        EXPECT_FALSE(Send_NRPN_Zuv(0, n, 1)) << n;
    // A number outside the tables is the caller's fault.
    EXPECT_THROW(Send_NRPN_Zuv(0, 151, 1), platform::OutOfBoundsException);
    EXPECT_THROW(Send_NRPN_Zuv(0, -1, 1), platform::OutOfBoundsException);
    EXPECT_EQ(sent(), "");
    // Once filled, the table is read as it stands: a later call does not write it again.
    NR_Zuv_P[28] = 7;
    EXPECT_TRUE(Send_NRPN_Zuv(0, 28, 100));
    EXPECT_NE(sent().find("B0 72 07"), std::string::npos) << sent();
    Set_Zuv_NRPN();
    // A fill writes the segment of the segment-1 rows only; a segment-0 entry keeps what it holds.
    NR_Zuv_S[28] = 1;
    Set_Zuv_NRPN();
    EXPECT_EQ(NR_Zuv_S[28], 1);
    EXPECT_EQ(NR_Zuv_P[28], 25);
    NR_Zuv_S[28] = 0;
}

TEST_F(ParameterMessages, SetupAndMasterSendersUseChannelZero)
{
    auto value = [&]() {
        std::string s = sent();
        return s.substr(s.find("B0 72"));
    };
    Reset_NRPNs();
    Send_NRPN_Setup_Zone(0, 3, 276, 12000, 1, 2, 9);
    EXPECT_EQ(value(), ccs(0, {{114, 9}, {118, 64}, {119, 120}}));
    Send_NRPN_Setup_Zone(0, 3, 276, 1000, 1, 2, 9);
    EXPECT_EQ(value(), ccs(0, {{114, 9}, {118, 71}, {119, 104}}));
    Send_NRPN_Setup_Zone(0, 3, 277, 2000, 1, 2, 9); // other zone parameters are not divided
    EXPECT_EQ(value(), ccs(0, {{114, 9}, {118, 79}, {119, 80}}));
    Send_NRPN_MstBelmarBlm(106, 5);
    EXPECT_EQ(value(), ccs(0, {{114, 25}, {118, 67}, {119, 96}}));
    for (auto* sender : {&Send_NRPN_MstBelmarBlm, &Send_NRPN_MstBelmarBvs, &Send_NRPN_MstBelmarLumo}) {
        sender(206, 0);
        EXPECT_EQ(value(), ccs(0, {{114, 28}, {118, 64}, {119, 64}}));
        sender(206, -1);
        EXPECT_EQ(value(), ccs(0, {{114, 28}, {118, 63}, {119, 127}}));
        sender(206, 8);
        EXPECT_EQ(value(), ccs(0, {{114, 28}, {118, 65}, {119, 29}}));
    }
    EXPECT_TRUE(Send_NRPN_MstCOMP(279, 0));
    EXPECT_EQ(value(), ccs(0, {{114, 27}, {118, 64}, {119, 0}}));
    Send_NRPN_MstCOMP(277, 0);
    EXPECT_EQ(value(), ccs(0, {{114, 26}, {118, 64}, {119, 0}}));
    Send_NRPN_MstMIDI(60, 2);
    EXPECT_EQ(value(), ccs(0, {{114, 14}, {118, 64}, {119, 2}}));
    // Nothing for numbers without an entry, nor for the two unaddressable FX positions.
    for (Int gp : {3, 5, 19, 31})
        Send_NRPN_MstComm(gp, 1);
    Send_NRPN_MstBelmarBlm(80, 1);
    EXPECT_FALSE(Send_NRPN_MstCOMP(224, 1));
    EXPECT_FALSE(Send_NRPN_MstCERoute(284, 1));
    EXPECT_EQ(sent(), "");
}

TEST_F(ParameterMessages, MasterCompressorPositionsGoTwoToAParameter)
{
    // Position -> controller 114 value, written out by hand.
    const std::pair<Int, int> cases[] = {{225, 0}, {226, 0}, {227, 1}, {228, 1}, {229, 2}, {230, 2},
                                         {231, 3}, {232, 3}, {233, 4}, {234, 4}, {279, 27}};
    for (const auto& [position, parameter] : cases) {
        Reset_NRPNs();
        sent();
        EXPECT_TRUE(Send_NRPN_MstCOMP(position, 5)) << position;
        const std::string s = sent();
        ASSERT_NE(s.find("B0 72"), std::string::npos) << position;
        EXPECT_EQ(s.substr(s.find("B0 72")), ccs(0, {{114, parameter}, {118, 64}, {119, 5}})) << "position " << position;
    }
}

TEST_F(ParameterMessages, CommandMessagesAndTheirListing)
{
    Send_NRPN_Any(0, 2, 1, 9, 4, 2, 0);
    sent();
    Send_TSA(0, 1, 0, 3, 2, 0, 0);
    EXPECT_EQ(sent(), "B0 73 01 | B0 6F 00 | B0 70 03 | B0 71 40 | B0 72 02 | B0 74 40 | B0 75 00 | B0 76 40 | B0 77 00");
    // The same address as before the command now goes out in full, and so does a message on
    // channel 0 of class 0 at address 0/0 with the third address value the cache held.
    Send_NRPN_Any(0, 2, 1, 9, 4, 2, 0);
    EXPECT_EQ(sent().substr(0, 8), "B0 6E 02");
    Send_TSA(0, 1, 0, 3, 2, 0, 0);
    sent();
    Send_NRPN_Any(0, 0, 0, 0, 4, 2, 0);
    EXPECT_EQ(sent().substr(0, 35), "B0 6E 00 | B0 6F 00 | B0 70 00 | B0");

    Send_TSA(15, 1, 0, 2, 2043, 0, 0);
    std::string s = sent();
    EXPECT_NE(s.find("BF 71 4F | BF 72 7B"), std::string::npos) << s;

    auto rows = TSA_Rows(0, 1, 0, 3, 2, 0, 0);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], "B0  73  1          (115)");
    EXPECT_EQ(rows[3], "B0  71  40          (113)");
    TSAORAMA::instance().clearRows();
    Send_TSA_test(0, 1, 0, 3, 2, 0, 0);
    Send_TSA_test(0, 1, 0, 3, 2, 0, 0);
    EXPECT_EQ(TSAORAMA::instance().LB()->count(), 18);

    // A command with a field it cannot carry goes not at all, not in part: nothing is sent or
    // listed and the address cache stays.
    const Int fields[][7] = {{16, 1, 0, 3, 2, 0, 0},   {0, 128, 0, 3, 2, 0, 0}, {0, 1, -1, 3, 2, 0, 0},
                             {0, 1, 0, 128, 2, 0, 0}, {0, 1, 0, 3, 8192, 0, 0}, {0, 1, 0, 3, 2, -8193, 0},
                             {0, 1, 0, 3, 2, 0, 8192}};
    Send_NRPN_Any(0, 2, 1, 9, 4, 2, 0);
    sent();
    for (const auto& f : fields) {
        Send_TSA(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        Send_TSA_test(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        EXPECT_EQ(sent(), "") << f[0] << " " << f[1] << " " << f[2] << " " << f[3] << " " << f[4];
        EXPECT_TRUE(TSA_Rows(f[0], f[1], f[2], f[3], f[4], f[5], f[6]).empty());
    }
    EXPECT_EQ(TSAORAMA::instance().LB()->count(), 18);
    EXPECT_EQ(NRPN_2, 1);
}

TEST_F(ParameterMessages, EditBufferSendersReadTheChannelsProgram)
{
    auto& program = Program_Banks_Module::MtnEDIT[3].create();
    program.LAY_X[1].DAT_L[10] = 7;
    program.LAY_X[1].MLbL = platform::ByteBuffer(300);
    program.LAY_X[1].MLbL.setByte(4, 0xC0);
    EXPECT_TRUE(Send_NRPN_Layer(3, 1, 11, 0));
    EXPECT_EQ(sent(), ccs(3, {{110, 2}, {111, 1}, {112, 1}, {113, 0}, {114, 5}, {118, 65}, {119, 64}}));
    EXPECT_FALSE(Send_NRPN_LayerSTZuv(3, 1, 302, 0));
    EXPECT_THROW(Send_NRPN_Layer(3, 40, 11, 0), platform::OutOfBoundsException);

    // "Monophonic" goes out under its internal number and asks for the common part again.
    program.CMN_E[102] = 1;
    EXPECT_TRUE(Send_NRPN_Prg(3, 0, 102, 1));
    EXPECT_EQ(sent(), ccs(3, {{110, 1}, {111, 0}, {112, 1}, {113, 0}, {114, 24}, {118, 64}, {119, 1}}));
    EXPECT_EQ(ClockWin::instance().PrgCOMM_Dreq->mode(), platform::Timer::Mode::Single);
    EXPECT_TRUE(ClockWin::instance().PrgCOMM_Dreq_channels[3]); // for the channel edited
    ClockWin::instance().stopAll();
    EXPECT_FALSE(Send_NRPN_Prg(3, 0, 69, 1));
    Program_Banks_Module::MtnEDIT[3].clear();
}

// While the question over a channel's unsaved edits is coming, the instrument's channel plays
// another program: no edit of the channel's program reaches it, whichever part the edit is of.
// What the buffer's whole send does not carry (the FX chains, a layer's algorithm, the parts kept
// apart) is held for Write and Cancel to send after it; a Discard gives it up. Another channel's
// edits go as ever, and so do the algorithm editor's enter and leave, which edit nothing.
TEST_F(ParameterMessages, NoEditOfAChannelsProgramGoesWhileItsQuestionIsComing)
{
    Program_Banks_Module::MtnEDIT[0].create(); // the FM address rows are asked of channel 0's buffer
    struct Road {
        const char* name;
        std::function<bool(Int channel)> send;
        bool goesAfterTheBuffer;
    };
    // The chain editor's sends go to the channel shown.
    const auto onTheChannelShown = [](std::function<void()> send) {
        return [send](Int ch) {
            Declaration_Module::CUR_CHANNEL = ch;
            send();
            return true;
        };
    };
    const Road roads[] = {
        {"program common", [](Int ch) { return Send_NRPN_Any(ch, 1, 0, 1, 0, 3, 5); }, false},
        {"layer", [](Int ch) { return Send_NRPN_Any(ch, 2, 1, 1, 0, 3, 5); }, false},
        {"organ", [](Int ch) { return Send_NRPN_Any(ch, 3, 0, 1, 0, 3, 5); }, false},
        {"FM layer values", [](Int ch) { return FM_Module::Send_NRPN_LFM(ch, 0, 131, 3); }, false},
        {"arpeggiator", [](Int ch) { Send_NRPN_Arp(ch, 1, 0, 6, 1, 34, 5); return true; }, true},
        {"pads", [](Int ch) { return Send_NRPN_PartAny(ch, 1, 0, 7, 2, 1, 5); }, true},
        {"FM part", [](Int ch) { return FM_Module::Send_NRPN_FM(ch, 0, 11, 7); }, true},
        {"program's FX chain", [](Int ch) { return Send_NRPN_ChainAny(ch, 7, 3, 4, 1, 2, 5); }, true},
        {"layer's FX chain", [](Int ch) { return Send_NRPN_ChainAny(ch, 8, 1, 4, 1, 2, 5); }, true},
        {"algorithm connection", [](Int ch) { Master_Module::AL_Connect_no(ch, 1, 2, 1); return true; }, true},
        {"algorithm output mode", [](Int ch) { Master_Module::AL_Out_Mode(ch, 1, 1); return true; }, true},
        {"FX chain box whole",
         onTheChannelShown([] { Sent_Module::Send_Edit_FXChainBox_JS(35, 1, std::string("\x01\x02\xF7", 3), 1); }),
         true},
        {"FX box bypassed", onTheChannelShown([] { Master_Module::COM_FXBOXbypass(35, 1); }), true},
        {"FX box inserted", onTheChannelShown([] { Master_Module::COM_FXBOXInsert(35, 1); }), true},
        {"FX box removed", onTheChannelShown([] { Master_Module::COM_FXBOXdelete(35, 1); }), true},
        {"FX box given a preset", onTheChannelShown([] { Master_Module::COM_FXBOXChange(35, 1, 3); }), true},
        {"arpeggiator whole",
         [](Int ch) {
             Sent_Module::Send_Edit_Prog_Arp(ch, platform::ByteBuffer::fromBytes({1, 2, 3, 0xF7}), 1, false);
             return true;
         },
         true},
    };
    for (const Road& road : roads) {
        InstrumentPresence::setQuestionComing(2, true);
        EXPECT_TRUE(road.send(2)) << road.name;
        EXPECT_EQ(sent(), "") << road.name << ": sent to the program the instrument plays";
        EXPECT_TRUE(road.send(3)) << road.name;
        EXPECT_NE(sent(), "") << road.name << ": another channel's edit held";
        // Write or Cancel: held to go after the buffer, as it would have gone.
        auto held = InstrumentPresence::takeHeldForQuestion(2);
        ASSERT_EQ(held.size(), road.goesAfterTheBuffer ? 1u : 0u) << road.name;
        InstrumentPresence::setQuestionComing(2, false);
        for (const auto& send : held)
            send();
        if (road.goesAfterTheBuffer)
            EXPECT_NE(sent(), "") << road.name << ": held, and not sent once the edits were kept";
        // Discard: given up.
        InstrumentPresence::setQuestionComing(2, true);
        EXPECT_TRUE(road.send(2)) << road.name;
        InstrumentPresence::setQuestionComing(2, false);
        EXPECT_TRUE(InstrumentPresence::takeHeldForQuestion(2).empty()) << road.name << ": kept past a Discard";
        EXPECT_EQ(sent(), "") << road.name;
        EXPECT_TRUE(road.send(2)) << road.name;
        EXPECT_NE(sent(), "") << road.name << ": held once the question was answered";
    }
    // The algorithm editor's enter and leave go while the question is coming.
    InstrumentPresence::setQuestionComing(2, true);
    Master_Module::COM_ALGEnter(2, 1);
    EXPECT_NE(sent(), "");
    Master_Module::COM_ALGLeave(2, 1);
    EXPECT_NE(sent(), "");
    InstrumentPresence::setQuestionComing(2, false);
    Declaration_Module::CUR_CHANNEL = 0;
    Program_Banks_Module::MtnEDIT[0].clear();
}

// A whole chain sent while the question is coming (a paste, a file loaded into the chain editor)
// goes after the answer as it was sent: the loader's own chain is gone by then, and what the
// object holds later is not that edit.
TEST_F(ParameterMessages, AWholeChainHeldForTheQuestionGoesAsItWasSent)
{
    Declaration_Module::CUR_CHANNEL = 2;
    InstrumentPresence::setQuestionComing(2, true);
    FXChainClass loaded;
    loaded.Chain = std::string(23, '\x01') + '\xF7';
    // Nothing answers here: the spool's first message is all the check needs.
    const int timeout = std::exchange(Write_Module::SpoolTimeoutMs, 50);
    loaded.Send_FX_Edit(35);
    EXPECT_EQ(sent(), "");
    loaded.Chain.clear();
    auto held = InstrumentPresence::takeHeldForQuestion(2);
    InstrumentPresence::setQuestionComing(2, false);
    ASSERT_EQ(held.size(), 1u);
    held.front()();
    const std::string out = sent();
    EXPECT_EQ(out.substr(0, 2), "F0") << "the chain held was not the one sent: " << out;
    Write_Module::SpoolTimeoutMs = timeout;
    Declaration_Module::CUR_CHANNEL = 0;
}
