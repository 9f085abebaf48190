// The "Master FX" and "Multi FX" windows on the whole editor and the simulated instrument, with
// real mouse and key events: a send, a routing button, an allocation and an override changed in
// each, and the instrument's copy of the section agreeing with the editor's.
#include "app/mainwin/MainFunctions.h"
#include "controls/Button_Class.h"
#include "controls/ButtonComClass.h"
#include "controls/ControlDomains.h"
#include "controls/ParControlRow.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/auxfx/AuxFXAllocation.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/fx/auxfx/MultiFX.h"
#include "editors/master/New_MasterControls.h"
#include "editors/setup/New_SetupModule.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/PaintCounter.h"
#include "support/TextFit.h"
#include "controls/ControlEvents.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace M = New_MasterModule;
namespace S = New_SetupModule;
using Int = int64_t;
using platform::ByteBuffer;

namespace {

// A master FX section as the instrument holds it: aux 1 send of channel 4 at 100, aux 2 of
// channel 1 the program's own, channel 3 allocated and granted, override 1 off.
ByteBuffer masterSection()
{
    ByteBuffer f(500);
    f.setByte(34 + 2 * 3, 0);
    f.setByte(35 + 2 * 3, 100);
    f.setByte(66, 255);
    f.setByte(67, 255);
    f.setByte(2 + 2, 1);
    f.setByte(18 + 2, 1);
    f.setByte(99 + 2 * 6, 2); // channel 7's aux 1 send point "Pre"
    return f;
}

class AuxFXWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        // A new instrument's address registers start at 0: the first message sends every one.
        NRPN_Module::Reset_NRPNs();
        Win_Manage_Module::Pref_Control[0] = 1;
        sim().masterFX = masterSection();
        std::vector<multitest::Zone> zones;
        for (int i = 0; i < 4; ++i)
            zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
        MultiClass& m = Program_Banks_Module::MtnSET();
        m.DATA = multitest::makeImage(zones);
        for (std::size_t i = 68; i < 462; ++i)
            m.DATA.setByte(i, 0);
        ASSERT_TRUE(m.Calculate_Offsets());
        ByteBuffer fx = m.DATA.mid(68, 394);
        fx.setByte(34 + 2 * 1 + 1, 60); // zone 2's aux 1 send at 60 %
        sim().multiFX = fx;
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    static MasterClass& master() { return D::MtnMASTER(); }
    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }

    Master_AFX& openMaster()
    {
        EXPECT_TRUE(TMAIN_Module::open("aux-fx"));
        Master_AFX* w = Master_AFX::existing();
        EXPECT_NE(w, nullptr);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activate);
        EXPECT_TRUE(testsupport::pumpUntil([] { return master().read_Master(3303) == 100; }));
        return *w;
    }
    MultiFX& openMulti()
    {
        D::Setup_Win = true; // the multi window opens it for its "MULTI FX" page
        EXPECT_TRUE(TMAIN_Module::open("multi-fx"));
        MultiFX* w = MultiFX::existing();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(testsupport::pumpUntil([] { return multi().read_FX_AUX_1_Lev(1) == 60; }));
        return *w;
    }
    // The centre of knob n of a row.
    static QPoint knob(const ParControlRow& row, int n) { return {int(row.Cwspace) * n + 26, 50}; }

    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(AuxFXWindows, MasterWindowShowsTheInstrumentsSectionWhenItComesToTheFront)
{
    Master_AFX& w = openMaster();
    EXPECT_EQ(D::Master_AFX_win, 1);
    EXPECT_EQ(w.windowTitle(), "Master FX");
    EXPECT_EQ(w.ParAux1->mValue[3], 100);
    EXPECT_EQ(w.ParAux1->ValueLabel[3], "4 dB");
    EXPECT_EQ(w.ParAux2->mValue[0], -1);
    EXPECT_EQ(w.ParAux2->ValueLabel[0], "PRG");
    EXPECT_EQ(w.ParPA1[6]->Value, 2);
    EXPECT_EQ(M::control(3002).ValueLabel, "Y");
    EXPECT_FALSE(M::control(3162).Visible) << "override 1 is off";
    // The same window comes to the front again.
    EXPECT_TRUE(TMAIN_Module::open("aux-fx"));
    EXPECT_EQ(Master_AFX::existing(), &w);
}

