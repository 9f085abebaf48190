// The stored multi: the two layouts, the zone offset walk (refused when the image does not hold
// what its counts say), the readers, base and zone import and export, and its bank-file chunk.
#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "model/StoredObjectViews.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// 1000 bytes, all 0 but the version and the zone count.
ByteBuffer multiImage(int major, int minor, int zoneCountAt67, int zoneCountAt49 = 0)
{
    ByteBuffer image(1000);
    image.setByte(23, major);
    image.setByte(24, minor);
    image.setByte(67, zoneCountAt67);
    image.setByte(49, zoneCountAt49);
    return image;
}

ObjMultiClass multi(const ByteBuffer& image)
{
    ObjMultiClass m;
    m.CopyFrom(image);
    return m;
}

TEST(StoredMulti, NewLayoutZoneWalk)
{
    const ObjMultiClass m = multi(multiImage(3, 12, 1));
    m.Calculate_Offsets();
    EXPECT_TRUE(m.Ob_New);
    EXPECT_EQ(m.FUN_Zone_Count(), 1);
    EXPECT_EQ(m.Zone_Offset()[0], 462);
    EXPECT_EQ(m.Ob_Zone_Channel()[0], 465);
    EXPECT_EQ(m.Ob_Zone_Arp_Offset()[0], 598);
    EXPECT_EQ(m.Ob_Zone_program()[0], 712);
    EXPECT_EQ(m.Zone_EntryExit_Offset()[0], 719);
    EXPECT_EQ(m.Zone_Length()[0], 261);
    EXPECT_EQ(m.FUN_Zone_Program(0), 0);
    EXPECT_EQ(m.Get_ObjDep_Setup(), std::vector<int64_t>{0});
    EXPECT_EQ(m.GET_ZONE(0).size(), 261u);
}

// The walk's steps, each its own member: the sections of the new-layout zone above, one by one,
// and the arpeggiator's pattern form with its five patterns.
TEST(StoredMulti, EachSectionStepRecordsItsOffsetsAndGivesTheNextSection)
{
    ObjMultiClass m = multi(multiImage(3, 12, 1));
    m.Version_Multi();
    const struct {
        const char* step;
        int64_t (ObjMultiClass::*member)(int64_t, int64_t) const;
        int64_t start, next;
    } steps[] = {{"base", &ObjMultiClass::Calc_Zone_Base, 462, 497},
                 {"controls", &ObjMultiClass::Calc_Zone_Controls, 497, 505},
                 {"switches", &ObjMultiClass::Calc_Zone_Switches, 505, 513},
                 {"drum pads", &ObjMultiClass::Calc_Zone_DrumPads, 513, 593},
                 {"zone FX", &ObjMultiClass::Calc_Zone_FX, 593, 597},
                 {"arpeggiator", &ObjMultiClass::Calc_Zone_ARP, 597, 667},
                 {"riff", &ObjMultiClass::Calc_Zone_RIFF, 667, 711},
                 {"program", &ObjMultiClass::Calc_Zone_Program, 711, 719},
                 {"entry/exit", &ObjMultiClass::Calc_Zone_EntryExit, 719, 720}};
    for (const auto& s : steps)
        EXPECT_EQ((m.*s.member)(2, s.start), s.next) << s.step;
    EXPECT_EQ(m.Ob_Zone_Status()[2], 464);
    EXPECT_EQ(m.Ob_Zone_Vel_max()[2], 494);
    EXPECT_EQ(m.Ob_Zone_Arp_Offset()[2], 598);
    EXPECT_EQ(m.Ob_Zone_program()[2], 712);
    EXPECT_EQ(m.Zone_EntryExit_Offset()[2], 719);
    EXPECT_EQ(m.Zone_Offset()[2], 0) << "the steps record only their own sections";

    // A pattern holding 3 in its first byte.
    m.DATA.setByte(800, 3);
    EXPECT_EQ(m.Calc_Pattern_0(0, 800), 809);
    EXPECT_EQ(m.Calc_Pattern_1(0, 800), 809);
    EXPECT_EQ(m.Calc_Pattern_2(0, 800), 807);
    EXPECT_EQ(m.Calc_Pattern_3(0, 800), 806);
    EXPECT_EQ(m.Calc_Pattern_4(0, 800), 807);
    // Pattern form with every pattern's length byte 0: the patterns end at A + 78, the riff
    // starts at A + 70.
    m.DATA.setByte(597 + 42, 1);
    EXPECT_EQ(m.Calc_Zone_ARP(1, 597), 597 + 70);
    EXPECT_EQ(m.Ob_Zone_Arp_Len()[1], 77);
    EXPECT_THROW(m.Calc_Zone_Base(17, 462), platform::OutOfBoundsException);
}

