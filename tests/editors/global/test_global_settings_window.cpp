// The global settings window on the whole editor and the simulated instrument, with real mouse,
// wheel and key events: opening (global mode, the loading chain, the pages showing what came),
// an edit on each page by drag, wheel and menu, the messages byte for byte and the instrument's
// own settings agreeing with the master object, the risky MIDI settings, the instrument not
// answering, and what opening and closing do to the editor's mode.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/Button_Class.h"
#include "controls/Cntrol_POP_class.h"
#include "controls/Combo_POP_class.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/debug/DebMst.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/master/New_MasterControls.h"
#include "controls/QvrGridControl.h"
#include "editors/select/PatternSelectors.h"
#include "editors/select/FXSelect.h"
#include "model/MtnClass.h"
#include "editors/shell/Openers.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/MasterValueTexts.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "tables/MasterPageDescriptors.h"
#include "support/SimMaster.h"

#include "../../controls/ControlEvents.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace D = Declaration_Module;
namespace M = New_MasterModule;
namespace W = Win_Manage_Module;
using Int = int64_t;
using testsupport::HostDriver;

namespace {

// The settings the instrument holds before the window opens, laid into its sections by a
// scratch master object.
struct Sections {
    platform::ByteBuffer main, edit, messages, fx;
};
Sections instrumentSettings()
{
    MasterClass m;
    for (auto [p, v] : std::vector<std::pair<Int, Int>>{{4, 5}, {6, -3}, {106, 2}, {143, 12}, {8, 3}, {10, 2},
                                                        {43, 2}, {58, 0}, {53, 1}, {400, 121}, {401, 5},
                                                        {500, 1}, {508, 0}, {140, 1}})
        m.write_Master(p, v);
    return {m.DAT_M, m.DAT_E, m.DAT_MESS, m.DAT_F};
}

// Chooses the item captioned `item` of the next pop-up menu with the keyboard; an empty item
// dismisses the menu.
void chooseFromNextMenu(const QString& item)
{
    QTimer::singleShot(0, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (item.isEmpty()) {
            ctl::key(*menu, Qt::Key_Escape);
            return;
        }
        bool found = false;
        for (QAction* a : menu->actions())
            if (a->text() == item) {
                menu->setActiveAction(a);
                found = true;
            }
        EXPECT_TRUE(found) << item.toStdString();
        ctl::key(*menu, Qt::Key_Return, QStringLiteral("\r"));
    });
}

// The value text of master control p for v.
std::string text(Int p, Int v) { return Mtn_MIDI_MODE_Module::Let_MASTER_Label(M::control(p).Param, v); }

std::string hex(const std::string& bytes)
{
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02X ", c);
        out += b;
    }
    return out;
}

class GlobalSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        const Sections s = instrumentSettings();
        auto& st = testsupport::masterState(sim());
        st.sections = {{0, s.main}, {2, s.edit}, {5, s.messages}};
        sim().masterFX = s.fx;
        ASSERT_TRUE(editor.identify());
        // The start-up's own requests (MIDI, EDIT) are answered before the window opens.
        ASSERT_TRUE(testsupport::pumpUntil([] { return master().read_Master(4) == 5; }));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0; }) && testsupport::settle())
            << "the start-up's requests still wait";
        W::Pref_Control[0] = 1;
        NRPN_Module::Reset_NRPNs();
    }
    void TearDown() override
    {
        if (PatIntEdit* s = PatIntEdit::existing())
            s->close();
        if (FXSelect* s = FXSelect::existing())
            s->close();
        if (DebMst* d = DebMst::existing())
            d->close();
        if (MasterVorlan* w = MasterVorlan::existing())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    testsupport::SimMasterState& instrument() { return testsupport::masterState(sim()); }
    static MasterClass& master() { return D::MtnMASTER(); }
    static QvrVirPRGCont& c(Int p) { return M::control(p); }

    MasterVorlan& openWindow()
    {
        EXPECT_TRUE(TMAIN_Module::open("global"));
        MasterVorlan* w = MasterVorlan::existing();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(testsupport::pumpUntil([w] { return !w->loading(); }));
        return *w;
    }
    // The messages the editor sent from index `from` on.
    std::vector<std::string> sentSince(std::size_t from) const
    {
        const auto& all = const_cast<GlobalSettings*>(this)->sim().received();
        return std::vector<std::string>(all.begin() + std::ptrdiff_t(from), all.end());
    }
    // The global setting the instrument now holds at a class-14 address.
    // -1000 when no message set it.
    int held(int s, int i, int p) { return setting({14, 0, s, i, p}); }
    int setting(std::array<int, 5> key)
    {
        const auto& all = instrument().settings;
        auto it = all.find(key);
        return it == all.end() ? -1000 : it->second;
    }

    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(GlobalSettings, OpeningSendsGlobalModeLoadsTheSectionsInTurnAndShowsThem)
{
    const std::size_t before = sim().received().size();
    MasterVorlan& w = openWindow();
    EXPECT_EQ(D::MasterTab_Win, 1);
    EXPECT_EQ(w.windowTitle(), "Global Settings");
    EXPECT_EQ(w.size(), QSize(1018, 540));
    // OK in its scheme: white text, 20 high.
    EXPECT_EQ(w.ExitC->TextColor, QColor(255, 255, 255));
    EXPECT_EQ(w.ExitC->height(), 20);
    EXPECT_EQ(instrument().mode, 3) << "the instrument is in its global mode";
    // The mode switch's program-mode command, then the global-mode command: parameter 11,
    // value 3 (its address is the one just sent).
    std::string wire;
    for (const std::string& m : sentSince(before))
        wire += hex(m);
    EXPECT_NE(wire.find("B0 72 0B B0 76 40 B0 77 01 "), std::string::npos) << wire;
    EXPECT_NE(wire.find("B0 72 0B B0 76 40 B0 77 03 "), std::string::npos) << wire;
    EXPECT_LT(wire.find("B0 77 01 "), wire.find("B0 77 03 "));

    // The chain: MIDI, EDIT, messages, FX, each asked for when the one before was stored.
    std::vector<int> parts;
    for (const std::string& m : sentSince(before))
        if (m.size() == 13 && uint8_t(m[0]) == 0xF0 && uint8_t(m[5]) == 4 && uint8_t(m[9]) != 3)
            parts.push_back(uint8_t(m[9])); // the volume/pan request is the mode switch's
    EXPECT_EQ(parts, (std::vector<int>{0, 2, 5, 1}));
    EXPECT_TRUE(w.Status->text().isEmpty());

    // The pages show what came.
    EXPECT_EQ(master().read_Master(4), 5);
    EXPECT_EQ(master().read_Master(6), -3);
    EXPECT_EQ(master().read_Master(400), 121);
    EXPECT_EQ(c(106).ValueLabel, text(106, 2));
    EXPECT_EQ(c(43).ValueLabel, text(43, 2));
    EXPECT_EQ(w.CMN_MST_main1->CntP().size(), 18u);
    EXPECT_EQ(w.CMN_MST_main2->CntP().size(), 14u);
    EXPECT_EQ(w.CMN_MST_main3->CntP().size(), 14u);
    EXPECT_EQ(w.CMN_MST_audio->CntP().size(), 14u);
    EXPECT_EQ(MasterPage::tempoText(121, 5), "121.05");
    EXPECT_EQ(MasterPage::tempoText(98, 50), "98.50");
    EXPECT_EQ(MasterPage::tempoText(0, 0), "--.--"); // below the slowest tempo: nothing came
    EXPECT_EQ(w.CMN_MST_main3->shownTempo(), MasterPage::tempoText(121, master().r_MASTER_TEMPO_Fraction()));
    // The tempo readout is drawn: white digits in its strip.
    const QImage& midi = w.CMN_MST_main3->backBuffer();
    bool white = false;
    const QRect t = MasterPage::tempoArea();
    for (int x = t.left(); x < t.right() && !white; ++x)
        for (int y = t.top(); y < t.bottom() && !white; ++y)
            white = qRed(midi.pixel(x, y)) > 230 && qGreen(midi.pixel(x, y)) > 230;
    EXPECT_TRUE(white);
    // The digits stand on the strip's foot: their lowest white row is the one above it.
    int lowest = -1;
    for (int y = t.top(); y <= t.bottom(); ++y)
        for (int x = t.left(); x <= t.right(); ++x)
            if (qRed(midi.pixel(x, y)) > 200 && qGreen(midi.pixel(x, y)) > 200 && qBlue(midi.pixel(x, y)) > 200)
                lowest = y;
    EXPECT_GE(lowest, t.bottom() - 1);
    // "Analog In FX" is off: its three followers are neither shown nor hit.
    EXPECT_FALSE(c(509).Visible);
    EXPECT_EQ(w.CMN_MST_audio->controlAt(QPoint(100, 280 + 12)), nullptr);

    // A second opener call brings the same window to the front, sends no second mode command and
    // loads the settings again.
    const std::size_t modes = instrument().modeCommands.size();
    testsupport::masterState(sim()).sections[0].setByte(4, 9); // the tune, changed on the instrument
    openWindow();
    EXPECT_EQ(MasterVorlan::existing(), &w);
    EXPECT_EQ(instrument().modeCommands.size(), modes);
    EXPECT_EQ(master().read_Master(4), 9);
}

TEST_F(GlobalSettings, EditsOnEachPageByDragWheelAndMenuReachTheInstrument)
{
    MasterVorlan& w = openWindow();

    // Main 1, "Tune" by a drag of its value box upwards.
    HostDriver main1(*w.CMN_MST_main1);
    const QvrVirPRGCont& tune = c(4);
    main1.dragFromTo(tune, 100, 12, 115, 12, 5);
    const Int tuned = master().read_Master(4);
    EXPECT_EQ(tuned, 20) << "the drag to the right raised the tune";
    EXPECT_EQ(held(0, 0, 1), tuned);
    EXPECT_EQ(tune.ValueLabel, text(4, tuned));
    // The release after the drag, as after a click, opens the value pop-up beside the box.
    ASSERT_TRUE(w.ComboCNTR->isVisible()) << "the release opened the pop-up";
    ctl::key(*w.ComboCNTR->Combo, Qt::Key_Escape);
    w.ComboCNTR->Hideme();

    // Main 1, "PowerOff Time" from its menu: the index is kept, the minutes are sent.
    const std::size_t before = sim().received().size();
    const QvrVirPRGCont& off = c(106);
    chooseFromNextMenu(QString::fromStdString(text(106, 3)));
    main1.click(off, int(off.width) - 10, 12);
    EXPECT_EQ(master().read_Master(106), 3);
    EXPECT_EQ(held(0, 0, 25), 120);
    // Byte for byte: the address as far as it changed, then the parameter and the value.
    std::string wire;
    for (const std::string& m : sentSince(before))
        wire += hex(m);
    EXPECT_NE(wire.find("B0 72 19 B0 76 40 B0 77 78 "), std::string::npos) << wire;

    // Main 2, "Velocity Map" by the wheel.
    HostDriver main2(*w.CMN_MST_main2);
    const QvrVirPRGCont& velo = c(8);
    main2.hover(velo, 50, 12);
    main2.wheel(velo, 50, 12, 1);
    const Int v = master().read_Master(8);
    EXPECT_NE(v, 3);
    EXPECT_EQ(held(0, 0, 3), v);
    // A switch override has no address of its own: the master object's sender sends it.
    chooseFromNextMenu(QString::fromStdString(text(206, 2)));
    main2.click(c(206), int(c(206).width) - 10, 12);
    EXPECT_EQ(master().read_Master(206), 2);
    EXPECT_TRUE(instrument().settings.count({14, 0, 0, 0, 28}));

    // MIDI: "Program Change Mode" from its menu, the tempo by a drag of its slider.
    HostDriver midi(*w.CMN_MST_main3);
    chooseFromNextMenu(QString::fromStdString(text(53, 2)));
    midi.click(c(53), int(c(53).width) - 10, 12);
    EXPECT_EQ(master().read_Master(53), 2);
    EXPECT_EQ(held(1, 0, 9), 2);
    const QvrVirPRGCont& bpm = c(400);
    midi.dragFromTo(bpm, 60, 12, 160, 12, 6);
    const Int tempo = master().read_Master(400);
    EXPECT_GT(tempo, 121);
    EXPECT_EQ(setting({5, 0, 5, 0, 24}), tempo);
    EXPECT_EQ(master().read_Master(401), 5) << "the hundredths are kept";

    // Audio I/O: "Analog In FX" on shows its three followers; the value is a master FX message.
    HostDriver audio(*w.CMN_MST_audio);
    audio.click(c(508), int(c(508).width) - 10, 12);
    EXPECT_EQ(master().read_Master(508), 1);
    EXPECT_TRUE(c(509).Visible && c(510).Visible && c(511).Visible);
    EXPECT_EQ(instrument().settings.count({14, 0, 6, 0, 0}), 0u);
    EXPECT_EQ(sim().parameterMemory.at({0, 15, 0, 6, 0, 0}), 1) << "on the first channel";
    EXPECT_EQ(w.CMN_MST_audio->controlAt(QPoint(100, 280 + 12)), &c(509));
    audio.click(c(508), int(c(508).width) - 10, 12);
    EXPECT_FALSE(c(509).Visible);
}

// The MIDI page: a right click on any of its controls, or on their value fields, changes and
// sends nothing and opens nothing; a control's own border line and the tempo readout are no control.
TEST_F(GlobalSettings, TheMidiPageTakesNoRightClickAndItsBordersAndReadoutAreNoControl)
{
    MasterVorlan& w = openWindow();
    MasterPage& page = *w.CMN_MST_main3;
    HostDriver midi(page);
    const std::size_t sent = sim().received().size();
    for (Int p : descriptors::midiControls()) {
        const QvrVirPRGCont& ctl = c(p);
        const Int before = master().read_Master(p);
        for (int x : {20, int(ctl.width) - 10})
            midi.click(ctl, x, 12, Qt::RightButton);
        EXPECT_EQ(master().read_Master(p), before) << p;
        EXPECT_FALSE(w.ComboCNTR->isVisible()) << p;
        EXPECT_EQ(page.controlAt(QPoint(int(ctl.Left), int(ctl.Top) + 10)), nullptr) << p;
        EXPECT_EQ(page.controlAt(QPoint(int(ctl.Left) + 10, int(ctl.Top))), nullptr) << p;
        EXPECT_EQ(page.controlAt(QPoint(int(ctl.Left + ctl.width), int(ctl.Top) + 10)), nullptr) << p;
        EXPECT_EQ(page.controlAt(QPoint(int(ctl.Left) + 1, int(ctl.Top) + 1)), &ctl) << p;
    }
    EXPECT_EQ(sim().received().size(), sent);
    EXPECT_EQ(page.controlAt(MasterPage::tempoArea().center()), nullptr);
}

TEST_F(GlobalSettings, AClickOnAValueBoxOpensThePopupBesideIt)
{
    MasterVorlan& w = openWindow();
    HostDriver(*w.CMN_MST_main1).click(c(4), 100, 12);
    ASSERT_TRUE(w.ComboCNTR->isVisible());
    EXPECT_EQ(w.ComboCNTR->Combo->geometry().topLeft(), QPoint(4 + 12 + 131, 2 + 28));
    EXPECT_EQ(w.ComboCNTR->Combo->width(), 75);
    ctl::key(*w.ComboCNTR->Combo, Qt::Key_Escape);
    w.ComboCNTR->Hideme();
    HostDriver(*w.CMN_MST_audio).click(c(503), 150, 12);
    ASSERT_TRUE(w.ComboCNTR->isVisible());
    EXPECT_EQ(w.ComboCNTR->Combo->geometry().left(), 766 + 12 + 190 - 60 - 90);
}

// A press on a value box that hands its release to the window opens the pop-up at the release,
// wherever that is: on the box, past it or off the page; the box gets no release of its own.
TEST_F(GlobalSettings, ThePressOnAValueBoxOpensThePopupAtItsReleaseWherever)
{
    MasterVorlan& w = openWindow();
    MasterPage& page = *w.CMN_MST_main1;
    const QvrVirPRGCont& box = c(6);
    const double y = double(box.Top) + 12.5;
    for (double releaseX : {100.6, 101.2, 400.0}) {
        ctl::press(page, double(box.Left) + 100.4, y);
        ctl::release(page, double(box.Left) + releaseX, y);
        ASSERT_TRUE(w.ComboCNTR->isVisible()) << releaseX;
        ctl::key(*w.ComboCNTR->Combo, Qt::Key_Escape);
        w.ComboCNTR->Hideme();
    }
}

TEST_F(GlobalSettings, DestinationAndSysexIDWarnFirstThenAreSentOrLeftAlone)
{
    MasterVorlan& w = openWindow();
    HostDriver midi(*w.CMN_MST_main3);
    const QvrVirPRGCont& dest = c(43);
    ASSERT_EQ(master().read_Master(43), 2);
    // The first press only warns: no menu, nothing stored, nothing sent.
    testsupport::shownMessages().clear();
    const std::size_t before = sim().received().size();
    bool menuShown = false;
    QTimer::singleShot(0, [&menuShown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuShown = true;
            ctl::key(*menu, Qt::Key_Escape);
        }
    });
    midi.click(dest, int(dest.width) - 10, 12);
    QApplication::processEvents();
    EXPECT_EQ(testsupport::shownMessages(), (std::vector<std::string>{M::kLossOfCommunication}));
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(master().read_Master(43), 2);
    EXPECT_EQ(sim().received().size(), before);
    EXPECT_TRUE(M::WarnA);
    // Warned once: the next press opens the menu, and the choice is stored and sent.
    testsupport::shownMessages().clear();
    chooseFromNextMenu(QString::fromStdString(text(43, 4)));
    midi.click(dest, int(dest.width) - 10, 12);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(master().read_Master(43), 4);
    EXPECT_EQ(held(1, 0, 1), 4);
    chooseFromNextMenu(QString::fromStdString(text(43, 1)));
    midi.click(dest, int(dest.width) - 10, 12);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(held(1, 0, 1), 1);
    // 58 has its own warning; a wheel turn on it before that is asked about, and refused here.
    testsupport::setMessageAnswer(1);
    midi.hover(c(58), 50, 12);
    midi.wheel(c(58), 50, 12, -1);
    EXPECT_EQ(testsupport::shownMessages(), (std::vector<std::string>{M::kLossOfCommunication}));
    EXPECT_EQ(master().read_Master(58), 0) << "refused: the master object keeps the instrument's value";
    EXPECT_EQ(c(58).ValueLabel, text(58, 0));
    M::WarnA = M::WarnB = false;
}

