// On line with the whole editor and the simulated instrument, as a musician goes: the CC step
// sequencer's preset written from its window, checked in the instrument's own store byte for
// byte against what was edited there; the parameter monitor opened in the middle of editing,
// its rows checked against the messages the instrument took; the arpeggiator window's wheel
// edit in the instrument's arpeggiator with the value shown, and in the preset written after it.
#include "controls/Button_Class.h"
#include "controls/CCSeqWidgets.h"
#include "controls/ControlEvents.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/ccseq/ccsWin.h"
#include "controls/LCDClass.h"
#include "editors/debug/DebugWindows.h"
#include "editors/debug/Debug_SR.h"
#include "editors/shell/Openers.h"
#include "editors/write/WritePresets.h"
#include "midi/InstrumentPresence.h"
#include "midi/PendingWrite.h"
#include "model/EditBufferTestImages.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace D = Declaration_Module;

namespace {

constexpr int kChannel = 2;

using testsupport::clickButton;

using ctl::typeInto;


// The program's CC sequencer window of kChannel in program mode, open once the instrument's
// 12-step sequencer has come into the edit buffer; nullptr when it did not.
ccsWin* openSequencer(testsupport::SimulatedInstrument& sim)
{
    D::CUR_CHANNEL = kChannel;
    Win_Manage_Module::Mtn_Mode = 0;
    sim.ccsPrograms[kChannel] = testsupport::ccsBlock(12);
    if (!TMAIN_Module::open("program-cc-seq"))
        return nullptr;
    ccsWin* w = ccsWin::existing();
    if (!w)
        return nullptr;
    w->Event_Activate();
    auto& data = *Program_Banks_Module::MtnEDIT[kChannel]().CC_S;
    return testsupport::pumpUntil([&] { return data.get_StepNo() == 12; }) ? w : nullptr;
}

// Lane 0's step dragged from the bottom of the lane to height toY, as a musician's mouse does.
void dragStep(ccsWin& w, int step, int toY)
{
    ctl::press(*w.lane(0), 28 * step + 10, 100);
    ctl::drag(*w.lane(0), 28 * step + 10, toY);
    ctl::release(*w.lane(0), 28 * step + 10, toY);
}

} // namespace

TEST(OnLineWalk, ASequencerEditedInItsWindowIsWhatTheInstrumentStoresAsItsPreset)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    ccsWin* w = openSequencer(sim);
    ASSERT_NE(w, nullptr) << "the sequencer window did not open on the instrument's sequencer";
    auto& data = *Program_Banks_Module::MtnEDIT[kChannel]().CC_S;

    // Step 3 of lane 0 dragged to the top: the instrument's sequencer takes it.
    dragStep(*w, 3, 5);
    const std::size_t step3 = 52 + 44 + 4 * 3 + 3;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.ccsPrograms[kChannel].byte(step3) == 127; }));
    const platform::ByteBuffer edited = data.Data.mid(0, std::size_t(CCS_Class::blockSize(12)));
    ASSERT_EQ(edited, sim.ccsPrograms[kChannel]);

    // Write, under 4100 as "Riser": the instrument stores its own sequencer under that ID.
    ASSERT_FALSE(D::MtnOBJ->ObjectOf(174, 4100).OK());
    testsupport::WhileOpen<WriteCCS> dialog([&](WriteCCS& d) {
        typeInto(*d.EFT, "4100");
        typeInto(*d.NameText, "Riser");
        clickButton(*d.WriteB);
    });
    ctl::click(*w->writeButton(), 10, 10);
    ASSERT_TRUE(dialog.ran());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->ObjectOf(174, 4100).OK(); }))
        << "the instrument never confirmed the preset";
    ASSERT_TRUE((sim.transferObjects.count({174, 4100})));
    const auto& stored = sim.transferObjects[{174, 4100}];
    EXPECT_EQ(stored.name, "Riser" + std::string(15, ' ')) << "the instrument holds its names padded with blanks";
    EXPECT_EQ(stored.data, edited) << "the instrument stored something other than the edited sequencer";
    // The editor's store holds what the instrument stored.
    EXPECT_EQ(D::MtnOBJ->ObjectOf(174, 4100).DATA.mid(20, edited.size()), edited);
    EXPECT_FALSE(PendingWrite::waiting());
    // The window's name box names the preset as written.
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(w->presetDisplay()->Caption[0], "Riser");
    w->close();
    QApplication::processEvents();
    testsupport::resetEditorState();
}

