// Zone duplicate, delete, paste and insert keep every other zone byte-identical and tell the
// instrument; the views of the edit multi are refreshed only while open; switch records can be
// switched on and off.
#include "model/Declaration_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "model/MtnClass.h"
#include "model/MacModule.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/MultiViews.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using Int = MultiClass::Int;

namespace {

// Stands in for the windows: each void call and each showWait is noted as one text line in call
// order, so a test can compare the exact sequence. The two flags are the answers the multi gets
// back when it asks.
class RecordingViews : public MultiViews {
public:
    std::vector<std::string> calls;
    bool waitWindow = true;
    bool commonShown = false;
    void showMultiLines(const std::vector<std::string>& lines) override
    {
        // Reads three entries without a check, so the caller must pass at least three lines; the
        // middle one may be empty, as in "lines:12   Piano Split||Zones: 3".
        calls.push_back("lines:" + lines[0] + "|" + lines[1] + "|" + lines[2]);
    }
    void setupDisplayMultiBase(const std::string& title) override { calls.push_back("setupBase:" + title); }
    void setupDisplayZone(Int zone) override { calls.push_back("setupZone:" + std::to_string(zone)); }
    void setupDisplayFX() override { calls.push_back("setupFX"); }
    void setupSetButtons() override { calls.push_back("buttons"); }
    void setupDisplayCon(Int kind) override { calls.push_back("con:" + std::to_string(kind)); }
    bool setupCommonShown() const override { return commonShown; }
    void setupCommonDisplayTempo() override { calls.push_back("tempo"); }
    void arpArrangeMulti(Int zone) override { calls.push_back("arp:" + std::to_string(zone)); }
    bool showWait(const std::string& text, Int followUp, Int periodMs) override
    {
        // Joins text, follow-up and period with colons, which gives for example "wait:Duplicating
        // Zone 3 ...:101:500".
        calls.push_back("wait:" + text + ":" + std::to_string(followUp) + ":" + std::to_string(periodMs));
        return waitWindow;
    }
};

// Builds n zones that differ from their neighbours in channel, number of flags and fill byte, so a
// zone moved or cut wrongly shows up in a byte comparison. For i = 4 that means channel 5, two
// true flags, one true flag, 1 and 0x24.
std::vector<multitest::Zone> zones(int n)
{
    std::vector<multitest::Zone> out;
    for (int i = 0; i < n; ++i)
        out.push_back(multitest::makeZone(i + 1, std::vector<bool>(i % 3 + 1, true), std::vector<bool>(i % 2 + 1, i % 2 == 0),
                                          i % 3, static_cast<uint8_t>(0x20 + i)));
    return out;
}

class MultiZones : public ::testing::Test {
protected:
    // The Declaration_Module and MacModule values are static and outlive a test, so each test
    // starts by setting the ones it depends on. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override
    {
        MacModule::MACX = true; // the port path in use
        ASSERT_TRUE(sim.transport().openOutput(0));
        testsupport::shownMessages().clear();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::Setup_Win = false;
        Declaration_Module::ArpEdit_ON = false;
        m.setViews(&views);
    }
    void load(int n)
    {
        ASSERT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(zones(n))));
        // Emptied only after the image is set, so what a test later finds was caused by its own
        // calls. The shown messages are not emptied here.
        sim.transport().clearSent();
        views.calls.clear();
    }
    // Cuts by the offset and length tables, so these must match DATA when it is called.
    ByteBuffer zoneBytes(int z) { return m.DATA.mid(m.Zone_Offset[z], m.Zone_Length[z]); }
    std::vector<ByteBuffer> allZones()
    {
        std::vector<ByteBuffer> out;
        // The tables are worked out again before any zone is cut, so the comparison does not lean
        // on what the tested method left in them.
        m.Calculate_Offsets();
        for (int z = 0; z < m.read_ZONE_COUNT(); ++z)
            out.push_back(zoneBytes(z));
        return out;
    }
    // Controller messages sent, as "115=4 111=0 ...", SysEx as "sysex".
    std::string sent()
    {
        std::string out;
        for (const auto& msg : sim.transport().sent()) {
            if (!out.empty())
                out += ' ';
            // The cast matters where char is signed: 0xB0 would then compare as -80. Only
            // three-byte messages with status 0xB0 are spelled out, so B0 73 04 becomes "115=4";
            // everything else counts as "sysex".
            if (msg.size() == 3 && static_cast<uint8_t>(msg[0]) == 0xB0)
                out += std::to_string(static_cast<uint8_t>(msg[1])) + "=" + std::to_string(static_cast<uint8_t>(msg[2]));
            else
                out += "sysex";
        }
        return out;
    }
    testsupport::SimulatedInstrument sim;
    // Declared before m, so it is destroyed after it and the pointer given to setViews stays valid
    // for as long as m exists.
    RecordingViews views;
    MultiClass m;
};

} // namespace

