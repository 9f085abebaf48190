// The on-screen piano with real mouse, wheel and key events on the simulated instrument: keys,
// glissandos, chords, channel, octave, wheels and sustain; what it shows of the notes, bends and
// modulation that arrive; and no note left sounding by a chord, channel or octave change, by
// hiding the window or at any width of the keyboard.
#include "PlayBench.h"

#include "controls/Button_Class.h"
#include "controls/GrandPiano_Class.h"
#include "controls/LabelClass.h"
#include "controls/ParameterP.h"
#include "controls/PlayPictures.h"
#include "editors/play/VPiano.h"
#include "model/Win_Manage_Module.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QWheelEvent>

using namespace playbench;

namespace {

class PianoTest : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        VPiano::showPiano();
        piano = &VPiano::instance();
        keys = piano->GrandP();
        clearMidi();
    }
    // A point on key index n of the canvas: low on a white key, high on a black one.
    static QPoint onKey(Int n)
    {
        const Int x = GrandPiano_Class::kLeft(n) + (PlayPictures::isBlack(int(n % 12)) ? 5 : 8);
        return QPoint(int(x), PlayPictures::isBlack(int(n % 12)) ? 30 : 85);
    }
    VPiano* piano = nullptr;
    GrandPiano_Class* keys = nullptr;
};

} // namespace

TEST_F(PianoTest, APressPlaysTheKeyUnderThePointerAndTheReleaseEndsIt)
{
    ev::press(keys, QPoint(5, 80));
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 36, 100)}));
    EXPECT_TRUE(keys->keyDown(0));
    EXPECT_EQ(keys->status(), "Play Chn: 1 Key: C2 Vel: 100");
    ev::release(keys, QPoint(5, 80));
    EXPECT_EQ(sim.noteEvents.back(), off(0, 36, 0));
    EXPECT_FALSE(keys->keyDown(0));

    // Black above row 63, white below; the status strip plays nothing.
    EXPECT_EQ(keys->PianoZone(10, 30), 1);
    EXPECT_EQ(keys->PianoZone(10, 70), 0);
    EXPECT_EQ(keys->PianoZone(22, 30), 2);
    EXPECT_EQ(keys->PianoZone(12, 62), 1);
    EXPECT_EQ(keys->PianoZone(12, 63), 0);
    // The status strip lies under the white keys' columns: the hit test answers them there.
    EXPECT_EQ(keys->PianoZone(5, 100), 0);
    clearMidi();
    ev::click(keys, QPoint(5, 100));
    EXPECT_TRUE(sim.noteEvents.empty());
    expectSilentAndPaired();
}

TEST_F(PianoTest, DraggingAcrossTheKeysPlaysEachAndTheReleaseEndsThemAll)
{
    ev::press(keys, QPoint(5, 80));
    ev::move(keys, QPoint(6, 80)); // the same key: nothing new
    ev::move(keys, QPoint(25, 80));
    ev::move(keys, QPoint(40, 80));
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 36, 100), on(0, 38, 100), on(0, 40, 100)}));
    ev::release(keys, QPoint(40, 80));
    EXPECT_EQ(sim.noteEvents.size(), 6u);
    EXPECT_EQ(sim.noteEvents[3], off(0, 36, 0));
    EXPECT_EQ(sim.noteEvents[5], off(0, 40, 0));
    expectSilentAndPaired();
}

TEST_F(PianoTest, AChordFromTheChordLabelPlaysAndAChordChangeWhileHeldLeavesNothingSounding)
{
    // The label opened with the window; the chord shown at the showing is placed by the caption
    // rule, 5.5 pixels a byte, centred in its 74 pixels.
    const auto shownLeft = [this] { return Int(74 - 5.5 * double(piano->LabChord()->Caption().size())) / 2; };
    EXPECT_EQ(piano->LabChord()->CapLeft, shownLeft());
    chooseInMenu("Major");
    ev::click(piano->LabChord(), QPoint(5, 5));
    EXPECT_EQ(piano->LabChord()->Caption(), "Major");
    ev::press(keys, QPoint(5, 80));
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 36, 100), on(0, 40, 100), on(0, 43, 100)}));
    EXPECT_EQ(keys->status(), "Play Chn: 1 Key: C2 Vel: 100");
    // A chord ends as the chord player ends it: lowest first, with the velocity, not 0.
    ev::release(keys, QPoint(5, 80));
    EXPECT_EQ(std::vector<Note>(sim.noteEvents.begin() + 3, sim.noteEvents.end()),
              (std::vector<Note>{off(0, 36, 100), off(0, 40, 100), off(0, 43, 100)}));
    // The velocity changed while the chord is held: its note-offs carry the velocity in force
    // at the release.
    clearMidi();
    ev::press(keys, QPoint(5, 80));
    ev::click(piano->LabVol(), QPoint(5, 5));
    piano->Slid()->setValue(90);
    ev::release(keys, QPoint(5, 80));
    EXPECT_EQ(std::vector<Note>(sim.noteEvents.begin() + 3, sim.noteEvents.end()),
              (std::vector<Note>{off(0, 36, 90), off(0, 40, 90), off(0, 43, 90)}));
    clearMidi();
    ev::press(keys, QPoint(5, 80));
    chooseInMenu("NONE");
    ev::click(piano->LabChord(), QPoint(5, 5));
    ev::release(keys, QPoint(5, 80));
    EXPECT_EQ(sim.noteEvents.size(), 6u);
    expectSilentAndPaired();

    // A dismissed menu keeps the chord.
    chooseInMenu(std::nullopt);
    ev::click(piano->LabChord(), QPoint(5, 5));
    EXPECT_EQ(piano->LabChord()->Caption(), "NONE");
}