TEST_F(AuxFXWindows, MasterSendKnobRoutingButtonAllocationAndOverride)
{
    Master_AFX& w = openMaster();
    ParControlRow& row = *w.ParAux1;
    // A send: the wheel over knob 2 of the aux 1 row.
    ctl::hover(row, knob(row, 2).x(), knob(row, 2).y());
    ctl::wheel(row, knob(row, 2).x(), knob(row, 2).y(), true);
    EXPECT_EQ(master().read_Master(3302), 1);
    EXPECT_EQ(row.mValue[2], 1);
    EXPECT_EQ(sim().masterFX.byte(34 + 4), 0);
    EXPECT_EQ(sim().masterFX.byte(35 + 4), 1);

    // The arrow keys step the knob the pointer is over: the master control is the key target.
    ctl::key(w, Qt::Key_Up);
    EXPECT_EQ(master().read_Master(3302), 2);
    EXPECT_EQ(row.mValue[2], 2);

    // A routing button cycles Program, Post, Pre and sends each.
    ButtonComClass& point = *w.ParPA2[5];
    for (Int expected : {1, 2, 0}) {
        ctl::click(point, 17, 5);
        EXPECT_EQ(master().read_Master(3205), expected);
        EXPECT_EQ(point.Value, expected);
        EXPECT_EQ(sim().masterFX.byte(131 + 10), expected);
    }
    ctl::click(*w.ParO173, 17, 5);
    EXPECT_EQ(master().read_Master(3173), 1);
    EXPECT_EQ(sim().masterFX.byte(173), 1);

    // An allocation: a click on the value of channel 6's entry; the instrument grants it.
    CMN_MSTfxallocCon& strip = *w.CMN_MSTfxalloc;
    const QvrVirPRGCont& entry = M::control(3005);
    EXPECT_EQ(entry.ValueLabel, "N ");
    // The hit test: strictly inside a visible entry's rectangle, the first entry winning.
    const QvrVirPRGCont& first = M::control(3000);
    EXPECT_EQ(strip.FindControl(first.Left + 1, first.Top + 1), 3000);
    EXPECT_EQ(strip.FindControl(first.Left, first.Top + 1), -1) << "on the left edge";
    EXPECT_EQ(strip.FindControl(first.Left + first.width, first.Top + 1), -1) << "on the right edge";
    EXPECT_EQ(strip.FindControl(entry.Left + 5, entry.Top + 5), 3005);
    testsupport::HostDriver(strip).click(entry, 20, 22);
    EXPECT_EQ(sim().masterFX.byte(2 + 5), 1);
    ASSERT_TRUE(testsupport::pumpUntil([] { return master().read_Master(3005) == 2; }));
    EXPECT_EQ(entry.ValueLabel, "Y");
    const QRgb inside = strip.backBuffer().pixel(int(entry.Left) + 20, int(entry.Top) + 24);
    EXPECT_NE(inside, qRgb(20, 22, 24)) << "the entry is drawn";

    // The override: a click on its value shows the chain control.
    const QvrVirPRGCont& override1 = M::control(3167);
    EXPECT_FALSE(M::control(3162).Visible);
    const QRgb chainBefore = w.backBuffer().pixel(300, 85);
    testsupport::HostDriver(w).click(override1, int(override1.width) - 10, 12);
    EXPECT_EQ(master().read_Master(3167), 1);
    EXPECT_EQ(sim().masterFX.byte(167), 1);
    EXPECT_TRUE(M::control(3162).Visible);
    EXPECT_NE(w.backBuffer().pixel(300, 85), chainBefore) << "the chain is drawn";
}

// The pointer leaving a page lets go of the keys: an arrow key pressed after it has moved away
// (into another window, or across the frame, without a move over the page's empty surface) edits
// and sends nothing the musician is no longer pointing at.
TEST_F(AuxFXWindows, ThePointerLeavingAPageLetsGoOfTheKeys)
{
    Master_AFX& w = openMaster();
    ParControlRow& row = *w.ParAux1;
    ctl::hover(row, knob(row, 2).x(), knob(row, 2).y());
    ASSERT_TRUE(controls::ACT_READY);
    // Leaving the window, the pointer leaves the row and the page that holds it.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&row, &leave);
    QCoreApplication::sendEvent(&w, &leave);
    const Int before = master().read_Master(3302);
    const std::size_t sent = sim().received().size();
    ctl::key(w, Qt::Key_Up);
    EXPECT_EQ(master().read_Master(3302), before);
    EXPECT_EQ(sim().received().size(), sent);
}

