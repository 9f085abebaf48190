// Master FX section replies from the instrument, as the receive dispatcher hands them to the
// master object (the "Master FX" window then reads every element through read_Master). A reply
// that is not a whole section changes nothing; a stored one reads and takes edits of every FX
// parameter without leaving its image.
#include "FuzzSupport.h"

#include "model/MasterClass.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    MasterClass m;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const platform::ByteBuffer before = m.DAT_F;
    const bool stored = m.SetFX(reply);
    if (!stored && !(m.DAT_F == before))
        __builtin_trap(); // a refused reply changed the image
    if (m.DAT_F.size() != MasterClass::kFXLength)
        __builtin_trap();
    static const int64_t singles[] = {3162, 3164, 3167, 3169, 3171, 3173, 3174, 3175};
    for (int64_t base : {3000, 3100, 3200, 3300, 3400})
        for (int64_t c = 0; c < 16; ++c)
            (void)m.read_Master(base + c);
    for (int64_t p : singles)
        (void)m.read_Master(p);
    // Edits after the reply, with values taken from it.
    for (std::size_t i = 0; i + 1 < size && i < 64; i += 2) {
        const int64_t p = singles[data[i] % 8];
        const int64_t v = int64_t(data[i + 1]) - 64;
        m.write_Master(p, v);
        m.UpdFX(p - 3000, v);
    }
    return 0;
}
