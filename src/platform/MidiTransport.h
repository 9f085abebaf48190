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
#include <atomic>
#include <cstddef>
#include <exception>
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

    // The longest SysEx message an input of the role opened after this joins from the pieces its
    // MIDI system delivers (where the transport joins them itself: JACK); a longer one is lost
    // with its rest up to its F7, and said once as a failed receive. The editor gives each role
    // the limit of its own SysEx assembly (the control keyboard's is shorter than the
    // instrument's); until then, kLargestSysex.
    static constexpr std::size_t kLargestSysex = std::size_t(1) << 22;
    void setLargestSysex(MidiInputRole role, std::size_t bytes) { largestSysex_[roleIndex(role)] = bytes; }
    std::size_t largestSysex(MidiInputRole role) const { return largestSysex_[roleIndex(role)]; }

    // Told, on the user-interface thread, when the MIDI system in use goes away while the
    // editor runs (its server stopped). The transport has then closed its ports and reports
    // itself unavailable until retry() finds a system again.
    using LostHandler = std::function<void(const std::string& why)>;
    void setLostHandler(LostHandler handler) { lostHandler_ = std::move(handler); }

    // The text of the notice a failed receive gives.
    static std::string receiveFailedText(const std::string& what);

protected:
    // Back-ends call these on the user-interface thread.
    void deliver(MidiInputRole role, const std::string& bytes);
    void reportLost(const std::string& why);

    // For a MIDI system's own threads (RtMidi's input callback, a JACK period), where no event
    // guard runs and a failure that escaped would end the editor by std::terminate: runs work and
    // lets nothing escape. A failure (memory that could not be had for the message, any other)
    // loses the message being received, and is a failed receive said once (receiveFailed).
    template <class Work>
    void onMidiThread(Work&& work) noexcept
    {
        try {
            work();
        } catch (const std::exception& e) {
            receiveFailed(e.what());
        } catch (...) {
            receiveFailed("an unknown failure");
        }
    }
    // A message was lost on a MIDI system's thread: the notice says so on the user-interface
    // thread, the first time only (later ones go to the log once their news is read). Safe on any
    // thread; it asks for no memory before it hands the news over, and what could not be handed
    // over is said with the next message delivered.
    void receiveFailed(const char* what) noexcept;

private:
    void sayReceiveFailure();

    InputHandler handler_;
    static std::size_t roleIndex(MidiInputRole role) { return role == MidiInputRole::Keyboard ? 1 : 0; }
    std::size_t largestSysex_[2] = {kLargestSysex, kLargestSysex};
    // Held input of a transport that was replaced meanwhile is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    LostHandler lostHandler_;
    // A failed receive on a MIDI thread: taken by the first failure until its news is read
    // (claimed), its words there (ready once written), and whether the notice has said one.
    std::atomic<bool> failureClaimed_{false}, failureReady_{false};
    char failureWhat_[160] = {};
    bool failureSaid_ = false;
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
