// The arpeggiator window's step grid and panel input on a program, with real mouse and wheel
// events on the simulated instrument: a step-sequencer block shows its steps without sending
// anything; note, velocity, duration and beat edits by drag, strip press and wheel are sent on
// the channel, stored in the edit buffer's block and reach the instrument's copy; the draw mode
// chosen from "Mode" sets every step passed; "Number Steps" and "Mode" ask for the block again
// 200 ms later; the key-zone bar sends the key zone while its handle moves.
#include "ProgramPagesBench.h"

#include "controls/ControlEvents.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SeqClass.h"
#include "controls/ZoneKeyClass.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/setup/NoteCatch.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NRPN_Module.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramTestImages.h"
#include "platform/Notice.h"
#include "support/LoopTurns.h"
#include "support/HostDriver.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace programbench;
namespace D = Declaration_Module;
using platform::ByteBuffer;

namespace {

struct ArpLabels : controls::LabelProvider {
    std::string Let_Arp_Label(Int code, Int value) override { return Arp_Module::Let_Arp_Label(code, value); }
};

constexpr int kSteps = 8;

// A step-sequencer block of 8 steps: notes 0, 2, 4 ..., velocities 100, durations 50, beats 4.
ByteBuffer stepBlock()
{
    ByteBuffer b(std::size_t(ArpBlock::stepBlockSize(kSteps)));
    b.setByte(4, 36);
    b.setByte(5, 96);
    b.setByte(6, 1);
    b.setUInt16(16, 12000);
    b.setByte(41, 1);
    b.setByte(51, kSteps);
    for (int s = 0; s < kSteps; ++s) {
        b.setByte(std::size_t(ArpBlock::stepOffset(ArpBlock::Note, kSteps, s)), 2 * s);
        b.setByte(std::size_t(ArpBlock::stepOffset(ArpBlock::Velocity, kSteps, s)), 100);
        b.setByte(std::size_t(ArpBlock::stepOffset(ArpBlock::Duration, kSteps, s)), 50);
        b.setByte(std::size_t(ArpBlock::stepOffset(ArpBlock::Beat, kSteps, s)), 4);
    }
    return b;
}

class ArpSteps : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        Arp_Module::clearValues();
        Arp_Module::SeqDrawSteps = false;
        ArpEdit::install();
        controls::setLabelProvider(std::make_shared<ArpLabels>());
        Win_Manage_Module::Mtn_Mode = 0;
        D::CUR_CHANNEL = 3;
        sim.arpBlocks[3] = stepBlock();
        NRPN_Module::Reset_NRPNs();
        ArpEdit::open(Arp_Module::kProgram);
        ArpEdit::instance().Event_Activate();
        // The activation's own request goes out before the test counts requests.
        ASSERT_TRUE(testsupport::pumpUntil([] { return ArpEdit::instance().isActiveWindow(); }))
            << "the window never became the active window";
        ASSERT_TRUE(testsupport::settle()) << "the window's requests still wait";
        reply();
        sim.transport().clearSent();
        sim.parameterMessages.clear();
    }
    void TearDown() override
    {
        PopupMenu::setChooser(nullptr);
        controls::setLabelProvider(nullptr);
        ArpEdit::ifOpen([](ArpEdit& w) { w.close(); });
        QApplication::processEvents();
        Arp_Module::SeqDrawSteps = false;
        Bench::TearDown();
    }
    void reply()
    {
        ByteBuffer data(4);
        data.append(sim.arpBlocks[3]);
        std::string packed = MIDI_codec_Module::Data_Pack(data).toString();
        packed.pop_back();
        program(3).Unpack_Arp(packed);
    }
    SeqClass& grid() { return *ArpEdit::instance().ArpSeq(); }
    ArpPanel& panel() { return *ArpEdit::instance().ArpX(); }
    // The middle of step s's column at row top + dy.
    QPoint at(Int s, Int row, int dy) { return QPoint(int(s * 36 + 18), int(grid().Tops[size_t(row)] + dy)); }
    int requests()
    {
        int n = 0;
        for (const auto& m : sim.transport().sent())
            if (m.size() == 13 && uint8_t(m[5]) == 2 && uint8_t(m[8]) == 3 && uint8_t(m[9]) == 6)
                ++n;
        return n;
    }
    ArpBlock::Steps stepsOf(const ByteBuffer& b) { return *ArpBlock::decode(b).steps; }
};

} // namespace

