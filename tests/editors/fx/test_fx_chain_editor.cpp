// The FX chain editor on a chain the simulated instrument holds, driven with real mouse and
// wheel events: the rack lays itself out, a knob goes out as a parameter message, the bypass LED
// switches the box, the box menu inserts, moves and removes boxes, and closing asks about
// unwritten changes. After each step the instrument's chain equals the editor's once read back.
#include "midi/DumpReq_Module.h"
#include "midi/MidiWindows.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Exceptions.h"
#include "FXChainBench.h"

#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/LscrollClass.h"
#include "editors/fx/FXBContainer.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FX_menu_Menus.h"
#include "editors/write/WriteFX.h"
#include "editors/fx/FXMODCon.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/New_FXModuleMods.h"
#include "editors/fx/FXMore.h"
#include "editors/fx/FXWinAccess.h"
#include "controls/ValuePopups.h"
#include "controls/QvrVirCan.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/select/FXSelect.h"
#include "editors/select/FXSelectPstID.h"
#include "app/SelectorWiring.h"
#include "controls/QvrGridControl.h"
#include "model/FXPresetNames.h"
#include <QLabel>
#include "midi/ObjectModule.h"
#include "editors/fx/WinCopyFXBox.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "controls/FxbButtonClass.h"
#include "support/HostDriver.h"
#include "support/CopyFXBoxClicks.h"
#include "support/WhileOpen.h"
#include "tables/FXChainMenuTrees.h"
#include "../../controls/ControlEvents.h"

#include "editors/fx/RecFX.h"
#include "platform/Notice.h"
#include "support/DumpRequests.h"
#include "midi/InstrumentPresence.h"
#include "model/ObjFXChainClass.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using namespace fxbench;

namespace {

class ChainEditor : public Bench {
protected:
    // The instrument's chain (base and boxes) equals the editor's copy.
    void expectSameChain()
    {
        auto& c = onInstrument();
        ASSERT_EQ(inEditor().NoOfBoxes(), c.base.byte(351));
        for (std::size_t i = 0; i < 384; ++i)
            ASSERT_EQ(inEditor().DAT_C.byte(i), c.base.byte(i)) << "base byte " << i;
        for (int k = 0; k < c.base.byte(351); ++k) {
            const platform::ByteBuffer& mine = inEditor().DAT_X[std::size_t(k)];
            ASSERT_GE(mine.size(), c.boxes[k].size());
            for (std::size_t i = 0; i < c.boxes[k].size(); ++i)
                ASSERT_EQ(mine.byte(i), c.boxes[k].byte(i)) << "box " << k << " byte " << i;
        }
    }
    // Answers the next menu with the entry of that tag.
    void chooseNext(Int tag)
    {
        PopupMenu::setChooser([tag](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return tag; });
    }
    // The editor's requests have gone out and their answers have been taken: nothing waits on
    // the loopback, no chain request or receive is pending and no deferred work is armed.
    bool answersTaken()
    {
        const auto quiet = [&] {
            return sim.transport().pending() == 0 && !New_FXModule::chainRequestPending() && !New_FXModule::RecFX_ON;
        };
        return testsupport::pumpUntil(quiet) && testsupport::settle() && quiet();
    }
    void clickEdit(FXWin& w, int box)
    {
        Button_Class* edit = w.FXRack[std::size_t(box)]->ButC[1];
        ctl::click(*edit, 10, 8);
        settle();
    }
    // Chain 3 open in the editor, with the knob of the second box's fifth parameter.
    struct BoxKnob {
        FXWin& w;
        FXRackCon& rack;
        QvrVirPRGCont& knob;
    };
    BoxKnob openOnABoxKnob()
    {
        instrumentChain(3);
        FXWin& w = openEditor(3);
        return {w, *w.FXRack[1], *New_FXModule::QVRFXR(1, 4)};
    }
};

} // namespace

TEST_F(ChainEditor, OpeningLaysOutTheChainTheInstrumentHolds)
{
    instrumentChain(6);
    FXWin& w = openEditor(6);
    EXPECT_EQ(D::FXWin_Win, 1);
    EXPECT_EQ(countCommands(0x12), 1);
    EXPECT_EQ(w.LCD->Caption[0], "Big Hall");
    // Five boxes at a pitch of 103, the sixth parked above the rack, out of view; its box's data
    // made its panel visible all the same. The scroll bar shows for six.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(w.FXRack[std::size_t(i)]->isVisible()) << i;
        EXPECT_EQ(w.FXRack[std::size_t(i)]->y(), 103 * i);
    }
    EXPECT_TRUE(w.FXRack[5]->isVisible());
    EXPECT_LT(w.FXRack[5]->y() + w.FXRack[5]->height(), 0);
    EXPECT_TRUE(w.ScrollMe->isVisible());
    // The window's rack list holds the rack's slots in slot order, each on its own box.
    EXPECT_EQ(w.FXRack[8], w.FXBC->FXRack08());
    EXPECT_EQ(w.FXBC->FXRack08()->BoxNumber, 8);
    EXPECT_EQ(w.FXBC->pos(), QPoint(4, 68));
    EXPECT_EQ(w.FXBC->width(), 1000);
    // Each box shows its preset and algorithm, and its values.
    const std::string cat = FXALGModule::FX_Alg_Obj->algCategory(alg);
    char number[8];
    std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(alg));
    EXPECT_EQ(w.FXRack[2]->LCD->Caption[1], cat + " " + number + " " + FXALGModule::FX_Alg_Obj->algName(alg));
    EXPECT_EQ(w.FXRack[2]->LCD->Caption[0], "3  " + D::MtnOBJ->FX_Box[3].Name());
    EXPECT_FALSE(D::MtnOBJ->FX_Box[3].Name().empty());
    EXPECT_EQ(New_FXModule::QVR_FXR[2][3], valueOf(2, 3));
    EXPECT_TRUE(New_FXModule::QVRFXR(2, 3)->Visible);
    EXPECT_EQ(New_FXModule::QVRFXR(2, 3)->mValue, valueOf(2, 3));
    EXPECT_EQ(FX_Module::ChainMapCaption[4], cat);
    expectSameChain();
    // The chain map jumps the rack to a box.
    ctl::click(*w.ChainMap, 5 * 60 + 40, 15);
    EXPECT_EQ(w.mTopone, 5);
    EXPECT_TRUE(w.FXRack[5]->isVisible());
    EXPECT_EQ(w.FXRack[5]->y(), 0);
    EXPECT_FALSE(w.FXRack[0]->isVisible());
    // Past the last box nothing shows; before the first there is no box.
    w.ManageBoxes(16);
    EXPECT_EQ(w.mTopone, 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(w.FXRack[std::size_t(i)]->isVisible()) << i;
    EXPECT_THROW(w.ManageBoxes(-1), platform::OutOfBoundsException);
    w.ManageBoxes(5);
    // A press on the window's ground takes the keyboard focus.
    w.FXRack[5]->ButC[2]->setFocus();
    ctl::click(w, 600, 600);
    EXPECT_EQ(w.focusWidget(), &w);
    // "More" opens the extra window of that box as a window of the editor.
    ctl::click(*w.FXRack[5]->ButC[2], 10, 8);
    ASSERT_TRUE(FXMore::existing());
    EXPECT_EQ(D::FXMore_Win, 1);
    EXPECT_EQ(FXMore::existing()->parentWidget(), &w);
    EXPECT_EQ(FXMore::existing()->FXRack->BoxNumber, 5);
    EXPECT_TRUE(FXMore::existing()->isWindow());
    // In front, it is the window the value pop-ups come back to, and the next parameter
    // message carries its whole address.
    NRPN_Module::NRPN_1 = 5;
    FXMore::existing()->Event_Activate();
    EXPECT_EQ(controls::Cur_Form(), FXMore::existing());
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    w.close();
    EXPECT_EQ(D::FXMore_Win, 0);
}

