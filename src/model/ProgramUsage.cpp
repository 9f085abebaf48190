#include "model/ProgramUsage.h"

#include "model/MtnClass.h"

#include <algorithm>
#include <cstdio>

namespace ProgramUsage {

namespace {
// A multi holds at most this many zones, whatever its summary byte claims.
constexpr Int kMaxZones = 16;
} // namespace

std::vector<std::string> zonesPlaying(const MtnClass& store, Int id, const std::function<void(Int multi)>& progress,
                                      const std::function<void()>& eachZone)
{
    std::vector<std::string> lines;
    if (id < 1)
        return lines;
    for (Int m = 1; m < MtnClass::kSlots; ++m) {
        if (progress)
            progress(m);
        const ObjMultiClass& multi = store.Multi[std::size_t(m)];
        if (!multi.OK())
            continue;
        const Int zones = std::clamp<Int>(multi.FUN_Zone_Count(), 0, kMaxZones);
        for (Int z = 0; z < zones; ++z) {
            if (multi.FUN_Zone_Program(z) != id)
                continue;
            char number[8];
            std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(m));
            lines.push_back(std::string(number) + "  " + multi.Name() + ":  Zone " + std::to_string(z + 1));
        }
        // A turn for every zone, once the multi has been read whole: what a turn runs may change
        // the multi, and a zone read after it could lie beyond a zone count that has shrunk.
        if (eachZone)
            for (Int z = 0; z < zones; ++z)
                eachZone();
    }
    return lines;
}

} // namespace ProgramUsage
