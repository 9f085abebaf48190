// The RtMidi back-end. It tries every MIDI system RtMidi was built with, in order, and uses the
// first that starts; the reasons of those that did not go into errorText() when none starts.
//
// RtMidi calls its input callback on its own thread (ALSA's reader, JACK's process thread); each
// message is posted to the user-interface thread before anything else sees it, and dropped there
// when its port has been closed or reopened meanwhile.
//
// Every RtMidi object gets an error callback: without one RtMidi prints its warnings to the
// terminal and throws on driver errors; with one, failures are recorded and checked after each
// call. Constructors still throw (ALSA without a sequencer) and are guarded.
//
// JACK needs more than RtMidi gives (see JackSupport.h): the server is checked quietly before
// RtMidi's JACK objects are made, a watch hears the server stop (RtMidi's clients would go on
// listing a stopped server's ports and take sends without a word), and the output is our own
// (jack::MidiOutput), not RtMidi's, which drops messages of a burst when a period comes late,
// and so is the input (jack::MidiInput), not RtMidi's, which may crash when it is closed.
// A message longer than a JACK period takes is refused. One that finds the output's buffer
// full waits, with those sent after it, in the transport's queue, which a timer empties into
// the buffer as the periods make room: send() never waits, and never drops what it took. Once
// the server has stopped, every call first closes the clients it left (libjack must not see them
// closed after a client of a new server was opened).
#include "platform/JackSupport.h"
#include "platform/MidiTransport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <sstream>

#ifdef __linux__
#include <unistd.h>
#endif

namespace platform {

namespace {

// RtMidi's own notes (each look for ports without a MIDI system makes some) are debug output,
// off unless asked for; what goes wrong for the editor is a warning.
Q_LOGGING_CATEGORY(lcRtMidi, "vorlan.midi.rtmidi", QtInfoMsg)

const char* const kClientName = "Vorlan Editor";
const unsigned kInputQueue = 4096;

// How often the queue of messages that found the JACK output's buffer full is tried again: a
// JACK period is some milliseconds.
const int kJackQueueMs = 2;

// Records what RtMidi reports about one of its objects. Warnings go to the debug log; anything
// worse marks the last call failed.
struct ErrorTrap {
    std::mutex mutex;
    bool failed = false;
    bool warned = false;
    std::string text;

    // Also called on RtMidi's reader thread: nothing escapes (no memory for the words leaves
    // the mark without them).
    static void callback(RtMidiError::Type type, const std::string& message, void* user)
    {
        auto* t = static_cast<ErrorTrap*>(user);
        std::lock_guard<std::mutex> lock(t->mutex);
        if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) {
            t->warned = true;
            try {
                qCDebug(lcRtMidi, "%s", message.c_str());
            } catch (...) {
            }
            return;
        }
        t->failed = true;
        try {
            t->text = message;
        } catch (...) {
            t->text.clear();
        }
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        failed = warned = false;
        text.clear();
    }
    bool ok()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return !failed;
    }
    std::string message()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return text;
    }
};

// An RtMidi object with the trap its error callback writes to (the trap outlives the object).
template <class T> struct Guarded {
    std::unique_ptr<ErrorTrap> trap;
    std::unique_ptr<T> port;

    explicit operator bool() const { return port != nullptr; }
    void reset()
    {
        port.reset();
        trap.reset();
    }
};

template <class T, class... Args> Guarded<T> makeGuarded(RtMidi::Api api, Args... args)
{
    Guarded<T> g;
    g.trap = std::make_unique<ErrorTrap>();
    g.port = std::make_unique<T>(api, kClientName, args...);
    g.port->setErrorCallback(&ErrorTrap::callback, g.trap.get());
    return g;
}

std::string displayName(RtMidi::Api api)
{
    switch (api) {
    case RtMidi::LINUX_ALSA: return "ALSA";
    case RtMidi::UNIX_JACK: return "JACK";
    case RtMidi::MACOSX_CORE: return "CoreMIDI";
    case RtMidi::WINDOWS_MM: return "Windows MIDI";
    default: return RtMidi::getApiDisplayName(api);
    }
}

