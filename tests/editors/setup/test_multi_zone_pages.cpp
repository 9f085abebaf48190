// The multi window's zone strip and controller pages on the whole editor and the simulated
// instrument, with real mouse events: a zone's values dragged and chosen, the inactive look and
// the velocity mode, the key and velocity ranges caught from played notes, every controller page
// with its rows, their modes and the per-key velocities. The messages reach the instrument.
#include "controls/Button_Class.h"
#include "controls/Graphics_Module.h"
#include "controls/LCDClass.h"
#include "controls/NoteIndClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneKeyClass.h"
#include "controls/ZoneVelClass.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/MultiControllerRow.h"
#include "editors/setup/MultiPadBank.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/NoteCatch.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/setup/SetupRibbonCon.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/setup/VeloCatch.h"
#include "editors/setup/WinCopyZone.h"
#include "platform/Exceptions.h"
#include "controls/LayButtonClass.h"
#include "model/MtnClass.h"
#include "model/ObjMultiClass.h"
#include <QLabel>
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/SpoolClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/PendingWrite.h"
#include "midi/Speech_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlEvents.h"
#include "support/EditorOnSimulator.h"
#include "support/LoopTurns.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/SampleLibrary.h"
#include "tables/InfoPageBinding.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace S = New_SetupModule;
namespace W = Win_Manage_Module;
using Int = int64_t;
using platform::ByteBuffer;

namespace {

using testsupport::clickButton;

void activation(QWidget& w, bool active)
{
    QEvent e(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &e);
}

class MultiZonePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        testsupport::addSampleLibrary();
        NRPN_Module::Reset_NRPNs();
        W::Pref_Control[0] = 1;
        std::vector<multitest::Zone> zones;
        // Pitch down (controller 1) is off in every zone.
        std::vector<bool> controls(28, true);
        controls[1] = false;
        for (int i = 0; i < 3; ++i)
            zones.push_back(multitest::makeZone(i + 1, controls, std::vector<bool>(46, true)));
        MultiClass m;
        m.DATA = multitest::makeImage(zones, "Zones");
        for (std::size_t i = 68; i < 462; ++i)
            m.DATA.setByte(i, 0);
        ASSERT_TRUE(m.Calculate_Offsets());
        // Zone 1 active with a traditional velocity, zone 2 off; a switch and a pad play chords.
        m.w_MULTI_PAR_VALUE(43, 0, 2, 2);
        m.w_MULTI_PAR_VALUE(43, 0, 37, 0);
        m.w_MULTI_PAR_VALUE(43, 1, 2, 1);
        m.w_MULTI_PAR_VALUE(43, 0, 17, 36);
        m.w_MULTI_PAR_VALUE(43, 0, 18, 96);
        // Variation (switch 4) and trigger key 4 (21) play chords, variation with a velocity per key.
        for (Int i : {4, 21})
            m.set_Int8(m.offset_ZONE_Switch(0, i) + 4, 1);
        m.w_MULTI_PAR_VALUE(39, 0, 418, -1);
        m.w_MULTI_PAR_VALUE(111, 0, 2118, -1);
        image = m.DATA;
        sim().objects[{11, 0}] = image;
        Program_Banks_Module::MtnSET->DATA = image;
        ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    }
    void TearDown() override { PopupMenu::setChooser({}); }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }

    SetupWin& open()
    {
        SetupWin::ShowMe();
        SetupWin* w = SetupWin::existing();
        EXPECT_NE(w, nullptr);
        activation(*w, true);
        testsupport::settle();
        return *w;
    }
    // The zone strip's paste menu of zone 1, its "Paste From..." entry chosen: the paste window.
    WinCopyZone* openZonePaste(SetupWin& w)
    {
        Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>&, Int, Int) { return std::optional<Int>(1300); });
        clickButton(*w.ButtM(1));
        Setup_Menu_Module::setRunner({});
        return WinCopyZone::existing();
    }
    // What the instrument holds of a zone parameter (segment, page, index), or nothing.
    std::optional<Int> instrument(Int zone, Int segment, Int page, Int index)
    {
        auto it = sim().parameterMemory.find({0, 5, int(zone), int(segment), int(page), int(index)});
        if (it == sim().parameterMemory.end())
            return std::nullopt;
        return it->second;
    }
    // Requests of a zone (kind 2) and of a zone's additional data (kind 5) the instrument got.
    int zoneRequests(int kind = 2)
    {
        int n = 0;
        for (const std::string& m : sim().received())
            if (m.size() == 13 && uint8_t(m[5]) == 11 && uint8_t(m[9]) == kind)
                ++n;
        return n;
    }
    int additionalRequests()
    {
        int n = 0;
        for (const std::string& m : sim().received())
            if (m.size() == 13 && uint8_t(m[5]) == 11 && uint8_t(m[9]) == 5)
                ++n;
        return n;
    }
    testsupport::EditorOnSimulator editor;
    ByteBuffer image;
};

bool drawnIn(const QImage& shot, QRect r, QColor background)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.pixelColor(x, y) != background)
                return true;
    return false;
}

} // namespace

TEST_F(MultiZonePages, ZoneStripShowsTheZoneAndSendsItsEdits)
{
    SetupWin& w = open();
    ASSERT_NE(w.ZonePanel, nullptr);
    SetupZoneCon& strip = *w.ZonePanel;
    EXPECT_EQ(strip.geometry(), QRect(110, 55, 850, 200));
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(strip.ZoneKey->mValueL, 36);
    EXPECT_EQ(strip.ZoneKey->mValueR, 96);
    EXPECT_EQ(strip.LCD->Caption[1].size(), 4u) << "the program number with four digits";
    EXPECT_TRUE(strip.VelZone->isVisible());
    EXPECT_TRUE(strip.ButP->isVisible());

    // "Transpose" one step by the wheel: stored, sent, drawn.
    testsupport::HostDriver drive(strip);
    QvrVirPRGCont& transpose = S::MLT_ZONE.ref(21, "MLT_ZONE");
    ASSERT_TRUE(transpose.Visible);
    const Int before = multi().r_MULTI_PAR_VALUE(43, 0, 21);
    drive.hover(transpose, int(transpose.width) - 20, int(transpose.Height / 2));
    const int drawn = strip.drawings();
    drive.wheel(transpose, int(transpose.width) - 20, int(transpose.Height / 2), -1);
    const Int after = multi().r_MULTI_PAR_VALUE(43, 0, 21);
    EXPECT_NE(after, before);
    // Drawn by the strip's repaint of the value alone, and as the strip drawn whole.
    EXPECT_EQ(strip.drawings(), drawn + 1);
    const QImage shown = strip.backBuffer().copy();
    strip.repaintAll();
    EXPECT_EQ(strip.backBuffer(), shown);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 0, 0, 18).has_value(); }));
    EXPECT_TRUE(W::SetupHasChanged);

    // "Note Map" chosen from its menu.
    QvrVirPRGCont& noteMap = S::MLT_ZONE.ref(19, "MLT_ZONE");
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(3); });
    drive.click(noteMap, int(noteMap.width) - 20, int(noteMap.Height / 2));
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 0, 19), 3);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 0, 0, 17) == 3; }));

    // The key range bar's low end: stored, sent, the bar shows the multi's range.
    strip.ZoneKey->ValueChangedL(40);
    EXPECT_EQ(multi().read_ZONE_Common_Key_Zone_Low(0), 40);
    EXPECT_EQ(strip.ZoneKey->mValueL, 40);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 0, 0, 15) == 40; }));
}


// The strip's wheel steps the control under the turn, not the one under the last mouse move:
// with no move before, a turn over a control steps it; after a hover over another control, a turn
// steps the one under it and leaves the hovered one alone; after a hover over a control, a turn
// over no control steps nothing.
TEST_F(MultiZonePages, ZoneStripWheelStepsTheControlUnderTheTurnNotTheLastMove)
{
    SetupWin& w = open();
    ASSERT_NE(w.ZonePanel, nullptr);
    SetupZoneCon& strip = *w.ZonePanel;
    testsupport::HostDriver drive(strip);
    QvrVirPRGCont& transpose = S::MLT_ZONE.ref(21, "MLT_ZONE");
    QvrVirPRGCont& offset = S::MLT_ZONE.ref(33, "MLT_ZONE");
    ASSERT_TRUE(transpose.Visible);
    ASSERT_TRUE(offset.Visible);
    const auto transposeNow = [] { return multi().r_MULTI_PAR_VALUE(43, 0, 21); };
    const auto offsetNow = [] { return multi().r_MULTI_PAR_VALUE(43, 0, 33); };
    const Int offsetBefore = offsetNow();
    const int tx = int(transpose.width) - 20, ty = int(transpose.Height / 2);

    Int transposeBefore = transposeNow();
    drive.wheel(transpose, tx, ty, -1);
    EXPECT_NE(transposeNow(), transposeBefore) << "no move before: the control under the turn steps";

    transposeBefore = transposeNow();
    drive.hover(offset, int(offset.width) - 20, int(offset.Height / 2));
    drive.wheel(transpose, tx, ty, 1);
    EXPECT_NE(transposeNow(), transposeBefore) << "the control under the turn steps";
    EXPECT_EQ(offsetNow(), offsetBefore) << "the control under the last move does not";

    transposeBefore = transposeNow();
    drive.hover(transpose, tx, ty);
    const QPoint empty(strip.width() - 2, strip.height() - 2);
    ASSERT_EQ(strip.controlAt(empty), nullptr);
    ctl::wheel(strip, empty.x(), empty.y(), true);
    EXPECT_EQ(transposeNow(), transposeBefore) << "a turn over no control steps nothing";
}