// A stored chain's box shown on the editor: the open editor's rack of that box lays itself out
// for the box's algorithm; a closed editor is neither laid out nor made.
TEST_F(ChainEditor, AStoredChainsBoxLaysOutTheRackOfTheOpenEditor)
{
    const FX_Alg_Class& catalogue = *FXALGModule::FX_Alg_Obj;
    Int other = 0;
    for (Int n = 1; n < 1500 && other == 0; ++n)
        if (n != alg && catalogue.algParCount(n) > 0 && !catalogue.algName(n).empty())
            other = n;
    ASSERT_GT(other, 0);
    // A stored chain of one box of that algorithm: name, header, base marker, base, the box.
    std::string name = "Stored";
    name.resize(20, '\0');
    platform::ByteBuffer image = platform::ByteBuffer::fromString(name);
    image.append(platform::ByteBuffer::fromBytes({5, 6, 0, 0, 20}));
    platform::ByteBuffer base(349);
    base.setByte(348, 1);
    image.append(base);
    image.append(platform::ByteBuffer::fromBytes({0, 3})); // the box's preset, then the box as the editor holds it
    image.append(boxImage(other, std::vector<int>(std::size_t(catalogue.algParCount(other)), 0)));
    ObjFXChainClass stored;
    stored.CopyFrom(image);
    stored.Set_Par_Box(0);
    ASSERT_EQ(stored.FXAlg(0), other);

    instrumentChain(6);
    FXWin& w = openEditor(6);
    ASSERT_EQ(w.FXRack[0]->RACKID, alg);
    stored.SetChainBox({}, 0, false);
    EXPECT_EQ(w.FXRack[0]->RACKID, other);
    char number[8];
    std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(other));
    EXPECT_EQ(w.FXRack[0]->LCD->Caption[1], stored.AlgCat(0) + " " + number + " " + catalogue.algName(other));

    w.close();
    ASSERT_EQ(D::FXWin_Win, 0);
    FXWin* before = FXWin::existing();
    const Int shown = before ? before->FXRack[1]->RACKID : 0;
    stored.SetChainBox({}, 0, false);
    EXPECT_EQ(FXWin::existing(), before);
    if (before)
        EXPECT_EQ(before->FXRack[1]->RACKID, shown);
}

TEST_F(ChainEditor, AKnobTurnGoesOutAsOneMessageAndReachesTheInstrumentsBox)
{
    auto [w, rack, knob] = openOnABoxKnob();
    sim.transport().clearSent();
    ASSERT_TRUE(knob.Visible);
    const int before = int(New_FXModule::QVR_FXR[1][4]);
    testsupport::HostDriver(rack).wheel(knob, 40, 40, -1);
    const Int after = New_FXModule::QVR_FXR[1][4];
    ASSERT_NE(after, before);
    EXPECT_TRUE(FX_Module::FXCHANGED);
    // Insert chain of the program: address 7, 3, 4, box, parameter on the current channel.
    const int v = int(after) + 8192;
    const std::vector<std::string> expected{{char(0xB0), char(110), char(7)}, {char(0xB0), char(111), char(3)},
                                            {char(0xB0), char(112), char(4)}, {char(0xB0), char(113), char(1)},
                                            {char(0xB0), char(114), char(4)}, {char(0xB0), char(118), char(v / 128)},
                                            {char(0xB0), char(119), char(v % 128)}};
    EXPECT_EQ(sim.received(), expected);
    EXPECT_EQ(onInstrument().boxes[1].uint16(std::size_t(6 + 2 * (FXALGModule::FX_Alg_Obj->algParOffset(alg) + 4))), uint16_t(after));
    // A wheel over nothing changes nothing and marks nothing.
    FX_Module::FXCHANGED = false;
    ctl::wheel(rack, 5, 95, true);
    EXPECT_FALSE(FX_Module::FXCHANGED);
    // Read back: the instrument's chain and the editor's agree.
    ctl::click(*w.ButC[8], 10, 8);
    settle();
    expectSameChain();
    FX_Module::FXCHANGED = false;
    w.close();
}

// The editor asks for the chain's second box; before the instrument's answer comes, a knob of
// that box is turned. The answer, from before the turn, leaves the turned value in the editor's
// chain and on the knob, and the box asked for again shows the instrument holding the turn too.
TEST_F(ChainEditor, AnAnswerAskedBeforeAKnobTurnLeavesTheTurn)
{
    auto [w, rack, knob] = openOnABoxKnob();
    ASSERT_TRUE(answersTaken());
    const std::string boxTwo = sim.header() + platform::bytesToString({13, 0, 0, kChannel, 16 + 1, kChain});
    sim.holdBack([boxTwo](const std::string& m) { return m.size() > boxTwo.size() + 2 && m.compare(0, boxTwo.size(), boxTwo) == 0; });
    ASSERT_TRUE(DumpReq_Module::ASK_FX_CHAINBOX(0, kChannel, 1, kChain)); // as the rack asks for a box
    ASSERT_EQ(sim.heldCount(), 1u);
    const std::size_t at = std::size_t(6 + 2 * (FXALGModule::FX_Alg_Obj->algParOffset(alg) + 4));
    const int before = int(New_FXModule::QVR_FXR[1][4]);
    testsupport::HostDriver(rack).wheel(knob, 40, 40, -1);
    const Int after = New_FXModule::QVR_FXR[1][4];
    ASSERT_NE(after, before);
    ASSERT_EQ(onInstrument().boxes[1].uint16(at), uint16_t(after));

    EXPECT_EQ(sim.releaseHeld(), 1u);
    ASSERT_TRUE(answersTaken());
    EXPECT_EQ(inEditor().DAT_X[1].uint16(at), uint16_t(after)) << "the answer from before the turn replaced the box";
    EXPECT_EQ(New_FXModule::QVR_FXR[1][4], after);
    EXPECT_EQ(knob.mValue, after);
    EXPECT_EQ(onInstrument().boxes[1].uint16(at), uint16_t(after));
    FX_Module::FXCHANGED = false;
    w.close();
}

// A press that a knob takes and a wheel turn over a knob count as edits of the chain even when
// the value stays, so closing the editor offers to write the chain.
TEST_F(ChainEditor, APressOnAKnobAndATurnOverItMarkTheChainChanged)
{
    auto [w, rack, knob] = openOnABoxKnob();
    ASSERT_TRUE(knob.Visible);
    testsupport::HostDriver drive(rack);
    const Int before = New_FXModule::QVR_FXR[1][4];
    FX_Module::FXCHANGED = false;
    sim.transport().clearSent();
    drive.click(knob, 40, 40);
    EXPECT_EQ(New_FXModule::QVR_FXR[1][4], before);
    EXPECT_TRUE(sim.received().empty()) << "the value did not change";
    EXPECT_TRUE(FX_Module::FXCHANGED);
    // At the top of its range a turn further up leaves the knob as it is, and marks the chain.
    FX_Module::FXCHANGED = false;
    New_FXModule::QVR_FXR[1][4] = knob.Max;
    rack.Par_SetValueF(4);
    drive.wheel(knob, 40, 40, -1);
    EXPECT_EQ(New_FXModule::QVR_FXR[1][4], knob.Max);
    EXPECT_TRUE(sim.received().empty());
    EXPECT_TRUE(FX_Module::FXCHANGED);
    FX_Module::FXCHANGED = false;
    w.close();
}

// A release ends the gesture of the control that took the press: a click on a box knob's value
// text opens that knob's value menu, which it does on the release.
TEST_F(ChainEditor, AReleaseReachesTheBoxControlThatTookThePress)
{
    auto [w, rack, knob] = openOnABoxKnob();
    ASSERT_TRUE(knob.Visible);
    ASSERT_EQ(knob.CntType, 3);
    const controls::ValuePopup before = controls::valuePopup();
    std::vector<QvrVirPRGCont*> asked;
    controls::setValuePopup([&](QvrVirPRGCont& c, const controls::PopupRequest&) { asked.push_back(&c); });
    testsupport::HostDriver drive(rack);
    drive.press(knob, 40, 70);
    EXPECT_TRUE(asked.empty()) << "the menu waits for the release";
    drive.release(knob, 40, 70);
    controls::setValuePopup(before);
    EXPECT_EQ(asked, std::vector<QvrVirPRGCont*>{&knob});
    FX_Module::FXCHANGED = false;
    w.close();
}

// With the chain window open a box parameter is redrawn in that box's rack slot; a box the
// window has no slot for (the caches' seventeenth row) fails there.
TEST_F(ChainEditor, ABoxParameterRedrawOfABoxWithoutARackSlotFails)
{
    auto [w, rack, knob] = openOnABoxKnob();
    ASSERT_EQ(D::FXWin_Win, 1);
    EXPECT_NO_THROW(FXWinAccess::redrawBoxParameter(1, 4));
    for (Int box : {16, -1})
        EXPECT_THROW(FXWinAccess::redrawBoxParameter(box, 4), platform::OutOfBoundsException) << box;
    FX_Module::FXCHANGED = false;
    w.close();
}

