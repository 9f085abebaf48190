#pragma once
// The MIDI port layer under the editor's MIDI code: lists the system's ports, opens the
// instrument's input and output and the control keyboard's input, sends bytes and delivers what
// arrives. Every received message is handed over on the user-interface thread, one complete
// message per call (SysEx joined from F0 to F7), so the code above runs single-threaded.
// Input that arrives while a long loop yields waits until the loop has ended (platform::LongLoop).
//
// Two back-ends: RtMidi (ALSA, CoreMIDI, WinMM) for the real instrument, and an in-process
// loopback for tests and for trying the editor without an instrument.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class MidiInputRole { Instrument = 0, Keyboard = 1 };

class MidiTransport {
public:
    using InputHandler = std::function<void(MidiInputRole role, const std::string& bytes)>;

    virtual ~MidiTransport() = default;

    // False when the machine has no MIDI system; errorText() says why.
    virtual bool available() const = 0;
    virtual std::string errorText() const = 0;
    virtual std::vector<std::string> inputNames() = 0;
    virtual std::vector<std::string> outputNames() = 0;

    // Open by position in the lists above; false when the port cannot be opened.
    virtual bool openInput(MidiInputRole role, int index) = 0;
    virtual void closeInput(MidiInputRole role) = 0;
    virtual bool openOutput(int index) = 0;
    virtual void closeOutput() = 0;
    virtual bool outputOpen() const = 0;
    virtual bool inputOpen(MidiInputRole role) const = 0;

    // Sends one message (SysEx or channel message); false when no output is open or the
    // system refused it.
    virtual bool send(const std::string& bytes) = 0;

    void setInputHandler(InputHandler handler) { handler_ = std::move(handler); }

protected:
    // Back-ends call this on the user-interface thread.
    void deliver(MidiInputRole role, const std::string& bytes);

private:
    InputHandler handler_;
    // Held input of a transport that was replaced meanwhile is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The transport in use; an RtMidi one is made on first use.
MidiTransport& midiTransport();
// Replaces the transport (tests install a loopback). Returns the one it replaced.
std::unique_ptr<MidiTransport> setMidiTransport(std::unique_ptr<MidiTransport> transport);

std::unique_ptr<MidiTransport> makeRtMidiTransport();

} // namespace platform
