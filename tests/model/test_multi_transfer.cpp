// The edit multi's SysEx payloads, dump messages, whole-setup queue, loading of stored images,
// additional zone data and bank-file text: round trips exact, malformed input refused whole.
#include "model/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/SpoolClass.h"
#include "model/MacModule.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"

#include <cstdio>
#include <QTimer>
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using Int = MultiClass::Int;

namespace {

std::vector<multitest::Zone> threeZones()
{
    return {multitest::makeZone(1, {true, false}, {true, false}, 1, 0x31),
            multitest::makeZone(2, {}, {false}, 0, 0x32),
            multitest::makeZone(4, {true}, {true, true}, 2, 0x33)};
}

class MultiTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true; // the port path in use
        ASSERT_TRUE(sim.transport().openOutput(0));
        sim.transport().clearSent();
        testsupport::shownMessages().clear();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::Setup_Win = false;
        Declaration_Module::ArpEdit_ON = false;
        ASSERT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(threeZones(), "Split")));
    }
    testsupport::SimulatedInstrument sim;
    MultiClass m;
};

std::string packed(const ByteBuffer& b) { return MIDI_codec_Module::Data_Pack(b).toString(); }

} // namespace

TEST_F(MultiTransfer, PayloadSizesAndNameField)
{
    EXPECT_EQ(m.PackBase().size(), 73u);
    EXPECT_EQ(m.PackFX().size(), 452u);
    m.pName = "Grand";
    EXPECT_EQ(m.PackBase().substr(0, 20), std::string("Grand") + std::string(15, '\0'));
    m.pName = "A name of twenty-five";
    m.pName += "byte";
    EXPECT_EQ(m.PackBase().substr(0, 20), m.pName.substr(0, 20));
    EXPECT_EQ(m.pName.size(), 25u);
}

TEST_F(MultiTransfer, ReceivedSectionsRebuildTheImageExactly)
{
    MultiClass r;
    r.Unpack_Base(m.PackBase());
    r.Unpack_FX(m.PackFX());
    for (int z = 0; z < 3; ++z)
        r.Unpack_Zone(z, m.PackZone(z));
    EXPECT_EQ(r.pName, "Split");
    EXPECT_EQ(r.DATA, m.DATA);
    EXPECT_EQ(r.Name(), "Split");
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(r.EXPORT_ZONE(z), m.EXPORT_ZONE(z));
}

TEST_F(MultiTransfer, ReceivingASetupOverAnotherOfMoreOrFewerZones)
{
    for (int count : {5, 2, 16}) {
        std::vector<multitest::Zone> zones;
        for (int i = 0; i < count; ++i)
            zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(i % 4, true), {i % 2 == 0}, i % 3,
                                                static_cast<uint8_t>(0x50 + i)));
        MultiClass source;
        ASSERT_TRUE(source.OBJ_Set_Multi_Data(multitest::makeImage(zones, "Other")));
        MultiClass r = m; // holds the three-zone setup
        r.Unpack_Base(source.PackBase());
        r.Unpack_FX(source.PackFX());
        for (int z = 0; z < count; ++z)
            r.Unpack_Zone(z, source.PackZone(z));
        ASSERT_TRUE(r.Calculate_Offsets()) << count;
        EXPECT_EQ(r.DATA, source.DATA) << count;
    }
    // Zones arrive in order: one that comes before its predecessor is refused.
    MultiClass r = m;
    ByteBuffer base = m.EXPORT_BASE();
    base.setByte(44, 6);
    r.Unpack_Base(std::string(20, 'z') + packed(base));
    const ByteBuffer before = r.DATA;
    EXPECT_THROW(r.Unpack_Zone(5, m.PackZone(0)), platform::FormatException);
    EXPECT_EQ(r.DATA, before);
}

