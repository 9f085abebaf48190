// The mixer file and channel image readers must take any bytes: a block is accepted only whole,
// with every value in its parameter's range, and what is accepted packs and reads back the same.
#include "FuzzSupport.h"

#include "model/MixerImage.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    namespace MI = MixerImage;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto inRange = [](const MI::Channel& c) {
        if (c.program < 0 || c.program > MI::kHighestProgram || c.sendType1 < 0 || c.sendType1 > 1 ||
            c.sendType2 < 0 || c.sendType2 > 1)
            return false;
        for (int k = 0; k < MI::kControls; ++k) {
            const auto r = MI::rangeOf(k);
            if (c.values[std::size_t(k)] < r.min || c.values[std::size_t(k)] > r.max)
                return false;
        }
        return true;
    };
    if (const auto one = MI::readChannelImage(bytes.substr(0, MI::kImageSize))) {
        if (!inRange(*one))
            __builtin_trap();
        if (MI::readChannelImage(MI::channelImage(3, *one)) != one)
            __builtin_trap();
    }
    const auto mixer = MI::readMixer(bytes, 0);
    if (!mixer)
        return 0;
    if (bytes.size() < MI::kBlockSize || bytes.size() > MI::kMaxTextSize)
        __builtin_trap();
    for (const auto& c : *mixer)
        if (!inRange(c))
            __builtin_trap();
    const std::string packed = MI::packMixer(0, *mixer);
    if (packed.size() != MI::kBlockSize || MI::readMixer(packed, 0) != mixer)
        __builtin_trap();
    return 0;
}
