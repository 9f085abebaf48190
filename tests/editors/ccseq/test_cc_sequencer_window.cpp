// The CC step sequencer window on the simulated instrument, driven with real mouse events: it
// opens for a program or a zone, asks for the sequencer and shows the reply; steps edited on each
// lane, a setting changed in a panel and the length changed with the length bar go out at once,
// byte for byte, and the edit buffer and the instrument's copy agree (also with a fresh dump);
// scrolling moves the four lanes; presets are marked, loaded and copied; the meters follow
// incoming controllers.
#include "../ProgramPagesBench.h"

#include <algorithm>

#include "controls/Button_Class.h"
#include "controls/CCSeqWidgets.h"
#include "controls/LCDClass.h"
#include "controls/LibControl.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirCCSCont.h"
#include "controls/SeqCC_Group.h"
#include "editors/ccseq/CCSLib.h"
#include "editors/ccseq/CCSSelect.h"
#include "editors/ccseq/ccsWin.h"
#include "midi/InstrumentIds.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/Global_Module.h"
#include "midi/NRPN_Module.h"
#include "model/CCS_Class.h"
#include "model/CCS_Module.h"
#include "model/MtnClass.h"
#include "support/GridClicks.h"
#include "support/HostDriver.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"
#include "editors/write/WritePresets.h"
#include "midi/PendingWrite.h"
#include "platform/Notice.h"
#include "model/MtnClass.h"
#include "../../controls/ControlEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace programbench;
namespace D = Declaration_Module;
using platform::ByteBuffer;

namespace {

constexpr int kCh = 3;

// A block whose lanes carry their own controller and steps, so misplaced reads show.
ByteBuffer markedBlock(int n)
{
    ByteBuffer b = testsupport::ccsBlock(n);
    for (int lane = 0; lane < 4; ++lane) {
        const int start = 52 + lane * (44 + 4 * n);
        b.setByte(std::size_t(start + 4 * 1 + 3), 20 + lane);
        for (int s = 0; s < n; ++s)
            b.setByte(std::size_t(start + 44 + 4 * s + 3), (lane * 10 + s) % 128);
    }
    return b;
}

class CCSeqWindow : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        D::MtnOBJ.create();
        Win_Manage_Module::Mtn_Mode = 0;
        D::CUR_CHANNEL = kCh;
        sim.ccsPrograms[kCh] = markedBlock(16);
        NRPN_Module::Reset_NRPNs();
        connectInput();
    }
    void TearDown() override
    {
        PopupMenu::setChooser(nullptr);
        CCSSelect::ifOpen([](CCSSelect& s) { s.close(); });
        CCSLib::ifOpen([](CCSLib& l) { l.close(); });
        ccsWin::ifOpen([](ccsWin& w) { w.close(); });
        QApplication::processEvents();
        Bench::TearDown();
    }
    CCS_Class& data(int ch = kCh) { return *program(ch).CC_S; }
    // Opens the window, activates it and waits for the instrument's reply to be shown.
    ccsWin& openWindow(ccsWin::Int domain = ccsWin::kProgram)
    {
        ccsWin::open(domain);
        ccsWin& w = ccsWin::instance();
        w.resize(ccsWin::kWidth, ccsWin::kHeight);
        w.Event_Activate();
        const int n = sim.ccsMultiMode ? sim.ccsZones[D::CUR_CHANNEL].byte(27) : sim.ccsPrograms[kCh].byte(27);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return data(D::CUR_CHANNEL).Data.byte(27) == n; }));
        QApplication::processEvents();
        sim.transport().clearSent();
        sim.parameterMessages.clear();
        return w;
    }
    // The instrument's copy of the program's block, as long as the block is.
    ByteBuffer editorBlock(int ch = kCh)
    {
        return data(ch).Data.mid(0, std::size_t(CCS_Class::blockSize(data(ch).get_StepNo())));
    }
    // Receives the sequencer again and checks the edit buffer did not change by it.
    void expectFreshDumpAgrees(ccsWin& w)
    {
        const ByteBuffer before = editorBlock();
        w.ButRQ_Click();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
        QApplication::processEvents();
        EXPECT_EQ(editorBlock(), before);
    }
    // Controllers 110..119 of the messages sent, as triples.
    std::vector<int> sentBytes()
    {
        std::vector<int> r;
        for (const auto& m : sim.transport().sent())
            if (m.size() == 3)
                r.insert(r.end(), {uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2])});
        return r;
    }
    void storePreset(int id, const std::string& name, const ByteBuffer& block)
    {
        ByteBuffer image(20);
        image.setStringValue(0, name);
        image.append(block);
        D::MtnOBJ->CCS_Obj[id].DATA = image;
    }
};

} // namespace

TEST_F(CCSeqWindow, OpensForTheProgramAndShowsItsSequencer)
{
    ccsWin& w = openWindow();
    EXPECT_TRUE(CCS_Module::ccsWin_ON);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Program MIDI CC Step Sequencer"));
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
    EXPECT_EQ(w.lengthBar()->Value, 15);
    EXPECT_EQ(w.lengthBar()->GetCaption(), "16");
    {
        // The caption's patch: 30 x 11 at 15, 2 on the thumb.
        SQ_ScrollClass& bar = *w.lengthBar();
        bar.setBounds(bar.x(), bar.y(), bar.width(), bar.height()); // composes the picture anew
        const int patch = int(bar.CalculateTop()) + 15;
        EXPECT_EQ(bar.picture().pixelColor(patch, 2), QColor(0x57, 0x57, 0x57));
        EXPECT_EQ(bar.picture().pixelColor(patch, 12), QColor(0x57, 0x57, 0x57));
        EXPECT_NE(bar.picture().pixelColor(patch, 13), QColor(0x57, 0x57, 0x57));
    }
    for (int lane = 0; lane < 4; ++lane) {
        const ByteBuffer& steps = w.lane(lane)->xValue();
        EXPECT_EQ(steps.byte(64), 15);
        EXPECT_EQ(steps.byte(3), lane * 10 + 3);
        EXPECT_EQ(steps.byte(16), 255);
        EXPECT_EQ(w.indCC[std::size_t(lane)], 20 + lane);
        EXPECT_FALSE(w.lane(lane)->isHidden());
    }
    EXPECT_EQ(w.presetDisplay()->Caption[0], "Edited CC Seq");
    EXPECT_EQ(CCSControls::QVR_CCS(59 + 2)->ValueLabel, "22");
    // Default layout: lanes 728 wide, the bar ends with them, the scroller under the lanes.
    EXPECT_EQ(w.lane(0)->width(), 728);
    EXPECT_EQ(w.lengthBar()->x() + w.lengthBar()->width(), 1004);
    EXPECT_EQ(w.indicator(0)->x(), 1008);
    EXPECT_EQ(w.stepScroller()->geometry(), QRect(276, 726, 728, 18));
    EXPECT_EQ(w.copyButton()->toolTip(), "Copy CC seq from other Programs");
    EXPECT_EQ(w.receiveButton()->toolTip(), "Receive current CC Seq settings");
}

