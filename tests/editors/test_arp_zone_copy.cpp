// The arpeggiator window on the whole editor and the simulated instrument: opened for a multi
// zone it shows the zone's settings and steps, stores and sends the zone's edits (settings and
// steps) and refuses a change of the zone's mode; opened for a program it copies the
// arpeggiator of a stored program only when the instrument confirms the copy, and a stored
// preset chosen by the wheel over the preset display is sent by number and taken whole; a key
// range caught for a zone goes to that zone whichever zone the window shows by then.
#include "controls/PopupMenu.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SeqClass.h"
#include "controls/ZoneKeyClass.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpLib.h"
#include "controls/LibControl.h"
#include "editors/arp/ArpPanel.h"
#include "editors/select/ArpSelect.h"
#include "editors/setup/NoteCatch.h"
#include "editors/setup/SetupWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/PendingWrite.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Notice.h"
#include "support/LoopTurns.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <functional>
#include <QPointer>

#include <QToolTip>
#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;
using platform::ByteBuffer;

namespace {

constexpr int kSteps = 6;

// A zone whose arpeggiator runs the step sequencer with 6 steps.
multitest::Zone stepZone(int channel)
{
    multitest::Zone z = multitest::makeZone(channel, std::vector<bool>(28, true), std::vector<bool>(46, true));
    multitest::setStepArp(z, kSteps);
    return z;
}

ByteBuffer classicBlock(int beats, int state)
{
    ByteBuffer b(74);
    b.setByte(4, 36);
    b.setByte(5, 96);
    b.setByte(6, state);
    b.setUInt16(12, beats);
    b.setByte(15, 50);
    b.setUInt16(16, 12000);
    b.setByte(41, 0);
    return b;
}

class ArpOnInstrument : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        NRPN_Module::Reset_NRPNs();
        W::Pref_Control[0] = 1;
        Arp_Module::clearValues();
    }
    void TearDown() override
    {
        ArpLib::ifOpen([](ArpLib& w) { w.close(); });
        ArpEdit::ifOpen([](ArpEdit& w) { w.close(); });
        QApplication::processEvents();
        W::Mtn_Mode = 0;
        D::CUR_CHANNEL = 0;
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }
    ArpEdit& window() { return ArpEdit::instance(); }
    ArpPanel& panel() { return *window().ArpX(); }
    void activate()
    {
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&window(), &e);
        window().Event_Activate();
        testsupport::settle();
    }
    // The last message the instrument took at a full address, or nothing.
    std::optional<int> lastAt(int channel, int cls, int a1, int a2, int a3, int index)
    {
        auto it = sim().parameterMemory.find({channel, cls, a1, a2, a3, index});
        if (it == sim().parameterMemory.end())
            return std::nullopt;
        return it->second;
    }
    // The instrument's own edit multi.
    MultiClass instrumentMulti()
    {
        MultiClass m;
        m.DATA = sim().objects[{11, 0}];
        m.Calculate_Offsets();
        return m;
    }
    // Where the copy window's row of the stored program is, when it is in sight.
    static std::optional<QPoint> rowOf(ArpLib& lib, Int id)
    {
        for (Int r = 0; r < lib.Grid->getRows(); ++r)
            if (lib.Grid->rowValue(r) == id && r < 18)
                return QPoint(60, int(lib.Grid->HeadHeight + (r - lib.Grid->IndexTop) * 20 + 10));
        return std::nullopt;
    }
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(ArpOnInstrument, AZoneShowsItsStepsAndItsEditsAreStoredAndSent)
{
    MultiClass m;
    m.DATA = multitest::makeImage({multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true)),
                                   stepZone(2)},
                                  "Zones");
    ASSERT_TRUE(m.Calculate_Offsets());
    ASSERT_EQ(m.read_ZONE_Arp_NumberSteps(1), kSteps);
    sim().objects[{11, 0}] = m.DATA;
    multi().DATA = m.DATA;
    ASSERT_TRUE(multi().Calculate_Offsets());
    W::Mtn_Mode = 1;
    D::CUR_CHANNEL = 1;
    // The multi window's "ARP" opens the window for the current zone.
    SetupWin::ShowMe();
    SetupWin* setup = SetupWin::existing();
    ASSERT_NE(setup, nullptr);
    testsupport::settle();
    // Zone 2 chosen for editing, then "ARP".
    ASSERT_NE(setup->ButZ(1), nullptr);
    ctl::click(*setup->ButZ(1), 10, 8);
    testsupport::settle();
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    ASSERT_NE(setup->Butt(6), nullptr);
    EXPECT_EQ(setup->Butt(6)->Caption, "ARP");
    ctl::click(*setup->Butt(6), 10, 8);
    ASSERT_TRUE(D::ArpEdit_ON);
    EXPECT_EQ(window().DomainType, Arp_Module::kZone);
    activate();

    EXPECT_EQ(window().windowTitle(), QStringLiteral("Arp Settings - Zone 2"));
    SeqClass& grid = *window().ArpSeq();
    ASSERT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.NumOfSteps, kSteps);
    EXPECT_EQ(grid.value(SeqClass::kNote, 4), 64);
    EXPECT_EQ(grid.value(SeqClass::kDur, 5), 40);
    // A zone's steps go in one step at a time, with a turn of the event loop after each step.
    EXPECT_EQ(testsupport::turnsDuring([&] { ASSERT_TRUE(window().Arrange_Arp_Mlt(1)); }), kSteps);
    EXPECT_TRUE(panel().control(23)->Visible);
    EXPECT_EQ(panel().control(17), nullptr);
    EXPECT_FALSE(panel().ButCOPY->isVisible());
    EXPECT_EQ(panel().ButMD->x(), 621);
    EXPECT_EQ(panel().ButRQ->x(), 675);

    // "Latch" one step by the wheel: the zone's image keeps it, the instrument has it.
    testsupport::HostDriver drive(panel());
    QvrVirPRGCont& latch = *panel().control(7);
    drive.hover(latch, 150, 12);
    drive.wheel(latch, 150, 12, -1);
    EXPECT_EQ(multi().read_ZONE_Arp_Latch(1), 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return lastAt(0, 5, 1, 5, 0, 3) == 1; }));
    EXPECT_EQ(instrumentMulti().read_ZONE_Arp_Latch(1), 1);
    EXPECT_EQ(multi().read_ZONE_Arp_Latch(0), 0) << "another zone keeps its own";
    EXPECT_TRUE(W::SetupHasChanged);

    // A step's note dragged up: stored in the zone and sent as the zone's step.
    controltest::press(&grid, QPoint(2 * 36 + 18, int(grid.Tops[4] + 100)));
    controltest::drag(&grid, QPoint(2 * 36 + 18, int(grid.Tops[4] + 90)));
    controltest::release(&grid, QPoint(2 * 36 + 18, int(grid.Tops[4] + 90)));
    EXPECT_EQ(grid.value(SeqClass::kNote, 2), 67);
    EXPECT_EQ(multi().read_ZONE_Arp_SQ_NOTE(1, 2), 67);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return lastAt(0, 5, 1, 5, 2, 34) == 67; }));
    EXPECT_EQ(instrumentMulti().read_ZONE_Arp_SQ_NOTE(1, 2), 67);

    // The zone's mode comes with its preset: a press says so and nothing changes or goes out.
    const std::size_t before = sim().parameterMessages.size();
    QvrVirPRGCont& mode = *panel().control(9);
    drive.press(mode, 70, 12);
    EXPECT_EQ(window().windowTitle(),
              QStringLiteral("The Arp Mode cannot be changed here. Select Arp Presets instead."));
    drive.release(mode, 70, 12);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Arp Settings - Zone 2")) << "the release gives the title back whole";
    // The click is over before the title could be read: the line stays at the box.
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("The Arp Mode cannot be changed here. Select Arp Presets instead."));
    QToolTip::hideText();
    // A contextual press on it says the same and asks the instrument for nothing either.
    drive.press(mode, 70, 12, Qt::RightButton);
    EXPECT_EQ(window().windowTitle(),
              QStringLiteral("The Arp Mode cannot be changed here. Select Arp Presets instead."));
    EXPECT_FALSE(panel().TimerReqArp.isActive());
    drive.release(mode, 70, 12, Qt::RightButton);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Arp Settings - Zone 2"));
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(300); // in which nothing may go out
    EXPECT_EQ(sim().parameterMessages.size(), before);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kZone, 1)[9], 1);

    // It closes with the multi window.
    setup->close();
    QApplication::processEvents();
    EXPECT_FALSE(D::ArpEdit_ON);
}

