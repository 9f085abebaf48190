#pragma once
// The simulated instrument behind real JACK MIDI ports (the editor's own JACK input and output,
// which close safely): two JACK clients, "Vorlan Synth Out" whose port "MIDI 1" carries the instrument's answers and "Vorlan
// Synth In" whose port "MIDI 1" takes what the editor sends. Messages from the editor reach the
// simulated instrument on the test's own thread, as they would reach a device's firmware one by
// one. Needs a running JACK server (JackServer.h).
#include "support/SimulatedInstrument.h"

#include <QObject>

#include <memory>
#include <string>

namespace platform::jack {
class MidiInput;
class MidiOutput;
}

namespace testsupport {

class JackInstrument {
public:
    JackInstrument();
    ~JackInstrument();

    // False, with failure() saying why, when the ports could not be opened.
    bool ok() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }

    SimulatedInstrument& sim() { return sim_; }

    // The instrument's ports as the editor lists them: its output (the editor's input) and its
    // input (the editor's output).
    static constexpr const char* kOutputPort = "Vorlan Synth Out:MIDI 1";
    static constexpr const char* kInputPort = "Vorlan Synth In:MIDI 1";

    // Takes the ports away, as a device unplugged would; plug() opens them again.
    void unplug();
    bool plug();

private:
    bool plugOnce();
    void sendOut(const std::string& bytes);

    std::unique_ptr<QObject> receiver_;
    std::unique_ptr<platform::jack::MidiInput> in_;
    std::unique_ptr<platform::jack::MidiOutput> out_;
    SimulatedInstrument sim_;
    std::string failure_;
};

} // namespace testsupport
