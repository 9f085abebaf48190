#include "platform/JackSupport.h"

#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <chrono>
#include <thread>
#include <mutex>

#ifdef VORLAN_HAVE_JACK
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <cstdint>
#endif

namespace platform::jack {

namespace {
// The library's own chatter ("cannot connect to server socket" at every look for ports while no
// server runs) is debug output, off unless asked for (QT_LOGGING_RULES="vorlan.midi.jack.debug=true").
Q_LOGGING_CATEGORY(lcJack, "vorlan.midi.jack", QtWarningMsg)
} // namespace

#ifdef VORLAN_HAVE_JACK

bool compiledIn() { return true; }

void quietLibraryMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        jack_set_error_function([](const char* m) { qCDebug(lcJack, "%s", m); });
        jack_set_info_function([](const char* m) { qCDebug(lcJack, "%s", m); });
    });
}

bool serverRunning(std::string* why)
{
    quietLibraryMessages();
    // No server answers at once; a server that is there but busy (starting, or another server
    // starting) may turn a client away for a moment, so it is asked a few times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        jack_status_t status{};
        jack_client_t* c = jack_client_open("Vorlan Editor Check", JackNoStartServer, &status);
        if (c) {
            jack_client_close(c);
            return true;
        }
        if (status & JackServerFailed) {
            if (why)
                *why = "no server running";
            return false;
        }
    }
    if (why)
        *why = "the server refused a client";
    return false;
}

struct ServerWatch::State {
    std::function<void(const std::string&)> onStopped;
    std::atomic<bool> told{false};
    mutable std::mutex mutex;
    std::string reason;
    jack_client_t* client = nullptr;
};

ServerWatch::ServerWatch(std::function<void(const std::string& why)> onStopped) : state_(std::make_unique<State>())
{
    quietLibraryMessages();
    state_->onStopped = std::move(onStopped);
    // A server busy with its own start (or another server's) may turn a client away for a
    // moment: a few tries.
    for (int attempt = 0; attempt < 5 && !state_->client; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        jack_status_t status{};
        state_->client = jack_client_open("Vorlan Editor Watch", JackNoStartServer, &status);
    }
    if (!state_->client)
        return;
    jack_on_info_shutdown(
        state_->client,
        [](jack_status_t, const char* reason, void* arg) {
            auto* s = static_cast<State*>(arg);
            if (s->told.exchange(true))
                return;
            // On libjack's thread nothing may escape: without the words, stopped() still says it.
            try {
                std::string why = "the JACK server stopped";
                if (reason && *reason)
                    why += std::string(" (") + reason + ")";
                {
                    std::lock_guard<std::mutex> lock(s->mutex);
                    s->reason = why;
                }
                if (s->onStopped)
                    s->onStopped(why);
            } catch (...) {
            }
        },
        state_.get());
    if (jack_activate(state_->client) != 0) {
        jack_client_close(state_->client);
        state_->client = nullptr;
    }
}

ServerWatch::~ServerWatch()
{
    // Closing joins the client's threads, so no call of onStopped outlives the watch.
    if (state_->client)
        jack_client_close(state_->client);
}

bool ServerWatch::watching() const { return state_->client != nullptr; }

bool ServerWatch::stopped() const { return state_->told.load(); }

std::string ServerWatch::reason() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->reason.empty() && state_->told.load() ? std::string("the JACK server stopped") : state_->reason;
}

// The ring holds messages as a 4-byte length and the bytes; it is written on the user-interface
// thread and read in the JACK period.
struct MidiOutput::State {
    jack_client_t* client = nullptr;
    jack_port_t* port = nullptr;
    jack_ringbuffer_t* ring = nullptr;
    // What an empty port buffer takes, learnt in the first period (0 before it).
    std::atomic<std::size_t> largest{0};
    std::atomic<bool> periodSeen{false};

    // One period: as many whole messages, in order, as the port buffer takes.
    static int process(jack_nframes_t frames, void* arg);
};