TEST_F(MultiZones, DuplicateAppendsACopyAndCommandsTheInstrument)
{
    load(5);
    const auto before = allZones();
    // The zones begin at byte 462; everything before them belongs to the multi as a whole.
    const std::size_t headLength = 462;
    const ByteBuffer head = m.DATA.mid(0, headLength);
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::Setup_Win = true;
    m.Function_Duplicate_Zone(2);
    EXPECT_EQ(m.read_ZONE_COUNT(), 6);
    const auto after = allZones();
    for (int z = 0; z < 5; ++z)
        EXPECT_EQ(after[z], before[z]) << z;
    EXPECT_EQ(after[5], before[2]);
    // Byte 67 holds the zone count and must go from 5 to 6, so the head is compared in two pieces
    // around it: 0 to 66 and 68 to 461.
    EXPECT_EQ(m.DATA.mid(0, 67), head.mid(0, 67));
    EXPECT_EQ(m.DATA.mid(68, 394), head.mid(68, 394));
    // The selection moves from zone 2 to the new copy, whose index is the old count, 5.
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 5);
    // Controller 112 carries 9 for a duplicate and 10 for a delete, and 114 the zone index from
    // zero. Index 2 is therefore "Zone 3" in the wait text.
    EXPECT_EQ(sent(), "115=4 111=0 112=9 113=64 114=2 116=64 117=0 118=64 119=0");
    EXPECT_EQ(views.calls, (std::vector<std::string>{"con:-1", "buttons", "wait:Duplicating Zone 3 ...:101:500"}));
}

TEST_F(MultiZones, DuplicateWithoutWaitWindowRequestsTheZone)
{
    // Fifteen zones leave room for exactly one more, so the second duplicate below meets the limit
    // of 16.
    load(15);
    views.waitWindow = false;
    m.Function_Duplicate_Zone(0);
    EXPECT_EQ(m.read_ZONE_COUNT(), 16);
    // Nine controller messages and one request: with showWait answering false, no follow-up comes
    // from a wait window, so the zone is asked for directly.
    ASSERT_EQ(sim.transport().sent().size(), 10u);
    // After the header come type 11, two id bytes, the slot, part 2 for a zone, and 15, the index
    // of the new sixteenth zone. The 0 before F7 marks a request, where a dump has 1.
    EXPECT_EQ(sim.transport().sent().back(),
              MIDI_Module::SYSEX_HEADER() + platform::bytesToString({11, 0, 0, 0, 2, 15, 0, 0xF7}));
    sim.transport().clearSent();
    const ByteBuffer full = m.DATA;
    m.Function_Duplicate_Zone(0);
    EXPECT_EQ(m.DATA, full);
    EXPECT_EQ(testsupport::shownMessages(), (std::vector<std::string>{"More zones cannot be added"}));
    EXPECT_TRUE(sim.transport().sent().empty());
}

// Off line a zone duplicated or removed changes the editor's multi and tells the instrument as
// ever, but shows no wait and asks for no zone: nothing would come back.
TEST_F(MultiZones, OffLineDuplicateAndRemoveWaitForNothingAndAskNothing)
{
    load(5);
    Declaration_Module::Setup_Win = true;
    // A wait that ran out is what puts the presence off line; the next line makes sure of it,
    // since the rest would prove nothing on line.
    InstrumentPresence::waitTimedOut("a test's wait");
    ASSERT_TRUE(InstrumentPresence::offLine());
    testsupport::shownMessages().clear();
    m.Function_Duplicate_Zone(1);
    EXPECT_EQ(m.read_ZONE_COUNT(), 6);
    EXPECT_EQ(sent(), "115=4 111=0 112=9 113=64 114=1 116=64 117=0 118=64 119=0");
    m.Function_Delete_Zone(0);
    EXPECT_EQ(m.read_ZONE_COUNT(), 5);
    // rfind with position 0 looks only at the start of the text, so npos means the call is not a
    // wait.
    for (const std::string& call : views.calls)
        EXPECT_EQ(call.rfind("wait:", 0), std::string::npos) << call;
    for (const auto& msg : sim.transport().sent())
        EXPECT_NE(static_cast<uint8_t>(msg[0]), 0xF0) << "a request went out off line";
    // The presence is static state that outlives the fixture, so the test puts it back itself.
    InstrumentPresence::reset();
}

