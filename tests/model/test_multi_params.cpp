// Every setup parameter reaches the right bytes of the right section and zone, through the
// control-group routing the setup pages use; and each change's parameter message.
#include "midi/NRPN_Module.h"
#include "model/MacModule.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"

#include <functional>
#include <gtest/gtest.h>

using platform::ByteBuffer;
using Int = MultiClass::Int;
using multitest::Zone;

namespace {

// 16 zones, each with 28 full controllers (a short one at index 10) and 46 full switch records,
// every zone with its own fill byte.
struct SixteenZones {
    std::vector<Zone> zones;
    ByteBuffer image;
    std::vector<Int> start;
    SixteenZones()
    {
        std::vector<bool> controls(28, true);
        controls[10] = false;
        std::vector<bool> switches(46, true);
        Int at = 462;
        for (int i = 0; i < 16; ++i) {
            zones.push_back(multitest::makeZone(i + 1, controls, switches, 2, static_cast<uint8_t>(0x41 + i)));
            start.push_back(at);
            at += zones.back().b.size();
        }
        image = multitest::makeImage(zones);
    }
};

const SixteenZones& sixteen()
{
    static SixteenZones s;
    return s;
}

struct Case {
    Int group, parameter, value;
    // Where the value goes: zone-relative offset (absolute for the base and FX), and its width.
    std::function<Int(const Zone&)> where;
    int width;
    bool inZone;
    Int readBack;
};

constexpr Int kSame = 1 << 30;

Case base(Int g, Int p, Int v, Int offset, int width = 1, Int back = kSame)
{
    return {g, p, v, [offset](const Zone&) { return offset; }, width, false, back};
}
Case zone(Int g, Int p, Int v, std::function<Int(const Zone&)> where, int width = 1, Int back = kSame)
{
    return {g, p, v, std::move(where), width, true, back};
}
auto at(Int k) { return [k](const Zone&) { return k; }; }
auto ctl(int i, Int k) { return [i, k](const Zone& z) { return z.controlPos[i] + 1 + k; }; }
auto sw(int i, Int k) { return [i, k](const Zone& z) { return z.switchPos[i] + 1 + k; }; }
auto riff(Int k) { return [k](const Zone& z) { return z.riff + k; }; }
auto ee(Int k) { return [k](const Zone& z) { return z.entryExit + k; }; }
auto pg(Int k) { return [k](const Zone& z) { return z.programGroup + k; }; }

const std::vector<Case>& cases()
{
    static const std::vector<Case> list = {
        // Base section (common page 3/4, ribbon 372).
        base(4, 1003, 1, 26), base(4, 1004, 1, 27), base(4, 1005, 99, 28), base(3, 1007, 1, 30),
        base(3, 1008, 1, 31), base(372, 1009, 77, 32), base(4, 1011, 1, 34), base(4, 1012, 1, 35),
        base(4, 1013, 64, 36), base(372, 1015, 1, 38), base(3, 1016, 300, 39, 1, 44), base(4, 1020, 10, 33),
        base(4, 1022, 15, 46), base(4, 1024, 9, 48), base(4, 1029, 32, 54),
        // FX section.
        base(13, 3300, -1, 102, 2), base(13, 3315, 100, 132, 2), base(19, 3400, 50, 134, 2),
        base(19, 3415, -1, 164, 2), base(17, 3100, 2, 199), base(17, 3115, 1, 229), base(23, 3200, 1, 231),
        base(23, 3215, 2, 261), base(27, 3162, 4100, 294, 2), base(31, 3164, 8191, 296, 2),
        base(29, 3167, 1, 301), base(33, 3169, 1, 303), base(29, 3171, 2, 307), base(33, 3173, 2, 309),
        base(27, 3174, 200, 312, 1, 200), base(31, 3175, 255, 313, 1, 255),
        // Zone common block.
        zone(43, 2, 1, at(2)), zone(43, 3, 16, at(3)), zone(43, 4, 7, at(5)), zone(43, 5, -1, at(6)),
        zone(43, 11, 2048, at(11), 2), zone(43, 12, 127, at(13)), zone(43, 13, 1, at(14)),
        zone(43, 14, 4, at(15)), zone(43, 17, 200, at(18), 1, 200), zone(43, 18, 96, at(19)),
        zone(43, 19, 200, at(20), 1, -56), zone(43, 21, -12, at(21), 2), zone(43, 22, 1, at(23)),
        zone(43, 26, -1, ee(4)), zone(43, 27, 90, ee(5)), zone(43, 28, 64, ee(8)), zone(43, 29, 10, ee(9)),
        zone(43, 31, -300, at(27), 2), zone(43, 33, -128, at(29), 2), zone(43, 34, 10, at(31)),
        zone(43, 35, 120, at(32)), zone(43, 36, 9, at(33)), zone(43, 37, 1, at(34)), zone(43, 38, 127, at(35)),
        zone(43, 95, 12, pg(2)),
        // Continuous controllers (wheels 7, pressure 70, sliders 37, pedals 441, knobs 370).
        zone(7, 0, 181, ctl(0, 3), 2), zone(7, 22, -300, ctl(2, 13), 2), zone(70, 33, -128, ctl(3, 15), 2),
        zone(37, 46, 9, ctl(4, 17)), zone(37, 74, -1, ctl(7, 20)), zone(441, 95, 127, ctl(9, 22)),
        zone(37, 180, 7, ctl(18, 3), 2), zone(370, 273, 40000, ctl(27, 15), 2, -25536),
        // Switches 39, switch pedals 41, trigger keys 111, pads 45.
        zone(39, 106, 1, sw(1, 2)), zone(41, 500, 66, sw(5, 4), 2), zone(39, 1602, 127, sw(16, 24), 2),
        zone(41, 1703, -1, sw(17, 26), 2), zone(39, 804, -1, sw(8, 32)), zone(39, 905, 1, sw(9, 34)),
        zone(39, 318, 96, sw(3, 44)), zone(39, 412, -1, sw(4, 47)), zone(39, 819, 60, sw(8, 53)),
        zone(111, 1808, 60, sw(18, 53)), zone(111, 2909, 1, sw(29, 54)), zone(111, 2017, 72, sw(20, 52)),
        zone(45, 3000, 66, sw(30, 4), 2), zone(45, 3312, 40, sw(33, 47)), zone(45, 4518, 100, sw(45, 44)),
        zone(45, 4206, 1, sw(42, 2)), zone(45, 3702, -2, sw(37, 24), 2),
        // Riff block.
        zone(35, 257, 1, riff(2)), zone(35, 260, 4000, riff(3), 4), zone(35, 262, 2, riff(7)),
        zone(35, 263, 1, riff(8)), zone(35, 264, 1, riff(9)), zone(35, 265, 60, riff(10)),
        zone(35, 266, 36, riff(11)), zone(35, 267, 48, riff(12)), zone(35, 268, 49, riff(13)),
        zone(35, 269, 59, riff(14)), zone(35, 270, 1, riff(15)), zone(35, 271, 1, riff(16)),
        zone(35, 272, 35, riff(17)), zone(35, 273, 10, riff(18)), zone(35, 274, 18, riff(21)),
        zone(35, 275, 9, riff(22)), zone(35, 276, 12050, riff(19), 2), zone(35, 278, -1, riff(23)),
        zone(35, 281, 5000, riff(27), 4), zone(35, 285, 9000, riff(31), 4), zone(35, 288, 200, riff(24), 1, 200),
        zone(35, 290, 1000, riff(25), 2), zone(35, 291, -16000, riff(36), 2),
    };
    return list;
}

ByteBuffer expectedBytes(Int value, int width)
{
    ByteBuffer b(width);
    for (int i = 0; i < width; ++i)
        b.setByte(i, static_cast<int>((value >> (8 * (width - 1 - i))) & 0xFF));
    return b;
}

} // namespace

