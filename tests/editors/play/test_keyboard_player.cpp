// The computer-keyboard note player with real key events on an editor window and the simulated
// instrument: a held key sends one note-on and its release the matching note-off, whatever
// octave, chord or channel is chosen meanwhile; losing the keyboard ends every note; the command
// keys step octave, velocity and sustain within their limits and show the status window.
#include "PlayBench.h"

#include "editors/play/StatWin.h"
#include "midi/ClockWin.h"
#include "midi/Key_Piano_Module.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QLabel>

using namespace playbench;

namespace {

class KeyboardPlayerTest : public Bench {
protected:
    void type(const char* text)
    {
        for (const char* c = text; *c; ++c) {
            const Qt::Key key = Qt::Key(QChar(*c).toUpper().unicode());
            ev::keyPress(&window, key, QString(QChar(*c)));
            ev::keyRelease(&window, key, QString(QChar(*c)));
        }
    }
    void hold(Qt::Key key, const char* text, int repeats = 3) { ev::holdKey(&window, key, QString::fromLatin1(text), repeats); }
    void let(Qt::Key key, const char* text) { ev::keyRelease(&window, key, QString::fromLatin1(text)); }
    std::string status() const
    {
        StatWin* w = StatWin::existing();
        return w && w->isVisible() ? w->Stat()->text().toStdString() : std::string();
    }
    EditorWindow window;
};

} // namespace

TEST_F(KeyboardPlayerTest, AHeldKeySendsOneNoteOnAndItsReleaseTheMatchingNoteOff)
{
    D::CUR_CHANNEL = 2;
    hold(Qt::Key_Z, "z", 5);
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(2, 60, 100)}));
    EXPECT_EQ(sim.sounding.count({2, 60}), 1u);
    let(Qt::Key_Z, "z");
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(2, 60, 100), off(2, 60, 100)}));
    expectSilentAndPaired();
    // The whole octave of note keys.
    clearMidi();
    type("zsxdcvgbhnjm");
    ASSERT_EQ(sim.noteEvents.size(), 24u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(sim.noteEvents[std::size_t(2 * i)], on(2, 60 + i, 100));
        EXPECT_EQ(sim.noteEvents[std::size_t(2 * i + 1)], off(2, 60 + i, 100));
    }
    // Upper-case letters play nothing.
    clearMidi();
    ev::keyPress(&window, Qt::Key_Z, QStringLiteral("Z"), false, Qt::ShiftModifier);
    ev::keyRelease(&window, Qt::Key_Z, QStringLiteral("Z"));
    EXPECT_TRUE(sim.noteEvents.empty());
}

// A note starting sets the note timer ticking; each tick ends the notes of keys no longer down,
// and the first tick with no key of the typing block down stops it.
TEST_F(KeyboardPlayerTest, TheNoteTimerTicksWhileAKeyIsDownAndEndsTheNotesOfKeysLetGo)
{
    // A key an earlier test left down counts for nothing here: the application losing the
    // keyboard forgets every key.
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    clearMidi();
    platform::Timer& timer = *ClockWin::instance().TimerNote;
    timer.setMode(platform::Timer::Mode::Off);
    hold(Qt::Key_Z, "z");
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Multiple);
    timer.fire();
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Multiple) << "the key is down";
    EXPECT_EQ(sim.soundingCount(), 1);
    let(Qt::Key_Z, "z");
    timer.fire();
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Off);
    expectSilentAndPaired();

    // Any key of the typing block held keeps it ticking, not only a note key; a note key let go
    // meanwhile still ends its note.
    clearMidi();
    hold(Qt::Key_A, "a");
    hold(Qt::Key_X, "x");
    let(Qt::Key_X, "x");
    timer.fire();
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Multiple) << "\"a\" is down";
    expectSilentAndPaired();
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 62, 100), off(0, 62, 100)}));
    let(Qt::Key_A, "a");
    timer.fire();
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Off);

    // A typing key let go as a character outside the block (a modifier pressed meanwhile) is up
    // all the same: its scan code names it.
    hold(Qt::Key_Z, "z");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, 26, 0, 0, QStringLiteral("e"));
    QApplication::sendEvent(&window, &press);
    let(Qt::Key_Z, "z");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key(0x20ac), Qt::NoModifier, 26, 0, 0, QString(QChar(0x20ac)));
    QApplication::sendEvent(&window, &release);
    timer.fire();
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Off);
    expectSilentAndPaired();

    // The same for a note key: let go as another character, its note still ends and the timer
    // stops.
    clearMidi();
    QKeyEvent notePress(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, 52, 0, 0, QStringLiteral("z"));
    QApplication::sendEvent(&window, &notePress);
    EXPECT_EQ(sim.soundingCount(), 1);
    QKeyEvent noteRelease(QEvent::KeyRelease, Qt::Key_guillemotleft, Qt::NoModifier, 52, 0, 0, QString(QChar(0xab)));
    QApplication::sendEvent(&window, &noteRelease);
    timer.fire();
    EXPECT_EQ(sim.soundingCount(), 0);
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Off);
    expectSilentAndPaired();

    // A note whose key's release never came to a window: the next tick ends it.
    clearMidi();
    Key_Piano_Module::Trigger_Note_ON(4);
    EXPECT_EQ(sim.soundingCount(), 1);
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Multiple);
    timer.fire();
    EXPECT_EQ(sim.soundingCount(), 0);
    EXPECT_EQ(timer.mode(), platform::Timer::Mode::Off);
    expectSilentAndPaired();
}

