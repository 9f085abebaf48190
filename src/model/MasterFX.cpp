// The FX section of the master settings: aux-send routing per MIDI channel, the two override
// chains and the further FX fields, by FX parameter number, and the change messages.
#include "model/MasterClass.h"

#include "midi/NRPN_Module.h"

using Int = MasterClass::Int;

namespace {

bool inRange(Int n, Int first, Int last) { return n >= first && n <= last; }
bool oddInRange(Int n, Int first, Int last) { return inRange(n, first, last) && n % 2 != 0; }

// FX fields stored as a sign-flag pair at n - 1, n.
bool isSignFlagField(Int n) { return oddInRange(n, 191, 217) || n == 237 || oddInRange(n, 241, 279); }

// FX fields stored as one byte at the offset of their own number.
bool isByteField(Int n)
{
    switch (n) {
    case 3167: case 3169: case 3171: case 3173: case 3174: case 3175:
    case 189: case 231: case 233: case 235: case 239: case 282: case 283: case 284:
        return true;
    default:
        return false;
    }
}

// 3167 lives at byte 167 and so on; the plain FX numbers at their own offset.
Int byteFieldOffset(Int n) { return n >= 3000 ? n - 3000 : n; }

} // namespace

Int MasterClass::r_MASTER_FX(Int number) const
{
    const platform::ByteBuffer& f = DAT_F;
    if (inRange(number, 3000, 3015)) {
        Int i = number - 3000;
        Int allocation = byteAt(f, 2 + i);
        return allocation == 0 ? 0 : allocation + byteAt(f, 18 + i);
    }
    if (inRange(number, 3100, 3115))
        return byteAt(f, 99 + 2 * (number - 3100));
    if (inRange(number, 3200, 3215))
        return byteAt(f, 131 + 2 * (number - 3200));
    if (inRange(number, 3300, 3315)) {
        Int k = 34 + 2 * (number - 3300);
        return byteAt(f, k) > 127 ? -1 : byteAt(f, k + 1);
    }
    if (inRange(number, 3400, 3415)) {
        Int k = 66 + 2 * (number - 3400);
        return byteAt(f, k) > 127 ? -1 : byteAt(f, k + 1);
    }
    if (number == 3162 || number == 3164)
        return wordAt(f, number - 3000);
    if (isByteField(number))
        return byteAt(f, byteFieldOffset(number));
    if (isSignFlagField(number))
        return byteAt(f, number - 1) == 0 ? byteAt(f, number) : byteAt(f, number) - 256;
    return 0;
}

void MasterClass::w_MASTER_FX(Int number, Int value)
{
    if (inRange(number, 3100, 3115)) {
        setByteAt(DAT_F, 99 + 2 * (number - 3100), value);
    } else if (inRange(number, 3200, 3215)) {
        setByteAt(DAT_F, 131 + 2 * (number - 3200), value);
    } else if (inRange(number, 3300, 3315)) {
        set_F_Int16(34 + 2 * (number - 3300), value);
    } else if (inRange(number, 3400, 3415)) {
        set_F_Int16(66 + 2 * (number - 3400), value);
    } else if (number == 3162) {
        set_F_uInt16(162, value);
        setByteAt(DAT_F, 163, value % 256);
        setByteAt(DAT_F, 162, value / 256);
    } else if (number == 3164) {
        setByteAt(DAT_F, 165, value % 256);
        setByteAt(DAT_F, 164, value / 256);
    } else if (isByteField(number)) {
        setByteAt(DAT_F, byteFieldOffset(number), value);
    } else if (isSignFlagField(number)) {
        set_F_Int16(number - 1, value);
    }
    // 3000..3015 (the allocations) and unknown numbers store nothing.
}

void MasterClass::set_F_Int16(Int offset, Int value)
{
    Int u = ((value % 65536) + 65536) % 65536;
    setByteAt(DAT_F, offset, u / 256);
    setByteAt(DAT_F, offset + 1, u % 256);
}

void MasterClass::set_F_uInt16(Int offset, Int value)
{
    setByteAt(DAT_F, offset, value / 256);
    setByteAt(DAT_F, offset + 1, value % 256);
}

void MasterClass::UpdFX(Int offset, Int value)
{
    // Store at the image offset.
    if (inRange(offset, 34, 96)) {
        setByteAt(DAT_F, offset, value < 0 ? 255 : 0);
        setByteAt(DAT_F, offset + 1, value < 0 ? 255 : value);
    } else if (inRange(offset, 98, 160)) {
        setByteAt(DAT_F, offset, 0);
        setByteAt(DAT_F, offset + 1, value);
    } else if (offset == 162 || offset == 164) {
        setByteAt(DAT_F, offset, value / 256);
        setByteAt(DAT_F, offset + 1, value - 256 * byteAt(DAT_F, offset));
    } else if (inRange(offset, 189, 279)) {
        setByteAt(DAT_F, offset - 1, value < 0 ? 255 : 0);
        setByteAt(DAT_F, offset, value < 0 ? value + 256 : value);
    } else {
        setByteAt(DAT_F, offset, value);
    }

    // Send it.
    if (inRange(offset, 2, 17)) {
        NRPN_Module::Send_NRPN_MstFX(1, offset - 2, 0, value);
    } else if (inRange(offset, 34, 64)) {
        NRPN_Module::Send_NRPN_MstFX(1, (offset - 34) / 2, 2, value);
    } else if (inRange(offset, 66, 96)) {
        NRPN_Module::Send_NRPN_MstFX(1, (offset - 66) / 2, 3, value);
    } else if (inRange(offset, 98, 128)) {
        NRPN_Module::Send_NRPN_MstFX(1, (offset - 98) / 2, 4, value);
    } else if (inRange(offset, 130, 160)) {
        NRPN_Module::Send_NRPN_MstFX(1, (offset - 130) / 2, 5, value);
    } else if (offset == 162 || offset == 164) {
        NRPN_Module::Send_NRPN_MstFX(0, 0, offset == 162 ? 0 : 1, value);
    } else if (offset == 167 || offset == 169 || offset == 171 || offset == 173 || offset == 174 || offset == 175) {
        static constexpr Int kParameter[] = {2, -1, 3, -1, 4, -1, 5, 6, 7}; // by offset - 167
        NRPN_Module::Send_NRPN_MstFX(0, 0, kParameter[offset - 167], value);
    } else if (inRange(offset, 189, 217)) {
        // These fields have no message of their own.
    } else if (inRange(offset, 218, 279)) {
        NRPN_Module::Send_NRPN_MstCOMP(offset, value);
    } else if (inRange(offset, 282, 284)) {
        NRPN_Module::Send_NRPN_MstCERoute(offset, value);
    }
    // Any other offset has no address of its own. Sending it with the first override chain's
    // address would overwrite that real setting on the instrument, so it is kept local.
}