TEST_F(MultiTransfer, OlderLayoutAndDamagedSectionsAreRefusedWhole)
{
    const ByteBuffer before = m.DATA;
    const std::string name = m.pName;
    // The older layout's 27-byte base (52-byte payload) and 319-byte FX section (366 bytes).
    std::string oldBase = std::string(20, 'x') + packed(ByteBuffer(27));
    ASSERT_EQ(oldBase.size(), 52u);
    EXPECT_THROW(m.Unpack_Base(oldBase), platform::FormatException);
    std::string oldFx = packed(ByteBuffer(319));
    ASSERT_EQ(oldFx.size(), 366u);
    EXPECT_THROW(m.Unpack_FX(oldFx), platform::FormatException);
    ByteBuffer many = m.EXPORT_BASE();
    many.setByte(44, 17);
    EXPECT_THROW(m.Unpack_Base(std::string(20, 'y') + packed(many)), platform::FormatException);
    EXPECT_THROW(m.Unpack_Base("short"), platform::FormatException);
    // A zone payload cut short.
    std::string zone = m.PackZone(1);
    EXPECT_THROW(m.Unpack_Zone(1, zone.substr(0, zone.size() / 2) + "\xF7"), platform::RuntimeException);
    EXPECT_EQ(m.DATA, before);
    EXPECT_EQ(m.pName, name);
}

TEST_F(MultiTransfer, WholeSetupQueue)
{
    struct Expect {
        Int id;
        std::vector<std::string> descriptions;
        std::vector<int> header; // ID high, ID low, slot
        std::vector<int> modes;
    };
    const Expect cases[] = {
        {12, {"0012 Split Zone 1", "0012 Split Zone 2", "0012 Split Zone 3", "0012 Split FX Data", "0012 Split Base"},
         {0, 12, 32}, {3, 3, 3, 3, 1}},
        {0, {"Split Zone 1", "Split Zone 2", "Split Zone 3", "Split FX Data", "Split Base"}, {0, 0, 0}, {3, 3, 3, 1, 1}},
        {300, {"0300 Split Zone 1", "0300 Split Zone 2", "0300 Split Zone 3", "0300 Split FX Data", "0300 Split Base"},
         {2, 44, 32}, {3, 3, 3, 3, 1}},
    };
    for (const auto& c : cases) {
        auto entries = m.Spool_Messages(c.id);
        ASSERT_EQ(entries.size(), 5u);
        const int parts[] = {2, 2, 2, 1, 0};
        const int subs[] = {0, 1, 2, 0, 0};
        const Int kinds[] = {2, 2, 2, 1, 0};
        for (int i = 0; i < 5; ++i) {
            const std::string& msg = entries[i].message;
            EXPECT_EQ(entries[i].description, c.descriptions[i]);
            EXPECT_EQ(entries[i].kind, kinds[i]);
            EXPECT_EQ(msg.substr(0, 5), MIDI_Module::SYSEX_HEADER());
            EXPECT_EQ(static_cast<uint8_t>(msg[5]), 11);
            EXPECT_EQ(static_cast<uint8_t>(msg[6]), c.header[0]);
            EXPECT_EQ(static_cast<uint8_t>(msg[7]), c.header[1]);
            EXPECT_EQ(static_cast<uint8_t>(msg[8]), c.header[2]);
            EXPECT_EQ(static_cast<uint8_t>(msg[9]), parts[i]);
            EXPECT_EQ(static_cast<uint8_t>(msg[10]), subs[i]);
            EXPECT_EQ(static_cast<uint8_t>(msg[11]), c.modes[i]);
            EXPECT_TRUE(MIDI_Module::isWellFormedSysex(msg));
        }
        EXPECT_EQ(entries[0].message.substr(12), m.PackZone(0));
    }
    // Queued on the global spool with their item kinds; a new spool drops nothing of this setup.
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    m.Spool(12);
    ASSERT_EQ(Write_Module::SendSpool->Count(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Write_Module::SendSpool->KindOf(i), (std::vector<int64_t>{2, 2, 2, 1, 0})[i]) << i;
    Write_Module::SendSpool.reset();
    EXPECT_THROW(m.Spool(0), platform::NilObjectException);
    // Sent one message per acknowledgement (given here as the receive dispatcher would); the send
    // returns when the last one has been acknowledged.
    QTimer acknowledge;
    QObject::connect(&acknowledge, &QTimer::timeout, [] {
        if (Write_Module::SendSpoolON && Write_Module::SendSpool)
            Write_Module::SendSpool->Send();
    });
    acknowledge.start(5);
    m.Send(0, true);
    ASSERT_TRUE(Write_Module::SendSpool);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    ASSERT_EQ(sim.transport().sent().size(), 5u);
    // Written out: type 11, ID 0, edit slot 0, then part, sub and mode; zones, FX data, base.
    const std::vector<std::vector<int>> fields = {{2, 0, 3}, {2, 1, 3}, {2, 2, 3}, {1, 0, 1}, {0, 0, 1}};
    const std::string payloads[] = {m.PackZone(0), m.PackZone(1), m.PackZone(2), m.PackFX(), m.PackBase()};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(sim.transport().sent()[i],
                  MIDI_Module::SYSEX_HEADER() +
                      platform::bytesToString({11, 0, 0, 0, fields[i][0], fields[i][1], fields[i][2]}) + payloads[i])
            << i;
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
}

TEST_F(MultiTransfer, EditSetupSendsAndZoneRequest)
{
    m.Send_Edit_SetupBase();
    m.Send_Edit_SetupZone(2, 1);
    Declaration_Module::CUR_CHANNEL = 2;
    m.Request_Current_Zone();
    const auto& sent = sim.transport().sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], Model_Module::Dump_Print(0, 11, 0, 0, 0, m.PackBase(), 1));
    EXPECT_EQ(sent[1], Model_Module::Dump_Print(0, 11, 0, 2, 2, m.PackZone(2), 1));
    EXPECT_EQ(sent[2], MIDI_Module::SYSEX_HEADER() + platform::bytesToString({11, 0, 0, 0, 2, 2, 0, 0xF7}));
}

