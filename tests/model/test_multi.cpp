// The edit multi's image: zone positions, storing received sections, field accessors.
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using Int = MultiClass::Int;

TEST(MultiImage, NewObjectIsEmpty)
{
    MultiClass m;
    EXPECT_EQ(m.DATA.size(), 50000u);
    EXPECT_EQ(m.read_ZONE_COUNT(), 0);
    EXPECT_TRUE(m.Calculate_Offsets());
    EXPECT_FALSE(m.zoneHeld(0));
    EXPECT_EQ(m.Zone_Offset[0], MultiClass::kNoZone);
}

// An image holding fewer zones than its count (the base of a longer multi arrived, the zones
// not yet) keeps no position of the image measured before it: the zones it does not hold are
// not held, reading one is refused, writing one changes no byte.
TEST(MultiImage, ZonesAnImageDoesNotHoldKeepNoPositionOfAnEarlierImage)
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 3; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(4, true), std::vector<bool>(4, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones);
    ASSERT_TRUE(m.Calculate_Offsets());
    ASSERT_TRUE(m.zoneHeld(2));
    const Int third = m.Zone_Offset[2];

    // One zone's bytes, a count of three.
    ByteBuffer shorter = m.DATA.mid(0, std::size_t(m.Zone_Offset[1]));
    m.DATA = shorter;
    EXPECT_FALSE(m.Calculate_Offsets());
    EXPECT_EQ(m.Zones_Measured, 1);
    EXPECT_TRUE(m.zoneHeld(0));
    EXPECT_FALSE(m.zoneHeld(1));
    EXPECT_FALSE(m.zoneHeld(2));
    EXPECT_NE(m.Zone_Offset[2], third);
    EXPECT_EQ(m.Zone_Control_num[2], 0);
    EXPECT_THROW(m.read_ZONE_Common_Program(2), platform::OutOfBoundsException);
    EXPECT_THROW(m.write_ZONE_Common_Key_Zone_Low(1, 40), platform::OutOfBoundsException);
    EXPECT_EQ(m.DATA.toString(), shorter.toString());
    EXPECT_EQ(m.ZoneSumValues(2), (std::array<Int, 5>{}));
}

TEST(MultiImage, ZeroZonesMeasure261Bytes)
{
    MultiClass m;
    m.DATA.setByte(67, 3);
    ASSERT_TRUE(m.Calculate_Offsets());
    for (int z = 0; z < 3; ++z) {
        Int p = 462 + 261 * z;
        EXPECT_EQ(m.Zone_Offset[z], p);
        EXPECT_EQ(m.Zone_Length[z], 261);
        EXPECT_EQ(m.O_Zone_Controls[z], p + 35);
        EXPECT_EQ(m.O_Zone_Switches[z], p + 43);
        EXPECT_EQ(m.Zone_Offset_Switches[z], p + 51);
        EXPECT_EQ(m.O_Zone_DrumPads[z], p + 51);
        EXPECT_EQ(m.O_Zone_FX[z], p + 131);
        EXPECT_EQ(m.O_Zone_ARP[z], p + 135);
        EXPECT_EQ(m.Zone_Offset_Arp[z], p + 136);
        EXPECT_EQ(m.Zone_Riff_Offset[z], p + 205);
        EXPECT_EQ(m.O_Zone_Program[z], p + 249);
        EXPECT_EQ(m.Zone_Offset_ProgramGroup[z], p + 250);
        EXPECT_EQ(m.Zone_EntryExit_Offset[z], p + 257);
    }
}

TEST(MultiImage, RecordRulesAndArpeggiatorForms)
{
    struct Case {
        const char* what;
        std::vector<std::pair<Int, int>> bytes; // zone-relative offset, value
        Int length;
    };
    // Zone-relative: C = 35, S = 43 (empty lists), D = 51, A = 135.
    const Case cases[] = {
        {"controller count 00 01 00 05 is -1", {{40, 0}, {41, 1}, {43, 5}}, 261},
        {"one short controller", {{43, 1}, {46, 0xFF}}, 264},
        {"one full controller", {{43, 1}}, 314},
        {"short switch 0x80", {{51, 1}, {55, 0x80}}, 265},
        {"full switch 0x7F", {{51, 1}, {55, 0x7F}}, 418},
        // Only 0xFF marks a short controller record; any switch mode byte from 0x80 does.
        {"controller mode 200 is a full record", {{43, 1}, {46, 200}}, 314},
        {"short switch 200", {{51, 1}, {55, 200}}, 265},
        {"pad type 3", {{57, 3}}, 290},
        {"pad type 00 01 00 00", {{55, 1}}, 257},
        {"entry/exit count 2", {{258, 2}}, 269},
        {"step mode, empty lists", {{135 + 42, 1}}, 261},
        {"step mode, 3-step lists", {{135 + 42, 1}, {135 + 52, 3}, {135 + 61, 3}, {135 + 70, 3}, {135 + 83, 3}}, 273},
        {"classic mode, list of 5", {{135 + 49, 1}, {135 + 52, 5}}, 266},
        {"classic mode, flag 0x80 counts nothing", {{135 + 49, 0x80}, {135 + 52, 5}}, 261},
    };
    for (const auto& c : cases) {
        ByteBuffer zone(600);
        for (auto [o, v] : c.bytes)
            zone.setByte(o, v);
        EXPECT_EQ(MultiClass::Measure_Zone(zone), c.length) << c.what;
    }
}

