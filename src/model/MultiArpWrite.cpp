// Arpeggiator edits of a zone, stored in the edit multi's zone segment so a later write or save
// of the multi keeps them. The settings lie at the offsets of the arpeggiator block; the step
// values at the offsets the zone's step readers use, never past the zone's segment.
#include "model/ArpBlock.h"
#include "model/MultiClass.h"

namespace {
constexpr MultiClass::Int kSettingsBytes = 52; // every fixed setting lies before the step count
} // namespace

bool MultiClass::write_ZONE_Arp(Int z, Int p, Int v)
{
    if (p == 9 || p == 10 || p == 17 || p == 18 || p == 22)
        return false;
    if (z < 0 || z >= read_ZONE_COUNT() || z >= Zones_Measured)
        return false;
    const Int o = Zone_Offset_Arp[zi(z)];
    if (o <= 0 || o + kSettingsBytes > Zone_Riff_Offset[zi(z)] || o + kSettingsBytes > Int(DATA.size()))
        return false;
    platform::ByteBuffer settings = DATA.mid(std::size_t(o), std::size_t(kSettingsBytes));
    if (!ArpBlock::store(settings, p, v, true))
        return false;
    for (Int i = 0; i < kSettingsBytes; ++i)
        DATA.setByte(std::size_t(o + i), settings.byte(std::size_t(i)));
    return true;
}

bool MultiClass::write_ZONE_Arp_SQ(Int z, Int row, Int step, Int v)
{
    if (row < 0 || row > 3 || z < 0 || z >= read_ZONE_COUNT() || z >= Zones_Measured)
        return false;
    const Int n = read_ZONE_Arp_NumberSteps(z);
    if (step < 0 || step >= n)
        return false;
    const Int at = Zone_Offset_Arp[zi(z)] + ArpBlock::stepOffset(ArpBlock::Row(row), n, step);
    if (at >= Zone_Riff_Offset[zi(z)] || at >= Int(DATA.size()))
        return false;
    set_Int(at, v);
    return true;
}