TEST_F(MultiZones, DeleteMovesTheFollowingZonesDown)
{
    load(5);
    const auto before = allZones();
    const std::size_t length = m.DATA.size();
    Declaration_Module::CUR_CHANNEL = 1;
    m.Function_Delete_Zone(1);
    EXPECT_EQ(m.read_ZONE_COUNT(), 4);
    const auto after = allZones();
    EXPECT_EQ(after, (std::vector<ByteBuffer>{before[0], before[2], before[3], before[4]}));
    // The image shrinks by exactly the length of the removed zone; no gap or leftover tail stays
    // behind.
    EXPECT_EQ(m.DATA.size(), length - before[1].size());
    // The index stays at 1, which now names the zone that was number 2 before.
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 1);
    EXPECT_EQ(sent(), "115=4 111=0 112=10 113=64 114=1 116=64 117=0 118=64 119=0");
    EXPECT_EQ(views.calls.back(), "wait:Deleting Zone 2 ...:101:500");

    // At four zones nothing more is removed.
    sim.transport().clearSent();
    const ByteBuffer four = m.DATA;
    m.Function_Delete_Zone(2);
    EXPECT_EQ(m.DATA, four);
    EXPECT_EQ(testsupport::shownMessages(), (std::vector<std::string>{"Zone 3 cannot be removed!"}));
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(MultiZones, DeletingTheCurrentLastZoneSelectsTheOneBefore)
{
    load(6);
    Declaration_Module::CUR_CHANNEL = 5;
    // Six zones become five, so index 5 no longer exists and the selection must fall back to 4.
    m.Function_Delete_Zone(5);
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 4);
    EXPECT_EQ(static_cast<Int>(m.DATA.size()), m.Zone_Offset[4] + m.Zone_Length[4]);
}

TEST_F(MultiZones, PasteKeepsTheChannelAndTheOtherZones)
{
    load(5);
    const auto before = allZones();
    ByteBuffer block = multitest::makeZone(9, {true, true}, {false}, 1, 0x77).buffer();
    // Blocks under 200 bytes are refused, so the test first makes sure that its block is long
    // enough to reach the paste itself.
    ASSERT_GE(block.size(), 200u);
    EXPECT_TRUE(m.Function_Paste_Zone(0, block));
    EXPECT_EQ(block.byte(3), 1); // the caller's block takes the zone's channel
    const auto after = allZones();
    EXPECT_EQ(after[0], block);
    for (int z = 1; z < 5; ++z)
        EXPECT_EQ(after[z], before[z]);
    EXPECT_EQ(sent(), "sysex");
    // Skips the five header bytes. The rest reads type 11, id 0, slot 0, part 2, zone 0, and a
    // final 1 that marks a dump carrying data.
    EXPECT_EQ(sim.transport().sent()[0].substr(5, 7), platform::bytesToString({11, 0, 0, 0, 2, 0, 1}));
}

TEST_F(MultiZones, FailedPastesSaySoAndChangeNothing)
{
    load(5);
    const ByteBuffer before = m.DATA;
    ByteBuffer tooShort(199), notAZone(400), zone = multitest::makeZone(1, {}, {}).buffer();
    EXPECT_FALSE(m.Function_Paste_Zone(1, tooShort)); // left alone without a word
    EXPECT_TRUE(testsupport::shownMessages().empty());
    // Not one whole zone: it fails as the zone is stored, and the failure goes to the caller.
    EXPECT_THROW(m.Function_Paste_Zone(1, notAZone), platform::FormatException);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_FALSE(m.Function_Paste_Zone(9, zone));
    EXPECT_THROW(m.Function_Paste_Zone(-1, zone), platform::OutOfBoundsException);
    EXPECT_EQ(m.DATA, before);
    // The list was still empty after the short and the malformed block, so the single message
    // belongs to the zone numbers out of range.
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(MultiZones, PasteFromAStoredMulti)
{
    load(5);
    Declaration_Module::MtnOBJ.create();
    auto source = zones(3);
    source[1] = multitest::makeZone(12, {false}, {true}, 2, 0x66);
    Declaration_Module::MtnOBJ->Multi[40].DATA = multitest::makeImage(source);
    ByteBuffer old = multitest::makeImage(source);
    // Byte 23 tells the layout; with 2 in it the image counts as the older one and is refused with
    // a message.
    old.setByte(23, 2);
    Declaration_Module::MtnOBJ->Multi[41].DATA = old;

    const auto before = allZones();
    EXPECT_FALSE(m.Function_Paste_Zone_From(39, 0, 2)); // empty slot, without a word
    EXPECT_FALSE(m.Function_Paste_Zone_From(40, 7, 2)); // no such zone, without a word
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_FALSE(m.Function_Paste_Zone_From(41, 1, 2)); // older layout
    EXPECT_EQ(allZones(), before);
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);

    EXPECT_TRUE(m.Function_Paste_Zone_From(40, 1, 2));
    ByteBuffer expected = source[1].buffer();
    // The pasted zone keeps the channel of the place it lands in: zone 2 was built with channel 3,
    // so the source's 12 gives way to 3.
    expected.setByte(3, 3);
    const auto after = allZones();
    EXPECT_EQ(after[2], expected);
    for (int z : {0, 1, 3, 4})
        EXPECT_EQ(after[z], before[z]);
    Declaration_Module::MtnOBJ.clear();
}