TEST_F(PianoTest, TheChannelBoxNamesTheChannelTheKeysPlayOnAndAChangeEndsTheHeldNotes)
{
    EXPECT_EQ(piano->MIDIbox()->text().toStdString(), "Chn. 1");
    ev::press(keys, QPoint(5, 80));
    ev::wheel(piano->MIDIbox(), QPoint(5, 5), -1); // scrolling down raises the channel
    EXPECT_EQ(K::MIDI_CH, 1);
    EXPECT_EQ(piano->MIDIbox()->text().toStdString(), "Chn. 2");
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 36, 100), off(0, 36, 0)}));
    ev::release(keys, QPoint(5, 80));
    EXPECT_EQ(sim.noteEvents.size(), 2u);
    ev::click(keys, QPoint(5, 80));
    EXPECT_EQ(sim.noteEvents[2], on(1, 36, 100));
    expectSilentAndPaired();

    // The channel stops at 1 and 16.
    K::setChannel(15);
    ev::wheel(piano->MIDIbox(), QPoint(5, 5), -1);
    EXPECT_EQ(K::MIDI_CH, 15);
    K::setChannel(0);
    ev::wheel(piano->MIDIbox(), QPoint(5, 5), 1);
    EXPECT_EQ(K::MIDI_CH, 0);

    // The shared slider sets the channel too, and the box follows.
    ev::click(piano->MIDIbox(), QPoint(5, 5));
    ASSERT_TRUE(piano->Slid()->isVisible());
    EXPECT_EQ(piano->Slid()->maximum(), 15);
    piano->Slid()->setValue(9);
    EXPECT_EQ(K::MIDI_CH, 9);
    EXPECT_EQ(piano->MIDIbox()->text().toStdString(), "Chn. 10");

    // A letter key typed into the piano plays on the editor's channel: the box names it at once,
    // the window staying in front.
    D::CUR_CHANNEL = 5;
    clearMidi();
    ev::keyPress(piano, Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(5, 60, 100)}));
    EXPECT_EQ(piano->MIDIbox()->text().toStdString(), "Chn. 6");
    ev::keyRelease(piano, Qt::Key_Z, QStringLiteral("z"));
    D::CUR_CHANNEL = 0;
    expectSilentAndPaired();
}

TEST_F(PianoTest, TheOctaveAndVelocityLabelsSetWhatTheKeysPlay)
{
    ev::click(piano->LabOct(), QPoint(5, 5));
    EXPECT_EQ(piano->Slid()->maximum(), 6);
    piano->Slid()->setValue(0);
    EXPECT_EQ(piano->LabOct()->text().toStdString(), " Oct + 0");
    ev::click(piano->LabVol(), QPoint(5, 5));
    piano->Slid()->setValue(127);
    EXPECT_EQ(piano->LabVol()->text().toStdString(), "Vel.127");
    ev::press(keys, QPoint(5, 80));
    // The octave changes while the key is held: its note still ends.
    ev::click(piano->LabOct(), QPoint(5, 5));
    piano->Slid()->setValue(6);
    ev::release(keys, QPoint(5, 80));
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 0, 127), off(0, 0, 0)}));
    // At the top octave the keys above 127 send nothing; their status still shows.
    clearMidi();
    piano->resize(VPiano::kMaxWidth, VPiano::kHeight);
    const Int key = 127 - 72 + 1; // note 128
    ASSERT_LT(GrandPiano_Class::kLeft(key), keys->width());
    ev::click(keys, onKey(key));
    EXPECT_TRUE(sim.noteEvents.empty());
    EXPECT_EQ(keys->status(), "Play Chn: 1 Key: G#9 Vel: 127");
    expectSilentAndPaired();
}