// A zone switched off from its "Active" menu is read back from the instrument, which keeps the
// zone's status in its edit multi: the answer says off, so the zone stays off here. (A copy of
// the edit multi on the instrument's side that lost the status brought the zone back on at the
// read back, and a multi written then was stored otherwise than it was edited.)
TEST_F(MultiZonePages, AZoneSwitchedOffStaysOffOnceTheInstrumentAnswersItsReadBack)
{
    SetupWin& w = open();
    SetupZoneCon& strip = *w.ZonePanel;
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_EQ(multi().r_MULTI_PAR_VALUE(43, 0, 2), 2) << "zone 1 starts active";
    QvrVirPRGCont& active = S::MLT_ZONE.ref(2, "MLT_ZONE");
    ASSERT_TRUE(active.Visible);
    const int asked = zoneRequests();
    testsupport::HostDriver drive(strip);
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(1); });
    drive.click(active, int(active.width) - 20, int(active.Height / 2));
    const Int chosen = multi().r_MULTI_PAR_VALUE(43, 0, 2);
    ASSERT_NE(chosen, 2) << "the menu's choice is stored";
    // The read back goes and its answer is taken.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return zoneRequests() > asked && !SpoolClass::Active(); }));
    testsupport::settle();
    MultiClass theirs;
    theirs.DATA = sim().objects.at({11, 0});
    ASSERT_TRUE(theirs.Calculate_Offsets());
    EXPECT_EQ(theirs.r_MULTI_PAR_VALUE(43, 0, 2), chosen) << "the instrument's edit multi holds the zone off";
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 0, 2), chosen) << "the zone read back stays off here";
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 1, 2), 1) << "zone 2 is as it was";
}

TEST_F(MultiZonePages, InactiveZoneAndVelocityModeShowTheirControls)
{
    SetupWin& w = open();
    SetupZoneCon& strip = *w.ZonePanel;
    auto shown = [](Int p) { return S::MLT_ZONE.ref(p, "MLT_ZONE").Visible; };
    EXPECT_TRUE(shown(36) && shown(31) && shown(33));
    EXPECT_FALSE(shown(38));

    // "Fixed" chosen: the fixed velocity replaces curve, scale and offset at once.
    QvrVirPRGCont& mode = S::MLT_ZONE.ref(37, "MLT_ZONE");
    testsupport::HostDriver drive(strip);
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(1); });
    drive.click(mode, int(mode.width) - 20, int(mode.Height / 2));
    ASSERT_EQ(multi().r_MULTI_PAR_VALUE(43, 0, 37), 1);
    EXPECT_TRUE(shown(38));
    EXPECT_FALSE(shown(36) || shown(31) || shown(33));
    QvrVirPRGCont& scale = S::MLT_ZONE.ref(31, "MLT_ZONE");
    const QImage skinOnly = strip.skin();
    const QImage shot = strip.backBuffer();
    const QRect scaleArea(int(scale.Left) + 2, int(scale.Top) + 2, int(scale.width) - 4, int(scale.Height) - 4);
    EXPECT_EQ(shot.copy(scaleArea), skinOnly.copy(scaleArea)) << "the scale's place shows the panel again";

    // Zone 2 is off: only "Active" among the controls, no velocity bar and no "Edit Program".
    clickButton(*w.ButZ(1));
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(3) || shown(26) || shown(37));
    EXPECT_FALSE(strip.VelZone->isVisible());
    EXPECT_FALSE(strip.ButP->isVisible());
    EXPECT_TRUE(strip.ZoneKey->isVisible());

    // Back to zone 1: its own (traditional) mode, never the last zone's.
    multi().w_MULTI_PAR_VALUE(43, 0, 37, 0);
    clickButton(*w.ButZ(0));
    EXPECT_TRUE(shown(36));
    EXPECT_FALSE(shown(38));
}

TEST_F(MultiZonePages, ShowingAZoneLeavesProgramEditBuffersAndEditProgramUsesTheZonesBuffer)
{
    const std::string channel2 = Program_Banks_Module::MtnEDIT[1]->DAT_C.toString();
    SetupWin& w = open();
    clickButton(*w.ButZ(1));
    clickButton(*w.ButZ(0));
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]->DAT_C.toString(), channel2) << "zone 2 shown: channel 2 untouched";

    // Zone 1 plays on MIDI channel 5: "Edit Program" goes to zone 1's own buffer (index 0).
    Int editedBuffer = -1, editedProgram = -1;
    w.ZonePanel->EditProgram = [&](Int b, Int p) {
        editedBuffer = b;
        editedProgram = p;
    };
    multi().w_MULTI_PAR_VALUE(43, 0, 3, 5);
    clickButton(*w.ZonePanel->ButP);
    EXPECT_EQ(editedBuffer, 0);
    EXPECT_EQ(editedProgram, multi().read_ZONE_Common_Program(0));
}

TEST_F(MultiZonePages, RangesCaughtFromPlayedNotesAreStoredAndSentInOrder)
{
    SetupWin& w = open();
    SetupZoneCon& strip = *w.ZonePanel;
    clickButton(*strip.ZoneKey);
    NoteCatch* keys = NoteCatch::existing();
    ASSERT_NE(keys, nullptr);
    // It hears the instrument once it is the active window.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return keys->isActiveWindow(); }));
    ASSERT_EQ(D::NoteCatch_Win, 1);
    sim().send(std::string{char(0x90), char(72), char(100)});
    sim().send(std::string{char(0x90), char(48), char(90)});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return keys->ValueL == 48 && keys->ValueH == 72; }));
    clickButton(*keys->ButOK);
    EXPECT_EQ(multi().read_ZONE_Common_Key_Zone_Low(0), 48);
    EXPECT_EQ(multi().read_ZONE_Common_Key_Zone_High(0), 72);
    EXPECT_EQ(strip.ZoneKey->mValueL, 48);
    EXPECT_EQ(strip.ZoneKey->mValueR, 72);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 0, 0, 15) == 48 && instrument(0, 0, 0, 16) == 72; }));

    // Velocities: 40 then 100, and a release (velocity 0) is no velocity.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !NoteCatch::existing(); })) << "the key catcher is not destroyed";
    ctl::click(*strip.VelZone, 20, 8); // the caption
    VeloCatch* vel = VeloCatch::existing();
    ASSERT_NE(vel, nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vel->isActiveWindow(); }));
    ASSERT_EQ(D::VeloCatch_Win, 1);
    // Its buttons take the scheme's white captions when they open, as the key catcher's do.
    for (const Button_Class* b : {vel->ButOK, vel->ButCancel})
        EXPECT_EQ(b->TextColor, QColor(255, 255, 255)) << b->Caption;
    sim().send(std::string{char(0x90), char(60), char(40)});
    sim().send(std::string{char(0x90), char(60), char(0)});
    sim().send(std::string{char(0x91), char(62), char(100)});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vel->ValueH == 100; }));
    EXPECT_EQ(vel->ValueL, 40);
    clickButton(*vel->ButOK);
    EXPECT_EQ(multi().read_ZONE_Common_Velocity_Low(0), 40);
    EXPECT_EQ(multi().read_ZONE_Common_Velocity_High(0), 100);
    EXPECT_EQ(strip.VelZone->mValueB, 40);
    EXPECT_EQ(strip.VelZone->mValueT, 100);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 1, 0, 2) == 40 && instrument(0, 1, 0, 3) == 100; }));
    EXPECT_EQ(D::VeloCatch_Win, 0);
}

// OK with no note played gives the zone back the range it was opened with, end for end, even a
// stored one whose low end lies above its high end.
TEST_F(MultiZonePages, ACatchWithNoNotesPlayedWritesTheOpeningRangeAsItStands)
{
    SetupWin& w = open();
    multi().w_MULTI_PAR_VALUE(43, 0, 17, 70);
    multi().w_MULTI_PAR_VALUE(43, 0, 18, 60);
    w.Display_Zone(0);
    SetupZoneCon& strip = *w.ZonePanel;
    ASSERT_EQ(strip.ZoneKey->mValueL, 70);
    ASSERT_EQ(strip.ZoneKey->mValueR, 60);
    clickButton(*strip.ZoneKey);
    NoteCatch* keys = NoteCatch::existing();
    ASSERT_NE(keys, nullptr);
    clickButton(*keys->ButOK);
    EXPECT_EQ(multi().read_ZONE_Common_Key_Zone_Low(0), 70);
    EXPECT_EQ(multi().read_ZONE_Common_Key_Zone_High(0), 60);
    EXPECT_EQ(strip.ZoneKey->mValueL, 70);
    EXPECT_EQ(strip.ZoneKey->mValueR, 60);

    // The velocity catcher alike: neither ordered nor moved off the ends of the controls' range.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !NoteCatch::existing(); }));
    for (const std::pair<Int, Int>& range : {std::pair<Int, Int>{70, 60}, {0, 127}}) {
        const Int low = range.first, high = range.second;
        SCOPED_TRACE(testing::Message() << low << " " << high);
        multi().w_MULTI_PAR_VALUE(43, 0, 34, low);
        multi().w_MULTI_PAR_VALUE(43, 0, 35, high);
        w.Display_Zone(0);
        ASSERT_EQ(strip.VelZone->mValueB, low);
        ASSERT_EQ(strip.VelZone->mValueT, high);
        ctl::click(*strip.VelZone, 20, 8); // the caption
        VeloCatch* vel = VeloCatch::existing();
        ASSERT_NE(vel, nullptr);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return vel->isActiveWindow(); }));
        clickButton(*vel->ButOK);
        EXPECT_EQ(multi().read_ZONE_Common_Velocity_Low(0), low);
        EXPECT_EQ(multi().read_ZONE_Common_Velocity_High(0), high);
        EXPECT_EQ(strip.VelZone->mValueB, low);
        EXPECT_EQ(strip.VelZone->mValueT, high);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 1, 0, 2) == low && instrument(0, 1, 0, 3) == high; }));
        ASSERT_TRUE(testsupport::pumpUntil([] { return !VeloCatch::existing(); }));
    }
}

