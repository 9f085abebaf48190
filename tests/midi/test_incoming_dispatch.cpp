// The incoming-MIDI dispatcher: SysEx assembly however the bytes are cut, and the routing of
// notes, controllers, program changes and pitch bend to caches and open views.
#include "support/TestEnvironment.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/Win_Manage_Module.h"
#include "midi/ClockWin.h"
#include "midi/FIFOClass.h"
#include "midi/IncomingViews.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/SysExAssembly.h"
#include "midi/Key_Piano_Module.h"
#include "platform/ColClass.h"
#include "platform/Exceptions.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>
#include <map>

using platform::bytesToString;

namespace {

std::string message(std::initializer_list<int> body)
{
    return bytesToString({0xF0}) + bytesToString(body) + bytesToString({0xF7});
}

TEST(SysExAssembly, GathersAcrossPacketsAndSplitsWhatArrivesTogether)
{
    const std::string a = message({0x7D, 0x46, 0x02, 0x00, 0x01, 0x02});
    const std::string b = message({0x7D, 0x46, 0x02, 0x00, 0x05});
    struct Case {
        const char* what;
        std::vector<std::string> packets;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {"one packet", {a}, {a}},
        {"three packets", {a.substr(0, 3), a.substr(3, 2), a.substr(5)}, {a}},
        {"two messages in one packet", {a + b}, {a, b}},
        {"a message and the start of the next", {a + b.substr(0, 4), b.substr(4)}, {a, b}},
        {"a new F0 drops the unfinished message", {a.substr(0, 4), b}, {b}},
        {"stray data with no F0", {bytesToString({0x01, 0x02, 0xF7}), a}, {a}},
        {"real-time bytes inside a message are left out",
         {a.substr(0, 3) + bytesToString({0xF8, 0xFE}), a.substr(3)},
         {a}},
        {"a status byte inside a message ends it unfinished",
         {a.substr(0, 4) + bytesToString({0x90, 0x3C, 0x40}) + a.substr(4), b},
         {b}},
        {"an empty delivery", {std::string()}, {}},
    };
    for (const Case& c : cases) {
        SysExAssembly assembly;
        std::vector<std::string> out;
        for (const std::string& p : c.packets)
            for (std::string& m : assembly.Add(p))
                out.push_back(m);
        EXPECT_EQ(out, c.out) << c.what;
    }
}

TEST(SysExAssembly, AnOversizedMessageIsDroppedWholeAndTheNextOneKept)
{
    SysExAssembly assembly;
    const std::string big(SysExAssembly::kMaxMessageSize, 0x11);
    EXPECT_TRUE(assembly.Add(bytesToString({0xF0}) + big.substr(0, 1000)).empty());
    EXPECT_TRUE(assembly.Add(big).empty());
    EXPECT_TRUE(assembly.Add(big.substr(0, 50) + bytesToString({0xF7})).empty());
    EXPECT_EQ(assembly.DroppedMessages(), 1u);
    EXPECT_EQ(assembly.DroppedStrayBytes(), 0u); // the dropped message's tail is not counted again
    EXPECT_TRUE(assembly.Pending().empty());
    const std::string next = message({0x7D, 0x01});
    EXPECT_EQ(assembly.Add(next), std::vector<std::string>{next});

    // The largest message the instrument can send still fits.
    const std::string largest =
        bytesToString({0xF0}) + std::string(SysExAssembly::kMaxMessageSize - 2, 0x22) + bytesToString({0xF7});
    EXPECT_EQ(assembly.Add(largest).size(), 1u);
}

class IncomingDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        IncomingViews::clear();
        Mtn_MIDI_Module::Assembly().Clear();
        Mtn_MIDI_Module::MIDI_bn.fill(0);
        Mtn_MIDI_Module::MIDI_Pr.fill(0);
        for (auto& row : Mtn_MIDI_Module::CC_DATA)
            row.fill(0);
        Mtn_MIDI_Module::set_cc_controllers_Vor();
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_Prg.fill(1);
        Win_Manage_Module::Mtn_Mode = 0;
        Key_Piano_Module::VPiano_Win = 1;
        Key_Piano_Module::MIDI_CH = 0;
        Mtn_MIDI_Declarations_Module::Reset_FIFO();
        auto& v = IncomingViews::views();
        v.pianoNoteOn = [this](int64_t n) { log.push_back("on " + std::to_string(n)); };
        v.pianoNoteOff = [this](int64_t n) { log.push_back("off " + std::to_string(n)); };
        v.pianoPitchWheel = [this](int64_t n) { log.push_back("pitch " + std::to_string(n)); };
        v.pianoModWheel = [this](int64_t n) { log.push_back("mod " + std::to_string(n)); };
        v.noteCatch = [this](int64_t n) { log.push_back("catch " + std::to_string(n)); };
    }
    void TearDown() override
    {
        IncomingViews::clear();
        Key_Piano_Module::VPiano_Win = 0;
        Declaration_Module::NoteCatch_Win = 0;
    }
    void in(std::initializer_list<int> bytes) { Mtn_MIDI_Module::SysexFilter(bytesToString(bytes)); }
    std::vector<std::string> log;
};