TEST_F(MultiZones, InsertAppendsWithTheSummaryChannel)
{
    load(4);
    Declaration_Module::MSC_channel = 11;
    const auto before = allZones();
    EXPECT_TRUE(m.Insert_Zone(multitest::makeZone(2, {}, {}).buffer()));
    const auto after = allZones();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(std::vector<ByteBuffer>(after.begin(), after.begin() + 4), before);
    // The zone came with channel 2 and is stored with MSC_channel, 11.
    EXPECT_EQ(after[4].byte(3), 11);
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 4);
    load(16);
    EXPECT_FALSE(m.Insert_Zone(multitest::makeZone(2, {}, {}).buffer()));
    EXPECT_EQ(testsupport::shownMessages().back(), "Cannot insert more zones!");
}

TEST_F(MultiZones, FreeChannel)
{
    MultiClass empty;
    EXPECT_EQ(empty.FindUnusedZoneChannel(), 1);
    auto z = zones(4);
    z[2] = multitest::makeZone(4, {}, {});
    z[3] = multitest::makeZone(40, {}, {}); // a channel outside 1-16 uses none
    ASSERT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(z)));
    // Channels 1, 2, 4 and 40 are in use, so the lowest free one is 3.
    EXPECT_EQ(m.FindUnusedZoneChannel(), 3);
    load(16);
    // With channels 1 to 16 all taken the answer is 1 again, so a result of 1 does not prove that
    // the channel is free.
    EXPECT_EQ(m.FindUnusedZoneChannel(), 1);

    // The search gives the event loop a turn after each zone.
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    EXPECT_EQ(m.FindUnusedZoneChannel(), 1);
    platform::setYieldEnabled(false);
    EXPECT_GE(turns.count(), 16);
}

TEST_F(MultiZones, ViewsAreRefreshedOnlyWhileOpen)
{
    load(3);
    Declaration_Module::CUR_SetNo = 12;
    m.pName = "Piano Split";
    m.Display_Base();
    EXPECT_EQ(views.calls, (std::vector<std::string>{"lines:12   Piano Split||Zones: 3"}));
    views.calls.clear();
    Declaration_Module::Setup_Win = true;
    m.Display_Base();
    EXPECT_EQ(views.calls.back(), "setupBase:12   Piano Split");

    // A zone shown tells the main window's multi lines first (it shows every zone), then the
    // open windows that show the current zone.
    const std::string lines = "lines:12   Piano Split||Zones: 3";
    views.calls.clear();
    Declaration_Module::CUR_CHANNEL = 1;
    m.Display_Zone(2);
    // The multi window is open, but zone 2 is not the current one, so only the main window's lines
    // change.
    EXPECT_EQ(views.calls, (std::vector<std::string>{lines}));
    views.calls.clear();
    Declaration_Module::CUR_CHANNEL = 0;
    views.commonShown = true;
    m.Display_Zone(0);
    EXPECT_EQ(views.calls, (std::vector<std::string>{lines, "setupZone:0", "tempo"}));
    views.calls.clear();
    // The arpeggiator window open beside the multi window: both show the zone.
    Declaration_Module::ArpEdit_ON = true;
    m.Display_Zone(0);
    EXPECT_EQ(views.calls, (std::vector<std::string>{lines, "arp:0", "setupZone:0", "tempo"}));
    views.calls.clear();
    Declaration_Module::Setup_Win = false;
    Declaration_Module::ArpEdit_ON = false;
    m.Display_FX();
    m.Display_Zone(0);
    // commonShown is still true here, yet no tempo call comes: with the multi window closed
    // neither the FX nor the common display is touched.
    EXPECT_EQ(views.calls, (std::vector<std::string>{lines}));
}

