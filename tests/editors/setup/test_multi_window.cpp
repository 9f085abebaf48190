// The "Multi" window on the whole editor and the simulated instrument, with real mouse events:
// opened from the main window's multi list, its requests on activation and deactivation, the
// page switch, the common page's tempo and clock source, the riff page, a zone's program and the
// zone menu's copy, paste and removal. The instrument's copy of the multi agrees with the editor's.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/ControlSlots.h"
#include "controls/ParameterSTP.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneKeyClass.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/ccseq/ccsWin.h"
#include "controls/JustCont.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/layer/Copy_Module.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupCommonCon.h"
#include "editors/setup/SetupPageHooks.h"
#include "editors/setup/SetupRiffCon.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SongSelect.h"
#include "model/MtnClass.h"
#include "controls/LCDClass.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "midi/ClockWin.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/LoopTurns.h"
#include "editors/setup/SetupRibbonCon.h"
#include "support/MultiEditMenu.h"
#include "support/SampleLibrary.h"
#include "support/TestEnvironment.h"
#include "support/TextFit.h"
#include "support/WidgetEvents.h"

#include <algorithm>
#include <tuple>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <QTimer>
#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace S = New_SetupModule;
namespace W = Win_Manage_Module;
using Int = int64_t;
using platform::ByteBuffer;

namespace {

ByteBuffer multiImage(int count = 5)
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < count; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones, "Piano Split");
    for (std::size_t i = 68; i < 462; ++i) // an FX section of zeros
        m.DATA.setByte(i, 0);
    m.Calculate_Offsets();
    m.write_ZONE_Arp_Tempo(0, 12805);
    m.write_RIFF_Tempo(0, 12000);
    return m.DATA;
}

// The program zone z plays in the sample multi.
Int multiImageProgram(Int z)
{
    MultiClass m;
    m.DATA = multiImage();
    m.Calculate_Offsets();
    return m.read_ZONE_Common_Program(z);
}

void doubleClick(QWidget& w, QPoint p) { testsupport::events::doubleClick(&w, p); }

using testsupport::clickButton;

void activation(QWidget& w, bool active)
{
    QEvent e(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &e);
}

class MultiWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        testsupport::addSampleLibrary();
        NRPN_Module::Reset_NRPNs();
        W::Pref_Control[0] = 1;
        sim().objects[{11, 0}] = multiImage();
        sim().multiFX = multiImage().mid(68, 394);
        Program_Banks_Module::MtnSET->DATA = multiImage();
        ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    }
    void TearDown() override
    {
        Setup_Menu_Module::setRunner({});
        PopupMenu::setChooser({});
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }

    // Requests of the edit multi's part (0 base, 2 zone, 3 summary) the instrument received.
    int requests(int part, int zone = -1) const
    {
        int n = 0;
        const std::string h = const_cast<MultiWindow*>(this)->sim().header();
        for (const std::string& m : const_cast<MultiWindow*>(this)->sim().received())
            if (m.size() == 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 11 && m[6] == 0 && m[7] == 0 &&
                uint8_t(m[9]) == part && m[11] == 0 && (zone < 0 || uint8_t(m[10]) == zone))
                ++n;
        return n;
    }

    // The window, opened by a double click on the main window's multi list.
    SetupWin& openFromMultiList()
    {
        TMAIN& main = TMAIN::instance();
        main.showMe();
        clickButton(*main.BankCnt->ButMLT);
        QvrGridControl& list = *main.BankCnt->SpGrid;
        EXPECT_GT(list.getRows(), 1);
        doubleClick(list, QPoint(60, int(list.HeadHeight + list.RowHeight / 2)));
        EXPECT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
        SetupWin* w = SetupWin::existing();
        EXPECT_NE(w, nullptr);
        activation(*w, true);
        EXPECT_TRUE(testsupport::pumpUntil([] { return multi().read_ZONE_COUNT() == 5; }));
        // The replies to every request of the opening are in before the test goes on.
        testsupport::settle();
        return *w;
    }

    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(MultiWindow, OpensFromTheMultiListAndAsksOnceForBaseAndZone)
{
    const int base0 = requests(0), zone0 = requests(2, 0), sum0 = requests(3);
    SetupWin& w = openFromMultiList();
    EXPECT_TRUE(D::Setup_Win);
    EXPECT_EQ(w.windowTitle(), "Multi");
    EXPECT_EQ(w.size(), QSize(970, 722));
    EXPECT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_GE(requests(0) - base0, 1);
    const int base1 = requests(0), zone1 = requests(2, 0);
    EXPECT_GE(zone1 - zone0, 1);
    // Five zones: buttons 1 to 5, the first held down.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(w.ButZ(i)->isVisible(), i < 5) << i;
    EXPECT_TRUE(w.ButZ(0)->mValue);
    EXPECT_EQ(w.Butt(22)->Caption, "KNOB");
    EXPECT_EQ(w.Butt(4)->Caption, "SW. PEDAL");
    EXPECT_EQ(w.Butt(23)->y(), 425);
    EXPECT_FALSE(w.Butt(7)->isVisible());
    // The multi's name: one slot over the whole display, 13 points, centred, not bold, white.
    ASSERT_EQ(w.LCD->Count, 1);
    EXPECT_EQ(w.LCD->CapWidth[0], 220);
    EXPECT_EQ(w.LCD->FontSize[0], 13);
    EXPECT_FALSE(w.LCD->Bold[0]);
    EXPECT_TRUE(w.LCD->Centered[0]);
    EXPECT_EQ(w.LCD->TextColors[0], QColor(Qt::white));
    // The form's stacking order: the zone strip lies over the zone buttons and under page button
    // "KEYS" and everything made after it.
    const QObjectList& made = w.children();
    EXPECT_LT(made.indexOf(w.ButZ(15)), made.indexOf(w.ZonePanel));
    EXPECT_LT(made.indexOf(w.ZonePanel), made.indexOf(w.Butt(20)));
    EXPECT_LT(made.indexOf(w.ZonePanel), made.indexOf(w.Stat));

    // A second activation without a deactivation between asks for nothing again.
    activation(w, true);
    EXPECT_EQ(requests(0), base1);
    // Leaving asks for the summary once; a second leave nothing more.
    activation(w, false);
    activation(w, false);
    EXPECT_EQ(requests(3) - sum0, 1);
    activation(w, true);
    EXPECT_EQ(requests(0), base1 + 1);
    EXPECT_EQ(requests(2, 0), zone1 + 1);

    // A menu of the window's own that takes the focus away: its leave asks nothing, the return
    // asks for base and zone as ever.
    Setup_Menu_Module::setRunner([&](const std::vector<Setup_Menu_Module::Item>&, Int, Int) {
        activation(w, false);
        activation(w, true);
        return std::optional<Int>();
    });
    clickButton(*w.ButtM(2));
    EXPECT_EQ(requests(3) - sum0, 1);
    EXPECT_EQ(requests(0), base1 + 2);
    EXPECT_EQ(requests(2, 0), zone1 + 2);
    // A menu that leaves the window active suppresses nothing after it: the next leave asks.
    Setup_Menu_Module::setRunner([&](const std::vector<Setup_Menu_Module::Item>&, Int, Int) { return std::optional<Int>(); });
    clickButton(*w.ButtM(2));
    activation(w, false);
    EXPECT_EQ(requests(3) - sum0, 2);
    activation(w, true);
    EXPECT_EQ(requests(0), base1 + 3);
    Setup_Menu_Module::setRunner({});

    // Zone 3 chosen with its button: asked for, shown on the buttons.
    clickButton(*w.ButZ(2));
    EXPECT_EQ(D::CUR_CHANNEL, 2);
    EXPECT_TRUE(w.ButZ(2)->mValue);
    EXPECT_FALSE(w.ButZ(0)->mValue);
    // The request goes out at once, or when the stepping timer fires after a click just before.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return requests(2, 2) >= 1; }, 30000));
    // Its arrival shows on the status line for about a second.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.Stat->text().startsWith("Receiving Zone 3. . . ("); }));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.Stat->text().isEmpty(); }, 30000));
    // The timer's action by its name.
    w.Status("Receiving Zone 3. . . (40)");
    w.TimerSTAT_Action();
    EXPECT_EQ(w.Stat->text(), "");
}

// The zone strip is filled for the zone at every showing, and again for every zone the
// instrument sends: it leaves the zone's edit buffer as it is. Copying the stored program into
// that buffer there would throw away an unsaved edit in it without a word.
TEST_F(MultiWindow, ShowingAZoneLeavesAnUnsavedEditOfItsBufferAlone)
{
    SetupWin& w = openFromMultiList();
    // Zone 1 plays a program the store holds.
    ASSERT_TRUE(D::MtnOBJ);
    Int id = 1;
    while (id < MtnClass::kSlots && !D::MtnOBJ->Program[id].OK())
        ++id;
    ASSERT_LT(id, MtnClass::kSlots);
    multi().write_ZONE_Common_Program(0, id);
    MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[0]();
    const Int edited = buffer.LAY_X[0].lprm(79) == 10 ? 11 : 10;
    ASSERT_TRUE(buffer.Store_LayerParameter(0, 79, edited));
    ASSERT_TRUE(buffer.UnsavedEdits);
    w.ZonePanel->UpdateZN(0);
    w.Display_Zone(0);
    EXPECT_TRUE(buffer.UnsavedEdits);
    EXPECT_EQ(buffer.LAY_X[0].lprm(79), edited);
}