TEST(StoredMulti, VersionChoosesTheLayout)
{
    struct Case {
        int major, minor;
        bool newLayout;
    };
    for (const Case& c : {Case{3, 12, true}, Case{3, 11, true}, Case{3, 10, false}, Case{4, 20, false}}) {
        const ObjMultiClass m = multi(multiImage(c.major, c.minor, 1, 1));
        EXPECT_EQ(m.Offset_Zone_One(), c.newLayout ? 462 : 369);
        EXPECT_EQ(m.Ob_New, c.newLayout);
    }
    const ObjMultiClass old = multi(multiImage(3, 10, 1, 0));
    EXPECT_EQ(old.FUN_Zone_Count(), 0);
    const ObjMultiClass oldOne = multi(multiImage(3, 10, 0, 1));
    oldOne.Calculate_Offsets();
    EXPECT_EQ(oldOne.Zone_Offset()[0], 369);
    EXPECT_EQ(oldOne.Zone_Length()[0], 261);

    ObjMultiClass small;
    ByteBuffer tiny(99);
    tiny.setByte(49, 7);
    small.CopyFrom(tiny);
    small.Calculate_Offsets();
    EXPECT_FALSE(small.Ob_New);
    EXPECT_EQ(small.FUN_Zone_Count(), 7);
    EXPECT_THROW(small.FUN_Zone_Program(0), platform::OutOfBoundsException);
}

TEST(StoredMulti, SectionSizesFollowTheirCountsAndTypes)
{
    // Zone 0 of the new layout at 462: controllers at 497, switches then, pads, ...
    ByteBuffer image = multiImage(3, 12, 1);
    image.resize(3000);
    // Two controllers: the count field at 502-505, the entries from 505; the first is short
    // (its byte 3 is 255), the second long.
    image.setByte(505, 2);
    image.setByte(508, 255);
    const ObjMultiClass withControllers = multi(image);
    withControllers.Calculate_Offsets();
    EXPECT_EQ(withControllers.Zone_Length()[0], 261 + 3 + 53);

    // A count whose high bytes are not 0 counts as none.
    ByteBuffer none = multiImage(3, 12, 1);
    none.setByte(502, 1);
    none.setByte(505, 9);
    const ObjMultiClass noControllers = multi(none);
    noControllers.Calculate_Offsets();
    EXPECT_EQ(noControllers.Zone_Length()[0], 261);

    // Arpeggiator pattern form: all lengths 0 → patterns end at A+78, riff at A+70.
    ByteBuffer pattern = multiImage(3, 12, 1);
    pattern.setByte(597 + 42, 1);
    const ObjMultiClass arp = multi(pattern);
    arp.Calculate_Offsets();
    EXPECT_EQ(arp.Ob_Zone_Arp_Len()[0], 77);
    EXPECT_EQ(arp.Ob_Zone_program()[0], 597 + 70 + 44 + 1);
}

