// The layer monitor on the simulated instrument: each note-on that arrives leaves its tick on
// the keyboard strip and lights the rows of the layers whose key range holds it; a second after
// the last note the marks clear; it closes with the program window.
#include "PlayBench.h"

#include "controls/ButtonLayerClass.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/play/WhatPlay.h"
#include "editors/program/PrgCOMM.h"
#include "editors/shell/Openers.h"
#include "controls/ControlDomains.h"
#include "editors/program/New_ProgramModule.h"
#include "model/Program_Banks_Module.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"

#include <QApplication>

using namespace playbench;

namespace {

class LayerMonitorTest : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        using namespace New_ProgramModule;
        resetAll();
        D::Zuv_MODE.fill(false);
        Initialize_QVRCOM();
        Initialize_QVRLAY();
        Initialize_QVRZuv();
        installDomains();
        Program_Banks_Module::configLayerMap();
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
        WhatPlay::install();
        PrgCOMM& page = PrgCOMM::instance();
        page.show();
        layerhost::LayerSumCon& strip = page.LSUM();
        strip.Set_BLayers(2);
        strip.L_Count = 2;
        const Int ranges[3][2] = {{0, 59}, {60, 127}, {48, 72}};
        for (int i = 0; i < 3; ++i) {
            strip.LYR(i)->KeyL = ranges[i][0];
            strip.LYR(i)->KeyR = ranges[i][1];
        }
        WhatPlay::open();
        monitor = &WhatPlay::instance();
    }
    void TearDown() override
    {
        if (PrgCOMM* page = PrgCOMM::existing())
            delete static_cast<QWidget*>(page);
        controls::clearDomains();
        ProgramViews::install(nullptr);
        New_ProgramModule::resetAll();
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
        D::PrgCOMM_Win = false;
        Bench::TearDown();
    }
    bool lit(int row) const
    {
        return (monitor->picture().pixel(int(monitor->barLeft(row)) + 10, int(monitor->barTop(row)) + 1) & 0xFFFFFF) ==
               (WhatPlay::kLit & 0xFFFFFF);
    }
    bool tickAt(Int x) const
    {
        return (monitor->picture().pixel(int(x), 2) & 0xFFFFFF) == (WhatPlay::kTick & 0xFFFFFF);
    }
    WhatPlay* monitor = nullptr;
};

} // namespace

TEST_F(LayerMonitorTest, ANoteFromTheInstrumentLightsTheLayersThatTakeIt)
{
    EXPECT_EQ(D::WhatPlay_Win, 1);
    EXPECT_EQ(WhatPlay::tickX(60), 125);
    EXPECT_EQ(WhatPlay::tickX(127), 265);
    EXPECT_EQ(WhatPlay::tickX(0), 0);
    EXPECT_EQ(WhatPlay::tickX(11), WhatPlay::tickX(12));
    // Past 127 a note still ticks where the octave rule puts it; below 0 it is the out-of-bounds
    // failure of the offset table.
    monitor->SetKeyNoteSm(0, 128);
    EXPECT_TRUE(tickAt(WhatPlay::tickX(128)));
    EXPECT_THROW(monitor->SetKeyNoteSm(0, -1), platform::OutOfBoundsException);

    sim.send(std::string("\x90\x3C\x64", 3)); // note 60
    ASSERT_TRUE(testsupport::pumpUntil([&] { return tickAt(125); }, 30000));
    EXPECT_FALSE(lit(0));
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(3));

    // A second note 300 ms later: both ticks stay, the bars show the second note alone.
    testsupport::pumpFor(300); // real time between the two notes, short of the second that clears
    sim.send(std::string("\x95\x1E\x00", 3)); // note 30, velocity 0, another channel
    ASSERT_TRUE(testsupport::pumpUntil([&] { return tickAt(WhatPlay::tickX(30)); }, 30000));
    EXPECT_TRUE(tickAt(125));
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    EXPECT_FALSE(lit(2));
    // Everything clears a second after the last note.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !tickAt(125); }, 30000));
    EXPECT_FALSE(lit(0));
    EXPECT_EQ(monitor->picture().pixel(int(monitor->barLeft(0)) + 10, int(monitor->barTop(0)) + 1) & 0xFFFFFF,
              WhatPlay::kCleared & 0xFFFFFF);
    // The monitor plays nothing back.
    EXPECT_TRUE(sim.noteEvents.empty());
}

TEST_F(LayerMonitorTest, EachRowNumberStartsEighteenPixelsLeftOfItsFrame)
{
    // Row 1 (frame at 30, 45) and row 17 (frame at 160, 45): the label starts at the frame's
    // left - 18, its baseline at the frame's top + 8.
    const QImage& shot = monitor->picture();
    for (int left : {30, 160}) {
        int firstWhite = -1;
        for (int x = left - 20; x < left && firstWhite < 0; ++x)
            for (int y = 45; y <= 53 && firstWhite < 0; ++y)
                if (qGray(shot.pixel(x, y)) > 150)
                    firstWhite = x;
        EXPECT_GE(firstWhite, left - 18) << left;
        EXPECT_LE(firstWhite, left - 16) << left;
    }
}

TEST_F(LayerMonitorTest, TheMonitorClosesWithTheProgramWindow)
{
    PrgCOMM::instance().close();
    QApplication::processEvents();
    EXPECT_FALSE(WhatPlay::isOpen());
    EXPECT_EQ(D::WhatPlay_Win, 0);
    // Notes arriving now reach no monitor.
    sim.send(std::string("\x90\x3C\x64", 3));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; })) << "the note never arrives";
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(50); // in which nothing may take the note
    EXPECT_EQ(Mtn_MIDI_Module::PRMC.Count, 0);
}