TEST_F(ArpSteps, AStepBlockShowsItsStepsAndArrangingSendsTheStepValuesItChanges)
{
    ArpEdit& w = ArpEdit::instance();
    EXPECT_EQ(w.height(), 700);
    EXPECT_TRUE(grid().isVisible());
    EXPECT_EQ(panel().height(), 122);
    EXPECT_EQ(grid().y(), 115);
    EXPECT_EQ(grid().width(), 22 * 36);
    EXPECT_EQ(grid().height(), 581);
    EXPECT_EQ(grid().NumOfSteps, kSteps);
    EXPECT_EQ(grid().value(SeqClass::kNote, 3), 6);
    EXPECT_EQ(grid().value(SeqClass::kVel, 7), 100);
    EXPECT_EQ(grid().value(SeqClass::kBeat, 0), 4);
    // A cell of a step the value tables do not hold raises.
    EXPECT_THROW(grid().drawNOTE(65, false), platform::OutOfBoundsException);
    EXPECT_THROW(grid().drawBEAT(-1, false), platform::OutOfBoundsException);
    // So does a value for such a step, before anything is stored or said.
    int told = 0;
    const auto vel = grid().Changed_Vel;
    grid().Changed_Vel = [&](SeqClass::Int, SeqClass::Int) { ++told; };
    EXPECT_THROW(grid().set_VEL(65, 3), platform::OutOfBoundsException);
    EXPECT_THROW(grid().set_VEL(-1, 3), platform::OutOfBoundsException);
    EXPECT_EQ(told, 0);
    grid().Changed_Vel = vel;
    // The rows' descriptors: captions, group 470, the window's domain and the step messages'
    // indexes 34 (note) to 37 (beat).
    const QvrVirPRGCont* rows[] = {grid().SQN_PAR.get(), grid().SQV_PAR.get(), grid().SQD_PAR.get(),
                                   grid().SQB_PAR.get()};
    const char* captions[] = {"Seq Note", "Seq Vel", "Seq Dur", "Seq Beat"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(rows[i], nullptr) << i;
        EXPECT_EQ(rows[i]->caption, captions[i]);
        EXPECT_EQ(rows[i]->Group, 470);
        EXPECT_EQ(rows[i]->DomainType, grid().Domain);
        EXPECT_EQ(rows[i]->NRPN_p, 34 + i);
    }
    // The same block again changes nothing in the grid: nothing goes out.
    reply();
    EXPECT_TRUE(sim.transport().sent().empty());
    // One with another note and another beat: each value that changes goes out as its step's
    // message on the channel; the buffer is not marked edited by it.
    program(3).UnsavedEdits = false;
    ByteBuffer other = stepBlock();
    other.setByte(std::size_t(ArpBlock::stepOffset(ArpBlock::Note, kSteps, 1)), 0xF4); // -12
    other.setByte(std::size_t(ArpBlock::stepOffset(ArpBlock::Beat, kSteps, 6)), 8);
    sim.arpBlocks[3] = other;
    reply();
    EXPECT_EQ(grid().value(SeqClass::kNote, 1), -12);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.parameterMessages.size() >= 2; }));
    ASSERT_EQ(sim.parameterMessages.size(), 2u);
    EXPECT_EQ(sim.parameterMessages[0].channel, 3);
    EXPECT_EQ(sim.parameterMessages[0].msgClass, 1);
    EXPECT_EQ(sim.parameterMessages[0].address2, 6);
    EXPECT_EQ(sim.parameterMessages[0].address3, 1);
    EXPECT_EQ(sim.parameterMessages[0].parameter, 34);
    EXPECT_EQ(sim.parameterMessages[0].value, -12);
    EXPECT_EQ(sim.parameterMessages[1].address3, 6);
    EXPECT_EQ(sim.parameterMessages[1].parameter, 37);
    EXPECT_EQ(sim.parameterMessages[1].value, 8);
    EXPECT_FALSE(program(3).UnsavedEdits);
    EXPECT_EQ(stepsOf(program(3).DAT_ARP).rows[0][1], -12);
    sim.transport().clearSent();
    sim.parameterMessages.clear();
    // A classic block hides the grid under a tall panel.
    ByteBuffer classic = stepBlock();
    classic.setByte(41, 0);
    sim.arpBlocks[3] = classic;
    reply();
    EXPECT_FALSE(grid().isVisible());
    EXPECT_EQ(panel().height(), 600);
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(ArpSteps, StepEditsBySlideStripDragAndWheelAreSentAndStored)
{
    // Note of step 2 (4): twenty pixels up gives 14.
    controltest::press(&grid(), at(2, SeqClass::kNote, 100));
    controltest::drag(&grid(), at(2, SeqClass::kNote, 90));
    controltest::drag(&grid(), at(2, SeqClass::kNote, 80));
    controltest::release(&grid(), at(2, SeqClass::kNote, 80));
    EXPECT_EQ(grid().value(SeqClass::kNote, 2), 14);
    ASSERT_EQ(sim.parameterMessages.size(), 2u);
    const auto m = sim.parameterMessages.back();
    EXPECT_EQ(m.channel, 3);
    EXPECT_EQ(m.msgClass, 1);
    EXPECT_EQ(m.address2, 6);
    EXPECT_EQ(m.address3, 2);
    EXPECT_EQ(m.parameter, 34);
    EXPECT_EQ(m.value, 14);
    EXPECT_EQ(stepsOf(program(3).DAT_ARP).rows[0][2], 14);
    EXPECT_EQ(stepsOf(sim.arpBlocks[3]).rows[0][2], 14);

    // The velocity strip sets 0 at once; no drag follows.
    sim.parameterMessages.clear();
    const int strip = int(grid().Tops[7] - 5);
    controltest::press(&grid(), QPoint(5 * 36 + 10, strip));
    controltest::drag(&grid(), QPoint(5 * 36 + 10, strip - 40));
    controltest::release(&grid(), QPoint(5 * 36 + 10, strip - 40));
    EXPECT_EQ(grid().value(SeqClass::kVel, 5), 0);
    ASSERT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(sim.parameterMessages[0].parameter, 35);
    EXPECT_EQ(stepsOf(sim.arpBlocks[3]).rows[1][5], 0);

    // Duration follows the distance from the column's left edge; past 100 pixels it stays 100.
    controltest::press(&grid(), at(1, SeqClass::kDur, 10));
    controltest::drag(&grid(), QPoint(36 + 30, int(grid().Tops[8] + 10)));
    EXPECT_EQ(grid().value(SeqClass::kDur, 1), 30);
    controltest::drag(&grid(), QPoint(36 + 150, int(grid().Tops[8] + 10)));
    controltest::release(&grid(), QPoint(36 + 150, int(grid().Tops[8] + 10)));
    EXPECT_EQ(grid().value(SeqClass::kDur, 1), 100);
    EXPECT_EQ(stepsOf(program(3).DAT_ARP).rows[2][1], 100);
    EXPECT_EQ(stepsOf(sim.arpBlocks[3]).rows[2][1], 100);

    // The wheel over a beat cell steps it by one (the bench's wheel step), and the value shown
    // is the one the instrument got.
    sim.parameterMessages.clear();
    controltest::hover(&grid(), at(6, SeqClass::kBeat, 10));
    controltest::wheel(&grid(), at(6, SeqClass::kBeat, 10), true);
    EXPECT_EQ(grid().value(SeqClass::kBeat, 6), 5);
    ASSERT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(sim.parameterMessages[0].parameter, 37);
    EXPECT_EQ(sim.parameterMessages[0].address3, 6);
    EXPECT_EQ(stepsOf(sim.arpBlocks[3]).rows[3][6], 5);
    // Right of the last step nothing changes.
    sim.parameterMessages.clear();
    controltest::press(&grid(), at(12, SeqClass::kNote, 100));
    controltest::drag(&grid(), at(12, SeqClass::kNote, 20));
    EXPECT_TRUE(sim.parameterMessages.empty());
}

