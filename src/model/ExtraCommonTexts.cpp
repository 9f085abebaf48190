/*
 * Turns a value of parameters 400 to 402 into display text, handing it to the source that fits the
 * parameter.
 */
#include "model/ExtraCommonTexts.h"

#include "model/ObjectNameTexts.h"
#include "tables/NoteNames.h"

#include <array>

namespace ExtraCommonTexts {

bool isExtraParameter(int64_t parameter) { return parameter >= 400 && parameter <= 402; }

std::string label(int64_t parameter, int64_t value)
{
    switch (parameter) {
    case 400:
        // Outside 0..8191 the text is empty and MSF_Inton is not called.
        return value >= 0 && value <= 8191 ? Mtn_Labels_Module::MSF_Inton(value) : std::string();
    case 401: return NoteNames::pitchName(value);
    case 402: return std::to_string(value);
    default: return {};
    }
}

} // namespace ExtraCommonTexts