TEST_F(IncomingDispatch, ProgramChangeTakesTheChannelsBank)
{
    // The change on the current channel is shown from the object store, as the started editor has it.
    Declaration_Module::MtnOBJ.create();
    struct StoreGoes {
        ~StoreGoes() { Declaration_Module::MtnOBJ.clear(); }
    } storeGoes;
    in({0xB2, 0x20, 0x03});
    in({0xC2, 0x05});
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 389);
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[2][32], 0); // the bank is no cached controller

    in({0xB3, 0x20, 0x01});
    in({0xC3, 0x07});
    EXPECT_EQ(Mtn_MIDI_Module::MIDI_Pr[3], 7);
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 1); // not the current channel

    Win_Manage_Module::Mtn_Mode = 1;
    in({0xC2, 0x06});
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 389); // multi mode selects nothing
    Win_Manage_Module::Mtn_Mode = 0;

    // A bank of 64 or more names no stored program: refused, the caches keep what came.
    const auto refused = Mtn_MIDI_Module::RefusedProgramChanges();
    in({0xB2, 0x20, 0x40});
    in({0xC2, 0x00});
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 389);
    EXPECT_EQ(Mtn_MIDI_Module::RefusedProgramChanges(), refused + 1);
    EXPECT_EQ(Mtn_MIDI_Module::MIDI_bn[2], 64);
}

TEST_F(IncomingDispatch, ControllersFillTheCacheButBankSelectIsIgnored)
{
    in({0xB0, 0x00, 0x05});
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[0][0], 0);
    in({0xB0, 0x01, 0x50});
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[0][1], 0x50);
    in({0xB5, 0x01, 0x10}); // not the keyboard's channel: cached, the wheel stays
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[5][1], 0x10);
    in({0xB0, 0x07}); // cut short: the missing value counts as 0
    EXPECT_EQ(Mtn_MIDI_Module::CC_DATA[0][7], 0);
    EXPECT_EQ(log, std::vector<std::string>{"mod 80"});
}

TEST_F(IncomingDispatch, NotesReachTheOpenViewsOnly)
{
    in({0x90, 0x3C, 0x00}); // velocity 0 is a note-on like any other
    in({0x95, 0x40, 0x40}); // another channel: the keyboard does not take it
    in({0x80, 0x3C, 0x00});
    in({0xE0, 0x7F, 0x40});
    EXPECT_EQ(log, (std::vector<std::string>{"on 60", "off 60", "pitch 64"}));

    log.clear();
    Declaration_Module::NoteCatch_Win = 1;
    Key_Piano_Module::VPiano_Win = 0;
    in({0x95, 0x40, 0x40});
    in({0xE0, 0x7F, 0x40});
    EXPECT_EQ(log, std::vector<std::string>{"catch 64"});

    // A window whose flag is set but which installed nothing is left alone.
    IncomingViews::clear();
    in({0x95, 0x41, 0x40});
}

// A note-on that finds the note queue full ends its handling at the queue: the failure leaves
// the input event (dropped and logged there), the note timer is not started again and the
// later steps (the virtual keyboard) do not take the note. Read empty (the timer's work), the
// queue takes the next note again.
TEST_F(IncomingDispatch, ANoteOnThatFindsTheNoteQueueFullEndsThere)
{
    Mtn_MIDI_Module::Accept_Note = 2;
    Mtn_MIDI_Module::PRMC = ColClass();
    for (int i = 0; i < ColClass::kCapacity; ++i)
        Mtn_MIDI_Module::PRMC.Add(0, 60, 100);
    platform::Timer& timer = *ClockWin::instance().TimerNTO;
    timer.setMode(platform::Timer::Mode::Off);
    const int dropped = platform::droppedFailureCount();
    EXPECT_FALSE(platform::guardEvent("MIDI input", [&] { in({0x90, 0x3E, 0x40}); }));
    EXPECT_EQ(platform::droppedFailureCount(), dropped + 1);
    EXPECT_EQ(Mtn_MIDI_Module::PRMC.Count, 2001);
    EXPECT_EQ(Mtn_MIDI_Module::PRMC.B[2000], 60);
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Off);
    EXPECT_TRUE(log.empty());

    while (Mtn_MIDI_Module::PRMC.Count > 0)
        Mtn_MIDI_Module::PRMC.Remove();
    in({0x90, 0x3E, 0x40});
    EXPECT_EQ(Mtn_MIDI_Module::PRMC.Count, 1);
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Single);
    EXPECT_EQ(log, std::vector<std::string>{"on 62"});
    timer.setMode(platform::Timer::Mode::Off);
    Mtn_MIDI_Module::PRMC = ColClass();
    Mtn_MIDI_Module::Accept_Note = 0;
}

