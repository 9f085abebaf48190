#include "model/AlgorithmUsage.h"

#include "model/MtnClass.h"

#include <algorithm>
#include <cstdio>

namespace AlgorithmUsage {

namespace {

struct Entry {
    Int program;
    std::string name;
    std::vector<Int> algorithms; // by layer
};

std::vector<Entry>& cache()
{
    static std::vector<Entry> c;
    return c;
}
bool& built()
{
    static bool b = false;
    return b;
}

bool build(const MtnClass& store, const std::function<bool(Int)>& progress)
{
    std::vector<Entry> entries;
    for (Int p = 1; p < MtnClass::kSlots; ++p) {
        if (progress && !progress(p))
            return false;
        const ObjProgramClass& program = store.Program[std::size_t(p)];
        if (!program.OK())
            continue;
        Entry e{p, program.Name(), {}};
        const Int layers = std::clamp<Int>(program.FUN_Layer_Count(), 0, ObjProgramClass::kMaxLayers);
        for (Int l = 0; l < layers; ++l)
            e.algorithms.push_back(program.FUN_Alg_Layer_ID(l));
        entries.push_back(std::move(e));
    }
    cache() = std::move(entries);
    built() = true;
    return true;
}

} // namespace

void reset()
{
    cache().clear();
    built() = false;
}

bool cached() { return built(); }

std::vector<std::string> layersUsing(const MtnClass& store, Int id, const std::function<bool(Int)>& progress)
{
    std::vector<std::string> lines;
    if (id < 1)
        return lines;
    if (!built() && !build(store, progress))
        return lines;
    for (const Entry& e : cache())
        for (std::size_t l = 0; l < e.algorithms.size(); ++l) {
            if (e.algorithms[l] != id)
                continue;
            char number[8];
            std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(e.program));
            lines.push_back(std::string(number) + "  " + e.name + ":  Layer " + std::to_string(l + 1));
        }
    return lines;
}

} // namespace AlgorithmUsage
