#pragma once
// The whole editor on the simulated instrument, for end-to-end journeys: temporary folders, the
// loopback transport with the simulated instrument on its far end, the real opening routine with
// the ports the instrument offers, the splash window's data load, and the real closing routine.
// A journey can stop and start the editor again in the same folders, as a user quitting and
// starting it again would.
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <memory>
#include <string>

namespace testsupport {

class EditorOnSimulator {
public:
    EditorOnSimulator();
    ~EditorOnSimulator();

    // Runs the opening routine and the start-up data load (the splash window's first tick).
    void start();
    // The start of an off-line journey: the instrument answers nothing, channel 1 and layer 1
    // are current, the main window shows, and the editor has found that no instrument answered
    // (false when it did not find so in time).
    bool startOffLine();
    // A running editor loses the instrument: it answers nothing from now on and the editor has
    // found that no instrument answered (true when it is off line); the notice that said so is
    // closed and the messages shown so far forgotten.
    bool goOffLine();
    // Runs the closing routine (MIDI settings, settings file, data files, library).
    void quit();
    bool running() const { return running_; }

    // Polls the instrument and waits for its identity reply; true when the editor is identified.
    bool identify(int timeoutMs = 2000);
    // A journey's end: the layer, mixer and main windows go (the main window without its exit
    // question) and every other window is hidden.
    static void closeWindows();

    SimulatedInstrument& sim() { return sim_; }
    const TempFolders& folders() const { return folders_; }

private:
    TempFolders folders_;
    SimulatedInstrument sim_;
    bool running_ = false;
};

} // namespace testsupport
