// The RtMidi back-end. RtMidi calls its input callback on its own thread; each message is
// posted to the user-interface thread before anything else sees it. Every RtMidi call is
// guarded: on a machine without a MIDI system the constructors throw, and the transport then
// reports itself unavailable with no ports.
#include "platform/MidiTransport.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QObject>

#include <rtmidi/RtMidi.h>

#include <atomic>
#include <memory>

namespace platform {

namespace {

class RtMidiTransport;

struct InputContext {
    RtMidiTransport* owner;
    MidiInputRole role;
    QPointer<QObject> receiver;
};

class RtMidiTransport : public MidiTransport {
public:
    RtMidiTransport()
    {
        try {
            probeIn_ = std::make_unique<RtMidiIn>(RtMidi::UNSPECIFIED, "Vorlan Editor");
            probeOut_ = std::make_unique<RtMidiOut>(RtMidi::UNSPECIFIED, "Vorlan Editor");
            available_ = true;
        } catch (const std::exception& e) {
            error_ = e.what();
        } catch (...) {
            error_ = "the MIDI system could not be opened";
        }
        if (available_ && probeIn_->getCurrentApi() == RtMidi::RTMIDI_DUMMY) {
            available_ = false;
            error_ = "no MIDI system on this machine";
        }
        receiver_ = new QObject();
        if (QCoreApplication::instance())
            receiver_->moveToThread(QCoreApplication::instance()->thread());
    }

    ~RtMidiTransport() override
    {
        closeInput(MidiInputRole::Instrument);
        closeInput(MidiInputRole::Keyboard);
        closeOutput();
        delete receiver_;
    }

    bool available() const override { return available_; }
    std::string errorText() const override { return error_; }

    std::vector<std::string> inputNames() override { return names(probeIn_.get()); }
    std::vector<std::string> outputNames() override { return names(probeOut_.get()); }

    bool openInput(MidiInputRole role, int index) override
    {
        closeInput(role);
        if (!available_)
            return false;
        auto& slot = inputs_[static_cast<int>(role)];
        try {
            auto in = std::make_unique<RtMidiIn>(RtMidi::UNSPECIFIED, "Vorlan Editor", 4096);
            if (index < 0 || index >= static_cast<int>(in->getPortCount()))
                return false;
            auto ctx = std::make_unique<InputContext>(InputContext{this, role, receiver_});
            in->setCallback(&RtMidiTransport::onInput, ctx.get());
            in->ignoreTypes(false, true, true); // SysEx wanted; timing and active sensing not
            in->openPort(static_cast<unsigned>(index), "Vorlan Editor In");
            slot.port = std::move(in);
            slot.context = std::move(ctx);
            return true;
        } catch (...) {
            slot = {};
            return false;
        }
    }

    void closeInput(MidiInputRole role) override
    {
        auto& slot = inputs_[static_cast<int>(role)];
        if (slot.port) {
            try {
                slot.port->cancelCallback();
                slot.port->closePort();
            } catch (...) {
            }
        }
        slot.port.reset();
        slot.context.reset();
    }

    bool openOutput(int index) override
    {
        closeOutput();
        if (!available_)
            return false;
        try {
            auto out = std::make_unique<RtMidiOut>(RtMidi::UNSPECIFIED, "Vorlan Editor");
            if (index < 0 || index >= static_cast<int>(out->getPortCount()))
                return false;
            out->openPort(static_cast<unsigned>(index), "Vorlan Editor Out");
            output_ = std::move(out);
            return true;
        } catch (...) {
            output_.reset();
            return false;
        }
    }

    void closeOutput() override
    {
        if (output_) {
            try {
                output_->closePort();
            } catch (...) {
            }
        }
        output_.reset();
    }

    bool outputOpen() const override { return output_ != nullptr; }
    bool inputOpen(MidiInputRole role) const override { return inputs_[static_cast<int>(role)].port != nullptr; }

    bool send(const std::string& bytes) override
    {
        if (!output_ || bytes.empty())
            return false;
        try {
            output_->sendMessage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    struct InputSlot {
        std::unique_ptr<RtMidiIn> port;
        std::unique_ptr<InputContext> context;
    };

    static void onInput(double, std::vector<unsigned char>* message, void* userData)
    {
        auto* ctx = static_cast<InputContext*>(userData);
        if (!message || message->empty() || !ctx->receiver)
            return;
        std::string bytes(message->begin(), message->end());
        RtMidiTransport* owner = ctx->owner;
        MidiInputRole role = ctx->role;
        QMetaObject::invokeMethod(
            ctx->receiver.data(), [owner, role, bytes] { owner->deliver(role, bytes); }, Qt::QueuedConnection);
    }

    static std::vector<std::string> names(RtMidi* probe)
    {
        std::vector<std::string> out;
        if (!probe)
            return out;
        try {
            unsigned n = probe->getPortCount();
            for (unsigned i = 0; i < n; ++i)
                out.push_back(probe->getPortName(i));
        } catch (...) {
            out.clear();
        }
        return out;
    }

    std::unique_ptr<RtMidiIn> probeIn_;
    std::unique_ptr<RtMidiOut> probeOut_;
    std::unique_ptr<RtMidiOut> output_;
    InputSlot inputs_[2];
    QObject* receiver_ = nullptr;
    bool available_ = false;
    std::string error_;
};

} // namespace

std::unique_ptr<MidiTransport> makeRtMidiTransport() { return std::make_unique<RtMidiTransport>(); }

} // namespace platform