TEST_F(AuxFXWindows, MasterHostedControlsAreHitStrictlyAndAHiddenChainNotAtAll)
{
    Master_AFX& w = openMaster();
    const QvrVirPRGCont& override1 = M::control(3167);
    const QvrVirPRGCont& chain1 = M::control(3162);
    ASSERT_FALSE(chain1.Visible) << "override 1 is off";
    const QPoint inside(int(override1.Left) + 20, int(override1.Top) + 12);
    ctl::hover(w, inside.x(), inside.y());
    EXPECT_TRUE(controls::ACT_READY);
    EXPECT_EQ(controls::QVRACT, &override1);
    // The left edge of a control is not inside it; the empty surface releases the keys.
    ctl::hover(w, int(override1.Left), inside.y());
    EXPECT_FALSE(controls::ACT_READY);
    ctl::hover(w, inside.x(), inside.y());
    ASSERT_TRUE(controls::ACT_READY);
    // Where the hidden chain stands there is nothing to hover or press.
    const QPoint onChain(int(chain1.Left) + 100, int(chain1.Top) + 12);
    ctl::hover(w, onChain.x(), onChain.y());
    EXPECT_FALSE(controls::ACT_READY);
    EXPECT_FALSE(ctl::press(w, onChain.x(), onChain.y()));
    ctl::release(w, onChain.x(), onChain.y());
    EXPECT_EQ(master().read_Master(3162), 0);
    EXPECT_EQ(w.pressedControl(), nullptr);
}

// A press on a hosted control reaches only its mouse handling: the window gives it no focus, so
// no focus frame is drawn round it and it does not take the keyboard focus from the window.
TEST_F(AuxFXWindows, APressOnAHostedControlFramesNothing)
{
    Master_AFX& w = openMaster();
    const QvrVirPRGCont& override1 = M::control(3167);
    const Int before = master().read_Master(3167);
    // On its caption: the press opens nothing and changes nothing.
    ctl::press(w, int(override1.Left) + 5, int(override1.Top) + 12);
    ctl::release(w, int(override1.Left) + 5, int(override1.Top) + 12);
    EXPECT_EQ(master().read_Master(3167), before);
    EXPECT_EQ(w.focusedControl(), nullptr);
    const QImage& shown = w.backBuffer();
    EXPECT_NE(QColor(shown.pixel(int(override1.Left), int(override1.Top))).rgb(), qRgb(0x00, 0xFF, 0xFF));
    EXPECT_NE(QColor(shown.pixel(int(override1.Left + override1.width / 2), int(override1.Top))).rgb(),
              qRgb(0x00, 0xFF, 0xFF));
}

// The window's wheel steps the control under the turn, not the one the pointer last hovered: with
// no move before, a turn over a control steps it; after a hover over it, a turn over the empty
// surface steps nothing; after a hover over the empty surface, a turn over it steps it.
TEST_F(AuxFXWindows, MasterWindowWheelStepsTheControlUnderTheTurnNotTheLastHover)
{
    Master_AFX& w = openMaster();
    const QvrVirPRGCont& modOverride = M::control(3174);
    const QPoint onControl(int(modOverride.Left) + 100, int(modOverride.Top) + 12);
    const QvrVirPRGCont& override1 = M::control(3167);
    const QPoint empty(int(override1.Left), int(override1.Top) + 12); // the left edge is outside
    const auto value = [] { return master().read_Master(3174); };
    const Int before = value();
    ctl::wheel(w, onControl.x(), onControl.y(), true);
    const Int stepped = value();
    EXPECT_NE(stepped, before) << "no move before: the control under the turn steps";
    ctl::hover(w, onControl.x(), onControl.y());
    ctl::wheel(w, empty.x(), empty.y(), false);
    EXPECT_EQ(value(), stepped) << "a turn over the empty surface steps nothing";
    ctl::hover(w, empty.x(), empty.y());
    ctl::wheel(w, onControl.x(), onControl.y(), false);
    EXPECT_NE(value(), stepped) << "the control under the turn steps after a hover elsewhere";
}

// A control turned is drawn once, by the window's repaint of the value it takes: the window
// draws nothing of its own after the turn, and then looks as drawn whole from the values.
TEST_F(AuxFXWindows, MasterWindowDrawsATurnedControlOnceByItsRepaintOfTheValue)
{
    Master_AFX& w = openMaster();
    const QvrVirPRGCont& modOverride = M::control(3174);
    const QPoint onControl(int(modOverride.Left) + 100, int(modOverride.Top) + 12);
    const Int before = master().read_Master(3174);
    const int drawn = w.drawings();
    ctl::wheel(w, onControl.x(), onControl.y(), true);
    ASSERT_NE(master().read_Master(3174), before);
    EXPECT_EQ(w.drawings(), drawn + 1);
    const QImage shown = w.backBuffer().copy();
    w.repaintAll();
    EXPECT_EQ(w.backBuffer(), shown);
}