TEST(StoredMulti, SwitchPadAndArpeggiatorBlockSizes)
{
    // One zone of 261 bytes when every section is empty; each case changes one section's size.
    // Old-layout zone at 369: switches at 412 (first entry from 420), arpeggiator at 504.
    // New-layout zone at 462: switches at 505 (first entry from 513), pads from 513, arpeggiator at 597.
    struct Case {
        const char* what;
        int minor; // 12: new layout, 5: old layout
        std::vector<std::pair<int, int>> bytes;
        int64_t length;
    };
    const Case cases[] = {
        {"old switch off", 5, {{420, 1}, {424, 255}}, 261 + 4},
        {"old switch on", 5, {{420, 1}, {424, 0}}, 261 + 153},
        {"new switch off", 12, {{513, 1}, {517, 255}}, 261 + 4},
        {"new switch on", 12, {{513, 1}, {517, 0}}, 261 + 157},
        {"pad type 1", 12, {{519, 1}}, 261 + 2},
        {"pad type 2", 12, {{519, 2}}, 261 + 11},
        {"pad type 3", 12, {{519, 3}}, 261 + 29},
        {"pad type 4", 12, {{519, 4}}, 261 - 1},
        {"pad type 5", 12, {{519, 5}}, 261 - 4},
        {"pad type field with high bytes", 12, {{516, 1}}, 261 - 4},
        {"arp block with extra bytes", 12, {{646, 1}, {648, 0}, {649, 16}}, 261 + 16},
        {"arp block with a negative length", 12, {{646, 1}, {648, 0xFF}, {649, 0xF6}}, 261},
        {"old arp block with extra bytes", 5, {{553, 9}, {555, 0}, {556, 7}}, 261 + 7},
    };
    for (const Case& c : cases) {
        ByteBuffer image = multiImage(3, c.minor, 1, 1);
        for (const auto& [at, value] : c.bytes)
            image.setByte(std::size_t(at), value);
        const ObjMultiClass m = multi(image);
        m.Calculate_Offsets();
        EXPECT_EQ(m.Zone_Offset()[0], c.minor == 12 ? 462 : 369) << c.what;
        EXPECT_EQ(m.Zone_Length()[0], c.length) << c.what;
    }
}

TEST(StoredMulti, DependenciesListZonesZeroToFifteenAndTheFXRangeIsFixed)
{
    auto zones = [](int count, auto programOf) {
        ByteBuffer image(462 + std::size_t(count) * 261 + 10);
        image.setByte(23, 3);
        image.setByte(24, 12);
        image.setByte(67, count);
        for (int z = 0; z < count; ++z)
            image.setUInt16(std::size_t(462 + z * 261 + 250), programOf(z));
        return multi(image);
    };
    std::vector<int64_t> sixteen;
    for (int z = 0; z < 16; ++z)
        sixteen.push_back(z + 1);
    EXPECT_EQ(zones(17, [](int z) { return z + 1; }).Get_ObjDep_Setup(), sixteen);
    EXPECT_EQ(zones(3, [](int) { return 5; }).Get_ObjDep_Setup(), (std::vector<int64_t>{5, 5, 5}));

    ByteBuffer image = multiImage(3, 12, 1);
    for (int i = 0; i < 400; ++i)
        image.setByte(std::size_t(i), (i * 7 + 1) & 0x7F);
    image.setByte(23, 3);
    image.setByte(24, 12);
    const ObjMultiClass fx = multi(image);
    EXPECT_EQ(fx.GET_FXData(), image.mid(50, 319));
    EXPECT_EQ(fx.GET_BASE(), image.mid(23, 45));
}