TEST(MultiParameters, EveryParameterReachesItsBytesInBaseFXAndZones1And16)
{
    const auto& s = sixteen();
    for (const auto& c : cases()) {
        for (int z : {0, 15}) {
            if (!c.inZone && z == 15)
                continue;
            MultiClass m;
            m.DATA = s.image;
            ASSERT_TRUE(m.Calculate_Offsets());
            const ByteBuffer before = m.DATA;
            m.w_MULTI_PAR_VALUE(c.group, z, c.parameter, c.value);
            const Int offset = (c.inZone ? s.start[z] : 0) + c.where(s.zones[z]);
            const std::string what = "group " + std::to_string(c.group) + " parameter " +
                                     std::to_string(c.parameter) + " zone " + std::to_string(z);
            EXPECT_EQ(m.DATA.mid(offset, c.width), expectedBytes(c.value, c.width)) << what;
            for (std::size_t i = 0; i < before.size(); ++i)
                if (static_cast<Int>(i) < offset || static_cast<Int>(i) >= offset + c.width)
                    ASSERT_EQ(m.DATA.byte(i), before.byte(i)) << what << ": byte " << i << " changed";
            EXPECT_EQ(m.r_MULTI_PAR_VALUE(c.group, z, c.parameter), c.readBack == kSame ? c.value : c.readBack)
                << what;
        }
    }
}

TEST(MultiParameters, WritesThatStoreNothing)
{
    const auto& s = sixteen();
    struct NoWrite {
        Int group, zone, parameter;
    };
    const NoWrite cases[] = {
        {470, 0, 9},    // arpeggiator page: read only
        {999, 0, 5},    // unknown group
        {13, 0, 3003},  // FX allocation: decided by the instrument
        {13, 0, 3016},  {13, 0, 3099}, {13, 0, 3163}, {13, 0, 3176}, {13, 0, 3700},
        {39, 0, 808},   // DoKey is a trigger-key field
        {39, 0, 809},   {39, 0, 101}, {39, 0, 129}, {45, 0, 3019}, {45, 0, 3008},
        {7, 0, 100},    // controller index 10 is short: its destination has no byte
        {43, 0, 1},     {43, 0, 40},   {43, 0, 93},  {35, 0, 282}, {35, 0, 286},
        {35, 0, 256},   {35, 0, 289},  {4, 0, 1000}, {4, 0, 1030},
    };
    for (const auto& c : cases) {
        MultiClass m;
        m.DATA = s.image;
        ASSERT_TRUE(m.Calculate_Offsets());
        m.w_MULTI_PAR_VALUE(c.group, c.zone, c.parameter, 1);
        EXPECT_EQ(m.DATA, s.image) << "group " << c.group << " parameter " << c.parameter;
    }
}