// A stored end beyond a control's range is dropped by that control, not moved into range; the other
// end still goes.
TEST_F(MultiZonePages, ACatchDropsAnOpeningEndBeyondTheControlsRange)
{
    SetupWin& w = open();
    SetupZoneCon& strip = *w.ZonePanel;
    multi().w_MULTI_PAR_VALUE(43, 0, 17, 40);
    multi().w_MULTI_PAR_VALUE(43, 0, 18, 200);
    multi().w_MULTI_PAR_VALUE(43, 0, 34, 30);
    multi().w_MULTI_PAR_VALUE(43, 0, 35, 200);
    w.Display_Zone(0);
    for (Int index : {15, 16, 2, 3})
        sim().parameterMemory.erase({0, 5, 0, index < 15 ? 1 : 0, 0, int(index)});

    clickButton(*strip.ZoneKey);
    NoteCatch* keys = NoteCatch::existing();
    ASSERT_NE(keys, nullptr);
    clickButton(*keys->ButOK);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !NoteCatch::existing(); }));
    ctl::click(*strip.VelZone, 20, 8); // the caption
    VeloCatch* vel = VeloCatch::existing();
    ASSERT_NE(vel, nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vel->isActiveWindow(); }));
    clickButton(*vel->ButOK);

    // The velocity's low end is the later message of the two catches: once it is there, both are.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 1, 0, 2) == 30; }));
    EXPECT_EQ(instrument(0, 0, 0, 15), 40);
    EXPECT_EQ(instrument(0, 0, 0, 16), std::nullopt);
    EXPECT_EQ(instrument(0, 1, 0, 3), std::nullopt);
    EXPECT_EQ(multi().read_ZONE_Common_Key_Zone_High(0), 200);
    EXPECT_EQ(multi().read_ZONE_Common_Velocity_High(0), 200);
}

TEST_F(MultiZonePages, ControllerPagesTakeTheirPlacesAndTheZoneStripsPlace)
{
    SetupWin& w = open();
    const std::pair<Int, bool> pages[] = {{1, false}, {2, true},  {3, true},  {4, false}, {5, false},
                                          {20, true}, {21, false}, {22, true}, {24, true}};
    for (auto [code, tall] : pages) {
        clickButton(*w.Butt(code));
        MultiControllerPage* p = w.controllerPage(code);
        ASSERT_NE(p, nullptr) << code;
        EXPECT_EQ(w.shownPage(), code);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->geometry(), QRect(110, tall ? 55 : 250, 860, tall ? 670 : 420)) << code;
        EXPECT_EQ(w.ZonePanel->isVisible(), !tall) << code;
    }
    EXPECT_FALSE(w.controllerPage(1)->isVisible()) << "one page at a time";
    clickButton(*w.Butt(0));
    EXPECT_TRUE(w.ZonePanel->isVisible());
    EXPECT_FALSE(w.controllerPage(24)->isVisible());

    // Group buttons: the switches page shows one group at a time.
    clickButton(*w.Butt(3));
    MultiControllerPage& sw = *w.controllerPage(3);
    EXPECT_TRUE(sw.row(0)->isVisible());
    EXPECT_FALSE(sw.row(1)->isVisible());
    clickButton(*sw.groupButton(1));
    for (int i = 0; i < sw.rowCount(); ++i)
        EXPECT_EQ(sw.row(i)->isVisible(), i >= 1 && i <= 5) << i;
    for (int b = 0; b < 4; ++b)
        EXPECT_FALSE(sw.groupButton(b)->mValue) << "no group button stays held down: " << b;
    EXPECT_EQ(sw.row(5)->y(), 400);
    EXPECT_EQ(sw.row(5)->SW_Name, "Switch 5");
    // The per-model hooks change nothing of the page.
    const std::size_t received = sim().received().size();
    for (void (MultiControllerPage::*hook)() : {&MultiControllerPage::init_Blm, &MultiControllerPage::init_Bvs,
                                                 &MultiControllerPage::init_Lumo, &MultiControllerPage::init_Hvs,
                                                 &MultiControllerPage::init_Hesta})
        (sw.*hook)();
    EXPECT_EQ(sw.rowCount(), 13);
    for (int i = 0; i < sw.rowCount(); ++i)
        EXPECT_EQ(sw.row(i)->isVisible(), i >= 1 && i <= 5) << i;
    EXPECT_EQ(sw.row(5)->y(), 400);
    EXPECT_EQ(sim().received().size(), received);
}

// Each refresh of the continuous-pedal page asks once for the zone's additional data; the
// wheels page asks for none.
TEST_F(MultiZonePages, TheContinuousPedalPageAsksForTheZonesAdditionalDataOnEveryRefresh)
{
    SetupWin& w = open();
    EXPECT_TRUE(testsupport::settle());
    int asked = additionalRequests();
    clickButton(*w.Butt(1));
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(additionalRequests(), asked) << "the wheels page";
    for (int run = 1; run <= 2; ++run) {
        clickButton(*w.Butt(5));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return additionalRequests() == asked + 1; })) << run;
        EXPECT_TRUE(testsupport::settle());
        EXPECT_EQ(additionalRequests(), asked + 1) << "one request a refresh";
        asked = additionalRequests();
        if (run == 1)
            clickButton(*w.Butt(1)); // hidden, so the next display refreshes it again
    }
    w.Select_Zone(0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return additionalRequests() == asked + 1; })) << "zone shown again";
}

// A switch-type page asks once for the zone's additional data at a refresh in which a row, of
// a shown group or not, has a velocity per key, and not at all without one; the pads page asks
// once at every refresh and a second time when a pad has one.
TEST_F(MultiZonePages, SwitchTypePagesAskForTheAdditionalDataTheirPerKeyRowsNeed)
{
    SetupWin& w = open();
    EXPECT_TRUE(testsupport::settle());
    struct Case {
        Int code;
        int requests;
        const char* what;
    };
    const Case cases[] = {
        {3, 1, "switches: the Variation row has a velocity per key"},
        {4, 0, "switch pedals: none has"},
        {20, 1, "trigger keys: key 4 has"},
        {24, 1, "pads: none has"},
    };
    auto refreshCount = [&](Int code) {
        clickButton(*w.Butt(1)); // hidden, so the next display refreshes it
        EXPECT_TRUE(testsupport::settle());
        const int asked = additionalRequests();
        clickButton(*w.Butt(code));
        EXPECT_TRUE(testsupport::settle());
        testsupport::pumpFor(100); // in which no further request may follow
        return additionalRequests() - asked;
    };
    for (const Case& c : cases)
        EXPECT_EQ(refreshCount(c.code), c.requests) << c.what;
    // On the switches page the per-key row counts in a hidden group too.
    clickButton(*w.controllerPage(3)->groupButton(1));
    EXPECT_FALSE(w.controllerPage(3)->row(0)->isVisible());
    EXPECT_EQ(refreshCount(3), 1) << "switches, Variation hidden";
    // Pad 15, in a bank not shown, given a velocity per key behind the rows' back: outside the
    // chord mode its row does not read it again, and answers from the value it holds.
    multi().w_MULTI_PAR_VALUE(45, 0, 4418, -1);
    EXPECT_EQ(refreshCount(24), 1) << "pads: pad 15's row has not read its velocity";
    // In the chord mode the row reads it as it arranges itself.
    multi().w_MULTI_PAR_VALUE(45, 0, 4407, 1);
    EXPECT_EQ(refreshCount(24), 2) << "pads: pad 15 has";
    // Choosing a zone leaves the shown pads page to the zone's own display, which comes first.
    const int asked = additionalRequests();
    w.Select_Zone(0);
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(100);
    EXPECT_EQ(additionalRequests(), asked) << "pads: a zone chosen";
}

TEST_F(MultiZonePages, ContinuousRowsFollowTheirModeAndSendTheirFields)
{
    SetupWin& w = open();
    clickButton(*w.Butt(1));
    MultiControllerPage& page = *w.controllerPage(1);
    MultiControllerRow& up = *page.row(0);
    MultiControllerRow& down = *page.row(1);
    EXPECT_EQ(up.SW_Name, "Pitch Up");
    EXPECT_TRUE(up.field(2).Visible) << "MIDI CC shows its fields";
    EXPECT_FALSE(down.field(2).Visible) << "Off shows only the mode";
    EXPECT_TRUE(down.field(7).Visible);

    // Scale dragged by the wheel: stored for the zone and sent to segment 2, page 0, index 1.
    testsupport::HostDriver drive(up);
    QvrVirPRGCont& scale = up.field(2);
    const Int before = multi().r_MULTI_PAR_VALUE(7, 0, 2);
    drive.hover(scale, int(scale.width) / 2, int(scale.Height / 2));
    drive.wheel(scale, int(scale.width) / 2, int(scale.Height / 2), -1);
    const Int after = multi().r_MULTI_PAR_VALUE(7, 0, 2);
    EXPECT_NE(after, before);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 2, 0, 1) == after; }));

    // The wheel over "Mode" changes nothing.
    QvrVirPRGCont& mode = down.field(7);
    testsupport::HostDriver driveDown(down);
    driveDown.hover(mode, int(mode.width) / 2, int(mode.Height / 2));
    driveDown.wheel(mode, int(mode.width) / 2, int(mode.Height / 2), 1);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(7, 0, 17), -1);

    // The mode menu closed without a choice still asks for the zone, once; the wheel asked none.
    EXPECT_TRUE(testsupport::settle());
    const int zonesAsked = zoneRequests();
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(); });
    driveDown.click(mode, int(mode.width) - 10, int(mode.Height / 2));
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(7, 0, 17), -1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return zoneRequests() == zonesAsked + 1; }));
    // "MIDI CC" chosen from the mode menu: the row shows its fields at once, without a reply.
    EXPECT_TRUE(testsupport::settle());
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(0); });
    driveDown.click(mode, int(mode.width) - 10, int(mode.Height / 2));
    EXPECT_EQ(mode.mValue, 0);
    EXPECT_TRUE(down.field(2).Visible);
    QvrVirPRGCont& destination = down.field(0);
    EXPECT_TRUE(drawnIn(down.backBuffer(),
                        QRect(int(destination.Left) + 4, int(destination.Top) + 4, 60, int(destination.Height) - 8),
                        QColor(0x14, 0x16, 0x18)))
        << "the destination is drawn in the row";
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 2, 1, 14) == 0; }));
}

