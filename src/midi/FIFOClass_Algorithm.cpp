// The layer algorithm reply (and the echo of an algorithm the editor has just sent): stored in
// the channel's program edit buffer and decoded into the layer; the current layer's is also copied
// into the one algorithm model the pictures draw from, and shown in the algorithm and layer windows.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/AlgControl.h"
#include "model/ModToVP_module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

namespace {
constexpr std::size_t kAlgorithmImage = 24;
}

void FIFOClass::Receive_Edit_Alg(Int channel, Int layer, const std::string& data)
{
    // A channel outside the edit buffers or a layer outside the program's layer objects (0-32)
    // fails (out of bounds) before anything is kept.
    if (channel < 0 || channel > 15 || layer < 0 || layer >= MtnProgClass::kLayerSlots)
        throw platform::OutOfBoundsException("algorithm of channel " + std::to_string(channel) + " layer " +
                                             std::to_string(layer));
    // Checked before anything is kept: the layer reads all 24 bytes of the image.
    const platform::ByteBuffer image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data));
    if (image.size() != kAlgorithmImage)
        throw platform::FormatException("an algorithm must hold 24 bytes, not " + std::to_string(image.size()));

    MtnProgClass& program = Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
    program.SetAlgData(layer, data);
    // Another channel's or layer's algorithm (asked for after an edit there, or answered late
    // after the current channel changed) stays with its layer: the one model, the pictures and
    // the windows show the current layer's, and would otherwise show it as the current one's.
    if (channel != Declaration_Module::CUR_CHANNEL || layer != Declaration_Module::CUR_LAYER) {
        program.layerAt(layer).UnPackAlg(image);
        return;
    }
    Alg_Fun_Module::TakeLayerAlgorithm(program, layer, image);
    const auto n = std::size_t(layer);

    if (ProgramViews* views = ProgramViews::current())
        views->algorithmTypeConfig(ModToVP_module::Mod_A_Box[n][14], ModToVP_module::Mod_B_Box[n][14],
                                   ModToVP_module::Mod_C_Box[n][14], ModToVP_module::Mod_D_Box[n][14]);
    if (Declaration_Module::ALG_Win > 0)
        ReceiveHooks::algorithmWindowShow(channel, layer);
    if (Declaration_Module::LAYR_Win)
        ReceiveHooks::layerWindowShowAlgorithm(channel, layer);
}