TEST_F(AuxFXWindows, MasterAllocationEntriesAreHitInsideTheirEdgesAndToggleFromTheirValue)
{
    Master_AFX& w = openMaster();
    CMN_MSTfxallocCon& strip = *w.CMN_MSTfxalloc;
    const QvrVirPRGCont* first = &M::control(3000);
    // Channel 1's entry stands at 9, 7, 40 x 32: its edges and the gap to channel 2 hit nothing.
    const struct {
        QPoint at;
        const QvrVirPRGCont* hit;
    } points[] = {{{10, 8}, first},   {{48, 38}, first},  {{9, 20}, nullptr},  {{49, 20}, nullptr},
                  {{20, 7}, nullptr}, {{20, 39}, nullptr}, {{58, 20}, nullptr}, {{69, 8}, &M::control(3001)}};
    for (const auto& p : points)
        EXPECT_EQ(strip.controlAt(p.at), p.hit) << p.at.x() << "," << p.at.y();

    testsupport::HostDriver driver(strip);
    // A press 13 pixels below an entry's top is on its caption: nothing changes, nothing is sent.
    const QvrVirPRGCont& entry = M::control(3004);
    driver.click(entry, 20, 13);
    EXPECT_EQ(master().read_Master(3004), 0);
    EXPECT_EQ(sim().masterFX.byte(2 + 4), 0);
    // 14 pixels down is its value: the allocation toggles on.
    driver.click(entry, 20, 14);
    EXPECT_EQ(sim().masterFX.byte(2 + 4), 1);
    // Channel 3 is granted ("Y", 2): a press asks for no allocation, not for "(Y)".
    ASSERT_EQ(master().read_Master(3002), 2);
    driver.click(M::control(3002), 20, 22);
    EXPECT_EQ(sim().masterFX.byte(2 + 2), 0);
}

TEST_F(AuxFXWindows, MasterWindowClosedIsNotTouchedByReplies)
{
    Master_AFX& w = openMaster();
    ctl::click(*w.ExitC, 20, 8);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(D::Master_AFX_win, 0);
    EXPECT_EQ(Master_AFX::existing(), nullptr);
    sim().masterFX.setByte(35, 77);
    DumpReq_Module::ASK_MASTER_FX();
    ASSERT_TRUE(testsupport::pumpUntil([] { return master().read_Master(3300) == 77; }));
    EXPECT_EQ(Master_AFX::existing(), nullptr);
    // A change of a master FX parameter elsewhere does not make the window either.
    M::control(3300).PutValue(0, 0, 10);
    EXPECT_EQ(Master_AFX::existing(), nullptr);
}

TEST_F(AuxFXWindows, MultiWindowFitsTheZonesAndShowsTheSection)
{
    MultiFX& w = openMulti();
    Multi_FXCon& page = *w.Multi_AFX;
    EXPECT_TRUE(S::MultiFX_ON);
    EXPECT_EQ(page.CMN_STPfxalloc->entryCount(), 4);
    EXPECT_EQ(page.ParAux1->width(), 234);
    EXPECT_EQ(page.CMN_STPfxalloc->width(), 234);
    EXPECT_EQ(page.ParAux1->mValue[1], 60);
    EXPECT_EQ(page.ParAux1->ValueLabel[1], "60%");
    // A hidden listed entry is drawn all the same, and never found.
    CMN_STPfxallocCon& strip = *page.CMN_STPfxalloc;
    QvrVirPRGCont& entry = S::MLT_MFX.ref(3002, "MLT_MFX");
    const bool shown = entry.Visible;
    EXPECT_EQ(strip.FindControl(entry.Left + 5, entry.Top + 5), shown ? 3002 : -1);
    entry.Visible = false;
    strip.PaintBUFF();
    QApplication::processEvents();
    EXPECT_NE(strip.backBuffer().pixel(int(entry.Left) + 20, int(entry.Top) + 24), qRgb(20, 22, 24));
    EXPECT_EQ(strip.FindControl(entry.Left + 5, entry.Top + 5), -1);
    entry.Visible = shown;
    ctl::key(w, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::pumpUntil([] { return MultiFX::existing() == nullptr; }));
    EXPECT_FALSE(S::MultiFX_ON);
}

