#include "support/JackInstrument.h"

#include "platform/JackSupport.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include <rtmidi/RtMidi.h>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// How long an answer may wait for room in the output's buffer before the test is failed: only a
// limit against a hang.
const qint64 kRoomLimitMs = 60000;

// Records a failure of the port calls (warnings are left out).
void record(RtMidiError::Type type, const std::string& text, void* user)
{
    if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
        *static_cast<std::string*>(user) = text;
}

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
        portError_.clear();
        auto in = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "Vorlan Synth In", 4096);
        in->setErrorCallback(&record, &portError_);
        context_ = {receiver_.get(), &sim_};
        in->setCallback(
            [](double, std::vector<unsigned char>* m, void* user) {
                auto* c = static_cast<InputContext*>(user);
                if (!m || m->empty())
                    return;
                std::string bytes(m->begin(), m->end());
                SimulatedInstrument* sim = c->sim;
                QMetaObject::invokeMethod(c->receiver, [sim, bytes] { sim->take(bytes); }, Qt::QueuedConnection);
            },
            &context_);
        in->ignoreTypes(false, true, true);
        in->openVirtualPort("MIDI 1");
        if (!portError_.empty()) {
            failure_ = "the instrument's JACK ports did not open: " + portError_;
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