// The window keeps no channel of its own: with the current channel changed elsewhere, a step edit
// goes out on the current channel and is stored in its buffer; the channel shown keeps its steps.
TEST_F(ArpSteps, AStepEditGoesToTheCurrentChannelOfTheMoment)
{
    program(5).DAT_ARP = stepBlock();
    sim.arpBlocks[5] = stepBlock();
    D::CUR_CHANNEL = 5;
    ASSERT_EQ(ArpEdit::instance().target(), 3);
    controltest::hover(&grid(), at(6, SeqClass::kBeat, 10));
    controltest::wheel(&grid(), at(6, SeqClass::kBeat, 10), true);
    ASSERT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(sim.parameterMessages[0].channel, 5);
    EXPECT_EQ(sim.parameterMessages[0].parameter, 37);
    EXPECT_EQ(stepsOf(program(5).DAT_ARP).rows[3][6], 5);
    EXPECT_EQ(stepsOf(sim.arpBlocks[5]).rows[3][6], 5);
    EXPECT_EQ(stepsOf(program(3).DAT_ARP).rows[3][6], 4);
    EXPECT_EQ(stepsOf(sim.arpBlocks[3]).rows[3][6], 4);
}

// A block being arranged keeps its step values to its own channel though the current channel
// changes during the filling's turns.
TEST_F(ArpSteps, ArrangingKeepsItsStepsToTheChannelArrangedWhenTheCurrentOneChanges)
{
    program(5).DAT_ARP = stepBlock();
    sim.arpBlocks[5] = stepBlock();
    ByteBuffer other = stepBlock();
    other.setByte(std::size_t(ArpBlock::stepOffset(ArpBlock::Beat, kSteps, 6)), 8);
    QTimer away;
    away.setInterval(0);
    QObject::connect(&away, &QTimer::timeout, [] { D::CUR_CHANNEL = 5; });
    platform::setYieldEnabled(true);
    away.start();
    ASSERT_TRUE(ArpEdit::instance().Arrange_Arp_Prg(other));
    away.stop();
    platform::setYieldEnabled(false);
    ASSERT_EQ(D::CUR_CHANNEL, 5) << "the channel never changed during the filling";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sim.parameterMessages.empty(); }));
    EXPECT_EQ(sim.parameterMessages.back().channel, 3);
    EXPECT_EQ(stepsOf(program(3).DAT_ARP).rows[3][6], 8);
    EXPECT_EQ(stepsOf(program(5).DAT_ARP).rows[3][6], 4);
    EXPECT_EQ(stepsOf(sim.arpBlocks[5]).rows[3][6], 4);
}

