#include "model/ProgramUsageScan.h"

#include "model/MtnClass.h"

#include <cstdio>

void ProgramUsageScan::reset()
{
    cache_.clear();
    built_ = false;
}

bool ProgramUsageScan::build(const MtnClass& store, const std::function<bool(Int)>& progress)
{
    std::vector<Entry> entries;
    for (Int p = 1; p < MtnClass::kSlots; ++p) {
        if (progress && !progress(p))
            return false;
        const ObjProgramClass& program = store.Program[std::size_t(p)];
        if (!program.OK())
            continue;
        entries.push_back({p, program.Name(), reader_(program)});
    }
    cache_ = std::move(entries);
    built_ = true;
    return true;
}

std::vector<std::string> ProgramUsageScan::linesFor(const MtnClass& store, Int id,
                                                    const std::function<bool(Int)>& progress)
{
    std::vector<std::string> lines;
    if (id < 1)
        return lines;
    // Read afresh for every search: programs received, loaded, written or edited since show at
    // once, and no answer a delete relies on lags behind the store.
    if (!build(store, progress))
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
