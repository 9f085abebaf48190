// The edit multi's FX section: per-channel FX allocation, auxiliary send levels and routings, the
// two FX overrides, and their parameter messages.
#include "model/MultiClass.h"

#include "midi/NRPN_Module.h"
#include "platform/Exceptions.h"

namespace {
constexpr MultiClass::Int kFX = 68; // image offset of the FX section

// The per-channel fields lie back to back (the 16 aux-1 levels end where the aux-2 levels begin),
// so a channel index outside 0-15 would read or write another channel's or another field's bytes:
// it is refused with the out-of-range error, and the image is left as it was.
MultiClass::Int channelIndex(MultiClass::Int n)
{
    if (n < 0 || n > 15)
        throw platform::OutOfBoundsException("FX channel index " + std::to_string(n));
    return n;
}
} // namespace

MultiClass::Int MultiClass::read_FX_Allocation(Int n)
{
    Int a = get_Int(kFX + 2 + channelIndex(n));
    return a == 0 ? 0 : a + get_Int(kFX + 18 + n);
}

// An allocation is asked of the instrument, which grants it as its FX resources allow; the page
// asks for the whole FX section again and the reply brings the allocation granted. Storing the
// value asked for would keep (and save) an allocation the instrument may not have granted.
void MultiClass::write_FX_Allocation(Int n, Int v) {}

MultiClass::Int MultiClass::read_FX_AUX_1_Lev(Int n) { return get_Int16(kFX + 34 + 2 * channelIndex(n)); }
void MultiClass::write_FX_AUX_1_Lev(Int n, Int v) { set_Int16(kFX + 34 + 2 * channelIndex(n), v); }
MultiClass::Int MultiClass::read_FX_AUX_2_Lev(Int n) { return get_Int16(kFX + 66 + 2 * channelIndex(n)); }
void MultiClass::write_FX_AUX_2_Lev(Int n, Int v) { set_Int16(kFX + 66 + 2 * channelIndex(n), v); }
MultiClass::Int MultiClass::read_FX_AUX_1_Rt(Int n) { return get_Int(kFX + 131 + 2 * channelIndex(n)); }
void MultiClass::write_FX_AUX_1_Rt(Int n, Int v) { set_Int(kFX + 131 + 2 * channelIndex(n), v); }
MultiClass::Int MultiClass::read_FX_AUX_2_Rt(Int n) { return get_Int(kFX + 163 + 2 * channelIndex(n)); }
void MultiClass::write_FX_AUX_2_Rt(Int n, Int v) { set_Int(kFX + 163 + 2 * channelIndex(n), v); }

MultiClass::Int MultiClass::read_FX_Override_1_Chain() { return get_Int16(kFX + 226); }
void MultiClass::write_FX_Override_1_Chain(Int v) { set_Int16(kFX + 226, v); }
MultiClass::Int MultiClass::read_FX_Override_2_Chain() { return get_Int16(kFX + 228); }
void MultiClass::write_FX_Override_2_Chain(Int v) { set_Int16(kFX + 228, v); }
MultiClass::Int MultiClass::read_FX_Override_1_Yes() { return get_Int(kFX + 233); }
void MultiClass::write_FX_Override_1_Yes(Int v) { set_Int(kFX + 233, v); }
MultiClass::Int MultiClass::read_FX_Override_2_Yes() { return get_Int(kFX + 235); }
void MultiClass::write_FX_Override_2_Yes(Int v) { set_Int(kFX + 235, v); }
MultiClass::Int MultiClass::read_FX_Override_1_Output() { return get_Int(kFX + 239); }
void MultiClass::write_FX_Override_1_Output(Int v) { set_Int(kFX + 239, v); }
MultiClass::Int MultiClass::read_FX_Override_2_Output() { return get_Int(kFX + 241); }
void MultiClass::write_FX_Override_2_Output(Int v) { set_Int(kFX + 241, v); }
MultiClass::Int MultiClass::read_FX_Override_1_Mod() { return get_Int(kFX + 244); }
void MultiClass::write_FX_Override_1_Mod(Int v) { set_Int(kFX + 244, v); }
MultiClass::Int MultiClass::read_FX_Override_2_Mod() { return get_Int(kFX + 245); }
void MultiClass::write_FX_Override_2_Mod(Int v) { set_Int(kFX + 245, v); }

MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_fx(Int zone, Int p)
{
    if (p >= 3000 && p <= 3015)
        return read_FX_Allocation(p - 3000);
    if (p >= 3100 && p <= 3115)
        return read_FX_AUX_1_Rt(p - 3100);
    if (p >= 3200 && p <= 3215)
        return read_FX_AUX_2_Rt(p - 3200);
    if (p >= 3300 && p <= 3315)
        return read_FX_AUX_1_Lev(p - 3300);
    if (p >= 3400 && p <= 3415)
        return read_FX_AUX_2_Lev(p - 3400);
    switch (p) {
    case 3162: return read_FX_Override_1_Chain();
    case 3164: return read_FX_Override_2_Chain();
    case 3167: return read_FX_Override_1_Yes();
    case 3169: return read_FX_Override_2_Yes();
    case 3171: return read_FX_Override_1_Output();
    case 3173: return read_FX_Override_2_Output();
    case 3174: return read_FX_Override_1_Mod();
    case 3175: return read_FX_Override_2_Mod();
    default: return 0;
    }
}

void MultiClass::w_MULTI_PAR_VALUE_fx(Int zone, Int p, Int v)
{
    if (p >= 3000 && p <= 3015)
        write_FX_Allocation(p - 3000, v);
    else if (p >= 3100 && p <= 3115)
        write_FX_AUX_1_Rt(p - 3100, v);
    else if (p >= 3200 && p <= 3215)
        write_FX_AUX_2_Rt(p - 3200, v);
    else if (p >= 3300 && p <= 3315)
        write_FX_AUX_1_Lev(p - 3300, v);
    else if (p >= 3400 && p <= 3415)
        write_FX_AUX_2_Lev(p - 3400, v);
    else
        switch (p) {
        case 3162: write_FX_Override_1_Chain(v); break;
        case 3164: write_FX_Override_2_Chain(v); break;
        case 3167: write_FX_Override_1_Yes(v); break;
        case 3169: write_FX_Override_2_Yes(v); break;
        case 3171: write_FX_Override_1_Output(v); break;
        case 3173: write_FX_Override_2_Output(v); break;
        case 3174: write_FX_Override_1_Mod(v); break;
        case 3175: write_FX_Override_2_Mod(v); break;
        default: break;
        }
}

bool MultiClass::UpdFX(Int key, Int value)
{
    Int a = 0, b = 0, c = 0;
    if (key >= 2 && key <= 17) {
        a = 1, b = key - 2, c = 0;
    } else if (key == 167) {
        c = 2;
    } else if (key == 169) {
        c = 3;
    } else if (key == 162) {
        c = 0;
    } else if (key == 164) {
        c = 1;
    } else if (key == 171) {
        c = 4;
    } else if (key == 173) {
        c = 5;
    } else if (key == 174) {
        c = 6;
    } else if (key == 175) {
        c = 7;
    } else if (key >= 34 && key <= 64) {
        a = 1, b = (key - 34) / 2, c = 2;
    } else if (key >= 66 && key <= 96) {
        a = 1, b = (key - 66) / 2, c = 3;
    } else if (key >= 98 && key <= 128) {
        a = 1, b = (key - 98) / 2, c = 4;
    } else if (key >= 130 && key <= 160) {
        a = 1, b = (key - 130) / 2, c = 5;
    } else {
        // No FX field has this key (the page's EQ and compressor keys among them): sending it
        // would reach another field's address.
        return false;
    }
    NRPN_Module::Send_NRPN_SetFX(a, b, c, value);
    return true;
}
