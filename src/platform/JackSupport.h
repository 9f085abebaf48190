#pragma once
// What the RtMidi transport needs of the JACK library itself, beside RtMidi's JACK API:
// - a quiet check that a JACK server runs (RtMidi's own check prints to the terminal, and its
//   JACK objects are made all the same when no server runs);
// - the library's own messages routed into the log at debug level instead of the terminal;
// - a watch that learns when the server stops: RtMidi's JACK clients go on listing the ports of
//   a stopped server and take every send without a word, so the loss is seen nowhere else;
// - a MIDI output of our own, in place of RtMidi's, that never drops a message (MidiOutput);
// - a MIDI input of our own, in place of RtMidi's, that closes safely (MidiInput).
// Without the JACK library at build time these do nothing and the check always answers yes.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform::jack {

// True when this build links the JACK library.
bool compiledIn();

// Routes libjack's messages to the debug log (once per process).
void quietLibraryMessages();

// True when a JACK server answers; otherwise false and *why says so plainly.
bool serverRunning(std::string* why);

// A JACK client without ports whose only job is to hear the server stop. onStopped runs on a
// JACK thread, once, with the reason; the owner hands it over to its own thread. A failure there
// (no memory for the reason, for the owner's hand-over) escapes no further: stopped() says it.
//
// libjack crashes when a client of a stopped server is closed after a client of another server
// was opened in the same process: every client of a stopped server must be closed as soon as the
// stop is known, before any new client is opened. stopped() lets the owner check before it opens
// one.
class ServerWatch {
public:
    explicit ServerWatch(std::function<void(const std::string& why)> onStopped);
    ~ServerWatch();
    ServerWatch(const ServerWatch&) = delete;
    ServerWatch& operator=(const ServerWatch&) = delete;

    // False when the watch could not join the server.
    bool watching() const;
    // True once the server has stopped; reason() says how.
    bool stopped() const;
    std::string reason() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A JACK MIDI output port, connected to one port of another client.
//
// RtMidi's JACK output moves, in each JACK period, every message waiting in its ring buffer into
// the period's port buffer (32 KB on jackd2) and drops what does not fit, without a word. Its
// sender waits for room in the ring and refills it while the period is still reading; on a busy
// machine a late period so reads more than its port buffer holds, and a burst of long SysEx loses
// messages that were reported sent. This output moves only what fits in the period's port
// buffer and leaves the rest, in order, for the next period; write() takes a message only when
// the ring has room for all of it and otherwise refuses it whole, so the caller holds it and
// tries again. No message that write() took is dropped while the port stays open.
class MidiOutput {
public:
    MidiOutput();
    ~MidiOutput();
    MidiOutput(const MidiOutput&) = delete;
    MidiOutput& operator=(const MidiOutput&) = delete;

    // Opens a client named clientName with one output port portName, connected to destination
    // (the full name of another client's port, "client:port"; none when empty), and waits until
    // the periods run with the connection (a few seconds at most), so that a message written at
    // once is not lost, and for its first period (a second at most); false, with *why, when it
    // cannot.
    bool open(const std::string& clientName, const std::string& portName, const std::string& destination,
              std::string* why);
    // Closes the port and its client; what waits in the ring is dropped with them.
    void close();
    bool isOpen() const;

    // Puts one whole message into the ring; false, with nothing written, when the ring has no
    // room for it now (or no port is open).
    bool write(const std::string& bytes);
    // The longest message a period's port buffer takes; a longer one can never go out.
    std::size_t largestMessage() const;
    // True when every message written has gone out into a period.
    bool drained() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A JACK MIDI input port, connected from one port of another client (or from none: a port
// others connect to). Each whole message goes to the handler on the JACK period's thread (a SysEx
// that comes in several events is joined first; clock, time code and active sensing are left
// out); the owner hands it over to its own thread. A message that could not be taken in (no
// memory to join it, or a SysEx that grows longer than the limit the input is given) is lost,
// with the rest of a SysEx it began or went on (its data up to its F7, until an F0 or another
// status byte), and the failure handler hears why on that thread, once for the message;
// nothing escapes to the JACK thread. Real-time messages between the pieces of a SysEx end
// nothing, even one lost; any other status byte ends a SysEx still open, and what was kept of it
// is dropped with the data events that follow up to its F7.
//
// RtMidi's JACK input unregisters its port while its client still runs periods, and a period
// that runs meanwhile reads the port being taken away, which now and then crashes inside the
// JACK library. This input deactivates its client first, so no period runs while the port and
// the client go.
class MidiInput {
public:
    using Handler = std::function<void(const std::string& bytes)>;
    using FailureHandler = std::function<void(const char* what)>;
    MidiInput();
    ~MidiInput();
    MidiInput(const MidiInput&) = delete;
    MidiInput& operator=(const MidiInput&) = delete;

    // Opens a client named clientName with one input port portName, connected from source (the
    // full name of another client's port; none when empty), and waits until the periods run with
    // the connection (a few seconds at most), so that what source sends once it returns arrives;
    // false, with *why, when it cannot. A SysEx longer than largestSysex bytes, F0 and F7
    // counted, is lost.
    bool open(const std::string& clientName, const std::string& portName, const std::string& source,
              Handler onMessage, std::string* why, FailureHandler onFailure, std::size_t largestSysex);
    // Stops the periods, then closes the port and its client; no handler call outlives it.
    void close();
    bool isOpen() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform::jack
