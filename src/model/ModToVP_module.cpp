#include "model/ModToVP_module.h"

#include "model/Alg_Fun_Module.h"
#include "model/VP_Module.h"
#include "platform/Exceptions.h"

namespace ModToVP_module {

BoxTable Mod_A_Box{}, Mod_B_Box{}, Mod_C_Box{}, Mod_D_Box{};
std::array<std::array<int64_t, 1001>, 33> Mod_L_Src{};

const std::array<Slot, kSlots> kSlotTable = {{
    {9, "Alt Control"},
    {86, "ASR 1 Trigger"},
    {91, "ASR 2 Trigger"},
    {83, "Cross Fade"},
    {14, "Delay Control"},
    {406, "DSP Depth Cntr Block 1"},
    {506, "DSP Depth Cntr Block 2"},
    {606, "DSP Depth Cntr Block 3"},
    {706, "DSP Depth Cntr Block 4"},
    {214, "DSP Depth Cntr Level"},
    {224, "DSP Depth Cntr Pitch"},
    {404, "DSP Source 1 Block 1"},
    {504, "DSP Source 1 Block 2"},
    {604, "DSP Source 1 Block 3"},
    {704, "DSP Source 1 Block 4"},
    {212, "DSP Source 1 Level"},
    {222, "DSP Source 1 Pitch"},
    {409, "DSP Source 2 Block 1"},
    {509, "DSP Source 2 Block 2"},
    {609, "DSP Source 2 Block 3"},
    {709, "DSP Source 2 Block 4"},
    {217, "DSP Source 2 Level"},
    {227, "DSP Source 2 Pitch"},
    {17, "Enable"},
    {136, "Envelope Cntr Attack "},
    {137, "Envelope Cntr Decay"},
    {139, "Envelope Cntr Impact"},
    {138, "Envelope Cntr Release"},
    {112, "Function 1 in A"},
    {116, "Function 1 in B"},
    {113, "Function 2 in A"},
    {117, "Function 2 in B"},
    {114, "Function 3 in A"},
    {118, "Function 3 in B"},
    {115, "Function 4 in A"},
    {119, "Function 4 in B"},
    {282, "Layer FX send"},
    {98, "LFO 1 Rate Control"},
    {103, "LFO 2 Rate Control"},
}};

namespace {
// Layer-wide slots and the byte each is loaded from.
constexpr int kLayerSlots[][2] = {
    {9, 145},   {86, 22},   {91, 28},   {83, 13},   {14, 10},   {214, 214}, {224, 154}, {212, 212}, {222, 152},
    {217, 217}, {227, 157}, {17, 5},    {136, 66},  {137, 70},  {139, 80},  {138, 74},  {112, 35},  {116, 36},
    {113, 39},  {117, 40},  {114, 55},  {118, 56},  {115, 59},  {119, 60},  {282, 282}, {98, 42},   {103, 48},
};
// The block fields that are slots: first source, depth control, second source.
constexpr int kBlockSlotFields[] = {4, 6, 9};

bool validLayer(Int layer) { return layer >= 0 && layer <= 32; }
bool validSlot(Int slot) { return slot >= 0 && slot <= 1000; }
} // namespace

void Set_MODS(int64_t layer, const platform::ByteBuffer& image)
{
    if (image.size() == 0)
        return;
    if (!validLayer(layer))
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    const auto n = static_cast<std::size_t>(layer);
    // The load runs straight through, letting no other event in between: it runs inside the
    // layer's decode, and an event handled there (the next message of a transfer) could load the
    // same layer again under this load and leave its rows half one image and half the other.
    BoxTable* tables[4] = {&Mod_A_Box, &Mod_B_Box, &Mod_C_Box, &Mod_D_Box};
    constexpr int first[4] = {164, 186, 230, 252};
    constexpr int function[4] = {163, 185, 229, 251};
    for (int b = 0; b < 4; ++b) {
        auto& row = (*tables[b])[n];
        for (int k = 0; k <= 10; ++k)
            row[k] = image.int8(first[b] + k);
        row[13] = image.int8(first[b] + 13);
    }
    // The function codes follow once every block's fields are in.
    for (int b = 0; b < 4; ++b)
        (*tables[b])[n][14] = Alg_Fun_Module::AlgFU(image.byte(function[b]));
    for (const auto& f : kLayerSlots)
        Mod_L_Src[n][f[0]] = image.byte(f[1]);
    for (int b = 0; b < 4; ++b)
        for (int field : kBlockSlotFields)
            Mod_L_Src[n][400 + 100 * b + field] = (*tables[b])[n][field];
}

std::string GetModDescriprion(Int slot)
{
    for (const Slot& s : kSlotTable)
        if (s.number == slot)
            return s.description;
    return {};
}

void isAssigned(Int source, Int lastLayer, std::vector<Int>& slotNumbers, std::vector<Int>& layers)
{
    // The last layer comes from the program's own layer count, a byte of the instrument's data;
    // a count past the map's 33 layers would fail the search in the middle of the add-entry
    // panel's painting and leave its list half drawn, so the search stops at layer 32.
    const Int last = std::min<Int>(lastLayer, 32);
    // Straight through as well: a layer loaded between two slots would give a list that mixes
    // two states of the map.
    for (const Slot& s : kSlotTable)
        for (Int layer = 0; layer <= last; ++layer)
            if (Mod_L_Src[static_cast<std::size_t>(layer)][static_cast<std::size_t>(s.number)] == source) {
                slotNumbers.push_back(s.number);
                layers.push_back(layer);
            }
}

std::string Get_ModAssignedValue(Int channel, Int slot, Int layer)
{
    if (!validLayer(layer) || !validSlot(slot))
        throw platform::OutOfBoundsException("modulation slot " + std::to_string(slot) + " of layer " +
                                             std::to_string(layer));
    const Int v = Mod_L_Src[static_cast<std::size_t>(layer)][static_cast<std::size_t>(slot)];
    return GetDspBlockDesc() + VP_Module::get_ModControl(channel, v, false);
}

} // namespace ModToVP_module