TEST_F(MultiZonePages, SwitchRowsShowChordsAndPerKeyVelocitiesOfTheirZone)
{
    SetupWin& w = open();
    const int asked = additionalRequests();
    clickButton(*w.Butt(3));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return additionalRequests() == asked + 1; }));
    // Showing the zone again asks again.
    w.Select_Zone(0);
    MultiControllerPage& page = *w.controllerPage(3);
    MultiControllerRow& variation = *page.row(0);
    ASSERT_EQ(variation.SW_Index, 400);
    EXPECT_TRUE(variation.field(10).Visible) << "Notes/Chord shows the keys";
    EXPECT_TRUE(variation.field(20).Visible) << "PER NOTE shows a velocity per key";
    EXPECT_FALSE(variation.field(0).Visible);
    EXPECT_TRUE(variation.is_PerKey());
    // The row answers from the velocity as it last read it, until it reads the zone again.
    multi().w_MULTI_PAR_VALUE(39, 0, 418, 100);
    EXPECT_TRUE(variation.is_PerKey());
    variation.Update_SW();
    EXPECT_FALSE(variation.is_PerKey());
    EXPECT_FALSE(variation.field(20).Visible);
    multi().w_MULTI_PAR_VALUE(39, 0, 418, -1);
    variation.Update_SW();
    EXPECT_TRUE(variation.is_PerKey());
    EXPECT_TRUE(variation.field(20).Visible);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return additionalRequests() == asked + 2; }));
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(100); // in which no third request may follow
    EXPECT_EQ(additionalRequests(), asked + 2);

    // A per-key velocity edited: kept for this zone only and sent with index 31.
    QvrVirPRGCont& v1 = variation.field(20);
    v1.PutValue(0, 0, 77);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(39, 0, 420), 77);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(39, 1, 420), 0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 3, 4, 31) == 77; }));

    // The chord velocity to "AUTO": the per-key velocities go at once.
    variation.field(18).PutValue(0, 0, 0);
    EXPECT_FALSE(variation.field(20).Visible);
    EXPECT_TRUE(variation.field(10).Visible);
    // "MIDI CC": the keys go, the controller fields come.
    variation.field(7).PutValue(0, 0, 0);
    EXPECT_FALSE(variation.field(10).Visible);
    EXPECT_TRUE(variation.field(0).Visible);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 3, 4, 17) == 0; }));
}

// Per-key velocities that arrive while their row's group is hidden are the ones the row shows
// when its group is chosen again: the arrival reaches the hidden rows too.
TEST_F(MultiZonePages, PerKeyVelocitiesArrivingForAHiddenGroupShowWhenItIsChosen)
{
    SetupWin& w = open();
    clickButton(*w.Butt(3));
    MultiControllerPage& page = *w.controllerPage(3);
    MultiControllerRow& variation = *page.row(0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return variation.isVisible() && variation.field(20).Visible; }));
    ASSERT_TRUE(testsupport::settle());
    clickButton(*page.groupButton(1)); // "Switches 1-5": the variation row is hidden
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !variation.isVisible(); }));
    ASSERT_NE(variation.field(20).mValue, 55);
    multi().w_MULTI_PAR_VALUE(39, 0, 420, 55);
    page.Update_Addition();
    clickButton(*page.groupButton(0));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return variation.field(20).mValue == 55; }));
}

TEST_F(MultiZonePages, TriggerKeyPerKeyVelocitiesComeBackToTheirRow)
{
    SetupWin& w = open();
    clickButton(*w.Butt(20));
    MultiControllerPage& page = *w.controllerPage(20);
    MultiControllerRow& key4 = *page.row(3);
    ASSERT_EQ(key4.SW_Index, 2100);
    EXPECT_TRUE(key4.field(8).Visible) << "Key and Do show in Notes/Chord";
    ASSERT_TRUE(key4.field(23).Visible);
    EXPECT_EQ(key4.field(23).Group, 111);
    key4.field(23).PutValue(0, 0, 64);
    EXPECT_EQ(key4.field(23).mValue, 64);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 3, 21, 34) == 64; }));
    clickButton(*page.groupButton(2));
    EXPECT_FALSE(key4.isVisible());
    EXPECT_TRUE(page.row(11)->isVisible());
    EXPECT_EQ(page.row(11)->SW_Name, "Key 12");
}

// A row told of a change without a redraw draws it into its picture (the screen shows it at its
// next paint there), a mode so told arranges the row's picture too; the per-key velocities are
// drawn again only on a row that uses them; a number of a row's window without a field fails.
TEST_F(MultiZonePages, RowsDrawChangesIntoTheirPictureAndFailForNumbersWithoutAField)
{
    SetupWin& w = open();
    testsupport::settle();
    auto region = [](MultiControllerRow& row, QvrVirPRGCont& c) {
        return row.backBuffer().copy(QRect(int(c.Left), int(c.Top), int(c.width), int(c.Height)));
    };

    clickButton(*w.Butt(1));
    MultiControllerPage& wheels = *w.controllerPage(1);
    MultiControllerRow& up = *wheels.row(0);
    QvrVirPRGCont& scale = up.field(2);
    ASSERT_TRUE(scale.Visible);
    const QImage scaleBefore = region(up, scale);
    multi().w_MULTI_PAR_VALUE(7, 0, 2, multi().r_MULTI_PAR_VALUE(7, 0, 2) + 37);
    up.Par_SetValueS(2, false);
    EXPECT_NE(region(up, scale), scaleBefore) << "the new scale is in the row's picture";
    // Base + 1 has a control the row never shows: nothing; the Mod Wheel's base + 8 has none.
    const int drawn = up.drawings();
    up.Par_SetValueS(1, true);
    EXPECT_EQ(up.drawings(), drawn);
    EXPECT_THROW(wheels.Update_Param(28), platform::NilObjectException);

    clickButton(*w.Butt(3));
    MultiControllerRow& variation = *w.controllerPage(3)->row(0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return variation.isVisible() && variation.field(10).Visible; }));
    EXPECT_EQ(variation.SW_MODE, 1);
    QvrVirPRGCont& destination = variation.field(0);
    const QImage destinationBefore = region(variation, destination);
    multi().w_MULTI_PAR_VALUE(39, 0, 407, 0); // "MIDI CC" behind the row's back
    variation.Par_SetValueS(407, false);
    EXPECT_TRUE(destination.Visible);
    EXPECT_NE(region(variation, destination), destinationBefore) << "the destination is in the row's picture";

    clickButton(*w.Butt(20));
    MultiControllerPage& keys = *w.controllerPage(20);
    MultiControllerRow& key1 = *keys.row(0);
    MultiControllerRow& key4 = *keys.row(3);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return key4.isVisible() && key4.field(23).Visible; }));
    ASSERT_FALSE(key1.is_PerKey());
    ASSERT_TRUE(key4.is_PerKey());
    const int key1Drawn = key1.drawings();
    key1.Update_ADDP();
    EXPECT_EQ(key1.drawings(), key1Drawn) << "a row without per-key velocities draws nothing";
    QvrVirPRGCont& velocity = key4.field(23);
    const QImage velocityBefore = region(key4, velocity);
    multi().w_MULTI_PAR_VALUE(111, 0, 2123, velocity.mValue == 99 ? 98 : 99); // as the zone's additional data
    key4.Update_ADDP();
    EXPECT_NE(region(key4, velocity), velocityBefore);
}

TEST_F(MultiZonePages, EveryRowKindTakesADragAndAChoiceFromItsMenu)
{
    SetupWin& w = open();
    testsupport::settle(); // the additional data the first page asks for has come
    struct Case {
        const char* what;
        Int page, row, dragged, draggedIndex, chosen, chosenIndex, choice;
    };
    // Page code, row, the value box dragged and the panel chosen from its menu (field offsets
    // and their message indexes).
    const Case cases[] = {
        {"wheels: Pitch Up scale and curve", 1, 0, 2, 1, 6, 7, 3},
        {"switches: variation's first key velocity and its type", 3, 0, 20, 31, 6, 6, 1},
        {"trigger keys: key 1's note and what it does", 20, 0, 8, 19, 9, 18, 1},
        {"pads: pad 1's ON value and its entry state", 24, 0, 2, 2, 4, 4, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clickButton(*w.Butt(k.page));
        MultiControllerRow& row = *w.controllerPage(k.page)->row(int(k.row));
        const bool continuous = k.page == 1;
        const Int segment = continuous ? 2 : 3;
        testsupport::HostDriver mouse(row);

        QvrVirPRGCont& box = row.field(int(k.dragged));
        ASSERT_TRUE(box.Visible);
        const Int before = multi().r_MULTI_PAR_VALUE(box.Group, 0, box.xIndex);
        const int y = int(box.Height / 2);
        mouse.dragFromTo(box, int(box.width / 2), y, int(box.width / 2) + 12, y, 4);
        const Int dragged = multi().r_MULTI_PAR_VALUE(box.Group, 0, box.xIndex);
        EXPECT_NE(dragged, before);
        EXPECT_EQ(box.mValue, dragged);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, segment, box.NRPN_i, k.draggedIndex) == dragged; }));

        QvrVirPRGCont& panel = row.field(int(k.chosen));
        ASSERT_TRUE(panel.Visible);
        // A value other than the one held, so that the choice is a change.
        const Int held = multi().r_MULTI_PAR_VALUE(panel.Group, 0, panel.xIndex);
        const Int choice = k.choice != held ? k.choice : (k.choice == 1 ? 0 : 1);
        PopupMenu::setChooser([choice](const MenuTree::Node&, Int, Int) { return std::optional<Int>(choice); });
        mouse.click(panel, int(panel.width) - 10, int(panel.Height / 2));
        PopupMenu::setChooser({});
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(panel.Group, 0, panel.xIndex), choice);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, segment, panel.NRPN_i, k.chosenIndex) == choice; }));
    }
}