TEST(MultiParameters, AControllersModeIsStoredAndAChangeToOrFromOffLaysItsRecordOutAnew)
{
    const auto& s = sixteen();
    MultiClass m;
    m.DATA = s.image;
    ASSERT_TRUE(m.Calculate_Offsets());
    const Int zones = m.read_ZONE_COUNT();
    const std::string lastZone = m.EXPORT_ZONE(zones - 1).toString();
    // Find a continuous controller in use and a switch in use in zone 0.
    Int cc = -1, sw = -1;
    for (Int i = 0; i < 28 && cc < 0; ++i)
        if (m.r_MULTI_PAR_VALUE(7, 0, 10 * i + 7) == 0)
            cc = i;
    for (Int i = 1; i < 17 && sw < 0; ++i)
        if (m.r_MULTI_PAR_VALUE(39, 0, 100 * i + 7) >= 0)
            sw = i;
    ASSERT_GE(cc, 0);
    ASSERT_GE(sw, 0);
    // Off: the record shrinks, the zones still measure and the other zones keep their bytes.
    const std::size_t size = m.DATA.size();
    m.w_MULTI_PAR_VALUE(7, 0, 10 * cc + 7, -1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(7, 0, 10 * cc + 7), -1);
    EXPECT_EQ(m.DATA.size(), size - 50);
    ASSERT_TRUE(m.Calculate_Offsets());
    EXPECT_EQ(m.read_ZONE_COUNT(), zones);
    EXPECT_EQ(m.EXPORT_ZONE(zones - 1).toString(), lastZone);
    // Back to MIDI CC: a full record again, with zero settings.
    m.w_MULTI_PAR_VALUE(7, 0, 10 * cc + 7, 0);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(7, 0, 10 * cc + 7), 0);
    EXPECT_EQ(m.DATA.size(), size);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(7, 0, 10 * cc + 2), 0);
    // A switch from MIDI CC to Notes/Chord keeps its record; to Off it shrinks by 153 bytes.
    m.w_MULTI_PAR_VALUE(39, 0, 100 * sw + 7, 1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(39, 0, 100 * sw + 7), 1);
    EXPECT_EQ(m.DATA.size(), size);
    m.w_MULTI_PAR_VALUE(39, 0, 100 * sw + 7, -1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(39, 0, 100 * sw + 7), -1);
    EXPECT_EQ(m.DATA.size(), size - 153);
    EXPECT_EQ(m.EXPORT_ZONE(zones - 1).toString(), lastZone);
    // Out of range: nothing changes.
    const ByteBuffer before = m.DATA;
    EXPECT_FALSE(m.Set_Controller_Mode(0, true, sw, 2));
    EXPECT_FALSE(m.Set_Controller_Mode(0, false, 99, 0));
    EXPECT_EQ(m.DATA, before);
}

// Each pad is there only when the zone's switch list reaches its index: 30 switch records hold no
// pad, 34 only bank A's; a pad is found past short and full records alike.
TEST(MultiParameters, PadsExistOnlyAsFarAsTheSwitchListReaches)
{
    std::vector<bool> controls(28, true);
    for (std::size_t records : {30u, 34u, 46u}) {
        std::vector<bool> switches(records, true);
        for (std::size_t i = 1; i < records; i += 3)
            switches[i] = false; // short records between full ones
        if (records > 44)
            switches[44] = true, switches[45] = true, switches[43] = false;
        const Zone z = multitest::makeZone(1, controls, switches, 2, 0x5A);
        MultiClass m;
        m.DATA = multitest::makeImage({z});
        ASSERT_TRUE(m.Calculate_Offsets());
        const ByteBuffer before = m.DATA;
        for (Int pad = 30; pad <= 45; ++pad) {
            const bool there = static_cast<std::size_t>(pad) < records;
            const std::string what = std::to_string(records) + " records, pad " + std::to_string(pad);
            const Int full = there && switches[static_cast<std::size_t>(pad)];
            // Mode: 0 for a full record, -1 for a short one (mode byte 255), 0 for none.
            EXPECT_EQ(m.r_MULTI_PAR_VALUE(45, 0, pad * 100 + 7), there && !full ? -1 : 0) << what;
            // Type (record byte 2) lies within a short record as well.
            EXPECT_EQ(m.r_MULTI_PAR_VALUE(45, 0, pad * 100 + 6), there ? 0x5A : 0) << what;
            for (Int k : {0, 2, 3, 4, 5, 10, 17, 18})
                EXPECT_EQ(m.r_MULTI_PAR_VALUE(45, 0, pad * 100 + k), full ? (k <= 3 ? 0x5A5A : 0x5A) : 0)
                    << what << " k " << k;
            if (!there)
                for (Int k : {0, 2, 3, 4, 5, 6, 7, 10, 17, 18})
                    m.w_MULTI_PAR_VALUE(45, 0, pad * 100 + k, 9);
        }
        EXPECT_EQ(m.DATA, before) << records << " records";
        if (records == 46) {
            // Bank D pad 4 (index 45): its bytes follow records 0 to 44, short ones 4 bytes long.
            m.w_MULTI_PAR_VALUE(45, 0, 4518, 100);
            EXPECT_EQ(m.DATA.byte(static_cast<std::size_t>(462 + z.switchPos[45] + 1 + 44)), 100);
            EXPECT_EQ(m.r_MULTI_PAR_VALUE(45, 0, 4518), 100);
        }
    }
}