TEST_F(MultiTransfer, LoadingStoredImages)
{
    EXPECT_EQ(m.read_ZONE_COUNT(), 3);
    EXPECT_EQ(m.pName, "Split");
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 0);
    const ByteBuffer before = m.DATA;

    ByteBuffer old = multitest::makeImage(threeZones());
    old.setByte(24, 10); // version 3.10: the older layout
    EXPECT_FALSE(m.OBJ_Set_Multi_Data(old));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("older format"), std::string::npos);

    ByteBuffer many = multitest::makeImage(threeZones());
    many.setByte(67, 17);
    EXPECT_FALSE(m.OBJ_Set_Multi_Data(many));
    ByteBuffer cut = multitest::makeImage(threeZones()).mid(0, 900);
    EXPECT_FALSE(m.OBJ_Set_Multi_Data(cut));
    EXPECT_FALSE(m.OBJ_Set_Multi_Data(ByteBuffer(99)));
    EXPECT_EQ(m.DATA, before);
}

TEST_F(MultiTransfer, AdditionalZoneData)
{
    ByteBuffer data(19);
    for (int k = 0; k < 46; ++k) {
        if (k == 5) {
            ByteBuffer rec(13);
            rec.setByte(0, 13);
            for (int j = 0; j < 8; ++j)
                rec.setByte(5 + j, 10 + j);
            data.append(rec);
        } else if (k == 6) {
            ByteBuffer rec(12); // 12 bytes: no per-key values
            rec.setByte(0, 12);
            rec.setByte(5, 99);
            data.append(rec);
        } else {
            data.append(1);
        }
    }
    data.append(ByteBuffer(8));
    data.append(1); // Single Pad
    m.write_Switch_Extra(1, 6, 20, 42);
    m.Additional_Zone_Data(1, packed(data));
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(39, 1, 520 + j), 10 + j);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(39, 1, 620), 42);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(43, 1, 96), 1);
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(43, 0, 96), 0);

    // A record 0 of more than 12 bytes (no controller of the zone has index 0) does not keep the
    // other records' values from their controllers.
    ByteBuffer longFirst(19);
    for (int k = 0; k < 46; ++k) {
        ByteBuffer rec(k <= 1 ? 13 : 1);
        rec.setByte(0, int(rec.size()));
        if (k <= 1)
            for (int j = 0; j < 8; ++j)
                rec.setByte(5 + j, 30 + 10 * k + j);
        longFirst.append(rec);
    }
    longFirst.append(ByteBuffer(8));
    longFirst.append(1);
    MultiClass other;
    other.Additional_Zone_Data(2, packed(longFirst));
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(other.r_MULTI_PAR_VALUE(39, 2, 120 + j), 40 + j);
    EXPECT_EQ(other.r_MULTI_PAR_VALUE(43, 2, 96), 1);

    // Too short for its Single Pad byte: nothing taken.
    ByteBuffer shortData = data.mid(0, data.size() - 1);
    MultiClass fresh;
    EXPECT_THROW(fresh.Additional_Zone_Data(1, packed(shortData)), platform::FormatException);
    EXPECT_EQ(fresh.r_MULTI_PAR_VALUE(39, 1, 520), 0);
}

