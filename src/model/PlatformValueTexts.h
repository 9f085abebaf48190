#pragma once
// The layer value texts that follow the platform switch (MacModule::MACX); the tables'
// formatters take the switch as an argument (src/tables/LayerValueTexts.h).
#include "tables/LayerValueTexts.h"

#include <cstdint>
#include <string>

namespace Mtn_Labels_Module {

// LFO phase; the macOS texts say "deg", the others end in the degree sign (UTF-8 U+00B0).
std::string PEPLFOPhase(int64_t v);

} // namespace Mtn_Labels_Module