TEST_F(ArpOnInstrument, ACopyIsShownOnlyOnceTheInstrumentTookIt)
{
    ObjProgramClass source;
    source.CopyFrom(D::MtnOBJ->Program[1].DATA);
    ASSERT_TRUE(source.OK());
    const Int at = source.OF_ARP();
    ASSERT_GE(source.GET_ARP().size(), 74u);
    source.DATA.setUInt16(std::size_t(at + 12), 24); // beats 1/24
    source.DATA.setByte(std::size_t(at + 6), 0);      // its own arpeggiator off
    source.DATA.setByte(std::size_t(at + 41), 0);
    D::MtnOBJ->Program[4100].CopyFrom(source.DATA);
    const ByteBuffer segment = D::MtnOBJ->Program[4100].GET_ARP();

    D::CUR_CHANNEL = 0;
    sim().arpBlocks[0] = classicBlock(16, 1);
    ArpEdit::open(Arp_Module::kProgram);
    activate();
    ASSERT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 16);

    ctl::click(*panel().ButCOPY, 20, 10);
    ArpLib* lib = ArpLib::existing();
    ASSERT_NE(lib, nullptr);
    EXPECT_TRUE(Arp_Module::ArpLib_on);
    EXPECT_EQ(lib->rowCaption(4100, 2), "CLASSIC");
    // "MANAGER" stands at its place and a click on it changes nothing.
    ASSERT_TRUE(lib->ButLib->isVisibleTo(lib));
    EXPECT_EQ(lib->ButLib->geometry().topLeft(), QPoint(10, 2));
    EXPECT_EQ(lib->ButLib->width(), 70);
    EXPECT_EQ(lib->ButLib->Caption, "MANAGER");
    const QRect gridBefore = lib->Grid->geometry();
    ctl::click(*lib->ButLib, 20, 8);
    EXPECT_FALSE(lib->libraryOpen());
    EXPECT_EQ(lib->Grid->geometry(), gridBefore);
    EXPECT_EQ(lib->ButLib->Caption, "MANAGER");
    const std::optional<QPoint> found = rowOf(*lib, 4100);
    ASSERT_TRUE(found) << "program 4100's row is not in sight";
    const QPoint rowAt = *found;

    // Refused by the instrument: the edit buffer and the window keep what they had.
    sim().refusedDumps[{2, 0, 0, 6, 1}] = 3;
    const ByteBuffer held = Program_Banks_Module::MtnEDIT[0]->DAT_ARP;
    controltest::click(lib->Grid, rowAt);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !lib->copyWaiting(); }))
        << "the refusal is never taken";
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->DAT_ARP, held);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 16);
    EXPECT_FALSE(lib->copyWaiting());

    // Taken: the running arpeggiator keeps running with the copied settings.
    sim().refusedDumps.clear();
    lib->Grid->setRow(-1);
    controltest::click(lib->Grid, rowAt + QPoint(120, 0));
    EXPECT_TRUE(testsupport::pumpUntil([] { return Arp_Module::values(Arp_Module::kProgram, 0)[1] == 24; }));
    ByteBuffer running = segment;
    running.setByte(6, 1);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->DAT_ARP, running);
    EXPECT_EQ(sim().arpBlocks[0], running);
    EXPECT_EQ(panel().control(1)->ValueLabel, "1/24");
    EXPECT_EQ(D::MtnOBJ->Program[4100].GET_ARP(), segment) << "the stored program is not changed";

    // No answer, and the window closed while the copy waited: nothing changes when the wait ends.
    sim().setSilent(true);
    controltest::click(lib->Grid, rowAt + QPoint(180, 0));
    EXPECT_TRUE(lib->copyWaiting());
    lib->close();
    QApplication::processEvents();
    PendingWrite::timedOut();
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->DAT_ARP, running);
    EXPECT_FALSE(PendingWrite::waiting());
    sim().setSilent(false);
}

