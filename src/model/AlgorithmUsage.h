#pragma once
// Where a stored algorithm is used: one line per layer of a stored program whose algorithm ID is
// the one asked for, "0012  Program name:  Layer 3", in program and layer order. The algorithm IDs
// of every stored program's layers are read from the store at every search, so the list never
// lags behind programs received, loaded, written or edited.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MtnClass;

namespace AlgorithmUsage {

using Int = int64_t;

// Clears the cache: the next search reads every stored program again.
void reset();
bool cached();

// The lines for algorithm id. While the cache is built, progress(program) is told each program
// visited and may stop the search by answering false (then nothing is listed and the cache stays
// empty); eachLayer is called once for every layer read, after its program. An id below 1 lists
// nothing.
std::vector<std::string> layersUsing(const MtnClass& store, Int id, const std::function<bool(Int program)>& progress = {},
                                      const std::function<void()>& eachLayer = {});

} // namespace AlgorithmUsage