TEST_F(MultiZones, NamesAndZoneSummary)
{
    auto z = zones(1);
    z[0].b[3] = 2;
    z[0].b[18] = 36;
    z[0].b[19] = 96;
    z[0].b[z[0].programGroup] = 1200 / 256;
    z[0].b[z[0].programGroup + 1] = 1200 % 256;
    ASSERT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(z, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    // The program is split into high and low byte, 1200 = 4 * 256 + 176; then come the two keys,
    // 36 and 96, and the channel, 2.
    EXPECT_EQ(m.ZoneSumValues(0), (std::array<Int, 5>{4, 176, 36, 96, 2}));
    // A zone the image does not hold reads zeros; one outside the offset tables fails.
    EXPECT_EQ(m.ZoneSumValues(1), (std::array<Int, 5>{}));
    for (Int zone : {-1, 17})
        EXPECT_THROW(m.ZoneSumValues(zone), platform::OutOfBoundsException) << zone;
    EXPECT_EQ(m.read_ZONE_Common_Program(0), 1200);
    EXPECT_EQ(m.Name(), "ABCDEFGHIJKLMNOPQRST");
    m.DATA.setByte(0, 0);
    // Name() reads the image and ends at the first zero byte, while getName() below still gives
    // the letter no longer in DATA, so it answers from a text kept apart.
    EXPECT_EQ(m.Name(), "");
    EXPECT_EQ(m.getName(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(MultiClass::ZoneName(0), "Zone 1");
    EXPECT_EQ(MultiClass::ZoneName(15), "Zone 16");
    MultiClass small;
    small.DATA = ByteBuffer(10);
    EXPECT_EQ(small.Name(), "");
}

TEST_F(MultiZones, SwitchRecordsOnAndOff)
{
    const ByteBuffer on = MultiClass::Switch_ON_Data();
    ASSERT_EQ(on.size(), 153u);
    EXPECT_EQ(on.mid(0, 7), ByteBuffer::fromBytes({255, 0, 11, 0, 0, 0, 66}));
    EXPECT_EQ(on.mid(149, 4), ByteBuffer::fromBytes({1, 0, 0, 0}));
    EXPECT_EQ(on.byte(45), 96);
    EXPECT_EQ(on.byte(77), 1);
    EXPECT_EQ(on.byte(139), 1);
    EXPECT_EQ(MultiClass::Switch_OFF_Data(), ByteBuffer(4));

    auto z = zones(2);
    z[0] = multitest::makeZone(1, {}, {false, true, false}, 1, 0x55);
    ASSERT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(z)));
    const ByteBuffer zone1 = m.DATA.mid(m.Zone_Offset[1], m.Zone_Length[1]);
    const Int length0 = m.Zone_Length[0];
    ASSERT_TRUE(m.Replace_Switch(0, 0, 0));
    // Switching record 0 on lengthens the zone by the 153 bytes of the record, so zone 1 has to be
    // found again through its new offset.
    EXPECT_EQ(m.Zone_Length[0], length0 + 153);
    EXPECT_EQ(m.read_ZONE_Switch_Mode(0, 0), 0);
    EXPECT_EQ(m.read_ZONE_Switch_Destination(0, 0), 66);
    EXPECT_EQ(m.read_ZONE_Switch_Velocity(0, 0), 96);
    EXPECT_EQ(m.read_ZONE_Switch_Type(0, 0), 0x55); // its own type kept
    EXPECT_EQ(m.read_ZONE_Switch_Mode(0, 2), -1);
    EXPECT_EQ(m.DATA.mid(m.Zone_Offset[1], m.Zone_Length[1]), zone1);
    EXPECT_FALSE(m.Replace_Switch(0, 0, 1)); // already on
    ASSERT_TRUE(m.Replace_Switch(0, 1, -1));
    EXPECT_EQ(m.read_ZONE_Switch_Mode(0, 1), -1);
    // Record 1 was on from the start; switching it off takes away the 153 bytes that record 0
    // added, which brings the length back to where it began.
    EXPECT_EQ(m.Zone_Length[0], length0);
    EXPECT_FALSE(m.Replace_Switch(0, 7, 0)); // no such record
    EXPECT_EQ(m.DATA.mid(m.Zone_Offset[1], m.Zone_Length[1]), zone1);
}