// A click on a grid row that lists id, scrolled into view first.
bool clickRow(QvrGridControl& grid, Int id)
{
    for (Int r = 0; r < grid.getRows(); ++r) {
        if (grid.rowValue(r) != id)
            continue;
        grid.SetValue(id, true);
        grid.setRow(-1);
        ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (r - grid.IndexTop) * grid.RowHeight + 10));
        return grid.GetValue() == id;
    }
    return false;
}

TEST_F(GlobalSettings, TheIntonationSettingOpensTheTableSelectorAndAPickReachesTheInstrument)
{
    for (auto [id, name] : std::vector<std::pair<Int, std::string>>{{7, "Werckmeister"}, {9, "Meantone"}}) {
        std::string image = name;
        image.resize(20, '\0');
        image += std::string(24, '\x01');
        D::MtnOBJ->Patt_Int[id].CopyFrom(platform::ByteBuffer::fromString(image));
    }
    MasterVorlan& w = openWindow();
    HostDriver main2(*w.CMN_MST_main2);
    QvrVirPRGCont& intonation = c(12);
    ASSERT_TRUE(intonation.Visible);
    main2.click(intonation, int(intonation.width) - 10, 12);
    PatIntEdit* s = PatIntEdit::existing();
    ASSERT_NE(s, nullptr) << "the click opened the intonation selector";
    EXPECT_EQ(s->windowTitle(), "Intonation Select");
    EXPECT_EQ(s->ModeX, 711);
    EXPECT_EQ(s->Grid->Heading, "Found:");

    const std::size_t before = sim().received().size();
    ASSERT_TRUE(clickRow(*s->Grid, 9));
    EXPECT_EQ(master().read_Master(12), 9);
    EXPECT_EQ(intonation.mValue, 9);
    EXPECT_EQ(intonation.ValueLabel, text(12, 9));
    EXPECT_EQ(held(0, 0, 5), 9) << "the instrument holds the master's table";
    std::string wire;
    for (const std::string& m : sentSince(before))
        wire += hex(m);
    EXPECT_NE(wire.find("B0 76 40 B0 77 09 "), std::string::npos) << wire;

    // A slot above the master's 2048 tables, from the "All Tables:" view, is refused: nothing is
    // sent and the master's control still shows the table it holds; the list keeps the pick.
    ctl::click(*s->ButView, 10, 8);
    ctl::click(*s->ButView, 10, 8);
    ASSERT_EQ(s->Grid->Heading, "All Tables:");
    const std::size_t sent = sim().received().size();
    ASSERT_TRUE(clickRow(*s->Grid, 3000));
    EXPECT_EQ(master().read_Master(12), 9);
    EXPECT_EQ(sim().received().size(), sent);
    EXPECT_EQ(intonation.mValue, 9);
    EXPECT_EQ(intonation.ValueLabel, text(12, 9));
    EXPECT_EQ(held(0, 0, 5), 9);
    EXPECT_EQ(s->Cur_Obj, 3000);
    EXPECT_EQ(s->Grid->GetValue(), 3000);

    // "SELECT NONE " gives the master no table and closes the selector.
    ctl::click(*s->ButSelNone, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(master().read_Master(12), 0);
    EXPECT_EQ(held(0, 0, 5), 0);
    EXPECT_EQ(PatIntEdit::existing(), nullptr);
    EXPECT_TRUE(MasterVorlan::isOpen());
}

// "Analog In FX Chain" opens the chain selector for the audio input; a row sets the master's
// chain and the instrument's, and no program's chain changes.
TEST_F(GlobalSettings, TheAnalogInputChainOpensTheChainSelectorAndAPickReachesTheInstrument)
{
    std::string image = "Input Comp";
    image.resize(20, '\0');
    image += std::string("\x05\x06\x00\x00\x14", 5) + std::string(349, '\0');
    D::MtnOBJ->FXXChain[4150].CopyFrom(platform::ByteBuffer::fromString(image));
    MasterVorlan& w = openWindow();
    HostDriver audio(*w.CMN_MST_audio);
    audio.click(c(508), int(c(508).width) - 10, 12);
    ASSERT_TRUE(c(509).Visible);
    audio.click(c(509), int(c(509).width) - 10, 12);
    FXSelect* s = FXSelect::existing();
    ASSERT_NE(s, nullptr) << "the click opened the chain selector";
    EXPECT_EQ(s->Mode, 777);
    EXPECT_EQ(s->windowTitle(), "Select FX Chain for Audio I/O");
    ASSERT_TRUE(clickRow(*s->Grid, 4150));
    EXPECT_EQ(master().read_Master(509), 4150);
    EXPECT_EQ(c(509).mValue, 4150);
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        auto it = sim().parameterMemory.find({0, 15, 0, 6, 0, 1});
        return it != sim().parameterMemory.end() && it->second == 4150;
    })) << "the instrument's audio input chain";
    s->close();
    QApplication::processEvents();
    EXPECT_EQ(FXSelect::existing(), nullptr);
}