TEST(MultiParameters, RoutingRules)
{
    const auto& s = sixteen();
    MultiClass m;
    m.DATA = s.image;
    ASSERT_TRUE(m.Calculate_Offsets());
    // The ribbon reads zone 0's controllers whatever zone is shown; above 1000 the base.
    m.w_MULTI_PAR_VALUE(372, 5, 120, 33);
    EXPECT_EQ(m.read_ZONE_Control_Destination(0, 12), 33);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(372, 5, 120), 33);
    EXPECT_NE(m.read_ZONE_Control_Destination(5, 12), 33);
    m.write_BASE_Rib_S1_Config(1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(372, 5, 1003), 1);
    // An override group reads only the override numbers.
    m.write_FX_Override_1_Output(2);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(29, 0, 3171), 2);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(29, 0, 3170), 0);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(999, 0, 5), 0);
    // The allocation read adds the addend byte only to an allocated channel.
    m.set_Int(68 + 2 + 4, 0);
    m.set_Int(68 + 18 + 4, 5);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(13, 0, 3004), 0);
    m.set_Int(68 + 2 + 4, 1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(13, 0, 3004), 6);
    // Trigger and DoKey are one byte.
    m.w_MULTI_PAR_VALUE(111, 3, 1819, 44);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(111, 3, 1808), 44);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(39, 3, 1808), 0);
    // The per-key values and Single Pad live beside the image, per zone.
    const ByteBuffer before = m.DATA;
    m.w_MULTI_PAR_VALUE(45, 2, 3425, 64);
    m.w_MULTI_PAR_VALUE(39, 2, 1825, 9);
    m.w_MULTI_PAR_VALUE(43, 2, 96, 1);
    EXPECT_EQ(m.DATA, before);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(45, 2, 3425), 64);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(39, 2, 1825), 9);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(43, 2, 96), 1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(43, 3, 96), 0);
    EXPECT_THROW(m.r_MULTI_PAR_VALUE(39, 2, 4625), platform::OutOfBoundsException);
    EXPECT_THROW(m.r_MULTI_PAR_VALUE(43, 17, 3), platform::OutOfBoundsException);
}

// Single Pad and the per-key values of the switch rows are each zone's own: one zone's edit
// leaves the other zones' values as they were.
TEST(MultiParameters, SinglePadAndPerKeyValuesAreEachZonesOwn)
{
    const auto& s = sixteen();
    MultiClass m;
    m.DATA = s.image;
    ASSERT_TRUE(m.Calculate_Offsets());
    m.w_MULTI_PAR_VALUE(111, 2, 1825, 9);
    m.w_MULTI_PAR_VALUE(111, 3, 1825, 4);
    m.w_MULTI_PAR_VALUE(43, 2, 96, 1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(111, 2, 1825), 9);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(111, 3, 1825), 4);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(111, 4, 1825), 0);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(43, 2, 96), 1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(43, 3, 96), 0);
}

TEST(MultiParameters, WritesRouteByGroupAndTheOverrideNumbersWhateverTheGroup)
{
    const auto& s = sixteen();
    MultiClass m;
    m.DATA = s.image;
    ASSERT_TRUE(m.Calculate_Offsets());
    const ByteBuffer before = m.DATA;
    // The arpeggiator group and an unknown group write nothing.
    m.w_MULTI_PAR_VALUE(470, 2, 17, 99);
    m.w_MULTI_PAR_VALUE(999, 0, 5, 1);
    EXPECT_EQ(m.DATA, before);
    // An override number writes its field in an FX group and in any other group alike.
    m.w_MULTI_PAR_VALUE(13, 2, 3162, 4321);
    EXPECT_EQ(m.read_FX_Override_1_Chain(), 4321);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(13, 2, 3162), 4321);
    m.w_MULTI_PAR_VALUE(999, 0, 3171, 2);
    EXPECT_EQ(m.read_FX_Override_1_Output(), 2);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(31, 0, 3171), 2);
    // The ribbon group writes the base, 1000 included.
    m.w_MULTI_PAR_VALUE(372, 5, 1003, 1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(4, 0, 1003), 1);
}