TEST_F(MultiWindow, TheButtonReportNamesTheVisiblePageButtonsAndSoundsTheAlert)
{
    SetupWin& w = openFromMultiList();
    const int beeps = platform::beepCount();
    // The editor's line end, as start-up sets it.
    const std::string savedNL = D::NL;
    D::NL = "\n";
    const std::string report = w.PrintButts();
    // Thirteen visible page buttons: 0 to 6, 8 and 20 to 24; the hidden "RIFF" (7) has no line.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 13) << report;
    EXPECT_NE(report.find("Butt(0).top = 64//COMMON"), std::string::npos) << report;
    EXPECT_NE(report.find("Butt(22).top = 335//KNOB"), std::string::npos) << report;
    EXPECT_EQ(report.find("Butt(7)"), std::string::npos) << report;
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    // Each line ends with the editor's line end.
    const std::string before = D::NL;
    D::NL = "\r\n";
    const std::string crlf = w.PrintButts();
    D::NL = before;
    EXPECT_NE(crlf.find("Butt(0).top = 64//COMMON\r\n"), std::string::npos) << crlf;

    // The event loop runs on every pass of the 51 indexes.
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    EXPECT_EQ(w.PrintButts(), report);
    platform::setYieldEnabled(false);
    EXPECT_GE(turns.count(), 51);
    // Without a line end (none set) the lines run on: nothing stands in for it.
    D::NL.clear();
    const std::string runOn = w.PrintButts();
    EXPECT_EQ(std::count(runOn.begin(), runOn.end(), '\n'), 0) << runOn;
    D::NL = savedNL;
}

TEST_F(MultiWindow, TheStatusLineShowsADashUntilAStatusTextComes)
{
    SetupWin& w = SetupWin::instance();
    EXPECT_EQ(w.Stat->text(), "-");
    EXPECT_EQ(w.Stat->geometry(), QRect(585, 1, 330, 18));
    w.Status("Receiving Zone 2. . . (40)");
    EXPECT_EQ(w.Stat->text(), "Receiving Zone 2. . . (40)");
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.Stat->text().isEmpty(); }, 30000));
    // The timer's action by its name.
    w.Status("Receiving Zone 3. . . (40)");
    w.TimerSTAT_Action();
    EXPECT_EQ(w.Stat->text(), "");
}

TEST_F(MultiWindow, SteppingThroughTheZonesAsksOnceForTheZoneCurrentWhenTheTimerFires)
{
    SetupWin& w = openFromMultiList();
    ClockWin::instance().A_CSZ_ON = false;
    // The first step asks at once; the steps after it wait for the 100 ms timer, which asks once
    // for the zone then current; the step after that asks at once again.
    const int z1 = requests(2, 1), z2 = requests(2, 2), z3 = requests(2, 3);
    clickButton(*w.ButZ(1));
    EXPECT_EQ(requests(2, 1) - z1, 1);
    clickButton(*w.ButZ(2));
    clickButton(*w.ButZ(3));
    EXPECT_EQ(requests(2, 2), z2);
    EXPECT_EQ(requests(2, 3), z3);
    EXPECT_EQ(D::CUR_CHANNEL, 3);
    EXPECT_EQ(Mtn_Program_Setup_Module::zCUR_CHANNEL, 3) << "the zone multi mode comes back to";
    EXPECT_TRUE(w.ButZ(3)->mValue);
    testsupport::settle();
    EXPECT_EQ(requests(2, 2), z2);
    EXPECT_EQ(requests(2, 3) - z3, 1);
    const int z0 = requests(2, 0);
    clickButton(*w.ButZ(0));
    EXPECT_EQ(requests(2, 0) - z0, 1);
}

TEST_F(MultiWindow, PageButtonsSwitchPagesAndKeepEachPage)
{
    SetupWin& w = openFromMultiList();
    clickButton(*w.Butt(0));
    ASSERT_TRUE(w.SetupCommonON);
    SetupCommonCon* common = w.SetupCommon;
    EXPECT_EQ(common->geometry(), QRect(110, 250, 786, 400));
    EXPECT_TRUE(common->isVisible());
    clickButton(*w.Butt(0)); // shown already: nothing changes
    EXPECT_EQ(w.SetupCommon, common);

    w.DisplayCon(7);
    EXPECT_FALSE(w.SetupCommonON);
    EXPECT_FALSE(common->isVisible());
    EXPECT_EQ(common->geometry(), QRect(80, -1001, 20, 10));
    ASSERT_TRUE(w.SetupRiffON);
    EXPECT_EQ(w.SetupRiff->geometry(), QRect(110, 250, 786, 420));

    // A controller page: the riff page goes, the wheels page shows.
    clickButton(*w.Butt(1));
    EXPECT_EQ(w.shownPage(), 1);
    EXPECT_FALSE(w.SetupRiff->isVisible());
    clickButton(*w.Butt(0));
    EXPECT_EQ(w.SetupCommon, common) << "a page is made once";
    w.DisplayCon(-1);
    EXPECT_EQ(w.shownPage(), -1);

    // "MULTI FX" opens its window and leaves the page as it was.
    clickButton(*w.Butt(0));
    clickButton(*w.Butt(8));
    EXPECT_TRUE(S::MultiFX_ON);
    EXPECT_TRUE(w.SetupCommonON);
    w.DisplayCon(7);
    EXPECT_FALSE(S::MultiFX_ON) << "another page closes the Multi FX window";
}

TEST_F(MultiWindow, CommonPageEditsTempoAndClockSource)
{
    SetupWin& w = openFromMultiList();
    clickButton(*w.Butt(0));
    SetupCommonCon& page = *w.SetupCommon;
    EXPECT_EQ(page.readout(), "128.05");
    ASSERT_TRUE(bool(S::pageHooks().commonSetVisible));
    ASSERT_TRUE(D::Setup_Win);
    testsupport::HostDriver drive(page);

    // The whole BPM slider one step up by the wheel.
    QvrVirPRGCont& bpm = S::MLT_COMM.ref(1025, "MLT_COMM");
    ASSERT_TRUE(bpm.Visible);
    drive.wheel(bpm, int(bpm.width / 2), int(bpm.Height / 2), -1);
    const Int now = multi().read_TEMPO_BPM();
    EXPECT_NE(now, 128);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().multiTempo == now; }));
    EXPECT_EQ(page.readout(), SetupCommonCon::tempoText(now, 5));

    // The clock source to external: sliders and readout go, the instrument's tempo is 0.
    QvrVirPRGCont& clock = S::MLT_COMM.ref(1026, "MLT_COMM");
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(1); });
    drive.click(clock, int(clock.width) - 20, int(clock.Height / 2));
    ASSERT_EQ(multi().read_TEMPO_ClockSource(), 1);
    EXPECT_FALSE(bpm.Visible);
    EXPECT_FALSE(S::MLT_COMM.ref(1027, "MLT_COMM").Visible);
    EXPECT_EQ(page.readout(), "");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().multiTempo == 0; }));
    const QImage shot = page.backBuffer();
    EXPECT_EQ(shot.pixelColor(200, 176), QColor(20, 22, 24)) << "the readout area is empty";

    // Back to internal: the tempo starts again at 120, on the page and on the instrument.
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(0); });
    drive.click(clock, int(clock.width) - 20, int(clock.Height / 2));
    ASSERT_EQ(multi().read_TEMPO_ClockSource(), 0);
    EXPECT_TRUE(bpm.Visible);
    EXPECT_EQ(multi().read_ZONE_Arp_Tempo(0), 12000);
    EXPECT_EQ(page.readout(), SetupCommonCon::tempoText(120, 0));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().multiTempo == 120; }));
}

