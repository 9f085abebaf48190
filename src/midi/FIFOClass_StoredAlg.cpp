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
    if (id < 1 || id > 8191)
        return {};
    // The older algorithm form: the 7-bit packed image as the dump carries it.
    Declaration_Module::MtnOBJ().Alg[id].CopyFrom(
        MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data)));
    // An algorithm saved under this ID is confirmed by its arrival (its save has no answer).
    PendingWrite::takeAcknowledgement(kAlgorithmDump, id);
    if (!apply)
        return "Algorithm " + std::to_string(id);
    Receive_Edit_Alg(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, data);
    if (Declaration_Module::ALG_Win > 0)
        ReceiveHooks::storedAlgorithmsChanged();
    return {};
}
