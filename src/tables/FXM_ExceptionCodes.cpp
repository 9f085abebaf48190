/*
 * Looks up a pair of display type and unit type in one of two constant tables, one for depth and
 * one for adjust; a pair without a row gives 0.
 */
#include "tables/FXM_ExceptionCodes.h"

namespace FXM_Exceptions_Module {

namespace {
struct CodeRow {
    int64_t displayType, unitType, code;
};
constexpr CodeRow kDepth[] = {
    {0, 7, 1030},
    {0, 8, 1030},
    {90, 26, 1020},
    {47, 2, 1040},
    {49, 0, 1051},
    {2, 2, 822},
};
// Pairs (0, 7) and (0, 8) have a depth row only, so their adjust code is 0.
constexpr CodeRow kAdjust[] = {
    {90, 26, 1010},
    {47, 2, 1011},
    {49, 0, 1050},
    {2, 2, 22},
};
template <std::size_t N>
int64_t find(const CodeRow (&rows)[N], int64_t d, int64_t u)
{
    for (const auto& r : rows)
        if (r.displayType == d && r.unitType == u)
            return r.code;
    return 0;
}
} // namespace

int64_t FXMOD_Exceptions_Depth(int64_t d, int64_t u, int64_t, int64_t, int64_t) { return find(kDepth, d, u); }
int64_t FXMOD_Exceptions_Adjust(int64_t d, int64_t u, int64_t, int64_t, int64_t) { return find(kAdjust, d, u); }

} // namespace FXM_Exceptions_Module