// The common page's wheel steps the control under the turn, not the one under the last mouse
// move: with no move before, a turn over a control steps it; after a hover over another control,
// a turn steps the one under it and leaves the hovered one alone; after a hover over a control, a
// turn over no control steps nothing.
TEST_F(MultiWindow, CommonPageWheelStepsTheControlUnderTheTurnNotTheLastMove)
{
    SetupWin& w = openFromMultiList();
    clickButton(*w.Butt(0));
    SetupCommonCon& page = *w.SetupCommon;
    testsupport::HostDriver drive(page);
    QvrVirPRGCont& bpm = S::MLT_COMM.ref(1025, "MLT_COMM");
    QvrVirPRGCont& fract = S::MLT_COMM.ref(1027, "MLT_COMM");
    ASSERT_TRUE(bpm.Visible);
    ASSERT_TRUE(fract.Visible);
    const auto bpmNow = [] { return multi().read_TEMPO_BPM(); };
    const auto fractNow = [] { return multi().read_TEMPO_Fract(); };
    const Int fractBefore = fractNow();

    Int bpmBefore = bpmNow();
    drive.wheel(bpm, int(bpm.width / 2), int(bpm.Height / 2), -1);
    EXPECT_NE(bpmNow(), bpmBefore) << "no move before: the control under the turn steps";

    bpmBefore = bpmNow();
    drive.hover(fract, int(fract.width / 2), int(fract.Height / 2));
    drive.wheel(bpm, int(bpm.width / 2), int(bpm.Height / 2), 1);
    EXPECT_NE(bpmNow(), bpmBefore) << "the control under the turn steps";
    EXPECT_EQ(fractNow(), fractBefore) << "the control under the last move does not";

    bpmBefore = bpmNow();
    drive.hover(bpm, int(bpm.width / 2), int(bpm.Height / 2));
    ASSERT_EQ(page.controlAt(QPoint(page.width() - 2, page.height() - 2)), nullptr);
    ctl::wheel(page, page.width() - 2, page.height() - 2, true);
    EXPECT_EQ(bpmNow(), bpmBefore) << "a turn over no control steps nothing";
}

TEST_F(MultiWindow, RiffPageStartsStopsAndKeepsTheTempoHundredths)
{
    SetupWin& w = openFromMultiList();
    w.DisplayCon(7);
    SetupRiffCon& page = *w.SetupRiff;
    QvrVirPRGCont& active = S::MLT_RIFF.ref(257, "MLT_RIFF");
    QvrVirPRGCont& song = S::MLT_RIFF.ref(260, "MLT_RIFF");
    EXPECT_FALSE(page.ParZT->isVisible()) << "riff off: only Active and Song";
    EXPECT_TRUE(song.Visible);

    // Start the riff with a click on its LED.
    testsupport::HostDriver drive(page);
    const int lampX = int(active.KnLeft) + 9, lampY = int(active.KnTop) + 6;
    drive.click(active, lampX, lampY);
    ASSERT_EQ(multi().read_RIFF_Active(0), 1);
    EXPECT_TRUE(page.ParZT->isVisible());
    ASSERT_TRUE(page.ParW(1)->isVisible()) << "the riff's own tempo";
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().multiRiffs[0].active == 1; }));
    EXPECT_NE(page.backBuffer().pixelColor(SetupRiffCon::activeFrame().left(), 240), QColor(20, 22, 24))
        << "the frame shows while the riff is on";

    // Hundredths 50, then a whole BPM by the wheel: the hundredths stay, stored and sent.
    ParameterSTP& fraction = *page.ParW(2);
    fraction.PutValue(50);
    EXPECT_EQ(multi().read_RIFF_TempoFractional(0), 50);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().multiRiffs[0].tempoHundredths == 50; }));
    ParameterSTP& bpm = *page.ParW(1);
    ctl::wheel(bpm, bpm.width() / 2, bpm.height() / 2, false);
    const Int whole = multi().read_RIFF_Tempo(0) / 100;
    EXPECT_NE(whole, 120);
    EXPECT_EQ(multi().read_RIFF_Tempo(0) % 100, 50);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().multiRiffs[0].tempo == whole; }));
    EXPECT_TRUE(W::SetupHasChanged);

    // The start beat to 3: the start position in ticks reaches the instrument.
    page.ParSTART[1]->PutValue(3);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(35, 0, 281), 2 * 960);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().multiRiffs[0].start() == 2 * 960; }));

    // Stop the riff: Active, Song and the title stay drawn, the frame goes.
    drive.click(active, lampX, lampY);
    ASSERT_EQ(multi().read_RIFF_Active(0), 0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().multiRiffs[0].active == 0; }));
    const QImage shot = page.backBuffer();
    EXPECT_EQ(shot.pixelColor(SetupRiffCon::activeFrame().left(), 240), QColor(20, 22, 24));
    auto drawn = [&](QRect r) {
        for (int y = r.top(); y < r.bottom(); ++y)
            for (int x = r.left(); x < r.right(); ++x)
                if (shot.pixelColor(x, y) != QColor(20, 22, 24))
                    return true;
        return false;
    };
    EXPECT_TRUE(drawn(QRect(int(active.Left), int(active.Top), int(active.width), int(active.Height))));
    EXPECT_TRUE(drawn(QRect(int(song.Left), int(song.Top), int(song.width), int(song.Height))));
    EXPECT_TRUE(drawn(QRect(20, 10, 76, 20))) << "the title";
    EXPECT_FALSE(page.ParZT->isVisible());
}

// Hundredths chosen right after the tempo source went to BPM, before any whole BPM was moved:
// they reach the instrument, and the multi keeps them too, so its next write or save does not
// put the instrument's riff back to a whole BPM.
TEST_F(MultiWindow, RiffTempoHundredthsRightAfterChoosingBPMAreKeptInTheMulti)
{
    SetupWin& w = openFromMultiList();
    w.DisplayCon(7);
    SetupRiffCon& page = *w.SetupRiff;
    QvrVirPRGCont& tempo = S::MLT_RIFF.ref(276, "MLT_RIFF");
    tempo.PutValue(0, 0, -1);
    tempo.PutValue(0, 0, 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().multiRiffs[0].tempo > 0; }));
    const int sent = sim().multiRiffs[0].tempo;
    page.ParW(2)->PutValue(50);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().multiRiffs[0].tempoHundredths == 50; }));
    EXPECT_EQ(multi().read_RIFF_TempoFractional(0), 50);
    EXPECT_EQ(multi().read_RIFF_TempoBPM(0), 120);
    EXPECT_EQ(multi().read_RIFF_Tempo(0), 12050) << "the instrument was sent " << sent << " and 50 hundredths";
}

// A refresh after one riff value moves only what shows that value: a new whole BPM reaches the
// BPM box alone (the boxes stay hidden while the tempo follows the multi), and a bar's new end
// keeps the other end the bar shows.
TEST_F(MultiWindow, RiffRefreshMovesOnlyWhatShowsTheValue)
{
    SetupWin& w = openFromMultiList();
    w.DisplayCon(7);
    SetupRiffCon& page = *w.SetupRiff;
    S::MLT_RIFF.ref(257, "MLT_RIFF").PutValue(0, 0, 1);
    S::MLT_RIFF.ref(276, "MLT_RIFF").PutValue(0, 0, -1); // the multi's tempo: no boxes
    ASSERT_FALSE(page.ParW(1)->isVisible());
    S::MLT_RIFF.ref(292, "MLT_RIFF").PutValue(0, 0, 95);
    EXPECT_FALSE(page.ParW(1)->isVisible()) << "BPM";
    EXPECT_FALSE(page.ParW(2)->isVisible()) << "BPM";
    EXPECT_EQ(page.ParW(1)->mValue, 95) << "BPM";

    page.ParZT->Set_Zone(30, 90);
    page.ParZT->mValueR = 99; // a high end taken but not yet shown
    S::MLT_RIFF.ref(266, "MLT_RIFF").PutValue(0, 0, 40);
    EXPECT_EQ(page.ParZT->KeyL, 40) << "trigger low";
    EXPECT_EQ(page.ParZT->KeyR, 90) << "trigger low";
}

// The riff page's wheel steps the control under the turn, not the one under the last mouse move:
// with no move before, a turn over a control steps it; after a hover over another control, a turn
// steps the one under it and leaves the hovered one alone; after a hover over a control, a turn
// over no control steps nothing.
TEST_F(MultiWindow, RiffPageWheelStepsTheControlUnderTheTurnNotTheLastMove)
{
    SetupWin& w = openFromMultiList();
    w.DisplayCon(7);
    SetupRiffCon& page = *w.SetupRiff;
    testsupport::HostDriver drive(page);
    QvrVirPRGCont& song = S::MLT_RIFF.ref(260, "MLT_RIFF");
    QvrVirPRGCont& transpose = S::MLT_RIFF.ref(264, "MLT_RIFF");
    page.HideCnt(true);
    ASSERT_TRUE(song.Visible);
    ASSERT_TRUE(transpose.Visible);
    const auto songNow = [] { return multi().r_MULTI_PAR_VALUE(35, 0, 260); };
    const auto transposeNow = [] { return multi().r_MULTI_PAR_VALUE(35, 0, 264); };
    const Int transposeBefore = transposeNow();

    Int songBefore = songNow();
    drive.wheel(song, int(song.width / 2), int(song.Height / 2), -1);
    EXPECT_NE(songNow(), songBefore) << "no move before: the control under the turn steps";

    songBefore = songNow();
    drive.hover(transpose, int(transpose.width / 2), int(transpose.Height / 2));
    drive.wheel(song, int(song.width / 2), int(song.Height / 2), -1);
    EXPECT_NE(songNow(), songBefore) << "the control under the turn steps";
    EXPECT_EQ(transposeNow(), transposeBefore) << "the control under the last move does not";

    songBefore = songNow();
    drive.hover(song, int(song.width / 2), int(song.Height / 2));
    const QPoint empty(page.width() - 2, page.height() - 2);
    ASSERT_EQ(page.controlAt(empty), nullptr);
    ctl::wheel(page, empty.x(), empty.y(), true);
    EXPECT_EQ(songNow(), songBefore) << "a turn over no control steps nothing";
}

