// The FX chain info block reader: any bytes from the instrument are read without reading past
// them or past the 61 entries, and what it held is written back and read again the same.
#include "model/FXVPClass.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FXVPClass vp;
    vp.Decode_FX(platform::ByteBuffer::fromString(bytes));
    if (vp.FX_Item_Count < 0 || vp.FX_Item_Count > FXVPClass::kEntries)
        std::abort();
    const platform::ByteBuffer once = vp.Encode_FX();
    FXVPClass again;
    again.Decode_FX(once);
    if (again.Encode_FX().toString() != once.toString())
        std::abort();
    return 0;
}