// The instrument stores the written multi and then falls silent before its read back: the store
// holds the written multi under its ID meanwhile, and once the instrument answers again the
// multi is asked for again.
TEST_F(MultiZonePages, AMultiWhoseReadBackWentUnansweredIsStoredAndAskedForAgain)
{
    struct StopsAtReadBack : testsupport::SimHandler {
        int opens = 0;
        bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
        {
            const std::string h = sim.header();
            if (m.size() >= 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 0x5A && uint8_t(m[6]) == 0x20 &&
                uint8_t(m[8]) + 128 * uint8_t(m[9]) == 155 && uint8_t(m[10]) + 128 * uint8_t(m[11]) == 4101 &&
                ++opens == 1)
                sim.setSilent(true);
            return false;
        }
    };
    auto owned = std::make_unique<StopsAtReadBack>();
    StopsAtReadBack& watch = *owned;
    sim().addHandlerFirst(std::move(owned));
    ASSERT_FALSE(D::MtnOBJ->Multi[4101].OK());

    PendingWrite::saveMultiAs(4101, "Kept Set");
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.opens > 0; })) << "the multi was not read back";
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(D::MtnOBJ->Multi[4101].OK()) << "the written multi is not in the store";
    EXPECT_EQ(D::MtnOBJ->Multi[4101].Name().substr(0, 8), "Kept Set");
    MultiClass stored;
    stored.DATA = D::MtnOBJ->Multi[4101].DATA;
    ASSERT_TRUE(stored.Calculate_Offsets());
    EXPECT_EQ(stored.read_ZONE_COUNT(), 3);

    // The instrument answers again: the multi is asked for, and the store holds its copy.
    sim().setSilent(false);
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.opens > 1; })) << "the multi was not asked for again";
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE((sim().transferObjects.count({155, 4101})));
    const auto& there = sim().transferObjects[{155, 4101}];
    EXPECT_EQ(D::MtnOBJ->Multi[4101].DATA.mid(20, there.data.size()), there.data);
}

TEST_F(MultiZonePages, AWrittenMultiKeepsItsZonesAndTheirPerKeyVelocities)
{
    // What the store held under 4100 before: another multi, its first zone transposed.
    MultiClass older;
    older.DATA = image;
    ASSERT_TRUE(older.Calculate_Offsets());
    older.w_MULTI_PAR_VALUE(43, 0, 21, 7);
    D::MtnOBJ->Multi[4100].CopyFrom(older.DATA);

    SetupWin& w = open();
    clickButton(*w.Butt(3));
    MultiControllerRow& variation = *w.controllerPage(3)->row(0);
    ASSERT_TRUE(variation.field(20).Visible);
    testsupport::settle(); // the zone's per-key velocities, asked for by the page, have come
    variation.field(20).PutValue(0, 0, 77);
    multi().w_MULTI_PAR_VALUE(39, 1, 421, 55);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 3, 4, 31) == 77; }));

    PendingWrite::saveMultiAs(4100, "Keys");
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    EXPECT_EQ(sim().currentMulti, 4100);
    // The edit multi is the multi just written, not what the store held under its ID before.
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 0, 21), 0);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(39, 0, 420), 77);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(39, 1, 421), 55);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(39, 1, 420), 0);
    EXPECT_EQ(variation.field(20).mValue, 77) << "the row still shows the zone's velocity";
    // The store takes the multi the instrument read back.
    ASSERT_TRUE(testsupport::pumpUntil([] {
        MultiClass stored;
        stored.DATA = D::MtnOBJ->Multi[4100].DATA;
        return stored.Calculate_Offsets() && stored.r_MULTI_PAR_VALUE(43, 0, 21) == 0;
    }));

    // Loaded again from the store: its image carries no per-key velocities, so the page asks the
    // instrument, which saved them with the multi, and the row shows them again.
    D::MtnOBJ->Multi[4100].Bring_Multi_Obj(0);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(39, 0, 420), 0);
    clickButton(*w.Butt(1));
    clickButton(*w.Butt(3));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return multi().r_MULTI_PAR_VALUE(39, 0, 420) == 77; }));
    EXPECT_EQ(variation.field(20).mValue, 77);
}

TEST_F(MultiZonePages, PadsPageShowsOneBankAtATime)
{
    SetupWin& w = open();
    clickButton(*w.Butt(24));
    MultiControllerPage& page = *w.controllerPage(24);
    ASSERT_EQ(page.rowCount(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(page.row(i)->isVisible(), i < 4) << i;
    clickButton(*page.groupButton(2));
    clickButton(*w.Butt(1));
    clickButton(*w.Butt(24));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(page.row(i)->isVisible(), i >= 8 && i < 12) << i;
    EXPECT_EQ(page.row(8)->SW_Name, "Pad 9");
    EXPECT_EQ(page.row(8)->mapTo(&page, QPoint()).y(), 40);
    EXPECT_EQ(page.PadActive, 2);
    // Every bank stands where its panel puts it: the panel at top 40, 860 × 670, its rows edge to
    // edge at 0, 90, 180 and 270 (page tops 40 to 310), 90 high and 860 wide, the bank's last row
    // closing the list with its bottom line; the hidden banks far outside the page.
    clickButton(*page.groupButton(3));
    EXPECT_EQ(page.PadActive, 3);
    for (int bank = 0; bank < 4; ++bank) {
        const MultiPadBank& b = *page.pad(bank);
        EXPECT_EQ(b.geometry(), bank == 3 ? QRect(0, 40, 860, 670) : QRect(50, -2001, 20, 10)) << bank;
        EXPECT_EQ(b.isVisible(), bank == 3) << bank;
    }
    EXPECT_EQ(page.PadA(), page.pad(0));
    EXPECT_EQ(page.PadD(), page.pad(3));
    EXPECT_THROW(page.PadA()->MLT_Switch(4), platform::OutOfBoundsException);
    for (int i = 0; i < 16; ++i) {
        const MultiControllerRow& r = *page.row(i);
        EXPECT_EQ(&r, page.pad(i / 4)->MLT_Switch(i % 4)) << i;
        EXPECT_EQ(r.isVisible(), i >= 12) << i;
        EXPECT_EQ(r.SW_Name, "Pad " + std::to_string(i + 1));
        EXPECT_EQ(r.SW_Index, 3000 + 100 * i);
        EXPECT_EQ(r.SW_Group, 45);
        EXPECT_EQ(r.BottomLine, i % 4 == 3) << i;
        EXPECT_EQ(r.geometry(), QRect(0, 90 * (i % 4), 860, 90)) << i;
    }
    clickButton(*page.groupButton(2));
    // An edit of pad 12's ON value goes to segment 3, instance 41, index 2.
    MultiControllerRow& pad12 = *page.row(11);
    pad12.field(7).PutValue(0, 0, 0);
    ASSERT_TRUE(pad12.field(2).Visible);
    pad12.field(2).PutValue(0, 0, 99);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(45, 0, 4102), 99);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 3, 41, 2) == 99; }));
}

// The banks pass the page's refreshes to their own rows, shown or hidden; a bank number that
// names no bank changes only the number kept; the page comes back with the bank it showed.
TEST_F(MultiZonePages, PadBanksRefreshTheirOwnRowsShownOrNot)
{
    SetupWin& w = open();
    clickButton(*w.Butt(24));
    MultiControllerPage& page = *w.controllerPage(24);
    ASSERT_TRUE(testsupport::settle());
    for (int i = 0; i < 16; ++i)
        page.row(i)->field(7).PutValue(0, 0, 0); // every pad shows its ON value
    // Which row a number reaches: the one whose window holds it, in the bank chosen by the
    // number (shown here, so that its rows draw at once).
    struct Case {
        Int param;
        int pad; // 1-16, or 0 for none
    };
    const Case cases[] = {{3302, 4}, {3350, 0}, {3399, 0}, {3402, 5}, {4502, 16}, {4550, 0}};
    for (const Case& c : cases) {
        const int bank = c.param < 3400 ? 0 : c.param < 3800 ? 1 : c.param < 4200 ? 2 : 3;
        page.ShowPad(bank);
        ASSERT_TRUE(testsupport::settle());
        int drawn[16];
        for (int i = 0; i < 16; ++i)
            drawn[i] = page.row(i)->drawings();
        if (c.pad)
            multi().w_MULTI_PAR_VALUE(45, 0, c.param, 61);
        page.Update_Param(c.param);
        for (int i = 4 * bank; i < 4 * bank + 4; ++i)
            EXPECT_EQ(page.row(i)->drawings() > drawn[i], i + 1 == c.pad) << c.param << " pad " << i + 1;
        if (c.pad)
            EXPECT_EQ(page.row(c.pad - 1)->field(2).mValue, 61) << c.param;
    }
    // Bank A shown: the zone's refresh reaches the hidden banks' rows too (pad 15 takes the chord
    // mode the zone now holds, with a velocity per key) ...
    page.ShowPad(0);
    MultiControllerRow& pad15 = *page.row(14);
    multi().w_MULTI_PAR_VALUE(45, 0, 4407, 1);
    multi().w_MULTI_PAR_VALUE(45, 0, 4418, -1);
    page.Update_Controls();
    EXPECT_TRUE(pad15.field(10).Visible);
    ASSERT_TRUE(pad15.field(20).Visible);
    ASSERT_TRUE(pad15.is_PerKey());
    // ... and so do the per-key velocities, drawn as the hidden bank comes into sight.
    QvrVirPRGCont& velocity = pad15.field(20);
    const QRect place(int(velocity.Left), int(velocity.Top), int(velocity.width), int(velocity.Height));
    const QImage before = pad15.backBuffer().copy(place);
    multi().w_MULTI_PAR_VALUE(45, 0, 4420, velocity.mValue == 99 ? 98 : 99); // as the zone's additional data
    page.Update_Addition();
    EXPECT_NE(pad15.backBuffer().copy(place), before);
    // No bank 7: the number is kept, the banks stay where they are.
    page.ShowPad(1);
    page.ShowPad(7);
    EXPECT_EQ(page.PadActive, 7);
    for (int bank = 0; bank < 4; ++bank)
        EXPECT_EQ(page.pad(bank)->isVisibleTo(&page), bank == 1) << bank;
    // The page brings its bank back as it comes back.
    page.ShowPad(2);
    page.HideMe();
    page.pad(2)->HideMe();
    page.RestoreMe();
    EXPECT_EQ(page.pad(2)->geometry(), QRect(0, 40, 860, 670));
    for (int bank = 0; bank < 4; ++bank)
        EXPECT_EQ(page.pad(bank)->isVisibleTo(&page), bank == 2) << bank;
}