TEST_F(GlobalSettings, ADismissedMenuIsToldApartFromSong999)
{
    MasterVorlan& w = openWindow();
    HostDriver main1(*w.CMN_MST_main1);
    const QvrVirPRGCont& song = c(143);
    chooseFromNextMenu(QString());
    main1.click(song, int(song.width) - 10, 12);
    EXPECT_EQ(master().read_Master(143), 12);
    chooseFromNextMenu(QString::fromStdString(text(143, 999)));
    main1.click(song, int(song.width) - 10, 12);
    EXPECT_EQ(master().read_Master(143), 999);
    EXPECT_EQ(held(0, 0, 17), 999);
}

TEST_F(GlobalSettings, AnInstrumentThatDoesNotAnswerIsNamedByTheSectionThatDidNotCome)
{
    testsupport::masterState(sim()).sections.erase(2); // the EDIT section never comes
    ASSERT_TRUE(TMAIN_Module::open("global"));
    MasterVorlan& w = *MasterVorlan::existing();
    EXPECT_TRUE(w.loading());
    EXPECT_TRUE(w.Status->text().contains("Loading"));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.loading(); }, MasterVorlan::kSectionTimeoutMs + testsupport::kBusyMachineMs));
    EXPECT_TRUE(w.Status->text().contains("EDIT section")) << w.Status->text().toStdString();
    EXPECT_EQ(w.windowTitle(), "Global Settings - Read cut short: the global settings are shown as the editor holds "
                               "them, not as the instrument holds them.");
    EXPECT_EQ(master().read_Master(4), 5) << "what came is shown";
    // The window stays usable.
    HostDriver(*w.CMN_MST_main2).wheel(c(10), 50, 12, 1);
    EXPECT_NE(master().read_Master(10), 2);
}

TEST_F(GlobalSettings, PageCaptionsAreInTheSizeOfEveryPanelCaption)
{
    MasterVorlan& w = openWindow();
    // The caption's ink, in its colour, from x 22 on the rows above its baseline 20: as wide as the
    // caption in bold Arial of 12 pixels, not wider.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    for (MasterPage* page : {w.CMN_MST_main1, w.CMN_MST_main2, w.CMN_MST_main3, w.CMN_MST_audio}) {
        SCOPED_TRACE(page->caption());
        const QImage& skin = page->skin();
        int right = -1, top = 100;
        for (int y = 0; y <= 22; ++y)
            for (int x = 18; x < 120; ++x) {
                const QColor p = skin.pixelColor(x, y);
                if (p.red() > 200 && p.green() > 200 && p.blue() > 200) {
                    right = std::max(right, x);
                    top = std::min(top, y);
                }
            }
        const QRect ink = QFontMetrics(font).tightBoundingRect(QString::fromStdString(page->caption()));
        ASSERT_GE(right, 22);
        EXPECT_LE(right - 22, ink.width() + 1);
        EXPECT_GE(top, 20 + ink.top() - 1);
    }
}

