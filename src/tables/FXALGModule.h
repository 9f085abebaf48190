#pragma once
// The FX algorithm catalogue: names, categories, parameter counts and parameter records of the
// instrument's FX algorithms.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FX_Alg_Class {
public:
    // Reads the catalogue data files of the bundle; raises on failure.
    void Constructor();

    // Per algorithm number; an algorithm the catalogue does not hold gives 0 or the empty text.
    // Four-letter category code in upper case.
    std::string algCategory(int64_t algorithm) const;
    // The name, trimmed.
    std::string algName(int64_t algorithm) const;
    // The parameter count (algorithm 600 always has 5).
    int64_t algParCount(int64_t algorithm) const;
    // The parameter offset: the low byte of the algorithm's 16-bit entry in the offsets table.
    int64_t algParOffset(int64_t algorithm) const;

    // The catalogue tables as the bundle's data files hold them.
    std::vector<uint8_t> ParCounts;  // one byte per algorithm
    std::vector<uint8_t> ParOffsets; // two bytes per algorithm
    std::vector<std::string> Categories;
    std::vector<std::string> Names;
};

namespace FXALGModule {

// The one catalogue, set once per run of the opening routine.
extern std::unique_ptr<FX_Alg_Class> FX_Alg_Obj;

} // namespace FXALGModule