TEST_F(CCSeqWindow, StepDragsOnEachLaneAreSentAndStoredAsSent)
{
    ccsWin& w = openWindow();
    for (int lane = 0; lane < 4; ++lane) {
        sim.transport().clearSent();
        const uint64_t edits = program(kCh).EditCount;
        SeqCC_Class& l = *w.lane(lane);
        // Press on step 3's bar, drag to height 80 (value 63) and across step 4.
        ctl::press(l, 28 * 3 + 10, 100);
        ctl::drag(l, 28 * 3 + 12, 80);
        ctl::drag(l, 28 * 4 + 12, 80);
        ctl::release(l, 28 * 4 + 12, 80);
        EXPECT_EQ(l.xValue().byte(3), 63);
        EXPECT_EQ(l.xValue().byte(4), 63);
        ByteBuffer steps(65);
        data().get_ccSequencer(lane, steps);
        EXPECT_EQ(steps.byte(3), 63) << lane;
        EXPECT_EQ(steps.byte(4), 63) << lane;
        // Edits of the program's sequencer are edits of the program.
        EXPECT_TRUE(program(kCh).UnsavedEdits) << lane;
        EXPECT_GT(program(kCh).EditCount, edits) << lane;
        const int s = 0xB3;
        std::vector<int> expected{s, 114, 14 + lane, s, 118, 64, s, 119, 63};
        if (lane == 0)
            expected = {s, 110, 1, s, 111, 0, s, 112, 11, s, 113, 3, s, 114, 14, s, 118, 64, s, 119, 63,
                        s, 113, 4, s, 114, 14, s, 118, 64, s, 119, 63};
        else
            expected = {s, 113, 3, s, 114, 14 + lane, s, 118, 64, s, 119, 63,
                        s, 113, 4, s, 114, 14 + lane, s, 118, 64, s, 119, 63};
        EXPECT_EQ(sentBytes(), expected) << lane;
    }
    // The number strip of step 6 (index 5) skips it: the value -1 goes out.
    sim.transport().clearSent();
    ctl::press(*w.lane(2), 28 * 5 + 10, 162);
    EXPECT_EQ(w.lane(2)->xValue().byte(5), 255);
    const std::vector<int> bytes = sentBytes();
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(std::vector<int>(bytes.end() - 6, bytes.end()), (std::vector<int>{0xB3, 118, 63, 0xB3, 119, 127}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
    expectFreshDumpAgrees(w);
}

// A press of any mouse button does what a press does: a right-button press in a number strip
// skips the step, one on a bar arms the drag that follows while the button is held.
TEST_F(CCSeqWindow, APressOfAnyMouseButtonSkipsOrArmsTheDrag)
{
    ccsWin& w = openWindow();
    SeqCC_Class& l = *w.lane(1);
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        // Step 3 (index 2) skipped: -1 goes out, the edit buffer holds the skip.
        sim.transport().clearSent();
        ctl::press(l, 28 * 2 + 10, 162, button);
        ctl::release(l, 28 * 2 + 10, 162, button);
        EXPECT_EQ(l.xValue().byte(2), 255);
        ByteBuffer steps(65);
        data().get_ccSequencer(1, steps);
        EXPECT_EQ(steps.byte(2), 255);
        // (The first message of the run selects the parameter page first.)
        const std::vector<int> skip{0xB3, 113, 2, 0xB3, 114, 15, 0xB3, 118, 63, 0xB3, 119, 127};
        std::vector<int> bytes = sentBytes();
        ASSERT_GE(bytes.size(), skip.size());
        EXPECT_EQ(std::vector<int>(bytes.end() - std::ptrdiff_t(skip.size()), bytes.end()), skip);
        // Step 8 (index 7) pressed on its bar and dragged to height 80 with the button held: 63.
        sim.transport().clearSent();
        ctl::press(l, 28 * 7 + 10, 100, button);
        const QPointF at(28 * 7 + 12, 80);
        QMouseEvent move(QEvent::MouseMove, at, l.mapToGlobal(at), Qt::NoButton, button, {});
        QApplication::sendEvent(&l, &move);
        ctl::release(l, 28 * 7 + 12, 80, button);
        EXPECT_EQ(l.xValue().byte(7), 63);
        data().get_ccSequencer(1, steps);
        EXPECT_EQ(steps.byte(7), 63);
        EXPECT_EQ(sentBytes(), (std::vector<int>{0xB3, 113, 7, 0xB3, 114, 15, 0xB3, 118, 64, 0xB3, 119, 63}));
        // Put back for the next button.
        l.SetValue(2, 12, true);
        l.SetValue(7, 17, true);
    }
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
}

TEST_F(CCSeqWindow, StepsPastTheEndCannotBeEdited)
{
    ccsWin& w = openWindow();
    SeqCC_Class& l = *w.lane(0);
    // Scrolled to the end of a 16-step sequence in a 26-slot lane nothing scrolls: step 17's
    // slot (index 16) takes no press, drag or wheel.
    ctl::press(l, 28 * 16 + 10, 100);
    ctl::drag(l, 28 * 16 + 10, 40);
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_EQ(l.FindIndex(28 * 16 + 10), -1);
    EXPECT_EQ(l.FindIndex(56), -1) << "a slot boundary hits nothing";
    EXPECT_EQ(l.FindIndex(57), 2);
}

TEST_F(CCSeqWindow, AViewScrolledPastAShortenedSequencesEndStillEditsTheStepsItShows)
{
    sim.ccsPrograms[kCh] = markedBlock(64);
    ccsWin& w = openWindow();
    SeqCC_Class& l = *w.lane(0);
    l.ScrollSetLeft(38);
    ASSERT_EQ(l.Step_Left, 38);
    l.setSeq_Length(15);
    EXPECT_EQ(l.Step_Left, 38) << "the view keeps its first step until the next scroll";
    EXPECT_EQ(l.FindIndex(10), 38);
    EXPECT_EQ(l.FindIndex(28 * 15 + 10), 53);
    EXPECT_EQ(l.FindIndex(28 * 16 + 10), -1) << "no more slots than steps";
    sim.transport().clearSent();
    ctl::press(l, 10, 162);
    EXPECT_EQ(l.xValue().byte(38), 255);
    const std::vector<int> bytes = sentBytes();
    ASSERT_GE(bytes.size(), 9u);
    const std::vector<int> stepAddress{0xB3, 113, 38};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), stepAddress.begin(), stepAddress.end()), bytes.end())
        << "the step index 38 is addressed";
    EXPECT_EQ(std::vector<int>(bytes.end() - 6, bytes.end()), (std::vector<int>{0xB3, 118, 63, 0xB3, 119, 127}));
}