TEST_F(GlobalSettings, ComingBackToTheWindowLoadsTheSettingsAgain)
{
    MasterVorlan& w = openWindow();
    // The window as the active one, settled: nothing more is asked for while it stays so.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    QApplication::processEvents();
    ASSERT_FALSE(w.loading());
    // Another window is used, then this one again: the four sections are asked for once more.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return other.isActiveWindow(); }));
    testsupport::masterState(sim()).sections[0].setByte(4, 9); // the tune, changed on the instrument
    const std::size_t before = sim().received().size();
    w.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.loading(); }));
    std::vector<int> parts;
    for (const std::string& m : sentSince(before))
        if (m.size() == 13 && uint8_t(m[0]) == 0xF0 && uint8_t(m[5]) == 4)
            parts.push_back(uint8_t(m[9]));
    EXPECT_EQ(parts, (std::vector<int>{0, 2, 5, 1}));
    EXPECT_EQ(master().read_Master(4), 9);
    EXPECT_EQ(c(4).ValueLabel, text(4, 9));
}

// With no load under way, a section that another part of the editor asked for takes the chain
// on from its own step: the EDIT section brings the messages and FX sections after it.
TEST_F(GlobalSettings, ASectionAskedForElsewhereTakesAnIdleChainOn)
{
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(w.loading());
    const std::size_t before = sim().received().size();
    ASSERT_TRUE(DumpReq_Module::ASK_MASTER_EDIT());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                testsupport::settle());
    std::vector<int> parts;
    for (const std::string& m : sentSince(before))
        if (m.size() == 13 && uint8_t(m[0]) == 0xF0 && uint8_t(m[5]) == 4)
            parts.push_back(uint8_t(m[9]));
    EXPECT_EQ(parts, (std::vector<int>{2, 5, 1}));
    EXPECT_TRUE(w.Status->text().isEmpty()) << "the chain came to its end";
}

// The instrument asked again who it is while the window is open (it came back, a port changed):
// the start-up's MIDI section takes the window's chain on, and the EDIT section the start-up asks
// for next is the one the chain waits for; no section is asked for twice.
TEST_F(GlobalSettings, APollWhileTheWindowIsOpenAsksForEachSectionOnce)
{
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::settle());
    const std::size_t before = sim().received().size();
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return MIDI_Module::ON_START_Sequence == 404 && sim().transport().pending() == 0 && !w.loading();
    }) && testsupport::settle());
    std::map<int, int> asked;
    for (const std::string& m : sentSince(before))
        if (m.size() == 13 && uint8_t(m[0]) == 0xF0 && uint8_t(m[5]) == 4)
            ++asked[uint8_t(m[9])];
    EXPECT_EQ(asked, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 1}}));
    EXPECT_TRUE(w.Status->text().isEmpty()) << "the chain came to its end";
}

// The development controls: Write and the three section buttons parked above or left of the
// window, Show hidden under the status line; none takes the focus.
TEST_F(GlobalSettings, TheDevelopmentControlsStandOutOfTheUsersReach)
{
    MasterVorlan& w = openWindow();
    EXPECT_EQ(w.ExitC1->Caption, "Write");
    EXPECT_EQ(w.ExitC1->toolTip(), "Save Master Table");
    EXPECT_EQ(w.ExitC1->TextColor, QColor(0xFF, 0xFF, 0x00)) << "no colour scheme";
    EXPECT_EQ(w.ExitC1->geometry(), QRect(339, -55, 52, 18));
    struct Row {
        QPushButton* button;
        const char* caption;
        QRect at;
    };
    for (const Row& r : {Row{w.BevelButton1, "Seg 3 (Volp)", {227, -55, 100, 22}},
                         Row{w.BevelButton2, "Seg 0 (MIDI)", {-205, -58, 100, 22}},
                         Row{w.BevelButton3, "Seg 2 (EDIT)", {-93, -58, 100, 22}},
                         Row{w.ShowDeb, "Show", {630, 487, 80, 22}}}) {
        SCOPED_TRACE(r.caption);
        ASSERT_NE(r.button, nullptr);
        EXPECT_EQ(r.button->text(), r.caption);
        EXPECT_EQ(r.button->geometry(), r.at);
        EXPECT_TRUE(r.button->isEnabled());
        EXPECT_EQ(r.button->focusPolicy(), Qt::NoFocus);
    }
    for (QWidget* parked : std::initializer_list<QWidget*>{w.ExitC1, w.BevelButton1, w.BevelButton2, w.BevelButton3}) {
        EXPECT_FALSE(w.rect().intersects(parked->geometry())) << "parked outside the window";
        EXPECT_FALSE(parked->isHidden());
    }
    EXPECT_TRUE(w.ShowDeb->isHidden());
    EXPECT_NE(w.childAt(w.ShowDeb->geometry().center()), w.ShowDeb) << "a click there does not reach it";
}

