// A user edit on the widgets reaches the instrument as a parameter message: the host answers
// ValueChanged with the parameter sender, checked byte for byte on the loopback output.
#include "ControlEvents.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"
#include "controls/ParControlRow.h"
#include "controls/ZoneKeyClass.h"
#include "controls/ZoneVelClass.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NRPN_Module.h"
#include "platform/ByteBuffer.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

namespace {

class WidgetSends : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        ASSERT_TRUE(sim.transport().outputOpen());
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = NRPN_Module::NRPN_3 = NRPN_Module::NRPN_4 = 0;
        sim.transport().clearSent();
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
    }
    void TearDown() override { MIDI_OSX_Module::KillMIDI_OSX(); }
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const auto& m : sim.transport().sent())
            out.push_back(platform::hexString(m));
        sim.transport().clearSent();
        return out;
    }
    testsupport::SimulatedInstrument sim;
};

TEST_F(WidgetSends, SendKnobDragGoesOutAsParameterMessages)
{
    ParControlRow row;
    row.Min = -1;
    row.Max = 120;
    row.MakeEraser = [&row](long long w, long long h) { row.LabP = QImage(int(w), int(h), QImage::Format_ARGB32); };
    row.Initialize();
    // The host: aux-send level of column i, shown back on the knob.
    row.ValueChanged = [&row](long long i, long long v) {
        NRPN_Module::Send_NRPN_Any(0, 2, 1, 9, 0, i, v);
        row.SetValue(i, v);
    };
    row.SetValue(2, 50);
    ctl::press(row, 2 * 59 + 26, 50);
    ctl::drag(row, 2 * 59 + 26, 49);
    ctl::drag(row, 2 * 59 + 26, 48);
    ctl::release(row, 2 * 59 + 26, 48);
    // The first message has the whole address; the second leaves out the unchanged address.
    EXPECT_EQ(sent(), (std::vector<std::string>{"B0 6E 02", "B0 6F 01", "B0 70 09", "B0 71 00", "B0 72 02", "B0 76 40",
                                                "B0 77 33", "B0 72 02", "B0 76 40", "B0 77 34"}));
    EXPECT_EQ(row.ValueLabel[2], "-44 dB");
}

TEST_F(WidgetSends, ZoneBarsSendEachNewEndOnce)
{
    ZoneKeyClass keys;
    keys.ValueChangedL = [](long long v) { NRPN_Module::Send_NRPN_Any(0, 3, 0, 1, 0, 18, v); };
    keys.Set_Zone(36, 96);
    ctl::hover(keys, 10, 5);
    ctl::wheel(keys, 10, 5, true);
    auto first = sent();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), "B0 77 25"); // 37
    ZoneVelClass vel;
    vel.ValueChangedB = [](long long v) { NRPN_Module::Send_NRPN_Any(0, 3, 0, 1, 0, 20, v); };
    vel.Set_Zone(1, 127);
    ctl::hover(vel, 30, 135);
    ctl::wheel(vel, 30, 135, false); // the wheel takes the bottom from 1 to 0, the zone's lowest
    auto second = sent();
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), "B0 77 00");
}

} // namespace