// A press on a rack panel leaves the keyboard focus with the window: its key handler steps the
// control under the pointer and Escape closes.
TEST_F(ChainEditor, APressOnARackPanelLeavesTheKeysWithTheWindow)
{
    auto [w, rack, knob] = openOnABoxKnob();
    ASSERT_TRUE(knob.Visible);
    testsupport::HostDriver drive(rack);
    drive.hover(knob, 40, 40);
    drive.click(knob, 40, 40);
    EXPECT_NE(w.focusWidget(), &rack);
    EXPECT_FALSE(rack.hasFocus());
    QWidget* keys = w.focusWidget() ? w.focusWidget() : &w;
    const Int before = New_FXModule::QVR_FXR[1][4];
    ctl::key(*keys, before < knob.Max ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_NE(New_FXModule::QVR_FXR[1][4], before);
    FX_Module::FXCHANGED = false;
    ctl::key(*keys, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::pumpUntil([] { return D::FXWin_Win == 0; }));
}

TEST_F(ChainEditor, TheLedBypassesTheBoxAndShowsItsStateWhenTheRackIsLaidOutAgain)
{
    instrumentChain(3);
    FXWin& w = openEditor(3);
    FXRackCon& rack = *w.FXRack[2];
    sim.transport().clearSent();
    ctl::press(rack, 170, 12);
    ctl::release(rack, 170, 12);
    const std::string h = sim.header();
    EXPECT_EQ(sim.received(), std::vector<std::string>{h + platform::bytesToString({0x25, 0, kChain, 2, 0xF7})});
    EXPECT_TRUE((sim.fxBypassed[{0, kChain, 2}]));
    EXPECT_FALSE(rack.FX_ON);
    // Released off the LED: the state stays, and its command goes out again.
    sim.transport().clearSent();
    ctl::press(rack, 170, 12);
    ctl::release(rack, 300, 50);
    EXPECT_EQ(sim.received(), std::vector<std::string>{h + platform::bytesToString({0x25, 0, kChain, 2, 0xF7})});
    EXPECT_TRUE((sim.fxBypassed[{0, kChain, 2}]));
    EXPECT_FALSE(rack.FX_ON);
    // A new layout shows the box still bypassed.
    ctl::click(*w.ButC[8], 10, 8);
    settle();
    EXPECT_FALSE(w.FXRack[2]->FX_ON);
    EXPECT_TRUE(w.FXRack[1]->FX_ON);
    // The LED takes a press of any button: a right click switches the box on again.
    ctl::press(*w.FXRack[2], 170, 12, Qt::RightButton);
    ctl::release(*w.FXRack[2], 170, 12, Qt::RightButton);
    EXPECT_TRUE(w.FXRack[2]->FX_ON);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !sim.fxBypassed[{0, kChain, 2}]; }));
    w.close();
}

// The LED takes columns 167..183 and rows 10..18 by the pixel under the pointer, also at
// fractions of a pixel (a scaled screen).
TEST_F(ChainEditor, TheLedTakesThePixelUnderThePointerAtFractionsOfAPixel)
{
    instrumentChain(3);
    FXWin& w = openEditor(3);
    FXRackCon& rack = *w.FXRack[2];
    const std::pair<QPointF, bool> cases[] = {{{183.6, 12}, true}, {{166.6, 12}, false}, {{170, 18.6}, true}, {{170, 9.6}, false}};
    for (auto [at, toggles] : cases) {
        const bool on = rack.FX_ON;
        ctl::press(rack, at.x(), at.y());
        ctl::release(rack, at.x(), at.y());
        EXPECT_EQ(rack.FX_ON != on, toggles) << at.x() << "," << at.y();
    }
    w.close();
}

TEST_F(ChainEditor, InsertMoveAndRemoveFollowTheInstrument)
{
    instrumentChain(3);
    sim.fxNewBox = boxImage(alg, {7, 7, 7});
    FXWin& w = openEditor(3);

    chooseNext(FXChainMenuTrees::kInsertAfter);
    clickEdit(w, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 4 && !New_FXModule::RecFX_ON; }, 30000));
    settle();
    EXPECT_EQ(countCommands(0x23), 1);
    EXPECT_EQ(onInstrument().base.byte(351), 4);
    EXPECT_EQ(New_FXModule::QVR_FXR[1][0], 7); // the new box
    EXPECT_EQ(New_FXModule::QVR_FXR[2][0], valueOf(1, 0)); // former box 1
    EXPECT_TRUE(FX_Module::FXCHANGED);
    expectSameChain();

    // Box 1 (the new one) down: the instrument's boxes 1 and 2 change places.
    chooseNext(FXChainMenuTrees::kMoveDown);
    clickEdit(w, 1);
    const std::size_t first = std::size_t(6 + 2 * FXALGModule::FX_Alg_Obj->algParOffset(alg));
    EXPECT_EQ(onInstrument().boxes[1].uint16(first), valueOf(1, 0));
    EXPECT_EQ(onInstrument().boxes[2].uint16(first), 7);
    EXPECT_EQ(onInstrument().base.uint16(352 + 2), 2);
    EXPECT_EQ(onInstrument().base.uint16(352 + 4), 0);
    EXPECT_EQ(New_FXModule::QVR_FXR[2][0], 7);
    expectSameChain();

    chooseNext(FXChainMenuTrees::kRemove);
    clickEdit(w, 2);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 3 && !New_FXModule::RecFX_ON; }, 30000));
    settle();
    EXPECT_EQ(countCommands(0x24), 1);
    EXPECT_EQ(onInstrument().base.byte(351), 3);
    EXPECT_EQ(New_FXModule::QVR_FXR[2][0], valueOf(2, 0));
    expectSameChain();
    FX_Module::FXCHANGED = false;
    w.close();
}