TEST_F(PianoTest, TheWheelsSendPitchBendAndModulationAndThePitchWheelSpringsBack)
{
    ParameterP* mod = piano->SlidMd();
    ev::press(mod, QPoint(5, 60));
    ev::move(mod, QPoint(5, 5));
    ev::release(mod, QPoint(5, 5));
    EXPECT_EQ(sim.controllerValues[std::make_pair(0, 1)], 127);
    EXPECT_EQ(keys->status(), "Modulation: 127");
    EXPECT_EQ(mod->Value(), 127);

    ParameterP* pitch = piano->SlidWh();
    EXPECT_EQ(pitch->Value(), 64);
    ev::press(pitch, QPoint(5, 40));
    ev::release(pitch, QPoint(5, 40));
    EXPECT_EQ(sim.pitchBends[0], 64 * 128);
    ev::press(pitch, QPoint(5, 40));
    ev::move(pitch, QPoint(5, 200));
    EXPECT_EQ(sim.pitchBends[0], 0);
    EXPECT_EQ(keys->status(), "Pitch: 0");
    ev::release(pitch, QPoint(5, 200));
    EXPECT_EQ(sim.pitchBends[0], 64 * 128);
    EXPECT_EQ(pitch->Value(), 64);

    // The arrow keys step a wheel; at the end of the range nothing more is sent.
    clearMidi();
    mod->setFocus();
    ev::keyPress(mod, Qt::Key_Up, QString());
    EXPECT_TRUE(sim.controllerMessages.empty());
    ev::keyPress(mod, Qt::Key_Down, QString());
    EXPECT_EQ(sim.controllerMessages.back(), (std::array<int, 3>{0, 1, 126}));

    // Sustain.
    ev::click(piano->SusBut(), QPoint(10, 10));
    EXPECT_EQ(sim.controllerValues[std::make_pair(0, 64)], 127);
    EXPECT_TRUE(piano->SusBut()->mValue);
    ev::click(piano->SusBut(), QPoint(10, 10));
    EXPECT_EQ(sim.controllerValues[std::make_pair(0, 64)], 0);
}

// A modulation wheel opens at 0 with nothing drawn from a value yet: its first drag reports
// whatever it reaches, the 0 it opened at too; a second drag to the same place reports nothing.
TEST_F(PianoTest, AModulationWheelsFirstDragReportsEvenTheValueItOpensAt)
{
    ParameterP wheel(ParameterP::kModulation);
    std::vector<Int> reported;
    wheel.ValueChanged = [&](Int v) { reported.push_back(v); };
    wheel.show();
    ASSERT_EQ(wheel.Value(), 0);
    for (int pass = 0; pass < 2; ++pass) {
        ev::press(&wheel, QPoint(5, 60));
        ev::move(&wheel, QPoint(5, 300));
        ev::release(&wheel, QPoint(5, 300));
    }
    EXPECT_EQ(reported, (std::vector<Int>{0}));
    EXPECT_EQ(wheel.Value(), 0);
}

// A wheel draws the value a drag or a step chose before it reports it, and a step is measured
// against the value last drawn: a step of 0 (a direction preference of 0) right after the opening
// reports the 0 the wheel opens at, once.
TEST_F(PianoTest, AWheelDrawsWhatItChoseBeforeReportingItAndStepsFromWhatItDrew)
{
    const Int kept = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 0;
    ParameterP wheel(ParameterP::kModulation);
    std::vector<std::pair<Int, Int>> reported; // (value, value drawn at the report)
    wheel.ValueChanged = [&](Int v) { reported.push_back({v, wheel.nValue}); };
    wheel.show();
    ev::wheel(&wheel, QPoint(5, 40), -1);
    ev::wheel(&wheel, QPoint(5, 40), -1);
    EXPECT_EQ(reported, (std::vector<std::pair<Int, Int>>{{0, -999}}));
    Win_Manage_Module::Pref_Control[0] = kept;
    ev::press(&wheel, QPoint(5, 60));
    ev::move(&wheel, QPoint(5, 0));
    ev::release(&wheel, QPoint(5, 0));
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported.back(), (std::pair<Int, Int>{127, 127}));

    // Drawn through a picture of its own size: the thumb at the top, at 4.
    QImage picture(wheel.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    {
        QPainter g(&picture);
        wheel.PaintVertic(g);
    }
    const QImage& thumb = PlayPictures::picture("ThumbBlue");
    EXPECT_EQ(picture.pixel(4 + thumb.width() / 2, thumb.height() / 2), thumb.pixel(thumb.width() / 2, thumb.height() / 2) | 0xFF000000u);
}