// The strip and the two rows are 58.5 pixels a zone, to the whole pixel below (none for a multi
// without zones); the last zone's allocation entry and knob lie inside them.
TEST_F(AuxFXWindows, MultiPageFitsItsStripAndRowsToTheZoneCount)
{
    const struct {
        int zones, width;
    } cases[] = {{0, 0}, {1, 58}, {2, 117}, {3, 175}, {16, 936}};
    for (const auto& c : cases) {
        std::vector<multitest::Zone> zones;
        for (int i = 0; i < c.zones; ++i)
            zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
        multi().DATA = multitest::makeImage(zones);
        ASSERT_TRUE(multi().Calculate_Offsets());
        Multi_FXCon page;
        EXPECT_EQ(page.CMN_STPfxalloc->entryCount(), c.zones) << c.zones << " zones";
        EXPECT_EQ(page.CMN_STPfxalloc->width(), c.width) << c.zones << " zones";
        EXPECT_EQ(page.ParAux1->width(), c.width) << c.zones << " zones";
        EXPECT_EQ(page.ParAux2->width(), c.width) << c.zones << " zones";
        if (c.zones == 0)
            continue;
        const QvrVirPRGCont& last = S::MLT_MFX.ref(3000 + c.zones - 1, "MLT_MFX");
        EXPECT_LE(last.Left + last.width, c.width) << c.zones << " zones";
        EXPECT_LE(page.ParAux1->Cwspace * (c.zones - 1) + page.ParAux1->CWidth - 1, c.width) << c.zones << " zones";
    }
}

TEST_F(AuxFXWindows, TheMultiPageParksOutOfSightAndComesBackAtItsPlace)
{
    MultiFX& w = openMulti();
    Multi_FXCon& page = *w.Multi_AFX;
    page.HideMe();
    EXPECT_FALSE(page.isVisibleTo(&w));
    EXPECT_EQ(page.geometry(), QRect(50, -1001, 20, 10));
    page.RestoreMe();
    EXPECT_TRUE(page.isVisibleTo(&w));
    EXPECT_EQ(page.geometry(), QRect(110, 250, 860, 454));
}

// The page's "Request" button lies wholly above the page's top edge, so the pointer cannot reach
// it; run, it sends the request for the multi's FX section, the one the page's opening sends, and
// nothing else: on line the answer then shows on the page, off line nothing changes.
TEST_F(AuxFXWindows, TheMultiPagesRequestButtonIsParkedAboveThePageAndAsksForTheFXSection)
{
    MultiFX& w = openMulti();
    Multi_FXCon& page = *w.Multi_AFX;
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(page.BevelButton1, nullptr);
    EXPECT_EQ(page.BevelButton1->text(), "Request");
    EXPECT_EQ(page.BevelButton1->geometry(), QRect(-3, -32, 60, 22));
    EXPECT_FALSE(page.rect().intersects(page.BevelButton1->geometry()));
    EXPECT_EQ(page.BevelButton1->focusPolicy(), Qt::NoFocus);

    // The edit multi's FX section: type 11, ID 0, slot 0, part 1.
    const std::string request = MIDI_Module::SYSEX_HEADER() + std::string("\x0B\x00\x00\x00\x01\x00\x00\xF7", 8);
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "on line" : "off line");
        sim().setSilent(!online);
        sim().multiFX.setByte(34 + 2 * 1 + 1, online ? 75 : 20); // zone 2's aux 1 send
        const std::size_t before = sim().received().size();
        page.BevelButton1->click();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().received().size() > before; }));
        if (online)
            EXPECT_TRUE(testsupport::pumpUntil([&] { return page.ParAux1->mValue[1] == 75; }));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(sim().received().size(), before + 1);
        EXPECT_EQ(sim().received()[before], request);
        EXPECT_EQ(page.ParAux1->mValue[1], 75);
        EXPECT_EQ(multi().read_FX_AUX_1_Lev(1), 75);
    }
    sim().setSilent(false);
}

TEST_F(AuxFXWindows, MultiSendAllocationOutputAndOverride)
{
    MultiFX& w = openMulti();
    Multi_FXCon& page = *w.Multi_AFX;
    ParControlRow& row = *page.ParAux2;
    ctl::hover(row, knob(row, 3).x(), knob(row, 3).y());
    ctl::wheel(row, knob(row, 3).x(), knob(row, 3).y(), true);
    EXPECT_EQ(multi().read_FX_AUX_2_Lev(3), 1);
    EXPECT_EQ(sim().multiFX.byte(66 + 7), 1);
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);

    // Zone 2's allocation: sent, the section asked for again, the instrument's grant shown.
    CMN_STPfxallocCon& strip = *page.CMN_STPfxalloc;
    const QvrVirPRGCont& entry = S::MLT_MFX.ref(3001, "MLT_MFX");
    testsupport::HostDriver(strip).click(entry, 20, 22);
    EXPECT_EQ(sim().multiFX.byte(2 + 1), 1);
    ASSERT_TRUE(testsupport::pumpUntil([] { return multi().read_FX_Allocation(1) == 2; }));
    EXPECT_EQ(entry.ValueLabel, "Y");

    // The output of override 1 steps Auto, A, B.
    const QvrVirPRGCont& output = S::MLT_MFX.ref(3171, "MLT_MFX");
    testsupport::HostDriver driver(page);
    driver.click(output, 25, 22);
    EXPECT_EQ(multi().read_FX_Override_1_Output(), 1);
    EXPECT_EQ(output.ValueLabel, "A");
    driver.click(output, 25, 22);
    EXPECT_EQ(sim().multiFX.byte(239), 2);
    // Override 2 on.
    const QvrVirPRGCont& override2 = S::MLT_MFX.ref(3169, "MLT_MFX");
    driver.click(override2, 25, 22);
    EXPECT_EQ(multi().read_FX_Override_2_Yes(), 1);
    EXPECT_EQ(sim().multiFX.byte(235), 1);
    EXPECT_EQ(override2.ValueLabel, "YES");
    // A press in the caption part of a panel does nothing.
    driver.click(override2, 25, 5);
    EXPECT_EQ(multi().read_FX_Override_2_Yes(), 1);
}

