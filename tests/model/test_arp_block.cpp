// The arpeggiator block: its reading into parameter values and step rows, the checks made before
// anything is read, and edits written back so a later read gives them again.
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using Int = ArpBlock::Int;

namespace {

ByteBuffer stepBlock(int n)
{
    ByteBuffer b(std::size_t(ArpBlock::stepBlockSize(n)));
    b.setByte(41, 1);
    b.setByte(51, n);
    return b;
}

} // namespace

TEST(ArpBlock, SettingsAndConversions)
{
    ByteBuffer b(52);
    b.setByte(4, 36);  // key zone low
    b.setByte(5, 96);  // key zone high
    b.setByte(6, 1);   // state
    b.setByte(21, 200); // shift amount -56
    b.setByte(41, 255); // mode off
    b.setUInt16(16, 12050);
    b.setUInt16(12, 384); // beats, whole
    b.setUInt16(44, 4100); // shift pattern, whole
    b.setByte(28, 2);
    const auto d = ArpBlock::decode(b);
    EXPECT_EQ(d.values[6], 36);
    EXPECT_EQ(d.values[5], 96);
    EXPECT_EQ(d.values[16], 1);
    EXPECT_EQ(d.values[12], -56);
    EXPECT_EQ(d.values[9], -1);
    EXPECT_EQ(d.values[17], 120);
    EXPECT_EQ(d.values[18], 50);
    EXPECT_EQ(d.values[1], 384);
    EXPECT_EQ(d.values[15], 4100);
    EXPECT_EQ(d.values[23], 0) << "a program's block has no sync type";
    EXPECT_EQ(ArpBlock::decode(b, true).values[23], 2);
    EXPECT_FALSE(d.steps);
}

TEST(ArpBlock, TempoBelowTwentyIsSystemAndKeepsHundredths)
{
    for (auto [stored, tempo, fraction] : {std::tuple{0, 19, 0}, {1234, 19, 34}, {12050, 120, 50}, {2000, 20, 0}}) {
        ByteBuffer b(46);
        b.setUInt16(16, unsigned(stored));
        const auto d = ArpBlock::decode(b);
        EXPECT_EQ(d.values[17], tempo) << stored;
        EXPECT_EQ(d.values[18], fraction) << stored;
    }
}

TEST(ArpBlock, StepRowsAtTheirOffsets)
{
    ByteBuffer b = stepBlock(8);
    for (int s = 0; s < 8; ++s) {
        b.setByte(52 + s, s == 3 ? 200 : s);   // notes, signed
        b.setByte(66 + s, 250);                // velocities: signed in a program, unsigned in a zone
        b.setByte(80 + s, 10 + s);             // durations
        b.setByte(98 + s, 20 + s);             // beats
    }
    const auto d = ArpBlock::decode(b);
    ASSERT_TRUE(d.steps);
    EXPECT_EQ(d.values[10], 8);
    EXPECT_EQ(d.steps->rows[ArpBlock::Note][3], -56);
    EXPECT_EQ(d.steps->rows[ArpBlock::Velocity][0], -6);
    EXPECT_EQ(ArpBlock::decode(b, true).steps->rows[ArpBlock::Velocity][0], 250);
    EXPECT_EQ(d.steps->rows[ArpBlock::Duration][7], 17);
    EXPECT_EQ(d.steps->rows[ArpBlock::Beat][0], 20);
    EXPECT_EQ(ArpBlock::stepOffset(ArpBlock::Beat, 20, 0), 134);
}

TEST(ArpBlock, BlocksFromOutsideAreCheckedBeforeReading)
{
    EXPECT_THROW(ArpBlock::decode(ByteBuffer(45)), platform::FormatException);
    EXPECT_THROW(ArpBlock::decode(ByteBuffer()), platform::FormatException);
    ByteBuffer tooMany = stepBlock(48);
    tooMany.setByte(51, 49);
    EXPECT_THROW(ArpBlock::decode(tooMany), platform::FormatException);
    ByteBuffer shortRows = stepBlock(8);
    shortRows.resize(shortRows.size() - 1);
    EXPECT_THROW(ArpBlock::decode(shortRows), platform::FormatException);
    // A step-sequencer block that ends at the step count shows its settings without steps; in
    // the other modes the bytes from offset 51 on are not looked at.
    ByteBuffer settingsOnly(51);
    settingsOnly.setByte(41, 1);
    EXPECT_FALSE(ArpBlock::decode(settingsOnly).steps);
    ByteBuffer classic(60);
    classic.setByte(51, 200);
    EXPECT_FALSE(ArpBlock::decode(classic).steps);
}

