#pragma once
// Which key map IDs the bundle's factory key map data fills. The data is read into a store of its
// own once, the first time it is asked for, and only the answer is kept: one flag per ID 0-8191.
// It is read again only when the resources folder or its text changes (tests point the folder
// elsewhere); a missing file fills nothing.
#include <vector>

namespace FactoryKeyMaps {

// filled()[id] is true for every ID the factory key map data fills.
const std::vector<bool>& filled();

// How many times the factory data was read into a store (for tests and benchmarks).
int reads();

} // namespace FactoryKeyMaps