TEST_F(MultiTransfer, BankTextChunk)
{
    const std::string text = m.Format_STP(0);
    EXPECT_EQ(text.substr(0, 14), "Set**Dat*>0000");
    EXPECT_EQ(text.substr(text.size() - 14), "<Set**Dat*0000");
    std::size_t zones = 0;
    for (int z = 0; z < 3; ++z)
        zones += 26 + m.PackZone(z).size();
    EXPECT_EQ(text.size(), 14 + 93 + 472 + zones + 14);
    EXPECT_NE(text.find("Set**Zone>002"), std::string::npos);
    EXPECT_NE(text.find("<Set**Zone002"), std::string::npos);
    const std::string other = m.Format_STP(8191);
    EXPECT_EQ(other.substr(10, 4), "8191");
    EXPECT_EQ(other.substr(14, other.size() - 18), text.substr(14, text.size() - 18));
    MultiClass tiny;
    tiny.DATA = ByteBuffer(99);
    EXPECT_EQ(tiny.Format_STP(1), "");
    // The name "Split" stands after the base marker, zero bytes fill its field to 20.
    EXPECT_EQ(text.substr(24, 20), std::string("Split") + std::string(15, '\0'));

    // Sixteen zones are numbered 000 to 015, each number after both zone markers.
    std::vector<multitest::Zone> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back(multitest::makeZone(i + 1, {}, {}));
    MultiClass full;
    full.DATA = multitest::makeImage(sixteen);
    ASSERT_TRUE(full.Calculate_Offsets());
    const std::string all = full.Format_STP(12);
    std::size_t at = 0;
    for (int z = 0; z < 16; ++z) {
        char num[4];
        std::snprintf(num, sizeof num, "%03d", z);
        const std::size_t open = all.find(std::string("Set**Zone>") + num, at);
        ASSERT_NE(open, std::string::npos) << z;
        const std::size_t close = all.find(std::string("<Set**Zone") + num, open);
        ASSERT_NE(close, std::string::npos) << z;
        EXPECT_EQ(close, open + 13 + full.PackZone(z).size()) << z;
        at = close + 13;
    }
    EXPECT_EQ(all.substr(at), "<Set**Dat*0012");
}

// Writing the chunk gives the event loop a turn after each zone.
TEST_F(MultiTransfer, BankTextChunkYieldsAfterEachZone)
{
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    const std::string text = m.Format_STP(0);
    platform::setYieldEnabled(false);
    ASSERT_FALSE(text.empty());
    EXPECT_GE(turns.count(), 3) << "one turn for each of the three zones";
}

TEST_F(MultiTransfer, BankTextRoundTripIsExact)
{
    const std::string text = m.Format_STP(7);
    MultiClass r;
    ASSERT_TRUE(r.U_Format_STP(text));
    EXPECT_EQ(r.DATA, m.DATA);
    EXPECT_EQ(r.pName, "Split");
    EXPECT_EQ(r.Format_STP(7), text);
    // The content alone, as the bank-file readers hand it out, reads the same.
    MultiClass inner;
    ASSERT_TRUE(inner.U_Format_STP(text.substr(14, text.size() - 28)));
    EXPECT_EQ(inner.DATA, m.DATA);

    // Damaged chunks change nothing.
    const ByteBuffer before = r.DATA;
    std::string dropped = text;
    dropped.erase(300, 1);
    std::string badZone = text;
    badZone.replace(badZone.find("Set**Zone>001"), 13, "Set**Zone>005");
    std::string mismatch = text;
    mismatch.replace(mismatch.size() - 4, 4, "0008");
    for (const auto& bad : {dropped, badZone, mismatch, text.substr(0, text.size() / 2), std::string("junk")})
        EXPECT_FALSE(r.U_Format_STP(bad));
    EXPECT_EQ(r.DATA, before);
}

// Queuing the whole setup lets the event loop run after each zone, and applying a zone's
// additional part after each record.
TEST_F(MultiTransfer, QueuingAndTheAdditionalPartYieldToTheEventLoop)
{
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    EXPECT_EQ(m.Spool_Messages(12).size(), 5u);
    const int afterQueue = turns.count();
    ByteBuffer data(19);
    for (int k = 0; k < 46; ++k)
        data.append(1);
    data.append(ByteBuffer(9));
    m.Additional_Zone_Data(1, packed(data));
    platform::setYieldEnabled(false);
    EXPECT_GE(afterQueue, 3) << "three zones";
    EXPECT_GE(turns.count() - afterQueue, 46) << "46 records";
}
