// A zone's arpeggiator in an edit multi from outside (a multi or zone dump): any image the multi
// measures is read through the zone readers the arpeggiator window shows, and every setting and
// step stored back where it was read. Storing never changes the image's size or a byte outside
// the zone's arpeggiator segment, and the settings read back the same.
#include "FuzzSupport.h"

#include "model/MultiClass.h"
#include "platform/Exceptions.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    if (size < 100)
        return 0;
    MultiClass m;
    m.DATA = platform::ByteBuffer(size);
    for (size_t i = 0; i < size; ++i)
        m.DATA.setByte(i, data[i]);
    if (!m.Calculate_Offsets())
        return 0;
    const int64_t zones = std::min<int64_t>(m.read_ZONE_COUNT(), m.Zones_Measured);
    static const int64_t kSettings[] = {16, 7, 11, 21, 1, 9, 8, 3, 14, 2, 20, 15, 19, 13, 12, 4, 6, 5, 23};
    for (int64_t z = 0; z < zones; ++z) {
        try {
            const platform::ByteBuffer before = m.DATA;
            int64_t values[24] = {};
            for (int64_t p : kSettings)
                values[p] = m.r_MULTI_PAR_VALUE(470, z, p);
            const int64_t n = m.r_MULTI_PAR_VALUE(470, z, 10);
            for (int64_t p : kSettings)
                m.write_ZONE_Arp(z, p, values[p]);
            for (int64_t s = 0; s < n && s < 64; ++s) {
                m.write_ZONE_Arp_SQ(z, 0, s, m.read_ZONE_Arp_SQ_NOTE(z, s));
                m.write_ZONE_Arp_SQ(z, 1, s, m.read_ZONE_Arp_SQ_VEL(z, s));
                m.write_ZONE_Arp_SQ(z, 2, s, m.read_ZONE_Arp_SQ_DUR(z, s));
            }
            if (m.DATA.size() != before.size())
                __builtin_trap();
            const int64_t first = m.Zone_Offset_Arp[size_t(z)], end = m.Zone_Riff_Offset[size_t(z)];
            for (size_t i = 0; i < before.size(); ++i)
                if ((int64_t(i) < first || int64_t(i) >= end) && m.DATA.byte(i) != before.byte(i))
                    __builtin_trap();
            for (int64_t p : kSettings)
                if (p != 9 && m.r_MULTI_PAR_VALUE(470, z, p) != values[p])
                    __builtin_trap();
        } catch (const platform::RuntimeException&) {
            // A zone whose fields lie outside the image is refused where it is read.
        }
    }
    return 0;
}
