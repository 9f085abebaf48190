#pragma once
// An in-process MIDI transport: what the editor sends goes to a peer function (a simulated
// instrument), and the peer's answers come back as input on the next turn of the event loop,
// as they would from a real port. It lists one input and one output port.
#include "platform/MidiTransport.h"

#include <QObject>

#include <deque>
#include <memory>

namespace platform {

class LoopbackTransport : public MidiTransport {
public:
    using Peer = std::function<void(const std::string& bytes)>;

    explicit LoopbackTransport(std::string portName = "Loopback Instrument");

    // The far end: gets every message the editor sends.
    void setPeer(Peer peer) { peer_ = std::move(peer); }
    // The far end answers: the message arrives on the editor's input on the next turn of the
    // event loop (or at once when synchronous delivery is on).
    void reply(const std::string& bytes, MidiInputRole role = MidiInputRole::Instrument);
    // Synchronous delivery hands an answer over inside the send that asked for it, which no real
    // port does: the editor starts waiting for an answer once the send has returned, so a wait
    // armed after its answer runs out with the answer long taken. Only for runs that measure,
    // never for tests of what the editor does; those deliver with flush() or the event loop.
    void setSynchronous(bool on) { synchronous_ = on; }
    // Delivers every queued answer now; returns how many were delivered.
    int flush();
    std::size_t pending() const { return queue_.size(); }
    // Everything the editor sent, in order.
    const std::vector<std::string>& sent() const { return sent_; }
    void clearSent() { sent_.clear(); }
    // Makes the next sends fail, as a port that vanished would.
    void setFailSends(bool fail) { failSends_ = fail; }

    bool available() const override { return true; }
    std::string errorText() const override { return {}; }
    std::string systemName() const override { return "Loopback"; }
    std::vector<std::string> inputNames() override { return {portName_}; }
    std::vector<std::string> outputNames() override { return {portName_}; }
    bool openInput(MidiInputRole role, int index) override;
    void closeInput(MidiInputRole role) override { inputOpen_[static_cast<int>(role)] = false; }
    bool openOutput(int index) override;
    void closeOutput() override { outputOpen_ = false; }
    bool outputOpen() const override { return outputOpen_; }
    bool inputOpen(MidiInputRole role) const override { return inputOpen_[static_cast<int>(role)]; }
    bool send(const std::string& bytes) override;

private:
    void scheduleFlush();

    std::unique_ptr<QObject> context_ = std::make_unique<QObject>(); // ends pending flushes with us
    std::string portName_;
    Peer peer_;
    std::vector<std::string> sent_;
    std::deque<std::pair<MidiInputRole, std::string>> queue_;
    bool synchronous_ = false;
    bool flushScheduled_ = false;
    bool failSends_ = false;
    bool outputOpen_ = false;
    bool inputOpen_[2] = {false, false};
};

} // namespace platform
