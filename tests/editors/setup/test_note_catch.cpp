// The key range catch window: pairs of played notes make an ordered range, the strip can set it
// too, OK applies it to the caller tag's target, everything else closes without applying.
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/Button_Class.h"
#include "controls/KeyZoneClass.h"
#include "editors/setup/NoteCatch.h"
#include "midi/IncomingViews.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Int = int64_t;

void playNote(int channel, int note, int velocity = 90)
{
    Mtn_MIDI_Module::SysexFilter(std::string{char(0x90 | channel), char(note), char(velocity)});
}

void key(QWidget* w, int k, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void click(QWidget* w)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

struct Applied {
    Int first, second, low, high;
    bool operator==(const Applied&) const = default;
};

class NoteCatchWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        NoteCatch::setTarget("TZone", [this](Int a, Int b, Int lo, Int hi) { applied.push_back({a, b, lo, hi}); });
        NoteCatch::setTarget("S463", [this](Int a, Int b, Int lo, Int hi) { applied.push_back({a, b, lo, hi}); });
    }
    void TearDown() override
    {
        delete NoteCatch::existing();
        NoteCatch::setTarget("TZone", {});
        NoteCatch::setTarget("S463", {});
        Declaration_Module::NoteCatch_Win = 0;
    }
    NoteCatch& open(const std::string& tag, Int low = 30, Int high = 90)
    {
        NoteCatch& w = NoteCatch::instance();
        w.ShowMe(tag, 3, 7, low, high);
        // It hears the instrument once it is the active window.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
        return w;
    }
    void ok(NoteCatch& w) { click(w.ButOK); }
    std::vector<Applied> applied;
};

} // namespace

TEST_F(NoteCatchWindow, OpensShowingTheRangeAndHearsNotesFromItsActivationUntilItCloses)
{
    playNote(0, 40); // nothing listens yet
    NoteCatch& w = NoteCatch::instance();
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 0); // made, not shown
    NRPN_Module::NRPN_1 = 5;
    w.ShowMe("TZone", 3, 7, 30, 90);
    // Shown, not yet the active window: the notes played meanwhile are not caught.
    ASSERT_FALSE(w.isActiveWindow());
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 0);
    playNote(0, 40);
    playNote(0, 50);
    EXPECT_EQ(w.Count, 0);
    EXPECT_EQ(w.ValueL, 30);
    EXPECT_EQ(w.ValueH, 90);
    EXPECT_EQ(NRPN_Module::NRPN_1, 5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 1);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_EQ(w.size(), QSize(692, 91));
    EXPECT_EQ(w.KeyZone->ValueL[0], 30);
    EXPECT_EQ(w.KeyZone->ValueR[0], 90);
    EXPECT_TRUE(w.StatUse->isVisibleTo(&w));
    EXPECT_EQ(w.Count, 0);
    // Shown in the middle of the screen.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(w.geometry().center().x() - screen.center().x()), 1);
    ok(w);
    EXPECT_EQ(applied, (std::vector<Applied>{{3, 7, 30, 90}})); // nothing played: the range it opened with
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 0);
    EXPECT_FALSE(NoteCatch::isOpen());
}

TEST_F(NoteCatchWindow, PairsOfNotesMakeAnOrderedRange)
{
    struct Case {
        std::vector<int> notes;
        Int low, high;
    };
    const std::vector<Case> cases = {
        {{64, 60}, 60, 64},     {{60, 64}, 60, 64}, {{62, 62}, 62, 62},
        {{60, 64, 67}, 60, 64}, // the third waits for a partner
        {{72}, 30, 90},         // one note alone changes nothing
        {{0, 127}, 0, 127},
    };
    for (const Case& c : cases) {
        applied.clear();
        NoteCatch& w = open("TZone");
        for (size_t i = 0; i < c.notes.size(); ++i)
            playNote(int(i) % 16, c.notes[i], i == 0 ? 0 : 100); // velocity 0 and any channel count
        EXPECT_EQ(w.KeyZone->ValueL[0], c.low);
        EXPECT_EQ(w.KeyZone->ValueR[0], c.high);
        ok(w);
        EXPECT_EQ(applied, (std::vector<Applied>{{3, 7, c.low, c.high}})) << c.notes.size() << " notes";
        ASSERT_TRUE(testsupport::pumpUntil([] { return NoteCatch::existing() == nullptr; }));
    }
}