namespace {

const std::size_t kOutputRing = 256 * 1024;
const std::size_t kLengthBytes = sizeof(std::uint32_t);

// jack_connect changes the graph the server takes up at the start of a later period; a period
// that began before it (on a busy machine one whose clients run late) still carries nothing
// through the new connection, and what the other side sends into it is lost. Waits until the
// periods run with the connection to other (a few seconds at most, for a server too busy to
// run any), so that nothing sent after open() returns is lost that way.
void waitUntilConnected(jack_port_t* port, const std::string& other)
{
    for (int waited = 0; waited < 5000 && !jack_port_connected_to(port, other.c_str()); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

int MidiOutput::State::process(jack_nframes_t frames, void* arg)
{
    auto* s = static_cast<State*>(arg);
    void* buffer = jack_port_get_buffer(s->port, frames);
    jack_midi_clear_buffer(buffer);
    const std::size_t empty = jack_midi_max_event_size(buffer);
    s->largest.store(empty);
    s->periodSeen.store(true);
    for (;;) {
        std::uint32_t length = 0;
        if (jack_ringbuffer_peek(s->ring, reinterpret_cast<char*>(&length), kLengthBytes) != kLengthBytes)
            break;
        if (jack_ringbuffer_read_space(s->ring) < kLengthBytes + length)
            break; // the writer is still putting the bytes in
        if (length > empty) {
            // No period could take it (write() judged by a guess before the first period):
            // left out, so that it does not hold up those behind it.
            jack_ringbuffer_read_advance(s->ring, kLengthBytes + length);
            continue;
        }
        if (length > jack_midi_max_event_size(buffer))
            break; // the next period takes it
        jack_midi_data_t* data = jack_midi_event_reserve(buffer, 0, length);
        if (!data)
            break;
        jack_ringbuffer_read_advance(s->ring, kLengthBytes);
        jack_ringbuffer_read(s->ring, reinterpret_cast<char*>(data), length);
    }
    return 0;
}

MidiOutput::MidiOutput() : state_(std::make_unique<State>()) {}

MidiOutput::~MidiOutput() { close(); }

bool MidiOutput::open(const std::string& clientName, const std::string& portName, const std::string& destination,
                      std::string* why)
{
    close();
    quietLibraryMessages();
    auto fail = [&](const std::string& text) {
        if (why)
            *why = text;
        close();
        return false;
    };
    jack_status_t status{};
    state_->client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!state_->client)
        return fail("the JACK server refused a client");
    state_->ring = jack_ringbuffer_create(kOutputRing);
    if (!state_->ring)
        return fail("no memory for the JACK output buffer");
    state_->port = jack_port_register(state_->client, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!state_->port)
        return fail("JACK refused the output port");
    state_->largest.store(0);
    state_->periodSeen.store(false);
    if (jack_set_process_callback(state_->client, &State::process, state_.get()) != 0 ||
        jack_activate(state_->client) != 0)
        return fail("the JACK output client could not start");
    if (!destination.empty()) {
        int connected = jack_connect(state_->client, jack_port_name(state_->port), destination.c_str());
        if (connected != 0 && connected != EEXIST)
            return fail("JACK could not connect to " + destination);
        waitUntilConnected(state_->port, destination);
    }
    // The first period tells how long a message the port buffer takes. A server too busy to run
    // one within a second is judged by its port type's buffer size, less the buffer's own header.
    for (int waited = 0; waited < 1000 && !state_->periodSeen.load(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!state_->periodSeen.load()) {
        std::size_t typeSize = jack_port_type_get_buffer_size(state_->client, JACK_DEFAULT_MIDI_TYPE);
        state_->largest.store(typeSize > 1024 ? typeSize - 1024 : 0);
    }
    return true;
}

void MidiOutput::close()
{
    // Closing the client joins its period thread, so nothing reads the ring after that.
    if (state_->client)
        jack_client_close(state_->client);
    state_->client = nullptr;
    state_->port = nullptr;
    if (state_->ring)
        jack_ringbuffer_free(state_->ring);
    state_->ring = nullptr;
}

bool MidiOutput::isOpen() const { return state_->client != nullptr; }

bool MidiOutput::write(const std::string& bytes)
{
    if (!state_->ring || bytes.empty() || bytes.size() > largestMessage())
        return false;
    if (jack_ringbuffer_write_space(state_->ring) < kLengthBytes + bytes.size())
        return false;
    // The length goes first; the period takes the message only once all its bytes are in.
    const auto length = static_cast<std::uint32_t>(bytes.size());
    jack_ringbuffer_write(state_->ring, reinterpret_cast<const char*>(&length), kLengthBytes);
    jack_ringbuffer_write(state_->ring, bytes.data(), bytes.size());
    return true;
}

std::size_t MidiOutput::largestMessage() const
{
    if (!state_->ring)
        return 0;
    return std::min(state_->largest.load(), kOutputRing - 1 - kLengthBytes);
}

bool MidiOutput::drained() const { return !state_->ring || jack_ringbuffer_read_space(state_->ring) == 0; }

struct MidiInput::State {
    jack_client_t* client = nullptr;
    jack_port_t* port = nullptr;
    Handler handler;
    FailureHandler failed;
    // A SysEx that goes on in the next event (only the period's thread touches it).
    std::string sysex;
    bool inSysex = false;
    // The rest of a SysEx that was lost or cut by a status byte goes on in the next events: their
    // data bytes, up to and including the F7, are dropped; an F0 or another status byte ends the
    // dropping.
    bool dropping = false;
    // The longest SysEx joined, and the words of one lost as longer (made at the opening: the
    // period asks for no memory to say it).
    std::size_t largestSysex = 0;
    std::string tooLong;

    static int process(jack_nframes_t frames, void* arg);
    // One event of a period: a whole message to the handler, or part of a SysEx kept.
    void take(const jack_midi_event_t& event);
    // Whether later events may bring the rest of a SysEx that the event begins, goes on with or
    // ends unfinished (a real-time event is not asked).
    bool leavesRest(const jack_midi_event_t& event) const;
    // The event could not be taken in: what was kept of it goes, and so does the rest of the
    // SysEx (restToDrop); the owner hears why.
    void lose(const char* what, bool restToDrop) noexcept;
    // The owner hears why an event was lost.
    void told(const char* what) noexcept;
};

int MidiInput::State::process(jack_nframes_t frames, void* arg)
{
    auto* s = static_cast<State*>(arg);
    void* buffer = jack_port_get_buffer(s->port, frames);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event{};
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
            continue;
        // Nothing escapes to the period's thread: a message that cannot be taken in is lost, and
        // so is the rest of a SysEx it began or went on.
        // A real-time message lost between the pieces of a SysEx takes nothing of the SysEx.
        const bool realTime = static_cast<std::uint8_t>(event.buffer[0]) >= 0xF8;
        const bool rest = s->leavesRest(event);
        try {
            s->take(event);
        } catch (const std::exception& e) {
            realTime ? s->told(e.what()) : s->lose(e.what(), rest);
        } catch (...) {
            realTime ? s->told("an unknown failure") : s->lose("an unknown failure", rest);
        }
    }
    return 0;
}

namespace {
bool isSysexRest(std::uint8_t first) { return first < 0x80 || first == 0xF7; }
} // namespace

bool MidiInput::State::leavesRest(const jack_midi_event_t& event) const
{
    const auto first = static_cast<std::uint8_t>(event.buffer[0]);
    const auto last = static_cast<std::uint8_t>(event.buffer[event.size - 1]);
    if (first == 0xF0)
        return last != 0xF7;
    if (isSysexRest(first))
        return (inSysex || dropping) && last != 0xF7;
    return inSysex; // a status byte ends the SysEx kept: its rest may follow
}

void MidiInput::State::take(const jack_midi_event_t& event)
{
    const auto* bytes = reinterpret_cast<const char*>(event.buffer);
    const auto first = static_cast<std::uint8_t>(event.buffer[0]);
    const auto last = static_cast<std::uint8_t>(event.buffer[event.size - 1]);
    if (first >= 0xF8) {
        // Real time may come between the pieces of a SysEx and ends nothing. Clock and active
        // sensing are not the editor's.
        if (first != 0xF8 && first != 0xFE && handler)
            handler(std::string(bytes, event.size));
        return;
    }
    if (dropping) {
        if (isSysexRest(first)) {
            dropping = last != 0xF7;
            return;
        }
        dropping = false; // a new F0 or a status byte: what follows is a message of its own
    }
    if (first == 0xF0 || (inSysex && isSysexRest(first))) {
        if (first == 0xF0)
            sysex.clear();
        if (sysex.size() + event.size > largestSysex) {
            // Lost whole, said once: its rest up to its F7 is dropped without a word. What was
            // joined is let go of, not freed: the period frees no memory.
            sysex.clear();
            inSysex = false;
            dropping = last != 0xF7;
            told(tooLong.c_str());
            return;
        }
        sysex.append(bytes, event.size);
        inSysex = last != 0xF7;
        if (!inSysex && handler)
            handler(sysex);
        return;
    }
    // Any other status byte ends a SysEx still open: what was kept of it is no message, and the
    // data events that follow up to its F7 are its rest, no message of their own.
    dropping = inSysex;
    inSysex = false;
    if (first == 0xF1)
        return; // time code is not the editor's
    if (handler)
        handler(std::string(bytes, event.size));
}

void MidiInput::State::lose(const char* what, bool restToDrop) noexcept
{
    sysex.clear();
    inSysex = false;
    dropping = restToDrop;
    told(what);
}

void MidiInput::State::told(const char* what) noexcept
{
    if (failed)
        failed(what);
}

MidiInput::MidiInput() : state_(std::make_unique<State>()) {}

MidiInput::~MidiInput() { close(); }

bool MidiInput::open(const std::string& clientName, const std::string& portName, const std::string& source,
                     Handler onMessage, std::string* why, FailureHandler onFailure, std::size_t largestSysex)
{
    close();
    quietLibraryMessages();
    auto fail = [&](const std::string& text) {
        if (why)
            *why = text;
        close();
        return false;
    };
    jack_status_t status{};
    state_->client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!state_->client)
        return fail("the JACK server refused a client");
    state_->port = jack_port_register(state_->client, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!state_->port)
        return fail("JACK refused the input port");
    state_->handler = std::move(onMessage);
    state_->failed = std::move(onFailure);
    state_->sysex.clear();
    state_->inSysex = false;
    state_->dropping = false;
    state_->largestSysex = largestSysex;
    state_->tooLong = "a SysEx message longer than " + std::to_string(largestSysex) + " bytes";
    if (jack_set_process_callback(state_->client, &State::process, state_.get()) != 0 ||
        jack_activate(state_->client) != 0)
        return fail("the JACK input client could not start");
    if (!source.empty()) {
        int connected = jack_connect(state_->client, source.c_str(), jack_port_name(state_->port));
        if (connected != 0 && connected != EEXIST)
            return fail("JACK could not connect from " + source);
        waitUntilConnected(state_->port, source);
    }
    return true;
}

void MidiInput::close()
{
    if (state_->client) {
        // No period may run while the port is taken away: the client stops first (this waits
        // for a period that is running), then the port and the client go.
        jack_deactivate(state_->client);
        if (state_->port)
            jack_port_unregister(state_->client, state_->port);
        jack_client_close(state_->client);
    }
    state_->client = nullptr;
    state_->port = nullptr;
    state_->handler = nullptr;
    state_->failed = nullptr;
}

bool MidiInput::isOpen() const { return state_->client != nullptr; }

#else

bool compiledIn() { return false; }
void quietLibraryMessages() {}
bool serverRunning(std::string*) { return true; }

struct ServerWatch::State {};
ServerWatch::ServerWatch(std::function<void(const std::string&)>) : state_(std::make_unique<State>()) {}
ServerWatch::~ServerWatch() = default;
bool ServerWatch::watching() const { return false; }
bool ServerWatch::stopped() const { return false; }
std::string ServerWatch::reason() const { return {}; }

struct MidiOutput::State {};
MidiOutput::MidiOutput() : state_(std::make_unique<State>()) {}
MidiOutput::~MidiOutput() = default;
bool MidiOutput::open(const std::string&, const std::string&, const std::string&, std::string* why)
{
    if (why)
        *why = "this build has no JACK library";
    return false;
}
void MidiOutput::close() {}
bool MidiOutput::isOpen() const { return false; }
bool MidiOutput::write(const std::string&) { return false; }
std::size_t MidiOutput::largestMessage() const { return 0; }
bool MidiOutput::drained() const { return true; }

struct MidiInput::State {};
MidiInput::MidiInput() : state_(std::make_unique<State>()) {}
MidiInput::~MidiInput() = default;
bool MidiInput::open(const std::string&, const std::string&, const std::string&, Handler, std::string* why, FailureHandler,
                     std::size_t)
{
    if (why)
        *why = "this build has no JACK library";
    return false;
}
void MidiInput::close() {}
bool MidiInput::isOpen() const { return false; }

#endif

} // namespace platform::jack
