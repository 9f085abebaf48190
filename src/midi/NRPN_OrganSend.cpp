// Organ parameter messages (class 3) and the organ address table.
#include "midi/NRPN_Module.h"

#include "platform/Exceptions.h"

#include <string>

namespace NRPN_Module {

std::array<Int, kOrganTableSize> NR_Zuv_S{}, NR_Zuv_I{}, NR_Zuv_P{};
bool ZuvSetNRPN = false;

namespace {
struct OrganRow {
    int first, last, segment, param0, paramStep;
};

// In the order of the instrument's organ address table (the index is always 0).
constexpr OrganRow kOrganRows[] = {
    {1, 25, 0, 0, 1},   // organ parameter 1 lands on (0, 0): it has no address
    {28, 28, 0, 25, 0}, // EQ
    {29, 29, 0, 26, 0},
    {30, 37, 0, 28, 1},
    {64, 64, 0, 27, 0},
    {65, 65, 0, 36, 0},
    {38, 38, 1, 0, 0},
    {40, 63, 1, 1, 1},  // percussion and key click
    {66, 70, 1, 25, 1},
    {72, 85, 1, 30, 1}, // drawbars, note attack/release, random, lower transpose
    {87, 87, 1, 44, 0}, // rotary-speaker pedal
};
} // namespace

void Set_Zuv_NRPN()
{
    ZuvSetNRPN = true;
    for (const auto& r : kOrganRows)
        for (int n = r.first; n <= r.last; ++n) {
            // Segment 0 is what the table starts with: only the segment-1 rows write theirs.
            if (r.segment != 0)
                NR_Zuv_S[n] = r.segment;
            NR_Zuv_P[n] = r.param0 + r.paramStep * (n - r.first);
        }
}

bool Send_NRPN_Zuv(Int channel, Int number, Int value)
{
    if (!ZuvSetNRPN)
        Set_Zuv_NRPN();
    // The tables cover the organ parameter numbers; one outside them is the caller's fault.
    if (number < 0 || number >= kOrganTableSize)
        throw platform::OutOfBoundsException("organ parameter number " + std::to_string(number) +
                                             " outside the address tables");
    const Int s = NR_Zuv_S[number], i = NR_Zuv_I[number], p = NR_Zuv_P[number];
    if (s + p == 0)
        return false;
    return Send_NRPN_Any(channel, 3, 0, s, i, p, value);
}

} // namespace NRPN_Module
