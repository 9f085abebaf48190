#include "support/JackInstrument.h"

#include "midi/SysExAssembly.h"
#include "platform/JackSupport.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// How long an answer may wait for room in the output's buffer before the test is failed: only a
// limit against a hang.
const qint64 kRoomLimitMs = 60000;

} // namespace

JackInstrument::JackInstrument()
    : receiver_(std::make_unique<QObject>()), sim_([this](const std::string& bytes) { sendOut(bytes); })
{
    plug();
}

bool JackInstrument::plug()
{
    // A server busy with another server's start may turn a client away for a moment.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0)
            QThread::msleep(20);
        if (plugOnce())
            return true;
    }
    return false;
}

JackInstrument::~JackInstrument()
{
    // The JACK clients go first: closing them stops their threads, so nothing is posted to the
    // receiver after it is gone.
    unplug();
}

bool JackInstrument::plugOnce()
{
    unplug();
    failure_.clear();
    try {
        // The editor's own JACK output, which loses nothing of a burst (RtMidi's may).
        auto out = std::make_unique<platform::jack::MidiOutput>();
        std::string why;
        if (!out->open("Vorlan Synth Out", "MIDI 1", "", &why)) {
            failure_ = "the instrument's JACK output did not open: " + why;
            return false;
        }
        // Its input is a port of its own the editor connects to. Each message reaches the
        // simulated instrument on the test's thread.
        auto in = std::make_unique<platform::jack::MidiInput>();
        QObject* receiver = receiver_.get();
        SimulatedInstrument* sim = &sim_;
        auto take = [receiver, sim](const std::string& bytes) {
            QMetaObject::invokeMethod(receiver, [sim, bytes] { sim->take(bytes); }, Qt::QueuedConnection);
        };
        if (!in->open("Vorlan Synth In", "MIDI 1", "", take, &why, {}, SysExAssembly::kMaxMessageSize)) {
            failure_ = "the instrument's JACK input did not open: " + why;
            return false;
        }
        out_ = std::move(out);
        in_ = std::move(in);
        return true;
    } catch (const std::exception& e) {
        failure_ = std::string("the instrument's JACK ports could not be made: ") + e.what();
    }
    return false;
}

void JackInstrument::unplug()
{
    in_.reset();
    out_.reset();
}

void JackInstrument::sendOut(const std::string& bytes)
{
    if (!out_)
        return; // unplugged: the answer goes nowhere
    if (bytes.size() > out_->largestMessage()) {
        ADD_FAILURE() << "the simulated instrument's " << bytes.size() << "-byte answer does not fit JACK MIDI";
        return;
    }
    // A long run of answers fills the output's buffer faster than the periods empty it: each
    // waits for its room, as a device's firmware waits for its MIDI output.
    QElapsedTimer waited;
    waited.start();
    while (!out_->write(bytes)) {
        if (waited.elapsed() > kRoomLimitMs) {
            ADD_FAILURE() << "the JACK output took nothing for " << kRoomLimitMs / 1000 << " s";
            return;
        }
        QThread::msleep(1);
    }
}

} // namespace testsupport
