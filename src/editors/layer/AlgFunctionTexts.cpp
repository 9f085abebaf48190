/*
 * Turns raw parameter values into display text, for block fields and for function-page parameters.
 * Both paths name control sources through one helper, which falls back to the number. Pad texts
 * read the shared function tables, so the block's row must be filled first.
 */
#include "editors/layer/AlgFunctionTexts.h"

#include "model/Alg_Fun_Module.h"
#include "tables/LayerValueTexts.h"
#include "model/VP_Module.h"

namespace AlgFunctionTexts {

namespace {

std::string sourceText(Int channel, Int value)
{
    std::string name = VP_Module::get_ModControl(channel, value, false);
    return name.empty() ? std::to_string(value) : name;
}

} // namespace

// The pad of a block's row: 0..3 steps of 6 dB (range "18") or of 12 dB (range "36").
static std::string padText(Int block, Int value)
{
    if (block < 0 || block > 3)
        return std::to_string(value);
    // Value 2 reads "12 dB" under "18" and "24 dB" under "36".
    const std::string& range = Alg_Fun_Module::Tables.DSPCnt[static_cast<std::size_t>(block)][2];
    if (range == "18")
        return std::to_string(value * 6) + " dB";
    if (range == "36")
        return std::to_string(value * 12) + " dB";
    return std::to_string(value);
}

std::string blockFieldText(Int channel, Int block, Int field, Int value)
{
    switch (field) {
    case 10: return padText(block, value);
    case 2: return Mtn_Labels_Module::PEP1KeyTrk(value);
    case 3: return Mtn_Labels_Module::PEP1VelTrk(value);
    case 4:
    case 6:
    case 9: return sourceText(channel, value);
    default: return std::to_string(value);
    }
}

std::string functionPageText(Int channel, Int parameter, Int value, bool programLevel)
{
    // The level decides what a number means: 68 is an input only with programLevel set, 112 only
    // without it.
    const bool input = programLevel ? (parameter == 68 || parameter == 69 || parameter == 78 || parameter == 79)
                                    : (parameter >= 112 && parameter <= 119);
    const bool function = programLevel ? (parameter == 67 || parameter == 77) : (parameter >= 120 && parameter <= 123);
    if (function) {
        std::string name = Mtn_Labels_Module::PEPFunFun(value);
        return name.empty() ? std::to_string(value) : name;
    }
    // Empty text marks a parameter that is neither input nor function.
    if (!input)
        return {};
    // These values skip the name lookup and show as plain numbers.
    if (value >= 133 && value <= 251)
        return std::to_string(value);
    return sourceText(channel, value);
}

} // namespace AlgFunctionTexts