TEST_F(ChainEditor, ClosingAsksOnlyAfterAChangeAndSendsTheLeaveCommandFromTheCheckAndTheClose)
{
    instrumentChain(2);
    {
        FXWin& w = openEditor(2);
        QPointer<FXWin> closed(&w);
        w.close();
        EXPECT_EQ(testsupport::modalBoxesShown(), 0);
        EXPECT_EQ(D::FXWin_Win, 0);
        EXPECT_EQ(countCommands(0x13), 2);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return closed.isNull(); })) << "the closed editor is not destroyed";
    }
    {
        FXWin& w = openEditor(2);
        FX_Module::FXCHANGED = true;
        // Cancel keeps the window and the edits; each answer is left in OKSelect.
        testsupport::setMessageAnswer(0);
        D::OKSelect = 5;
        w.close();
        EXPECT_EQ(D::OKSelect, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(countCommands(0x13), 2);
        // Yes with the write dialog cancelled: the window stays with its edits.
        testsupport::setMessageAnswer(1);
        testsupport::WhileOpen<WriteFX> cancel([](WriteFX& d) { d.close(); });
        w.close();
        EXPECT_TRUE(cancel.ran()) << "the write dialog never opened";
        EXPECT_EQ(D::OKSelect, 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(FX_Module::FXCHANGED);
        EXPECT_EQ(countCommands(0x13), 2);
        // No: closes without writing; the check and the close each send the leave command.
        testsupport::setMessageAnswer(2);
        w.close();
        EXPECT_EQ(D::OKSelect, 2);
        EXPECT_EQ(D::FXWin_Win, 0);
        EXPECT_EQ(countCommands(0x13), 4);
    }
}

TEST_F(ChainEditor, YesAtTheQuestionClosesOnlyAfterTheChainWasWritten)
{
    instrumentChain(2);
    FXWin& w = openEditor(2);
    D::Cur_FXChain = 4200;
    FX_Module::FXCHANGED = true;
    // What the instrument stores for the chain being edited: a chain's body.
    sim.editChainBodies[int(ObjectModule::Cur_Chain)] = inEditor().DAT_C;
    testsupport::setMessageAnswer(1);
    sim.transport().clearSent();
    // Write waits in the dialog for the instrument's answer: the dialog is left open.
    bool written = false;
    testsupport::whenShown<WriteFX>([](WriteFX& d) { d.WriteB_Action(); }, written);
    w.close();
    EXPECT_TRUE(written) << "the write dialog never opened";
    EXPECT_EQ(D::FXWin_Win, 0);
    EXPECT_FALSE(FX_Module::FXCHANGED);
    // The save-as of the chain being edited under the proposed ID went out, then the leave
    // command of this closing.
    const std::string h = sim.header();
    bool savedAs = false;
    for (const std::string& m : sim.received())
        savedAs = savedAs || (m.size() > 12 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 13 &&
                              uint8_t(m[6]) * 128 + uint8_t(m[7]) == 4200 && uint8_t(m[11]) == 17);
    EXPECT_TRUE(savedAs);
    ASSERT_FALSE(sim.received().empty());
    EXPECT_EQ(sim.received().back(), h + platform::bytesToString({0x13, 0, kChain, 0xF7}));
}

TEST_F(ChainEditor, APasteFromAnotherChainReplacesTheTargetBoxAtOnceAndTheLastClickWins)
{
    instrumentChain(3);
    FXWin& w = openEditor(3);
    // A stored chain 40 holding two boxes: the instrument's chain with other values in box 1.
    FXChainClass& edited = inEditor();
    platform::ByteBuffer image = platform::ByteBuffer::fromString(std::string("Other Chain") + std::string(9, ' '));
    image.append(edited.DAT_C.mid(0, 2));
    image.append(platform::ByteBuffer(2));
    platform::ByteBuffer rest = edited.DAT_C.mid(2, 350);
    rest.setByte(349, 2);
    image.append(rest);
    platform::ByteBuffer other = boxImage(alg, {3, 3, 3, 3, 3});
    for (int k = 0; k < 2; ++k) {
        platform::ByteBuffer id(2);
        id.setUInt16(0, unsigned(7 + k));
        image.append(id);
        image.append(k == 1 ? other : edited.DAT_X[std::size_t(k)]);
    }
    D::MtnOBJ->FXXChain[40].CopyFrom(image);

    WinCopyFXBox& paste = WinCopyFXBox::instance();
    paste.openFor(35, 2);
    // The list offers chains 1 to 2560.
    EXPECT_EQ(paste.FXGrid->getRows(), 2560);
    paste.GridAction(40);
    EXPECT_TRUE(paste.ButL[1]->isVisible());
    EXPECT_FALSE(paste.ButL[2]->isVisible());
    // A click sends at once, with no question: box 2 of the chain being edited takes stored box
    // 2 and its preset.
    const int boxesBefore = testsupport::modalBoxesShown();
    ctl::click(*paste.ButL[1], 20, 10);
    ASSERT_TRUE(answersTaken());
    EXPECT_TRUE(paste.pasted);
    EXPECT_TRUE(paste.ButL[1]->mValue);
    EXPECT_EQ(onInstrument().boxes[2].uint16(std::size_t(6 + 2 * FXALGModule::FX_Alg_Obj->algParOffset(alg))), 3);
    EXPECT_EQ(onInstrument().base.uint16(352 + 4), 8);
    // A second click sends the other box into the same place; only its button shows pressed.
    ctl::click(*paste.ButL[0], 20, 10);
    ASSERT_TRUE(answersTaken());
    EXPECT_EQ(onInstrument().base.uint16(352 + 4), 7);
    EXPECT_TRUE(paste.ButL[0]->mValue);
    EXPECT_FALSE(paste.ButL[1]->mValue);
    EXPECT_EQ(testsupport::modalBoxesShown(), boxesBefore);
    // A box the chosen chain does not hold, a button the window does not have, a chain without
    // data and an ID outside the store raise, and nothing goes out.
    const std::size_t receivedBefore = sim.received().size();
    EXPECT_THROW(paste.ButAction(2), platform::OutOfBoundsException);
    EXPECT_THROW(paste.ButAction(16), platform::OutOfBoundsException);
    paste.GridAction(41);
    EXPECT_FALSE(paste.ButL[0]->isVisible());
    // A chain whose image ends before its box count offers no box either.
    D::MtnOBJ->FXXChain[42].CopyFrom(image.mid(0, 100));
    paste.GridAction(40);
    ASSERT_TRUE(paste.ButL[0]->isVisible());
    EXPECT_NO_THROW(paste.GridAction(42));
    EXPECT_FALSE(paste.ButL[0]->isVisible());
    EXPECT_THROW(paste.ButAction(0), platform::RuntimeException);
    EXPECT_THROW(paste.GridAction(MtnClass::kSlots), platform::OutOfBoundsException);
    settle();
    EXPECT_EQ(sim.received().size(), receivedBefore);
    paste.close();
    FX_Module::FXCHANGED = false;
    w.close();
}

// The chain menu's copy receives the whole chain being edited in one run while the editor stays
// open: base and boxes come, the receive window closes by itself, and the rack shows the chain.
TEST_F(ChainEditor, CopyingTheChainReceivesItWholeWhileTheEditorIsOpen)
{
    instrumentChain(2, "First");
    FXWin& w = openEditor(2);
    // The instrument's chain has changed meanwhile: another name and a third box.
    onInstrument().name = "Second";
    onInstrument().base.setByte(351, 3);
    onInstrument().boxes[2] = boxImage(alg, {7, 7});
    FX_menu_Module::Copy_FXChain.fill("");
    FX_menu_Module::Copy_FXChain_count = 0;
    chooseNext(FXChainMenuTrees::kCopyChain);
    // The receive-progress window is asked for the copy of the chain being edited, with no
    // object number.
    auto& showRecR = MidiWindows::hooks().ShowRecR;
    const auto forward = showRecR;
    std::vector<std::array<int64_t, 5>> asked;
    showRecR = [&](int64_t f, int64_t r, int64_t c, int64_t l, int64_t p) {
        asked.push_back({f, r, c, l, p});
        forward(f, r, c, l, p);
    };
    ctl::click(*w.ButC[1], 10, 8);
    showRecR = forward;
    EXPECT_EQ(asked, (std::vector<std::array<int64_t, 5>>{{1200, 502, ObjectModule::Cur_Chain, 0, 0}}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 3; }, 30000));
    settle();
    EXPECT_EQ(inEditor().ChainName().rfind("Second", 0), 0u);
    expectSameChain();
    // The chain as received is the one FX chain on the clipboard, ready to paste.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return FX_menu_Module::Copy_FXChain_count == 1; }, 30000));
    EXPECT_EQ(FX_menu_Module::Copy_FXChain[0].rfind("Second", 0), 0u);
    EXPECT_NE(FX_menu_Module::Copy_FXChain[0].find(inEditor().Format_FXC(0)), std::string::npos);
    // The run ended whole: nothing was given up as unanswered.
    EXPECT_FALSE(InstrumentPresence::offLine());
    w.close();
}

TEST_F(ChainEditor, APastedChainIsWrittenIntoTheChainBeingEdited)
{
    instrumentChain(2, "First");
    FXWin& w = openEditor(2);
    // The clipboard holds another chain of three boxes.
    FXChainClass source;
    source.DAT_C = onInstrument().base;
    source.DAT_C.setByte(351, 3);
    source.Chain = std::string("Clipboard Chain") + std::string(5, ' ') + MIDI_codec_Module::Data_Pack(source.DAT_C).toString();
    for (int k = 0; k < 3; ++k)
        source.ChainBox[std::size_t(k)] = MIDI_codec_Module::Data_Pack(boxImage(alg, {k + 1, k + 1})).toString();
    FX_menu_Module::Copy_FXChain[0] = std::string(20, ' ') + source.Format_FXC(1);
    chooseNext(FXChainMenuTrees::kPasteChain);
    sim.transport().clearSent();
    ctl::click(*w.ButC[1], 10, 8);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 3 && !New_FXModule::RecFX_ON; }, 30000));
    settle();
    // Marked changed, so closing the editor asks before the pasted chain is left.
    EXPECT_TRUE(FX_Module::FXCHANGED);
    // The writes carry object ID 0 and the chain being edited as their sub-index.
    int writes = 0;
    for (const std::string& m : sim.received())
        if (m.size() > 12 && uint8_t(m[5]) == 13 && uint8_t(m[11]) == 1) {
            ++writes;
            EXPECT_EQ(uint8_t(m[6]) * 128 + uint8_t(m[7]), 0);
            EXPECT_EQ(uint8_t(m[10]), kChain);
        }
    EXPECT_EQ(writes, 4);
    EXPECT_EQ(onInstrument().name, "Clipboard Chain");
    EXPECT_EQ(onInstrument().base.byte(351), 3);
    expectSameChain();
    FX_Module::FXCHANGED = false;
    w.close();
}

// A chain file goes into the chain being edited, as a pasted chain does. Sent as stored-object
// dumps under ID 0 it would be addressed to the instrument's stored chain 0 and leave the edited
// chain, which the editor reads back afterwards, as it was.
TEST_F(ChainEditor, ALoadedChainFileIsWrittenIntoTheChainBeingEditedNotIntoStoredChainZero)
{
    instrumentChain(2, "First");
    FXWin& w = openEditor(2);
    FXChainClass source;
    source.DAT_C = onInstrument().base;
    source.DAT_C.setByte(351, 3);
    source.Chain = std::string("Loaded Chain") + std::string(8, ' ') + MIDI_codec_Module::Data_Pack(source.DAT_C).toString();
    for (int k = 0; k < 3; ++k)
        source.ChainBox[std::size_t(k)] = MIDI_codec_Module::Data_Pack(boxImage(alg, {k + 2, k + 2})).toString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("Loaded.vorlan_fx")).toStdString();
    ASSERT_TRUE(platform::writeWholeFile(path, source.Format_FXC(0)));
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
    sim.transport().clearSent();
    FX_menu_Module::chainFileAction(FXChainMenuTrees::kLoadChain, kChain);
    platform::setFileDialogHandler({});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 3 && !New_FXModule::RecFX_ON; }, 30000));
    settle();
    EXPECT_EQ(onInstrument().name, "Loaded Chain");
    EXPECT_EQ(onInstrument().base.byte(351), 3);
    EXPECT_EQ(sim.fxChains.count({32, 0}), 0u);
    expectSameChain();
    FX_Module::FXCHANGED = false;
    w.close();
}