// A walk whose counts or sizes point past the image's end ends out of bounds; the entries it
// computed before stay, those of the zones it did not reach keep what they held.
TEST(StoredMulti, WalksThatLeaveTheImageEndOutOfBoundsWithTheEntriesBeforeKept)
{
    const ObjMultiClass good = multi(multiImage(3, 12, 1));
    good.Calculate_Offsets();
    ObjMultiClass m = good;

    ByteBuffer huge = multiImage(3, 12, 1);
    huge.setByte(505, 200); // 200 long controllers cannot fit in 1000 bytes
    m.CopyFrom(huge);
    EXPECT_THROW(m.Calculate_Offsets(), platform::OutOfBoundsException);
    EXPECT_EQ(m.Zone_Length()[0], 261);
    EXPECT_THROW(m.FUN_Zone_Program(0), platform::OutOfBoundsException);

    ByteBuffer secondCut = multiImage(3, 12, 2);
    secondCut.resize(800); // zone 1 starts at 723; its drum pads run past byte 799
    m.CopyFrom(secondCut);
    EXPECT_THROW(m.Calculate_Offsets(), platform::OutOfBoundsException);
    EXPECT_EQ(m.Zone_Offset()[0], 462);
    EXPECT_EQ(m.Zone_Length()[0], 261);
    EXPECT_EQ(m.Zone_Offset()[1], 723);
    EXPECT_EQ(m.Zone_Length()[1], 0);

    ByteBuffer many = multiImage(3, 12, 18);
    m.CopyFrom(many);
    EXPECT_THROW(m.Calculate_Offsets(), platform::OutOfBoundsException);

    ByteBuffer cut = multiImage(3, 12, 1);
    cut.resize(700);
    m.CopyFrom(cut);
    EXPECT_THROW(m.GET_ZONE(0), platform::OutOfBoundsException);

    ByteBuffer backwards = multiImage(3, 12, 2);
    backwards.setUInt16(719, 0xFF9C); // entry/exit count -100 points back before the zone, inside the image
    m.CopyFrom(backwards);
    EXPECT_THROW(m.Calculate_Offsets(), platform::FormatException);

    m.CopyFrom(multiImage(3, 12, 1));
    EXPECT_THROW(m.FUN_Zone_Program(1), platform::OutOfBoundsException);
    EXPECT_THROW(m.ZoneSumValues(-1), platform::OutOfBoundsException);
}

// A zone count above the 17 zone tables: the walk computes zones 0-16 from the image and ends out
// of bounds at zone 17; a pick of such a multi is still refused with a reason.
TEST(StoredMulti, AZoneCountPastTheTablesEndsTheWalkAtZone17)
{
    ByteBuffer image(462 + 18 * 261); // eighteen empty zones of 261 bytes each
    image.setByte(23, 3);
    image.setByte(24, 12);
    image.setByte(67, 18);
    const ObjMultiClass m = multi(image);
    EXPECT_THROW(m.Calculate_Offsets(), platform::OutOfBoundsException);
    for (int z = 0; z < ObjMultiClass::kZoneSlots; ++z) {
        EXPECT_EQ(m.Zone_Offset()[std::size_t(z)], 462 + 261 * z) << z;
        EXPECT_EQ(m.Zone_Length()[std::size_t(z)], 261) << z;
    }
    EXPECT_FALSE(m.readProblem().empty());
    EXPECT_FALSE(m.pickRefusal(4200).empty());
}

TEST(StoredMulti, ReadersAndProgramChange)
{
    ObjMultiClass m = multi(multiImage(3, 12, 1));
    m.DATA.setByte(462 + 18, 36);
    m.DATA.setByte(462 + 19, 96);
    m.DATA.setByte(462 + 3, 2);
    m.Change_Zone_Prg(0, 4100);
    EXPECT_EQ(m.DATA.byte(712), 16);
    EXPECT_EQ(m.DATA.byte(713), 4);
    EXPECT_EQ(m.FUN_Zone_Program(0), 4100);
    EXPECT_EQ(m.ZoneSumValues(0), (std::array<int64_t, 5>{16, 4, 36, 96, 2}));
    EXPECT_THROW(m.Change_Zone_Prg(0, 8192), platform::OutOfBoundsException);

    ObjMultiClass small = multi(ByteBuffer(100));
    small.Change_Zone_Prg(0, 5);
    EXPECT_EQ(small.DATA, ByteBuffer(100));

    EXPECT_EQ(m.GET_BASE().size(), 45u);
    EXPECT_EQ(m.GET_FXData().size(), 319u);
    EXPECT_EQ(m.EXPORT_FXData().size(), 366u);
    EXPECT_TRUE(ObjMultiClass().GET_BASE().empty());
}

