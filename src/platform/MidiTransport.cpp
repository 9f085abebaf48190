#include "platform/MidiTransport.h"

#include "platform/ApplicationEnd.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include <cstring>

namespace platform {

namespace {
std::unique_ptr<MidiTransport> g_transport;

// The transport in use, with its receiver and timers, goes with the application (ApplicationEnd.h).
void releasedAtApplicationEnd()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    atApplicationEnd([] { g_transport.reset(); });
}
} // namespace

void MidiTransport::deliver(MidiInputRole role, const std::string& bytes)
{
    if (failureReady_.load(std::memory_order_acquire))
        sayReceiveFailure(); // its own news could not be handed over
    if (!handler_)
        return;
    // Input that arrives while a long loop yields would run the receive code in the middle of
    // the loop: it waits for the loop's end, behind anything that waits already.
    if (mustHold()) {
        std::weak_ptr<int> alive = alive_;
        holdUntilLongLoopEnds([this, alive, role, bytes] {
            if (!alive.expired() && handler_) {
                ModalBoxesHeld held;
                handler_(role, bytes);
            }
        });
        return;
    }
    // No modal box opens while input is handled: its event loop would take the next message
    // and open the next box inside the first (Notice.h).
    ModalBoxesHeld held;
    guardEvent("MIDI input", [&] { handler_(role, bytes); });
}

void MidiTransport::reportLost(const std::string& why)
{
    if (!lostHandler_)
        return;
    guardEvent("MIDI system lost", [&] { lostHandler_(why); });
}

std::string MidiTransport::receiveFailedText(const std::string& what)
{
    return "A MIDI message could not be received (" + what + ") and is lost; the editor goes on.";
}

void MidiTransport::receiveFailed(const char* what) noexcept
{
    if (failureClaimed_.exchange(true, std::memory_order_acq_rel))
        return; // the news of an earlier one is on its way
    std::strncpy(failureWhat_, what ? what : "", sizeof failureWhat_ - 1);
    failureWhat_[sizeof failureWhat_ - 1] = '\0';
    failureReady_.store(true, std::memory_order_release);
    try {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [this, alive = std::weak_ptr<int>(alive_)] {
                    if (!alive.expired())
                        sayReceiveFailure();
                },
                Qt::QueuedConnection);
    } catch (...) {
        // No memory even for the news: the next message delivered brings it.
    }
}

void MidiTransport::sayReceiveFailure()
{
    if (!failureReady_.exchange(false, std::memory_order_acquire))
        return;
    const std::string what(failureWhat_);
    failureClaimed_.store(false, std::memory_order_release);
    qWarning("MIDI input: a message was lost: %s", what.c_str());
    if (failureSaid_)
        return;
    failureSaid_ = true;
    guardEvent("MIDI input", [&] { notice(receiveFailedText(what)); });
}

MidiTransport& midiTransport()
{
    if (!g_transport) {
        g_transport = makeRtMidiTransport();
        releasedAtApplicationEnd();
    }
    return *g_transport;
}

std::unique_ptr<MidiTransport> setMidiTransport(std::unique_ptr<MidiTransport> transport)
{
    std::swap(g_transport, transport);
    releasedAtApplicationEnd();
    return transport;
}

} // namespace platform