// A parked or hidden control cannot take a mouse click at a place in the window, so each one's
// action is run the way the control itself runs it: the buttons' click(), and for Write a press
// and release sent to the button itself.
TEST_F(GlobalSettings, TheDevelopmentControlsAskForTheirSectionsWriteNothingAndShowTheSegmentDump)
{
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::settle());
    auto masterRequests = [](const std::vector<std::string>& sent) {
        std::vector<int> parts;
        for (const std::string& m : sent)
            if (m.size() == 13 && uint8_t(m[0]) == 0xF0 && uint8_t(m[5]) == 4 && m[6] == 0 && m[7] == 0 &&
                m[8] == 0 && m[10] == 0 && uint8_t(m[12]) == 0xF7)
                parts.push_back(uint8_t(m[9]));
        return parts;
    };

    // Write: nothing is sent, the window stays.
    std::size_t before = sim().received().size();
    ctl::click(*w.ExitC1, 20, 8);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(sentSince(before).size(), 0u);
    EXPECT_TRUE(MasterVorlan::isOpen());

    // Seg 3: the volume/pan section alone; its reply goes into the editor (the channels'
    // programs) and takes no chain on.
    sim().channelPrograms[5] = 2;
    before = sim().received().size();
    w.BevelButton1->click();
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::CUR_Prg[5] == 2; })) << "the reply came and was stored";
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(sentSince(before).empty());
    EXPECT_EQ(masterRequests({sentSince(before).front()}), std::vector<int>{3}) << "the first message is the request";
    EXPECT_EQ(masterRequests(sentSince(before)), std::vector<int>{3});
    EXPECT_EQ(sentSince(before).size(), 1u) << "nothing else is sent";
    EXPECT_FALSE(w.loading());

    // Seg 0 and Seg 2: the section, then the rest of the chain as each reply is stored.
    struct Case {
        QPushButton* button;
        std::vector<int> parts;
    };
    for (const Case& k : {Case{w.BevelButton2, {0, 2, 5, 1}}, Case{w.BevelButton3, {2, 5, 1}}}) {
        SCOPED_TRACE(k.button->text().toStdString());
        before = sim().received().size();
        k.button->click();
        ASSERT_EQ(sentSince(before).size(), 1u) << "the request goes at once";
        EXPECT_EQ(masterRequests(sentSince(before)), std::vector<int>{k.parts.front()});
        EXPECT_TRUE(w.loading());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.loading(); }));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(masterRequests(sentSince(before)), k.parts);
        EXPECT_EQ(sentSince(before).size(), k.parts.size()) << "nothing else is sent";
        EXPECT_TRUE(w.Status->text().isEmpty()) << "the chain came to its end";
    }

    // Show: the master section dump window comes up, and nothing is sent.
    ASSERT_EQ(DebMst::existing(), nullptr);
    before = sim().received().size();
    w.ShowDeb->click();
    ASSERT_NE(DebMst::existing(), nullptr);
    EXPECT_TRUE(DebMst::existing()->isVisible());
    EXPECT_EQ(sentSince(before).size(), 0u);
}

// The window is no dialog: the musician goes on in the main window meanwhile. Its coming to the
// front leaves the instrument in its global mode; a mode chosen there is the instrument's, and the
// window's closing goes back to program mode.
TEST_F(GlobalSettings, TheMainWindowComingToTheFrontLeavesTheInstrumentInItsGlobalMode)
{
    TMAIN& main = TMAIN::instance();
    main.showMe();
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    ASSERT_EQ(instrument().mode, 3);
    const std::size_t modes = instrument().modeCommands.size();
    main.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return main.isActiveWindow(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(instrument().mode, 3);
    EXPECT_EQ(instrument().modeCommands.size(), modes);
    EXPECT_EQ(D::MasterTab_Win, 1);

    ctl::click(*main.BankCnt->ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(W::Mtn_Mode, 1);
    EXPECT_EQ(instrument().mode, 2);
    w.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    main.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return main.isActiveWindow(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(instrument().mode, 2);

    ctl::click(*w.ExitC, 20, 8);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(W::Mtn_Mode, 0);
    EXPECT_EQ(instrument().mode, 1);
    EXPECT_EQ(D::MasterTab_Win, 0);
}

TEST_F(GlobalSettings, ClosingGoesBackToProgramModeAndUnsavedMultiEditsAreAskedAbout)
{
    openWindow();
    const std::size_t modes = instrument().modeCommands.size();
    ctl::click(*MasterVorlan::existing()->ExitC, 20, 8);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(D::MasterTab_Win, 0);
    // The program-mode command, then the mode switch's own.
    EXPECT_EQ(std::vector<int>(instrument().modeCommands.begin() + std::ptrdiff_t(modes),
                               instrument().modeCommands.end()),
              (std::vector<int>{1, 1}));
    EXPECT_EQ(W::Mtn_Mode, 0);
    // A reply that comes now touches no window.
    testsupport::masterState(sim()).sections[0].setByte(4, 7);
    DumpReq_Module::ASK_MASTER_MIDI();
    ASSERT_TRUE(testsupport::pumpUntil([] { return master().read_Master(4) == 7; }));
    EXPECT_EQ(MasterVorlan::existing(), nullptr);

    // In multi mode with unsaved edits: the user who stays keeps the multi, the window stays shut.
    TMAIN_Module::Belmar_SelectMode(0);
    ASSERT_EQ(W::Mtn_Mode, 1);
    W::SetupHasChanged = true;
    testsupport::setMessageAnswer(1);
    testsupport::shownMessages().clear();
    TMAIN_Module::open("global");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(W::Mtn_Mode, 1);
    EXPECT_TRUE(W::SetupHasChanged);
    EXPECT_FALSE(MasterVorlan::isOpen());
    // Discarding them opens the window in program mode.
    testsupport::setMessageAnswer(0);
    openWindow();
    EXPECT_EQ(W::Mtn_Mode, 0);
    EXPECT_TRUE(MasterVorlan::isOpen());
    // Escape closes it as the OK button does.
    ctl::key(*MasterVorlan::existing(), Qt::Key_Escape);
    EXPECT_FALSE(MasterVorlan::isOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main window's GLOBAL button opens it too.
    TMAIN& main = TMAIN::instance();
    main.showMe();
    Button_Class& global = *main.BankCnt->ButGLB;
    ctl::click(global, global.width() / 2, global.height() / 2);
    EXPECT_TRUE(MasterVorlan::isOpen());
}

// "Analog In FX" off when the window opens: its three followers, shown later, stand on the
// page's own skin like every other control of the page.
TEST_F(GlobalSettings, TheAnalogInputFollowersShownLaterStandOnThePageSkin)
{
    MasterVorlan& w = openWindow();
    ASSERT_FALSE(c(509).Visible);
    HostDriver audio(*w.CMN_MST_audio);
    audio.click(c(508), int(c(508).width) - 10, 12);
    ASSERT_TRUE(c(509).Visible);
    const QImage& skin = w.CMN_MST_audio->skin();
    for (Int p : {508, 509, 510, 511}) {
        const QvrVirPRGCont& ctl = c(p);
        const QImage& pic = ctl.ImageQ;
        for (QPoint at : {QPoint(1, 1), QPoint(1, int(ctl.Height) - 2)})
            EXPECT_EQ(pic.pixelColor(at).rgb(), skin.pixelColor(at + QPoint(int(ctl.Left), int(ctl.Top))).rgb())
                << p << " at " << at.x() << "," << at.y();
    }
}

// During a load the window runs one chain. Coming back to the window starts it again from the
// MIDI section: the section of the first start still on its way is shown when it comes and asks
// for nothing, so the MIDI and EDIT sections are asked for twice and the rest once. A section
// another part of the editor asked for is shown and takes no second chain on beside the load.
TEST_F(GlobalSettings, DuringALoadOneChainRunsFromItsLastStart)
{
    struct Case {
        const char* what;
        std::function<void(MasterVorlan&, QWidget&)> during;
        std::map<int, int> asked;
    };
    const std::vector<Case> cases = {
        {"the window activated again",
         [](MasterVorlan& w, QWidget& other) {
             other.activateWindow();
             ASSERT_TRUE(testsupport::pumpUntil([&] { return other.isActiveWindow(); }));
             w.activateWindow();
             ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
         },
         {{0, 2}, {1, 1}, {2, 2}, {5, 1}}},
        {"the messages section asked for elsewhere",
         [this](MasterVorlan&, QWidget&) {
             const std::size_t stored = sim().received().size();
             ASSERT_TRUE(DumpReq_Module::ASK_MASTER_MESS());
             // Not settled: the request's watch waits from the answer heard before it, and the
             // EDIT section's answer, held on the wire, is the next the instrument sends.
             ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0; }));
             ASSERT_GT(sim().received().size(), stored);
         },
         {{0, 1}, {1, 1}, {2, 1}, {5, 2}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        MasterVorlan& w = openWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }) && testsupport::settle());
        ASSERT_FALSE(w.loading());
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return other.isActiveWindow(); }));
        // The EDIT section stays on its way while the load waits for it.
        sim().holdBack([](const std::string& m) {
            return m.size() > 14 && uint8_t(m[0]) == 0xF0 && uint8_t(m[5]) == 4 && uint8_t(m[9]) == 2;
        });
        const std::size_t before = sim().received().size();
        w.activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().heldCount() == 1; }));
        ASSERT_TRUE(w.loading());
        k.during(w, other);
        sim().releaseHeld();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                    testsupport::settle());
        std::map<int, int> asked;
        for (const std::string& m : sentSince(before))
            if (m.size() == 13 && uint8_t(m[0]) == 0xF0 && uint8_t(m[5]) == 4)
                ++asked[uint8_t(m[9])];
        EXPECT_EQ(asked, k.asked);
        EXPECT_TRUE(w.Status->text().isEmpty()) << "the load came to its end";
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(testsupport::settle());
    }
}

