#include "midi/FM_Module.h"

#include "midi/NRPN_Module.h"

namespace FM_Module {

namespace {
// Control number (byte of the layer image) and the input code of its message.
constexpr int kInputCodes[][2] = {
    {131, 50},
    {148, 1},  {151, 2},  {149, 3},  {161, 4},  {152, 5},  {153, 6},  {157, 7},  {154, 8},  {155, 9},  {156, 10},
    {164, 20}, {167, 21}, {166, 22}, {168, 23}, {169, 24}, {173, 25}, {170, 26}, {171, 27}, {172, 28},
    {186, 30}, {189, 31}, {188, 32}, {190, 33}, {191, 34}, {195, 35}, {192, 36}, {193, 37}, {194, 38},
};
} // namespace

std::array<Int, 3> get_TPN_FM_Input(Int control)
{
    for (const auto& c : kInputCodes)
        if (c[0] == control)
            return {4, 0, c[1]};
    return {0, 0, 0};
}

std::string PFM_srclayer(Int value) { return value < 0 ? "None" : "Layer " + std::to_string(value + 1); }

bool Send_NRPN_LFM(Int channel, Int layer, Int control, Int value)
{
    const auto a = get_TPN_FM_Input(control);
    if (a[0] == 0 && a[1] == 0 && a[2] == 0)
        return false;
    // The source layer travels one above its value.
    const Int sent = control == 131 ? value + 1 : value;
    return NRPN_Module::Send_NRPN_Any(channel, 22, layer, a[0], a[1], a[2], sent);
}

} // namespace FM_Module
