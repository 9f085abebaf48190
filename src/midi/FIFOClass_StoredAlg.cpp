// A stored algorithm received in a run: kept in the object store and, when asked, applied to the
// edited layer.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/PendingWrite.h"
#include "midi/ReceiveHooks.h"
#include "model/MtnClass.h"

namespace {
constexpr FIFOClass::Int kAlgorithmDump = 5;
}

std::string FIFOClass::Receive_ROM_Alg(Int id, const std::string& data, bool apply)
{
    // An ID the store has no slot for fails (out of bounds) before anything is kept.
    // The older algorithm form: the 7-bit packed image as the dump carries it.
    Declaration_Module::MtnOBJ().Alg[id].CopyFrom(
        MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data)));
    // An algorithm saved under this ID is confirmed by its arrival (its save has no answer).
    PendingWrite::takeAcknowledgement(kAlgorithmDump, id);
    if (!apply)
        return "Algorithm " + std::to_string(id);
    // It goes to the layer it was asked for, which may no longer be the current one (another
    // channel chosen since, or a layer chosen from the layer mixer).
    const auto [channel, layer] = algorithmFor;
    if (channel >= 0 && layer >= 0)
        Receive_Edit_Alg(channel, layer, data);
    if (Declaration_Module::ALG_Win > 0)
        ReceiveHooks::storedAlgorithmsChanged();
    return {};
}