TEST_F(CCSeqWindow, LengthBarSetsTheCountAndTheLanesFollowEverywhere)
{
    ccsWin& w = openWindow();
    SQ_ScrollClass& bar = *w.lengthBar();
    // A press on the far arrow: 16 -> 17 steps.
    ctl::press(bar, bar.width() - 5, 9);
    ctl::release(bar, bar.width() - 5, 9);
    EXPECT_EQ(bar.Value, 16);
    EXPECT_EQ(data().get_StepNo(), 17);
    // The lanes show the buffer's new step: 0, as the instrument makes it.
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_EQ(w.lane(lane)->lastStep(), 16);
        EXPECT_EQ(w.lane(lane)->xValue().byte(16), 0);
        EXPECT_EQ(w.lane(lane)->xValue().byte(15), lane * 10 + 15);
    }
    // The message carries the count.
    const std::vector<int> bytes = sentBytes();
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(std::vector<int>(bytes.end() - 9, bytes.end()),
              (std::vector<int>{0xB3, 114, 2, 0xB3, 118, 64, 0xB3, 119, 17}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.ccsPrograms[kCh].byte(27) == 17; }));
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
    // A step of lane 3 edited after the change lands on the same byte in both copies.
    SeqCC_Class& l = *w.lane(3);
    ctl::press(l, 28 * 16 + 10, 100);
    ctl::drag(l, 28 * 16 + 10, 43);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(l.xValue().byte(16), 100);
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
    expectFreshDumpAgrees(w);
    EXPECT_EQ(w.lane(3)->xValue().byte(16), 100);
    // The panel's control shows the count.
    EXPECT_EQ(CCSControls::QVR_CCS(27)->getValue(kCh, 0), 16);
}

TEST_F(CCSeqWindow, PanelEditsAreShownFromTheBufferAndReachTheInstrument)
{
    ccsWin& w = openWindow();
    // The four lane panels reach the step editor; the shared panel spans the top.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.group(i)->geometry(), QRect(0, std::array<int, 4>{43, 214, 384, 554}[std::size_t(i)], 276, 170)) << i;
    EXPECT_EQ(w.group(4)->geometry(), QRect(0, 0, 628, 44));
    QvrVirCCSCont& mode = *CCSControls::QVR_CCS(63 + 1);
    testsupport::HostDriver lanePanel(*w.group(1));
    // Lane 1's mode one step up by the wheel: not "User" any more, the lane hides.
    lanePanel.wheel(mode, 140, 12, -1); // one step up
    EXPECT_EQ(data().get_c_Mode(1), 1);
    EXPECT_TRUE(w.lane(1)->isHidden());
    EXPECT_FALSE(w.stepScroller()->isHidden());
    EXPECT_EQ(mode.ValueLabel, "Random");
    {
        // Its place shows the window's plain ground.
        const QImage shot = w.grab(w.lane(1)->geometry()).toImage();
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                ASSERT_EQ(shot.pixelColor(x, y), QColor(0x1B, 0x1B, 0x1B)) << x << "," << y;
    }
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
    // The MIDI CC of lane 2 chosen from its menu: the meters read the lanes' numbers again.
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(74); });
    QvrVirCCSCont& cc = *CCSControls::QVR_CCS(59 + 2);
    testsupport::HostDriver(*w.group(2)).click(cc, int(cc.width) - 20, 10);
    EXPECT_EQ(w.indCC[2], 74);
    EXPECT_EQ(cc.ValueLabel, "74");
    // Sync 3 hides the note value.
    testsupport::HostDriver top(*w.group(4));
    QvrVirCCSCont& sync = *CCSControls::QVR_CCS(35);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(3); });
    top.click(sync, int(sync.width) - 20, 10);
    EXPECT_FALSE(CCSControls::QVR_CCS(23)->Visible);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(0); });
    top.click(sync, int(sync.width) - 20, 10);
    EXPECT_TRUE(CCSControls::QVR_CCS(23)->Visible);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
}

// Any paint of a panel composes its controls from the current channel's buffer of the moment,
// also a value that changed without the panel being told.
TEST_F(CCSeqWindow, APanelsPaintShowsTheBuffersValuesOfTheMoment)
{
    ccsWin& w = openWindow();
    SeqCC_Group& panel = *w.group(1);
    QvrVirCCSCont& scale = *CCSControls::QVR_CCS(67 + 1);
    ASSERT_TRUE(scale.Visible);
    const QRect place(int(scale.Left), int(scale.Top), int(scale.width), int(scale.Height));
    const QImage before = panel.backBuffer().copy(place);
    const Int old = data().CCS_Value_get(67, 1);
    data().CCS_Value_set(67, 1, old == 20 ? 80 : 20);
    panel.repaint(place);
    const QImage after = panel.backBuffer().copy(place);
    EXPECT_NE(after, before);
    panel.Par_SetValbyOffs(67); // what the panel shows of the control when told
    EXPECT_EQ(after, panel.backBuffer().copy(place));
}