// The copy's acknowledgement held on its way, and Duration turned by the wheel or "Mode" set to
// the step sequencer meanwhile: the instrument took the copy and the edit after it, and so does
// the edit buffer, its block at the length the mode gives.
TEST_F(ArpOnInstrument, AnEditWhileTheCopyWaitsOutlastsItsAcknowledgement)
{
    ObjProgramClass source;
    source.CopyFrom(D::MtnOBJ->Program[1].DATA);
    ASSERT_TRUE(source.OK());
    const Int at = source.OF_ARP();
    source.DATA.setUInt16(std::size_t(at + 12), 24); // beats 1/24
    source.DATA.setByte(std::size_t(at + 51), 5);     // five steps, should the mode become the step sequencer
    ASSERT_EQ(source.DATA.byte(std::size_t(at + 41)), 0) << "the copy is a classic arpeggiator";
    D::MtnOBJ->Program[4100].CopyFrom(source.DATA);
    constexpr Int kDuration = 2, kMode = 9;
    struct Case {
        const char* what;
        Int param;
        std::function<void()> edit;
    };
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 1; });
    const Case cases[] = {
        {"Duration", kDuration, [&] { testsupport::HostDriver(panel()).wheel(*window().control(kDuration), 200, 12, -1); }},
        {"Mode", kMode, [&] { testsupport::HostDriver(panel()).click(*window().control(kMode), 70, 12); }},
    };
    for (const Case& c : cases) {
        auto value = [&c](const ByteBuffer& block) { return ArpBlock::decode(block, false).values[std::size_t(c.param)]; };
        D::CUR_CHANNEL = 0;
        sim().arpBlocks[0] = classicBlock(16, 0);
        ArpEdit::open(Arp_Module::kProgram);
        activate();
        ASSERT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 16) << c.what;

        ctl::click(*panel().ButCOPY, 20, 10);
        ArpLib* lib = ArpLib::existing();
        ASSERT_NE(lib, nullptr);
        const std::optional<QPoint> found = rowOf(*lib, 4100);
        ASSERT_TRUE(found) << "program 4100's row is not in sight";
        const QPoint rowAt = *found;

        // The acknowledgement of the arpeggiator's dump is held on its way.
        const std::string h = sim().header();
        sim().holdBack([h](const std::string& a) {
            return a.size() == h.size() + 8 && a.compare(0, h.size(), h) == 0 && uint8_t(a[h.size()]) == 2 &&
                   uint8_t(a[h.size() + 4]) == 6;
        });
        controltest::click(lib->Grid, rowAt);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().heldCount() > 0; }));
        ASSERT_TRUE(lib->copyWaiting());
        const Int before = value(Program_Banks_Module::MtnEDIT[0]->DAT_ARP);
        c.edit();
        const Int edited = value(Program_Banks_Module::MtnEDIT[0]->DAT_ARP);
        ASSERT_NE(edited, before) << c.what;
        ASSERT_TRUE(testsupport::pumpUntil([&] { return value(sim().arpBlocks[0]) == edited; })) << c.what;

        sim().holdBack({});
        sim().releaseHeld();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !lib->copyWaiting() && sim().transport().pending() == 0; }));
        EXPECT_TRUE(testsupport::settle());
        const ByteBuffer& buffer = Program_Banks_Module::MtnEDIT[0]->DAT_ARP;
        EXPECT_EQ(value(buffer), edited) << c.what << ": the copy's acknowledgement replaced the edit made after it";
        EXPECT_EQ(ArpBlock::decode(buffer, false).values[1], 24) << c.what << ": the copy is not in the buffer";
        EXPECT_EQ(Int(buffer.size()), ArpBlock::wholeSize(buffer)) << c.what;
        EXPECT_EQ(buffer, sim().arpBlocks[0]) << c.what << ": the buffer is not what the instrument plays";
        EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[std::size_t(c.param)], edited)
            << c.what << ": the window shows another value";
        lib->close();
        window().close();
        QApplication::processEvents();
    }
    PopupMenu::setChooser(nullptr);
}