TEST_F(MultiZonePages, RibbonSectionsShowTheirLinesTitlesAndCaptions)
{
    SetupWin& w = open();
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    SetupRibbonCon& page = *w.SetupRibbon;
    page.sectionsVisible(true);
    const QColor ground(0x14, 0x16, 0x18), line(0x80, 0x80, 0x80);
    // Left of "Number of sections:" and above the first section the page shows only its ground.
    EXPECT_FALSE(drawnIn(page.grab().toImage(), QRect(0, 0, 100, 60), ground));
    constexpr const char* captions[9] = {"Configuration", "Spring", "Center", "Destination", "Scale",
                                         "Add",           "Curve",  "Entry",  "Exit"};
    for (int n = 1; n <= 3; ++n) {
        RibbonSectionCon& section = *page.Rib(n);
        const QImage shot = section.grab().toImage();
        const int h = section.height();
        // The first and third sections have a grey line along their top and bottom rows, x 2 to 826.
        for (int x : {2, 400, 826}) {
            EXPECT_EQ(shot.pixelColor(x, 0), n == 2 ? ground : line) << n << " top " << x;
            EXPECT_EQ(shot.pixelColor(x, h - 1), n == 2 ? ground : line) << n << " bottom " << x;
        }
        EXPECT_EQ(shot.pixelColor(827, 0), ground) << n;
        EXPECT_EQ(shot.pixelColor(1, h - 1), ground) << n;
        // The title stands on its baseline at y 20 (the text above it), from x 10.
        int top = 1000, bottom = -1, left = 1000;
        for (int y = 1; y < 30; ++y)
            for (int x = 0; x < 140; ++x)
                if (shot.pixelColor(x, y) != ground) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                }
        EXPECT_EQ(bottom, 19) << n; // the last row of ink lies just above the baseline
        EXPECT_GE(top, 8) << n;
        EXPECT_GE(left, 10) << n;
        EXPECT_LE(left, 12) << n;
        // Each caption is the small centred label over its field's width, in the row at y 30.
        const Int b = 1003 + 4 * (n - 1), c = 100 + 10 * n;
        const Int params[9] = {b, b + 1, b + 2, c, c + 2, c + 3, c + 6, c + 4, c + 5};
        for (int i = 0; i < 9; ++i) {
            const QvrVirPRGCont& field = S::MLT_COMM.ref(params[i], "MLT_COMM");
            const QImage label = Graphics_Module::f_DrawMltLabelSmCnt(captions[i], field.width);
            int differing = 0;
            for (int y = 0; y < label.height(); ++y)
                for (int x = 0; x < label.width(); ++x)
                    differing += shot.pixelColor(int(field.Left) + x, 30 + y) != label.pixelColor(x, y);
            EXPECT_EQ(differing, 0) << n << " " << captions[i];
        }
    }
}

// A zone without its controllers' records: the trigger keys page shows no fields in its rows,
// and no line of its own about them.
TEST_F(MultiZonePages, TriggerKeysOfAZoneWithoutTheirRecordsShowNoFieldsAndNoLine)
{
    std::vector<multitest::Zone> bare{multitest::makeZone(1, {}, {})};
    Program_Banks_Module::MtnSET->DATA = multitest::makeImage(bare, "Bare");
    ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    SetupWin::ShowMe();
    SetupWin& w = *SetupWin::existing();
    clickButton(*w.Butt(20));
    MultiControllerPage* page = w.controllerPage(20);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    EXPECT_FALSE(page->row(0)->held());
    for (Int p : page->row(0)->CntP)
        EXPECT_FALSE(S::MLT_SW.ref(p, "MLT_SW").Visible) << p;
    for (const QLabel* label : page->findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(page)) << label->text().toStdString();
}

TEST_F(MultiZonePages, RibbonControllerFieldsComeWithTheFirstZonesRecords)
{
    // The editor's copy: a zone without controller records, as the factory multi's. The
    // instrument's multi holds them.
    std::vector<multitest::Zone> bare{multitest::makeZone(1, {}, std::vector<bool>(46, true))};
    Program_Banks_Module::MtnSET->DATA = multitest::makeImage(bare, "Bare");
    ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    SetupWin::ShowMe();
    SetupWin& w = *SetupWin::existing();
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    SetupRibbonCon& page = *w.SetupRibbon;
    RibbonSectionCon& section = *page.Rib(1);
    const Int fields[] = {110, 112, 113, 114, 115, 116};
    // The zone has not come yet: no fields, and no line of the page's own about it.
    ASSERT_FALSE(section.held());
    for (Int p : fields)
        EXPECT_FALSE(S::MLT_COMM.ref(p, "MLT_COMM").Visible) << p;
    for (const QLabel* label : page.findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(&page)) << label->text().toStdString();
    // The captions stand over the hidden fields all the same.
    auto captionDrawn = [&](const char* caption, Int p) {
        const QvrVirPRGCont& field = S::MLT_COMM.ref(p, "MLT_COMM");
        const QImage label = Graphics_Module::f_DrawMltLabelSmCnt(caption, field.width);
        const QImage shot = section.grab().toImage();
        int differing = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                differing += shot.pixelColor(int(field.Left) + x, 30 + y) != label.pixelColor(x, y);
        return differing == 0;
    };
    EXPECT_TRUE(captionDrawn("Destination", 110));
    EXPECT_TRUE(captionDrawn("Curve", 116));
    // A number outside the common table fails.
    EXPECT_THROW(section.Par_SetValueS(5301), platform::OutOfBoundsException);
    EXPECT_THROW(section.Par_SetValueS(-1), platform::OutOfBoundsException);
    // The page asks for the multi; once the first zone came with its records the fields show.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return section.held(); }));
    ASSERT_TRUE(testsupport::settle());
    for (Int p : fields)
        EXPECT_TRUE(S::MLT_COMM.ref(p, "MLT_COMM").Visible) << p;
    const QvrVirPRGCont& destination = S::MLT_COMM.ref(110, "MLT_COMM");
    const QImage label = Graphics_Module::f_DrawMltLabelSmCnt("Destination", destination.width);
    const QImage shot = section.grab().toImage();
    int differing = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            differing += shot.pixelColor(int(destination.Left) + x, 30 + y) != label.pixelColor(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(MultiZonePages, ZonePasteFromAnotherMultiCompletesOnlyWhenTheInstrumentConfirms)
{
    // Stored multi 7: its second zone transposes by 5.
    MultiClass source;
    source.DATA = image;
    ASSERT_TRUE(source.Calculate_Offsets());
    source.w_MULTI_PAR_VALUE(43, 1, 21, 5);
    D::MtnOBJ->Multi[7].CopyFrom(source.DATA);
    SetupWin& w = open();
    WinCopyZone* win = openZonePaste(w);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->windowTitle(), "Paste to Zone 1 From...");
    EXPECT_TRUE(D::WinCopyZone_Win);
    win->GridAction(7);
    ASSERT_TRUE(win->ButL[1]->isVisible());
    EXPECT_FALSE(win->ButL[3]->isVisible()) << "three zones";
    EXPECT_EQ(win->ButL[1]->Caption().substr(0, 5), "2    ");

    clickButton(*win->ButL[1]);
    EXPECT_EQ(win->StatCompleted->text(), "Sending...");
    EXPECT_FALSE(win->ButL[0]->isEnabled());
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 0, 21), 5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return win->StatCompleted->text() == "Completed."; }));
    EXPECT_TRUE(win->ButL[0]->isEnabled());
    MultiClass held;
    held.DATA = sim().objects[{11, 0}];
    ASSERT_TRUE(held.Calculate_Offsets());
    EXPECT_EQ(held.r_MULTI_PAR_VALUE(43, 0, 21), 5) << "the instrument's zone 1 is the pasted one";
    EXPECT_EQ(held.read_ZONE_Common_Channel(0), 1) << "the zone keeps its channel";

    // Refused by the instrument: no "Completed.", and the error reply ends the wait at once (the
    // give-up time is made too long to be what ends it).
    win->TimerComplete.setInterval(3600 * 1000);
    sim().refusedDumps[{11, 0, 0, 2, 0}] = 3;
    clickButton(*win->ButL[2]);
    EXPECT_EQ(win->StatCompleted->text(), "Sending...");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return win->StatCompleted->text() == "Not confirmed."; }, 30000));
    EXPECT_TRUE(win->ButL[0]->isEnabled());
    EXPECT_FALSE(win->TimerComplete.isActive());
    // The timers' actions by their names: with nothing unconfirmed the first changes nothing,
    // the second hides the status line.
    win->TimerComplete_Action();
    EXPECT_EQ(win->StatCompleted->text(), "Not confirmed.");
    win->TimerComp_Action();
    EXPECT_FALSE(win->StatCompleted->isVisible());

    // An ID without a multi: nothing pasted, nothing sent.
    win->GridAction(9);
    EXPECT_FALSE(win->ButL[0]->isVisible());
    const std::size_t sent = sim().received().size();
    win->paste(0);
    EXPECT_EQ(win->StatCompleted->text(), "Not pasted.");
    EXPECT_EQ(sim().received().size(), sent);
}

TEST_F(MultiZonePages, ZonePasteWindowSpeaksItsControlsPlaysTheComputerKeyboardPianoAndEscapeClosesIt)
{
    SetupWin& w = open();
    WinCopyZone* win = openZonePaste(w);
    ASSERT_NE(win, nullptr);
    // The list and the zone buttons say what they are when they get the focus.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(win->SpGrid, &focus);
    EXPECT_EQ(Speech_Module::SpeakText, "Select Setup Zones");
    EXPECT_EQ(win->ButL[0]->iTalk, "Zone");
    std::vector<std::string> played;
    W::PlayNoteON = [&](const std::string& k) { played.push_back(k); };
    // Keys typed while the list has the focus: letters reach the piano, Return does not.
    ASSERT_TRUE(ctl::key(*win->SpGrid, Qt::Key_Z, "z"));
    ctl::key(*win->SpGrid, Qt::Key_S, "s");
    ctl::key(*win->SpGrid, Qt::Key_Return, "\r");
    EXPECT_EQ(played, (std::vector<std::string>{"z", "s"}));
    EXPECT_TRUE(D::WinCopyZone_Win);
    // Escape closes the window and is not taken as handled.
    EXPECT_FALSE(ctl::key(*win, Qt::Key_Escape, "\x1b"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !D::WinCopyZone_Win; }));
}

