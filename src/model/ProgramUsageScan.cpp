#include "model/ProgramUsageScan.h"

#include "model/MtnClass.h"

#include <algorithm>
#include <cstdio>

void ProgramUsageScan::reset()
{
    cache_.clear();
    built_ = false;
}

bool ProgramUsageScan::build(const MtnClass& store, const std::function<bool(Int)>& progress,
                             const std::function<void()>& eachLayer)
{
    std::vector<Entry> entries;
    for (Int p = 1; p < MtnClass::kSlots; ++p) {
        if (progress && !progress(p))
            return false;
        const ObjProgramClass& program = store.Program[std::size_t(p)];
        if (!program.OK())
            continue;
        entries.push_back({p, program.Name(), reader_(program)});
        // A turn for every layer, once the program has been read whole: what a turn runs may
        // change the program, and a layer read after it could lie beyond a layer count that has
        // shrunk.
        if (eachLayer)
            for (Int l = std::clamp<Int>(program.FUN_Layer_Count(), 0, ObjProgramClass::kMaxLayers); l > 0; --l)
                eachLayer();
    }
    cache_ = std::move(entries);
    built_ = true;
    return true;
}

std::vector<std::string> ProgramUsageScan::linesFor(const MtnClass& store, Int id,
                                                    const std::function<bool(Int)>& progress,
                                                    const std::function<void()>& eachLayer)
{
    std::vector<std::string> lines;
    if (id < 1)
        return lines;
    // Read afresh for every search: programs received, loaded, written or edited since show at
    // once, and no answer a delete relies on lags behind the store.
    if (!build(store, progress, eachLayer))
        return lines;
    for (const Entry& e : cache_)
        for (const Use& use : e.uses) {
            if (use.id != id)
                continue;
            char number[8];
            std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(e.program));
            lines.push_back(std::string(number) + "  " + e.name + ":  " + use.where);
        }
    return lines;
}