// The block steps of the position computation, one by one on a zone of zero bytes: each returns
// the next block's position and enters its own entries of the zone.
TEST(MultiImage, BlockStepsReturnTheNextBlockAndEnterTheirEntries)
{
    MultiClass m;
    m.DATA = ByteBuffer(462 + 600);
    const Int p = 462;
    EXPECT_EQ(m.Calc_Zone_Base(0, p), p + 35);
    EXPECT_EQ(m.Calc_Zone_Controls(0, p + 35), p + 43);
    EXPECT_EQ(m.Zone_Offset_Controls[0], p + 35);
    EXPECT_EQ(m.Zone_Control_num[0], 0);
    EXPECT_EQ(m.Calc_Zone_Switches(0, p + 43), p + 51);
    EXPECT_EQ(m.Zone_Offset_Switches[0], p + 51);
    EXPECT_EQ(m.Calc_Zone_DrumPads(0, p + 51), p + 131);
    EXPECT_EQ(m.Zone_Offset_Pads[0], p + 51);
    EXPECT_EQ(m.Calc_Zone_FX(0, p + 131), p + 135);
    EXPECT_EQ(m.Calc_Zone_ARP(0, p + 135), p + 205);
    EXPECT_EQ(m.Zone_Offset_Arp[0], p + 136);
    EXPECT_EQ(m.Calc_Zone_RIFF(0, p + 205), p + 249);
    EXPECT_EQ(m.Zone_Riff_Offset[0], p + 205);
    EXPECT_EQ(m.Calc_Zone_Program(0, p + 249), p + 257);
    EXPECT_EQ(m.Zone_Offset_ProgramGroup[0], p + 250);
    EXPECT_EQ(m.Calc_Zone_EntryExit(0, p + 257), p + 258);
    EXPECT_EQ(m.Zone_EntryExit_Offset[0], p + 257);

    // The step lists of a step-sequence block: 6, 6, 4, 6 (its count byte unused) and 4 bytes
    // plus each list's count.
    m.DATA.setByte(p + 200, 3);
    EXPECT_EQ(m.cCalc_Pattern_0(0, p + 200), p + 209);
    EXPECT_EQ(m.cCalc_Pattern_1(0, p + 200), p + 209);
    EXPECT_EQ(m.cCalc_Pattern_2(0, p + 200), p + 207);
    EXPECT_EQ(m.cCalc_Pattern_3(0, p + 200), p + 206);
    EXPECT_EQ(m.cCalc_Pattern_4(0, p + 200), p + 207);
}

// The computation over an image measures each zone as the zone rules measure its block alone.
TEST(MultiImage, ComputedZonesMeasureAsTheirBlocks)
{
    const std::vector<std::vector<std::pair<Int, int>>> zones = {
        {{43, 1}, {46, 0xFF}},
        {{51, 2}, {55, 0x7F}, {212, 0x80}},
        {{135 + 42, 1}, {135 + 52, 3}, {135 + 61, 3}, {135 + 70, 3}, {135 + 83, 3}},
        {{135 + 49, 1}, {135 + 52, 5}, {57, 3}},
    };
    MultiClass m;
    ByteBuffer image(462);
    image.setByte(67, int(zones.size()));
    std::vector<Int> lengths;
    for (const auto& bytes : zones) {
        ByteBuffer zone(600);
        for (auto [o, v] : bytes)
            zone.setByte(o, v);
        const Int length = MultiClass::Measure_Zone(zone);
        lengths.push_back(length);
        image.append(zone.mid(0, std::size_t(length)));
    }
    m.DATA = image;
    ASSERT_TRUE(m.Calculate_Offsets());
    Int at = 462;
    for (std::size_t z = 0; z < zones.size(); ++z) {
        EXPECT_EQ(m.Zone_Offset[z], at) << z;
        EXPECT_EQ(m.Zone_Length[z], lengths[z]) << z;
        at += lengths[z];
    }
    EXPECT_EQ(at, Int(image.size()));
}