TEST_F(ChainEditor, EscapeClosesTheEditorAsOkDoes)
{
    instrumentChain(1);
    FXWin& w = openEditor(1);
    ctl::key(w, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::pumpUntil([] { return D::FXWin_Win == 0; }));
    EXPECT_EQ(countCommands(0x13), 2);
}

// Ctrl+[ comes with the text of Escape, Ctrl+M with that of Return: with the command key held
// they are the keys [ and m, which close nothing; Escape itself still closes.
TEST_F(ChainEditor, CommandKeysThatTypeControlCodesLeaveTheEditorOpen)
{
    instrumentChain(1);
    FXWin& w = openEditor(1);
    ctl::key(w, Qt::Key_BracketLeft, QStringLiteral("\x1b"), Qt::ControlModifier);
    ctl::key(w, Qt::Key_M, QStringLiteral("\r"), Qt::ControlModifier);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_NE(D::FXWin_Win, 0);
    EXPECT_TRUE(w.isVisible());
    ctl::key(w, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::pumpUntil([] { return D::FXWin_Win == 0; }));
}

TEST_F(ChainEditor, TheChainSelectorsEditOpensTheEditorOnTheChainOfItsSlot)
{
    // The aux chains' send controls, as the editor makes them at start.
    New_ProgramModule::Initialize_QVRCOM();
    FXWin::install();
    FXSelect::install();
    instrumentChain(1);
    // The modal editor is looked at and closed from inside its own wait.
    struct Seen {
        bool shown = false;
        bool open = false;
        Int chain = -1;
    } seen;
    auto lookAndClose = [&seen] {
        testsupport::whenShown<FXWin>(
            [&seen](FXWin& editor) {
                seen.open = D::FXWin_Win != 0;
                seen.chain = ObjectModule::Cur_Chain;
                ctl::key(editor, Qt::Key_Escape);
            },
            seen.shown);
    };
    struct Case {
        Int mode, layer, chain;
    } cases[] = {{503, 0, 35}, {501, 0, 32}, {502, 0, 33}, {504, 3, 3}};
    for (const Case& c : cases) {
        seen = {};
        ProgramPageHooks::hooks().FXSelect_ShowMe(c.mode, 0, c.layer, 4120);
        FXSelect* selector = FXSelect::existing();
        ASSERT_NE(selector, nullptr) << c.mode;
        ASSERT_TRUE(selector->ButEDIT->isVisibleTo(selector)) << c.mode;
        lookAndClose();
        ctl::click(*selector->ButEDIT, 10, 8);
        EXPECT_TRUE(seen.open) << c.mode;
        EXPECT_EQ(seen.chain, c.chain) << c.mode;
        EXPECT_TRUE(testsupport::pumpUntil([] { return D::FXWin_Win == 0; })) << c.mode;
        // The selector comes back when the editor has closed.
        EXPECT_TRUE(selector->isVisible()) << c.mode;
        selector->close();
        QApplication::processEvents();
    }
    // An override chain of the master or the multi has no chain editor: no EDIT, nothing opens.
    ObjectModule::Cur_Chain = 35;
    ProgramPageHooks::hooks().FXSelect_ShowMe(701, 0, 0, 4120);
    FXSelect* selector = FXSelect::existing();
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->ButEDIT->isVisibleTo(selector));
    selector->ButEDIT_Click();
    EXPECT_EQ(D::FXWin_Win, 0);
    EXPECT_EQ(ObjectModule::Cur_Chain, 35);
    selector->close();
    QApplication::processEvents();
    New_ProgramModule::resetAll();
}

TEST_F(ChainEditor, AnAuxChainShowsItsSendLevelBesideTheRack)
{
    New_ProgramModule::Initialize_QVRCOM();
    instrumentChain(1);
    FXWin& w = FXWin::instance();
    w.openFor(501, 0);
    EXPECT_TRUE(w.DbCnt->isVisible());
    EXPECT_EQ(w.DbCnt->QVRC, New_ProgramModule::QVRCOM(86));
    EXPECT_EQ(w.DbCnt->width(), New_ProgramModule::QVRCOM(86)->width);
    // A contextual press on the send knob (a control-click, reported as Meta on macOS) is not
    // taken, so the drag after it changes nothing; a plain press and drag turn the knob.
    QvrVirPRGCont& send = *New_ProgramModule::QVRCOM(86);
    const int cx = int(send.width / 2), cy = int(send.Height / 2);
    const Int before = send.mValue;
    ctl::press(*w.DbCnt, cx, cy, Qt::LeftButton, Qt::MetaModifier);
    ctl::drag(*w.DbCnt, cx, cy - 30);
    ctl::release(*w.DbCnt, cx, cy - 30);
    EXPECT_EQ(send.mValue, before);
    ctl::press(*w.DbCnt, cx, cy);
    ctl::drag(*w.DbCnt, cx, cy - 30);
    ctl::release(*w.DbCnt, cx, cy - 30);
    EXPECT_NE(send.mValue, before);
    w.openFor(503, 0);
    EXPECT_FALSE(w.DbCnt->isVisible());
    settle();
    w.close();
    New_ProgramModule::resetAll();
}

TEST_F(ChainEditor, CopyAndPasteABoxThroughTheBoxMenu)
{
    instrumentChain(3);
    FXWin& w = openEditor(3);
    chooseNext(FXChainMenuTrees::kCopy);
    clickEdit(w, 0);
    ASSERT_TRUE(FX_menu_Module::Copy_FXBox);
    EXPECT_EQ(FX_menu_Module::Copy_FXBox->FID[0], 1);
    EXPECT_FALSE(FX_Module::FXCHANGED);
    chooseNext(FXChainMenuTrees::kPaste);
    clickEdit(w, 2);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !New_FXModule::RecFX_ON; }, 30000));
    settle();
    // The instrument's box 2 is box 0 now, with its preset; the rack shows it.
    EXPECT_EQ(onInstrument().boxes[2].toString(), onInstrument().boxes[0].toString());
    EXPECT_EQ(onInstrument().base.uint16(352 + 4), 1);
    EXPECT_EQ(New_FXModule::QVR_FXR[2][1], valueOf(0, 1));
    EXPECT_TRUE(FX_Module::FXCHANGED);
    expectSameChain();
    FX_Module::FXCHANGED = false;
    w.close();
}

// The instrument refuses the pasted box: the refusal is said once, the transfer ends at once and
// reads the chain back, so the editor shows the instrument's chain and stays on line.
TEST_F(ChainEditor, ARefusedPasteIsSaidOnceAndTheChainIsReadBack)
{
    instrumentChain(3);
    FXWin& w = openEditor(3);
    chooseNext(FXChainMenuTrees::kCopy);
    clickEdit(w, 0);
    ASSERT_TRUE(FX_menu_Module::Copy_FXBox);
    const std::string before = onInstrument().boxes[2].toString();
    sim.refusedDumps[{13, 0, 0, 16 + 2, int(ObjectModule::Cur_Chain)}] = 36;
    testsupport::shownMessages().clear();
    chooseNext(FXChainMenuTrees::kPaste);
    clickEdit(w, 2);
    ASSERT_TRUE(answersTaken());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0].rfind("Error ", 0), 0u) << testsupport::shownMessages()[0];
    EXPECT_FALSE(InstrumentPresence::offLine()) << "the refusal was taken for silence";
    EXPECT_EQ(onInstrument().boxes[2].toString(), before);
    expectSameChain();
    FX_Module::FXCHANGED = false;
    w.close();
    InstrumentPresence::reset();
}

TEST_F(ChainEditor, ABoxFromAnotherChainChangesTheBoxsAlgorithmAndPreset)
{
    const FX_Alg_Class& cat = *FXALGModule::FX_Alg_Obj;
    Int other = 0;
    for (Int n = 1; n < 1500 && !other; ++n)
        if (n != alg && cat.algParCount(n) >= 2 && cat.recordCount(n) >= cat.algParCount(n) && !cat.algName(n).empty())
            other = n;
    ASSERT_GT(other, 0);
    instrumentChain(3);
    FXWin& w = openEditor(3);
    // Stored chain 41 with one box of the other algorithm, preset 9.
    platform::ByteBuffer image = platform::ByteBuffer::fromString(std::string("Other") + std::string(15, ' '));
    image.append(inEditor().DAT_C.mid(0, 2));
    image.append(platform::ByteBuffer(2));
    platform::ByteBuffer rest = inEditor().DAT_C.mid(2, 350);
    rest.setByte(349, 1);
    image.append(rest);
    platform::ByteBuffer id(2);
    id.setUInt16(0, 9);
    image.append(id);
    image.append(boxImage(other, {1, 1}));
    D::MtnOBJ->FXXChain[41].CopyFrom(image);

    bool pasted = false;
    testsupport::whenShown<WinCopyFXBox>(
        [](WinCopyFXBox& d) {
            d.GridAction(41);
            ctl::click(*d.ButL[0], 20, 10);
            d.close();
        },
        pasted);
    chooseNext(FXChainMenuTrees::kPasteFromChains);
    clickEdit(w, 1);
    EXPECT_TRUE(pasted) << "the paste window never opened";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !New_FXModule::RecFX_ON && w.FXRack[1]->RACKID == other; }, 30000));
    settle();
    EXPECT_EQ(onInstrument().boxes[1].uint16(2), other);
    EXPECT_EQ(onInstrument().base.uint16(352 + 2), 9);
    EXPECT_EQ(w.FXRack[1]->FXPresetNo, 9);
    EXPECT_NE(w.FXRack[1]->LCD->Caption[1].find(cat.algName(other)), std::string::npos);
    EXPECT_TRUE(FX_Module::FXCHANGED);
    expectSameChain();
    FX_Module::FXCHANGED = false;
    w.close();
}