// The allocation strip's wheel steps the entry under the turn, not the one the pointer last
// hovered: with no move before, a turn over an entry steps it; a hover over no entry then a turn
// over an entry steps it; a hover over an entry then a turn over no entry steps nothing.
TEST_F(AuxFXWindows, MultiAllocationWheelStepsTheEntryUnderTheTurnNotTheLastHover)
{
    MultiFX& w = openMulti();
    CMN_STPfxallocCon& strip = *w.Multi_AFX->CMN_STPfxalloc;
    const QvrVirPRGCont& entry = S::MLT_MFX.ref(3000, "MLT_MFX");
    const QPoint onEntry(int(entry.Left) + 20, int(entry.Top) + 22);
    const QPoint empty(int(entry.Left) - 4, 2);
    auto turnBothWays = [&](QPoint at) {
        sim().transport().clearSent();
        ctl::wheel(strip, at.x(), at.y(), true);
        ctl::wheel(strip, at.x(), at.y(), false);
        return !sim().transport().sent().empty();
    };
    EXPECT_TRUE(turnBothWays(onEntry)) << "no move before: the entry under the turn steps";
    ctl::hover(strip, empty.x(), empty.y());
    EXPECT_TRUE(turnBothWays(onEntry)) << "the turn is over entry 1";
    ctl::hover(strip, onEntry.x(), onEntry.y());
    EXPECT_FALSE(turnBothWays(empty)) << "the turn is over no entry";
}

// Any paint of an entry's place shows the edit multi's allocation of the moment, also one that
// changed without the strip being told.
TEST_F(AuxFXWindows, MultiAllocationPaintShowsTheMultisValueOfTheMoment)
{
    MultiFX& w = openMulti();
    CMN_STPfxallocCon& strip = *w.Multi_AFX->CMN_STPfxalloc;
    QvrVirPRGCont& entry = S::MLT_MFX.ref(3002, "MLT_MFX");
    ASSERT_EQ(multi().read_FX_Allocation(2), 0);
    const QRect place(int(entry.Left), int(entry.Top), int(entry.width), int(entry.Height));
    const QImage before = strip.backBuffer().copy(place);
    multi().DATA.setByte(68 + 2 + 2, 1);
    multi().DATA.setByte(68 + 18 + 2, 1); // "Y"
    ASSERT_EQ(multi().read_FX_Allocation(2), 2);
    strip.repaint(place);
    const QImage after = strip.backBuffer().copy(place);
    EXPECT_NE(after, before);
    EXPECT_EQ(entry.ValueLabel, "Y");
    strip.reDrawAll(); // what the strip shows of the entry when told
    EXPECT_EQ(after, strip.backBuffer().copy(place));
}

// Any paint of the page shows its own controls from the edit multi's values of the moment, also
// one that changed without the page being told.
TEST_F(AuxFXWindows, MultiPagePaintShowsTheMultisValuesOfTheMoment)
{
    MultiFX& w = openMulti();
    Multi_FXCon& page = *w.Multi_AFX;
    QvrVirPRGCont& output = S::MLT_MFX.ref(3171, "MLT_MFX");
    ASSERT_EQ(multi().read_FX_Override_1_Output(), 0);
    const QRect place(int(output.Left), int(output.Top), int(output.width), int(output.Height));
    const QImage before = page.backBuffer().copy(place);
    multi().write_FX_Override_1_Output(2);
    page.repaint(place);
    const QImage after = page.backBuffer().copy(place);
    EXPECT_NE(after, before);
    EXPECT_EQ(output.ValueLabel, "B");
    page.UpdateAFX(); // what the page shows of the control when told
    EXPECT_EQ(after, page.backBuffer().copy(place));
}