std::vector<RtMidi::Api> compiledApis()
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    std::vector<RtMidi::Api> real;
    for (RtMidi::Api a : apis)
        if (a != RtMidi::RTMIDI_DUMMY)
            real.push_back(a);
    return real;
}

// The systems to try: those named (unknown names left out), else all compiled.
std::vector<RtMidi::Api> apisToTry(std::vector<std::string> names)
{
    if (names.empty()) {
        if (const char* env = std::getenv("VORLAN_MIDI_SYSTEM")) {
            std::stringstream ss(env);
            std::string item;
            while (std::getline(ss, item, ','))
                if (!item.empty())
                    names.push_back(item);
        }
    }
    std::vector<RtMidi::Api> all = compiledApis();
    std::vector<RtMidi::Api> chosen;
    for (const std::string& n : names) {
        RtMidi::Api a = RtMidi::getCompiledApiByName(n);
        if (a != RtMidi::UNSPECIFIED && a != RtMidi::RTMIDI_DUMMY &&
            std::find(chosen.begin(), chosen.end(), a) == chosen.end())
            chosen.push_back(a);
    }
    return chosen.empty() ? all : chosen;
}

class RtMidiTransport : public MidiTransport {
public:
    explicit RtMidiTransport(std::vector<RtMidi::Api> apis) : apis_(std::move(apis))
    {
        receiver_ = new QObject();
        if (QCoreApplication::instance())
            receiver_->moveToThread(QCoreApplication::instance()->thread());
        heldTimer_ = new QTimer(receiver_);
        heldTimer_->setInterval(kJackQueueMs);
        QObject::connect(heldTimer_, &QTimer::timeout, receiver_, [this] { sendHeld(); });
        start();
    }

    ~RtMidiTransport() override
    {
        shutDown();
        delete receiver_;
    }

    bool available() const override { return available_; }
    std::string errorText() const override { return error_; }
    std::string systemName() const override { return available_ ? displayName(api_) : std::string(); }

    bool retry() override
    {
        checkLost();
        if (available_)
            return true;
        if (sinceAttempt_.isValid() && sinceAttempt_.elapsed() < kRetryMs)
            return false;
        start();
        return available_;
    }

    std::vector<std::string> inputNames() override
    {
        checkLost();
        return names(probeIn_);
    }
    std::vector<std::string> outputNames() override
    {
        checkLost();
        return names(probeOut_);
    }

    bool openInput(MidiInputRole role, int index) override
    {
        checkLost();
        closeInput(role);
        if (!available_)
            return false;
        if (api_ == RtMidi::UNIX_JACK)
            return openJackInput(role, index);
        auto& slot = inputs_[static_cast<int>(role)];
        try {
            auto in = makeGuarded<RtMidiIn>(api_, kInputQueue);
            if (index < 0 || index >= static_cast<int>(in.port->getPortCount()))
                return false;
            ++slot.generation;
            auto ctx = std::make_unique<InputContext>(InputContext{this, role, slot.generation, receiver_});
            in.port->setCallback(&RtMidiTransport::onInput, ctx.get());
            in.port->ignoreTypes(false, true, true); // SysEx wanted; timing and active sensing not
            in.trap->clear();
            in.port->openPort(static_cast<unsigned>(index),
                              role == MidiInputRole::Instrument ? "Vorlan Editor In" : "Vorlan Editor Keyboard");
            if (!in.trap->ok()) {
                qCWarning(lcRtMidi, "%s", in.trap->message().c_str());
                return false;
            }
            slot.port = std::move(in);
            slot.context = std::move(ctx);
            return true;
        } catch (const std::exception& e) {
            qCWarning(lcRtMidi, "%s", e.what());
        } catch (...) {
        }
        slot.port.reset();
        slot.context.reset();
        return false;
    }