// The instrument's chain holds no box: Edit > Import FX Box, a box of a stored chain, OK. The box
// is the chain's first on the instrument and in the editor's copy, and the rack shows it. (The
// import once sent the box with the chain's base still counting no boxes: the box was lost.)
TEST_F(ChainEditor, ABoxImportedIntoAChainWithoutBoxesBecomesItsFirstBox)
{
    instrumentChain(0, "Empty");
    FXWin& w = openEditor(0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return inEditor().DAT_C.byte(2) == 20; })) << "the instrument's chain never came";
    ASSERT_TRUE(settle());
    ASSERT_EQ(onInstrument().base.byte(351), 0);
    EXPECT_FALSE(w.FXRack[0]->isVisible());
    ObjFXChainClass& source = D::MtnOBJ->FXXChain[1];
    ASSERT_TRUE(source.OK());
    ASSERT_GE(source.FUN_Box_Count(), 2);
    source.Set_Par_Obj();
    const Int preset = source.Box_IDno(1);
    const Int algorithm = source.GET_BOX(1).uint16(2);
    FX_menu_Module::MyIndex = 3; // a box worked on in a longer chain before
    bool opened = false;
    testsupport::whenShown<WinCopyFXBox>(
        [](WinCopyFXBox& d) {
            testsupport::chooseFirstChainsSecondBox(d);
            ctl::click(*d.ExitC, 10, 8);
        },
        opened);
    chooseNext(FXChainMenuTrees::kImportBox);
    ctl::click(*w.ButC[1], 10, 8);
    ASSERT_TRUE(opened) << "the box import window never opened";
    ASSERT_TRUE(answersTaken());
    EXPECT_EQ(onInstrument().base.byte(351), 1) << "the instrument's chain holds no box";
    ASSERT_GE(onInstrument().boxes[0].size(), 4u) << "box 1 never reached the instrument";
    EXPECT_EQ(onInstrument().boxes[0].uint16(2), algorithm);
    EXPECT_EQ(onInstrument().base.uint16(352), preset);
    EXPECT_EQ(w.ChainMap->NoOfFX, 1);
    EXPECT_TRUE(w.FXRack[0]->isVisible()) << "the rack shows no box";
    EXPECT_EQ(w.FXRack[0]->RACKID, algorithm);
    EXPECT_EQ(w.FXRack[0]->FXPresetNo, preset);
    EXPECT_TRUE(FX_Module::FXCHANGED);
    expectSameChain();
    FX_menu_Module::MyIndex = 0;
    FX_Module::FXCHANGED = false;
    w.close();
}

TEST_F(ChainEditor, AModulationRowEditedFromTheChainEditorReachesTheInstrument)
{
    instrumentChain(2);
    // Row 0 moves parameter 1 of box 0 by depth -20 from source 3.
    platform::ByteBuffer& base = onInstrument().base;
    const std::vector<int> record{0, 0, 0, 1, 0, 0, 0, 3, 255, 236};
    for (std::size_t i = 0; i < record.size(); ++i)
        base.setByte(50 + i, record[i]);
    FXWin& w = openEditor(2);
    EXPECT_TRUE(New_FXModule::QVRFXR(0, 1)->FXMoD);
    EXPECT_FALSE(New_FXModule::QVRFXR(0, 2)->FXMoD);
    bool edited = false, shown = false;
    testsupport::whenShown<FXMODWin>([&](FXMODWin& modsWindow) {
        FXMODWin* mods = &modsWindow;
        EXPECT_TRUE(answersTaken()) << "the window's own reading of the chain comes first";
        const QPoint knob(348 + 35, 10 + 30);
        ctl::press(*mods->FXMOD, knob.x(), knob.y());
        ctl::drag(*mods->FXMOD, knob.x(), knob.y() - 30);
        ctl::release(*mods->FXMOD, knob.x(), knob.y() - 30);
        edited = true;
        EXPECT_TRUE(answersTaken()) << "the edit and the chain's reading back it asks for";
        mods->close();
    }, shown);
    ctl::click(*w.ButC[6], 10, 8);
    settle();
    ASSERT_TRUE(edited);
    EXPECT_TRUE(FX_Module::FXCHANGED); // offered for saving when the editor closes
    EXPECT_NE(onInstrument().base.uint16(58), 0xFF00 | 236);
    expectSameChain();
    FX_Module::FXCHANGED = false;
    w.close();
}

TEST_F(ChainEditor, TheModulationWindowOpensInFrontOfTheChainWindow)
{
    instrumentChain(2);
    FXWin& w = openEditor(2);
    bool seen = false;
    testsupport::whenShown<FXMODWin>([&](FXMODWin& mods) {
        // The looks stop at the first failed assertion; the modal window closes all the same, so
        // a failure ends the test instead of leaving it waiting.
        [&] {
            // Kept above the chain window by the window system: the chain window is its parent.
            EXPECT_EQ(mods.windowTitle(), QStringLiteral("FX Mods"));
            ASSERT_NE(mods.windowHandle(), nullptr);
            EXPECT_EQ(mods.windowHandle()->transientParent(), w.windowHandle());
            // Activation arrives asynchronously; what may never be active is the chain window.
            EXPECT_TRUE(QApplication::activeWindow() == &mods || QApplication::activeWindow() == nullptr)
                << "the chain window took the focus from the modulation window";
        }();
        mods.close();
    }, seen);
    ctl::click(*w.ButC[6], 10, 8);
    settle();
    EXPECT_TRUE(seen);
    FX_Module::FXCHANGED = false;
    w.close();
}

// The modulation window's "Write" writes for the layer the chain editor was opened for (the
// chain slot is no layer) and proposes the name the chain editor's display shows, as the chain
// editor's own "Write" does.
TEST_F(ChainEditor, TheModulationWindowsWriteTakesTheChainEditorsLayerAndShownName)
{
    instrumentChain(2);
    FXWin& w = openEditor(2);
    w.C_Layer = 2;
    std::vector<Int> asked;
    std::string name;
    auto saved = FXMODWin::writeDialog();
    FXMODWin::writeDialog() = [&](Int id, Int type, Int layer, const std::string& proposed) {
        asked = {id, type, layer};
        name = proposed;
    };
    bool seen = false;
    testsupport::whenShown<FXMODWin>([&](FXMODWin& mods) {
        // The display keeps its line while the modulation window is open.
        w.LCD->SetCaption(0, "Shown Line", 0, 0);
        ctl::click(*mods.ButREQ1, 20, 10);
        mods.close();
    }, seen);
    ctl::click(*w.ButC[6], 10, 8);
    settle();
    FXMODWin::writeDialog() = saved;
    EXPECT_TRUE(seen);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1], 13);
    EXPECT_EQ(asked[2], 2);
    EXPECT_EQ(name, "Shown Line");
    FX_Module::FXCHANGED = false;
    w.close();
}

TEST_F(ChainEditor, OffLineAnInsertIsRefusedInOneLineAndClosingTheModulationWindowWaitsForNothing)
{
    instrumentChain(2);
    FXWin& w = openEditor(2);
    // The instrument stops answering and the editor has found out.
    sim.setSilent(true);
    InstrumentPresence::waitTimedOut("test");
    testsupport::shownMessages().clear();
    const int modal = testsupport::modalBoxesShown();
    const std::size_t inserts = countCommands(0x23);
    testsupport::ShowWatch<RecFX> waits;
    chooseNext(FXChainMenuTrees::kInsertAfter);
    clickEdit(w, 0);
    EXPECT_EQ(waits.shown(), 0) << "it waited for the instrument";
    EXPECT_EQ(countCommands(0x23), inserts); // nothing asked of the instrument
    EXPECT_EQ(w.ChainMap->NoOfFX, 2);
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{InstrumentPresence::offLineText("inserting an FX box")});
    EXPECT_FALSE(RecFX::existing() && RecFX::existing()->isVisible());

    // The modulation window opens and closes; no "Receiving" follows its closing.
    bool closed = false;
    testsupport::whenShown<FXMODWin>([](FXMODWin& mods) { mods.close(); }, closed);
    ctl::click(*w.ButC[6], 10, 8);
    EXPECT_TRUE(closed);
    EXPECT_EQ(waits.shown(), 0) << "it waited for the instrument";
    EXPECT_FALSE(RecFX::existing() && RecFX::existing()->isVisible());
    testsupport::pumpFor(RecFX::giveUpTime() + 200); // past the receive window's give-up time: no box follows
    EXPECT_EQ(testsupport::modalBoxesShown(), modal);
    FX_Module::FXCHANGED = false;
    w.close();
}

