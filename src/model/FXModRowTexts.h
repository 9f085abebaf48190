#pragma once
// Value texts of an FX chain's own controls: the cells of its 30 modulation rows and its ASR and
// LFO controls.
#include <cstdint>
#include <string>

namespace FX_Fun_Module {

// Column codes of a modulation row's cells (the cell control's parameter number).
constexpr int64_t kModBox = 501;
constexpr int64_t kModParameter = 502;
constexpr int64_t kModAdjust = 503;
constexpr int64_t kModSource = 504;
constexpr int64_t kModDepth = 505;

// The text of one modulation-row cell. algorithm: the FX algorithm of the row's box (used by
// the parameter column); displayType, unitType: those of the modulated parameter (adjust and
// depth); exceptionCode: the cell control's exception code (0 none). Box: "NONE" for -1, else
// "Box n:   " and the box's name in the FX chain being edited. Unknown columns: the number.
std::string Let_FXMOD_VALUELAB(int64_t algorithm, int64_t column, int64_t displayType, int64_t unitType,
                               int64_t value, int64_t exceptionCode);

// The text of an FX chain ASR or LFO control by its parameter number (86-105, as the layer pages
// number them); any other number gives the number text of the value.
std::string Let_FXCOM_VALUELAB(int64_t parameter, int64_t value);

} // namespace FX_Fun_Module