TEST_F(CCSeqWindow, PanelControlsTakeNoKeysAndShowNoFocusFrame)
{
    ccsWin& w = openWindow();
    SeqCC_Group& panel = *w.group(0);
    testsupport::HostDriver driver(panel);
    QvrVirCCSCont& state = *CCSControls::QVR_CCS(55);
    QvrVirCCSCont& scale = *CCSControls::QVR_CCS(67);
    const int64_t scaleBefore = data().CCS_Value_get(67, 0);
    const int64_t stateBefore = data().CCS_Value_get(55, 0);
    // The lamp toggles on a click and gets no cyan frame; the panel does not take the focus.
    driver.click(state, int(state.KnLeft) + 8, int(state.KnTop) + 6);
    EXPECT_NE(data().CCS_Value_get(55, 0), stateBefore);
    EXPECT_FALSE(panel.hasFocus());
    EXPECT_NE(panel.backBuffer().pixelColor(int(state.Left), int(state.Top) + 12), QColor(0x00, 0xFF, 0xFF));
    // The arrow keys with the pointer over a slider reach the window and change no setting.
    driver.hover(scale, int(scale.KnLeft) + 40, 10);
    sim.transport().clearSent();
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    QApplication::processEvents();
    EXPECT_EQ(data().CCS_Value_get(67, 0), scaleBefore);
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(CCSeqWindow, ScrollingMovesAllFourLanes)
{
    sim.ccsPrograms[kCh] = markedBlock(64);
    ccsWin& w = openWindow();
    StepScroll_Class& sc = *w.stepScroller();
    EXPECT_EQ(sc.Scroll_Max, 64 - 26);
    // The "+" end steps one; the wheel steps one more.
    ctl::press(sc, sc.width() - 5, 9);
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(w.lane(lane)->Step_Left, 1);
    QWheelEvent wheel(QPointF(100, 9), sc.mapToGlobal(QPointF(100, 9)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&sc, &wheel);
    EXPECT_EQ(w.lane(2)->Step_Left, 2);
    // A drag far past the end gives the highest first step, never more.
    ctl::press(sc, 100, 9);
    ctl::drag(sc, 5000, 9);
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(w.lane(lane)->Step_Left, 38);
    // The thumb follows a drag of any button: a contextual press drags it back to the start.
    ctl::press(sc, 100, 9, Qt::RightButton);
    QMouseEvent back(QEvent::MouseMove, QPointF(-50, 9), sc.mapToGlobal(QPointF(-50, 9)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&sc, &back);
    EXPECT_EQ(w.lane(3)->Step_Left, 0);
    ctl::press(sc, 100, 9);
    ctl::drag(sc, 5000, 9);
    // The first visible slot now edits step 39 (index 38).
    sim.transport().clearSent();
    ctl::press(*w.lane(1), 10, 100);
    ctl::drag(*w.lane(1), 10, 43);
    EXPECT_EQ(w.lane(1)->xValue().byte(38), 100);
    ByteBuffer steps(65);
    data().get_ccSequencer(1, steps);
    EXPECT_EQ(steps.byte(38), 100);
    // At 600 wide the lanes are 308 wide (11 whole steps) with the meters 4 to their right; the
    // length bar would end left of its own left edge, so it keeps the width it had (634 to 1004).
    w.resize(600, ccsWin::kHeight);
    QApplication::processEvents();
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(w.lane(lane)->width(), 308) << lane;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.indicator(i)->x(), 588) << i;
    EXPECT_EQ(w.lengthBar()->geometry(), QRect(634, 24, 370, 18));
    EXPECT_EQ(sc.geometry(), QRect(276, 726, 308, 18));
    // The window goes down to 256 by 256: one slot per lane at least, a scroller that divides
    // by nothing, and the scroller in the top strip right of Receive, as wide as the bar leaves it.
    w.resize(100, 100);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(256, 256));
    EXPECT_GE(w.lane(0)->width(), 28);
    EXPECT_GT(sc.scUnit(), 0.0f);
    EXPECT_EQ(sc.geometry(), QRect(830, 4, 174, 18));
    EXPECT_EQ(sc.y(), w.receiveButton()->y() + 2);
}

TEST_F(CCSeqWindow, OpensForAZoneInMultiMode)
{
    Win_Manage_Module::Mtn_Mode = 1;
    D::CUR_CHANNEL = 2;
    sim.ccsMultiMode = true;
    sim.ccsZones[0] = markedBlock(8);
    sim.ccsZones[1] = markedBlock(64);
    sim.ccsZones[2] = markedBlock(12);
    ccsWin& w = openWindow(ccsWin::kZone);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zone 3 MIDI CC Step Sequencer"));
    EXPECT_EQ(editorBlock(2), sim.ccsZones[2]);
    EXPECT_EQ(w.lengthBar()->Value, 11);
    // A step edit carries the zone.
    ctl::press(*w.lane(0), 10, 100);
    ctl::drag(*w.lane(0), 10, 43);
    const std::vector<int> bytes = sentBytes();
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.begin() + 6), (std::vector<int>{0xB2, 110, 1, 0xB2, 111, 2}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(editorBlock(2), sim.ccsZones[2]);
    // Receive asks for the zone again; a program request is never made for it.
    sim.transport().clearSent();
    w.ButRQ_Click();
    ASSERT_EQ(sim.transport().sent().size(), 1u);
    EXPECT_EQ(uint8_t(sim.transport().sent()[0][5]), 11);
    EXPECT_EQ(uint8_t(sim.transport().sent()[0][9]), 4);
    EXPECT_EQ(uint8_t(sim.transport().sent()[0][10]), 2);
}

TEST_F(CCSeqWindow, HostileDumpsChangeNothing)
{
    ccsWin& w = openWindow();
    const ByteBuffer kept = editorBlock();
    for (int n : {0, 65, 200}) {
        ByteBuffer bad = markedBlock(16);
        bad.setByte(27, n);
        sim.ccsPrograms[kCh] = bad;
        w.ButRQ_Click();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
        QApplication::processEvents();
        EXPECT_EQ(editorBlock(), kept) << n;
        EXPECT_EQ(w.lengthBar()->Value, 15) << n;
    }
    // A block cut short is refused too.
    ByteBuffer cut = markedBlock(16);
    cut.resize(cut.size() - 10);
    sim.ccsPrograms[kCh] = cut;
    w.ButRQ_Click();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(editorBlock(), kept);
}

TEST_F(CCSeqWindow, APresetChosenInTheSelectorIsLoadedAtOnce)
{
    ByteBuffer preset = markedBlock(8);
    preset.setByte(35, 1);
    storePreset(12, "Wobble", preset);
    storePreset(20, "Ramp", markedBlock(32));
    ccsWin& w = openWindow();
    // A click on the preset display opens the selector.
    ctl::press(*w.presetDisplay(), 40, 10);
    ctl::release(*w.presetDisplay(), 40, 10);
    ASSERT_TRUE(CCS_Module::CCSSelect_win);
    CCSSelect& s = CCSSelect::instance();
    EXPECT_EQ(s.ExitC->Caption, "OK");
    // Choosing a row: the preset number goes out and the preset's block is the channel's.
    s.SelectObject(12);
    EXPECT_TRUE(CCS_Module::CCSSelect_win);
    EXPECT_EQ(data().get_StepNo(), 8);
    EXPECT_EQ(data().get_Sync(), 1);
    EXPECT_EQ(data().Data.byte(0), 12);
    EXPECT_EQ(w.lengthBar()->Value, 7);
    // The window shows the channel's sequencer now, under the edited sequencer's name.
    EXPECT_EQ(w.presetDisplay()->Caption[0], "Edited CC Seq");
    const std::vector<int> bytes = sentBytes();
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(std::vector<int>(bytes.end() - 9, bytes.end()),
              (std::vector<int>{0xB3, 114, 0, 0xB3, 118, 64, 0xB3, 119, 12}));
    // A slot without data: its number goes out, the sequence stays, the name shows empty.
    s.SelectObject(30);
    EXPECT_EQ(data().get_StepNo(), 8);
    EXPECT_EQ(data().Data.byte(0), 30);
    EXPECT_EQ(w.presetDisplay()->Caption[0], "");
    EXPECT_EQ(sentBytes().back(), 30);
    // An ID past the store is recorded; nothing is loaded or sent.
    const std::size_t sentBefore = sentBytes().size();
    s.SelectObject(9000);
    EXPECT_EQ(s.Cur_Obj, 9000);
    EXPECT_EQ(data().Data.byte(0), 30);
    EXPECT_EQ(sentBytes().size(), sentBefore);
    // OK only closes.
    s.ExitC->Click();
    EXPECT_FALSE(CCS_Module::CCSSelect_win);
}

TEST_F(CCSeqWindow, ThePresetSelectorCyclesItsThreeViewsAndFitsItsMinimumSize)
{
    storePreset(20, "Ramp", markedBlock(32));
    storePreset(12, "Wobble", markedBlock(8));
    ccsWin& w = openWindow();
    w.ccsLCD_Click();
    CCSSelect& s = CCSSelect::instance();
    EXPECT_EQ(s.Grid->Heading, "Found:");
    EXPECT_EQ(s.ButView->Caption, "Found");
    struct Step {
        const char* heading;
        const char* caption;
        int64_t firstRow;
        int64_t rows;
    };
    for (const Step& step : {Step{"Sorted A...Z:", "A...Z", 20, 2}, Step{"All Presets:", "All", 1, 8191},
                             Step{"Found:", "Found", 12, 2}, Step{"Sorted A...Z:", "A...Z", 20, 2}}) {
        ctl::click(*s.ButView, 10, 8);
        EXPECT_EQ(s.Grid->Heading, step.heading) << step.caption;
        EXPECT_EQ(s.ButView->Caption, step.caption);
        EXPECT_EQ(s.Grid->getRows(), step.rows) << step.caption;
        EXPECT_EQ(s.Grid->rowValue(0), step.firstRow) << step.caption;
    }
    // At the smallest size the grid keeps eighteen whole rows under its header with 5 pixels to
    // spare, and OK stands 60 pixels from the right edge, 40 from the bottom.
    s.resize(s.minimumSize());
    QApplication::processEvents();
    ASSERT_EQ(s.size(), QSize(360, 428));
    EXPECT_EQ(s.Grid->geometry(), QRect(0, 22, 290, 384));
    EXPECT_EQ(s.ExitC->pos(), QPoint(300, 388));
    s.resize(360, 472);
    QApplication::processEvents();
    EXPECT_EQ(s.Grid->height(), 444);
    EXPECT_EQ(s.ExitC->pos(), QPoint(300, 432));
    s.resize(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(s.Grid->height(), 564);
    EXPECT_EQ(s.ExitC->pos(), QPoint(440, 560));
}

TEST_F(CCSeqWindow, CopyFromCopiesAPresetChosenInTheListByParameterMessagesAndNothingElse)
{
    ByteBuffer preset = markedBlock(4);
    preset.setByte(31, 5);
    storePreset(7, "Four", preset);
    ccsWin& w = openWindow();
    ctl::press(*w.copyButton(), 10, 10);
    ctl::release(*w.copyButton(), 10, 10);
    ASSERT_TRUE(CCS_Module::CCSLib_on);
    CCSLib& lib = CCSLib::instance();
    // The click in the list is the choice: the preset is taken at once.
    // An ID past the store is only recorded.
    lib.SelectObject(9000);
    EXPECT_EQ(lib.Cur_Obj, 9000);
    EXPECT_TRUE(sim.transport().sent().empty());
    ASSERT_TRUE(testsupport::clickRowOf(*lib.Grid, 7));
    EXPECT_EQ(lib.Cur_Obj, 7);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    ASSERT_FALSE(sim.transport().sent().empty());
    EXPECT_EQ(data().get_StepNo(), 4);
    // "OK" only closes the list: nothing more is sent.
    const std::size_t sentBeforeOk = sim.transport().sent().size();
    lib.ExitC->Click();
    QApplication::processEvents();
    EXPECT_FALSE(CCS_Module::CCSLib_on);
    EXPECT_EQ(sim.transport().sent().size(), sentBeforeOk);
    // Only sequencer parameter messages went out: no dump, no other object.
    for (const auto& m : sim.transport().sent())
        EXPECT_EQ(m.size(), 3u);
    for (const auto& p : sim.parameterMessages) {
        EXPECT_EQ(p.msgClass, 1);
        EXPECT_EQ(p.address2, 11);
        EXPECT_NE(p.parameter, 0) << "the preset number stays";
    }
    EXPECT_EQ(data().get_StepNo(), 4);
    EXPECT_EQ(CCS_Class().CCS_Value_get(31, 4), 0);
    EXPECT_EQ(data().CCS_Value_get(31, 4), 5);
    EXPECT_EQ(editorBlock().mid(4, editorBlock().size() - 4), sim.ccsPrograms[kCh].mid(4, editorBlock().size() - 4));
    EXPECT_EQ(w.lengthBar()->Value, 3);
}

TEST_F(CCSeqWindow, TheLibraryFloatsBesideTheWindowWithTheSelectorsThreeViews)
{
    storePreset(20, "Ramp", markedBlock(32));
    storePreset(12, "Wobble", markedBlock(8));
    ccsWin& w = openWindow();
    ctl::click(*w.copyButton(), 10, 10);
    ASSERT_TRUE(CCS_Module::CCSLib_on);
    CCSLib& lib = CCSLib::instance();
    // Not modal: the sequencer window stays usable while the list is open.
    EXPECT_EQ(lib.windowModality(), Qt::NonModal);
    EXPECT_TRUE(lib.windowFlags() & Qt::Tool);
    EXPECT_EQ(lib.ExitC->Caption, "OK");
    EXPECT_EQ(lib.ButView->Caption, "Found");
    for (const auto& [heading, caption] : {std::pair{"Sorted A...Z:", "A...Z"}, std::pair{"All Presets:", "All"},
                                           std::pair{"Found:", "Found"}}) {
        ctl::click(*lib.ButView, 10, 8);
        EXPECT_EQ(lib.Grid->Heading, heading);
        EXPECT_EQ(lib.ButView->Caption, caption);
    }
    // "MANAGER" is there and does nothing: no panel, no word, the window keeps its size.
    ASSERT_TRUE(lib.ButLib->isVisibleTo(&lib));
    EXPECT_EQ(lib.ButLib->Caption, "MANAGER");
    const QSize before = lib.size();
    platform::closeNotice();
    ctl::click(*lib.ButLib, 10, 8);
    EXPECT_FALSE(platform::noticeOpen());
    EXPECT_FALSE(lib.libraryOpen());
    EXPECT_TRUE(lib.Grid->isVisible());
    EXPECT_EQ(lib.size(), before);
    // The grid's picture is laid on the window's own colour.
    EXPECT_EQ(lib.Grid->BackCokor, QColor(0x32, 0x34, 0x38));
}

TEST_F(CCSeqWindow, StepNumbersAreLightAfterTheLastStepAndValuesWhiteOnTheirCaps)
{
    SeqCC_Class lane(nullptr, 0);
    lane.resize(28 * 4, SeqCC_Class::kHeight);
    ByteBuffer steps(65);
    for (int i = 0; i < 64; ++i)
        steps.setByte(std::size_t(i), 100);
    steps.setByte(64, 1); // two steps; slots 2 and 3 lie after the last
    lane.SetValueS(steps);
    // Whether some pixel of `r` is at least as light as `c` in all three colours (the text's core).
    auto anyPixel = [&](QRect r, QColor c) {
        const QImage& img = lane.picture();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (p.red() >= c.red() && p.green() >= c.green() && p.blue() >= c.blue())
                    return true;
            }
        return false;
    };
    for (int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(anyPixel(QRect(28 * slot + 2, 3 + 157, 27, SeqCC_Class::kHeight - 160), QColor(200, 200, 200)));
    }
    // The value text of step 1 on its cap, rows 139 - v to 152 - v of the step picture.
    EXPECT_TRUE(anyPixel(QRect(2, 3 + 39, 27, 14), QColor(220, 220, 220)));
}

TEST_F(CCSeqWindow, MetersFollowIncomingControllersOfTheirLanes)
{
    ccsWin& w = openWindow();
    // Lanes 0 and 1 on the same controller: one message lights both.
    data().CCS_Value_set(59, 1, 20);
    w.set_CC_indicators();
    Mtn_MIDI_Module::Update_CC(kCh, 20, 90);
    EXPECT_EQ(w.indicator(0)->Value, 90);
    EXPECT_EQ(w.indicator(1)->Value, 90);
    EXPECT_TRUE(w.timer(0)->isActive());
    EXPECT_EQ(w.indicator(2)->Value, 0);
    // The level runs from (128 - value) x 126 / 128 down to the column's last row but one.
    {
        ccIndClass meter(nullptr);
        meter.resize(4, 128);
        const QColor level(0xC4, 0xC4, 0xC4), empty(0x1A, 0x1A, 0x1A), frame(0x62, 0x62, 0x62);
        struct Row {
            int value, y;
            QColor colour;
        };
        for (const Row& r : {Row{127, 1, level}, Row{127, 125, level}, Row{127, 126, empty}, Row{127, 127, frame},
                             Row{64, 62, empty}, Row{64, 63, level}, Row{0, 125, empty}}) {
            meter.setValue(r.value);
            EXPECT_EQ(meter.picture().pixelColor(1, r.y), r.colour) << r.value << " row " << r.y;
        }
    }
    // Another channel, controller 32, a controller no lane sends: nothing.
    Mtn_MIDI_Module::Update_CC(kCh + 1, 22, 50);
    Mtn_MIDI_Module::Update_CC(kCh, 32, 50);
    Mtn_MIDI_Module::Update_CC(kCh, 99, 50);
    EXPECT_EQ(w.indicator(2)->Value, 0);
    // Each lane's timer darkens its meter again.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.indicator(0)->Value == 0; }, 30000));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.indicator(1)->Value == 0; }, 30000));
}

TEST_F(CCSeqWindow, ClosingTakesTheSelectorAndTheLibraryAlong)
{
    ccsWin& w = openWindow();
    w.ButCOPY_Click();
    ASSERT_TRUE(CCS_Module::CCSLib_on);
    w.ccsLCD_Click();
    EXPECT_FALSE(CCS_Module::CCSLib_on) << "the library closes before the selector opens";
    EXPECT_TRUE(CCS_Module::CCSSelect_win);
    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(CCS_Module::ccsWin_ON);
    EXPECT_FALSE(CCS_Module::CCSSelect_win);
}

TEST_F(CCSeqWindow, APresetPastedInTheSelectorIsWrittenOnceAndLoaded)
{
    storePreset(12, "Wobble", markedBlock(8));
    ccsWin& w = openWindow();
    w.ccsLCD_Click();
    CCSSelect& s = CCSSelect::instance();
    // Copy preset 12, then paste it into the empty slot 30.
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(1); });
    s.Grid->Pop(12, 1, 10, 10);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(2); });
    s.Grid->Pop(30, 1, 10, 10);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transferObjects.count({174, 30}) > 0; }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(sim.transferChunkSizes.size(), 1u) << "written once";
    EXPECT_EQ((sim.transferObjects[{174, 30}].data), markedBlock(8));
    // The pasted preset is the channel's now.
    EXPECT_EQ(data().get_StepNo(), 8);
    EXPECT_EQ(data().Data.byte(0), 30);
}