TEST_F(NoteCatchWindow, ARootNoteIsTakenAtOnceAndEveryNoteReplacesIt)
{
    NoteCatch& w = open("s463");
    playNote(0, 50);
    EXPECT_EQ(w.KeyZone->ValueL[0], 50);
    EXPECT_EQ(w.KeyZone->ValueR[0], 50);
    playNote(0, 57);
    EXPECT_EQ(w.StatUse->isVisibleTo(&w), true);
    ok(w);
    EXPECT_EQ(applied, (std::vector<Applied>{{3, 7, 57, 57}}));
}

TEST_F(NoteCatchWindow, TheStripSetsTheRangeAndALaterPairOverridesIt)
{
    NoteCatch& w = open("tzone", 30, 90); // the tag in any letter case
    // A wheel turn over the left half of the row moves the low end, by the preferences' step.
    const Int step = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    KeyZoneClass* strip = w.KeyZone;
    const QPointF at(60, 48);
    QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    QWheelEvent wheel(at, strip->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(strip, &wheel);
    ASSERT_NE(strip->ValueL[0], 30);
    EXPECT_EQ(w.ValueL, strip->ValueL[0]);
    EXPECT_EQ(w.ValueH, 90);
    ok(w);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].low, strip->ValueL[0]);

    applied.clear();
    NoteCatch& again = open("TZone", 30, 90);
    playNote(0, 40);
    QApplication::sendEvent(again.KeyZone, &wheel); // a mouse edit between the two notes
    playNote(0, 45);
    ok(again);
    EXPECT_EQ(applied, (std::vector<Applied>{{3, 7, 40, 45}}));
    Win_Manage_Module::Pref_Control[0] = step;
}

TEST_F(NoteCatchWindow, CancelEscapeAndReturnApplyNothing)
{
    for (int how = 0; how < 2; ++how) {
        NoteCatch& w = open("TZone");
        QPointer<NoteCatch> watch(&w);
        playNote(0, 60);
        playNote(0, 61);
        key(&w, Qt::Key_Return, "\r");
        EXPECT_TRUE(w.isVisible());
        if (how == 0)
            click(w.ButCancel);
        else
            key(&w, Qt::Key_Escape, "\x1b");
        ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.isNull(); }));
        EXPECT_EQ(Declaration_Module::NoteCatch_Win, 0);
    }
    EXPECT_TRUE(applied.empty());
    // A fresh window starts with no pair pending.
    NoteCatch& w = open("TZone");
    EXPECT_EQ(w.Count, 0);
}

TEST_F(NoteCatchWindow, ATagWithoutATargetClosesWithoutWriting)
{
    NoteCatch& w = open("Szone");
    EXPECT_FALSE(w.StatUse->isVisibleTo(&w)); // the setup zone strip's own hint is enough
    playNote(0, 10);
    playNote(0, 20);
    ok(w);
    EXPECT_TRUE(applied.empty());
    EXPECT_FALSE(NoteCatch::isOpen());
    EXPECT_FALSE(NoteCatch::hasTarget("nothing"));
    EXPECT_TRUE(NoteCatch::hasTarget("tzone"));
}

TEST_F(NoteCatchWindow, LeavingTheWindowClosesItWithoutApplying)
{
    NoteCatch& w = open("TZone");
    QPointer<NoteCatch> watch(&w);
    w.activateWindow();
    testsupport::pumpUntil([&] { return w.isActiveWindow(); });
    if (!w.isActiveWindow())
        GTEST_SKIP() << "this platform gives no window the focus";
    QWidget other;
    other.show();
    other.activateWindow();
    testsupport::pumpUntil([&] { return !watch || !w.isActiveWindow(); });
    ASSERT_TRUE(watch);
    playNote(0, 60);
    playNote(0, 70);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.isNull(); }, 30000));
    EXPECT_TRUE(applied.empty());
}

// Any loss of activation starts the closing time, also of a window hidden meanwhile.
TEST_F(NoteCatchWindow, ALossOfActivationStartsTheClosingTimeWhateverTheWindowShows)
{
    NoteCatch& w = open("TZone");
    QPointer<NoteCatch> watch(&w);
    w.hide();
    // Hiding may itself take the activation away; the loss below comes to the hidden window.
    QApplication::processEvents();
    w.Timer1.stop();
    QEvent left(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&w, &left);
    EXPECT_TRUE(w.Timer1.isActive());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.isNull(); }, 30000));
    EXPECT_TRUE(applied.empty());
}