TEST_F(IncomingDispatch, CompleteSysExGoesToTheReceiveDispatcher)
{
    const std::string m = message({0x7D, 0x46, 0x02, 0x00, 0x02, 0x20, 0x01, 0x20, 0x00, 0x00, 0x23, 0x00});
    Mtn_MIDI_Module::SysexFilter(m.substr(0, 6));
    Mtn_MIDI_Module::SysexFilter(bytesToString({0xFE})); // active sensing between packets
    EXPECT_EQ(Mtn_MIDI_Module::Assembly().Pending(), m.substr(0, 6));
    Mtn_MIDI_Module::SysexFilter(m.substr(6));
    EXPECT_EQ(Mtn_MIDI_Module::MINM, m);
    EXPECT_TRUE(Mtn_MIDI_Module::Assembly().Pending().empty());

    // A dispatcher replaced while a message is half gathered gets the whole message.
    Mtn_MIDI_Module::SysexFilter(m.substr(0, 6));
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
    Mtn_MIDI_Module::SysexFilter(m.substr(6));
    EXPECT_EQ(Mtn_MIDI_Module::MINM, m);
}

TEST_F(IncomingDispatch, AStatusByteBetweenThePiecesOfASysExEndsItUnfinished)
{
    const std::string m = message({0x7D, 0x46, 0x02, 0x00, 0x02, 0x20, 0x01, 0x20, 0x00, 0x00, 0x23, 0x00});
    Mtn_MIDI_Module::MINM.clear();
    Mtn_MIDI_Module::SysexFilter(m.substr(0, 6));
    Mtn_MIDI_Module::SysexFilter(bytesToString({0xB0, 0x07, 0x64})); // a controller of its own
    EXPECT_TRUE(Mtn_MIDI_Module::Assembly().Pending().empty());
    // The rest is no message: its bytes are stray.
    Mtn_MIDI_Module::SysexFilter(m.substr(6));
    EXPECT_TRUE(Mtn_MIDI_Module::MINM.empty());
    // The next whole message goes through.
    Mtn_MIDI_Module::SysexFilter(m);
    EXPECT_EQ(Mtn_MIDI_Module::MINM, m);
}

TEST_F(IncomingDispatch, ControllersWindowFollowsOnItsChannel)
{
    std::vector<std::string> moves;
    auto& v = IncomingViews::views();
    v.ccControlsChannel = [] { return int64_t(4); };
    v.ccControlsMove = [&](int kind, int64_t index, int64_t value) {
        moves.push_back(std::to_string(kind) + "/" + std::to_string(index) + "=" + std::to_string(value));
    };
    Declaration_Module::CC_Control_Win = true;
    in({0xB4, 71, 10}); // knob 0
    in({0xB4, 80, 11}); // button 0
    in({0xB4, 12, 12}); // slider 0
    in({0xB4, 74, 13}); // no control sends 74
    in({0xB3, 12, 14}); // another channel
    Declaration_Module::CC_Control_Win = false;
    in({0xB4, 12, 15}); // window closed
    EXPECT_EQ(moves, (std::vector<std::string>{"1/0=10", "2/0=11", "0/0=12"}));
}

TEST_F(IncomingDispatch, OrganWindowFollowsDrawbarsAndAssignedSwitches)
{
    std::map<int64_t, int64_t> organ;
    organ[8] = 0;
    auto& v = IncomingViews::views();
    v.organValue = [&](int64_t, int64_t p) { return organ[p]; };
    v.organSetValue = [&](int64_t channel, int64_t p, int64_t value) {
        EXPECT_EQ(channel, 2);
        organ[p] = value;
    };
    v.organAssigned = [](int64_t controller, int64_t p) { return (controller == 30 && p == 43) || (controller == 31 && p == 70); };
    Declaration_Module::ZuvWin_win = true;
    in({0xB2, 12, 100});
    EXPECT_EQ(organ[72], 100);
    organ[8] = 1;
    struct Case {
        int value, step;
    };
    for (const Case& c : {Case{100, 7}, Case{113, 7}, Case{114, 8}, Case{13, 0}}) {
        in({0xB2, 12, c.value});
        EXPECT_EQ(organ[72], c.step) << c.value;
    }
    in({0xB2, 30, 63});
    EXPECT_EQ(organ[43], 0);
    in({0xB2, 30, 64});
    EXPECT_EQ(organ[43], 1);
    for (const Case& c : {Case{50, 2}, Case{127, 5}, Case{21, 0}}) {
        in({0xB2, 31, c.value});
        EXPECT_EQ(organ[70], c.step);
    }
    organ[72] = 55;
    in({0xB3, 12, 100}); // not the current channel
    EXPECT_EQ(organ[72], 55);
    Declaration_Module::ZuvWin_win = false;
}

} // namespace
