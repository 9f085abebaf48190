// The multi transfer window on the whole editor and the simulated instrument: copying a zone asks
// the instrument for that zone and puts its reply on the zone clipboard; Escape or a click closes
// the window and keeps the clipboard; a request of the multi shows its base arriving and stays
// until dismissed; after a copy the multi window asks for nothing on its next activation; a silent
// instrument switches the editor off line once and the copy is the editor's own zone, at once from
// then on; an error reply shows its line and leaves the window with its text until the user closes
// it, with no give-up time (the editor stays on line) and nothing copied.
#include "editors/layer/Copy_Module.h"
#include "editors/setup/RecMLT.h"
#include "editors/setup/SetupWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/RunWatchdog.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/GiveUpVerdicts.h"
#include "support/WhileOpen.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

using Int = int64_t;

namespace {

void activation(QWidget& w, bool active)
{
    QEvent e(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &e);
}

// Presses a key; whether the window took it as handled.
bool press(QWidget& w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

class MultiTransferWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        // The instrument's multi and the editor's copy differ in zone 2's key range, so the
        // clipboard shows whose zone it took.
        sim().objects[{11, 0}] = multiImage(60);
        Program_Banks_Module::MtnSET->DATA = multiImage(40);
        ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
        editorsZone2 = Program_Banks_Module::MtnSET->EXPORT_ZONE(1).toString();
        Copy_Module::Copy_Zone = "earlier";
        testsupport::shownMessages().clear();
    }
    void TearDown() override { RecMLT::setGiveUpTime(4000); }

    static platform::ByteBuffer multiImage(int zone2Low)
    {
        std::vector<multitest::Zone> zones;
        for (int i = 0; i < 3; ++i)
            zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
        MultiClass m;
        m.DATA = multitest::makeImage(zones, "Transfer");
        EXPECT_TRUE(m.Calculate_Offsets());
        m.w_MULTI_PAR_VALUE(43, 1, 17, zone2Low);
        return m.DATA;
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    // The dump requests of the multi's edit buffer the editor sent, of its base (part 0) and its
    // zones (part 2): (part, zone).
    std::vector<std::pair<int, int>> multiRequests() const
    {
        std::vector<std::pair<int, int>> r;
        const std::string h = const_cast<testsupport::EditorOnSimulator&>(editor).sim().header();
        for (const std::string& m : const_cast<testsupport::EditorOnSimulator&>(editor).sim().received())
            if (m.size() == 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 11 && uint8_t(m[6]) == 0 &&
                uint8_t(m[7]) == 0 && uint8_t(m[11]) == 0 && (m[9] == 0 || m[9] == 2))
                r.emplace_back(uint8_t(m[9]), uint8_t(m[10]));
        return r;
    }
    // Runs body while the window stands (its modal run keeps going meanwhile).
    static void whileShown(std::function<void(RecMLT&)> body, bool& ran)
    {
        testsupport::whenShown<RecMLT>(std::move(body), ran);
    }
    std::string instrumentsZone(Int zone)
    {
        MultiClass m;
        m.DATA = sim().objects[{11, 0}];
        EXPECT_TRUE(m.Calculate_Offsets());
        return m.EXPORT_ZONE(zone).toString();
    }

    testsupport::EditorOnSimulator editor;
    std::string editorsZone2;
};

} // namespace

