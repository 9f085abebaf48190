#pragma once
// The MIDI port layer under the editor's MIDI code: lists the system's ports, opens the
// instrument's input and output and the control keyboard's input, sends bytes and delivers what
// arrives. Every received message is handed over on the user-interface thread, one complete
// message per call (SysEx joined from F0 to F7), so the code above runs single-threaded.
// Input that arrives while a long loop yields waits until the loop has ended (platform::LongLoop).
//
// Two back-ends: RtMidi (every MIDI system it was built with: ALSA sequencer and JACK on Linux,
// CoreMIDI, Windows MIDI) for the real instrument, and an in-process loopback for tests and for
// trying the editor without an instrument.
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
    // The MIDI system in use, as a musician knows it ("ALSA", "JACK", "CoreMIDI"); empty when
    // there is none.
    virtual std::string systemName() const { return {}; }
    // Tries again to open a MIDI system while none is available (a JACK server started after
    // the editor); true when one is available now. Cheap enough for a periodic poll.
    virtual bool retry() { return available(); }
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

    // Told, on the user-interface thread, when the MIDI system in use goes away while the
    // editor runs (its server stopped). The transport has then closed its ports and reports
    // itself unavailable until retry() finds a system again.
    using LostHandler = std::function<void(const std::string& why)>;
    void setLostHandler(LostHandler handler) { lostHandler_ = std::move(handler); }

protected:
    // Back-ends call these on the user-interface thread.
    void deliver(MidiInputRole role, const std::string& bytes);
    void reportLost(const std::string& why);

private:
    InputHandler handler_;
    // Held input of a transport that was replaced meanwhile is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    LostHandler lostHandler_;
};

// The transport in use; an RtMidi one is made on first use.
MidiTransport& midiTransport();
// Replaces the transport (tests install a loopback). Returns the one it replaced.
std::unique_ptr<MidiTransport> setMidiTransport(std::unique_ptr<MidiTransport> transport);

// The RtMidi transport. It tries the given MIDI systems in order (RtMidi's API names: "alsa",
// "jack", "core", "winmm"), by default every one RtMidi was built with, or those named in the
// environment variable VORLAN_MIDI_SYSTEM (comma-separated), and uses the first that starts.
std::unique_ptr<MidiTransport> makeRtMidiTransport(const std::vector<std::string>& systems = {});
// The API names of the MIDI systems this RtMidi was built with, in RtMidi's order.
std::vector<std::string> compiledMidiSystems();

} // namespace platform