// The riff page's own widgets stand where its form puts them: the three key bars with their
// labels, the tempo slider and hundredths box, the start and stop fields.
TEST_F(MultiWindow, RiffPageWidgetsStandInTheirPlaces)
{
    SetupWin& w = openFromMultiList();
    w.DisplayCon(7);
    SetupRiffCon& page = *w.SetupRiff;
    struct Place {
        const QWidget* widget;
        QRect rect;
        const char* what;
    };
    const Place places[] = {
        {page.ParZT, {159, 56, 336, 20}, "trigger bar"},      {page.STT[0], {100, 56, 54, 18}, "Trigger:"},
        {page.STT[1], {100, 87, 54, 18}, "Release:"},         {page.ParZR, {159, 86, 336, 20}, "release bar"},
        {page.ParRN, {159, 135, 336, 20}, "root note bar"},   {page.STT[2], {100, 135, 59, 18}, "Root Note:"},
        {page.ParW(1), {350, 234, 361, 24}, "tempo"},         {page.ParSTART[0], {185, 260, 80, 24}, "start bar"},
        {page.ParSTART[1], {270, 260, 40, 24}, "start beat"}, {page.ParSTART[2], {315, 260, 40, 24}, "start tick"},
        {page.ParSTOP[0], {185, 286, 80, 24}, "stop bar"},    {page.ParSTOP[1], {270, 286, 40, 24}, "stop beat"},
        {page.ParSTOP[2], {315, 286, 40, 24}, "stop tick"},   {page.ParW(2), {717, 234, 41, 24}, "hundredths"},
    };
    for (const Place& p : places) {
        ASSERT_NE(p.widget, nullptr) << p.what;
        EXPECT_EQ(p.widget->geometry(), p.rect) << p.what;
    }
    // The hit test: strictly inside a visible listed control.
    EXPECT_EQ(page.FindControl(105 + 5, 21 + 5), 257);
    EXPECT_EQ(page.FindControl(105, 21 + 5), -1) << "on Active's left edge";
    EXPECT_EQ(page.FindControl(31 + 5, 102 + 5), -1) << "the root note's control stays hidden";
    // Each field carries its index in its set.
    EXPECT_EQ(page.ParW(1)->ControlIndex, 1);
    EXPECT_EQ(page.ParW(2)->ControlIndex, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.ParSTART[std::size_t(i)]->ControlIndex, i);
        EXPECT_EQ(page.ParSTOP[std::size_t(i)]->ControlIndex, i);
    }
    EXPECT_EQ(page.STT[0]->text(), "Trigger:");
    EXPECT_EQ(page.STT[1]->text(), "Release:");
    EXPECT_EQ(page.STT[2]->text(), "Root Note:");
    for (const QLabel* caption : page.STT) {
        EXPECT_EQ(testsupport::textCut(*caption), "");
        EXPECT_LT(caption->geometry().right(), page.ParRN->x()) << caption->text().toStdString();
    }
    EXPECT_EQ(page.ParW(2)->toolTip(), "Fractional");
    // The look of the fields: both tempo members carry the 280-pixel slider length, the start
    // and stop boxes none; the whole-BPM slider's value label is 60 wide, every other one 40.
    struct Look {
        const ParameterSTP* field;
        int64_t sliderSize, valueLabWidth;
        const char* what;
    };
    const Look looks[] = {
        {page.ParW(1), 280, 60, "tempo"},         {page.ParW(2), 280, 40, "hundredths"},
        {page.ParSTART[0], 0, 40, "start bar"},  {page.ParSTART[2], 0, 40, "start tick"},
        {page.ParSTOP[0], 0, 40, "stop bar"},    {page.ParSTOP[1], 0, 40, "stop beat"},
    };
    for (const Look& l : looks) {
        EXPECT_EQ(l.field->SliderSize, l.sliderSize) << l.what;
        EXPECT_EQ(l.field->ValueLabWidth, l.valueLabWidth) << l.what;
        EXPECT_TRUE(l.field->HasBevel) << l.what;
        EXPECT_EQ(l.field->Align, 1) << l.what;
    }
}

// The riff page's tempo slider and hundredths box follow the riff's tempo, riff on or off; only
// switching the riff off hides them, and then both together.
TEST_F(MultiWindow, RiffTempoBoxesFollowTheTempoWhateverTheActiveSwitch)
{
    SetupWin& w = openFromMultiList();
    w.DisplayCon(7);
    SetupRiffCon& page = *w.SetupRiff;
    struct Case {
        Int active, tempo;
        bool shown;
        Int bpm, hundredths;
    };
    const Case cases[] = {
        {0, 12050, true, 120, 50}, {0, -1, false, 0, 0}, {0, 0, false, 0, 0},  {0, -2, false, 0, 0},
        {1, 12050, true, 120, 50}, {1, -1, false, 0, 0}, {0, 9025, true, 90, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " tempo " << c.tempo);
        multi().write_RIFF_Active(0, c.active);
        multi().write_RIFF_Tempo(0, c.tempo);
        w.Display_Zone(0);
        EXPECT_EQ(page.ParZT->isVisible(), c.active != 0);
        EXPECT_EQ(page.ParW(1)->isVisible(), c.shown);
        EXPECT_EQ(page.ParW(2)->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(page.ParW(1)->mValue, c.bpm);
            EXPECT_EQ(page.ParW(2)->mValue, c.hundredths);
        }
    }
    // The slider of a riff that is off still sets the riff's tempo and keeps both boxes shown.
    ParameterSTP& bpm = *page.ParW(1);
    ctl::wheel(bpm, bpm.width() / 2, bpm.height() / 2, false);
    EXPECT_NE(multi().read_RIFF_Tempo(0) / 100, 90);
    EXPECT_EQ(multi().read_RIFF_Tempo(0) % 100, 25);
    EXPECT_TRUE(page.ParW(1)->isVisible());
    EXPECT_TRUE(page.ParW(2)->isVisible());
    // Switching the riff off hides the whole-BPM slider and leaves the hundredths box as it is;
    // switching it on again shows the slider with the riff's tempo, only while it has a BPM.
    multi().write_RIFF_Active(0, 1);
    w.Display_Zone(0);
    page.HideCnt(false);
    EXPECT_FALSE(page.ParW(1)->isVisible());
    EXPECT_TRUE(page.ParW(2)->isVisible());
    page.HideCnt(true);
    EXPECT_TRUE(page.ParW(1)->isVisible());
    multi().write_RIFF_Tempo(0, -1);
    page.HideCnt(false);
    page.HideCnt(true);
    EXPECT_FALSE(page.ParW(1)->isVisible()) << "no BPM of the riff's own: no slider";
}

TEST_F(MultiWindow, TheRiffPageFollowsAnEditWhileAnotherPageIsShown)
{
    SetupWin& w = openFromMultiList();
    w.DisplayCon(7);
    SetupRiffCon& riffPage = *w.SetupRiff;
    clickButton(*w.Butt(0)); // the common page: the riff page is kept, hidden
    ASSERT_FALSE(w.SetupRiffON);

    S::MLT_RIFF.ref(257, "MLT_RIFF").PutValue(0, 0, 1);
    EXPECT_TRUE(riffPage.ParZT->isVisibleTo(&riffPage)) << "\"Active\" shows the riff's controls";
    S::MLT_RIFF.ref(265, "MLT_RIFF").PutValue(0, 0, 60);
    EXPECT_EQ((std::pair{riffPage.ParRN->mValueL, riffPage.ParRN->mValueR}), (std::pair<Int, Int>{60, 60}));
    S::MLT_RIFF.ref(266, "MLT_RIFF").PutValue(0, 0, 30);
    EXPECT_EQ(riffPage.ParZT->mValueL, 30);
    S::MLT_RIFF.ref(257, "MLT_RIFF").PutValue(0, 0, 0);
    EXPECT_FALSE(riffPage.ParZT->isVisibleTo(&riffPage));
}