TEST_F(MultiTransferWindow, CopyingAZoneAsksForItAndPutsTheInstrumentsReplyOnTheClipboard)
{
    for (Int zone : {Int(0), Int(2)}) {
        SCOPED_TRACE(zone);
        sim().transport().clearSent();
        RecMLT::instance().ShowMe(RecMLT::kCopyZone, zone, 0);
        EXPECT_FALSE(RecMLT::exists() && RecMLT::existing()->isVisible());
        EXPECT_FALSE(NewMLTModule::RecMLT_ON);
        EXPECT_EQ(multiRequests(), (std::vector<std::pair<int, int>>{{2, int(zone)}}));
        EXPECT_EQ(Copy_Module::Copy_Zone, Copy_Module::NamedEntry(MultiClass::ZoneName(zone), instrumentsZone(zone)));
    }
    // The label names the zone from 1 while the window stands.
    sim().setSilent(true);
    std::string label;
    bool routed = false, ran = false;
    QImage shot;
    whileShown(
        [&](RecMLT& w) {
            label = w.Stat->text().toStdString();
            routed = NewMLTModule::RecMLT_ON;
            shot = w.grab().toImage();
            press(w, Qt::Key_Escape);
        },
        ran);
    RecMLT::instance().ShowMe(RecMLT::kCopyZone, 1, 0);
    ASSERT_TRUE(ran);
    EXPECT_EQ(label, "Copying Zone 2");
    // The label can be read on the window's dark ground: light text, not black.
    ASSERT_FALSE(shot.isNull());
    int lightest = 0;
    for (int y = 10; y < 30 && y < shot.height(); ++y)
        for (int x = 10; x < 120 && x < shot.width(); ++x)
            lightest = std::max(lightest, qGray(shot.pixel(x, y)));
    EXPECT_LT(qGray(shot.pixel(shot.width() - 2, shot.height() - 2)), 60);
    EXPECT_GT(lightest, 150);
    EXPECT_TRUE(routed);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(MultiTransferWindow, EscapeOrAClickClosesItAndTheClipboardKeepsWhatItHeld)
{
    sim().setSilent(true);
    bool stillOpenAfterAKey = false, ran = false, taken = true;
    whileShown(
        [&](RecMLT& w) {
            taken = press(w, Qt::Key_A);
            stillOpenAfterAKey = w.isVisible() && RecMLT::existing() == &w;
            taken = press(w, Qt::Key_Escape) || taken;
        },
        ran);
    RecMLT::instance().ShowMe(RecMLT::kCopyZone, 1, 0);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(stillOpenAfterAKey);
    EXPECT_FALSE(taken) << "no key counts as handled";
    EXPECT_EQ(Copy_Module::Copy_Zone, "earlier");
    EXPECT_FALSE(NewMLTModule::RecMLT_ON);

    // A zone reply that comes later takes the dispatcher's usual path: stored, nothing copied.
    sim().setSilent(false);
    DumpReq_Module::ASK_SETUP_ZONE(0, 1);
    EXPECT_TRUE(testsupport::pumpUntil(
        [] { return Program_Banks_Module::MtnSET->read_ZONE_Common_Key_Zone_Low(1) == 60; }));
    EXPECT_EQ(Copy_Module::Copy_Zone, "earlier");

    // A click closes it too.
    ran = false;
    whileShown(
        [](RecMLT& w) {
            QMouseEvent click(QEvent::MouseButtonPress, QPointF(20, 10), QPointF(20, 10), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w, &click);
        },
        ran);
    sim().setSilent(true);
    RecMLT::instance().ShowMe(RecMLT::kRequestMulti, 0, 0);
    ASSERT_TRUE(ran);
    EXPECT_FALSE(RecMLT::exists() && RecMLT::existing()->isVisible());
    EXPECT_EQ(Copy_Module::Copy_Zone, "earlier");
    EXPECT_FALSE(InstrumentPresence::offLine()) << "closed by the user, not given up";
}

TEST_F(MultiTransferWindow, RequestingTheMultiShowsTheBaseArrivingAndStaysUntilDismissed)
{
    std::vector<std::string> labels;
    bool ran = false;
    // Looked at every few milliseconds from the window's showing until the base has come; the
    // looks end with the test.
    QObject looking;
    std::function<void()> look;
    look = [&] {
        RecMLT* w = RecMLT::existing();
        if (!w || !w->isVisible()) {
            if (labels.empty())
                QTimer::singleShot(5, &looking, look); // not shown yet
            return;
        }
        const std::string text = w->Stat->text().toStdString();
        if (labels.empty() || labels.back() != text)
            labels.push_back(text);
        if (text == "Received Multi Base...") {
            testsupport::pumpFor(300); // it stays
            ran = w->isVisible() && RecMLT::existing() == w;
            press(*w, Qt::Key_Escape);
            return;
        }
        QTimer::singleShot(5, &looking, look);
    };
    QTimer::singleShot(0, &looking, look);
    sim().transport().clearSent();
    RecMLT::instance().ShowMe(RecMLT::kRequestMulti, 0, 0);
    EXPECT_TRUE(ran);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "Requesting Multi...");
    EXPECT_EQ(labels.back(), "Received Multi Base...");
    EXPECT_EQ(multiRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(Copy_Module::Copy_Zone, "earlier");
}

TEST_F(MultiTransferWindow, AfterAZoneCopyTheMultiWindowAsksForNothingOnItsNextActivation)
{
    SetupWin::ShowMe();
    SetupWin& setup = *SetupWin::existing();
    activation(setup, true);
    ASSERT_TRUE(testsupport::settle()) << "the window's requests still wait";
    activation(setup, false);
    RecMLT::instance().ShowMe(RecMLT::kCopyZone, 0, 0);
    sim().transport().clearSent();
    activation(setup, true);
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(100); // in which no request may go out
    EXPECT_TRUE(multiRequests().empty());
    // The one after asks again.
    activation(setup, false);
    sim().transport().clearSent();
    activation(setup, true);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !multiRequests().empty(); }, 30000));
    setup.close();
}

