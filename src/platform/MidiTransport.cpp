#include "platform/MidiTransport.h"

#include "platform/ApplicationEnd.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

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
