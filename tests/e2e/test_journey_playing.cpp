// Playing from the screen on the whole editor and the simulated instrument: the piano opened from
// the Options menu, keys pressed, a glissando, a chord, the octave and the channel changed with a
// key held, the wheels and the sustain; the controllers window opened from the same menu, its
// sliders, knobs and buttons moved to both ends and past them; letters typed into the piano;
// notes held while the piano hides, while the application loses the keyboard and while the
// editor quits. The instrument hears every note-on paired with its note-off, nothing is left
// sounding, and no message carries a data byte of 128 or more.
#include "app/MenuBars.h"
#include "controls/Button_Class.h"
#include "controls/GrandPiano_Class.h"
#include "controls/LabelClass.h"
#include "controls/ParameterANY.h"
#include "controls/ParameterP.h"
#include "controls/PlayPictures.h"
#include "controls/PopupMenu.h"
#include "editors/play/CC_Controls.h"
#include "editors/play/VPiano.h"
#include "midi/Key_Piano_Module.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/WidgetEvents.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace D = Declaration_Module;
namespace ev = testsupport::events;
using Int = int64_t;
using Note = testsupport::SimulatedInstrument::NoteEvent;

namespace {

// Every channel message the editor sent has the length of its kind and data bytes of 0-127;
// every SysEx message carries 0-127 between its F0 and F7. Returns the first one that does not.
std::optional<std::string> firstMalformed(const std::vector<std::string>& sent)
{
    for (const std::string& m : sent) {
        if (m.empty())
            return m;
        const int status = uint8_t(m[0]);
        if (status == 0xF0) {
            if (m.size() < 2 || uint8_t(m.back()) != 0xF7)
                return m;
            for (std::size_t i = 1; i + 1 < m.size(); ++i)
                if (uint8_t(m[i]) > 127)
                    return m;
            continue;
        }
        if (status < 0x80 || status > 0xEF)
            return m;
        const std::size_t length = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
        if (m.size() != length)
            return m;
        for (std::size_t i = 1; i < m.size(); ++i)
            if (uint8_t(m[i]) > 127)
                return m;
    }
    return std::nullopt;
}

class PlayingJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        // The player as a fresh start of the editor finds it: channel 1, octave base 60.
        Key_Piano_Module::reset();
        D::Octave = 60;
        D::CUR_CHANNEL = 0;
        Win_Manage_Module::Pref_Control[0] = 1; // scrolling down raises values
        Win_Manage_Module::Pref_Control[2] = 0; // knobs follow vertical drags
    }
    void TearDown() override { PopupMenu::setChooser(nullptr); }

    testsupport::SimulatedInstrument& sim() { return editor.sim(); }

    void choose(const char* item)
    {
        QAction* a = MenuBars::item(MenuBarAppBlm::instance(), item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    }

    // A point on key index n of the piano's canvas: low on a white key, high on a black one.
    static QPoint onKey(Int n)
    {
        const bool black = PlayPictures::isBlack(int(n % 12));
        return {int(GrandPiano_Class::kLeft(n)) + (black ? 5 : 8), black ? 30 : 85};
    }

    // What the instrument heard pairs up: every note-on has its note-off on the same channel and
    // note, nothing sounds, no note-off came alone, and every message is well formed.
    void expectPairedAndInRange()
    {
        EXPECT_EQ(sim().soundingCount(), 0);
        EXPECT_EQ(sim().strayNoteOffs, 0);
        EXPECT_EQ(sim().badDataBytes, 0);
        std::map<std::pair<int, int>, int> open;
        for (const Note& n : sim().noteEvents) {
            EXPECT_GE(n.note, 0);
            EXPECT_LE(n.note, 127);
            EXPECT_LE(n.velocity, 127);
            if (n.on)
                ++open[std::make_pair(n.channel, n.note)];
            else
                EXPECT_GE(--open[std::make_pair(n.channel, n.note)], 0) << "a note-off before its note-on: " << n.note;
        }
        for (const auto& [key, count] : open)
            EXPECT_EQ(count, 0) << "channel " << key.first + 1 << " note " << key.second << " has no note-off";
        const auto bad = firstMalformed(sim().received());
        EXPECT_FALSE(bad.has_value()) << "a malformed message of " << (bad ? bad->size() : 0) << " bytes";
    }

    int noteOns() const
    {
        int n = 0;
        for (const Note& e : const_cast<PlayingJourney*>(this)->sim().noteEvents)
            n += e.on;
        return n;
    }

    // Answers the next pop-up menu with the leaf of that caption.
    static void chooseInMenu(const std::string& caption)
    {
        PopupMenu::setChooser([caption](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
            const MenuTree::Node* n = root.child(caption);
            if (!n || !n->tag)
                return std::nullopt;
            return *n->tag;
        });
    }

    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(PlayingJourney, ThePianoAndTheControllersWindowSendPairedNotesAndControllersInRange)
{
    // Options -> Mouse Piano.
    choose("OptionsVPiano");
    ASSERT_TRUE(VPiano::isOpen());
    VPiano& piano = VPiano::instance();
    GrandPiano_Class& keys = *piano.GrandP();
    piano.resize(VPiano::kMaxWidth, VPiano::kHeight);

    // A key, then a glissando across eight keys and back.
    ev::press(&keys, onKey(12));
    ev::release(&keys, onKey(12));
    ev::press(&keys, onKey(0));
    for (Int k = 1; k <= 8; ++k)
        ev::move(&keys, onKey(k));
    for (Int k = 7; k >= 2; --k)
        ev::move(&keys, onKey(k));
    ev::release(&keys, onKey(2));
    EXPECT_GE(noteOns(), 10);
    EXPECT_EQ(sim().soundingCount(), 0);

    // A major chord held while the chord changes to none; the release ends all three notes.
    chooseInMenu("Major");
    ev::click(piano.LabChord(), QPoint(5, 5));
    ev::press(&keys, onKey(24));
    EXPECT_EQ(sim().soundingCount(), 3);
    chooseInMenu("NONE");
    ev::click(piano.LabChord(), QPoint(5, 5));
    ev::release(&keys, onKey(24));
    EXPECT_EQ(sim().soundingCount(), 0);

    // The octave to its top with a key held: the key's note still ends; keys above 127 send
    // nothing.
    ev::press(&keys, onKey(5));
    ev::click(piano.LabOct(), QPoint(5, 5));
    ev::keyPress(piano.Slid(), Qt::Key_End, QString()); // the shared slider to its top
    ev::release(&keys, onKey(5));
    EXPECT_EQ(sim().soundingCount(), 0);
    const std::size_t before = sim().noteEvents.size();
    for (Int k = keys.lastWholeKey() - 12; k <= keys.lastWholeKey(); ++k) {
        ev::press(&keys, onKey(k));
        ev::release(&keys, onKey(k));
    }
    for (std::size_t i = before; i < sim().noteEvents.size(); ++i)
        EXPECT_LE(sim().noteEvents[i].note, 127);
    ev::click(piano.LabOct(), QPoint(5, 5));
    ev::keyPress(piano.Slid(), Qt::Key_Home, QString());
    ev::keyPress(piano.Slid(), Qt::Key_Up, QString());
    ev::keyPress(piano.Slid(), Qt::Key_Up, QString());
    EXPECT_EQ(piano.Slid()->value(), 2);

    // The velocity to its top, then the channel stepped to 3 by the wheel with a key held.
    ev::click(piano.LabVol(), QPoint(5, 5));
    ev::keyPress(piano.Slid(), Qt::Key_End, QString()); // the shared slider to its top
    ev::press(&keys, onKey(10));
    ev::wheel(piano.MIDIbox(), QPoint(5, 5), -1);
    ev::wheel(piano.MIDIbox(), QPoint(5, 5), -1);
    EXPECT_EQ(piano.MIDIbox()->text().toStdString(), "Chn. 3");
    EXPECT_EQ(sim().soundingCount(), 0) << "the channel change ended the held note";
    ev::release(&keys, onKey(10));
    ev::click(&keys, onKey(10));
    ASSERT_FALSE(sim().noteEvents.empty());
    EXPECT_EQ(sim().noteEvents.back().channel, 2);
    EXPECT_EQ(sim().noteEvents[sim().noteEvents.size() - 2].velocity, 127);

    // The wheels: modulation up past its end and down, the pitch wheel both ways, springing back.
    ParameterP& mod = *piano.SlidMd();
    ev::press(&mod, QPoint(5, 60));
    ev::move(&mod, QPoint(5, -300));
    ev::move(&mod, QPoint(5, 400));
    ev::release(&mod, QPoint(5, 400));
    ParameterP& pitch = *piano.SlidWh();
    ev::press(&pitch, QPoint(5, 40));
    ev::move(&pitch, QPoint(5, -300));
    ev::move(&pitch, QPoint(5, 400));
    ev::release(&pitch, QPoint(5, 400));
    EXPECT_EQ(sim().pitchBends[2], 64 * 128) << "the pitch wheel sprang back";
    // Sustain on and off.
    ev::click(piano.SusBut(), QPoint(10, 10));
    EXPECT_EQ((sim().controllerValues[{2, 64}]), 127);
    ev::click(piano.SusBut(), QPoint(10, 10));
    EXPECT_EQ((sim().controllerValues[{2, 64}]), 0);

    // Letters typed into the piano play through the computer-keyboard player on its channel.
    ev::keyPress(&piano, Qt::Key_Z, QStringLiteral("z"));
    ev::keyPress(&piano, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(sim().soundingCount(), 2);
    ev::keyRelease(&piano, Qt::Key_Z, QStringLiteral("z"));
    ev::keyRelease(&piano, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(sim().soundingCount(), 0);

    // Options -> CC Controls, then channel 5 from the window's channel menu.
    choose("OptionsCC_Sliders");
    ASSERT_TRUE(CC_Controls::isOpen());
    CC_Controls& cc = CC_Controls::instance();
    chooseInMenu("Channel 5");
    ev::click(cc.MIDIbox(), QPoint(5, 5));
    PopupMenu::setChooser(nullptr);
    EXPECT_EQ(cc.MIDIbox()->text().toStdString(), "Channel 5");
    const std::size_t ccBefore = sim().controllerMessages.size();
    std::set<int> moved;
    for (int i = 0; i < CC_Controls::kColumns; ++i) {
        // Each slider dragged far above and far below its track.
        ParameterANY* s = cc.ParS(i);
        ev::press(s, QPoint(25, 60));
        ev::move(s, QPoint(25, -500));
        ev::move(s, QPoint(25, 900));
        ev::release(s, QPoint(25, 900));
        // Each knob dragged up past its end, then wheeled down past its start.
        ParameterANY* k = cc.ParK(i);
        ev::press(k, QPoint(25, 25));
        ev::move(k, QPoint(200, -400));
        ev::release(k, QPoint(200, -400));
        for (int n = 0; n < 3; ++n)
            ev::wheel(k, QPoint(25, 25), -1);
        for (int n = 0; n < 140; ++n)
            ev::wheel(k, QPoint(25, 25), 1);
        // Each button on and off.
        ev::click(cc.ParB(i), QPoint(25, 12));
        ev::click(cc.ParB(i), QPoint(25, 12));
    }
    ASSERT_GT(sim().controllerMessages.size(), ccBefore);
    for (std::size_t i = ccBefore; i < sim().controllerMessages.size(); ++i) {
        const auto& m = sim().controllerMessages[i];
        EXPECT_EQ(m[0], 4) << "the controllers window sends on its channel";
        EXPECT_GE(m[2], 0);
        EXPECT_LE(m[2], 127);
        moved.insert(m[1]);
    }
    EXPECT_EQ(moved.size(), 27u) << "every control sent its own controller";
    // Every slider and knob reached both ends of its range, and went no further.
    for (int i = 0; i < CC_Controls::kColumns; ++i)
        for (ParameterANY* c : {cc.ParS(i), cc.ParK(i)}) {
            bool top = false, bottom = false;
            for (std::size_t j = ccBefore; j < sim().controllerMessages.size(); ++j) {
                const auto& m = sim().controllerMessages[j];
                if (c->toolTip() == QString("CC# %1").arg(m[1])) {
                    top = top || m[2] == 127;
                    bottom = bottom || m[2] == 0;
                }
            }
            EXPECT_TRUE(top && bottom) << c->toolTip().toStdString();
        }

    // A note held on the piano while the controllers window moves: still one note, still paired.
    ev::press(&keys, onKey(14));
    ev::wheel(cc.ParS(3), QPoint(25, 60), -1);
    ev::release(&keys, onKey(14));
    EXPECT_EQ(sim().soundingCount(), 0);

    // Held notes end when the piano hides and when the application loses the keyboard.
    ev::press(&keys, onKey(16));
    ev::keyPress(&piano, Qt::Key_Escape, QStringLiteral("\x1b"));
    QApplication::processEvents();
    EXPECT_FALSE(piano.isVisible());
    EXPECT_EQ(sim().soundingCount(), 0) << "hiding the piano ended its note";
    ev::release(&keys, onKey(16));
    choose("OptionsVPiano");
    ASSERT_TRUE(VPiano::isOpen());
    ev::keyPress(&piano, Qt::Key_C, QStringLiteral("c"));
    ev::press(&keys, onKey(20));
    EXPECT_EQ(sim().soundingCount(), 2);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    EXPECT_EQ(sim().soundingCount(), 0) << "losing the keyboard ended every note";
    ev::keyRelease(&piano, Qt::Key_C, QStringLiteral("c"));
    ev::release(&keys, onKey(20));

    expectPairedAndInRange();
}

TEST_F(PlayingJourney, QuittingWithNotesHeldLeavesNothingSounding)
{
    choose("OptionsVPiano");
    ASSERT_TRUE(VPiano::isOpen());
    VPiano& piano = VPiano::instance();
    GrandPiano_Class& keys = *piano.GrandP();
    ev::press(&keys, onKey(7));
    ev::keyPress(&piano, Qt::Key_V, QStringLiteral("v"));
    EXPECT_EQ(sim().soundingCount(), 2);
    editor.quit();
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().soundingCount() == 0; }))
        << "the editor quit with notes sounding";
    expectPairedAndInRange();
}