TEST_F(MultiTransferWindow, ASilentInstrumentSwitchesTheEditorOffLineOnceAndTheCopyIsTheEditorsZone)
{
    sim().setSilent(true);
    RecMLT::setGiveUpTime(300);
    RecMLT::instance().ShowMe(RecMLT::kCopyZone, 1, 0);
    EXPECT_TRUE(InstrumentPresence::offLine());
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("No instrument answered"), std::string::npos);
    EXPECT_EQ(Copy_Module::Copy_Zone, Copy_Module::NamedEntry("Zone 2", editorsZone2));

    // Off line: the copy is at once, without the window; asking for the multi is refused in one
    // line.
    Copy_Module::Copy_Zone.clear();
    sim().transport().clearSent();
    testsupport::ShowWatch<RecMLT> waits;
    RecMLT::instance().ShowMe(RecMLT::kCopyZone, 1, 0);
    EXPECT_EQ(waits.shown(), 0) << "it waited for the instrument";
    EXPECT_EQ(Copy_Module::Copy_Zone, Copy_Module::NamedEntry("Zone 2", editorsZone2));
    RecMLT::instance().ShowMe(RecMLT::kRequestMulti, 0, 0);
    EXPECT_EQ(waits.shown(), 0) << "it waited for the instrument";
    EXPECT_TRUE(multiRequests().empty());
    ASSERT_EQ(testsupport::shownMessages().size(), 2u);
    EXPECT_EQ(testsupport::shownMessages()[1], InstrumentPresence::offLineText("requesting the multi"));
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
}

// The window's give-up time runs out on a zone the instrument leaves unanswered: after a silence
// the editor goes off line; when the instrument said other things meanwhile it is there, so one
// notice names what did not come, blames no silence and the editor stays on line.
TEST_F(MultiTransferWindow, AGiveUpSaysWhetherTheInstrumentSpokeMeanwhile)
{
    RecMLT::setGiveUpTime(60000);
    FIFOClass::setReplyTimeoutForTests(60000);
    for (const testsupport::GiveUpVerdict& c : testsupport::kGiveUpVerdicts) {
        SCOPED_TRACE(c.name);
        InstrumentPresence::reset();
        testsupport::shownMessages().clear();
        sim().setSilent(true);
        bool ran = false;
        whileShown(
            [&](RecMLT&) {
                if (c.spoke)
                    InstrumentPresence::heard();
                EXPECT_EQ(RunWatchdog::expireNow(RunWatchdog::Kind::Window), 1);
            },
            ran);
        RecMLT::instance().ShowMe(RecMLT::kCopyZone, 1, 0);
        ASSERT_TRUE(ran) << "closed before it showed";
        EXPECT_FALSE(RecMLT::exists() && RecMLT::existing()->isVisible());
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_EQ(testsupport::shownMessages()[0].rfind(c.said, 0), 0u) << testsupport::shownMessages()[0];
        EXPECT_EQ(InstrumentPresence::offLine(), c.offLine);
        EXPECT_EQ(testsupport::modalBoxesShown(), 0);
        ASSERT_TRUE(testsupport::settle());
    }
    FIFOClass::setReplyTimeoutForTests(0);
}

TEST_F(MultiTransferWindow, AnErrorReplyLeavesTheWindowWithItsTextUntilClosedAndTheEditorStaysOnLine)
{
    RecMLT::setGiveUpTime(300);
    // The refused request: (kind, zone, the label, the request's fields type, ID, slot, part, sub).
    struct Case {
        Int kind, zone;
        std::string label;
        std::array<int, 5> request;
    };
    for (const Case& c : {Case{RecMLT::kCopyZone, 1, "Copying Zone 2", {11, 0, 0, 2, 1}},
                          Case{RecMLT::kRequestMulti, 0, "Requesting Multi...", {11, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.kind);
        sim().dumpErrors.clear();
        sim().dumpErrors[c.request] = 5;
        testsupport::shownMessages().clear();
        bool ran = false, lineShown = false, stayed = false, routed = false;
        std::string label;
        whileShown(
            [&](RecMLT& w) {
                lineShown = testsupport::pumpUntil([] { return !testsupport::shownMessages().empty(); });
                // Well past the give-up time, which a refusal stops.
                testsupport::pumpFor(3 * RecMLT::giveUpTime());
                stayed = w.isVisible() && RecMLT::existing() == &w;
                label = w.Stat->text().toStdString();
                routed = NewMLTModule::RecMLT_ON;
                press(w, Qt::Key_Escape);
            },
            ran);
        RecMLT::instance().ShowMe(c.kind, c.zone, 0);
        ASSERT_TRUE(ran) << "closed before it showed";
        EXPECT_TRUE(lineShown);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(label, c.label);
        EXPECT_TRUE(routed);
        // Closed by the user.
        EXPECT_FALSE(RecMLT::exists() && RecMLT::existing()->isVisible());
        EXPECT_FALSE(NewMLTModule::RecMLT_ON);
        EXPECT_FALSE(InstrumentPresence::offLine());
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_EQ(testsupport::shownMessages()[0].find("No instrument answered"), std::string::npos);
        EXPECT_NE(testsupport::shownMessages()[0].find("Error"), std::string::npos);
        EXPECT_EQ(Copy_Module::Copy_Zone, "earlier");
    }
    // The next copy asks the instrument again and takes its reply.
    sim().dumpErrors.clear();
    RecMLT::instance().ShowMe(RecMLT::kCopyZone, 1, 0);
    EXPECT_FALSE(InstrumentPresence::offLine());
    EXPECT_EQ(Copy_Module::Copy_Zone, Copy_Module::NamedEntry("Zone 2", instrumentsZone(1)));
}