TEST_F(ArpOnInstrument, APresetChosenByTheWheelIsSentAndTakenWhole)
{
    ByteBuffer preset(20);
    const std::string name = "  Bouncy";
    for (std::size_t i = 0; i < name.size(); ++i)
        preset.setByte(i, uint8_t(name[i]));
    preset.append(classicBlock(12, 1));
    D::MtnOBJ->Arp_Obj[1].CopyFrom(preset);

    D::CUR_CHANNEL = 0;
    sim().arpBlocks[0] = classicBlock(16, 1);
    ArpEdit::open(Arp_Module::kProgram);
    activate();
    EXPECT_EQ(panel().aLCD->Caption[0], "Edited Arp");

    const std::size_t before = sim().parameterMessages.size();
    ctl::wheel(*panel().aLCD, 100, 10, true);
    EXPECT_EQ(panel().aLCD->Caption[0], "Bouncy");
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 12);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->DAT_ARP, preset.mid(20, preset.size() - 20));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return lastAt(0, 1, 0, 10, 0, 2) == 1; }));
    // Only the preset number went out: the instrument loads the preset itself.
    EXPECT_EQ(sim().parameterMessages.size(), before + 1);

    // No preset under the next number: the number is sent, nothing else changes.
    ctl::wheel(*panel().aLCD, 100, 10, true);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return lastAt(0, 1, 0, 10, 0, 2) == 2; }));
    EXPECT_EQ(panel().aLCD->Caption[0], "Bouncy");
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 12);

    // A click on the display opens the preset chooser; its row puts the preset in and shows it.
    Program_Banks_Module::MtnEDIT[0]->DAT_ARP = classicBlock(16, 1);
    ctl::click(*panel().aLCD, 100, 10);
    ArpSelect* chooser = ArpSelect::existing();
    ASSERT_NE(chooser, nullptr);
    Int row = -1;
    for (Int r = 0; r < chooser->Grid->getRows(); ++r)
        if (chooser->Grid->rowValue(r) == 1)
            row = r;
    ASSERT_GE(row, 0);
    ASSERT_LT(row, 18);
    controltest::click(chooser->Grid, QPoint(60, int(chooser->Grid->HeadHeight + (row - chooser->Grid->IndexTop) * 20 + 10)));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return lastAt(0, 1, 0, 10, 0, 2) == 1; }));
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->DAT_ARP, preset.mid(20, preset.size() - 20));
    // In the list of every ID, a number without a preset goes in too, and the display shows no name.
    ctl::click(*chooser->ButView, 10, 8);
    ctl::click(*chooser->ButView, 10, 8);
    ASSERT_EQ(chooser->Grid->Heading, "All Presets:");
    controltest::click(chooser->Grid, QPoint(60, int(chooser->Grid->HeadHeight + (1 - chooser->Grid->IndexTop) * 20 + 10)));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return lastAt(0, 1, 0, 10, 0, 2) == 2; }));
    EXPECT_EQ(panel().aLCD->Caption[0], "");
    // Closing the arpeggiator window closes the chooser with it.
    window().close();
    QApplication::processEvents();
    EXPECT_FALSE(D::ArpSelect_win);
}

