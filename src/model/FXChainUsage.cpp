/*
 * Lists the stored programs that use an FX chain. The collector below gives each program's
 * labelled chain IDs, and ProgramUsageScan searches them and keeps the cache that reset() and
 * cached() act on.
 */
#include "model/FXChainUsage.h"

#include "model/MtnClass.h"
#include "model/ProgramUsageScan.h"

#include <algorithm>

namespace FXChainUsage {

namespace {
ProgramUsageScan& scan()
{
    // Created at first use and shared by the three public functions.
    static ProgramUsageScan s([](const ObjProgramClass& program) {
        std::vector<ProgramUsageScan::Use> uses{{"FX Insert", program.PAR_GET_Common(84)},
                                                {"Aux 1", program.PAR_GET_Common(96)},
                                                {"Aux 2", program.PAR_GET_Common(108)}};
        // Limits the count so the loop cannot pass the last layer; a negative count gives no
        // layers.
        const Int layers = std::clamp<Int>(program.FUN_Layer_Count(), 0, ObjProgramClass::kMaxLayers);
        // A layer whose FX is off does not play its chain.
        for (Int l = 0; l < layers; ++l)
            if (program.FUN_FX_Layer_ON(l))
                uses.push_back({"Layer " + std::to_string(l + 1), program.FUN_FX_Layer_ID(l)});
        return uses;
    });
    return s;
}
} // namespace

void reset() { scan().reset(); }

bool cached() { return scan().cached(); }

std::vector<std::string> programsUsing(const MtnClass& store, Int id, const std::function<bool(Int)>& progress,
                                      const std::function<void()>& eachLayer)
{
    return scan().linesFor(store, id, progress, eachLayer);
}

} // namespace FXChainUsage
