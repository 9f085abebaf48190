#include "editors/algorithm/ALg_DSPModule.h"

#include "editors/layer/AlgFunctionTexts.h"
#include "model/Alg_Fun_Module.h"
#include "platform/Exceptions.h"
#include "tables/DspValueTexts.h"

namespace ALg_DSPModule {

std::string Let_AlgMod_Label(Int channel, Int block, Int field, Int value)
{
    // The control sources name their source whatever the block; the fields without a text read
    // nothing. Every other field reads the block's tables, which hold the four blocks only.
    const bool source = field == 4 || field == 6 || field == 9;
    const bool readsTables = (field >= 0 && field <= 3) || field == 5 || field == 7 || field == 8 || field == 10 ||
                             field == 13 || field == 14;
    if (!source && !readsTables)
        return {};
    if (readsTables && (block < 0 || block > 3))
        throw platform::OutOfBoundsException("no DSP block " + std::to_string(block));
    if (field == 14) {
        // Naming a function refills the block's tables for it; a name asked for (a value menu
        // asks for every function) must not change the units of the function the block holds:
        // the block's other fields would be written in the units of the last function the menu
        // named, and the values shown wrongly until the block's function is set again.
        const AlgFunctionTables::BlockTables kept = Alg_Fun_Module::Tables;
        std::string name = Alg_Fun_Module::ALGTSETCAPTION(block, value);
        Alg_Fun_Module::Tables = kept;
        return name;
    }
    DspValueTexts::Units u;
    if (source)
        return DspValueTexts::fieldText(field, value, u, [&](Int s) {
            return AlgFunctionTexts::blockFieldText(channel, block, field, s);
        });
    const auto b = static_cast<std::size_t>(block);
    const auto& t = Alg_Fun_Module::Tables;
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