TEST_F(AuxFXWindows, AShortMasterFXReplyIsRefusedAndTheWindowKeepsWhatItShows)
{
    Master_AFX& w = openMaster();
    const platform::ByteBuffer image = master().DAT_F;
    // A reply that brings 40 bytes instead of the section's 500.
    std::string reply = sim().header() + platform::bytesToString({4, 0, 0, 0, 1, 0, 1});
    reply += std::string(40, '\x11');
    reply.push_back(char(0xF7));
    Mtn_MIDI_Module::SysexFilter(reply);
    EXPECT_EQ(master().DAT_F, image);
    EXPECT_EQ(w.ParAux1->mValue[3], 100);
    EXPECT_EQ(M::control(3002).ValueLabel, "Y");
    // The same road takes a whole section, and the window shows it.
    platform::ByteBuffer section = masterSection();
    section.setByte(35 + 2 * 3, 55);
    std::string whole = sim().header() + platform::bytesToString({4, 0, 0, 0, 1, 0, 1});
    whole += MIDI_codec_Module::Data_Pack(section).toString();
    Mtn_MIDI_Module::SysexFilter(whole);
    EXPECT_EQ(master().read_Master(3303), 55);
    EXPECT_EQ(w.ParAux1->mValue[3], 55);
}

TEST_F(AuxFXWindows, MasterWindowShowsTheMastersValuesBeforeTheAnswerComes)
{
    sim().setSilent(true);
    MasterClass& m = master();
    m.UpdFX(34 + 2 * 2, 90); // channel 3's aux 1 send
    m.UpdFX(98 + 2 * 1, 1);  // channel 2's aux 1 point "Post"
    EXPECT_TRUE(TMAIN_Module::open("aux-fx"));
    Master_AFX& w = *Master_AFX::existing();
    EXPECT_EQ(w.ParAux1->mValue[2], 90);
    EXPECT_EQ(w.ParAux1->ValueLabel[2], "-6 dB");
    EXPECT_EQ(w.ParAux1->ValueLabel[0], "-96 dB");
    EXPECT_EQ(w.ParPA1[1]->Value, 1);
    // The section never came: the title says so.
    EXPECT_EQ(w.windowTitle(),
              "Master FX - Not read from the instrument: the master FX settings are shown as the editor holds them.");
}

TEST_F(AuxFXWindows, MasterSendKnobsStopAt24DBAndShowAHigherMasterValueAsItIs)
{
    Master_AFX& w = openMaster();
    ParControlRow& row = *w.ParAux2;
    M::control(3409).PutValue(0, 0, 119);
    EXPECT_EQ(row.mValue[9], 119);
    ctl::hover(row, knob(row, 9).x(), knob(row, 9).y());
    ctl::wheel(row, knob(row, 9).x(), knob(row, 9).y(), true);
    EXPECT_EQ(master().read_Master(3409), 120);
    EXPECT_EQ(row.ValueLabel[9], "24 dB");
    EXPECT_EQ(sim().masterFX.byte(67 + 18), 120);
    ctl::wheel(row, knob(row, 9).x(), knob(row, 9).y(), true);
    EXPECT_EQ(master().read_Master(3409), 120) << "the top of the knob";
    EXPECT_EQ(row.mValue[9], 120);
    EXPECT_EQ(sim().masterFX.byte(67 + 18), 120);
    // The master parameter itself goes to 127: set elsewhere, the knob shows it unchanged.
    M::control(3409).PutValue(0, 0, 127);
    EXPECT_EQ(row.mValue[9], 127);
    EXPECT_EQ(row.ValueLabel[9], "31 dB");
    EXPECT_EQ(sim().masterFX.byte(67 + 18), 127);
}

TEST_F(AuxFXWindows, OffLineTheMasterWindowSaysThatItsValuesAreTheEditorsOwn)
{
    // On line the instrument's section came: the status line says nothing.
    Master_AFX& w = openMaster();
    EXPECT_TRUE(w.Status->text().isEmpty());
    w.close();
    testsupport::pumpUntil([] { return !Master_AFX::existing(); });

    // The instrument stops answering and the editor has found out.
    sim().setSilent(true);
    InstrumentPresence::waitTimedOut("test");
    EXPECT_TRUE(TMAIN_Module::open("aux-fx"));
    Master_AFX& off = *Master_AFX::existing();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&off, &activate);
    EXPECT_EQ(off.Status->text().toStdString(),
              "No instrument answered: the window shows the master FX settings the editor holds.");
    EXPECT_TRUE(off.Status->isVisibleTo(&off));
    EXPECT_EQ(testsupport::textCut(*off.Status), "");
    EXPECT_EQ(testsupport::overlappedSiblings(*off.Status), "");
}