    void closeInput(MidiInputRole role) override
    {
        auto& slot = inputs_[static_cast<int>(role)];
        ++slot.generation; // what is still on its way from this port is dropped
        slot.jack.reset();
        if (slot.port) {
            try {
                slot.port.port->cancelCallback();
                slot.port.port->closePort();
            } catch (...) {
            }
        }
        // The object goes before its context: destroying it stops its reader thread, so no
        // callback can still be using the context.
        slot.port.reset();
        slot.context.reset();
    }

    bool openOutput(int index) override
    {
        checkLost();
        closeOutput();
        if (!available_)
            return false;
        if (api_ == RtMidi::UNIX_JACK)
            return openJackOutput(index);
        try {
            auto out = makeGuarded<RtMidiOut>(api_);
            if (index < 0 || index >= static_cast<int>(out.port->getPortCount()))
                return false;
            out.trap->clear();
            out.port->openPort(static_cast<unsigned>(index), "Vorlan Editor Out");
            if (!out.trap->ok()) {
                qCWarning(lcRtMidi, "%s", out.trap->message().c_str());
                return false;
            }
            output_ = std::move(out);
            return true;
        } catch (const std::exception& e) {
            qCWarning(lcRtMidi, "%s", e.what());
        } catch (...) {
        }
        output_.reset();
        return false;
    }

    void closeOutput() override
    {
        // What still waits for the closed port goes with it.
        held_.clear();
        heldTimer_->stop();
        jackOutput_.reset();
        if (output_) {
            try {
                output_.port->closePort();
            } catch (...) {
            }
        }
        output_.reset();
    }

    bool outputOpen() const override { return output_.port != nullptr || jackOutput_ != nullptr; }
    bool inputOpen(MidiInputRole role) const override
    {
        const auto& slot = inputs_[static_cast<int>(role)];
        return slot.port.port != nullptr || slot.jack != nullptr;
    }

    bool send(const std::string& bytes) override
    {
        checkLost();
        if (jackOutput_)
            return sendJack(bytes);
        if (!output_ || bytes.empty())
            return false;
        try {
            output_.trap->clear();
            output_.port->sendMessage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            return output_.trap->ok();
        } catch (...) {
            return false;
        }
    }

private:
    static constexpr qint64 kRetryMs = 500;

    // The JACK output: our own client with one port, connected to the chosen port by its name.
    bool openJackOutput(int index)
    {
        std::vector<std::string> destinations = names(probeOut_);
        if (index < 0 || index >= static_cast<int>(destinations.size()))
            return false;
        auto out = std::make_unique<jack::MidiOutput>();
        std::string why;
        if (!out->open(kClientName, "Vorlan Editor Out", destinations[std::size_t(index)], &why)) {
            qCWarning(lcRtMidi, "%s", why.c_str());
            return false;
        }
        jackOutput_ = std::move(out);
        return true;
    }

    // The JACK input: our own client with one port, connected from the chosen port by its name.
    // Each message is posted to the user-interface thread and dropped there when the port was
    // closed or opened again meanwhile.
    bool openJackInput(MidiInputRole role, int index)
    {
        std::vector<std::string> sources = names(probeIn_);
        if (index < 0 || index >= static_cast<int>(sources.size()))
            return false;
        auto& slot = inputs_[static_cast<int>(role)];
        const unsigned generation = ++slot.generation;
        QObject* receiver = receiver_;
        auto in = std::make_unique<jack::MidiInput>();
        std::string why;
        const char* port = role == MidiInputRole::Instrument ? "Vorlan Editor In" : "Vorlan Editor Keyboard";
        // On the JACK period's thread: nothing may escape to it (onMidiThread).
        auto onMessage = [this, role, generation, receiver](const std::string& bytes) {
            onMidiThread([&] {
                QMetaObject::invokeMethod(
                    receiver,
                    [this, role, generation, bytes] {
                        if (inputs_[static_cast<int>(role)].generation == generation)
                            deliver(role, bytes);
                    },
                    Qt::QueuedConnection);
            });
        };
        auto onFailure = [this](const char* what) { receiveFailed(what); };
        if (!in->open(kClientName, port, sources[std::size_t(index)], onMessage, &why, onFailure, largestSysex(role))) {
            qCWarning(lcRtMidi, "%s", why.c_str());
            return false;
        }
        slot.jack = std::move(in);
        return true;
    }

