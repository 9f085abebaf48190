// Playing from the screen on the simulated instrument: a key press of the computer keyboard to
// its note-on (through the shared window key handler and the player), and a controller slider
// drag step to its controller message, each against the honest baseline of sending the same
// three bytes straight through the transport in the same run.
#include "BenchSupport.h"

#include "controls/ParameterANY.h"
#include "editors/play/CC_Controls.h"
#include "editors/play/KeyboardPlayer.h"
#include "editors/shell/WindowKeyEvent.h"
#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/ChordClass.h"
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "support/SimulatedInstrument.h"
#include "support/WidgetEvents.h"

#include <QKeyEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace D = Declaration_Module;
namespace ev = testsupport::events;

class EditorWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* e) override { WindowKeyEvent::handle(this, 0, 0, e); }
};

struct Rig {
    testsupport::SimulatedInstrument sim;
    Rig()
    {
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_Module::MIDI_IN_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        Mtn_MIDI_Module::set_cc_controllers_Vor();
        D::Octave = 60;
        D::MIDIVolume = 100;
        if (!D::Chord)
            D::Chord.create();
        KeyboardPlayer::install();
    }
    ~Rig() { MIDI_OSX_Module::KillMIDI_OSX(); }
};

void BM_BaselineNoteOnStraightToTheTransport(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        MIDI_Module::Send_CC(0x90, 60, 100);
        MIDI_Module::Send_CC(0x80, 60, 100);
        rig.sim.transport().clearSent();
    }
}

void BM_KeyPressToNoteOn(benchmark::State& state)
{
    Rig rig;
    EditorWindow window;
    for (auto _ : state) {
        ev::keyPress(&window, Qt::Key_Z, QStringLiteral("z"));
        ev::keyRelease(&window, Qt::Key_Z, QStringLiteral("z"));
        rig.sim.transport().clearSent();
    }
    if (rig.sim.noteEvents.size() < 2)
        state.SkipWithError("no note reached the instrument");
}

void BM_BaselineControllerStraightToTheTransport(benchmark::State& state)
{
    Rig rig;
    int v = 0;
    for (auto _ : state) {
        MIDI_Module::Send_CC(0xB0, 12, v);
        v = (v + 1) & 0x7F;
        rig.sim.transport().clearSent();
    }
}

void BM_ControllerDragStepToMessage(benchmark::State& state)
{
    Rig rig;
    CC_Controls::open();
    ParameterANY* slider = CC_Controls::instance().ParS(0);
    ev::press(slider, QPoint(25, 60));
    int row = 22;
    for (auto _ : state) {
        ev::move(slider, QPoint(25, row));
        row = row >= 150 ? 22 : row + 1;
        rig.sim.transport().clearSent();
    }
    ev::release(slider, QPoint(25, row));
    if (rig.sim.controllerMessages.empty())
        state.SkipWithError("no controller reached the instrument");
    CC_Controls::instance().close();
}

// A full repaint of the controllers window (its panel and every slider, knob and button drawn),
// against a plain fill of the same area in the same run (counters x_plain_fill, worst_ms).
void BM_ControllersWindowFullRepaint(benchmark::State& state)
{
    Rig rig;
    CC_Controls::open();
    CC_Controls& w = CC_Controls::instance();
    benchsupport::repaintAgainstPlainFill(state, w);
    w.close();
}

BENCHMARK(BM_BaselineNoteOnStraightToTheTransport);
BENCHMARK(BM_KeyPressToNoteOn);
BENCHMARK(BM_BaselineControllerStraightToTheTransport);
BENCHMARK(BM_ControllerDragStepToMessage);
BENCHMARK(BM_ControllersWindowFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
