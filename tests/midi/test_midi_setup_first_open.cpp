// The MIDI setup window shows the global channel and the note velocity the first time it is
// shown, before (or without) the window system activating it.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "controls/MChannelClass.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "support/TestEnvironment.h"
#include "midi/Key_Piano_Module.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <gtest/gtest.h>

TEST(SetupWindowFirstOpen, ShowsTheGlobalChannelAndVelocityAtOnce)
{
    testsupport::TempFolders folders;
    MacModule::MACX = true;
    MIDI_Module::resetState();
    Key_Piano_Module::MIDI_CH = 5;
    Declaration_Module::MIDIVolume = 90;
    MIDI_IO& w = MIDI_IO::instance();
    w.show(); // no activation event
    EXPECT_EQ(w.SliderVol->value(), 90);
    EXPECT_EQ(w.LabVol->text(), "90");
    EXPECT_EQ(w.MChannel->Cap, "Channel 6");
    delete &w;
    Key_Piano_Module::MIDI_CH = 0;
    Declaration_Module::MIDIVolume = 100;
}
