// The layers of the edit buffer: storing a layer image (given, or packed as it travels in dumps
// and bank files) in a slot, packing a slot, the FX and algorithm references each slot keeps,
// and the layer parameter edits that reach the layer image.
//
// The modulation boxes are rows per layer number shared by all channels: only the program the
// windows show (the current channel's) writes them when its current layer is stored.
#include "model/MtnProgClass.h"

#include "midi/MIDI_codec_Module.h"
#include "platform/Exceptions.h"

std::string MtnProgClass::PackLayer(Int layer)
{
    const platform::ByteBuffer& image = layerAt(layer).Collect_Layer(layer);
    if (image.empty())
        return {};
    return MIDI_codec_Module::Data_Pack(image).toString();
}

void MtnProgClass::Set_Layer(Int layer, const platform::ByteBuffer& image)
{
    layerAt(layer).SETLayer(layer, image, isShownProgram());
    Set_LayerDataEXP(layer);
}

void MtnProgClass::Unpack_Layer(Int layer, const std::string& packed)
{
    LayerIntClass& slot = layerAt(layer);
    const platform::ByteBuffer image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(packed));
    // A packed layer comes from outside (a dump or a bank text): one without data is no layer;
    // stored, it would empty the slot and the layer the slot held would be lost.
    if (image.empty())
        throw platform::FormatException("a layer without data is refused");
    slot.SETLayer(layer, image, isShownProgram());
    Set_LayerDataEXP(layer);
}

void MtnProgClass::Set_LayerDataEXP(Int layer)
{
    const platform::ByteBuffer& image = layerAt(layer).MLbL;
    const auto n = static_cast<std::size_t>(layer);
    // The references lie in bytes 158 to 277: an image that ends before them refers to nothing.
    if (image.size() < 278) {
        ID_LayInsert[n] = 0;
        ID_Alg[n] = 0;
        return;
    }
    ID_LayInsert[n] = Int(image.byte(276)) * 256 + image.byte(277);
    ID_Alg[n] = Int(image.byte(158)) * 256 + image.byte(160);
}

bool MtnProgClass::Store_LayerParameter(Int layer, Int parameter, Int value)
{
    const bool inImage = layerAt(layer).SetParameter(parameter, value);
    NoteEdit();
    if (parameter == 277 || parameter == 300)
        Set_LayerDataEXP(layer);
    return inImage;
}