TEST_F(MultiWindow, ChoosingAZonesProgramSetsBankAndNumber)
{
    openFromMultiList();
    S::MLT_ZONE.ref(93, "MLT_ZONE").PutValue(0, 1, 130);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 1, 11), 1);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 1, 12), 2);
    EXPECT_EQ(S::MLT_ZONE.ref(93, "MLT_ZONE").ValueLabel.substr(0, 6), "130   ");
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        auto it = sim().parameterMemory.find({0, 5, 1, 0, 0, 8});
        return it != sim().parameterMemory.end() && it->second == 1;
    })) << "the zone's bank reached the instrument";

    // The zone's channel as if the user had changed it; a channel outside 1-16 changes nothing.
    Setup_Module::Set_Zone_Channel(1, 0);
    Setup_Module::Set_Zone_Channel(1, 17);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 1, 3), 2);
    Setup_Module::Set_Zone_Channel(1, 5);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 1, 3), 5);
}

// A click on the zone strip's program display opens the program chooser for the zone shown; a row
// sets that zone's program (bank and number on the instrument); with another zone shown the next
// row sets that zone's; NONE gives the zone shown program 0 and closes the chooser.
TEST_F(MultiWindow, TheZoneStripsProgramDisplayOpensTheChooserForTheZoneShown)
{
    SetupWin& w = openFromMultiList();
    clickButton(*w.ButZ(2));
    ASSERT_EQ(D::CUR_CHANNEL, 2);
    testsupport::settle();
    LCDClass& display = *w.ZonePanel->LCD;
    ASSERT_EQ(display.Count, 1) << "one caption slot: the program's number and name";
    ctl::click(display, 60, 10); // beside the slot: nothing opens
    QApplication::processEvents();
    EXPECT_EQ(ProgSelect::existing() ? ProgSelect::existing()->isVisible() : false, false);
    ctl::click(display, 20, 22);
    QApplication::processEvents();
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_NE(chooser, nullptr) << "the click on the program name opened the chooser";
    EXPECT_EQ(chooser->TypeX, "Szone");
    EXPECT_EQ(chooser->MyChan, 2);
    EXPECT_TRUE(chooser->ButNONE->isVisibleTo(chooser));

    QvrPrgGridControl& grid = *chooser->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(130, true);
    grid.setRow(-1);
    Int row = -1;
    for (Int r = 0; r < grid.getRows() && row < 0; ++r)
        if (grid.rowValue(r) == 130)
            row = r;
    ASSERT_GE(row, 0);
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10));
    ASSERT_EQ(grid.GetValue(), 130);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 2, 11), 1);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 2, 12), 2);
    EXPECT_EQ(multi().read_ZONE_Common_Program(1), multiImageProgram(1)) << "another zone keeps its program";
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        auto it = sim().parameterMemory.find({0, 5, 2, 0, 0, 8});
        return it != sim().parameterMemory.end() && it->second == 1;
    })) << "zone 3's bank reached the instrument";

    // Another zone shown while the chooser is open: the next pick goes to the zone shown now
    // (zone 4), and zone 3 keeps its pick.
    clickButton(*w.ButZ(3));
    ASSERT_EQ(D::CUR_CHANNEL, 3);
    grid.SetValue(131, true);
    grid.setRow(-1);
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row + 1 - grid.IndexTop) * grid.RowHeight + 10));
    ASSERT_EQ(grid.GetValue(), 131);
    EXPECT_EQ(multi().read_ZONE_Common_Program(3), 131);
    EXPECT_EQ(multi().read_ZONE_Common_Program(2), 130);

    // NONE: program 0 for the zone shown, and the chooser closes.
    ctl::click(*chooser->ButNONE, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(multi().read_ZONE_Common_Program(3), 0);
    EXPECT_EQ(multi().read_ZONE_Common_Program(2), 130);
    EXPECT_EQ(ProgSelect::existing(), nullptr);
}

// A program picked in the chooser for a zone goes to the instrument as three messages, each
// once: the zone's MIDI bank, its MIDI program, then the program's ID.
TEST_F(MultiWindow, AZonesProgramPickSendsBankProgramAndIdOnceEach)
{
    SetupWin& w = openFromMultiList();
    clickButton(*w.ButZ(2));
    ASSERT_EQ(D::CUR_CHANNEL, 2);
    testsupport::settle();
    ctl::click(*w.ZonePanel->LCD, 20, 22);
    QApplication::processEvents();
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_NE(chooser, nullptr);
    QvrPrgGridControl& grid = *chooser->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(130, true);
    grid.setRow(-1);
    Int row = -1;
    for (Int r = 0; r < grid.getRows() && row < 0; ++r)
        if (grid.rowValue(r) == 130)
            row = r;
    ASSERT_GE(row, 0);
    testsupport::settle();
    const std::size_t before = sim().parameterMessages.size();
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10));
    ASSERT_EQ(grid.GetValue(), 130);
    auto zoneMessages = [&] {
        std::vector<std::pair<int, int>> got; // (parameter, value) of zone 3's common messages
        const auto& all = sim().parameterMessages;
        for (std::size_t i = before; i < all.size(); ++i) {
            const auto& m = all[i];
            if (m.msgClass == 5 && m.address1 == 2 && m.address2 == 0 && m.address3 == 0)
                got.emplace_back(m.parameter, m.value);
        }
        return got;
    };
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        const auto got = zoneMessages();
        return std::any_of(got.begin(), got.end(), [](auto& m) { return m.first == 14; });
    })) << "the program's ID did not reach the instrument";
    ASSERT_TRUE(testsupport::settle());
    // Bank 1, program 2 (sent as 1), then ID 130.
    EXPECT_EQ(zoneMessages(), (std::vector<std::pair<int, int>>{{8, 1}, {9, 1}, {14, 130}}));
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 2, 11), 1);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 2, 12), 2);
    EXPECT_EQ(multi().read_ZONE_Common_Program(2), 130);
}

// The riff page's "Song" opens the song selector for the zone shown; a row sets that zone's riff
// song in the edit multi and on the instrument; OK closes and keeps it.
TEST_F(MultiWindow, TheRiffSongOpensTheSongSelectorForTheZoneShown)
{
    platform::ByteBuffer groove = platform::ByteBuffer::fromString(std::string("Riff Groove") + std::string(9, '\0'));
    groove.append(platform::ByteBuffer(120));
    D::MtnOBJ->Song[4300].CopyFrom(groove);
    SetupWin& w = openFromMultiList();
    clickButton(*w.ButZ(1));
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    testsupport::settle();
    w.DisplayCon(7);
    QvrVirPRGCont& song = S::MLT_RIFF.ref(260, "MLT_RIFF");
    ASSERT_TRUE(song.Visible);
    testsupport::HostDriver(*w.SetupRiff).click(song, int(song.width) - 20, int(song.Height / 2));
    QApplication::processEvents();
    SongSelect* selector = SongSelect::existing();
    ASSERT_NE(selector, nullptr) << "the click on the riff song opened the song selector";
    EXPECT_EQ(selector->windowTitle(), "Select Song for Riff (Zone 2 )");
    QvrGridControl& grid = *selector->Grid;
    Int row = -1;
    for (Int r = 0; r < grid.getRows() && row < 0; ++r)
        if (grid.rowValue(r) == 4300)
            row = r;
    ASSERT_GE(row, 0);
    grid.SetValue(4300, true);
    grid.setRow(-1);
    sim().parameterMessages.clear();
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10));
    ASSERT_EQ(grid.GetValue(), 4300);
    EXPECT_EQ(multi().read_RIFF_Song(1), 4300);
    EXPECT_NE(multi().read_RIFF_Song(0), 4300) << "zone 1 keeps its song";
    ASSERT_FALSE(sim().parameterMessages.empty());
    EXPECT_EQ(sim().parameterMessages.back().msgClass, 5);
    EXPECT_EQ(sim().parameterMessages.back().value, 4300);
    EXPECT_EQ(song.mValue, 4300);
    ctl::click(*selector->ExitC, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(SongSelect::existing(), nullptr);
    EXPECT_EQ(multi().read_RIFF_Song(1), 4300);
}

