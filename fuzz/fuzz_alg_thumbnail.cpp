// A stored algorithm's image comes from the instrument or from a file: any bytes are decoded and
// drawn without a crash, a refused image changes no field and draws the unknown picture, and an
// accepted one draws only wires whose sources name an output the stage can be fed by.
#include "FuzzSupport.h"

#include "controls/AlgSmControl.h"
#include "model/AlgWiring.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static AlgSmControl thumbnail;
    const std::string image(reinterpret_cast<const char*>(data), size);
    const AlgWiring::AlgFields before = thumbnail;
    const AlgWiring::Decoded d = AlgWiring::decodeImage(image);
    const bool drawn = thumbnail.SetMe(image);
    if (drawn != d.ok())
        __builtin_trap();
    if (!drawn && !(static_cast<const AlgWiring::AlgFields&>(thumbnail) == before))
        __builtin_trap();
    if (drawn) {
        for (int64_t stage = 1; stage <= 4; ++stage)
            for (AlgWiring::Port in : {AlgWiring::Port::Single, AlgWiring::Port::A, AlgWiring::Port::B}) {
                const AlgWiring::Wire w = AlgWiring::wireInto(d.fields, stage, in);
                if (w.route == AlgWiring::Route::Bridge && (w.from < 0 || w.from > 2))
                    __builtin_trap();
            }
    }
    if (thumbnail.GG.width() != 110 || thumbnail.GG.height() != 22)
        __builtin_trap();
    return 0;
}
