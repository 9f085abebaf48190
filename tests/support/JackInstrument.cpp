#include "support/JackInstrument.h"

#include <QMetaObject>
#include <QThread>

#include <rtmidi/RtMidi.h>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// RtMidi's JACK output drops a message that does not fit its 16 KB ring buffer.
const std::size_t kLargest = 16384 - sizeof(int);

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
        auto out = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Vorlan Synth Out");
        portError_.clear();
        out->setErrorCallback(&record, &portError_);
        out->openVirtualPort("MIDI 1");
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
    if (bytes.size() > kLargest) {
        ADD_FAILURE() << "the simulated instrument's " << bytes.size() << "-byte answer does not fit JACK MIDI";
        return;
    }
    out_->sendMessage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Answers come one by one, as from a device: the next leaves after JACK took this one.
    if (bytes.size() > 1024)
        QThread::msleep(12);
}

} // namespace testsupport