    // Sent behind those already waiting, so the order holds.
    bool sendJack(const std::string& bytes)
    {
        if (bytes.empty())
            return false;
        if (bytes.size() > jackOutput_->largestMessage()) {
            qCWarning(lcRtMidi, "A %zu-byte message is longer than JACK MIDI output takes (%zu bytes); not sent",
                      bytes.size(), jackOutput_->largestMessage());
            return false;
        }
        if (held_.empty() && jackOutput_->write(bytes))
            return true;
        held_.push_back(bytes);
        if (!heldTimer_->isActive())
            heldTimer_->start();
        return true;
    }

    void sendHeld()
    {
        checkLost();
        while (jackOutput_ && !held_.empty() && jackOutput_->write(held_.front()))
            held_.pop_front();
        if (held_.empty() || !jackOutput_)
            heldTimer_->stop();
    }

    struct InputContext {
        RtMidiTransport* owner;
        MidiInputRole role;
        unsigned generation;
        QObject* receiver;
    };

    struct InputSlot {
        std::unique_ptr<jack::MidiInput> jack; // on JACK, in place of RtMidi's input
        Guarded<RtMidiIn> port;
        std::unique_ptr<InputContext> context;
        unsigned generation = 0;
    };

    // Tries the systems in order; the first that starts is used.
    void start()
    {
        sinceAttempt_.start();
        ++startGeneration_;
        std::vector<std::string> reasons;
        for (RtMidi::Api api : apis_) {
            std::string why;
            if (tryStart(api, &why)) {
                api_ = api;
                available_ = true;
                error_.clear();
                return;
            }
            reasons.push_back(displayName(api) + ": " + why);
        }
        available_ = false;
        error_ = "no MIDI system";
        for (std::size_t i = 0; i < reasons.size(); ++i)
            error_ += (i == 0 ? " (" : "; ") + reasons[i];
        if (!reasons.empty())
            error_ += ")";
    }

    bool tryStart(RtMidi::Api api, std::string* why)
    {
#ifdef __linux__
        // Without the sequencer device RtMidi's ALSA objects throw after the ALSA library has
        // printed its own complaint; a missing device is told here without either.
        if (api == RtMidi::LINUX_ALSA && ::access("/dev/snd/seq", R_OK | W_OK) != 0) {
            *why = "no sequencer device";
            return false;
        }
#endif
        if (api == RtMidi::UNIX_JACK && jack::compiledIn() && !jack::serverRunning(why))
            return false;
        try {
            auto in = makeGuarded<RtMidiIn>(api, kInputQueue);
            auto out = makeGuarded<RtMidiOut>(api);
            if (api == RtMidi::UNIX_JACK && !joined(in, out)) {
                *why = "no server running";
                return false;
            }
            probeIn_ = std::move(in);
            probeOut_ = std::move(out);
        } catch (const std::exception& e) {
            *why = e.what();
            return false;
        } catch (...) {
            *why = "it could not be opened";
            return false;
        }
        if (api == RtMidi::UNIX_JACK)
            startJackWatch();
        return true;
    }