TEST_F(CCSeqWindow, EscapeClosesAndSongModeAsksForNothing)
{
    ccsWin& w = openWindow();
    Win_Manage_Module::Mtn_Mode = 2;
    w.Event_Activate();
    EXPECT_TRUE(sim.transport().sent().empty());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !CCS_Module::ccsWin_ON; }));
}

// Becoming the active window asks for the sequencer and leaves the parameter messages' address
// cache as it is: the next message leaves out the address controllers that did not change.
TEST_F(CCSeqWindow, ActivationLeavesTheParameterAddressCacheAsItIs)
{
    ccsWin& w = openWindow();
    NRPN_Module::NRPN_1 = 6; // the class of the last parameter message sent
    w.Event_Activate();
    EXPECT_EQ(NRPN_Module::NRPN_1, 6);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !sim.transport().sent().empty(); })) << "the request goes out";
}

TEST_F(CCSeqWindow, StepEditsAreUndoneAndRedoneAcrossTheLanesAndReachTheInstrument)
{
    ccsWin& w = openWindow();
    auto step = [&](int lane, int s) {
        ByteBuffer steps(65);
        data().get_ccSequencer(lane, steps);
        return steps.byte(std::size_t(s));
    };
    auto undo = [&] { ctl::key(w, Qt::Key_Z, QString(), Qt::ControlModifier); };
    auto redo = [&] { ctl::key(w, Qt::Key_Y, QString(), Qt::ControlModifier); };
    // Three gestures: a drag on lane 1, a skip on lane 2, a drag over two steps on lane 0.
    ctl::press(*w.lane(1), 28 * 3 + 10, 100);
    ctl::drag(*w.lane(1), 28 * 3 + 12, 80);
    ctl::release(*w.lane(1), 28 * 3 + 12, 80);
    ctl::click(*w.lane(2), 28 * 5 + 10, 162);
    ctl::press(*w.lane(0), 28 * 3 + 10, 100);
    ctl::drag(*w.lane(0), 28 * 3 + 12, 80);
    ctl::drag(*w.lane(0), 28 * 4 + 12, 80);
    ctl::release(*w.lane(0), 28 * 4 + 12, 80);
    ASSERT_EQ(step(1, 3), 63);
    ASSERT_EQ(step(2, 5), 255);
    ASSERT_EQ(step(0, 4), 63);

    // The newest edit goes first: both steps of lane 0, sent and stored.
    sim.transport().clearSent();
    undo();
    const int s = 0xB3;
    EXPECT_EQ(sentBytes(), (std::vector<int>{s, 113, 3, s, 114, 14, s, 118, 64, s, 119, 3,
                                             s, 113, 4, s, 114, 14, s, 118, 64, s, 119, 4}));
    EXPECT_EQ(w.lane(0)->xValue().byte(3), 3);
    EXPECT_EQ(step(0, 3), 3);
    EXPECT_EQ(step(0, 4), 4);
    EXPECT_EQ(step(2, 5), 255);
    undo();
    EXPECT_EQ(step(2, 5), 25);
    EXPECT_EQ(w.lane(2)->xValue().byte(5), 25);
    undo();
    EXPECT_EQ(step(1, 3), 13);
    sim.transport().clearSent();
    undo(); // nothing older
    EXPECT_TRUE(sim.transport().sent().empty());

    // Redo in the order undone: lane 1 first, then lane 2.
    redo();
    EXPECT_EQ(step(1, 3), 63);
    EXPECT_EQ(step(2, 5), 25);
    sim.transport().clearSent();
    ctl::key(w, Qt::Key_Z, QString(), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(step(2, 5), 255);
    EXPECT_EQ(sentBytes(), (std::vector<int>{s, 113, 5, s, 114, 16, s, 118, 63, s, 119, 127}));
    // A new edit forgets what is left to redo.
    Win_Manage_Module::Pref_Control[0] = 1;
    ctl::wheel(*w.lane(3), 28 * 0 + 10, 100, true);
    const int wheeled = step(3, 0);
    EXPECT_NE(wheeled, 30);
    sim.transport().clearSent();
    redo();
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_EQ(step(0, 3), 3);
    undo();
    EXPECT_EQ(step(3, 0), 30);

    // An edit of the last step, then a shorter sequence: undo puts back only steps it holds.
    ctl::press(*w.lane(0), 28 * 15 + 10, 100);
    ctl::drag(*w.lane(0), 28 * 15 + 10, 43);
    ctl::release(*w.lane(0), 28 * 15 + 10, 43);
    ASSERT_EQ(step(0, 15), 100);
    SQ_ScrollClass& bar = *w.lengthBar();
    ctl::press(bar, 5, 9);
    ctl::release(bar, 5, 9);
    ASSERT_EQ(data().get_StepNo(), 15);
    sim.transport().clearSent();
    undo();
    EXPECT_TRUE(sim.transport().sent().empty());

    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
    expectFreshDumpAgrees(w);
}

TEST_F(CCSeqWindow, WriteStoresThePresetUnderTheChosenIdOnlyOnceTheInstrumentConfirms)
{
    ccsWin& w = openWindow();
    // An edited step, then Write: the instrument holds the edited sequencer as its preset.
    ctl::press(*w.lane(0), 28 * 3 + 10, 100);
    ctl::drag(*w.lane(0), 28 * 3 + 12, 80);
    ctl::release(*w.lane(0), 28 * 3 + 12, 80);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    sim.editCCSPreset = sim.ccsPrograms[kCh];
    ASSERT_EQ(sim.editCCSPreset, editorBlock());
    auto typeInto = [](QLineEdit& field, const QString& text) {
        field.setFocus();
        ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
        ctl::key(field, Qt::Key_Backspace);
        for (const QChar c : text)
            ctl::key(field, int(c.toUpper().unicode()), QString(c));
    };
    auto clickWrite = [&] { ctl::click(*w.writeButton(), 10, 10); };
    auto clickButton = [](QWidget& b) { ctl::click(b, b.width() / 2, b.height() / 2); };
    ASSERT_FALSE(D::MtnOBJ->ObjectOf(174, 4100).OK());
    // CC-sequencer presets take any ID from 1 on: the proposal is the first one without a preset.
    int64_t firstFree = 1;
    while (!D::MtnOBJ->ObjectOf(174, firstFree).Name().empty())
        ++firstFree;
    ASSERT_LT(firstFree, 4100);
    const std::size_t before = sim.received().size();
    {
        testsupport::WhileOpen<WriteCCS> dialog([&](WriteCCS& d) {
            EXPECT_EQ(d.windowTitle(), "Write CC Sequencer Preset");
            EXPECT_EQ(d.NameText->text(), "Edited CC Seq"); // the preset display's name
            EXPECT_EQ(d.heldId(), firstFree);
            typeInto(*d.EFT, "4100");
            typeInto(*d.NameText, "Wobble");
            clickButton(*d.WriteB);
        });
        clickWrite();
        ASSERT_TRUE(dialog.ran());
    }
    // One save-as message: the ID, the name, no data.
    std::vector<std::string> sysex;
    for (std::size_t i = before; i < sim.received().size(); ++i)
        if (!sim.received()[i].empty() && uint8_t(sim.received()[i][0]) == 0xF0)
            sysex.push_back(sim.received()[i]);
    ASSERT_FALSE(sysex.empty());
    std::string name = "Wobble";
    name.resize(18, '\0');
    EXPECT_EQ(sysex.front(), sim.header() + platform::bytesToString({15, 32, 4, 0, 0, 0, 17}) + name + "\xF7");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->ObjectOf(174, 4100).OK(); }));
    EXPECT_EQ(D::MtnOBJ->ObjectOf(174, 4100).DATA.mid(20, sim.editCCSPreset.size()), sim.editCCSPreset);
    EXPECT_EQ(D::MtnOBJ->ObjectOf(174, 4100).DATA.byte(20 + 52 + 44 + 4 * 3 + 3), 63) << "the edited step";

    // Refused by the instrument: said, and the store keeps what it had.
    sim.saveAsRefusals[{15, firstFree}] = 3;
    platform::closeNotice();
    {
        testsupport::WhileOpen<WriteCCS> dialog([&](WriteCCS& d) {
            EXPECT_EQ(d.heldId(), firstFree);
            clickButton(*d.WriteB);
        });
        clickWrite();
        ASSERT_TRUE(dialog.ran());
    }
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    EXPECT_FALSE(D::MtnOBJ->ObjectOf(174, firstFree).OK());
    EXPECT_NE(platform::noticeText().find("did not store"), std::string::npos);
    // Cancelled: nothing goes out.
    const std::size_t cancelled = sim.received().size();
    {
        testsupport::WhileOpen<WriteCCS> dialog([&](WriteCCS& d) { clickButton(*d.CancelB); });
        clickWrite();
        ASSERT_TRUE(dialog.ran());
    }
    QApplication::processEvents();
    EXPECT_EQ(sim.received().size(), cancelled);
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
}

