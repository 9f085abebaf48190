#pragma once
// The values the 30 modulation rows of the FX modulation page show, and what each row targets.
// The rows' controls read their values here; the chain appliers and every row edit write them.
//
// QVR_FXM: index row + 30 x column (column 0 box, 1 parameter, 2 adjust, 3 source, 4 depth).
// MOD_BoxNum: the FX box row r modulates (-1 none); MOD_BoxFXID: that box's FX algorithm (0
// none); MOD_ParPerBox: the row's parameter; MOD_NOB: the last box of the chain (-1 none).
#include <array>
#include <cstdint>

namespace New_FXModule {

constexpr int kModRows = 30;
constexpr int kModControls = 150;

extern std::array<int64_t, kModControls + 1> QVR_FXM;
extern std::array<int64_t, 33> MOD_BoxNum;
extern std::array<int64_t, 33> MOD_BoxFXID;
extern std::array<int64_t, 33> MOD_ParPerBox;
extern int64_t MOD_NOB;

// Bounds-checked reads: 0 for an index the tables do not hold.
int64_t modValue(int64_t index);
int64_t modRowAlgorithm(int64_t row);

// Back to the start-up state (a restart, tests).
void resetModRowCaches();

} // namespace New_FXModule
