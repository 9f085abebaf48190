// Setup parts from outside into the edit multi: a run of operations, each a kind byte, a two-byte
// length and its payload, as the instrument or a file would hand them over (base, FX and zone
// payloads, additional zone data, a stored multi's image, a bank-file chunk, a raw zone block).
// Whatever arrives, the multi takes it or refuses it whole: afterwards its zones always measure,
// every parameter reads without crashing, and its bank-file text reads back to the same text.
#include "FuzzSupport.h"

#include "model/MultiClass.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>

namespace {

void readEverything(MultiClass& m)
{
    static const MultiClass::Int groups[] = {3, 43, 7, 39, 111, 45, 35, 13, 470};
    const MultiClass::Int count = m.read_ZONE_COUNT();
    for (MultiClass::Int z = 0; z < count && z < 2; ++z)
        for (MultiClass::Int g : groups)
            for (MultiClass::Int p = 0; p < 4600; p += 37) {
                try {
                    m.r_MULTI_PAR_VALUE(g, z, p);
                } catch (const platform::RuntimeException&) {
                }
            }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    MultiClass m;
    std::size_t at = 0;
    for (int op = 0; op < 8 && at + 3 <= size; ++op) {
        const int kind = data[at] % 8;
        const std::size_t len = std::min<std::size_t>((data[at + 1] << 8) | data[at + 2], size - at - 3);
        const std::string payload(reinterpret_cast<const char*>(data + at + 3), len);
        at += 3 + len;
        try {
            switch (kind) {
            case 0: m.Unpack_Base(payload); break;
            case 1: m.Unpack_FX(payload); break;
            case 2: m.Unpack_Zone(payload.empty() ? 0 : payload[0] % 17, payload.empty() ? payload : payload.substr(1)); break;
            case 3: m.Additional_Zone_Data(payload.empty() ? 0 : payload[0] % 17, payload); break;
            case 4: m.OBJ_Set_Multi_Data(platform::ByteBuffer::fromString(payload)); break;
            case 5: m.U_Format_STP(payload); break;
            case 6: m.Set_Zone(m.read_ZONE_COUNT(), platform::ByteBuffer::fromString(payload)); break;
            case 7: m.w_MULTI_PAR_VALUE(payload.size() > 0 ? payload[0] : 0, 0, len, len); break;
            }
        } catch (const platform::RuntimeException&) {
            // Refused whole.
        }
    }
    readEverything(m);
    if (m.read_ZONE_COUNT() > MultiClass::kMaxZones)
        __builtin_trap();
    if (m.Calculate_Offsets() && m.read_ZONE_COUNT() > 0) {
        for (MultiClass::Int z = 0; z < m.read_ZONE_COUNT(); ++z) {
            platform::ByteBuffer zone = m.EXPORT_ZONE(z);
            if (MultiClass::Measure_Zone(zone) != static_cast<MultiClass::Int>(zone.size()))
                __builtin_trap();
        }
        // A multi without a base of the current layout is written as no text at all.
        const std::string text = m.Format_STP(1);
        MultiClass back;
        if (!text.empty() && (!back.U_Format_STP(text) || back.Format_STP(1) != text))
            __builtin_trap();
    }
    return 0;
}
