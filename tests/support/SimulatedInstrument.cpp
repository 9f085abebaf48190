#include "support/SimulatedInstrument.h"
#include "support/SimMaster.h"
#include "support/TestEnvironment.h"

#include "midi/InstrumentIds.h"

namespace testsupport {

SimulatedInstrument::SimulatedInstrument()
{
    auto t = std::make_unique<platform::LoopbackTransport>("Vorlan MIDI 1");
    transport_ = t.get();
    transport_->setPeer([this](const std::string& bytes) { onMessage(bytes); });
    previous_ = platform::setMidiTransport(std::move(t));
    addStandardHandlers();
}

SimulatedInstrument::SimulatedInstrument(Wire out) : out_(std::move(out)) { addStandardHandlers(); }

void SimulatedInstrument::addStandardHandlers()
{
    resetMasterState(*this);
    addHandler(makeEditProgramHandler()); // first: it sees the common dumps the dump handler acknowledges
    addHandler(makeWriteCommandHandler());
    addHandler(makePresetSaveHandler());
    addHandler(makeIdentityHandler());
    addHandler(makeAlgorithmEditHandler()); // before the dump handler, which acknowledges its dumps
    addHandler(makeFXChainEditHandler()); // before the dump handler, which acknowledges its dumps
    addHandler(makeFXEditingHandler());   // likewise
    addHandler(makeArpDumpHandler()); // before the dump handler, which acknowledges its dumps
    addHandler(makePadDumpHandler()); // likewise
    addHandler(makeDumpReplyHandler());
    addHandler(makeProgramDumpHandler()); // the sections of a program sent whole, after the edit programs' watch
    addHandler(makeFXCatalogueHandler()); // after the dump handler: `dumps` entries come first
    addHandler(makeAuxFXHandler()); // before the object dumps, which answer multis whole
    addHandler(makeVolumePanHandler());
    addHandler(makeMasterSectionHandler());
    addHandler(makeEditProgramRequestHandler()); // only requests `dumps` holds nothing for
    addHandler(makeInfoPageRequestHandler());
    addHandler(makeFMDumpRequestHandler());
    addHandler(makeOrganRequestHandler());
    addHandler(makeArpRequestHandler());
    addHandler(makeCCSequencerHandler());
    addHandler(makeObjectDumpHandler());
    addHandler(makeTransferHandler());
    addHandler(makeParameterHandler());
    addHandler(makeLayerMuteSoloHandler());
    addHandler(makeChannelVoiceHandler()); // last: it takes what the others leave of channel messages
}

SimulatedInstrument::~SimulatedInstrument()
{
    if (!transport_)
        return;
    transport_->setPeer(nullptr);
    platform::setMidiTransport(std::move(previous_));
}

std::string heldName(const std::string& sent)
{
    std::string name = sent.substr(0, std::min<std::size_t>(sent.find('\0'), 20));
    name.resize(20, ' ');
    return name;
}

platform::ByteBuffer heldImage(const platform::ByteBuffer& image)
{
    if (image.size() < 20)
        return image;
    platform::ByteBuffer held = platform::ByteBuffer::fromString(heldName(image.mid(0, 16).toString()));
    held.append(image.mid(20, image.size() - 20));
    return held;
}

std::string SimulatedInstrument::header() const
{
    return platform::bytesToString({0xF0, InstrumentIds::kManufacturerId, InstrumentIds::kDefaultFamilyId,
                                    InstrumentIds::kDefaultModelId, deviceId});
}

void SimulatedInstrument::send(const std::string& bytes)
{
    if (holdBack_ && holdBack_(bytes)) {
        held_.push_back(bytes);
        return;
    }
    if (transport_) {
        // Delivered at once when the loopback is synchronous: the editor's work, not ours.
        const WorkCountedAs editor(WorkCountedAs::Editor);
        transport_->reply(bytes, platform::MidiInputRole::Instrument);
    }
    else if (out_)
        out_(bytes);
}

std::size_t SimulatedInstrument::releaseHeld()
{
    holdBack_ = nullptr;
    std::vector<std::string> held;
    held.swap(held_);
    for (const std::string& m : held)
        send(m);
    return held.size();
}

SimulatedInstrument::Pick SimulatedInstrument::editMultiZoneDump(int zone) const
{
    // The header, then type, ID / 128, ID % 128, slot, part, sub and mode, as the instrument's dumps are.
    const std::string start = header() + platform::bytesToString({11, 0, 0, 0, 2, zone});
    return [start](const std::string& m) { return m.size() > start.size() + 1 && m.compare(0, start.size(), start) == 0; };
}

void SimulatedInstrument::take(const std::string& bytes)
{
    taken_.push_back(bytes);
    onMessage(bytes);
}

void SimulatedInstrument::onMessage(const std::string& bytes)
{
    const WorkCountedAs outside(WorkCountedAs::Outside);
    if (silent_)
        return;
    for (auto& h : handlers_)
        if (h->handle(*this, bytes))
            return;
    unhandled_.push_back(bytes);
    // The real instrument leaves no request unanswered.
    answerUnmodelled(*this, bytes);
}

} // namespace testsupport