TEST_F(MultiWindow, ZoneMenuCopiesAndPastesAZoneAndRefusesADamagedOne)
{
    SetupWin& w = openFromMultiList();
    // The whole multi from the instrument first, with the MIDI menu.
    std::vector<Setup_Menu_Module::Item> shown;
    Int pick = 1;
    Setup_Menu_Module::setRunner([&](const std::vector<Setup_Menu_Module::Item>& items, Int, Int) {
        shown = items;
        return std::optional<Int>(pick);
    });
    clickButton(*w.ButtM(2));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Receive Current Multi");
    ASSERT_TRUE(testsupport::pumpUntil([] { return multi().Calculate_Offsets(); }));
    W::SetupHasChanged = false;
    pick = 700;
    clickButton(*w.ButtM(1));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].caption, "Copy Zone 1");
    EXPECT_FALSE(shown[1].enabled) << "nothing to paste yet";
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Copy_Module::Copy_Zone.empty(); }));
    EXPECT_TRUE(W::SetupHasChanged) << "a chosen copy marks the multi changed too";
    W::SetupHasChanged = false;
    const std::string zone1 = multi().EXPORT_ZONE(0).toString();

    // Into zone 3.
    clickButton(*w.ButZ(2));
    pick = 1200;
    const std::size_t sent = sim().received().size();
    clickButton(*w.ButtM(1));
    EXPECT_TRUE(shown[1].enabled);
    ByteBuffer zone3 = multi().EXPORT_ZONE(2);
    EXPECT_EQ(zone3.byte(3), 3) << "the zone keeps its own channel";
    zone3.setByte(3, zone1[3]);
    EXPECT_EQ(zone3.toString(), zone1);
    EXPECT_TRUE(W::SetupHasChanged);
    EXPECT_GT(sim().received().size(), sent) << "the zone was sent";

    // A damaged zone on the clipboard is refused with a message; nothing changes or goes out.
    Copy_Module::Copy_Zone = Copy_Module::Copy_Zone.substr(0, Copy_Module::Copy_Zone.size() - 30) + "<--D_a_t_a";
    const std::string before = multi().DATA.toString();
    const std::size_t sent2 = sim().received().size();
    testsupport::shownMessages().clear();
    clickButton(*w.ButtM(1));
    EXPECT_EQ(multi().DATA.toString(), before);
    EXPECT_EQ(sim().received().size(), sent2);
    ASSERT_FALSE(testsupport::shownMessages().empty());
    EXPECT_NE(testsupport::shownMessages().back().find("Nothing was changed"), std::string::npos);
}

TEST(MultiMenus, ItemsFollowZoneCountClipboardAndName)
{
    using Setup_Menu_Module::zoneEditItems;
    auto has = [](const std::vector<Setup_Menu_Module::Item>& items, Int tag) {
        for (const auto& i : items)
            if (i.tag == tag)
                return true;
        return false;
    };
    EXPECT_FALSE(has(zoneEditItems(0, 16, true), 1000));
    EXPECT_TRUE(has(zoneEditItems(0, 16, true), 900));
    EXPECT_TRUE(has(zoneEditItems(0, 4, true), 1000));
    EXPECT_FALSE(has(zoneEditItems(0, 4, true), 900));
    EXPECT_TRUE(has(zoneEditItems(3, 9, false), 1000));
    EXPECT_TRUE(has(zoneEditItems(3, 9, false), 900));
    EXPECT_EQ(zoneEditItems(3, 9, false).back().caption, "Remove Zone 4");
    EXPECT_EQ(Setup_Menu_Module::fileItems("Piano Split").front().caption, "Save Piano Split As...");
    EXPECT_EQ(SetupCommonCon::tempoText(120, 5), "120.05");
    EXPECT_EQ(SetupCommonCon::tempoText(99, 50), "99.50");
    EXPECT_EQ(SetupCommonCon::tempoText(120, 0), "120.00");
}

TEST(MultiMenus, AValueMenuTellsBank999FromNoChoice)
{
    PopupMenu::setChooser([](const MenuTree::Node& root, Int, Int) {
        EXPECT_NE(root.leafWithTag(999), nullptr);
        return std::optional<Int>(999);
    });
    EXPECT_EQ(Setup_Module::PopMenuSetupPar(0, 0, 2048, 0, 0), std::optional<Int>(999));
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(); });
    EXPECT_EQ(Setup_Module::PopMenuSetupPar(0, 0, 2048, 0, 0), std::nullopt);
    // A kind with no text for any value in the range still pops its menu, an empty one, and
    // closing it chooses nothing.
    int popped = 0;
    PopupMenu::setChooser([&popped](const MenuTree::Node& root, Int, Int) {
        ++popped;
        EXPECT_TRUE(root.children.empty());
        return std::optional<Int>();
    });
    EXPECT_EQ(Setup_Module::PopMenuSetupPar(250, 0, 99, 0, 0), std::nullopt) << "no value has a text";
    EXPECT_EQ(popped, 1) << "the empty menu pops up";
    // Building the menu gives a turn of the event loop after each value of the range.
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(); });
    EXPECT_GE(testsupport::turnsDuring([] { Setup_Module::PopMenuSetupPar(5, 0, 6, 0, 0); }), 7);
    PopupMenu::setChooser({});
}

// The edit multi loaded from the list holds fewer zones than the instrument's base announces:
// the zone buttons offer five, the image holds four. The base, another than the editor's, reads
// the rest of the instrument's multi; while zone 5's answer is still on its way, zone 5's button
// shows nothing of a zone that is not there (no position of an earlier, longer image is read),
// and the zone, asked for, is shown when it arrives.
TEST_F(MultiWindow, AZoneTheImageDoesNotHoldYetIsAskedForAndShownWhenItArrives)
{
    {
        // Zone 5 on the instrument plays keys 40 to 70.
        MultiClass m;
        m.DATA = sim().objects[{11, 0}];
        ASSERT_TRUE(m.Calculate_Offsets());
        m.write_ZONE_Common_Key_Zone_Low(4, 40);
        m.write_ZONE_Common_Key_Zone_High(4, 70);
        sim().objects[{11, 0}] = m.DATA;
    }
    sim().holdBack(sim().editMultiZoneDump(4));
    const int asked = requests(2, 4);
    SetupWin& w = openFromMultiList();
    ASSERT_EQ(multi().read_ZONE_COUNT(), 5);
    ASSERT_FALSE(multi().zoneHeld(4));
    EXPECT_TRUE(w.ButZ(4)->isVisible());
    const int failures = platform::droppedFailureCount();
    // Asked for by the read (the button asks nothing more while that request is on its way).
    clickButton(*w.ButZ(4));
    EXPECT_EQ(D::CUR_CHANNEL, 4);
    EXPECT_EQ(platform::droppedFailureCount(), failures) << "the zone button raised";
    EXPECT_TRUE(testsupport::pumpUntil([&] { return requests(2, 4) > asked; }, 30000));
    sim().holdBack({});
    sim().releaseHeld();
    ASSERT_TRUE(testsupport::pumpUntil([] { return multi().zoneHeld(4); }, 30000));
    EXPECT_EQ(multi().read_ZONE_Common_Channel(4), 5);
    EXPECT_EQ(w.ZonePanel->ZoneKey->mValueL, 40) << "the strip shows zone 5";
    EXPECT_EQ(w.ZonePanel->ZoneKey->mValueR, 70);
    EXPECT_EQ(platform::droppedFailureCount(), failures);
}

TEST_F(MultiWindow, TheFormsTwoIdleTimersPopTheZoneMenuUnderEditAndAskForTheCurrentZone)
{
    SetupWin& w = openFromMultiList();
    // Made stopped; nothing in the window starts them.
    EXPECT_FALSE(w.TimSum.isActive());
    EXPECT_FALSE(w.TimerRQ.isActive());
    EXPECT_EQ(w.TimSum.interval(), 300);
    EXPECT_EQ(w.TimerRQ.interval(), 1000);

    int menus = 0;
    std::vector<Setup_Menu_Module::Item> shown;
    QPoint at;
    Setup_Menu_Module::setRunner([&](const std::vector<Setup_Menu_Module::Item>& items, Int x, Int y) {
        ++menus;
        shown = items;
        at = QPoint(int(x), int(y));
        return std::optional<Int>();
    });
    const int base = requests(0), zone = requests(2, 0), sum = requests(3);
    w.TimSum.start();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return menus == 1; }, 30000));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].caption, "Copy Zone 1");
    const Button_Class& edit = *w.ButtM(1);
    EXPECT_EQ(at, w.mapToGlobal(QPoint(edit.x(), edit.y() + edit.height())));
    EXPECT_FALSE(w.TimSum.isActive());

    w.TimerRQ.start();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return requests(2, 0) == zone + 1; }, 30000));
    EXPECT_FALSE(w.TimerRQ.isActive());
    testsupport::settle();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(requests(2, 0), zone + 1);
    EXPECT_EQ(requests(0), base);
    EXPECT_EQ(requests(3), sum);
}