TEST(OnLineWalk, TheParameterMonitorOpenedMidEditListsWhatTheInstrumentTook)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    ccsWin* w = openSequencer(sim);
    ASSERT_NE(w, nullptr) << "the sequencer window did not open on the instrument's sequencer";
    auto& data = *Program_Banks_Module::MtnEDIT[kChannel]().CC_S;
    const std::size_t step3 = 52 + 44 + 4 * 3 + 3, step4 = step3 + 4;
    // An edit before the monitor opens: the instrument now holds that step's address.
    dragStep(*w, 3, 5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.ccsPrograms[kChannel].byte(step3) == 127; }));

    ASSERT_TRUE(DebugWindows::open("DebugDebugWindow"));
    Debug_SR& monitor = Debug_SR::instance();
    ASSERT_TRUE(monitor.isVisible());
    const std::size_t from = sim.parameterMessages.size();
    // The same step again (its address is not sent again), then the next step.
    dragStep(*w, 3, 60);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.ccsPrograms[kChannel].byte(step3) != 127; }));
    dragStep(*w, 4, 5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.ccsPrograms[kChannel].byte(step4) == 127; }));
    ASSERT_GT(sim.parameterMessages.size(), from);
    ASSERT_EQ(std::size_t(monitor.ListNRPN->rowCount()), sim.parameterMessages.size() - from);
    for (std::size_t i = from; i < sim.parameterMessages.size(); ++i) {
        const auto& p = sim.parameterMessages[i];
        const int v = p.value + 8192;
        const std::vector<int> took{p.channel, p.msgClass, p.address1, p.address2, p.address3, p.parameter, v / 128, v % 128};
        std::vector<int> shown;
        for (int c = 0; c < 8; ++c)
            shown.push_back(monitor.ListNRPN->item(int(i - from), c)->text().toInt());
        EXPECT_EQ(shown, took) << "monitor row " << (i - from);
    }
    monitor.close();
    w->close();
    QApplication::processEvents();
    testsupport::resetEditorState();
}

TEST(OnLineWalk, AnArpeggiatorSettingTurnedInItsWindowIsTheInstrumentsWithTheValueShownAndItsPresetStoresIt)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    D::CUR_CHANNEL = kChannel;
    Win_Manage_Module::Mtn_Mode = 0;
    sim.arpBlocks[kChannel] = editbuftest::classicArpBlock();
    ArpEdit::open(Arp_Module::kProgram);
    ArpEdit& w = ArpEdit::instance();
    w.Event_Activate();
    auto& edit = Program_Banks_Module::MtnEDIT[kChannel]();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return edit.DAT_ARP == sim.arpBlocks[kChannel]; }))
        << "the instrument's arpeggiator never arrived";
    // Every answer the opening asked for taken, so none comes after the edit.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
    auto shown = [&](int64_t p) { return Arp_Module::values(Arp_Module::kProgram, kChannel)[std::size_t(p)]; };
    ASSERT_EQ(shown(1), 16);
    // Beats three steps up with the wheel.
    testsupport::HostDriver(*w.ArpX()).wheel(*w.control(1), 200, 12, -3);
    ASSERT_NE(shown(1), 16);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ArpBlock::decode(sim.arpBlocks[kChannel]).values[1] == shown(1); }))
        << "the instrument's arpeggiator never took the value shown";
    EXPECT_EQ(edit.DAT_ARP, sim.arpBlocks[kChannel]);
    // Written as a preset (the window shows no Write of its own; its write dialog is opened as
    // its hidden button would): the instrument stores the arpeggiator it holds, the edit in it.
    testsupport::WhileOpen<WriteARP> dialog([&](WriteARP& d) {
        typeInto(*d.EFT, "4100");
        typeInto(*d.NameText, "Sixteenths");
        clickButton(*d.WriteB);
    });
    WriteARP::instance().ShowWrite(WriteARP::kArpPreset, "Arp");
    ASSERT_TRUE(dialog.ran());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->ObjectOf(168, 4100).OK(); }))
        << "the instrument never confirmed the preset";
    EXPECT_EQ((sim.transferObjects[{168, 4100}].data), edit.DAT_ARP);
    EXPECT_EQ(D::MtnOBJ->ObjectOf(168, 4100).DATA.mid(20, edit.DAT_ARP.size()), edit.DAT_ARP);
    w.close();
    QApplication::processEvents();
    testsupport::resetEditorState();
}

