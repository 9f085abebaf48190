#pragma once
// The playing windows on the simulated instrument: both ports connected, the player at its start
// state (octave base 60, velocity 100, channel 1, no chord), the key player installed, and an
// editor window that hands its keys to the shared window key handler as every editor does.
#include "controls/PopupMenu.h"
#include "editors/play/KeyboardPlayer.h"
#include "editors/shell/WindowKeyEvent.h"
#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiInputHandlers.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/ChordClass.h"
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace playbench {

using Int = int64_t;
namespace D = Declaration_Module;
namespace K = Key_Piano_Module;
namespace ev = testsupport::events;
using Note = testsupport::SimulatedInstrument::NoteEvent;

// An editor window: its keys go through the shared window key handler.
class EditorWindow : public QWidget {
public:
    EditorWindow() { resize(200, 100); }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!WindowKeyEvent::handle(this, 0, 0, e))
            QWidget::keyPressEvent(e);
    }
};

class Bench : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_Module::MIDI_IN_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        Mtn_MIDI_Module::set_cc_controllers_Vor();
        for (auto& ch : Mtn_MIDI_Module::CC_DATA)
            ch.fill(0);
        K::reset();
        D::Octave = 60;
        D::MIDIVolume = 100;
        D::CUR_CHANNEL = 0;
        if (!D::Chord)
            D::Chord.create();
        D::Chord->ChordNo = 0;
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        KeyboardPlayer::install();
    }
    void TearDown() override
    {
        PopupMenu::setChooser(nullptr);
        K::reset();
        MidiInput::resetSinks();
        MIDI_OSX_Module::KillMIDI_OSX();
    }

    // Every note message the instrument received pairs up: nothing sounds, no note-off was
    // stray, and every data byte was 0-127.
    void expectSilentAndPaired()
    {
        EXPECT_EQ(sim.soundingCount(), 0);
        EXPECT_EQ(sim.strayNoteOffs, 0);
        EXPECT_EQ(sim.badDataBytes, 0);
        int ons = 0, offs = 0;
        for (const Note& n : sim.noteEvents)
            (n.on ? ons : offs)++;
        EXPECT_EQ(ons, offs);
    }
    void clearMidi()
    {
        sim.transport().clearSent();
        sim.noteEvents.clear();
        sim.controllerMessages.clear();
    }
    static Note on(int ch, int note, int vel) { return {true, ch, note, vel}; }
    static Note off(int ch, int note, int vel) { return {false, ch, note, vel}; }
    // Answers the next pop-up menu with the leaf of that caption (nothing: dismissed).
    static void chooseInMenu(std::optional<std::string> caption)
    {
        PopupMenu::setChooser([caption](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
            if (!caption)
                return std::nullopt;
            const MenuTree::Node* n = root.child(*caption);
            if (!n || !n->tag)
                return std::nullopt;
            return *n->tag;
        });
    }

    testsupport::TempFolders folders;
    testsupport::SimulatedInstrument sim;
};

} // namespace playbench