// A stored preset whose data is not at the length its mode gives: one longer is taken cut to
// that length, as the instrument holds it; one shorter is not taken but read again from the
// instrument. Either way the edit buffer's block is whole, so whole sends carry it.
TEST_F(ArpOnInstrument, APresetNotAtItsModesLengthLeavesTheBufferWhole)
{
    struct Case {
        const char* what;
        std::size_t length;
        bool taken; // else the buffer holds the instrument's block once it answered
    };
    ByteBuffer playing = classicBlock(16, 1);
    playing.setByte(19, 77); // the instrument's own block, told apart from the preset's
    for (const Case& c : {Case{"longer", 90, true}, Case{"shorter", 60, false}}) {
        ByteBuffer data = classicBlock(12, 1);
        data.resize(c.length);
        if (c.length > 80)
            data.setByte(80, 9);
        const ByteBuffer expected = c.taken ? data.mid(0, 74) : playing;
        ByteBuffer preset(20);
        preset.setByte(2, 'P');
        preset.append(data);
        D::MtnOBJ->Arp_Obj[1].CopyFrom(preset);
        D::CUR_CHANNEL = 0;
        sim().arpBlocks[0] = playing;
        ArpEdit::open(Arp_Module::kProgram);
        activate();
        ASSERT_EQ(Program_Banks_Module::MtnEDIT[0]->DAT_ARP, playing) << c.what;
        ctl::wheel(*panel().aLCD, 100, 10, true);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return lastAt(0, 1, 0, 10, 0, 2) == 1; })) << c.what;
        EXPECT_TRUE(testsupport::pumpUntil([&] { return Program_Banks_Module::MtnEDIT[0]->DAT_ARP == expected; }))
            << c.what;
        EXPECT_TRUE(testsupport::settle());
        const ByteBuffer& buffer = Program_Banks_Module::MtnEDIT[0]->DAT_ARP;
        EXPECT_EQ(buffer, expected) << c.what;
        EXPECT_EQ(Int(buffer.size()), ArpBlock::wholeSize(buffer)) << c.what;
        window().close();
        QApplication::processEvents();
        sim().parameterMemory.clear();
    }
}