TEST_F(ArpSteps, TheScrollBarFollowsThePointerPlusHalfAThumb)
{
    // 22 columns of 48 steps: the thumb is 363 pixels wide, 16.5 pixels a step over 26 steps.
    SeqClass g;
    g.InitializeMe(1.0f, true, false, true);
    g.ResizeMe(22 * 36, 0);
    g.SetStepNum(48);
    ASSERT_EQ(g.width(), 792);
    ASSERT_EQ(g.get_ScrollThumbWidth(), 363);
    g.show();
    const int y = int(g.Tops[12] + 8);
    controltest::press(&g, QPoint(100, y));
    // Half of the odd thumb counts whole: (0 + 181.5) / 16.5 is step 11.
    controltest::drag(&g, QPoint(100, y));
    EXPECT_EQ(g.ScrollValue, 11);
    controltest::drag(&g, QPoint(100 + 33, y));
    EXPECT_EQ(g.ScrollValue, 13);
    controltest::drag(&g, QPoint(100 + 500, y));
    controltest::release(&g, QPoint(100 + 500, y));
    EXPECT_EQ(g.ScrollValue, 26);
    EXPECT_EQ(g.Step_Left, 26);
}

TEST_F(ArpSteps, DrawModeFromTheModeMenuSetsEveryStepItPasses)
{
    std::vector<std::pair<std::string, bool>> offered;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        offered.clear();
        for (const auto& c : root.children)
            offered.emplace_back(c.caption, c.checked);
        return 500;
    });
    ctl::click(*panel().ButMD, 20, 10);
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, bool>>{{"Slider", true}, {"Draw", false}}));
    EXPECT_TRUE(Arp_Module::SeqDrawSteps);
    ctl::click(*panel().ButMD, 20, 10);
    EXPECT_EQ(offered[1], std::make_pair(std::string("Draw"), true));

    // Pressed on step 0 (note 0), thirty pixels up across steps 0 to 3: each takes 15.
    controltest::press(&grid(), at(0, SeqClass::kNote, 150));
    for (Int s = 0; s < 4; ++s)
        controltest::drag(&grid(), at(s, SeqClass::kNote, 120));
    controltest::release(&grid(), at(3, SeqClass::kNote, 120));
    for (Int s = 0; s < 4; ++s) {
        EXPECT_EQ(grid().value(SeqClass::kNote, s), 15) << s;
        EXPECT_EQ(stepsOf(sim.arpBlocks[3]).rows[0][size_t(s)], 15) << s;
    }
    EXPECT_EQ(grid().value(SeqClass::kNote, 4), 8);
}

TEST_F(ArpSteps, StepCountAndModeAskForTheBlockAgainLater)
{
    testsupport::HostDriver driver(panel());
    QvrVirPRGCont& steps = *panel().control(10);
    ASSERT_TRUE(steps.Visible);
    driver.hover(steps, 200, 12);
    driver.wheel(steps, 200, 12, -1);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 3)[10], 9);
    EXPECT_EQ(grid().NumOfSteps, 9);
    EXPECT_EQ(ArpBlock::decode(program(3).DAT_ARP).steps->count, 9);
    EXPECT_EQ(requests(), 0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return requests() > 0; }, 30000));
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(300); // and no second one follows
    EXPECT_EQ(requests(), 1);

    // A click on "Mode", whatever its menu gives, asks once more.
    sim.transport().clearSent();
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return std::nullopt; });
    driver.click(*panel().control(9), 70, 12);
    EXPECT_EQ(requests(), 0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return requests() > 0; }, 30000));
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(300); // and no second one follows
    EXPECT_EQ(requests(), 1);
    // The wheel over "Mode" is taken and changes nothing.
    sim.transport().clearSent();
    driver.hover(*panel().control(9), 70, 12);
    driver.wheel(*panel().control(9), 70, 12, 1);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 3)[9], 1);
    EXPECT_TRUE(sim.transport().sent().empty());
}