TEST(MultiParameters, TempoAndClock)
{
    MultiClass m;
    m.Set_Zone(0, multitest::makeZone(1, {}, {}).buffer());
    struct Step {
        Int stored;
        Int bpm, fract, clock;
    };
    for (auto s : {Step{12050, 120, 50, 0}, Step{1999, 19, 99, 1}, Step{0, 19, 0, 1}}) {
        m.write_ZONE_Arp_Tempo(0, s.stored);
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(4, 0, 1025), s.bpm);
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(4, 0, 1027), s.fract);
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(4, 0, 1026), s.clock);
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 17), s.bpm);
    }
    m.write_ZONE_Arp_Tempo(0, 0);
    m.w_MULTI_PAR_VALUE(4, 0, 1027, 5);
    EXPECT_EQ(m.read_ZONE_Arp_Tempo(0), 1905);
    m.w_MULTI_PAR_VALUE(4, 0, 1026, 0);
    EXPECT_EQ(m.read_ZONE_Arp_Tempo(0), 12000);
    m.write_ZONE_Arp_Tempo(0, 12050);
    m.w_MULTI_PAR_VALUE(4, 0, 1025, 90);
    EXPECT_EQ(m.read_ZONE_Arp_Tempo(0), 9050);
    m.w_MULTI_PAR_VALUE(4, 0, 1026, 2);
    EXPECT_EQ(m.read_ZONE_Arp_Tempo(0), 0);
    m.write_ZONE_Arp_Tempo(0, 70000);
    EXPECT_EQ(m.read_ZONE_Arp_Tempo(0), 4464);

    // Without a zone there is no tempo field: nothing is written into the name or base.
    MultiClass empty;
    const ByteBuffer before = empty.DATA;
    empty.w_MULTI_PAR_VALUE(4, 0, 1025, 130);
    EXPECT_EQ(empty.DATA, before);
    EXPECT_EQ(empty.r_MULTI_PAR_VALUE(4, 0, 1026), 1);
}

TEST(MultiParameters, RiffTimesAndTempo)
{
    MultiClass m;
    m.Set_Zone(0, multitest::makeZone(1, {}, {}).buffer());
    m.w_MULTI_PAR_VALUE(35, 0, 281, 5000);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 250), 2);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 251), 2);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 252), 200);
    m.w_MULTI_PAR_VALUE(35, 0, 250, 3);
    EXPECT_EQ(m.read_RIFF_Start_1(0), 8840);
    m.w_MULTI_PAR_VALUE(35, 0, 281, 5000);
    m.w_MULTI_PAR_VALUE(35, 0, 251, 1);
    EXPECT_EQ(m.read_RIFF_Start_1(0), 4040);
    // The stop time has bytes of its own: velocity and duration keep their values.
    m.w_MULTI_PAR_VALUE(35, 0, 288, 150);
    m.w_MULTI_PAR_VALUE(35, 0, 290, 500);
    m.w_MULTI_PAR_VALUE(35, 0, 253, 4);
    EXPECT_EQ(m.read_RIFF_Stop_1(0), 3 * 3840);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 288), 150);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 290), 500);
    for (auto [stored, bpm] : {std::pair<Int, Int>{12050, 120}, {2000, 20}, {50, 0}, {19, 120}, {-2, 120}}) {
        m.write_RIFF_Tempo(0, stored);
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 292), bpm) << stored;
    }
    m.w_MULTI_PAR_VALUE(35, 0, 292, 140);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 292), 140);
}

TEST(MultiParameters, ArpeggiatorBlock)
{
    auto zone = multitest::makeZone(1, {}, {});
    const Int a = zone.arp + 1; // the field base
    zone.b[a + 21] = 0xF4;
    zone.b[a + 7] = 0xFF;
    zone.b[a + 13] = 200;
    zone.b[a + 6] = 1;
    MultiClass m;
    m.Set_Zone(0, zone.buffer());
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 12), -12);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 7), -1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 1), 200);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 16), 1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 22), 0);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 10), 0); // classic mode: no steps

    // Step-sequence mode with 3 steps of each list.
    auto steps = multitest::makeZone(1, {}, {});
    std::vector<uint8_t>& b = steps.b;
    const std::size_t A = static_cast<std::size_t>(steps.arp);
    b[A + 42] = 1;
    b.insert(b.begin() + A + 53, {0xFE, 2, 3});          // notes after the count byte at A + 52
    b[A + 52] = 3;
    b.insert(b.begin() + A + 62, {10, 20, 30});          // velocity count at A + 61
    b[A + 61] = 3;
    b.insert(b.begin() + A + 71, {0xC8, 5, 6});          // duration count at A + 70
    b[A + 70] = 3;
    b.insert(b.begin() + A + 84, {7, 8, 0xC8});          // beat count at A + 83
    b[A + 83] = 3;
    MultiClass s;
    s.Set_Zone(0, steps.buffer());
    EXPECT_EQ(s.r_MULTI_PAR_VALUE(470, 0, 9), 1);
    EXPECT_EQ(s.read_ZONE_Arp_NumberSteps(0), 3);
    EXPECT_EQ(s.read_ZONE_Arp_SQ_NOTE(0, 0), -2);
    EXPECT_EQ(s.read_ZONE_Arp_SQ_VEL(0, 0), 10);
    EXPECT_EQ(s.read_ZONE_Arp_SQ_DUR(0, 0), 200);
    EXPECT_EQ(s.read_ZONE_Arp_SQ_BEAT(0, 0), s.get_Int(s.Zone_Offset_Arp[0] + 74 + 9));
    EXPECT_EQ(s.read_ZONE_Arp_SQ_NOTE(0, 3), 0);
}

