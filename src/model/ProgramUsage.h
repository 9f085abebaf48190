#pragma once
// Where a stored program is played: one line per zone of a stored multi that plays it, for the
// program write dialog's usage area and the program properties window. The multis are read
// afresh at every search (a walk over the store is quick), so the lines never lag behind a multi
// received, loaded, written or deleted meanwhile: lines kept from an earlier walk would miss a
// multi that plays the program now, which could then be written over as played by none.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MtnClass;

namespace ProgramUsage {

using Int = int64_t;

// "0012  Multi name:  Zone 3" for each zone of each stored multi that plays program id, in
// ascending multi and zone order (an id below 1 lists nothing; zone counts are held to 16);
// progress(multi) is told each multi ID visited, and eachZone is called once for every zone read,
// after the multi has been read whole (so a turn of the event loop it gives never falls between
// two zones of one multi's reading).
std::vector<std::string> zonesPlaying(const MtnClass& store, Int id, const std::function<void(Int multi)>& progress = {},
                                      const std::function<void()>& eachZone = {});

} // namespace ProgramUsage