TEST_F(PianoTest, TheMouseWheelStepsAWheelOneValueANotchInThePreferredDirection)
{
    ParameterP* mod = piano->SlidMd();
    ASSERT_EQ(mod->Value(), 0);
    const Int kept = Win_Manage_Module::Pref_Control[0];
    struct Case {
        Int direction;
        int notches; // negative: scrolled down
        Int value;
    } cases[] = {{1, -3, 1}, {1, 1, 0}, {-1, 2, 1}, {-1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " " << c.notches);
        Win_Manage_Module::Pref_Control[0] = c.direction;
        clearMidi();
        ev::wheel(mod, QPoint(5, 40), c.notches);
        EXPECT_EQ(mod->Value(), c.value);
        ASSERT_FALSE(sim.controllerMessages.empty());
        EXPECT_EQ(sim.controllerMessages.back(), (std::array<int, 3>{0, 1, int(c.value)}));
    }
    // At the bottom of the range a further step down sends nothing.
    Win_Manage_Module::Pref_Control[0] = 1;
    clearMidi();
    ev::wheel(mod, QPoint(5, 40), 1);
    EXPECT_EQ(mod->Value(), 0);
    EXPECT_TRUE(sim.controllerMessages.empty());
    Win_Manage_Module::Pref_Control[0] = kept;
}

TEST_F(PianoTest, NotesBendsAndModulationFromTheInstrumentShowOnThePianoChannelOnly)
{
    sim.send(std::string("\x90\x30\x40", 3)); // note 48 on channel 1
    EXPECT_TRUE(testsupport::pumpUntil([&] { return keys->keyDown(12); }, 30000));
    sim.send(std::string("\xE0\x00\x64", 3));
    sim.send(std::string("\xB0\x01\x4D", 3));
    sim.send(std::string("\xE3\x00\x10", 3)); // another channel
    sim.send(std::string("\x93\x32\x40", 3));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return piano->SlidMd()->Value() == 77; }, 30000));
    EXPECT_EQ(piano->SlidWh()->Value(), 100);
    EXPECT_FALSE(keys->keyDown(14));
    sim.send(std::string("\x80\x30\x00", 3));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !keys->keyDown(12); }, 30000));
    // Nothing went back to the instrument.
    EXPECT_TRUE(sim.received().empty());
}

TEST_F(PianoTest, TheWindowOpensInItsFormAndThePopUpShowsItsPercentBesideTheSlider)
{
    ASSERT_TRUE(testsupport::pumpUntil([&] { return piano->isVisible(); }));
    EXPECT_EQ(keys->geometry(), QRect(70, 8, 639, keys->height()));
    EXPECT_EQ(piano->SusBut()->geometry(), QRect(718, 6, 53, 20));
    QLabel* chordCaption = nullptr;
    for (QLabel* l : piano->findChildren<QLabel*>())
        if (l->text() == "Play Chord:")
            chordCaption = l;
    ASSERT_NE(chordCaption, nullptr);
    EXPECT_EQ(chordCaption->geometry(), QRect(724, 83, 69, 13));
    // Tooltips only where the form has them.
    EXPECT_EQ(piano->LabOct()->toolTip(), "");
    EXPECT_EQ(piano->MIDIbox()->toolTip(), "MIDI Channel");
    EXPECT_EQ(piano->LabVol()->toolTip(), "Piano Note Velocity");
    EXPECT_EQ(piano->SlidWh()->toolTip(), "");
    EXPECT_EQ(piano->SlidMd()->toolTip(), "");
    EXPECT_EQ(piano->LabChord()->toolTip(), "");
    EXPECT_EQ(TransWin::instance().StaticT()->geometry(), QRect(121, 6, 34, 20));
    // The transparency spot draws nothing: the window's own colour shows through it.
    EXPECT_EQ(piano->CTrans()->geometry(), QRect(783, 7, 17, 18));
    const QImage shot = piano->grab().toImage();
    for (QPoint p : {QPoint(788, 16), QPoint(791, 16), QPoint(786, 16)})
        EXPECT_EQ(shot.pixel(p) & 0xFFFFFF, 0x0B131Au) << p.x() << "," << p.y();
}

