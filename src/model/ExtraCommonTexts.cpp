#include "model/ExtraCommonTexts.h"

#include "model/ObjectNameTexts.h"

#include <array>

namespace ExtraCommonTexts {

namespace {
constexpr std::array<const char*, 12> kKeys = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
}

bool isExtraParameter(int64_t parameter) { return parameter >= 400 && parameter <= 402; }

std::string label(int64_t parameter, int64_t value)
{
    switch (parameter) {
    case 400:
        return value >= 0 && value <= 8191 ? Mtn_Labels_Module::MSF_Inton(value) : std::string();
    case 401: return value >= 0 && value < 12 ? kKeys[static_cast<size_t>(value)] : std::string();
    case 402: return std::to_string(value);
    default: return {};
    }
}

} // namespace ExtraCommonTexts
