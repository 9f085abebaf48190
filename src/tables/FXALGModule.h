#pragma once
// The FX algorithm catalogue: names, categories, parameter counts and parameter records of the
// instrument's FX algorithms.
#include <memory>

class FX_Alg_Class {
public:
    // Reads the catalogue data files of the bundle; raises on failure.
    void Constructor();
};

namespace FXALGModule {

// The one catalogue, set once per run of the opening routine.
extern std::unique_ptr<FX_Alg_Class> FX_Alg_Obj;

} // namespace FXALGModule
