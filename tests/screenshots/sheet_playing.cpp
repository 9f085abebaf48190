// The playing windows on the simulated instrument: the on-screen piano at its opening width with
// a chord held and the wheels moved, the same piano at its widest, the controllers window with
// values from the instrument, the layer monitor after a chord, and the key player's status strip.
#include "ScreenshotRegistry.h"

#include "controls/ButtonLayerClass.h"
#include "controls/GrandPiano_Class.h"
#include "controls/ParameterANY.h"
#include "controls/ParameterP.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/play/CC_Controls.h"
#include "editors/play/PlayWindows.h"
#include "editors/play/StatWin.h"
#include "editors/play/VPiano.h"
#include "editors/play/WhatPlay.h"
#include "editors/program/PrgCOMM.h"
#include "midi/Key_Piano_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/ChordClass.h"
#include "model/Declaration_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

namespace {
namespace D = Declaration_Module;
namespace ev = testsupport::events;
} // namespace

static screenshots::Sheet sheet("playing", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    D::CUR_CHANNEL = 0;

    // What the instrument sent has come, and the notes in it have been marked.
    const auto notesShown = [&] {
        return editor.sim().transport().pending() == 0 && Mtn_MIDI_Module::PRMC.Count == 0;
    };

    PlayWindows::showPiano();
    VPiano& piano = VPiano::instance();
    if (D::Chord)
        D::Chord->select(2);
    piano.showSettings();
    ev::press(piano.GrandP(), QPoint(126 * 2 + 5, 85)); // C4 with its major chord
    for (int note : {64, 67})
        editor.sim().send(std::string{char(0x90), char(note), char(90)});
    // The chord's notes from the instrument have come and are shown.
    testsupport::pumpUntil(notesShown);
    piano.SlidMd()->SetValue(90);
    piano.SlidWh()->SetValue(100);
    out.saveWidget("piano.png", piano);
    ev::release(piano.GrandP(), QPoint(126 * 2 + 5, 85));
    piano.resize(VPiano::kMaxWidth, VPiano::kHeight);
    testsupport::settle();
    out.saveWidget("piano-wide.png", piano);
    if (D::Chord)
        D::Chord->select(0);
    piano.close();

    for (int cc : {12, 13, 22, 71, 73, 80})
        editor.sim().send(std::string{char(0xB0), char(cc), char(cc == 80 ? 127 : cc * 3 % 128)});
    testsupport::pumpUntil([&] { return editor.sim().transport().pending() == 0; });
    PlayWindows::showControllers();
    testsupport::settle();
    out.saveWidget("controllers.png", CC_Controls::instance());
    CC_Controls::instance().close();

    PrgCOMM& page = PrgCOMM::instance();
    page.show();
    layerhost::LayerSumCon& strip = page.LSUM();
    strip.Set_BLayers(3);
    strip.L_Count = 3;
    const int ranges[4][2] = {{0, 59}, {60, 127}, {48, 72}, {36, 47}};
    for (int i = 0; i < 4; ++i) {
        strip.LYR(i)->KeyL = ranges[i][0];
        strip.LYR(i)->KeyR = ranges[i][1];
    }
    PlayWindows::showLayerMonitor();
    for (int note : {36, 48, 60, 64, 67})
        editor.sim().send(std::string{char(0x90), char(note), char(100)});
    // The notes have come; the monitor's own timer, which clears them a second later, is held so
    // that they are still shown however busy the machine is.
    testsupport::pumpUntil(notesShown);
    if (WhatPlay* m = WhatPlay::existing())
        m->TimerNT().stop();
    if (WhatPlay* m = WhatPlay::existing())
        out.saveWidget("layer-monitor.png", *m);

    StatWin::showStatus("Note Velocity: 105");
    if (StatWin* s = StatWin::existing())
        out.saveWidget("keyboard-status.png", *s);
    testsupport::resetEditorState();
});
