// The layer object: storing, decoding, naming and packing a layer image.
#include "model/LayerIntClass.h"

#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/LayerMap.h"
#include "model/MtnClass.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

namespace {

constexpr const char* kPlaceholderName = "LayerNameHere0123456";

// The modulation box table of DSP block 0..3 (A..D), row of layer n.
std::array<int64_t, ModToVP_module::kBoxEntries>& modulationBox(int block, int64_t n)
{
    auto& table = block == 0 ? ModToVP_module::Mod_A_Box
                  : block == 1 ? ModToVP_module::Mod_B_Box
                  : block == 2 ? ModToVP_module::Mod_C_Box
                               : ModToVP_module::Mod_D_Box;
    return table.at(static_cast<std::size_t>(n));
}

std::string keyMapName(int64_t id)
{
    if (!Declaration_Module::MtnOBJ)
        throw platform::NilObjectException("no object store");
    return Declaration_Module::MtnOBJ->KeyMap.at(id).Name();
}

std::string nameTo20(std::string name)
{
    name.resize(20, '\0');
    return name;
}

} // namespace

void LayerIntClass::Constructor() { MLbL = platform::ByteBuffer(); }

void LayerIntClass::SETLayer(Int layer, const platform::ByteBuffer& image, bool shownRows)
{
    // Only whole layers are taken: a short or long image from outside is refused before anything
    // of it is stored or decoded. Taken, it would be sent and saved as it is, and in a stored
    // program image, where each layer has its 318 bytes, it would shift every part behind it.
    // An empty image empties the slot.
    if (image.size() != kImageSize && !image.empty())
        throw platform::FormatException("a layer image must be " + std::to_string(kImageSize) + " bytes, not " +
                                        std::to_string(image.size()));
    MLbL = image;
    if (layer != Declaration_Module::CUR_LAYER || MLbL.empty())
        return;
    decode(layer, shownRows);
}

void LayerIntClass::DecodeShown(Int layer)
{
    if (MLbL.size() != kImageSize)
        return;
    decode(layer, true);
}

LayerIntClass::Int LayerIntClass::valueOf(Int n) const
{
    if (n < 0 || n >= kTableSize)
        return 0;
    const bool blockField = (n >= 164 && n <= 177) || (n >= 186 && n <= 199) || (n >= 230 && n <= 243) ||
                            (n >= 252 && n <= 265);
    if (MLbL.size() == kImageSize && hasField(n) && !blockField && !(n == 20 && MLbL.byte(9) == 128))
        return lprm(n);
    return DAT_L[static_cast<std::size_t>(n)];
}

void LayerIntClass::decode(Int n, bool shownRows)
{
    // The modulation rows are one per layer number for all channels: written for a program not
    // shown (another channel's dump, a scratch copy), they would replace the rows of the shown
    // program's layer n, and its algorithm and info pages would show another program's boxes.
    if (shownRows)
        ModToVP_module::Set_MODS(n, MLbL);
    LayerTag = MLbL.byte(0);

    // Every parameter with a field, in the form its accessor gives; the DSP block fields go to
    // the modulation boxes instead. Enable Max's byte 128 carries no value.
    for (Int p = 0; p < kTableSize; ++p) {
        if (!hasField(p))
            continue;
        const auto bytes = fieldBytes(p);
        const bool blockFieldByte = (p >= 164 && p <= 177) || (p >= 186 && p <= 199) || (p >= 230 && p <= 243) ||
                                    (p >= 252 && p <= 265);
        if (blockFieldByte && bytes[0] == p)
            continue;
        if (p == 20 && MLbL.byte(9) == 128)
            continue;
        DAT_L[p] = lprm(p);
    }

    // Sustain pedal state from its three bits; the other pedals show their table values.
    const uint8_t b6 = MLbL.byte(6), b17 = MLbL.byte(17);
    if (b6 & 0x02)
        PED_VALUE[22] = 0;
    else if (b17 & 0x04)
        PED_VALUE[22] = 3;
    else
        PED_VALUE[22] = (b6 & 0x40) ? 2 : 1;
    for (int p = 23; p <= 27; ++p)
        PED_VALUE[p] = DAT_L[p];

    // The entries whose offsets come from the layer map table (the same bytes as above).
    using Program_Banks_Module::LMN;
    DAT_L[300] = Int(MLbL.byte(LMN[299])) * 256 + MLbL.byte(LMN[300]);
    DAT_L[301] = MLbL.byte(LMN[301]);
    for (int p = 86; p <= 95; ++p)
        DAT_L[p] = MLbL.byte(LMN[p]);

    // Modulation boxes of the four DSP blocks.
    if (!shownRows)
        return;
    static constexpr int kFirst[4] = {164, 186, 230, 252};
    static constexpr int kFunction[4] = {163, 185, 229, 251};
    for (int block = 0; block < 4; ++block) {
        auto& row = modulationBox(block, n);
        for (int k = 0; k <= 10; ++k)
            row[k] = MLbL.int8(kFirst[block] + k);
        row[13] = MLbL.int8(kFirst[block] + 13);
    }
    for (int block = 0; block < 4; ++block)
        modulationBox(block, n)[14] = Alg_Fun_Module::AlgFU(MLbL.byte(kFunction[block]));
}

std::string LayerIntClass::PackLayer(Int layer) const { return MIDI_codec_Module::Data_Pack(MLbL).toString(); }

std::string LayerIntClass::Layer_Name() const
{
    if (MLbL.size() < 100)
        return {};
    std::string name;
    for (std::size_t k = 290; k <= 309 && k < MLbL.size(); ++k) {
        const uint8_t b = MLbL.byte(k);
        if (b <= 20)
            break;
        name.push_back(static_cast<char>(b));
    }
    try {
        if (name == kPlaceholderName)
            name = nameTo20(keyMapName(lprm_000_KeyMap1()));
        if (!name.empty() && name[0] == ' ')
            name = nameTo20(keyMapName(lprm_000_KeyMap1()));
    } catch (const std::exception&) {
        // No key map to borrow a name from: the stored name stands.
    }
    return name;
}

void LayerIntClass::RenameLayer(const std::string& name)
{
    const std::string field = nameTo20(name.substr(0, 20));
    for (int k = 0; k < 20; ++k)
        MLbL.setByte(290 + k, static_cast<uint8_t>(field[k]));
}
