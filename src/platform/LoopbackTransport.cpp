/*
 * Messages sent are recorded and passed straight to the peer, whose answers join one queue. That
 * queue empties through flush(), called directly, by synchronous replies, or by a zero-delay
 * timer. Ports must be opened first, or messages are refused or lost.
 */
#include "platform/LoopbackTransport.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

LoopbackTransport::LoopbackTransport(std::string portName) : portName_(std::move(portName)) {}

bool LoopbackTransport::openInput(MidiInputRole role, int index)
{
    if (index != 0)
        return false;
    inputOpen_[static_cast<int>(role)] = true;
    return true;
}

bool LoopbackTransport::openOutput(int index)
{
    if (index != 0)
        return false;
    outputOpen_ = true;
    return true;
}

bool LoopbackTransport::send(const std::string& bytes)
{
    if (!outputOpen_ || failSends_ || bytes.empty())
        return false;
    sent_.push_back(bytes);
    if (peer_)
        peer_(bytes);
    return true;
}

void LoopbackTransport::reply(const std::string& bytes, MidiInputRole role)
{
    if (!inputOpen_[static_cast<int>(role)])
        return; // nothing listens: the message is lost, as on a closed port
    queue_.emplace_back(role, bytes);
    if (synchronous_)
        flush();
    else
        scheduleFlush();
}

void LoopbackTransport::scheduleFlush()
{
    // One pending timer serves any number of replies; without an application object, answers stay
    // queued until flush() is called.
    if (flushScheduled_ || !QCoreApplication::instance())
        return;
    flushScheduled_ = true;
    QTimer::singleShot(0, context_.get(), [this] {
        flushScheduled_ = false;
        flush();
    });
}

int LoopbackTransport::flush()
{
    int n = 0;
    // One message per step: a handler may send, and the peer may queue more answers.
    while (!queue_.empty()) {
        // Copied and popped before delivery, so a handler that re-enters flush() cannot deliver
        // the same message twice.
        auto [role, bytes] = queue_.front();
        queue_.pop_front();
        deliver(role, bytes);
        ++n;
    }
    return n;
}

} // namespace platform