// The position computation enters the record positions of each zone's controller and switch
// lists as it passes them; the pad destination reader enters the records it passes.
TEST(MultiImage, TheComputationEntersEveryControllerAndSwitchRecordItPasses)
{
    // Zone 0: a short and a long controller record, then a short and a long switch record.
    ByteBuffer zone(800);
    for (auto [o, v] : std::vector<std::pair<Int, int>>{{43, 2}, {46, 0xFF}, {107, 2}, {111, 0x80}, {115, 0x7F}})
        zone.setByte(o, v);
    const Int length = MultiClass::Measure_Zone(zone);
    ByteBuffer image(462);
    image.setByte(67, 2);
    image.append(zone.mid(0, std::size_t(length)));
    image.append(ByteBuffer(261));
    MultiClass m;
    m.DATA = image;
    ASSERT_TRUE(m.Calculate_Offsets());
    const Int p = 462;
    EXPECT_EQ(m.Zone_Control_Offsets[0][0], p + 43);
    EXPECT_EQ(m.Zone_Control_Offsets[0][1], p + 46);
    EXPECT_EQ(m.Zone_Switch_Offset[0][0], p + 107);
    EXPECT_EQ(m.Zone_Switch_Offset[0][1], p + 111);
    EXPECT_EQ(m.Zone_Switch_Offset[0][1], m.offset_ZONE_Switch(0, 1));
    EXPECT_EQ(m.Zone_Control_Offsets[0][1], m.offset_ZONE_Control(0, 1));
    // Zone 1 has no records; a zone the image does not hold has no positions.
    EXPECT_EQ(m.Zone_Control_Offsets[1][0], 0);
    EXPECT_EQ(m.Zone_Switch_Offset[2][0], MultiClass::kNoZone);
    // The pad reader passes the switch records up to the one it reads.
    EXPECT_EQ(m.Zone_Pad_Offset[0][1], 0);
    m.read_ZONE_Pad_Destination(0, 1);
    EXPECT_EQ(m.Zone_Pad_Offset[0][0], p + 107);
    EXPECT_EQ(m.Zone_Pad_Offset[0][1], p + 111);
    // Nothing counts the pad records.
    EXPECT_EQ(m.Zone_Pad_num[0], 0);
}

TEST(MultiImage, CorruptZoneCountStopsAtTheTables)
{
    MultiClass m;
    m.DATA.setByte(67, 20);
    EXPECT_FALSE(m.Calculate_Offsets());
    EXPECT_EQ(m.Zone_Offset[16], 462 + 16 * 261);
    MultiClass tiny;
    tiny.DATA = ByteBuffer(30);
    EXPECT_TRUE(tiny.Calculate_Offsets());
    tiny.DATA = ByteBuffer(20);
    EXPECT_FALSE(tiny.Calculate_Offsets());
    EXPECT_EQ(tiny.read_ZONE_COUNT(), 0);
}

TEST(MultiImage, SetZoneAppendsReplacesAndRefuses)
{
    MultiClass m;
    auto z0 = multitest::makeZone(1, {true}, {false}, 1, 0x11);
    m.Set_Zone(0, z0.buffer());
    EXPECT_EQ(m.read_ZONE_COUNT(), 1);
    EXPECT_EQ(m.DATA.size(), 462 + z0.b.size());

    auto z1 = multitest::makeZone(2, {}, {}, 0, 0x22);
    auto z2 = multitest::makeZone(3, {false}, {true}, 2, 0x33);
    m.Set_Zone(1, z1.buffer());
    m.Set_Zone(2, z2.buffer());
    ASSERT_EQ(m.read_ZONE_COUNT(), 3);
    const ByteBuffer zone0 = m.DATA.mid(m.Zone_Offset[0], m.Zone_Length[0]);
    const ByteBuffer zone2 = m.DATA.mid(m.Zone_Offset[2], m.Zone_Length[2]);
    const Int start2 = m.Zone_Offset[2];

    // Zone 1 ten bytes longer: two short controllers (6) and one more entry/exit record (4).
    auto longer = multitest::makeZone(2, {false, false}, {}, 1, 0x44);
    ASSERT_EQ(longer.b.size(), z1.b.size() + 10);
    m.Set_Zone(1, longer.buffer());
    EXPECT_EQ(m.Zone_Offset[2], start2 + 10);
    EXPECT_EQ(m.DATA.mid(m.Zone_Offset[0], m.Zone_Length[0]), zone0);
    EXPECT_EQ(m.DATA.mid(m.Zone_Offset[2], m.Zone_Length[2]), zone2);
    EXPECT_EQ(m.DATA.mid(m.Zone_Offset[1], m.Zone_Length[1]), longer.buffer());

    // Beyond the count: nothing; negative: refused before any change.
    const ByteBuffer before = m.DATA;
    m.Set_Zone(5, z1.buffer());
    EXPECT_EQ(m.DATA, before);
    EXPECT_THROW(m.Set_Zone(-1, z1.buffer()), platform::OutOfBoundsException);
    // A block that is not one whole zone (cut short, or with bytes after its end) is refused.
    ByteBuffer cut = z1.buffer().mid(0, 200);
    EXPECT_THROW(m.Set_Zone(1, cut), platform::RuntimeException);
    ByteBuffer padded = z1.buffer();
    padded.append(0);
    EXPECT_THROW(m.Set_Zone(1, padded), platform::FormatException);
    EXPECT_EQ(m.DATA, before);
    // A three-byte controller record whose mode byte is not 0xFF reads as a full one: such a
    // block is no whole zone and is refused too.
    auto odd = multitest::makeZone(2, {false}, {}, 0, 0x22);
    odd.b[static_cast<std::size_t>(odd.controlPos[0] + 3)] = 200;
    EXPECT_THROW(m.Set_Zone(1, odd.buffer()), platform::RuntimeException);
    EXPECT_EQ(m.DATA, before);
}

