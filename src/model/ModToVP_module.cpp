#include "model/ModToVP_module.h"

#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

namespace ModToVP_module {

BoxTable Mod_A_Box{}, Mod_B_Box{}, Mod_C_Box{}, Mod_D_Box{};
std::array<std::array<int64_t, 1001>, 33> Mod_L_Src{};

namespace {
// Layer parameters that hold a control source, and their bytes.
constexpr int kSourceFields[][2] = {
    {9, 145},   {14, 10},   {17, 5},    {83, 13},   {86, 22},   {91, 28},   {98, 42},   {103, 48},
    {112, 35},  {113, 39},  {114, 55},  {115, 59},  {116, 36},  {117, 40},  {118, 56},  {119, 60},
    {136, 66},  {137, 70},  {138, 74},  {139, 80},  {212, 212}, {214, 214}, {217, 217}, {222, 152},
    {224, 154}, {227, 157}, {282, 282}, {283, 283}, {168, 168}, {170, 170}, {173, 173}, {190, 190},
    {192, 192}, {195, 195}, {234, 234}, {236, 236}, {239, 239}, {256, 256}, {258, 258}, {261, 261},
};
} // namespace

void Set_MODS(int64_t layer, const platform::ByteBuffer& image)
{
    if (image.size() == 0)
        return;
    if (layer < 0 || layer > 32)
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    const auto n = static_cast<std::size_t>(layer);
    BoxTable* tables[4] = {&Mod_A_Box, &Mod_B_Box, &Mod_C_Box, &Mod_D_Box};
    constexpr int first[4] = {164, 186, 230, 252};
    constexpr int function[4] = {163, 185, 229, 251};
    for (int b = 0; b < 4; ++b) {
        auto& row = (*tables[b])[n];
        for (int k = 0; k <= 10; ++k)
            row[k] = image.int8(first[b] + k);
        row[13] = image.int8(first[b] + 13);
        row[14] = Alg_Fun_Module::AlgFU(image.byte(function[b]));
    }
    for (const auto& f : kSourceFields)
        Mod_L_Src[n][f[0]] = image.byte(f[1]);
}

} // namespace ModToVP_module