TEST(StoredMulti, BaseAndZoneImportAndExport)
{
    ObjMultiClass source = multi(multiImage(3, 12, 1));
    source.ReName(ByteBuffer::fromString("Split Piano         "));
    for (int i = 23; i < 67; ++i)
        source.DATA.setByte(i, 0x80 + i);
    source.DATA.setByte(23, 3);
    source.DATA.setByte(24, 12);
    const ByteBuffer block = source.EXPORT_Base();
    ASSERT_EQ(block.size(), 73u);

    ObjMultiClass target = multi(multiImage(3, 12, 1));
    target.DATA.setByte(20, 0x55);
    target.DATA.setByte(68, 0x66);
    target.IMPORT_Base(block);
    EXPECT_EQ(target.DATA.mid(23, 45), source.DATA.mid(23, 45));
    EXPECT_EQ(target.Name(), "Split Piano         ");
    EXPECT_EQ(target.DATA.byte(20), 0x55);
    EXPECT_EQ(target.DATA.byte(68), 0x66);
    EXPECT_EQ(target.EXPORT_Base(), block);

    // Blocks that do not hold a whole base, or no multi to take it: refused, nothing changed.
    const ByteBuffer before = target.DATA;
    EXPECT_THROW(target.IMPORT_Base(block.mid(0, 40)), platform::OutOfBoundsException);
    EXPECT_THROW(target.IMPORT_Base(ByteBuffer::fromString("short")), platform::OutOfBoundsException);
    EXPECT_EQ(target.DATA, before);
    ObjMultiClass empty;
    EXPECT_THROW(empty.IMPORT_Base(block), platform::OutOfBoundsException);
    EXPECT_TRUE(empty.DATA.empty());
    EXPECT_EQ(empty.EXPORT_Base().toString(), platform::bytesToString({0xF7}));

    // A zone of exactly its length overwrites that zone and nothing else.
    ObjMultiClass two = multi(multiImage(3, 12, 2));
    two.Calculate_Offsets();
    const ByteBuffer second = two.DATA.mid(723, 261);
    ByteBuffer zone(261);
    zone.setByte(0, 0x21);
    zone.setByte(260, 0x22);
    two.IMPORT_Zone(0, MIDI_codec_Module::Data_Pack(zone));
    EXPECT_EQ(two.DATA.byte(462), 0x21);
    EXPECT_EQ(two.DATA.byte(722), 0x22);
    EXPECT_EQ(two.DATA.mid(723, 261), second);
    const ByteBuffer kept = two.DATA;
    EXPECT_THROW(two.IMPORT_Zone(0, MIDI_codec_Module::Data_Pack(zone.mid(0, 200))), platform::OutOfBoundsException);
    EXPECT_THROW(two.IMPORT_Zone(2, MIDI_codec_Module::Data_Pack(zone)), platform::OutOfBoundsException);
    EXPECT_EQ(two.DATA, kept);
}