TEST_F(CCSeqWindow, AnAnswerToTheActivationsRequestThatComesAfterAStepEditKeepsTheEdit)
{
    ccsWin& w = openWindow();
    // Activated again, the window asks for the sequencer; the instrument's answer is still on
    // the wire when step 3 of lane 1 is set.
    w.Event_Activate();
    ASSERT_GE(sim.transport().pending(), 1u);
    ASSERT_NE(data().Data.byte(std::size_t(52 + 44 + 4 * 2 + 3)), 99);
    data().Set_CCS_Sequencer(kCh, 0, 2, 99, true);
    ASSERT_GE(sim.transport().pending(), 1u) << "the answer was taken before the edit";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
    // The edit buffer holds the edit, as the instrument does.
    EXPECT_EQ(sim.ccsPrograms[kCh].byte(std::size_t(52 + 44 + 4 * 2 + 3)), 99);
    EXPECT_EQ(editorBlock(), sim.ccsPrograms[kCh]);
}

// A lane's lamp clicked and its scale turned are drawn by the window's repaint of
// the value alone: the panel draws nothing of its own after the press, the release or the turn,
// and then looks as drawn whole from the buffer.
TEST_F(CCSeqWindow, APanelControlIsDrawnByTheWindowsRepaintOfItsValueAlone)
{
    ccsWin& w = openWindow();
    Win_Manage_Module::Pref_Control[0] = 1;
    SeqCC_Group& panel = *w.group(0);
    testsupport::HostDriver drive(panel);
    QvrVirCCSCont& state = *CCSControls::QVR_CCS(55);
    QvrVirCCSCont& scale = *CCSControls::QVR_CCS(67);
    // What the road back to the panel draws for one new value.
    int drawn = panel.drawings();
    scale.PutValue(kCh, 0, data().CCS_Value_get(67, 0) == 20 ? 30 : 20);
    const int road = panel.drawings() - drawn;
    ASSERT_GT(road, 0);
    auto asDrawnWhole = [&](const char* what) {
        const QImage shown = panel.backBuffer().copy();
        panel.repaintAll();
        EXPECT_EQ(panel.backBuffer(), shown) << what;
    };

    drawn = panel.drawings();
    const Int lamp = data().CCS_Value_get(55, 0);
    drive.press(state, int(state.KnLeft) + 8, int(state.KnTop) + 6);
    EXPECT_EQ(panel.drawings(), drawn) << "the lamp's press";
    drive.release(state, int(state.KnLeft) + 8, int(state.KnTop) + 6);
    ASSERT_NE(data().CCS_Value_get(55, 0), lamp);
    EXPECT_EQ(panel.drawings(), drawn + road) << "the lamp's release";
    asDrawnWhole("the lamp");

    drive.hover(scale, int(scale.width) / 2, int(scale.Height) / 2);
    drawn = panel.drawings();
    Int before = data().CCS_Value_get(67, 0);
    drive.wheel(scale, int(scale.width) / 2, int(scale.Height) / 2, -1);
    ASSERT_NE(data().CCS_Value_get(67, 0), before);
    EXPECT_EQ(panel.drawings(), drawn + road) << "the wheel";
    asDrawnWhole("the wheel");
}
