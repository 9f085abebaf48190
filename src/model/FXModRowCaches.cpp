#include "model/FXModRowCaches.h"

namespace New_FXModule {

namespace {
// Before any chain arrives no row has a box and there is no last box (MOD_NOB -1): zeros here
// would show every row modulating box 1 of a chain that is not there, and the box chooser would
// offer that box, while the modulation window waits for its first chain (or has none, off line).
std::array<int64_t, kModControls + 1> noBoxes()
{
    std::array<int64_t, kModControls + 1> a{};
    for (int r = 0; r < kModRows; ++r)
        a[std::size_t(r)] = -1;
    return a;
}
std::array<int64_t, 33> noRows()
{
    std::array<int64_t, 33> a{};
    a.fill(-1);
    return a;
}
} // namespace

std::array<int64_t, kModControls + 1> QVR_FXM = noBoxes();
std::array<int64_t, 33> MOD_BoxNum = noRows();
std::array<int64_t, 33> MOD_BoxFXID{};
std::array<int64_t, 33> MOD_ParPerBox{};
int64_t MOD_NOB = -1;

int64_t modValue(int64_t index)
{
    return index >= 0 && index < int64_t(QVR_FXM.size()) ? QVR_FXM[std::size_t(index)] : 0;
}

int64_t modRowAlgorithm(int64_t row)
{
    return row >= 0 && row < int64_t(MOD_BoxFXID.size()) ? MOD_BoxFXID[std::size_t(row)] : 0;
}

void resetModRowCaches()
{
    QVR_FXM = noBoxes();
    MOD_BoxNum = noRows();
    MOD_BoxFXID.fill(0);
    MOD_ParPerBox.fill(0);
    MOD_NOB = -1;
}

} // namespace New_FXModule