// Redrawing one control of the master table on the allocation strip draws it at its own place,
// shown or hidden, one of the strip's entries or not; the hit test still finds only the visible
// entries.
TEST_F(AuxFXWindows, MasterAllocationRedrawDrawsTheControlAtItsPlaceShownOrNot)
{
    Master_AFX& w = openMaster();
    CMN_MSTfxallocCon& strip = *w.CMN_MSTfxalloc;
    // Where a control's picture differs from the strip's ground, the strip must show the picture.
    auto drawnAt = [&](QvrVirPRGCont& c) {
        const QImage& pic = c.f_ImageX(0, 0);
        const QImage& back = strip.backBuffer();
        const QRgb ground = back.pixel(back.width() - 1, back.height() - 1);
        int compared = 0;
        for (int y = 0; y < pic.height() && y < int(c.Height); y += 2)
            for (int x = 0; x < pic.width() && x < int(c.width); x += 2) {
                const QRgb p = pic.pixel(x, y);
                if (qAlpha(p) != 255 || p == ground)
                    continue;
                ++compared;
                if (back.pixel(int(c.Left) + x, int(c.Top) + y) != p)
                    return false;
            }
        return compared > 0;
    };
    QvrVirPRGCont& hidden = M::control(3005);
    QvrVirPRGCont& other = M::control(3174); // the first override's modulation, not an entry
    const Int left = other.Left, top = other.Top;
    other.Left = hidden.Left + 59 * 2; // over channel 8's entry place, which it then covers
    other.Top = hidden.Top;
    hidden.Visible = false;
    // The strip draws every entry it lists, shown or not; the hit test passes a hidden one over.
    strip.repaintAll();
    EXPECT_TRUE(drawnAt(hidden));
    strip.Par_SetValueM(3005);
    EXPECT_TRUE(drawnAt(hidden));
    EXPECT_EQ(strip.controlAt(QPoint(int(hidden.Left) + 20, int(hidden.Top) + 20)), nullptr);
    strip.Par_SetValueM(3174);
    EXPECT_TRUE(drawnAt(other));
    EXPECT_EQ(strip.controlAt(QPoint(int(other.Left) + 20, int(other.Top) + 20)), &M::control(3007));
    hidden.Visible = true;
    other.Left = left;
    other.Top = top;
}

// The master's strip steps the entry under the turn, not the one the pointer last hovered: with
// no move before, a turn over an entry steps it; a hover in a gap then a turn over an entry steps
// it; a hover over an entry then a turn in the gap steps nothing.
TEST_F(AuxFXWindows, MasterAllocationWheelStepsTheEntryUnderTheTurnNotTheLastHover)
{
    Master_AFX& w = openMaster();
    CMN_MSTfxallocCon& strip = *w.CMN_MSTfxalloc;
    const QvrVirPRGCont& first = M::control(3000);
    const QPoint onFirst(int(first.Left) + 20, int(first.Top) + 22);
    const QPoint gap(int(first.Left) + int(first.width) + 9, int(first.Top) + 22);
    auto turnBothWays = [&](QPoint at) {
        sim().transport().clearSent();
        ctl::wheel(strip, at.x(), at.y(), true);
        ctl::wheel(strip, at.x(), at.y(), false);
        return !sim().transport().sent().empty();
    };
    EXPECT_TRUE(turnBothWays(onFirst)) << "no move before: the entry under the turn steps";
    ctl::hover(strip, gap.x(), gap.y());
    EXPECT_TRUE(turnBothWays(onFirst)) << "the turn is over channel 1's entry";
    ctl::hover(strip, onFirst.x(), onFirst.y());
    EXPECT_FALSE(turnBothWays(gap)) << "the turn is in the gap";
}

// Any paint of an entry's place shows the master's value of the moment, also one that changed
// without the strip being told.
TEST_F(AuxFXWindows, MasterAllocationPaintShowsTheMastersValueOfTheMoment)
{
    Master_AFX& w = openMaster();
    CMN_MSTfxallocCon& strip = *w.CMN_MSTfxalloc;
    QvrVirPRGCont& entry = M::control(3005);
    ASSERT_EQ(master().read_Master(3005), 0);
    const QRect place(int(entry.Left), int(entry.Top), int(entry.width), int(entry.Height));
    const QImage before = strip.backBuffer().copy(place);
    master().DAT_F.setByte(2 + 5, 1);
    master().DAT_F.setByte(18 + 5, 1); // "Y"
    strip.repaint(place);
    const QImage after = strip.backBuffer().copy(place);
    EXPECT_NE(after, before);
    strip.repaintAll(); // what the strip shows of the entry when told
    EXPECT_EQ(after, strip.backBuffer().copy(place));
}