// Single bytes of the arpeggiator block read with their own signedness, and the step lists
// follow the mode and the step count.
TEST(MultiParameters, ArpeggiatorBytesAndStepCounts)
{
    struct ByteCase {
        Int offset; // from the block's field base
        uint8_t byte;
        Int parameter, value;
    };
    const ByteCase cases[] = {
        {21, 0xF4, 12, -12}, {21, 0x58, 12, 88}, {41, 0xFF, 9, -1}, {41, 0x80, 9, -1},
        {4, 0xFF, 6, -1},   {7, 0xFF, 7, -1},  {11, 200, 21, 200},
        {45, 200, 15, 200},  {13, 200, 1, 200},
    };
    for (const ByteCase& c : cases) {
        auto zone = multitest::makeZone(1, {}, {});
        zone.b[static_cast<std::size_t>(zone.arp + 1 + c.offset)] = c.byte;
        MultiClass m;
        m.Set_Zone(0, zone.buffer());
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, c.parameter), c.value) << c.offset << " " << int(c.byte);
    }

    // Classic mode: a count byte of 16 gives no steps.
    {
        auto zone = multitest::makeZone(1, {}, {});
        zone.b[static_cast<std::size_t>(zone.arp + 52)] = 16;
        zone.b[static_cast<std::size_t>(zone.arp + 53)] = 9;
        MultiClass m;
        m.Set_Zone(0, zone.buffer());
        EXPECT_EQ(m.read_ZONE_Arp_NumberSteps(0), 0);
        EXPECT_EQ(m.read_ZONE_Arp_SQ_NOTE(0, 0), 0);
    }
    // Step-sequence mode with 3 steps: velocity step 0 at 61, duration step 0 at 70, beat step 2
    // at 85; step 3 reads 0.
    {
        auto zone = multitest::makeZone(1, {}, {});
        multitest::setStepArp(zone, 3);
        const std::size_t f = static_cast<std::size_t>(zone.arp + 1);
        zone.b[f + 61] = 0x7B;
        zone.b[f + 70] = 0xC8;
        zone.b[f + 85] = 0xC9;
        MultiClass m;
        m.Set_Zone(0, zone.buffer());
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 9), 1);
        EXPECT_EQ(m.read_ZONE_Arp_SQ_VEL(0, 0), 0x7B);
        EXPECT_EQ(m.read_ZONE_Arp_SQ_DUR(0, 0), 200);
        EXPECT_EQ(m.read_ZONE_Arp_SQ_BEAT(0, 2), 201);
        EXPECT_EQ(m.read_ZONE_Arp_SQ_BEAT(0, 3), 0);
        EXPECT_EQ(m.read_ZONE_Arp_SQ_VEL(0, -1), 0);
    }
    // A count byte of 0x90 (lists of 144 steps) reads -112 and gives no steps.
    {
        auto zone = multitest::makeZone(1, {}, {});
        multitest::setStepArp(zone, 144);
        MultiClass m;
        m.Set_Zone(0, zone.buffer());
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 0, 10), -112);
        EXPECT_EQ(m.read_ZONE_Arp_SQ_NOTE(0, 0), 0);
        EXPECT_EQ(m.read_ZONE_Arp_SQ_DUR(0, 0), 0);
    }
    // The tempo parameters are the multi's, the same for every zone.
    {
        MultiClass m;
        m.DATA = sixteen().image;
        ASSERT_TRUE(m.Calculate_Offsets());
        m.write_ZONE_Arp_Tempo(0, 12345);
        m.write_ZONE_Arp_Tempo(5, 9000);
        for (Int p : {17, 18, 24})
            for (Int z = 1; z < 16; ++z)
                EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, z, p), m.r_MULTI_PAR_VALUE(470, 0, p)) << p << " " << z;
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 5, 17), 123);
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(470, 5, 18), 45);
    }
}