TEST_F(KeyboardPlayerTest, ChangingOctaveChordVelocityOrChannelWhileAKeyIsHeldEndsTheNoteThatWasStarted)
{
    // The note started ends, with the velocity in force at its release.
    hold(Qt::Key_Z, "z");
    type("pi"); // octave up, velocity up, while z is held
    let(Qt::Key_Z, "z");
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 60, 100), off(0, 60, 105)}));
    expectSilentAndPaired();

    // A chord chosen while a chord key is held: the release ends the old chord's notes.
    clearMidi();
    D::Octave = 60;
    D::MIDIVolume = 100;
    D::Chord->select(2); // Major
    hold(Qt::Key_Z, "z");
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 60, 100), on(0, 64, 100), on(0, 67, 100)}));
    D::Chord->select(0);
    let(Qt::Key_Z, "z");
    EXPECT_EQ(sim.noteEvents.size(), 6u);
    expectSilentAndPaired();

    // The velocity raised while a chord key is held: the chord's note-offs carry the velocity
    // in force at the release.
    clearMidi();
    D::MIDIVolume = 100;
    D::Chord->select(2); // Major
    hold(Qt::Key_Z, "z");
    type("i");
    let(Qt::Key_Z, "z");
    EXPECT_EQ(std::vector<Note>(sim.noteEvents.begin() + 3, sim.noteEvents.end()),
              (std::vector<Note>{off(0, 60, 105), off(0, 64, 105), off(0, 67, 105)}));
    D::Chord->select(0);
    D::MIDIVolume = 100;
    expectSilentAndPaired();

    // The editor's channel changes while keys are held: the next key press moves the player
    // to the new channel, and the notes of the old one end first.
    clearMidi();
    hold(Qt::Key_X, "x");
    D::CUR_CHANNEL = 5;
    hold(Qt::Key_C, "c");
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 62, 100), off(0, 62, 100), on(5, 64, 100)}));
    let(Qt::Key_X, "x"); // already ended: nothing more
    let(Qt::Key_C, "c");
    EXPECT_EQ(sim.noteEvents.back(), off(5, 64, 100));
    expectSilentAndPaired();
}

TEST_F(KeyboardPlayerTest, EveryNoteEndsWhenTheApplicationLosesTheKeyboard)
{
    hold(Qt::Key_Z, "z");
    hold(Qt::Key_B, "b");
    EXPECT_EQ(sim.soundingCount(), 2);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    EXPECT_EQ(sim.soundingCount(), 0);
    // The keys' releases afterwards send nothing more.
    let(Qt::Key_Z, "z");
    let(Qt::Key_B, "b");
    expectSilentAndPaired();
    EXPECT_EQ(sim.noteEvents.size(), 4u);

    // The editor's last window losing its activation does the same.
    clearMidi();
    window.show();
    hold(Qt::Key_M, "m");
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim.soundingCount() == 0; }, 30000));
    expectSilentAndPaired();
}

TEST_F(KeyboardPlayerTest, NotesAboveTheRangeAreNotSentAndTheirKeysSendNothingOnRelease)
{
    D::Octave = 120;
    type("b"); // 127
    type("hnjm");
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 127, 100), off(0, 127, 100)}));
    expectSilentAndPaired();
}