    // RtMidi makes its JACK objects without a server and only warns; asking for the ports
    // again makes it try to join again and brings that warning to the trap. A server busy
    // starting may turn a client away for a moment, so it is asked a few times.
    static bool joined(Guarded<RtMidiIn>& in, Guarded<RtMidiOut>& out)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (attempt > 0)
                QThread::msleep(20);
            in.trap->clear();
            out.trap->clear();
            in.port->getPortCount();
            out.port->getPortCount();
            if (!in.trap->warned && !out.trap->warned)
                return true;
        }
        return false;
    }

    void startJackWatch()
    {
        unsigned generation = startGeneration_;
        QObject* receiver = receiver_;
        // On a JACK thread (the watch lets nothing escape to it; a news that could not be posted
        // is found by checkLost at the next call).
        watch_ = std::make_unique<jack::ServerWatch>([this, receiver, generation](const std::string& why) {
            QMetaObject::invokeMethod(
                receiver, [this, generation, why] {
                    if (generation == startGeneration_ && available_)
                        onSystemLost(why);
                },
                Qt::QueuedConnection);
        });
    }

    // The server stopped and the news has not come through the event queue yet: act on it now.
    void checkLost()
    {
        if (available_ && watch_ && watch_->stopped())
            onSystemLost(watch_->reason());
    }

    void onSystemLost(const std::string& why)
    {
        std::string system = displayName(api_);
        shutDown();
        available_ = false;
        error_ = why;
        sinceAttempt_.start();
        qCWarning(lcRtMidi, "%s MIDI is gone: %s", system.c_str(), why.c_str());
        reportLost(why);
    }

    // Closes every port and client; the watch first, so that it tells nothing more.
    void shutDown()
    {
        watch_.reset();
        closeInput(MidiInputRole::Instrument);
        closeInput(MidiInputRole::Keyboard);
        closeOutput();
        probeIn_.reset();
        probeOut_.reset();
    }

    // On RtMidi's reader thread: nothing may escape to it (onMidiThread).
    static void onInput(double, std::vector<unsigned char>* message, void* userData)
    {
        auto* ctx = static_cast<InputContext*>(userData);
        if (!message || message->empty() || !ctx->receiver)
            return;
        RtMidiTransport* owner = ctx->owner;
        owner->onMidiThread([&] {
            std::string bytes(message->begin(), message->end());
            MidiInputRole role = ctx->role;
            unsigned generation = ctx->generation;
            QMetaObject::invokeMethod(
                ctx->receiver,
                [owner, role, generation, bytes] {
                    if (owner->inputs_[static_cast<int>(role)].generation == generation)
                        owner->deliver(role, bytes);
                },
                Qt::QueuedConnection);
        });
    }

    template <class T> static std::vector<std::string> names(Guarded<T>& probe)
    {
        std::vector<std::string> out;
        if (!probe)
            return out;
        try {
            unsigned n = probe.port->getPortCount();
            for (unsigned i = 0; i < n; ++i)
                out.push_back(probe.port->getPortName(i));
        } catch (...) {
            out.clear();
        }
        return out;
    }

    std::vector<RtMidi::Api> apis_;
    RtMidi::Api api_ = RtMidi::UNSPECIFIED;
    Guarded<RtMidiIn> probeIn_;
    Guarded<RtMidiOut> probeOut_;
    Guarded<RtMidiOut> output_;
    std::unique_ptr<jack::MidiOutput> jackOutput_;
    std::deque<std::string> held_; // messages waiting for room in the JACK output's buffer
    QTimer* heldTimer_ = nullptr;  // a child of receiver_
    InputSlot inputs_[2];
    std::unique_ptr<jack::ServerWatch> watch_;
    QObject* receiver_ = nullptr;
    QElapsedTimer sinceAttempt_;
    unsigned startGeneration_ = 0;
    bool available_ = false;
    std::string error_;
};

} // namespace

std::unique_ptr<MidiTransport> makeRtMidiTransport(const std::vector<std::string>& systems)
{
    return std::make_unique<RtMidiTransport>(apisToTry(systems));
}

std::vector<std::string> compiledMidiSystems()
{
    std::vector<std::string> out;
    for (RtMidi::Api a : compiledApis())
        out.push_back(RtMidi::getApiName(a));
    return out;
}

} // namespace platform