// Five zones in multi mode, zones 2 and 3 on organ programs told apart by an organ setting. Zone
// 1 removed: the zones after it take their programs up with them, each with its own organ
// settings, here and on the instrument; the organ part the editor asks for again for a moved zone
// is that zone's, not the one its new place played before.
TEST_F(MultiWindow, ZonesMovedUpByARemovalKeepTheirOwnOrganSettings)
{
    constexpr Int kOrganOne = 30, kOrganTwo = 31;
    constexpr std::size_t kSetting = 47; // a percussion setting, stored in the organ segment as it is
    const ObjProgramClass& organ = D::MtnOBJ->Program[3];
    ASSERT_TRUE(organ.OK() && organ.Zuvon());
    using Organ = std::tuple<Int, const char*, Int>;
    for (const auto& [id, name, value] : {Organ{kOrganOne, "Organ One", 6}, Organ{kOrganTwo, "Organ Two", 0}}) {
        MtnProgClass p;
        p.CopyFrom_Obj(organ);
        p.Rename(name);
        p.UpDateZuv(Int(kSetting), value, false);
        ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(id)];
        stored.CopyFrom(p.Render_Obj());
        ASSERT_TRUE(stored.OK()) << name;
        sim().objects[{2, int(id)}] = stored.DATA;
    }
    {
        MultiClass m;
        m.DATA = sim().objects[{11, 0}];
        ASSERT_TRUE(m.Calculate_Offsets());
        const Int programs[] = {1, kOrganOne, kOrganTwo, 1, 1};
        for (Int z = 0; z < 5; ++z)
            m.write_ZONE_Common_Program(z, programs[z]);
        sim().objects[{11, 0}] = m.DATA;
        multi().DATA = m.DATA;
        ASSERT_TRUE(multi().Calculate_Offsets());
    }
    SetupWin& w = openFromMultiList();
    ASSERT_EQ(W::Mtn_Mode, 1);
    // The whole multi from the instrument, with the MIDI menu, so every zone can be measured.
    Setup_Menu_Module::setRunner(
        [](const std::vector<Setup_Menu_Module::Item>&, Int, Int) { return std::optional<Int>(1); });
    clickButton(*w.ButtM(2));
    Setup_Menu_Module::setRunner({});
    ASSERT_TRUE(testsupport::pumpUntil([] { return multi().Calculate_Offsets() && multi().zoneHeld(4); }));
    // What a zone plays: here its buffer's program name and organ setting, there the
    // instrument's.
    auto here = [](Int zone) {
        const MtnProgClass& p = Program_Banks_Module::MtnEDIT[std::size_t(zone)]();
        return std::make_pair(p.ProgramName(), p.Zuvon ? int(p.DAT_K.byte(kSetting)) : -1);
    };
    auto there = [this](Int zone) {
        MtnProgClass copy;
        ObjProgramClass stored;
        stored.CopyFrom(sim().editPrograms[int(zone)]);
        copy.CopyFrom_Obj(stored);
        return std::make_pair(copy.ProgramName(), copy.Zuvon ? int(copy.DAT_K.byte(kSetting)) : -1);
    };
    const std::pair<std::string, int> one{"Organ One", 6}, two{"Organ Two", 0};
    ASSERT_TRUE(testsupport::pumpUntil([&] { return here(1) == one && here(2) == two; }))
        << here(1).first << ", " << here(2).first;
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(there(1), one);
    ASSERT_EQ(there(2), two);

    clickButton(*w.ButZ(0));
    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(w, "Remove Zone 1"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(multi().read_ZONE_COUNT(), 4);
    EXPECT_EQ(here(0), one);
    EXPECT_EQ(here(1), two) << "zone 2's buffer took the organ part zone 2 played before the removal";
    EXPECT_EQ(there(0), one);
    EXPECT_EQ(there(1), two);
}

// The instrument's edit multi holds fewer zones than the zone current in the window (changed on
// its own panel): its base, asked for at the window's activation, moves the window to its last
// zone, named alike by the buttons, the chooser and the common page.
TEST_F(MultiWindow, AMultiOfFewerZonesMovesTheWindowToItsLastZone)
{
    SetupWin& w = openFromMultiList();
    clickButton(*w.Butt(0)); // the common page
    clickButton(*w.ButZ(4));
    clickButton(*w.Butt(6)); // ARP
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 4);
    ASSERT_TRUE(ArpEdit::isOpen());
    ASSERT_EQ(ArpEdit::instance().windowTitle(), "Arp Settings - Zone 5");
    sim().objects[{11, 0}] = multiImage(3);
    activation(w, false);
    activation(w, true);
    ASSERT_TRUE(testsupport::pumpUntil([] { return multi().read_ZONE_COUNT() == 3; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_CHANNEL, 2);
    for (Int i = 0; i < 16; ++i)
        EXPECT_EQ(w.ButZ(i)->mValue, i == 2) << "zone button " << i + 1;
    EXPECT_EQ(w.SwZones->Max, 2);
    EXPECT_EQ(w.SwZones->mValue, 2);
    EXPECT_EQ(w.SwZones->ValueLabel, "Zone 3");
    ASSERT_TRUE(w.SetupCommonON);
    EXPECT_EQ(w.SetupCommon->ZIndex, 2);
    ASSERT_TRUE(ArpEdit::isOpen());
    EXPECT_EQ(ArpEdit::instance().target(), 2);
    EXPECT_EQ(ArpEdit::instance().windowTitle(), "Arp Settings - Zone 3");
}

// The chooser ranges over the zones the multi holds and the buttons show them: with none, no
// button shows and the chooser offers no zone.
TEST_F(MultiWindow, TheChooserAndTheButtonsFollowTheZoneCount)
{
    SetupWin& w = openFromMultiList();
    struct Case {
        Int count, max, buttons;
    };
    for (const Case c : {Case{0, -1, 0}, Case{20, 19, 16}, Case{3, 2, 3}}) {
        multi().write_ZONE_COUNT(c.count);
        multi().Display_Base();
        EXPECT_EQ(w.SwZones->Min, 0) << c.count << " zones";
        EXPECT_EQ(w.SwZones->Max, c.max) << c.count << " zones";
        Int shown = 0;
        for (Int i = 0; i < 16; ++i)
            shown += w.ButZ(i)->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.buttons) << c.count << " zones";
    }
}

// With no edit multi the window still opens whole on zone 1: its button, the chooser over zone 1
// alone, and the windows showing the current zone's program told of the zone.
TEST_F(MultiWindow, WithNoEditMultiItOpensWholeOnZoneOne)
{
    ObjectRef<MultiClass> none;
    swap(none, Program_Banks_Module::MtnSET);
    auto& hooks = New_SetupModule::pageHooks();
    std::vector<Int> told;
    const auto saved = std::exchange(hooks.zoneChosen, [&](Int z) { told.push_back(z); });
    D::CUR_CHANNEL = 3;
    SetupWin::ShowMe();
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    SetupWin& w = *SetupWin::existing();
    EXPECT_EQ(told, std::vector<Int>{0});
    EXPECT_EQ(w.SwZones->Max, 0);
    for (Int i = 0; i < 16; ++i)
        EXPECT_EQ(w.ButZ(i)->isVisible(), i == 0) << i;
    EXPECT_TRUE(w.ButZ(0)->mValue);
    w.close();
    QApplication::processEvents();
    hooks.zoneChosen = saved;
    swap(none, Program_Banks_Module::MtnSET);
}

// The zone chooser takes the keyboard focus: the Tab key, from the window on, comes to it.
TEST_F(MultiWindow, TheZoneChooserTakesTheFocus)
{
    SetupWin& w = openFromMultiList();
    w.setFocus();
    bool reached = false;
    for (int i = 0; i < 60 && !reached; ++i) {
        QWidget* at = w.focusWidget() ? w.focusWidget() : &w;
        ctl::key(*at, Qt::Key_Tab);
        reached = w.focusWidget() == w.SwZones;
    }
    EXPECT_TRUE(reached);
}