TEST_F(MultiZonePages, RibbonPageEditsTheMultisSectionsWhateverZoneIsChosen)
{
    SetupWin& w = open();
    clickButton(*w.ButZ(2));
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    SetupRibbonCon& page = *w.SetupRibbon;
    EXPECT_EQ(w.shownPage(), 23);
    EXPECT_EQ(page.geometry(), QRect(110, 55, 860, 670));
    EXPECT_FALSE(w.ZonePanel->isVisible());
    EXPECT_EQ(multi().read_BASE_Rib_Config(), 0);
    EXPECT_FALSE(page.Rib(2)->isVisible());

    // "Three Sections" from the menu: sections 2 and 3 appear, the multi keeps it.
    testsupport::HostDriver drive(page);
    QvrVirPRGCont& number = S::MLT_COMM.ref(1015, "MLT_COMM");
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(1); });
    drive.click(number, int(number.width) - 20, int(number.Height / 2));
    EXPECT_EQ(multi().read_BASE_Rib_Config(), 1);
    EXPECT_TRUE(page.Rib(2)->isVisible());
    EXPECT_TRUE(page.Rib(3)->isVisible());

    // Section 2's scale by the wheel: stored in the first zone and sent as its controller 12.
    RibbonSectionCon& second = *page.Rib(2);
    testsupport::HostDriver driveSection(second);
    QvrVirPRGCont& scale = S::MLT_COMM.ref(122, "MLT_COMM");
    const Int before = multi().r_MULTI_PAR_VALUE(372, 0, 122), other = multi().r_MULTI_PAR_VALUE(7, 2, 122);
    driveSection.hover(scale, int(scale.width) / 2, int(scale.Height / 2));
    driveSection.wheel(scale, int(scale.width) / 2, int(scale.Height / 2), -1);
    const Int after = multi().r_MULTI_PAR_VALUE(372, 0, 122);
    EXPECT_NE(after, before);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(7, 2, 122), other) << "zone 3, chosen, is not the ribbon's";
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrument(0, 2, 12, 1) == after; }));

    // Back to a short page: the strip returns.
    clickButton(*w.Butt(1));
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(w.ZonePanel->isVisible());
}

// The sections' controller fields are redrawn whenever a zone of the multi is shown, the chosen
// one too; choosing the page again redraws its base settings only.
TEST_F(MultiZonePages, RibbonControllerFieldsRedrawWithAnyZoneShownNotWithThePageChoice)
{
    SetupWin& w = open();
    clickButton(*w.ButZ(2));
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    ASSERT_TRUE(testsupport::settle());
    RibbonSectionCon& first = *w.SetupRibbon->Rib(1);
    ASSERT_TRUE(first.held());
    const QvrVirPRGCont& scale = S::MLT_COMM.ref(112, "MLT_COMM");
    const QRect place(int(scale.Left), int(scale.Top), int(scale.width), int(scale.Height));
    const auto field = [&] { return first.grab().toImage().copy(place); };
    const QImage shown = field();
    // The editor's copy of the first zone's scale changes without the page being told.
    const Int value = multi().r_MULTI_PAR_VALUE(372, 0, 112);
    multi().w_MULTI_PAR_VALUE(372, 0, 112, value == 0 ? 1 : 0);
    // The chosen zone 3 asked again: when it comes the field is redrawn from the first zone.
    clickButton(*w.PushButton1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return field() != shown; }));
    const QImage redrawn = field();
    // Choosing the page again redraws no controller field.
    multi().w_MULTI_PAR_VALUE(372, 0, 112, value);
    clickButton(*w.Butt(23));
    EXPECT_EQ(field(), redrawn);
    EXPECT_TRUE(w.SetupRibbonOn);
}

// A ribbon refresh of the zone shown reaches the ribbon page while another page is shown: the
// page is kept, and shows the multi as it now is when it comes back. The whole-multi refresh of
// the base settings leaves a hidden ribbon page alone (choosing the page again refills it).
TEST_F(MultiZonePages, AHiddenRibbonPageFollowsARefreshOfTheShownZone)
{
    SetupWin& w = open();
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    SetupRibbonCon& page = *w.SetupRibbon;
    clickButton(*w.Butt(1));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(w.SetupRibbonOn);
    QvrVirPRGCont& number = S::MLT_COMM.ref(1015, "MLT_COMM");
    for (Int config : {1, 0}) {
        multi().write_BASE_Rib_Config(config);
        S::STP_UpdateZones(number, D::CUR_CHANNEL, 1015);
        EXPECT_EQ(page.Rib(2)->isVisibleTo(&page), config != 0) << config;
        EXPECT_EQ(page.Rib(3)->isVisibleTo(&page), config != 0) << config;
    }
    multi().write_BASE_Rib_Config(1);
    S::STP_Update(number, 0, 1015);
    EXPECT_FALSE(page.Rib(2)->isVisibleTo(&page));
}

TEST(ZoneSummaryRows, NotesOfAZonesChannelAreMarkedUntilTheTimerClearsThem)
{
    // The rows read their zones' programs from the object store, which the running editor has.
    const bool made = !Declaration_Module::MtnOBJ;
    if (made)
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    struct StoreGone {
        bool made;
        ~StoreGone()
        {
            if (made)
                Declaration_Module::MtnOBJ.clear();
        }
    } storeGone{made};
    ZoneArrayCont array;
    array.ArrZones(3, [](Int zone) { return std::array<Int, 5>{0, 0, 36, 84, zone + 1}; });
    ZoneSummaryClass& second = *array.ZoneSum(1);
    ASSERT_EQ(second.Chan, 1);
    for (Int i = 0; i < ZoneArrayCont::kRows; ++i)
        EXPECT_EQ(array.ZoneSum(i)->Index, i) << "each row shows its zone's number";
    const QRect mark = ZoneSummaryClass::markRect(60);
    const QColor before = second.IMG.pixelColor(mark.topLeft());

    // A note on MIDI channel 2 through the note timer's action, in multi mode.
    Mtn_MIDI_Module::Accept_Note = 3;
    Mtn_MIDI_Module::PRMC.Add(1, 60, 0);
    MIDI_IO::TimerNTO_Action();
    EXPECT_TRUE(second.KeysOn[60]);
    EXPECT_NE(second.IMG.pixelColor(mark.topLeft()), before);
    EXPECT_FALSE(array.ZoneSum(0)->KeysOn[60]) << "another channel's zone";
    // A note outside the range is marked too; the clearing timer's action takes both away.
    Mtn_MIDI_Module::PRMC.Add(1, 100, 0);
    MIDI_IO::TimerNTO_Action();
    EXPECT_TRUE(second.KeysOn[100]);
    MIDI_IO::TimerNT_Action();
    EXPECT_FALSE(second.KeysOn[60] || second.KeysOn[100]);
    EXPECT_EQ(second.IMG.pixelColor(mark.topLeft()), before);
    Mtn_MIDI_Module::Accept_Note = 0;
}

// The ribbon's destination menu names the controllers as the program of the first zone
// describes them, the zone that holds the ribbon, whichever zone is chosen and whichever
// channel is current.
TEST_F(MultiZonePages, RibbonDestinationMenuTakesTheFirstZonesDescriptions)
{
    infopagetest::clearAll();
    infopagetest::describe(0, 7, "First zone's");
    infopagetest::describe(2, 7, "Chosen zone's");
    infopagetest::describe(5, 7, "Current channel's");
    SetupWin& w = open();
    clickButton(*w.ButZ(2));
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    D::CUR_CHANNEL = 5;
    RibbonSectionCon& first = *w.SetupRibbon->Rib(1);
    testsupport::HostDriver drive(first);
    QvrVirPRGCont& destination = S::MLT_COMM.ref(110, "MLT_COMM");
    std::vector<std::string> described;
    int menus = 0;
    PopupMenu::setPopper([&](const MenuTree::Node& root, Int, Int) -> Int {
        ++menus;
        for (const MenuTree::Node& c : root.children)
            if (c.caption == "PARAMETERS")
                for (const MenuTree::Node& leaf : c.children)
                    described.push_back(leaf.caption);
        return MenuTree::kNoChoice;
    });
    drive.click(destination, int(destination.width) - 20, int(destination.Height / 2));
    PopupMenu::setPopper({});
    D::CUR_CHANNEL = 0;
    infopagetest::clearAll();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(described, (std::vector<std::string>{"MIDI 7 (First zone's)"}));
}

// The ribbon page's wheel steps the control under the turn, not the one under the last mouse
// move: with no move before, a turn over "Number of sections:" steps it (and shows the second
// section); after a hover over it, a turn over the page's empty top right steps nothing; after a
// move to an empty place, a turn over it steps it.
TEST_F(MultiZonePages, RibbonPageWheelStepsTheControlUnderTheTurnNotTheLastMove)
{
    SetupWin& w = open();
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    SetupRibbonCon& page = *w.SetupRibbon;
    ASSERT_EQ(multi().read_BASE_Rib_Config(), 0);
    testsupport::HostDriver drive(page);
    QvrVirPRGCont& number = S::MLT_COMM.ref(1015, "MLT_COMM");
    const int nx = int(number.width) / 2, ny = int(number.Height / 2);
    drive.wheel(number, nx, ny, -1);
    EXPECT_EQ(multi().read_BASE_Rib_Config(), 1) << "no move before: the control under the turn steps";
    EXPECT_TRUE(page.Rib(2)->isVisible());
    drive.hover(number, nx, ny);
    drive.wheel(number, int(number.width) + 100, 5, 1);
    EXPECT_EQ(multi().read_BASE_Rib_Config(), 1) << "a turn over no control steps nothing";
    drive.hoverAt(QPoint(700, 40));
    drive.wheel(number, nx, ny, 1);
    EXPECT_EQ(multi().read_BASE_Rib_Config(), 0) << "the control under the turn steps after a move elsewhere";
}