// "Mode" from step sequencer to classic and back, and "Number Steps" up and down: after each the
// edit buffer's block and the instrument's are at the length their mode and step count give, so
// a whole send carries the block, and the instrument's answer to the request that follows is
// taken with nothing said.
TEST_F(ArpSteps, ModeAndStepCountLeaveTheBlockAtItsWholeLengthHereAndOnTheInstrument)
{
    program(3).CopyFrom_Obj(programtest::makeProgram(1)); // a program whole sends can carry
    reply();
    ASSERT_EQ(program(3).DAT_ARP, sim.arpBlocks[3]);
    connectInput();
    testsupport::HostDriver driver(panel());
    Int mode = 0;
    PopupMenu::setChooser([&](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return mode; });
    auto chooseMode = [&](Int m) {
        mode = m;
        driver.click(*panel().control(9), 70, 12);
    };
    auto stepCount = [&](int delta) {
        QvrVirPRGCont& steps = *panel().control(10);
        EXPECT_TRUE(steps.Visible);
        driver.hover(steps, 200, 12);
        driver.wheel(steps, 200, 12, delta);
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        Int length;
    };
    const Case cases[] = {
        {"classic", [&] { chooseMode(0); }, 74},
        {"step sequencer again", [&] { chooseMode(1); }, ArpBlock::stepBlockSize(kSteps)},
        {"one step more", [&] { stepCount(-1); }, ArpBlock::stepBlockSize(kSteps + 1)},
        {"two steps fewer", [&] { stepCount(1); stepCount(1); }, ArpBlock::stepBlockSize(kSteps - 1)},
        {"classic again", [&] { chooseMode(0); }, 74},
    };
    for (const Case& c : cases) {
        sim.transport().clearSent();
        c.act();
        const ByteBuffer mine = program(3).DAT_ARP;
        EXPECT_EQ(Int(mine.size()), c.length) << c.what;
        EXPECT_EQ(Int(mine.size()), ArpBlock::wholeSize(mine)) << c.what;
        EXPECT_EQ(sim.arpBlocks[3], mine) << c.what << ": the instrument holds what the editor holds";
        ObjProgramClass stored;
        stored.Convert(program(3));
        EXPECT_EQ(stored.GET_ARP(), mine) << c.what << ": a whole send carries the block";
        // The request that follows the change is answered and taken, with nothing said.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return requests() > 0; }, 30000)) << c.what;
        ASSERT_TRUE(testsupport::settle()) << c.what;
        EXPECT_FALSE(platform::noticeOpen()) << c.what << ": " << platform::noticeText();
        EXPECT_EQ(program(3).DAT_ARP, sim.arpBlocks[3]) << c.what;
    }
}

// A step added by "Number Steps" holds zeros here and on the instrument; the grid shows it within
// its ranges at once, so neither the instrument's answer to the request that follows nor a later
// showing of the program (the one after a write) finds it changed: nothing is sent for it and the
// program is not marked edited again.
TEST_F(ArpSteps, AStepAddedByTheStepCountIsShownAsHeldAndSentByNoLaterShowing)
{
    program(3).CopyFrom_Obj(programtest::makeProgram(1));
    reply();
    connectInput();
    testsupport::HostDriver driver(panel());
    QvrVirPRGCont& steps = *panel().control(10);
    driver.hover(steps, 200, 12);
    driver.wheel(steps, 200, 12, -1);
    ASSERT_EQ(stepsOf(program(3).DAT_ARP).count, kSteps + 1);
    EXPECT_EQ(grid().value(SeqClass::kBeat, kSteps), grid().Min[SeqClass::kBeat]);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return requests() > 0; }, 30000));
    ASSERT_TRUE(testsupport::settle());
    auto stepMessages = [&] {
        return std::count_if(sim.parameterMessages.begin(), sim.parameterMessages.end(),
                             [](const auto& m) { return m.parameter >= 34 && m.parameter <= 37; });
    };
    EXPECT_EQ(stepMessages(), 0) << "the answer to the request changed the added step";
    program(3).UnsavedEdits = false; // as a write leaves it
    sim.parameterMessages.clear();
    ArpEdit::instance().Arrange_Arp_Prg(program(3).DAT_ARP);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(stepMessages(), 0);
    EXPECT_FALSE(program(3).UnsavedEdits);
}