// The rack's "Select" opens the FX preset selector on that box: a stored preset's row loads it
// into the box on the instrument (command 0x48 with chain, box and ID) and names its algorithm; an
// empty slot of "All Preset FX:" is sent as well and empties the label; Escape closes, and the
// rack reads its box back.
TEST_F(ChainEditor, TheRacksSelectOpensThePresetSelectorAndARowLoadsThePresetIntoTheBox)
{
    SelectorWiring::install(); // the rack's "Select" opener, as the start-up installs it
    instrumentChain(3);
    FXWin& w = openEditor(3);
    for (auto [id, name] : std::vector<std::pair<Int, std::string>>{{4500, "Warm Hall"}, {4501, "Bright Room"}}) {
        std::string n = name;
        n.resize(20, '\0');
        platform::ByteBuffer p = platform::ByteBuffer::fromString(n);
        p.append(platform::ByteBuffer(40));
        p.setUInt16(22, unsigned(alg));
        D::MtnOBJ->FX_Box[id].CopyFrom(p);
    }
    FX_Module::FXCHANGED = false;
    ctl::click(*w.FXRack[1]->ButC[0], 10, 8);
    QApplication::processEvents();
    FXSelectPstID* s = FXSelectPstID::existing();
    ASSERT_NE(s, nullptr) << "Select opened the preset selector";
    EXPECT_EQ(s->windowTitle(), "FX Preset Select");
    EXPECT_EQ(s->Grid->Heading, "Found:");
    EXPECT_EQ(s->ST->text(), "---");
    EXPECT_EQ(s->LayerPlus, kChain);
    EXPECT_EQ(s->Box_pos, 1);
    // It stands for the Effect Chain that opened it (the window system keeps it and the chain
    // above the windows behind).
    ASSERT_NE(s->windowHandle(), nullptr);
    EXPECT_EQ(s->windowHandle()->transientParent(), w.windowHandle()) << "the selector stands for no window";
    EXPECT_EQ(s->windowType(), Qt::Dialog) << "X11 is told a transient parent only for a dialog";
    // As a dialog it keeps what it had as a plain window: modal over the whole application, a
    // close box only, and inside the screen.
    EXPECT_EQ(s->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(s->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(s->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(s->screen()->availableGeometry().contains(s->frameGeometry())) << "the selector opened off the screen";

    auto clickId = [](QvrGridControl& grid, Int id) {
        grid.SetValue(id, true);
        grid.setRow(-1);
        for (Int r = 0; r < grid.getRows(); ++r)
            if (grid.rowValue(r) == id) {
                ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (r - grid.IndexTop) * grid.RowHeight + 10));
                return grid.GetValue() == id;
            }
        return false;
    };
    sim.fxCommands.clear();
    ASSERT_TRUE(clickId(*s->Grid, 4501));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sim.fxCommands.empty(); }));
    EXPECT_EQ(sim.fxCommands.back(), (std::array<int, 4>{0x48, kChannel, kChain, 1}));
    EXPECT_EQ(onInstrument().base.uint16(352 + 2), 4501) << "the instrument's box 2 holds the preset";
    EXPECT_TRUE(FX_Module::FXCHANGED);
    EXPECT_EQ(s->ST->text().toStdString(), D::MtnOBJ->FX_Box[4501].AlgName());

    // "All Preset FX:" through the view button: an empty slot is sent too, and names nothing.
    ctl::click(*s->ButView, 10, 8);
    EXPECT_EQ(s->ButView->Caption, "A...Z");
    ctl::click(*s->ButView, 10, 8);
    ASSERT_EQ(s->Grid->Heading, "All Preset FX:");
    EXPECT_EQ(s->ButView->Caption, "All");
    const std::size_t commands = sim.fxCommands.size();
    ASSERT_TRUE(clickId(*s->Grid, 4600));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.fxCommands.size() > commands; }));
    EXPECT_EQ(sim.fxCommands.back(), (std::array<int, 4>{0x48, kChannel, kChain, 1}));
    EXPECT_EQ(onInstrument().base.uint16(352 + 2), 4600);
    EXPECT_EQ(s->ST->text(), "");
    // "All" shows the stored presets again.
    ctl::click(*s->ButFound, 10, 8);
    EXPECT_EQ(s->Grid->Heading, "Found:");

    ctl::key(*s, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(FXSelectPstID::existing(), nullptr);
    EXPECT_EQ(D::FXSelectPstID_Win, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.FXRack[1]->FXPresetNo == 4600; }, 30000))
        << "the rack read the changed box back";
    settle();
    FX_Module::FXCHANGED = false;
    w.close();
}