TEST(MultiParameters, ShortRecordsHoldOnlyTheirBytes)
{
    MultiClass m;
    auto z = multitest::makeZone(1, {false, true}, {false, true}, 0, 0x5A);
    m.Set_Zone(0, z.buffer());
    EXPECT_EQ(m.read_ZONE_Control_Mode(0, 0), -1);
    EXPECT_EQ(m.read_ZONE_Control_Destination(0, 0), 0);
    EXPECT_EQ(m.offset_ZONE_Control(0, 1), 462 + z.controlPos[1]);
    EXPECT_EQ(m.read_ZONE_Switch_Mode(0, 0), -1);
    EXPECT_EQ(m.read_ZONE_Switch_Type(0, 0), 0x5A);
    EXPECT_EQ(m.offset_ZONE_Switch(0, 1), 462 + z.switchPos[1]);
    EXPECT_EQ(m.offset_ZONE_Switch(0, 2), 0);
    const ByteBuffer before = m.DATA;
    m.write_ZONE_Control_Scale(0, 0, 5);
    m.write_ZONE_Switch_Velocity(0, 0, 5);
    m.write_ZONE_Switch_Velocity(0, 2, 5);
    EXPECT_EQ(m.DATA, before);
    // No entry/exit record: volume and pan have no byte.
    EXPECT_EQ(m.read_ZONE_Common_Volume(0), -1);
    m.write_ZONE_Common_Pan(0, 3);
    EXPECT_EQ(m.DATA, before);
}

// The record bytes on either side of the eight keys are the velocity and the trigger: a key
// outside 0-7 reads nothing and writes nothing.
TEST(MultiParameters, ASwitchHasOnlyKeys1To8)
{
    MultiClass m;
    auto z = multitest::makeZone(1, {true}, {false, true}, 0, 0x5A);
    m.Set_Zone(0, z.buffer());
    m.write_ZONE_Switch_Velocity(0, 1, 33);
    m.write_ZONE_Switch_Trigger(0, 1, 44);
    m.write_ZONE_Switch_Key(0, 1, 7, 60);
    EXPECT_EQ(m.read_ZONE_Switch_Key(0, 1, 7), 60);
    EXPECT_EQ(m.read_ZONE_Switch_Key(0, 1, 8), 0);
    EXPECT_EQ(m.read_ZONE_Switch_Key(0, 1, -1), 0);
    const ByteBuffer before = m.DATA;
    m.write_ZONE_Switch_Key(0, 1, 8, 5);
    m.write_ZONE_Switch_Key(0, 1, -1, 5);
    EXPECT_EQ(m.DATA, before);
    EXPECT_EQ(m.read_ZONE_Switch_Trigger(0, 1), 44);
    EXPECT_EQ(m.read_ZONE_Switch_Velocity(0, 1), 33);
}

TEST(MultiParameters, ControllerLookup)
{
    auto z = multitest::makeZone(1, std::vector<bool>(28, true), {});
    auto setDest = [&](int row, int dest) {
        Int p = z.controlPos[row];
        z.b[p + 1 + 3] = 0;
        z.b[p + 1 + 4] = static_cast<uint8_t>(dest);
    };
    setDest(5, 7);   // Slider 2
    setDest(19, 7);  // Knob 1
    setDest(27, 10); // Knob 9
    setDest(0, 10);  // a wheel: never searched
    MultiClass m;
    m.Set_Zone(0, z.buffer());
    EXPECT_EQ(m.Find_Controller_Volume(0), 54);
    EXPECT_EQ(m.Find_Controller_Pan(0), 274);
    EXPECT_EQ(m.is_Controller_Pan(0, 274), 274);
    EXPECT_EQ(m.is_Controller_Volume(0, 54), 54);
    EXPECT_EQ(m.is_Controller_Volume(0, 55), -1);
    EXPECT_EQ(m.is_Controller_Volume(0, 274), -1);

    auto blm = MultiClass::Array_controller_Slider_Blm();
    ASSERT_EQ(blm.size(), 63u);
    EXPECT_EQ(std::vector<Int>(blm.begin(), blm.begin() + 9), (std::vector<Int>{47, 42, 43, 44, 45, 46, 40, 57, 50}));
    EXPECT_EQ(blm, MultiClass::Array_controller_Slider_Hesta());
    auto lumo = MultiClass::Array_controller_Slider_Lumo();
    ASSERT_EQ(lumo.size(), 84u);
    EXPECT_EQ(std::vector<Int>(lumo.begin() + 35, lumo.begin() + 42), (std::vector<Int>{197, 190, 192, 193, 194, 195, 196}));
}

// ---- Parameter messages -------------------------------------------------------------------------

namespace {

class MultiMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true; // the port path in use
        ASSERT_TRUE(sim.transport().openOutput(0));
        NRPN_Module::Reset_NRPNs();
        sim.transport().clearSent();
    }
    // The controller/value pairs sent since the last call, "110=4 111=0 ...".
    std::string sent()
    {
        std::string out;
        for (const auto& msg : sim.transport().sent()) {
            if (!out.empty())
                out += ' ';
            if (msg.size() == 3 && static_cast<uint8_t>(msg[0]) == 0xB0)
                out += std::to_string(static_cast<uint8_t>(msg[1])) + "=" + std::to_string(static_cast<uint8_t>(msg[2]));
            else
                out += "?" + platform::hexString(msg);
        }
        sim.transport().clearSent();
        NRPN_Module::Reset_NRPNs();
        return out;
    }
    testsupport::SimulatedInstrument sim;
    MultiClass m;
};

} // namespace