// A ribbon section's wheel steps the field under the turn, not the one under the last mouse move:
// with no move before, a turn over "Center" steps it; after a hover over it, a turn over the title
// steps nothing; after a move to the title, a turn over the field steps it.
TEST_F(MultiZonePages, RibbonSectionWheelStepsTheFieldUnderTheTurnNotTheLastMove)
{
    SetupWin& w = open();
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    RibbonSectionCon& section = *w.SetupRibbon->Rib(1);
    testsupport::HostDriver drive(section);
    QvrVirPRGCont& center = S::MLT_COMM.ref(1005, "MLT_COMM");
    const auto stored = [] { return multi().r_MULTI_PAR_VALUE(372, 0, 1005); };
    center.PutValue(0, 0, 64);
    ASSERT_EQ(stored(), 64);
    const int cx = int(center.width) / 2, cy = int(center.Height) / 2;
    drive.wheel(center, cx, cy, 1);
    const Int stepped = stored();
    EXPECT_NE(stepped, 64) << "no move before: the field under the turn steps";
    drive.hover(center, cx, cy);
    drive.wheel(center, -int(center.Left) + 40, -int(center.Top) + 10, 1);
    EXPECT_EQ(stored(), stepped) << "a turn over the title steps nothing";
    drive.hoverAt(QPoint(40, 10));
    drive.wheel(center, cx, cy, -1);
    EXPECT_NE(stored(), stepped) << "the field under the turn steps after a move to the title";
}

TEST_F(MultiZonePages, APadParameterReachesOnlyThePadWhoseWindowHoldsIt)
{
    SetupWin& w = open();
    clickButton(*w.Butt(24));
    MultiControllerPage& page = *w.controllerPage(24);
    MultiControllerRow& pad1 = *page.row(0);
    MultiControllerRow& pad2 = *page.row(1);
    // Both pads in the mode that shows their ON value (base + 2).
    pad1.field(7).PutValue(0, 0, 0);
    pad2.field(7).PutValue(0, 0, 0);
    ASSERT_TRUE(pad1.field(2).Visible);
    ASSERT_TRUE(pad2.field(2).Visible);
    pad1.field(2).PutValue(0, 0, 10);
    pad2.field(2).PutValue(0, 0, 20);
    // The zone's values change behind the rows' backs; each row shows them once told.
    multi().w_MULTI_PAR_VALUE(45, 0, 3002, 77);
    multi().w_MULTI_PAR_VALUE(45, 0, 3102, 55);
    // Numbers 3050 to 3099 lie in no pad's window (pad 1 owns 3000-3049, pad 2 3100-3149):
    // neither row is drawn again. A number of pad 1's window without a field (3029-3049) fails.
    for (Int n = 3050; n <= 3099; ++n)
        page.Update_Param(n);
    for (Int n : {3029, 3049})
        EXPECT_THROW(page.Update_Param(n), platform::NilObjectException) << n;
    EXPECT_EQ(pad1.field(2).mValue, 10);
    EXPECT_EQ(pad2.field(2).mValue, 20);
    page.Update_Param(3102);
    EXPECT_EQ(pad2.field(2).mValue, 55);
    EXPECT_EQ(pad1.field(2).mValue, 10) << "pad 2's number leaves pad 1 alone";
    page.Update_Param(3002);
    EXPECT_EQ(pad1.field(2).mValue, 77);
}

// The ribbon page draws itself again for a size it was not drawn at, and only then.
TEST_F(MultiZonePages, TheRibbonPageIsDrawnAgainOnlyForANewSize)
{
    SetupWin& w = open();
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    SetupRibbonCon& page = *w.SetupRibbon;
    int before = page.drawings();
    page.init_BUFF();
    EXPECT_EQ(page.drawings(), before);
    page.resize(page.width() - 10, page.height());
    EXPECT_GT(page.drawings(), before);
    before = page.drawings();
    page.init_BUFF();
    EXPECT_EQ(page.drawings(), before);
    page.resize(page.width() + 10, page.height());
}

// A zone parameter without its control is the nil-object failure of the strip's refresh.
TEST_F(MultiZonePages, RefreshingAZoneParameterWithoutAControlRaises)
{
    SetupWin& w = open();
    ASSERT_NE(w.ZonePanel, nullptr);
    EXPECT_THROW(w.ZonePanel->Par_SetValueZn(999999, true), platform::NilObjectException);
    w.ZonePanel->Par_SetValueZn(26, true); // one the strip has: no failure
}

// A switch row arranging its chord fields and per-key velocities gives the event loop a turn
// after each field it shows or hides.
TEST_F(MultiZonePages, ASwitchRowGivesATurnAfterEachChordAndVelocityFieldItArranges)
{
    SetupWin& w = open();
    testsupport::settle();
    clickButton(*w.Butt(3));
    MultiControllerRow& variation = *w.controllerPage(3)->row(0);
    ASSERT_EQ(variation.SW_Index, 400);
    ASSERT_TRUE(testsupport::settle());
    multi().w_MULTI_PAR_VALUE(39, 0, 407, 1);   // Notes/Chord
    multi().w_MULTI_PAR_VALUE(39, 0, 418, -1);  // a velocity per key
    const int turns = testsupport::turnsDuring([&] { variation.Par_SetValueS(407, true); });
    EXPECT_TRUE(variation.field(10).Visible);
    EXPECT_TRUE(variation.field(20).Visible);
    EXPECT_GE(turns, 9) << "a turn after each of the nine chord fields and the eight per-key velocities";
    // A trigger-key row arranges its fields straight through.
    clickButton(*w.Butt(20));
    MultiControllerRow& key1 = *w.controllerPage(20)->row(0);
    ASSERT_EQ(key1.SW_Index, 1800);
    ASSERT_TRUE(testsupport::settle());
    multi().w_MULTI_PAR_VALUE(111, 0, 1807, 1);
    EXPECT_EQ(testsupport::turnsDuring([&] { key1.Par_SetValueS(1807, true); }), 0);
    EXPECT_TRUE(key1.field(10).Visible);
}

// The per-key velocities a switch row draws when its pads are shown: a turn after each.
TEST_F(MultiZonePages, ASwitchRowsPerKeyVelocitiesAreDrawnWithATurnAfterEach)
{
    SetupWin& w = open();
    testsupport::settle();
    clickButton(*w.Butt(3));
    MultiControllerRow& variation = *w.controllerPage(3)->row(0);
    ASSERT_TRUE(testsupport::settle());
    multi().w_MULTI_PAR_VALUE(39, 0, 407, 1);  // Notes/Chord
    multi().w_MULTI_PAR_VALUE(39, 0, 418, -1); // a velocity per key
    variation.Par_SetValueS(407, true);
    ASSERT_TRUE(variation.is_PerKey());
    const int turns = testsupport::turnsDuring([&] { variation.Update_ADDP(); });
    EXPECT_GE(turns, 8) << "a turn after each per-key velocity";
}

// A section's field turned and stepped by a key, and "Number of sections:" turned, are drawn by
// the setup dispatch's repaint of the value alone: the panels draw nothing of their own after the
// turn or the key, and then look as drawn whole from the multi.
TEST_F(MultiZonePages, RibbonFieldsAreDrawnByTheRepaintOfTheirValueAlone)
{
    SetupWin& w = open();
    clickButton(*w.Butt(23));
    ASSERT_NE(w.SetupRibbon, nullptr);
    SetupRibbonCon& page = *w.SetupRibbon;
    RibbonSectionCon& first = *page.Rib(1);
    QvrVirPRGCont& scale = S::MLT_COMM.ref(112, "MLT_COMM");
    ASSERT_TRUE(scale.Visible);
    // Shown: the page and its panels are drawn as they are (a page laid out out of sight waits
    // for its first paint).
    page.grab();
    first.grab();
    auto asDrawnWhole = [](ControlHost& host, const char* what) {
        const QImage shown = host.backBuffer().copy();
        host.repaintAll();
        EXPECT_EQ(host.backBuffer(), shown) << what;
    };
    // What the road back to the panel draws for one new value.
    int drawn = first.drawings();
    scale.PutValue(0, 0, multi().r_MULTI_PAR_VALUE(372, 0, 112) == 50 ? 60 : 50);
    const int road = first.drawings() - drawn;
    ASSERT_GT(road, 0);

    testsupport::HostDriver drive(first);
    const int cx = int(scale.width) / 2, cy = int(scale.Height / 2);
    drive.hover(scale, cx, cy);
    drawn = first.drawings();
    Int before = multi().r_MULTI_PAR_VALUE(372, 0, 112);
    drive.wheel(scale, cx, cy, -1);
    ASSERT_NE(multi().r_MULTI_PAR_VALUE(372, 0, 112), before);
    EXPECT_EQ(first.drawings(), drawn + road) << "the wheel";
    asDrawnWhole(first, "the wheel");
    drawn = first.drawings();
    before = multi().r_MULTI_PAR_VALUE(372, 0, 112);
    drive.key(Qt::Key_Up);
    ASSERT_NE(multi().r_MULTI_PAR_VALUE(372, 0, 112), before);
    EXPECT_EQ(first.drawings(), drawn + road) << "the key";
    asDrawnWhole(first, "the key");

    QvrVirPRGCont& number = S::MLT_COMM.ref(1015, "MLT_COMM");
    testsupport::HostDriver top(page);
    top.hover(number, 20, int(number.Height / 2));
    const int pageDrawn = page.drawings();
    const Int sections = multi().read_BASE_Rib_Config();
    top.wheel(number, 20, int(number.Height / 2), sections == 0 ? -1 : 1);
    ASSERT_NE(multi().read_BASE_Rib_Config(), sections);
    EXPECT_EQ(page.drawings(), pageDrawn + 1) << "the number of sections";
    asDrawnWhole(page, "the number of sections");
}