// Off line, every command of the chain editor, its box and chain menus, the preset selector, the
// box import window and the modulation window, pressed with real events: each does its work on
// the editor's copy (what the row checks), or says in one line that it needs the instrument and
// leaves the chain, its changed mark and the instrument alone.
TEST_F(ChainEditor, OffLineEachCommandDoesItsWorkOnTheCopyOrSaysInOneLineItNeedsTheInstrument)
{
    SelectorWiring::install(); // the rack's "Select" opener, as the start-up installs it
    FXMODWin::install();
    instrumentChain(3);
    FXWin& w = openEditor(3);
    {
        std::string n = "Warm Hall";
        n.resize(20, '\0');
        platform::ByteBuffer p = platform::ByteBuffer::fromString(n);
        p.append(platform::ByteBuffer(40));
        p.setUInt16(22, unsigned(alg));
        D::MtnOBJ->FX_Box[4500].CopyFrom(p);
    }
    // A stored chain 40 the box import window offers: the instrument's chain with other values
    // in its box 2.
    {
        FXChainClass& edited = inEditor();
        platform::ByteBuffer image = platform::ByteBuffer::fromString(std::string("Other Chain") + std::string(9, ' '));
        image.append(edited.DAT_C.mid(0, 2));
        image.append(platform::ByteBuffer(2));
        platform::ByteBuffer rest = edited.DAT_C.mid(2, 350);
        rest.setByte(349, 2);
        image.append(rest);
        for (int k = 0; k < 2; ++k) {
            platform::ByteBuffer id(2);
            id.setUInt16(0, unsigned(7 + k));
            image.append(id);
            image.append(k == 1 ? boxImage(alg, {3, 3, 3, 3, 3}) : edited.DAT_X[std::size_t(k)]);
        }
        D::MtnOBJ->FXXChain[40].CopyFrom(image);
    }
    const Int importedAt = std::size_t(6 + 2 * FXALGModule::FX_Alg_Obj->algParOffset(alg));
    sim.setSilent(true);
    InstrumentPresence::waitTimedOut("test");
    ASSERT_TRUE(InstrumentPresence::offLine());
    int fileDialogs = 0;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) {
        ++fileDialogs;
        return std::optional<std::string>();
    });
    const auto chainImage = [&] {
        std::string all = inEditor().DAT_C.toString();
        for (const auto& box : inEditor().DAT_X)
            all += box.toString();
        return all;
    };
    const auto pickPreset = [](FXSelectPstID& s, Int id) {
        QvrGridControl& grid = *s.Grid;
        grid.SetValue(id, true);
        grid.setRow(-1);
        for (Int r = 0; r < grid.getRows(); ++r)
            if (grid.rowValue(r) == id) {
                ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (r - grid.IndexTop) * grid.RowHeight + 10));
                return;
            }
        ADD_FAILURE() << "no row of preset " << id;
    };
    // The box import window: stored chain 40 chosen in its grid, its box 2 pressed, then OK.
    const auto importBox2 = [&](WinCopyFXBox& d) {
        QvrGridControl& grid = *d.FXGrid;
        grid.SetValue(40, true);
        grid.setRow(-1);
        for (Int r = 0; r < grid.getRows(); ++r)
            if (grid.rowValue(r) == 40) {
                ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (r - grid.IndexTop) * grid.RowHeight + 10));
                break;
            }
        if (d.ButL[1]->isVisible())
            ctl::click(*d.ButL[1], 20, 10);
        else
            ADD_FAILURE() << "choosing stored chain 40 showed no box 2";
        ctl::click(*d.ExitC, 10, 8);
    };
    const auto boxTakesImport = [&](int box) {
        return inEditor().DAT_X[std::size_t(box)].size() > std::size_t(importedAt) &&
               inEditor().DAT_X[std::size_t(box)].uint16(std::size_t(importedAt)) == 3;
    };
    struct Row {
        const char* command;
        std::function<void()> press;
        // What the command needs the instrument for, as its one line says; nullptr: it works.
        const char* needs;
        // For a command that works: what its work left (checked after the press, given the
        // editor's chain as it was before).
        std::function<bool(const std::string& before)> worked;
    };
    bool opened = false;
    const Row rows[] = {
        {"Receive FX", [&] { ctl::click(*w.ButC[8], 10, 8); }, "receiving the FX chain", {}},
        {"Modulation, Receive",
         [&] {
             testsupport::whenShown<FXMODWin>(
                 [&](FXMODWin& mods) {
                     ctl::click(*mods.ButREQ, 10, 8);
                     QApplication::processEvents();
                     platform::closeNotice();
                     mods.close();
                 },
                 opened);
             ctl::click(*w.ButC[6], 10, 8);
         },
         "receiving the FX chain", {}},
        {"Modulation, Write, Write",
         [&] {
             testsupport::whenShown<FXMODWin>(
                 [&](FXMODWin& mods) {
                     bool wrote = false;
                     testsupport::whenShown<WriteFX>([](WriteFX& d) { ctl::click(*d.WriteB, 10, 8); d.reject(); }, wrote);
                     ctl::click(*mods.ButREQ1, 10, 8);
                     platform::closeNotice();
                     mods.close();
                 },
                 opened);
             ctl::click(*w.ButC[6], 10, 8);
         },
         "writing FX chain", {}},
        {"Write, Write",
         [&] {
             bool wrote = false;
             testsupport::whenShown<WriteFX>([](WriteFX& d) { ctl::click(*d.WriteB, 10, 8); d.reject(); }, wrote);
             ctl::click(*w.ButC[7], 10, 8);
         },
         "writing FX chain", {}},
        {"box 2 Select, a preset",
         [&] {
             ctl::click(*w.FXRack[1]->ButC[0], 10, 8);
             QApplication::processEvents();
             if (FXSelectPstID* s = FXSelectPstID::existing()) {
                 pickPreset(*s, 4500);
                 testsupport::settle();
                 ctl::key(*s, Qt::Key_Escape);
             } else {
                 ADD_FAILURE() << "Select opened no preset selector";
             }
         },
         "putting an FX preset into a box", {}},
        {"box 1 Edit, Copy FX", [&] { chooseNext(FXChainMenuTrees::kCopy); ctl::click(*w.FXRack[0]->ButC[1], 10, 8); }, "copying FX box 1", {}},
        {"box 1 Edit, Insert FX Box before", [&] { chooseNext(FXChainMenuTrees::kInsertBefore); ctl::click(*w.FXRack[0]->ButC[1], 10, 8); },
         "inserting an FX box", {}},
        {"box 1 Edit, Insert FX Box after", [&] { chooseNext(FXChainMenuTrees::kInsertAfter); ctl::click(*w.FXRack[0]->ButC[1], 10, 8); },
         "inserting an FX box", {}},
        {"box 1 Edit, Remove FX", [&] { chooseNext(FXChainMenuTrees::kRemove); ctl::click(*w.FXRack[0]->ButC[1], 10, 8); }, "removing an FX box", {}},
        {"box 2 Edit, Move Up", [&] { chooseNext(FXChainMenuTrees::kMoveUp); ctl::click(*w.FXRack[1]->ButC[1], 10, 8); }, "moving an FX box", {}},
        {"box 2 Edit, Move Down", [&] { chooseNext(FXChainMenuTrees::kMoveDown); ctl::click(*w.FXRack[1]->ButC[1], 10, 8); }, "moving an FX box", {}},
        {"Edit, Import FX Box",
         [&] {
             bool ran = false;
             testsupport::whenShown<WinCopyFXBox>(importBox2, ran);
             chooseNext(FXChainMenuTrees::kImportBox);
             ctl::click(*w.ButC[1], 10, 8);
         },
         nullptr, [&](const std::string& before) { return chainImage() != before && FX_Module::FXCHANGED; }},
        {"box 3 Edit, Paste FX Box from other FX Chains",
         [&] {
             bool ran = false;
             testsupport::whenShown<WinCopyFXBox>(importBox2, ran);
             chooseNext(FXChainMenuTrees::kPasteFromChains);
             ctl::click(*w.FXRack[2]->ButC[1], 10, 8);
         },
         nullptr, [&](const std::string&) { return boxTakesImport(2) && FX_Module::FXCHANGED; }},
        {"File, Save FX Chain As...",
         [&] {
             chooseNext(FXChainMenuTrees::kSaveChain);
             ctl::click(*w.ButC[0], 10, 8);
         },
         nullptr, [&](const std::string&) { return fileDialogs == 1; }},
        {"File, Load FX Chain",
         [&] {
             chooseNext(FXChainMenuTrees::kLoadChain);
             ctl::click(*w.ButC[0], 10, 8);
         },
         nullptr, [&](const std::string&) { return fileDialogs == 2; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        testsupport::settle();
        const std::string before = chainImage();
        const bool changedBefore = FX_Module::FXCHANGED;
        const Int boxes = w.ChainMap->NoOfFX;
        const std::size_t sentBefore = sim.received().size();
        testsupport::shownMessages().clear();
        platform::closeNotice();
        opened = false;
        row.press();
        testsupport::settle();
        const std::vector<std::string> said = testsupport::shownMessages();
        platform::closeNotice(); // the line is read: answered as its OK does
        testsupport::settle();
        std::string all;
        for (const std::string& m : said)
            all += "[" + m + "] ";
        if (row.needs) {
            ASSERT_EQ(said.size(), 1u) << all;
            EXPECT_NE(said[0].find(std::string(row.needs) ), std::string::npos) << said[0];
            EXPECT_NE(said[0].find("needs the instrument"), std::string::npos) << said[0];
            EXPECT_EQ(chainImage(), before) << "the editor's copy changed";
            EXPECT_EQ(w.ChainMap->NoOfFX, boxes);
            EXPECT_EQ(FX_Module::FXCHANGED, changedBefore) << "the chain is marked changed though nothing changed";
            EXPECT_EQ(testsupport::dumpRequestsIn(sim.received(), sentBefore), std::vector<std::string>{})
                << "it asked the instrument for what it cannot answer";
        } else {
            EXPECT_TRUE(row.worked(before)) << "it did nothing";
            EXPECT_EQ(all.find("needs the instrument"), std::string::npos) << all;
        }
        EXPECT_TRUE(QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == &w)
            << "a window of the command was left open";
    }
    platform::setFileDialogHandler({});
    FX_Module::FXCHANGED = false;
    w.close();
}

// A chain without boxes is whole with its base: "Receive FX" ends there, the chain counts as
// the instrument's, nothing is said and the editor stays on line.
TEST_F(ChainEditor, ReceivingAChainWithoutBoxesEndsWithItsBase)
{
    instrumentChain(0, "Empty");
    FXWin& w = openEditor(0);
    testsupport::shownMessages().clear();
    ctl::click(*w.ButC[8], 10, 8);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !New_FXModule::RecFX_ON; }));
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_FALSE(InstrumentPresence::offLine());
    EXPECT_FALSE(inEditor().Origin.cutShort());
    EXPECT_TRUE(inEditor().Origin.known());
    EXPECT_EQ(inEditor().NoOfBoxes(), 0);
    w.close();
}

// A box of the edited chain that comes while the editor is closed makes no editor; the editor
// opened afterwards lays its racks out from the chain it opens on: for a program that chooses no
// chain (the chain emptied) no rack shows that box.
TEST_F(ChainEditor, ABoxTakenWhileTheEditorIsClosedIsNotShownBesideAnotherChain)
{
    const FX_Alg_Class& catalogue = *FXALGModule::FX_Alg_Obj;
    instrumentChain(6);
    openEditor(6).close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !FXWin::exists(); }));
    inEditor().SetChainBox(MIDI_codec_Module::Data_Pack(boxImage(alg, std::vector<int>(std::size_t(catalogue.algParCount(alg)), 0))).toString(), 0);
    EXPECT_FALSE(FXWin::exists());
    Program_Banks_Module::MtnEDIT[kChannel].create();
    Program_Banks_Module::MtnEDIT[kChannel]().ID_Insert = 0;
    sim.setSilent(true);
    ObjectModule::Cur_Chain = kChain;
    FXWin& w = FXWin::instance();
    w.openFor(503, 0);
    EXPECT_EQ(inEditor().NoOfBoxes(), 0);
    EXPECT_NE(w.FXRack[0]->RACKID, alg);
    w.close();
    Program_Banks_Module::MtnEDIT[kChannel].clear();
}