TEST_F(PianoTest, TheKeyboardShowsEveryKeyItPlaysAtEveryWidthAndTheColumnOfControlsOverlapsNothing)
{
    for (int width : {VPiano::kMinWidth, VPiano::kWidth, 1100, VPiano::kMaxWidth}) {
        piano->resize(width, VPiano::kHeight);
        const QImage& picture = keys->picture();
        ASSERT_EQ(picture.width(), keys->width()) << width;
        for (Int n = 0; n <= 127; ++n) {
            const QPoint p = onKey(n);
            // The hit test is geometry alone: past the canvas it still answers the key there.
            ASSERT_EQ(keys->PianoZone(p.x(), p.y()), n) << width << " " << n;
            if (p.x() >= keys->width())
                continue;
            // Drawn: a key's pixel, not the background.
            EXPECT_NE(picture.pixel(p) | 0xFF000000, GrandPiano_Class::kBackground | 0xFF000000) << width << " " << n;
        }
        // The column of controls stays inside the window, and the opacity spot clear of SUSTAIN.
        EXPECT_LE(piano->LabChord()->geometry().right(), width - 1);
        EXPECT_LE(piano->Slid()->geometry().right(), width - 1);
        EXPECT_LT(keys->geometry().right(), piano->SusBut()->x());
        EXPECT_FALSE(piano->CTrans()->geometry().intersects(piano->SusBut()->geometry())) << width;
    }
    // Each white key shows its picture and nothing on it: the C keys carry no names either.
    for (Int n : {Int(0), Int(12), Int(24), Int(26)}) {
        const QImage& up = PlayPictures::picture(PlayPictures::keyPictureName(int(n % 12), false));
        const int left = int(GrandPiano_Class::kLeft(n));
        for (int y = 70; y < std::min(up.height(), 96); ++y)
            for (int x = 1; x < 17; ++x)
                ASSERT_EQ(keys->picture().pixel(left + x, y), up.pixel(x, y)) << n << " at " << x << "," << y;
    }
    // A key played at the widest keyboard lights in the picture.
    const Int far = keys->lastWholeKey();
    ev::press(keys, onKey(far));
    EXPECT_NE(keys->picture().pixel(onKey(far)), PlayPictures::picture(PlayPictures::keyPictureName(int(far % 12), false))
                                                      .pixel(onKey(far) - QPoint(int(GrandPiano_Class::kLeft(far)), 0)));
    ev::release(keys, onKey(far));
    expectSilentAndPaired();
}

TEST_F(PianoTest, HidingThePianoEndsItsNotesAndKeepsItsSettings)
{
    ev::click(piano->LabOct(), QPoint(5, 5));
    piano->Slid()->setValue(4);
    ev::press(keys, QPoint(5, 80));
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 48, 100)}));
    ev::keyPress(piano, Qt::Key_Escape, QStringLiteral("\x1b"));
    QApplication::processEvents();
    EXPECT_FALSE(piano->isVisible());
    EXPECT_EQ(K::VPiano_Win, 0);
    expectSilentAndPaired();
    VPiano::showPiano();
    EXPECT_EQ(&VPiano::instance(), piano);
    EXPECT_EQ(piano->Transp, 48);
    EXPECT_EQ(K::VPiano_Win, 1);

    // Letter keys typed into the piano play through the computer-keyboard player.
    clearMidi();
    ev::keyPress(piano, Qt::Key_Z, QStringLiteral("z"));
    ev::keyRelease(piano, Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(sim.noteEvents, (std::vector<Note>{on(0, 60, 100), off(0, 60, 100)}));
    // The apostrophe lights the sustain button and shows no status window.
    ev::keyPress(piano, Qt::Key_Apostrophe, QStringLiteral("'"));
    EXPECT_TRUE(piano->SusBut()->mValue);
}

TEST_F(PianoTest, TheChannelBoxStepsOnceAWheelEventAndPassesTheEventOn)
{
    struct Case {
        int startChannel;
        int pref;
        int notches;
        int expected;
    } cases[] = {
        {4, 1, -3, 5},   // scrolling down, "Scroll Down to Increase": one step whatever the size
        {4, 1, 2, 3},    // scrolling up lowers it
        {4, -1, -1, 3},  // "Scroll Up to Increase": scrolling down lowers it
        {15, 1, -1, 15}, // no step past 16
        {0, 1, 1, 0},    // nor below 1
    };
    for (const Case& c : cases) {
        K::setChannel(c.startChannel);
        Win_Manage_Module::Pref_Control[0] = c.pref;
        QWheelEvent e(QPointF(5, 5), QPointF(piano->MIDIbox()->mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(0, 120 * c.notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(piano->MIDIbox(), &e);
        EXPECT_EQ(K::MIDI_CH, c.expected) << c.startChannel << " " << c.pref << " " << c.notches;
        EXPECT_FALSE(e.isAccepted()) << "the channel box keeps the wheel event to itself";
    }
    Win_Manage_Module::Pref_Control[0] = 1;
}
