#include "editors/algorithm/ALg_DSPModule.h"

#include "editors/layer/AlgFunctionTexts.h"
#include "model/Alg_Fun_Module.h"
#include "tables/DspValueTexts.h"

namespace ALg_DSPModule {

std::string Let_AlgMod_Label(Int channel, Int block, Int field, Int value)
{
    // A block outside the four has no tables: it gets no text rather than an out-of-range error
    // escaping into the control that paints the value.
    if (block < 0 || block > 3)
        return {};
    if (field == 14) {
        // Naming a function refills the block's tables for it; a name asked for (a value menu
        // asks for every function) must not change the units of the function the block holds.
        const AlgFunctionTables::BlockTables kept = Alg_Fun_Module::Tables;
        std::string name = Alg_Fun_Module::ALGTSETCAPTION(block, value);
        Alg_Fun_Module::Tables = kept;
        return name;
    }
    const auto b = static_cast<std::size_t>(block);
    const auto& t = Alg_Fun_Module::Tables;
    DspValueTexts::Units u;
    u.field0 = t.DSPType[b][1];
    u.field1 = t.DSPCnt[b][0];
    u.field13 = t.DSPCnt[b][1];
    u.field10 = t.DSPCnt[b][2];
    u.depth = t.DSPMod[b][0];
    return DspValueTexts::fieldText(field, value, u, [&](Int source) {
        return AlgFunctionTexts::blockFieldText(channel, block, field, source);
    });
}

} // namespace ALg_DSPModule