// Every road that makes another zone current (a zone button, the chooser by its list and by the
// wheel, a zone row of the main window, the zone menu's duplicate and removal): the buttons, the
// chooser, the common page, the open arpeggiator and CC sequencer windows and those the buttons
// open afterwards all name that zone, the arpeggiator's title also after a press on Mode, and
// multi mode comes back to that zone.
TEST_F(MultiWindow, EveryWindowNamesTheZoneEveryRoadMakesCurrent)
{
    SetupWin& w = openFromMultiList();
    clickButton(*w.Butt(0)); // the common page
    ASSERT_TRUE(w.SetupCommonON);
    const auto openArpAndSequencer = [&] {
        clickButton(*w.Butt(6));
        clickButton(*w.ButCCseq);
        testsupport::settle();
        ASSERT_TRUE(ArpEdit::isOpen());
        ASSERT_TRUE(ccsWin::isOpen());
    };
    openArpAndSequencer();
    const auto names = [&](Int zone, const std::string& road) {
        SCOPED_TRACE(road);
        testsupport::settle();
        const QString n = QString::number(zone + 1);
        EXPECT_EQ(D::CUR_CHANNEL, zone);
        for (Int i = 0; i < multi().read_ZONE_COUNT(); ++i)
            EXPECT_EQ(w.ButZ(i)->mValue, i == zone) << "zone button " << i + 1;
        EXPECT_EQ(w.SwZones->mValue, zone);
        EXPECT_EQ(w.SwZones->ValueLabel, "Zone " + n.toStdString());
        if (w.SetupCommonON) // a duplicate puts the pages away
            EXPECT_EQ(w.SetupCommon->ZIndex, zone);
        // The windows open across the change follow it.
        ASSERT_TRUE(ArpEdit::isOpen());
        ASSERT_TRUE(ccsWin::isOpen());
        EXPECT_EQ(ArpEdit::instance().target(), zone);
        EXPECT_EQ(ArpEdit::instance().windowTitle(), "Arp Settings - Zone " + n);
        EXPECT_EQ(ccsWin::instance().windowTitle(), "Zone " + n + " MIDI CC Step Sequencer");
        // A press on Mode says why it changes nothing; the release gives the title back whole.
        ArpPanel& panel = *ArpEdit::instance().ArpX();
        testsupport::HostDriver drive(panel);
        drive.press(*panel.control(9), 70, 12);
        drive.release(*panel.control(9), 70, 12);
        EXPECT_EQ(ArpEdit::instance().windowTitle(), "Arp Settings - Zone " + n);
        // Opened again by the multi window's buttons, they open for the zone it shows.
        ArpEdit::instance().close();
        ccsWin::instance().close();
        testsupport::settle();
        openArpAndSequencer();
        EXPECT_EQ(ArpEdit::instance().windowTitle(), "Arp Settings - Zone " + n);
        EXPECT_EQ(ccsWin::instance().windowTitle(), "Zone " + n + " MIDI CC Step Sequencer");
    };

    clickButton(*w.ButZ(2));
    names(2, "a zone button");

    const auto saved = JustCont::chooseFromList;
    JustCont::chooseFromList = [](const std::vector<std::string>& items, QPoint) {
        EXPECT_EQ(items.size(), 5u);
        return JustCont::Int(3);
    };
    ctl::click(*w.SwZones, w.SwZones->width() - 4, 10);
    JustCont::chooseFromList = saved;
    names(3, "the chooser's list");

    testsupport::events::wheel(w.SwZones, QPoint(w.SwZones->width() - 4, 10), -1);
    names(4, "the wheel on the chooser");

    TMAIN& main = TMAIN::instance();
    ASSERT_TRUE(main.BankCnt->ZoneArr->isVisible());
    clickButton(*main.BankCnt->ZoneArr->ZoneSum(1));
    names(1, "a zone row of the main window");

    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(w, "Duplicate Zone 2"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return multi().read_ZONE_COUNT() == 6; }));
    names(5, "the duplicate");

    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(w, "Remove Zone 6"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return multi().read_ZONE_COUNT() == 5; }));
    names(4, "the removal of the last zone");

    // Leaving multi mode (its edits let go) and coming back returns to the zone last current.
    testsupport::setQuestionAnswerer([](const std::string&, const std::vector<std::string>& buttons) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "Discard")
                return std::optional<int>(int(i));
        return std::optional<int>();
    });
    ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(0));
    ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(1));
    testsupport::setQuestionAnswerer({});
    EXPECT_EQ(D::CUR_CHANNEL, 4) << "multi mode came back to another zone";
}

// The window's MIDI > Receive Current Multi: while the zones come, the status line names the zone
// received; the last zone's line stays until the line's own timer takes it away.
TEST_F(MultiWindow, ReceiveCurrentMultiLeavesTheLastZonesLineToTheStatusLinesTimer)
{
    SetupWin& w = openFromMultiList();
    // Each line the receive tells the window, as it tells it.
    bool zoneTwoTold = false;
    std::string lastTold;
    const auto shown = ReceiveHooks::setupStatusLine;
    ReceiveHooks::setupStatusLine = [&](const std::string& text) {
        zoneTwoTold = zoneTwoTold || text.rfind("Receiving Zone 2. . . (", 0) == 0;
        lastTold = text;
        shown(text);
    };
    Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>& items, Setup_Menu_Module::Int,
                                    Setup_Menu_Module::Int) {
        return items.empty() ? std::optional<Setup_Menu_Module::Int>() : std::optional<Setup_Menu_Module::Int>(items[0].tag);
    });
    clickButton(*w.ButtM(2));
    Setup_Menu_Module::setRunner({});
    const auto& fifo = Mtn_MIDI_Declarations_Module::FIFO;
    const bool ended = testsupport::pumpUntil([&] { return zoneTwoTold && fifo && fifo->RecType == 0; }, 30000);
    ReceiveHooks::setupStatusLine = shown;
    ASSERT_TRUE(ended);
    const std::string lastZone = "Receiving Zone " + std::to_string(multi().read_ZONE_COUNT()) + ". . . (";
    EXPECT_EQ(lastTold.rfind(lastZone, 0), 0u) << lastTold;
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.Stat->text().isEmpty(); }, 30000));
    // The timer's action by its name.
    w.Status("Receiving Zone 3. . . (40)");
    w.TimerSTAT_Action();
    EXPECT_EQ(w.Stat->text(), "");
}

// Showing the zone buttons gives the event loop a turn after each button of both passes; a zone
// chosen names itself to the shown ribbon page.
TEST_F(MultiWindow, TheZoneButtonsGiveATurnEachAndTheRibbonPageTakesTheZone)
{
    SetupWin& w = openFromMultiList();
    EXPECT_GE(testsupport::turnsDuring([&] { w.set_Buttons(); }), 32);
    w.DisplayCon(23);
    ASSERT_TRUE(w.SetupRibbonOn);
    clickButton(*w.ButZ(3));
    ASSERT_EQ(D::CUR_CHANNEL, 3);
    EXPECT_EQ(w.SetupRibbon->ZIndex, 3);
    for (Int i = 0; i < 16; ++i)
        EXPECT_EQ(w.ButZ(i)->mValue, i == 3) << "zone button " << i + 1;
}

// The window shows the zone it is told to show: the zone strip takes it, whichever zone is
// current; a zone past the multi's count changes nothing.
TEST_F(MultiWindow, DisplayingAZoneFillsTheZoneStripWithThatZone)
{
    {
        // The instrument's zone 2 plays keys 40 to 70, zone 1 another range.
        MultiClass m;
        m.DATA = sim().objects[{11, 0}];
        ASSERT_TRUE(m.Calculate_Offsets());
        m.write_ZONE_Common_Key_Zone_Low(1, 40);
        m.write_ZONE_Common_Key_Zone_High(1, 70);
        sim().objects[{11, 0}] = m.DATA;
    }
    SetupWin& w = openFromMultiList();
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_GE(multi().read_ZONE_COUNT(), 2);
    ASSERT_NE(multi().read_ZONE_Common_Key_Zone_High(0), multi().read_ZONE_Common_Key_Zone_High(1));
    w.Display_Zone(1);
    EXPECT_EQ(w.ZonePanel->ZoneKey->mValueL, multi().read_ZONE_Common_Key_Zone_Low(1));
    EXPECT_EQ(w.ZonePanel->ZoneKey->mValueR, multi().read_ZONE_Common_Key_Zone_High(1));
    w.Display_Zone(multi().read_ZONE_COUNT());
    EXPECT_EQ(w.ZonePanel->ZoneKey->mValueR, multi().read_ZONE_Common_Key_Zone_High(1));
}

// A program chosen for the zone shown appears on the zone strip's display at once, by the ID
// chosen, before the multi holds it as the zone's program.
TEST_F(MultiWindow, AProgramChosenForTheZoneShownAppearsOnItsDisplayAtOnce)
{
    SetupWin& w = openFromMultiList();
    clickButton(*w.ButZ(2));
    ASSERT_EQ(D::CUR_CHANNEL, 2);
    testsupport::settle();
    multi().write_ZONE_Common_Program(2, 5);
    Setup_Menu_Module::SelectPrgForSetup(2, 130);
    EXPECT_EQ(w.ZonePanel->LCD->Caption[0], SetupZoneCon::programCaptions(130)[0]);
    EXPECT_EQ(w.ZonePanel->LCD->Caption[0].substr(0, 6), "130   ");
}

// A wheel turn on a riff control is drawn once, by the page's repaint of the value: the page
// draws neither the control nor the frame round the riff controls again after the turn.
TEST_F(MultiWindow, RiffPageDrawsATurnedControlOnceByItsRepaintOfTheValue)
{
    SetupWin& w = openFromMultiList();
    w.DisplayCon(7);
    SetupRiffCon& page = *w.SetupRiff;
    testsupport::HostDriver drive(page);
    QvrVirPRGCont& song = S::MLT_RIFF.ref(260, "MLT_RIFF");
    page.HideCnt(true);
    ASSERT_TRUE(song.Visible);
    const auto songNow = [] { return multi().r_MULTI_PAR_VALUE(35, 0, 260); };
    drive.hover(song, int(song.width / 2), int(song.Height / 2));
    const Int before = songNow();
    const int drawn = page.drawings();
    drive.wheel(song, int(song.width / 2), int(song.Height / 2), -1);
    ASSERT_NE(songNow(), before);
    EXPECT_EQ(page.drawings(), drawn + 1);
    const QImage shown = page.backBuffer().copy();
    page.repaintAll();
    EXPECT_EQ(page.backBuffer(), shown);
}