// An activation with NoDump set clears it and asks for nothing; each activation gives the window
// itself the focus. The 500 ms timer stands stopped and its action starts the chain; the chain's
// steps are the window's own; a value pop-up for a parameter without a control fails.
TEST_F(GlobalSettings, AnActivationWithNoDumpAsksNothingAndTheChainsStepsAreTheWindowsOwn)
{
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }) && testsupport::settle());
    ASSERT_FALSE(w.loading());
    EXPECT_FALSE(w.NoDump);
    EXPECT_EQ(w.focusWidget(), &w);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return other.isActiveWindow(); }));
    w.NoDump = true;
    std::size_t before = sim().received().size();
    w.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }) && testsupport::settle());
    EXPECT_FALSE(w.NoDump);
    EXPECT_FALSE(w.loading());
    EXPECT_EQ(w.focusWidget(), &w);
    auto asked = [&] {
        std::vector<int> parts;
        for (const std::string& m : sentSince(before))
            if (m.size() == 13 && uint8_t(m[0]) == 0xF0 && uint8_t(m[5]) == 4)
                parts.push_back(uint8_t(m[9]));
        return parts;
    };
    EXPECT_TRUE(asked().empty());

    ASSERT_NE(w.TimerR, nullptr);
    EXPECT_FALSE(w.TimerR->isActive());
    EXPECT_EQ(w.TimerR->interval(), 500);
    EXPECT_TRUE(w.TimerR->isSingleShot());
    w.TimerR_Action();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                testsupport::settle());
    EXPECT_EQ(asked(), (std::vector<int>{0, 2, 5, 1}));
    before = sim().received().size();
    w.Display_MESS();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                testsupport::settle());
    EXPECT_EQ(asked(), (std::vector<int>{1}));
    EXPECT_THROW(w.PopCombo(*w.CMN_MST_main1, 9999), platform::NilObjectException);
}

// The instrument at Tune 6 ct and Transpose 0; unplugged, the window's Tune is turned to 8 ct and
// its Transpose to -1 by the wheel. Plugged in again and identified: the instrument is given both
// settings, and the window, which reads the sections again, shows them.
TEST_F(GlobalSettings, SettingsEditedWhileUnpluggedReachTheInstrumentWhenItAnswersAgain)
{
    auto& sections = instrument().sections;
    MasterClass start;
    start.DAT_M = sections[0];
    start.write_Master(4, 6);
    start.write_Master(6, 0);
    sections[0] = start.DAT_M;
    auto there = [&](Int p) {
        MasterClass m;
        m.DAT_M = instrument().sections[0];
        return m.read_Master(p);
    };
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(master().read_Master(4), 6);
    ASSERT_EQ(master().read_Master(6), 0);

    // Unplugged: nothing the editor sends arrives.
    sim().transport().setFailSends(true);
    InstrumentPresence::portsGone("the test's ports", false);
    ASSERT_TRUE(InstrumentPresence::offLine());
    HostDriver main1(*w.CMN_MST_main1);
    for (const auto& [p, notches, wanted] : std::vector<std::array<Int, 3>>{{4, -2, 8}, {6, 1, -1}}) {
        main1.hover(c(p), 50, 12);
        main1.wheel(c(p), 50, 12, int(notches));
        ASSERT_EQ(master().read_Master(p), wanted) << "control " << p;
    }
    ASSERT_EQ(there(4), 6);
    ASSERT_EQ(there(6), 0);

    // Plugged in again and identified.
    sim().transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return there(4) == 8 && there(6) == -1; }))
        << "the instrument holds Tune " << there(4) << " and Transpose " << there(6);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                testsupport::settle());
    EXPECT_FALSE(InstrumentPresence::offLine());
    EXPECT_EQ(master().read_Master(4), 8);
    EXPECT_EQ(master().read_Master(6), -1);
    EXPECT_EQ(c(4).ValueLabel, text(4, 8));
    EXPECT_EQ(c(6).ValueLabel, text(6, -1));
}

