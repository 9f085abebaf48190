// The zone arpeggiator block of the edit multi, read only: settings by field and by arpeggiator
// parameter number, and the four step lists of the step-sequence mode.
#include "model/MultiClass.h"

#define ARP_S(Name, K)                                                                             \
    MultiClass::Int MultiClass::read_ZONE_Arp_##Name(Int z) { return get_Int8(Zone_Offset_Arp[zi(z)] + K); }
#define ARP_U(Name, K)                                                                             \
    MultiClass::Int MultiClass::read_ZONE_Arp_##Name(Int z) { return get_Int(Zone_Offset_Arp[zi(z)] + K); }

// The three settings whose range passes 255 are 16 bits, high byte first, ending at the offset.
#define ARP_W(Name, K)                                                                             \
    MultiClass::Int MultiClass::read_ZONE_Arp_##Name(Int z) { return get_uInt16(Zone_Offset_Arp[zi(z)] + K - 1); }

ARP_S(KeyRangeL, 4)
ARP_S(KeyRangeH, 5)
ARP_S(Latch, 7)
ARP_S(PlayOrder, 8)
ARP_W(VelocityPattern, 11)
ARP_W(Beats, 13)
ARP_S(Duration, 15)
ARP_S(Velocity, 18)
ARP_S(VelocityFixed, 19)
ARP_S(ShiftAmt, 21)
ARP_S(ShiftLimit, 22)
ARP_S(LimitOption, 23)
ARP_S(ShiftMode, 26)
ARP_S(SyncType, 28)
ARP_S(DurationMode, 37)
ARP_S(DurationPattern, 39)
ARP_W(ShiftPattern, 45)
#undef ARP_S
#undef ARP_W
#undef ARP_U

MultiClass::Int MultiClass::read_ZONE_Arp_Mode(Int z)
{
    Int m = get_Int(Zone_Offset_Arp[zi(z)] + 41);
    return m >= 128 ? -1 : m;
}

MultiClass::Int MultiClass::read_ZONE_Arp_NumberSteps(Int z)
{
    return read_ZONE_Arp_Mode(z) == 1 ? get_Int8(Zone_Offset_Arp[zi(z)] + 51) : 0;
}

namespace {
// Offset of step `step` of list `list` (0 note, 1 velocity, 2 duration, 3 beat) from the
// arpeggiator position, for n steps.
MultiClass::Int stepOffset(int list, MultiClass::Int n, MultiClass::Int step)
{
    static constexpr MultiClass::Int kBase[] = {52, 58, 64, 74};
    return kBase[list] + list * n + step;
}
} // namespace

MultiClass::Int MultiClass::read_ZONE_Arp_SQ_NOTE(Int z, Int step)
{
    Int n = read_ZONE_Arp_NumberSteps(z);
    return step >= 0 && step < n ? get_Int8(Zone_Offset_Arp[zi(z)] + stepOffset(0, n, step)) : 0;
}

MultiClass::Int MultiClass::read_ZONE_Arp_SQ_VEL(Int z, Int step)
{
    Int n = read_ZONE_Arp_NumberSteps(z);
    return step >= 0 && step < n ? get_Int8(Zone_Offset_Arp[zi(z)] + stepOffset(1, n, step)) : 0;
}

MultiClass::Int MultiClass::read_ZONE_Arp_SQ_DUR(Int z, Int step)
{
    Int n = read_ZONE_Arp_NumberSteps(z);
    return step >= 0 && step < n ? get_Int(Zone_Offset_Arp[zi(z)] + stepOffset(2, n, step)) : 0;
}

MultiClass::Int MultiClass::read_ZONE_Arp_SQ_BEAT(Int z, Int step)
{
    Int n = read_ZONE_Arp_NumberSteps(z);
    if (step < 0 || step >= n)
        return 0;
    // The last beat steps can lie past the measured block; they are never read beyond the zone.
    Int o = Zone_Offset_Arp[zi(z)] + stepOffset(3, n, step);
    return o < Zone_Offset[zi(z)] + Zone_Length[zi(z)] ? get_Int(o) : 0;
}

MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_arp(Int z, Int p)
{
    switch (p) {
    case 1: return read_ZONE_Arp_Beats(z);
    case 2: return read_ZONE_Arp_Duration(z);
    case 3: return read_ZONE_Arp_DurationMode(z);
    case 4: return read_ZONE_Arp_DurationPattern(z);
    case 5: return read_ZONE_Arp_KeyRangeH(z);
    case 6: return read_ZONE_Arp_KeyRangeL(z);
    case 7: return read_ZONE_Arp_Latch(z);
    case 8: return read_ZONE_Arp_LimitOption(z);
    case 9: return read_ZONE_Arp_Mode(z);
    case 10: return read_ZONE_Arp_NumberSteps(z);
    case 11: return read_ZONE_Arp_PlayOrder(z);
    case 12: return read_ZONE_Arp_ShiftAmt(z);
    case 13: return read_ZONE_Arp_ShiftLimit(z);
    case 14: return read_ZONE_Arp_ShiftMode(z);
    case 15: return read_ZONE_Arp_ShiftPattern(z);
    case 16: return read_ZONE_Arp_State(z);
    case 17: return read_TEMPO_BPM();
    case 18: return read_TEMPO_Fract();
    case 19: return read_ZONE_Arp_Velocity(z);
    case 20: return read_ZONE_Arp_VelocityFixed(z);
    case 21: return read_ZONE_Arp_VelocityPattern(z);
    case 22: return read_ZONE_Arp_ArpPreset(z);
    case 23: return read_ZONE_Arp_SyncType(z);
    case 24: return read_TEMPO_ClockSource();
    default: return 0;
    }
}
