// Channel messages cut short on the way in carry no value: they are ignored, never read as 0.
#include "support/TestEnvironment.h"

#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "midi/IncomingViews.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/Key_Piano_Module.h"

#include <gtest/gtest.h>

using platform::bytesToString;

namespace {

// Runs incoming bytes against known starting values. The stored values are all nonzero, so a
// missing byte taken as 0 would show as a change, and the log records which piano views were
// called.
class IncomingAudit : public ::testing::Test {
protected:
    void SetUp() override
    {
        IncomingViews::clear();
        // Drops bytes left from an earlier test, which could otherwise be joined to the first
        // packet here.
        Mtn_MIDI_Module::Assembly().Clear();
        Mtn_MIDI_Module::MIDI_bn.fill(5);
        Mtn_MIDI_Module::MIDI_Pr.fill(9);
        for (auto& row : Mtn_MIDI_Module::CC_DATA)
            row.fill(77);
        // Channel 2 matches the low half of every status byte used in these tests, such as hex 92
        // or B2.
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_Prg.fill(1);
        Win_Manage_Module::Mtn_Mode = 0;
        Key_Piano_Module::VPiano_Win = 1;
        Key_Piano_Module::MIDI_CH = 2;
        Mtn_MIDI_Declarations_Module::Reset_FIFO();
        auto& v = IncomingViews::views();
        // These callbacks hold a pointer to this fixture, so they must be removed before it is
        // destroyed; TearDown does that.
        v.pianoNoteOn = [this](int64_t n) { log.push_back("on " + std::to_string(n)); };
        v.pianoNoteOff = [this](int64_t n) { log.push_back("off " + std::to_string(n)); };
        v.pianoPitchWheel = [this](int64_t n) { log.push_back("pitch " + std::to_string(n)); };
        v.pianoModWheel = [this](int64_t n) { log.push_back("mod " + std::to_string(n)); };
    }
    void TearDown() override
    {
        IncomingViews::clear();
        Key_Piano_Module::VPiano_Win = 0;
        Key_Piano_Module::MIDI_CH = 0;
    }
    std::vector<std::string> log;
};

TEST_F(IncomingAudit, ChannelMessagesCutShortAreIgnored)
{
    // Each entry lacks at least its last data byte: a note without velocity, a controller without
    // value, a program change without its number, a pitch wheel without its upper byte.
    const std::vector<std::vector<int>> cut = {
        {0x92}, {0x92, 0x3C}, {0x82, 0x3C}, {0xB2}, {0xB2, 0x20}, {0xB2, 0x01}, {0xB2, 0x07}, {0xC2}, {0xE2, 0x00},
    };
    for (const auto& bytes : cut) {
        std::string packet;
        for (int b : bytes)
            packet.push_back(static_cast<char>(b));
        Mtn_MIDI_Module::SysexFilter(packet);
    }
    // Hands the same cut message straight to the handler, which must refuse it without help from
    // the filter.
    Mtn_MIDI_Module::Accept_CC(platform::ByteBuffer::fromBytes({0xB2, 0x07}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Mtn_MIDI_Module::MIDI_bn[2], 5);
    EXPECT_EQ(Mtn_MIDI_Module::MIDI_Pr[2], 9);
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[2][1], 77);
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[2][7], 77);
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 1);

    // Whole messages still act.
    Mtn_MIDI_Module::SysexFilter(bytesToString({0x92, 0x3C, 0x40}));
    // A whole message with a real value of 0 must be stored, which sets it apart from the cut one
    // that left 77 in place.
    Mtn_MIDI_Module::SysexFilter(bytesToString({0xB2, 0x07, 0x00}));
    Mtn_MIDI_Module::SysexFilter(bytesToString({0xE2, 0x00, 0x40}));
    // 60 is hex 3C, the note; 64 is hex 40, the upper byte of the wheel. The controller message
    // adds no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"on 60", "pitch 64"}));
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[2][7], 0);
}

// A controller or program-change buffer with another status, or with a byte of 128 or more, is
// no such message: nothing of it is kept or shown, and nothing is selected.
TEST_F(IncomingAudit, BuffersThatAreNoControllerOrProgramChangeAreIgnored)
{
    // Both data bytes are valid, so the status alone has to cause the refusal.
    Mtn_MIDI_Module::Accept_CC(platform::ByteBuffer::fromBytes({0x92, 0x07, 0x05})); // another status
    Mtn_MIDI_Module::Accept_CC(platform::ByteBuffer::fromBytes({0xB2, 0x81, 0x05})); // controller past 127
    Mtn_MIDI_Module::Accept_CC(platform::ByteBuffer::fromBytes({0xB2, 0x01, 0x80})); // value of 128
    Mtn_MIDI_Module::Accept_CC(platform::ByteBuffer::fromBytes({0xB2, 0x20, 0x90})); // bank of 144
    Mtn_MIDI_Module::Accept_PC(platform::ByteBuffer::fromBytes({0x92, 0x05}));       // another status
    Mtn_MIDI_Module::Accept_PC(platform::ByteBuffer::fromBytes({0xC2, 0x85}));       // program of 133
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[2][7], 77);
    // Two buffers could reach this slot: the one with value 128, and the one with controller 129,
    // which would become 1 if its top bit were simply cut off.
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[2][1], 77);
    // Likewise a bank of 144 cut to seven bits would have stored 16 here.
    EXPECT_EQ(Mtn_MIDI_Module::MIDI_bn[2], 5);
    EXPECT_EQ(Mtn_MIDI_Module::MIDI_Pr[2], 9);
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 1);
}

} // namespace