// The instrument unplugged while the sequencer and the arpeggiator are edited in their windows
// (the edits go nowhere): once it answers again, it holds the edited sequencer and arpeggiator.
TEST(OnLineWalk, SequencerAndArpeggiatorEditsMadeWhileTheInstrumentWasGoneReachItWhenItIsBack)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    ccsWin* seq = openSequencer(sim);
    ASSERT_NE(seq, nullptr) << "the sequencer window did not open on the instrument's sequencer";
    auto& edit = Program_Banks_Module::MtnEDIT[kChannel]();
    platform::ByteBuffer block(std::size_t(ArpBlock::stepBlockSize(0))); // a classic block, whole
    block.setByte(4, 36);
    block.setByte(5, 96);
    block.setUInt16(12, 16);
    block.setByte(15, 50);
    sim.arpBlocks[kChannel] = block;
    ArpEdit::open(Arp_Module::kProgram);
    ArpEdit& arp = ArpEdit::instance();
    arp.Event_Activate();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return edit.DAT_ARP == sim.arpBlocks[kChannel]; }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());

    // Unplugged: nothing the editor sends arrives.
    sim.transport().setFailSends(true);
    InstrumentPresence::portsGone("the test's ports", false);
    ASSERT_TRUE(InstrumentPresence::offLine());
    dragStep(*seq, 3, 5);
    const std::size_t step3 = 52 + 44 + 4 * 3 + 3;
    auto& data = *edit.CC_S;
    ASSERT_EQ(data.Data.byte(step3), 127);
    ASSERT_NE(sim.ccsPrograms[kChannel].byte(step3), 127);
    auto shown = [&](int64_t p) { return Arp_Module::values(Arp_Module::kProgram, kChannel)[std::size_t(p)]; };
    testsupport::HostDriver(*arp.ArpX()).wheel(*arp.control(1), 200, 12, -3);
    ASSERT_NE(shown(1), 16);
    ASSERT_EQ(ArpBlock::decode(sim.arpBlocks[kChannel]).values[1], 16);
    ASSERT_TRUE(edit.UnsavedEdits);

    // Plugged in again and identified.
    sim.transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return sim.ccsPrograms[kChannel].byte(step3) == 127 && ArpBlock::decode(sim.arpBlocks[kChannel]).values[1] == shown(1);
    })) << "the sequencer and arpeggiator edits made while the instrument was gone did not reach it";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(data.Data.mid(0, std::size_t(CCS_Class::blockSize(12))), sim.ccsPrograms[kChannel]);
    EXPECT_EQ(edit.DAT_ARP, sim.arpBlocks[kChannel]);
    EXPECT_TRUE(edit.UnsavedEdits);
    arp.close();
    seq->close();
    QApplication::processEvents();
    testsupport::resetEditorState();
}