TEST_F(ArpOnInstrument, ABlockForAnotherChannelArrivingWhileEditingChangesNothing)
{
    D::CUR_CHANNEL = 0;
    sim().arpBlocks[0] = classicBlock(16, 1);
    ByteBuffer other = classicBlock(48, 0);
    other.setByte(41, 1); // another channel runs the step sequencer
    sim().arpBlocks[5] = other;
    ArpEdit::open(Arp_Module::kProgram);
    activate();
    ASSERT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 16);

    // Beats one up by the wheel, then channel 5's block comes in through the receive path.
    testsupport::HostDriver drive(panel());
    QvrVirPRGCont& beats = *panel().control(1);
    drive.hover(beats, 200, 12);
    drive.wheel(beats, 200, 12, -1);
    ASSERT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 17);
    const std::size_t sent = sim().parameterMessages.size();
    DumpReq_Module::ASK_PROGRAM_ARP(0, 5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return Program_Banks_Module::MtnEDIT[5]->DAT_ARP == other; }));
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(50); // in which channel 0's settings must stay

    // The window, channel 0's edit buffer and the instrument keep channel 0's arpeggiator.
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 17);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[16], 1);
    EXPECT_EQ(beats.ValueLabel, "1/17");
    EXPECT_FALSE(window().ArpSeq()->isVisible());
    EXPECT_EQ(ArpBlock::decode(Program_Banks_Module::MtnEDIT[0]->DAT_ARP).values[1], 17);
    EXPECT_EQ(ArpBlock::decode(sim().arpBlocks[0]).values[1], 17);
    EXPECT_EQ(sim().parameterMessages.size(), sent) << "showing nothing sends nothing";
}

TEST_F(ArpOnInstrument, AnAnswerToTheOpeningRequestThatComesAfterAnEditKeepsTheEdit)
{
    D::CUR_CHANNEL = 0;
    sim().arpBlocks[0] = classicBlock(16, 1);
    ArpEdit::open(Arp_Module::kProgram);
    activate();
    ASSERT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 16);

    // The window asks again as it is activated; the instrument's answer (beats 1/16) is still on
    // the wire when the knob is turned one up.
    testsupport::HostDriver drive(panel());
    QvrVirPRGCont& beats = *panel().control(1);
    drive.hover(beats, 200, 12);
    window().Event_Activate();
    ASSERT_GE(sim().transport().pending(), 1u);
    drive.wheel(beats, 200, 12, -1);
    ASSERT_GE(sim().transport().pending(), 1u) << "the answer was taken before the edit";
    ASSERT_EQ(ArpBlock::decode(sim().arpBlocks[0]).values[1], 17);
    ASSERT_TRUE(testsupport::settle());

    // The window, the edit buffer and the instrument all hold the edit.
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 0)[1], 17);
    EXPECT_EQ(beats.ValueLabel, "1/17");
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->DAT_ARP, sim().arpBlocks[0]);
    EXPECT_EQ(ArpBlock::decode(Program_Banks_Module::MtnEDIT[0]->DAT_ARP).values[1], 17);
}