TEST(ArpBlock, StoredEditsReadBack)
{
    ByteBuffer b = stepBlock(4);
    b.setByte(52 + 2, 7);
    b.setByte(70 + 1, 9); // a gap byte after the velocities stays where it belongs
    struct Case { Int p, v; };
    for (Case c : {Case{1, 384}, {12, -88}, {9, 1}, {17, 120}, {18, 5}, {15, 8191}, {21, 300}, {6, 12}, {2, 100}}) {
        ASSERT_TRUE(ArpBlock::store(b, c.p, c.v)) << c.p;
        EXPECT_EQ(ArpBlock::decode(b).values[std::size_t(c.p)], c.v) << c.p;
    }
    EXPECT_FALSE(ArpBlock::store(b, 22, 5)) << "the preset has no field";
    EXPECT_FALSE(ArpBlock::store(b, 23, 1)) << "a program's block keeps no sync type";
    ASSERT_TRUE(ArpBlock::storeStep(b, ArpBlock::Note, 1, -12));
    EXPECT_EQ(ArpBlock::decode(b).steps->rows[ArpBlock::Note][1], -12);
    EXPECT_FALSE(ArpBlock::storeStep(b, ArpBlock::Beat, 4, 1)) << "past the step count";
    // A new step count lays the rows out again, keeping the steps both counts share.
    ASSERT_TRUE(ArpBlock::store(b, 10, 6));
    const auto d = ArpBlock::decode(b);
    ASSERT_TRUE(d.steps);
    EXPECT_EQ(d.steps->count, 6);
    EXPECT_EQ(d.steps->rows[ArpBlock::Note][2], 7);
    EXPECT_EQ(d.steps->rows[ArpBlock::Note][1], -12);
    EXPECT_EQ(d.steps->rows[ArpBlock::Note][5], 0);
    EXPECT_EQ(d.values[1], 384) << "settings survive the new layout";
    EXPECT_FALSE(ArpBlock::store(b, 10, 49));
    ByteBuffer tiny(10);
    EXPECT_FALSE(ArpBlock::store(tiny, 1, 4));
    EXPECT_EQ(tiny, ByteBuffer(10));
}

// A new mode or step count leaves the block at the length they give: the step rows laid out for
// the count in the step-sequencer mode (the steps both layouts share kept), 74 bytes in the others.
TEST(ArpBlock, ModeAndStepCountLeaveTheBlockWhole)
{
    struct Case {
        Int p, v;
        std::size_t length;
        Int note1; // step 1's note afterwards, when the block has steps
    };
    ByteBuffer b = stepBlock(4);
    ASSERT_TRUE(ArpBlock::storeStep(b, ArpBlock::Note, 1, 5));
    for (Case c : {Case{10, 6, 98, 5}, {10, 2, 82, 5}, {9, 0, 74, -1}, {10, 3, 74, -1}, {9, 1, 86, 0}, {9, -1, 74, -1}}) {
        ASSERT_TRUE(ArpBlock::store(b, c.p, c.v)) << c.p << "=" << c.v;
        EXPECT_EQ(b.size(), c.length) << c.p << "=" << c.v;
        EXPECT_EQ(Int(b.size()), ArpBlock::wholeSize(b)) << c.p << "=" << c.v;
        const auto d = ArpBlock::decode(b);
        if (c.note1 >= 0)
            EXPECT_EQ(d.steps->rows[ArpBlock::Note][1], c.note1) << c.p << "=" << c.v;
        else
            EXPECT_FALSE(d.steps) << c.p << "=" << c.v;
    }
}

TEST(ArpValueTexts, ByCode)
{
    using Arp_Module::Let_Arp_Label;
    EXPECT_EQ(Let_Arp_Label(9, 2), "2");
    EXPECT_EQ(Let_Arp_Label(9, -1), "Off");
    EXPECT_EQ(Let_Arp_Label(1000, -1), "NONE");
    EXPECT_EQ(Let_Arp_Label(1000, 60), "C4");
    EXPECT_EQ(Let_Arp_Label(18, 5), ".05");
    EXPECT_EQ(Let_Arp_Label(18, 50), ".50");
    EXPECT_EQ(Let_Arp_Label(17, 19), "System");
    EXPECT_EQ(Let_Arp_Label(17, 120), "120 bpm");
    EXPECT_EQ(Let_Arp_Label(33, 384), "1/384");
    EXPECT_EQ(Let_Arp_Label(10, -3), "-3 ST");
    EXPECT_EQ(Let_Arp_Label(12345, -7), "-7");
    EXPECT_EQ(Arp_Module::AP_DurationPattern(8), "8");
    EXPECT_EQ(Arp_Module::AP_DurationPattern(1), "Long-Short");
}

TEST(ArpValueTexts, PatternsAndPresetsShowTheirStoredNames)
{
    auto image = [](const std::string& name) {
        std::string bytes = name;
        bytes.resize(20, '\0');
        return ByteBuffer::fromString(bytes + std::string(8, '\x11'));
    };
    auto& store = Declaration_Module::MtnOBJ.create();
    store.Patt_Shift[4].DATA = image("Climb");
    store.Patt_Vel[9].DATA = image("Accent");
    store.Arp_Obj[2].DATA = image("Up Down");
    using Arp_Module::Let_Arp_Label;
    EXPECT_EQ(Let_Arp_Label(81, 4), "4  Climb");
    EXPECT_EQ(Let_Arp_Label(82, 9), "9  Accent");
    EXPECT_EQ(Let_Arp_Label(815, 2), "2  Up Down");
    for (Int code : {81, 82, 815})
        EXPECT_EQ(Let_Arp_Label(code, 0), "NONE") << code;
    Declaration_Module::MtnOBJ.clear();
}

TEST(ArpParameters, AddressesByDomain)
{
    EXPECT_EQ(Arp_Module::address(701, 9), (std::array<Int, 3>{6, 0, 28}));
    EXPECT_EQ(Arp_Module::address(713, 9), (std::array<Int, 3>{5, 0, 28}));
    EXPECT_EQ(Arp_Module::address(701, 22), (std::array<Int, 3>{10, 0, 2}));
    EXPECT_EQ(Arp_Module::address(713, 22), (std::array<Int, 3>{0, 0, 37}));
    EXPECT_THROW(Arp_Module::parameter(24), std::out_of_range);
}