TEST(StoredMulti, NamesAndChunk)
{
    ObjMultiClass empty;
    empty.ReName(ByteBuffer::fromString("x"));
    empty.New_Setup();
    EXPECT_TRUE(empty.DATA.empty());
    ObjMultiClass m = multi(multiImage(3, 12, 1));
    m.DATA.setStringValue(0, std::string(20, 'z'));
    m.New_Setup();
    EXPECT_EQ(m.DATA.stringValue(0, 20), std::string("INITIAL") + std::string(13, '\0'));

    // The image may begin with digits and hold the tags by chance: it still comes back whole.
    ObjMultiClass tricky = multi(multiImage(3, 12, 1));
    tricky.DATA.setStringValue(0, "0123<Set*-Dat*<Set**");
    tricky.DATA.setStringValue(300, "<Set*-Dat*<Set**Dat*");
    const std::string chunk = tricky.Format_STP(7);
    EXPECT_EQ(chunk.substr(0, 24), "Set**Dat*>0007Set*-Dat*>");
    EXPECT_EQ(chunk.substr(chunk.size() - 24), "<Set*-Dat*<Set**Dat*0007");
    ObjMultiClass back;
    back.U_Format_STP(ByteBuffer::fromString(chunk));
    EXPECT_EQ(back.DATA, tricky.DATA);
    const std::string emptyChunk = ObjMultiClass().Format_STP(3);
    back.U_Format_STP(ByteBuffer::fromString(emptyChunk));
    EXPECT_TRUE(back.DATA.empty());

    ObjMultiClass kept = multi(multiImage(3, 12, 1));
    EXPECT_THROW(kept.U_Format_STP(ByteBuffer::fromString(std::string(120, 'q'))), platform::FormatException);
    EXPECT_EQ(kept.DATA.size(), 1000u);
}

TEST(StoredMulti, SpoolingRedrawsTheMultiGridAndUserSpoolRecordsOnly)
{
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    int redraws = 0;
    StoredObjectViews::views().multiGridRedraw = [&] { ++redraws; };

    ObjMultiClass m = multi(multiImage(3, 12, 1));
    Declaration_Module::MtnOBJ->Multi[9].CopyFrom(m.DATA);
    m.Spool_Object(9, true);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    EXPECT_EQ(redraws, 1);
    ObjMultiClass().Spool_Object(9, false);
    EXPECT_EQ(redraws, 1);

    m.Spool_Object_USER(4200);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 3u);
    EXPECT_TRUE(Declaration_Module::MtnOBJ->Multi[4200].DATA.empty());
    EXPECT_EQ(Declaration_Module::MtnOBJ->Multi[4200].mDATA, m.DATA);
    EXPECT_EQ(Write_Module::SendSpool->DescriptionOf(1), "Multi: 4200 " + m.Name());
    // The object is queued before the store is reached: without a store, or for an ID it lacks,
    // the queuing stands and the record fails.
    const std::size_t queued = Write_Module::SendSpool->Count();
    EXPECT_THROW(m.Spool_Object_USER(8192), platform::OutOfBoundsException);
    EXPECT_EQ(Write_Module::SendSpool->Count(), queued + 3);
    ObjectRef<MtnClass> none;
    swap(Declaration_Module::MtnOBJ, none);
    EXPECT_THROW(m.Spool_Object_USER(4200), platform::NilObjectException);
    EXPECT_EQ(Write_Module::SendSpool->Count(), queued + 6);
    swap(Declaration_Module::MtnOBJ, none);

    std::vector<int64_t> strip;
    StoredObjectViews::views().zoneStrip = [&](int64_t k) { strip.push_back(k); };
    StoredObjectViews::views().zoneTile = [&](int64_t z, const std::array<int64_t, 5>&) { strip.push_back(100 + z); };
    m.SetV_SetupSum();
    EXPECT_EQ(strip, (std::vector<int64_t>{0, 100}));
    // The strip shows the zones there are, never more than its 16 tiles.
    for (auto [zones, shown] : std::vector<std::pair<int, int>>{{0, -1}, {4, 3}, {17, 15}}) {
        ByteBuffer image = multiImage(3, 12, zones);
        image.resize(462 + 17 * 261);
        strip.clear();
        multi(image).SetV_SetupSum();
        std::vector<int64_t> expected{shown};
        for (int z = 0; z <= shown; ++z)
            expected.push_back(100 + z);
        EXPECT_EQ(strip, expected) << zones << " zones";
    }
    StoredObjectViews::clear();
    Write_Module::SendSpool.reset();
}

} // namespace