TEST(MultiImage, SeventeenthZoneIsRefused)
{
    MultiClass m;
    auto z = multitest::makeZone(1, {}, {});
    for (int i = 0; i < 16; ++i)
        m.Set_Zone(i, z.buffer());
    ASSERT_EQ(m.read_ZONE_COUNT(), 16);
    const ByteBuffer before = m.DATA;
    EXPECT_THROW(m.Set_Zone(16, z.buffer()), platform::FormatException);
    EXPECT_EQ(m.DATA, before);
}

TEST(MultiImage, BaseAndFXAreCheckedWhole)
{
    MultiClass m;
    ByteBuffer base(45);
    base.setByte(0, 3);
    base.setByte(1, 12); // version 3.12: the layout the edit multi holds
    base.setByte(44, 2);
    m.Set_Base(std::string("Grand\0xx", 8), base);
    EXPECT_EQ(m.pName, "Grand");
    EXPECT_EQ(m.read_ZONE_COUNT(), 2);
    EXPECT_EQ(m.get_Int(23), 3);

    const ByteBuffer before = m.DATA;
    ByteBuffer old(27); // the older layout's base
    EXPECT_THROW(m.Set_Base("Other", old), platform::FormatException);
    ByteBuffer tooMany(45);
    tooMany.setByte(44, 17);
    EXPECT_THROW(m.Set_Base("Other", tooMany), platform::FormatException);
    EXPECT_THROW(m.Set_FX(ByteBuffer(319)), platform::FormatException);
    EXPECT_EQ(m.DATA, before);
    EXPECT_EQ(m.pName, "Grand");

    ByteBuffer fx(394);
    fx.setByte(0, 9);
    fx.setByte(393, 8);
    m.Set_FX(fx);
    EXPECT_EQ(m.get_Int(68), 9);
    EXPECT_EQ(m.get_Int(461), 8);
}

TEST(MultiImage, IntegerAccessors)
{
    MultiClass m;
    m.set_Int(100, 0xF4);
    EXPECT_EQ(m.get_uInt8(100), -12);
    EXPECT_EQ(m.get_Int(100), 244);
    m.set_Int16(200, -12);
    EXPECT_EQ(m.get_Int(200), 0xFF);
    EXPECT_EQ(m.get_Int(201), 0xF4);
    EXPECT_EQ(m.get_Int16(200), -12);
    EXPECT_EQ(m.get_uInt16(200), 65524);
    m.set_Int32(300, 70000);
    EXPECT_EQ(m.get_Int32(300), 70000);
    EXPECT_THROW(m.get_Int(50000), platform::OutOfBoundsException);
    // A field reaching past the image's end is refused whole: not even its first byte changes.
    m.DATA = ByteBuffer(101);
    EXPECT_THROW(m.set_Int16(100, 0x1234), platform::OutOfBoundsException);
    EXPECT_THROW(m.set_Int32(98, 0x01020304), platform::OutOfBoundsException);
    EXPECT_EQ(m.DATA, ByteBuffer(101));
    EXPECT_THROW(m.read_ZONE_Common_Channel(17), platform::OutOfBoundsException);
}

TEST(MultiImage, LayoutOfStoredImages)
{
    ByteBuffer img(500);
    img.setByte(23, 3);
    img.setByte(24, 11);
    EXPECT_FALSE(MultiClass::Is_Old_Layout(img));
    img.setByte(24, 10);
    EXPECT_TRUE(MultiClass::Is_Old_Layout(img));
    img.setByte(23, 4);
    img.setByte(24, 20);
    EXPECT_TRUE(MultiClass::Is_Old_Layout(img));
}