TEST_F(ArpSteps, OnlyAPressTheStepCountTookAsksAgainOnItsRelease)
{
    testsupport::HostDriver driver(panel());
    QvrVirPRGCont& steps = *panel().control(10);
    ASSERT_TRUE(steps.Visible);
    struct Case {
        const char* where;
        int x;
        bool asks;
    };
    const Case cases[] = {
        {"on its caption, left of the slider", 5, false},
        {"on the slider", int(steps.KnLeft) + 40, true},
    };
    for (const Case& k : cases) {
        panel().TimerReqArp.stop();
        driver.press(steps, k.x, 12);
        driver.release(steps, k.x, 12);
        EXPECT_EQ(panel().TimerReqArp.isActive(), k.asks) << k.where;
    }
}

TEST_F(ArpSteps, TheKeyZoneBarSendsTheZoneWhileItsHandleMoves)
{
    ZoneKeyClass& bar = *panel().ParKZ;
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.mValueL, 36);
    EXPECT_EQ(bar.mValueR, 96);
    controltest::press(&bar, QPoint(10, 8));
    controltest::drag(&bar, QPoint(13, 8));
    controltest::drag(&bar, QPoint(16, 8));
    controltest::release(&bar, QPoint(16, 8));
    ASSERT_EQ(sim.parameterMessages.size(), 2u);
    EXPECT_EQ(sim.parameterMessages[0].parameter, 0);
    EXPECT_EQ(sim.parameterMessages[0].value, 39);
    EXPECT_EQ(sim.parameterMessages[1].value, 42);
    EXPECT_EQ(program(3).DAT_ARP.byte(4), 42);
    EXPECT_EQ(sim.arpBlocks[3].byte(4), 42);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 3)[6], 42);
}

TEST_F(ArpSteps, ReceiveAsksAtOnce)
{
    ctl::click(*panel().ButRQ, 20, 10);
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(panel().ButCOPY->isVisible());
}

TEST_F(ArpSteps, TheButtonsCarryTheirHelpTextsAndThePresetDisplayNone)
{
    const std::pair<QWidget*, const char*> expected[] = {
        {panel().ButWRITE, "Save ARP settings"},
        {panel().ButCOPY, "Copy Arp from other Programs"},
        {panel().ButMD, "Select Sequencer Step change mode"},
        {panel().ButRQ, "Receive current Arp settings"},
        {panel().aLCD, ""},
    };
    for (const auto& [widget, text] : expected)
        EXPECT_EQ(widget->toolTip(), QString::fromLatin1(text));
}

TEST_F(ArpSteps, TheNoteCatchWindowSetsBothEndsOfTheKeyZone)
{
    ZoneKeyClass& bar = *panel().ParKZ;
    controltest::click(&bar, QPoint(150, 8));
    NoteCatch* nc = NoteCatch::existing();
    ASSERT_NE(nc, nullptr);
    EXPECT_EQ(nc->TypeX, "P432");
    EXPECT_EQ(nc->Lindex, 3);
    EXPECT_EQ(nc->ValueL, 36);
    EXPECT_EQ(nc->ValueH, 96);
    nc->ValueL = 48;
    nc->ValueH = 72;
    nc->CloseMe();
    nc->close();
    QApplication::processEvents();
    const auto& v = Arp_Module::values(Arp_Module::kProgram, 3);
    EXPECT_EQ(v[6], 48);
    EXPECT_EQ(v[5], 72);
    EXPECT_EQ(bar.mValueL, 48);
    EXPECT_EQ(bar.mValueR, 72);
    ASSERT_EQ(sim.parameterMessages.size(), 2u);
    EXPECT_EQ(sim.parameterMessages[0].parameter, 0);
    EXPECT_EQ(sim.parameterMessages[1].parameter, 1);
    EXPECT_EQ(program(3).DAT_ARP.byte(4), 48);
    EXPECT_EQ(sim.arpBlocks[3].byte(5), 72);
}