// The key catch opened from zone 2's arpeggiator gives zone 2 the range caught, even when the
// window has moved on to zone 1 meanwhile; the window goes on showing zone 1's own range.
TEST_F(ArpOnInstrument, AKeyRangeCaughtForAZoneGoesToThatZoneWhicheverZoneTheWindowShows)
{
    MultiClass m;
    m.DATA = multitest::makeImage({multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true)),
                                   multitest::makeZone(2, std::vector<bool>(28, true), std::vector<bool>(46, true))},
                                  "Zones");
    ASSERT_TRUE(m.Calculate_Offsets());
    m.write_ZONE_Arp(0, 6, 30);
    m.write_ZONE_Arp(0, 5, 50);
    sim().objects[{11, 0}] = m.DATA;
    multi().DATA = m.DATA;
    ASSERT_TRUE(multi().Calculate_Offsets());
    W::Mtn_Mode = 1;
    D::CUR_CHANNEL = 1;
    ArpEdit::open(Arp_Module::kZone);
    activate();
    ASSERT_TRUE(D::ArpEdit_ON);
    ASSERT_EQ(window().target(), 1);
    ZoneKeyClass& bar = *panel().ParKZ;
    ASSERT_TRUE(bar.isVisible());
    controltest::click(&bar, QPoint(150, 8));
    QPointer<NoteCatch> nc = NoteCatch::existing();
    ASSERT_NE(nc, nullptr);
    ASSERT_EQ(nc->TypeX, "S432");
    ASSERT_EQ(nc->Lindex, 1);

    // Zone 1 made current: the window shows it.
    D::CUR_CHANNEL = 0;
    window().Event_Activate();
    testsupport::settle();
    ASSERT_EQ(window().target(), 0);
    ASSERT_EQ(bar.mValueL, 30);
    ASSERT_EQ(bar.mValueR, 50);

    nc->SetValue(64);
    nc->SetValue(60);
    sim().parameterMessages.clear();
    ASSERT_FALSE(nc.isNull());
    ctl::click(*nc->ButOK, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(multi().read_ZONE_Arp_KeyRangeL(1), 60);
    EXPECT_EQ(multi().read_ZONE_Arp_KeyRangeH(1), 64);
    const auto low = Arp_Module::address(Arp_Module::kZone, 6), high = Arp_Module::address(Arp_Module::kZone, 5);
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        return lastAt(0, 5, 1, int(low[0]), int(low[1]), int(low[2])) == 60 &&
               lastAt(0, 5, 1, int(high[0]), int(high[1]), int(high[2])) == 64;
    }));
    EXPECT_EQ(instrumentMulti().read_ZONE_Arp_KeyRangeL(1), 60);
    EXPECT_EQ(instrumentMulti().read_ZONE_Arp_KeyRangeH(1), 64);
    EXPECT_EQ(sim().parameterMessages.size(), 2u);
    // Zone 1 keeps its range, and the window shows it as zone 1's.
    EXPECT_EQ(multi().read_ZONE_Arp_KeyRangeL(0), 30);
    EXPECT_EQ(multi().read_ZONE_Arp_KeyRangeH(0), 50);
    EXPECT_EQ(bar.mValueL, 30);
    EXPECT_EQ(bar.mValueR, 50);
    EXPECT_EQ(panel().control(6)->mValue, 30);
    EXPECT_EQ(panel().control(5)->mValue, 50);
    // Back on zone 2, the window shows the range caught.
    D::CUR_CHANNEL = 1;
    window().Event_Activate();
    testsupport::settle();
    EXPECT_EQ(bar.mValueL, 60);
    EXPECT_EQ(bar.mValueR, 64);
}