// Unplugged before the window ever loaded the messages and FX sections: its title says the
// settings were not read. Its load once the instrument is back reads them all, and the line goes.
TEST_F(GlobalSettings, OpenedWhileUnpluggedBeforeItsSectionsWereReadItSaysSoUntilItsLoadReadsThem)
{
    sim().transport().setFailSends(true);
    InstrumentPresence::portsGone("the test's ports", false);
    ASSERT_TRUE(InstrumentPresence::offLine());
    MasterVorlan& w = openWindow();
    EXPECT_EQ(w.windowTitle(), "Global Settings - Not read from the instrument: the global settings are shown as the "
                               "editor holds them.");

    sim().transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::settle());
    openWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                testsupport::settle());
    EXPECT_TRUE(w.Status->text().isEmpty()) << w.Status->text().toStdString();
    EXPECT_EQ(w.windowTitle(), "Global Settings");
}

// The MIDI section asked for and its answer still on its way when Tune is turned: the answer,
// from before the turn, leaves the turned Tune, and the section asked for again brings it.
TEST_F(GlobalSettings, ASectionAnsweredFromBeforeASettingLeavesTheSetting)
{
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::settle());
    const Int before = master().read_Master(4);
    // The instrument's MIDI section dump (type 4, ID 0, slot 0, part 0).
    const std::string midiSection = sim().header() + platform::bytesToString({4, 0, 0, 0, 0});
    sim().holdBack([midiSection](const std::string& m) {
        return m.size() > midiSection.size() + 3 && m.compare(0, midiSection.size(), midiSection) == 0;
    });
    ASSERT_TRUE(DumpReq_Module::ASK_MASTER_MIDI()); // as the window asks
    ASSERT_EQ(sim().heldCount(), 1u);
    HostDriver main1(*w.CMN_MST_main1);
    main1.hover(c(4), 50, 12);
    main1.wheel(c(4), 50, 12, -2);
    const Int tuned = master().read_Master(4);
    ASSERT_EQ(tuned, before + 2);

    EXPECT_EQ(sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                testsupport::settle());
    EXPECT_EQ(master().read_Master(4), tuned);
    EXPECT_EQ(c(4).ValueLabel, text(4, tuned));
    MasterClass there;
    there.DAT_M = instrument().sections[0];
    EXPECT_EQ(there.read_Master(4), tuned);
}

// Unplugged, Transpose is turned up by the wheel: the editor alone holds the new setting until the
// instrument answers again, so the quit question names the global settings (and only them).
// Plugged in again and identified, the instrument is given the setting and the question no longer
// names them.
TEST_F(GlobalSettings, SettingsEditedWhileUnpluggedAreNamedByTheQuitQuestionUntilTheInstrumentHasThem)
{
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::settle());
    auto quitQuestion = [] {
        testsupport::setMessageAnswer(0); // Cancel, or No
        testsupport::shownMessages().clear();
        (void)App::instance().confirmQuit();
        const std::string asked =
            testsupport::shownMessages().empty() ? std::string() : testsupport::shownMessages().back();
        testsupport::shownMessages().clear();
        return asked;
    };
    ASSERT_EQ(quitQuestion().find("global settings"), std::string::npos);

    sim().transport().setFailSends(true);
    InstrumentPresence::portsGone("the test's ports", false);
    ASSERT_TRUE(InstrumentPresence::offLine());
    HostDriver main1(*w.CMN_MST_main1);
    const Int before = master().read_Master(6);
    main1.hover(c(6), 50, 12);
    main1.wheel(c(6), 50, 12, -1);
    ASSERT_EQ(master().read_Master(6), before + 1);
    EXPECT_EQ(quitQuestion(), "The global settings have unsaved edits.\nQuit and discard them?");

    sim().transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        MasterClass there;
        there.DAT_M = instrument().sections[0];
        return there.read_Master(6) == before + 1;
    }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                testsupport::settle());
    EXPECT_EQ(quitQuestion().find("global settings"), std::string::npos);
}

// The tempo, which the instrument takes by its own message (not the global settings' class):
// turned by the wheel while the instrument is unplugged, it reaches the instrument once it
// answers again, and the window keeps it.
TEST_F(GlobalSettings, TheTempoTurnedWhileUnpluggedReachesTheInstrumentWhenItAnswersAgain)
{
    MasterVorlan& w = openWindow();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(master().read_Master(400), 121);
    instrument().settings[{5, 0, 5, 0, 24}] = 121;

    sim().transport().setFailSends(true);
    InstrumentPresence::portsGone("the test's ports", false);
    ASSERT_TRUE(InstrumentPresence::offLine());
    HostDriver midi(*w.CMN_MST_main3);
    midi.hover(c(400), 60, 12);
    midi.wheel(c(400), 60, 12, -3);
    const Int tempo = master().read_Master(400);
    ASSERT_NE(tempo, 121);
    ASSERT_EQ(setting({5, 0, 5, 0, 24}), 121);

    sim().transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return setting({5, 0, 5, 0, 24}) == tempo; }))
        << "the instrument holds tempo " << setting({5, 0, 5, 0, 24}) << ", the window " << tempo;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0 && !w.loading(); }) &&
                testsupport::settle());
    EXPECT_EQ(master().read_Master(400), tempo);
    EXPECT_EQ(setting({5, 0, 5, 0, 24}), tempo);
}

// A value box dragged and a control turned are drawn once for each value they take, by the
// page's own repaint of the value: the page draws nothing of its own after the drag or the turn,
// and then looks as drawn whole from the values.
TEST_F(GlobalSettings, ADraggedBoxAndATurnedControlAreDrawnOnceForEachValue)
{
    MasterVorlan& w = openWindow();
    MasterPage& main1 = *w.CMN_MST_main1;
    HostDriver drive(main1);
    const QvrVirPRGCont& tune = c(4);
    drive.press(tune, 100, 12);
    const int drawn = main1.drawings();
    const Int before = master().read_Master(4);
    drive.drag(tune, 103, 12);
    ASSERT_NE(master().read_Master(4), before);
    EXPECT_EQ(main1.drawings(), drawn + 1) << "the drag";
    drive.release(tune, 103, 12);
    ASSERT_TRUE(w.ComboCNTR->isVisible());
    ctl::key(*w.ComboCNTR->Combo, Qt::Key_Escape);
    w.ComboCNTR->Hideme();

    MasterPage& main2 = *w.CMN_MST_main2;
    HostDriver turn(main2);
    const QvrVirPRGCont& velo = c(8);
    turn.hover(velo, 50, 12);
    const int shownBefore = main2.drawings();
    const Int v = master().read_Master(8);
    turn.wheel(velo, 50, 12, 1);
    ASSERT_NE(master().read_Master(8), v);
    EXPECT_EQ(main2.drawings(), shownBefore + 1) << "the wheel";
    const QImage shown = main2.backBuffer().copy();
    main2.repaintAll();
    EXPECT_EQ(main2.backBuffer(), shown);
}