TEST_F(ArpSteps, TheArrowKeysStepThePanelControlAndOtherKeysPlayNotes)
{
    ArpEdit& w = ArpEdit::instance();
    std::vector<std::string> played;
    Win_Manage_Module::PlayNoteON = [&](const std::string& k) { played.push_back(k); };

    // Over "Tempo" (120 bpm) the Up arrow raises it by one: sent, stored, on the instrument.
    testsupport::HostDriver driver(panel());
    QvrVirPRGCont& tempo = *panel().control(17);
    ASSERT_TRUE(tempo.Visible);
    driver.hover(tempo, 200, 12);
    ctl::key(w, Qt::Key_Up);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 3)[17], 121);
    ASSERT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(sim.parameterMessages[0].channel, 3);
    EXPECT_EQ(sim.parameterMessages[0].parameter, 24);
    EXPECT_EQ(sim.parameterMessages[0].value, 121);
    EXPECT_EQ(ArpBlock::decode(program(3).DAT_ARP).values[17], 121);
    EXPECT_EQ(ArpBlock::decode(sim.arpBlocks[3]).values[17], 121);

    // The grid's cells take no keys: over the note of step 4 (8) the arrows leave it as it is.
    sim.parameterMessages.clear();
    controltest::hover(&grid(), at(4, SeqClass::kNote, 100));
    ctl::key(w, Qt::Key_Up);
    ctl::key(w, Qt::Key_Down);
    grid().setFocus();
    ctl::key(grid(), Qt::Key_Up);
    EXPECT_EQ(grid().value(SeqClass::kNote, 4), 8);
    for (const auto& m : sim.parameterMessages)
        EXPECT_NE(m.parameter, 34) << "no step was sent";
    EXPECT_EQ(stepsOf(program(3).DAT_ARP).rows[0][4], 8);

    // A letter plays a test note and sends no parameter, whichever part has the focus.
    sim.parameterMessages.clear();
    ctl::key(w, Qt::Key_A, QStringLiteral("a"));
    ctl::key(panel(), Qt::Key_S, QStringLiteral("s"));
    EXPECT_EQ(played, (std::vector<std::string>{"a", "s"}));
    EXPECT_TRUE(sim.parameterMessages.empty());
    Win_Manage_Module::PlayNoteON = nullptr;
}

TEST_F(ArpSteps, LimitOptionStaysInSightAboveTheGridAndGoesBackInClassic)
{
    // In the step mode the panel is 122 high: "Limit Option" sits beside "Latch", clear of
    // every other control, and a click there opens its menu.
    QvrVirPRGCont& limit = *panel().control(8);
    ASSERT_TRUE(limit.Visible);
    EXPECT_EQ(limit.Left, 236);
    EXPECT_EQ(limit.Top, 62);
    EXPECT_LE(limit.Top + limit.Height, panel().height());
    const QRect at(int(limit.Left), int(limit.Top), int(limit.width), int(limit.Height));
    for (Int n = 1; n <= 23; ++n) {
        QvrVirPRGCont* c = panel().control(n);
        if (n != 8 && c && c->Visible)
            EXPECT_FALSE(at.intersects(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)))) << n;
    }
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 2; });
    testsupport::HostDriver(panel()).click(limit, 150, 12);
    ASSERT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(sim.parameterMessages[0].parameter, 16);
    EXPECT_EQ(sim.parameterMessages[0].value, 2);
    EXPECT_EQ(ArpBlock::decode(sim.arpBlocks[3]).values[8], 2);

    // A classic block puts it back under "Fraction" in the second column.
    ByteBuffer classic = stepBlock();
    classic.setByte(41, 0);
    sim.arpBlocks[3] = classic;
    reply();
    EXPECT_TRUE(limit.Visible);
    EXPECT_EQ(limit.Left, 460);
    EXPECT_EQ(limit.Top, 118);
}

// The key catch opened on channel 4's arpeggiator, the window then moved on to channel 6 (the
// current channel): OK gives the range to the current channel's program, which the window shows.
TEST_F(ArpSteps, AKeyRangeCaughtGoesToTheProgramOnTheCurrentChannel)
{
    ZoneKeyClass& bar = *panel().ParKZ;
    controltest::click(&bar, QPoint(150, 8));
    QPointer<NoteCatch> nc = NoteCatch::existing();
    ASSERT_NE(nc, nullptr);
    ASSERT_EQ(nc->Lindex, 3);
    ByteBuffer other = stepBlock();
    other.setByte(4, 40);
    other.setByte(5, 90);
    program(5).DAT_ARP = other;
    sim.arpBlocks[5] = other;
    D::CUR_CHANNEL = 5;
    ArpEdit::instance().Event_Activate();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(ArpEdit::instance().target(), 5);
    ASSERT_EQ(bar.mValueL, 40);
    sim.parameterMessages.clear();
    nc->SetValue(72);
    nc->SetValue(48);
    ASSERT_FALSE(nc.isNull());
    ctl::click(*nc->ButOK, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 5)[6], 48);
    EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, 5)[5], 72);
    EXPECT_EQ(program(5).DAT_ARP.byte(4), 48);
    EXPECT_EQ(program(5).DAT_ARP.byte(5), 72);
    ASSERT_EQ(sim.parameterMessages.size(), 2u);
    EXPECT_EQ(sim.parameterMessages[0].channel, 5);
    EXPECT_EQ(sim.parameterMessages[1].channel, 5);
    EXPECT_EQ(sim.arpBlocks[5].byte(4), 48);
    EXPECT_EQ(sim.arpBlocks[5].byte(5), 72);
    EXPECT_EQ(bar.mValueL, 48);
    EXPECT_EQ(bar.mValueR, 72);
    EXPECT_EQ(program(3).DAT_ARP.byte(4), 36) << "the channel the catch was opened on keeps its range";
}

