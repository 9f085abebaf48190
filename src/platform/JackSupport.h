#pragma once
// What the RtMidi transport needs of the JACK library itself, beside RtMidi's JACK API:
// - a quiet check that a JACK server runs (RtMidi's own check prints to the terminal, and its
//   JACK objects are made all the same when no server runs);
// - the library's own messages routed into the log at debug level instead of the terminal;
// - a watch that learns when the server stops: RtMidi's JACK clients go on listing the ports of
//   a stopped server and take every send without a word, so the loss is seen nowhere else.
// Without the JACK library at build time these do nothing and the check always answers yes.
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
// JACK thread, once, with the reason; the owner hands it over to its own thread.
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

} // namespace platform::jack