TEST_F(KeyboardPlayerTest, CommandKeysStepWithinTheirLimitsAndShowTheStatus)
{
    struct Case {
        Int octave, velocity;
        const char* keys;
        Int octaveAfter, velocityAfter;
        std::string status;
    };
    const Case cases[] = {
        {60, 100, "p", 72, 100, "Octave 4"},
        {120, 100, "p", 120, 100, "Octave 8"},
        {0, 100, "o", 0, 100, "Octave -2"},
        {60, 121, "i", 60, 126, "Note Velocity: 126"},
        {60, 122, "i", 60, 122, "Note Velocity: 122"},
        {60, 5, "u", 60, 0, "Note Velocity: 0"},
        {60, 4, "u", 60, 4, "Note Velocity: 4"},
    };
    for (const Case& c : cases) {
        D::Octave = c.octave;
        D::MIDIVolume = c.velocity;
        type(c.keys);
        EXPECT_EQ(D::Octave, c.octaveAfter) << c.keys << c.octave;
        EXPECT_EQ(D::MIDIVolume, c.velocityAfter) << c.keys << c.velocity;
        EXPECT_EQ(status(), c.status);
    }
    // The status window closes a second after the last status.
    ASSERT_TRUE(StatWin::existing());
    EXPECT_EQ(StatWin::existing()->size(), QSize(275, 20));
    EXPECT_EQ(StatWin::existing()->Stat()->geometry(), QRect(15, 1, 240, 20));
    EXPECT_EQ(StatWin::existing()->Stat()->font().pixelSize(), 12);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !StatWin::existing() || !StatWin::existing()->isVisible(); }, 30000));

    // Sustain toggles controller 64; the space bar silences all 16 channels.
    clearMidi();
    type("'");
    EXPECT_EQ(status(), "Sustain ON");
    type("'");
    EXPECT_EQ(status(), "Sustain OFF");
    type(" ");
    ASSERT_EQ(sim.controllerMessages.size(), 18u);
    EXPECT_EQ(sim.controllerMessages[0], (std::array<int, 3>{0, 64, 127}));
    EXPECT_EQ(sim.controllerMessages[1], (std::array<int, 3>{0, 64, 0}));
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(sim.controllerMessages[std::size_t(2 + ch)], (std::array<int, 3>{ch, 123, 0}));
}

TEST(ChordPlayer, ChordsTheirNamesAndTheirNotesWithinRange)
{
    ChordClass chord;
    EXPECT_EQ(ChordClass::ChordName(0), "NONE");
    EXPECT_EQ(ChordClass::ChordName(7), "Minor 7");
    EXPECT_EQ(ChordClass::ChordName(10), "");
    EXPECT_EQ(ChordClass::ChordName(-1), "");
    EXPECT_EQ(chord.notesOf(60), (std::vector<Int>{60}));
    ASSERT_TRUE(chord.select(4)); // Major(2)
    EXPECT_EQ(chord.notesOf(60), (std::vector<Int>{60, 67, 72, 76, 79}));
    EXPECT_EQ(chord.notesOf(120), (std::vector<Int>{120, 127}));
    ASSERT_TRUE(chord.select(6));
    EXPECT_EQ(chord.notesOf(60), (std::vector<Int>{60, 64, 67, 70}));
    EXPECT_FALSE(chord.select(10));
    EXPECT_EQ(chord.ChordNo, 6);
    chord.select(0);
    EXPECT_EQ(chord.notesOf(60), (std::vector<Int>{60}));
    EXPECT_EQ(chord.NT, (std::vector<Int>{0, 4, 7, 10})); // the last chord's offsets stay
    EXPECT_EQ(K::KEYLIST(60), "C4");
    EXPECT_EQ(K::KEYLIST(127), "G9");
    EXPECT_EQ(K::KEYLIST(-1), "");
}

TEST_F(KeyboardPlayerTest, TheStatusWindowTakesTheKeyboardWhileUpEscapeClosesItAndTheEditorWindowGetsItBack)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &window; }));
    D::Octave = 60;
    type("p");
    ASSERT_TRUE(StatWin::existing());
    StatWin* strip = StatWin::existing();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::focusWidget() == strip; }));
    // Keys typed meanwhile reach it and play on.
    ev::keyPress(QApplication::focusWidget(), Qt::Key_P, QStringLiteral("p"));
    ev::keyRelease(QApplication::focusWidget(), Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(D::Octave, 84);
    EXPECT_EQ(status(), "Octave 5");
    // Escape closes the strip, not the window beneath, which has the keyboard again.
    ev::keyPress(QApplication::focusWidget(), Qt::Key_Escape, QString());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !StatWin::existing(); }));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &window; }));
    EXPECT_EQ(D::Octave, 84);
}

