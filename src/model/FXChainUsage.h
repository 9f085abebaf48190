#pragma once
// Where a stored FX chain is used: one line per use in a stored program, in program order,
// "0012  Program name:  FX Insert" (then ":  Aux 1", ":  Aux 2", ":  Layer n" for a layer whose
// FX is on). The chain IDs of every stored program are read from the store at every search, so
// the list is never older than the store.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MtnClass;

namespace FXChainUsage {

using Int = int64_t;

void reset();
bool cached();
// The lines for chain id; an id below 1 lists nothing. While the cache is built, progress(program)
// hears each program visited and may stop the search by answering false (nothing is listed and
// the cache stays empty); eachLayer is called once for every layer read, after its program.
std::vector<std::string> programsUsing(const MtnClass& store, Int id, const std::function<bool(Int program)>& progress = {},
                                      const std::function<void()>& eachLayer = {});

} // namespace FXChainUsage
