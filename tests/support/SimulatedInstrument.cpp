#include "support/SimulatedInstrument.h"

#include "midi/InstrumentIds.h"

namespace testsupport {

SimulatedInstrument::SimulatedInstrument()
{
    auto t = std::make_unique<platform::LoopbackTransport>("Vorlan MIDI 1");
    transport_ = t.get();
    transport_->setPeer([this](const std::string& bytes) { onMessage(bytes); });
    previous_ = platform::setMidiTransport(std::move(t));
    addHandler(makeEditProgramHandler()); // first: it sees the common dumps the dump handler acknowledges
    addHandler(makeIdentityHandler());
    addHandler(makeDumpReplyHandler());
    addHandler(makeObjectDumpHandler());
    addHandler(makeTransferHandler());
    addHandler(makeParameterHandler());
}

SimulatedInstrument::~SimulatedInstrument()
{
    transport_->setPeer(nullptr);
    platform::setMidiTransport(std::move(previous_));
}

std::string SimulatedInstrument::header() const
{
    return platform::bytesToString({0xF0, InstrumentIds::kManufacturerId, InstrumentIds::kDefaultFamilyId,
                                    InstrumentIds::kDefaultModelId, deviceId});
}

void SimulatedInstrument::send(const std::string& bytes)
{
    transport_->reply(bytes, platform::MidiInputRole::Instrument);
}

void SimulatedInstrument::onMessage(const std::string& bytes)
{
    if (silent_)
        return;
    for (auto& h : handlers_)
        if (h->handle(*this, bytes))
            return;
    unhandled_.push_back(bytes);
}

} // namespace testsupport
