/*
 * Two lookups share one table in which a control's position is its badge number, so they stay
 * inverses only while no number repeats.
 */
#include "editors/layer/AlgSourceBadges.h"

#include <array>
#include <cstddef>

namespace AlgSourceBadges {

namespace {

// Badge order: Source 1, Source 2, Depth Ctl of blocks A..D.
constexpr std::array<Int, 12> kBadgeParameters{404, 409, 406, 504, 509, 506, 604, 609, 606, 704, 709, 706};

} // namespace

bool isMIDIModControl(Int source) { return (source >= 1 && source <= 31) || (source >= 64 && source <= 95); }

int badgeOf(Int parameter)
{
    // 504 stands fourth, giving badge 3.
    for (std::size_t i = 0; i < kBadgeParameters.size(); ++i)
        if (kBadgeParameters[i] == parameter)
            return static_cast<int>(i);
    return -1;
}

Int badgeParameter(int badge)
{
    // Checked while still signed: cast to size_t, -1 would index far past the table.
    if (badge < 0 || badge >= static_cast<int>(kBadgeParameters.size()))
        return -1;
    return kBadgeParameters[static_cast<std::size_t>(badge)];
}

} // namespace AlgSourceBadges
