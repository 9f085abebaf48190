/*
 * Finds the layers that use an algorithm by giving one shared ProgramUsageScan a function that
 * lists a program's layers with their algorithm IDs; searching, resetting and the cache query all
 * go to that scan.
 */
#include "model/AlgorithmUsage.h"

#include "model/MtnClass.h"
#include "model/ProgramUsageScan.h"

#include <algorithm>

namespace AlgorithmUsage {

namespace {
ProgramUsageScan& scan()
{
    static ProgramUsageScan s([](const ObjProgramClass& program) {
        std::vector<ProgramUsageScan::Use> uses;
        // The clamp keeps the loop within the layers a program can hold, whatever count it
        // reports.
        const Int layers = std::clamp<Int>(program.FUN_Layer_Count(), 0, ObjProgramClass::kMaxLayers);
        for (Int l = 0; l < layers; ++l)
            uses.push_back({"Layer " + std::to_string(l + 1), program.FUN_Alg_Layer_ID(l)});
        return uses;
    });
    return s;
}
} // namespace

void reset() { scan().reset(); }

bool cached() { return scan().cached(); }

std::vector<std::string> layersUsing(const MtnClass& store, Int id, const std::function<bool(Int)>& progress,
                                      const std::function<void()>& eachLayer)
{
    return scan().linesFor(store, id, progress, eachLayer);
}

} // namespace AlgorithmUsage