// Arranging a block gives the event loop a turn after every value it puts in the grid: four rows
// of eight steps.
TEST_F(ArpSteps, ArrangingABlockGivesATurnAfterEveryStepValue)
{
    const int turns = testsupport::turnsDuring([] { ASSERT_TRUE(ArpEdit::instance().Arrange_Arp_Prg(stepBlock())); });
    EXPECT_GE(turns, 4 * kSteps);
    EXPECT_EQ(grid().value(SeqClass::kNote, 3), 6);
    EXPECT_TRUE(sim.transport().sent().empty());
}

// An activation asks for the current channel's block, and for nothing while NoDump is set.
TEST_F(ArpSteps, AnActivationAsksForTheBlockUnlessNoDumpIsSet)
{
    ArpEdit& w = ArpEdit::instance();
    w.Event_Activate();
    EXPECT_EQ(requests(), 1);
    sim.transport().clearSent();
    w.NoDump = true;
    w.Event_Activate();
    EXPECT_EQ(requests(), 0);
    w.NoDump = false;
}

// The value menu: an item per value that has a text, a turn of the event loop after each, the
// value chosen or 999 for none.
TEST_F(ArpSteps, TheValueMenuHasAnItemPerValueWithATurnAfterEach)
{
    std::size_t items = 0;
    std::optional<int64_t> answer = 17;
    PopupMenu::setChooser([&](const MenuTree::Node& menu, int64_t, int64_t) -> std::optional<int64_t> {
        items = menu.children.size();
        return answer;
    });
    int64_t r = 0;
    const int turns = testsupport::turnsDuring([&] { r = Arp_Module::PopMenuArpPar(33, 1, 384, 0, 0); });
    EXPECT_EQ(items, 384u);
    EXPECT_GE(turns, 384);
    EXPECT_EQ(r, 17);
    answer.reset();
    EXPECT_EQ(Arp_Module::PopMenuArpPar(9, -1, 1, 0, 0), 999);
    EXPECT_EQ(items, 3u);
}

// Updating the grid from a block reads nothing of it: a turn of the event loop for each step,
// then the step count applied again.
TEST_F(ArpSteps, UpdatingTheGridGivesATurnForEachStepAndAppliesTheStepCountAgain)
{
    SeqClass& g = grid();
    g.SetStepNum(40);
    const Int vel = g.value(SeqClass::kVel, 7);
    std::vector<Int> counts;
    auto saved = g.Changed_StepNum;
    g.Changed_StepNum = [&](Int n) { counts.push_back(n); };
    const int turns = testsupport::turnsDuring([&] { g.UpdateMe(platform::ByteBuffer(64)); });
    g.Changed_StepNum = saved;
    EXPECT_GE(turns, 10) << "a turn for each of the 40 steps";
    EXPECT_EQ(counts, std::vector<Int>{40});
    EXPECT_EQ(g.NumOfSteps, 40);
    EXPECT_EQ(g.value(SeqClass::kVel, 7), vel);
}

// Laying the grid out afresh clears every step's values, with a turn of the event loop after
// each step.
TEST_F(ArpSteps, LayingTheGridOutClearsEveryStepWithATurnAfterEach)
{
    SeqClass& g = grid();
    ASSERT_EQ(g.value(SeqClass::kVel, 7), 100);
    const int turns = testsupport::turnsDuring([&] { g.InitializeMe(1.0f, true, false, true); });
    for (Int s = 0; s < 64; ++s) {
        ASSERT_EQ(g.value(SeqClass::kNote, s), 0) << s;
        ASSERT_EQ(g.value(SeqClass::kVel, s), 0) << s;
        ASSERT_EQ(g.value(SeqClass::kDur, s), 0) << s;
        ASSERT_EQ(g.value(SeqClass::kBeat, s), 0) << s;
    }
    EXPECT_GE(turns, 16) << "a turn after each of the 64 steps";
}