TEST_F(MultiMessages, BaseParameters)
{
    struct Msg {
        Int number, value;
        const char* expected;
    };
    const Msg cases[] = {
        {16, 1, "110=4 111=0 112=0 113=0 114=3 118=64 119=1"},
        {4, 1, "110=4 111=0 112=1 113=0 114=1 118=64 119=1"},
        {12, 0, "110=4 111=0 112=1 113=2 114=1 118=64 119=0"},
        {9, 127, "110=4 111=0 112=1 113=1 114=2 118=64 119=127"},
        {15, 1, "110=4 111=0 112=0 113=0 114=2 118=64 119=1"},
        {21, 1, "110=4 111=0 112=0 113=0 114=8 118=64 119=1"},
        {22, 5, "110=4 111=0 112=0 113=0 114=9 118=64 119=5"},
        {24, 2, "110=4 111=0 112=0 113=0 114=10 118=64 119=2"},
        {29, 17, "110=4 111=0 112=0 113=0 114=11 118=64 119=17"},
        {1025, 0, "110=5 111=0 112=5 113=0 114=24 118=64 119=0"},
        {1027, 50, "110=5 111=0 112=5 113=0 114=25 118=64 119=50"},
        {30, 1, ""},
        {1, 1, ""},
    };
    for (const auto& c : cases) {
        m.SendCommand(c.number, c.value);
        EXPECT_EQ(sent(), c.expected) << c.number;
    }
}

TEST_F(MultiMessages, FXFields)
{
    struct Msg {
        Int key, value;
        const char* expected;
    };
    const Msg cases[] = {
        {34, -1, "110=6 111=0 112=1 113=0 114=2 118=63 119=127"},
        {160, 2, "110=6 111=0 112=1 113=15 114=5 118=64 119=2"},
        {162, 8191, "110=6 111=0 112=0 113=0 114=0 118=127 119=127"},
        {5, 1, "110=6 111=0 112=1 113=3 114=0 118=64 119=1"},
        {96, 100, "110=6 111=0 112=1 113=15 114=3 118=64 119=100"},
        {98, 2, "110=6 111=0 112=1 113=0 114=4 118=64 119=2"},
        {167, 1, "110=6 111=0 112=0 113=0 114=2 118=64 119=1"},
        {175, 3, "110=6 111=0 112=0 113=0 114=7 118=64 119=3"},
        {189, 1, ""},
        {284, 1, ""},
    };
    for (const auto& c : cases) {
        m.UpdFX(c.key, c.value);
        EXPECT_EQ(sent(), c.expected) << c.key;
    }
}

TEST_F(MultiMessages, ZoneParameters)
{
    m.Upd_Zone(2, 31, -300, 1, 0, 0);
    EXPECT_EQ(sent(), "110=5 111=2 112=1 113=0 114=0 118=61 119=84");
    m.Upd_Zone(15, 3, 16, 0, 0, 1);
    EXPECT_EQ(sent(), "110=5 111=15 112=0 113=0 114=1 118=64 119=16");
}

// The per-channel FX fields lie back to back: a channel index outside 0-15 would reach another
// channel's or another field's bytes, so every per-channel accessor refuses it and the image stays.
TEST(MultiParameters, PerChannelFXAccessorsRefuseAChannelIndexOutside0To15)
{
    const auto& s = sixteen();
    MultiClass m;
    m.DATA = s.image;
    ASSERT_TRUE(m.Calculate_Offsets());
    const std::vector<std::function<void(Int)>> accessors = {
        [&](Int n) { m.read_FX_Allocation(n); },
        [&](Int n) { m.read_FX_AUX_1_Lev(n); },    [&](Int n) { m.write_FX_AUX_1_Lev(n, 5); },
        [&](Int n) { m.read_FX_AUX_2_Lev(n); },    [&](Int n) { m.write_FX_AUX_2_Lev(n, 5); },
        [&](Int n) { m.read_FX_AUX_1_Rt(n); },     [&](Int n) { m.write_FX_AUX_1_Rt(n, 2); },
        [&](Int n) { m.read_FX_AUX_2_Rt(n); },     [&](Int n) { m.write_FX_AUX_2_Rt(n, 2); },
    };
    for (std::size_t a = 0; a < accessors.size(); ++a)
        for (Int n : {Int(-1), Int(16)}) {
            EXPECT_THROW(accessors[a](n), platform::OutOfBoundsException) << "accessor " << a << ", channel " << n;
            EXPECT_EQ(m.DATA, s.image) << "accessor " << a << ", channel " << n;
        }
    // The allocation writer stores nothing, so no channel index can reach another field: any is
    // accepted and nothing changes.
    for (Int n : {Int(-1), Int(3), Int(16)}) {
        EXPECT_NO_THROW(m.write_FX_Allocation(n, 1)) << "channel " << n;
        EXPECT_EQ(m.DATA, s.image) << "channel " << n;
    }
}
