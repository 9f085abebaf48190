#include "platform/JackSupport.h"

#include <QLoggingCategory>

#include <atomic>
#include <chrono>
#include <thread>
#include <mutex>

#ifdef VORLAN_HAVE_JACK
#include <jack/jack.h>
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
            std::string why = "the JACK server stopped";
            if (reason && *reason)
                why += std::string(" (") + reason + ")";
            {
                std::lock_guard<std::mutex> lock(s->mutex);
                s->reason = why;
            }
            if (s->onStopped)
                s->onStopped(why);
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
    return state_->reason;
}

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

#endif

} // namespace platform::jack
