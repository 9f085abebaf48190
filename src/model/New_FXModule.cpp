/*
 * Keeps the FX page values and a table of box bypasses whose range check sits in one place, so
 * moving a bypass, built from the getter and the setter, needs no check of its own.
 */
#include "model/New_FXModule.h"

#include <algorithm>
#include <cstddef>

namespace New_FXModule {

std::array<std::array<int64_t, kBoxParameters>, kBoxes> QVR_FXR{};
std::array<int64_t, kFunctionControls> QVR_FXF{};
bool RecFX_ON = false;

namespace {
constexpr int64_t kChainSlots = 501, kChainBoxes = 16;
std::array<std::array<bool, kChainBoxes>, kChainSlots> g_bypass{};
bool inside(int64_t chain, int64_t box) { return chain >= 0 && chain < kChainSlots && box >= 0 && box < kChainBoxes; }
} // namespace

bool boxBypassed(int64_t chain, int64_t box) { return inside(chain, box) && g_bypass[std::size_t(chain)][std::size_t(box)]; }

void setBoxBypassed(int64_t chain, int64_t box, bool bypassed)
{
    if (inside(chain, box))
        g_bypass[std::size_t(chain)][std::size_t(box)] = bypassed;
}

// The source box keeps its flag. When several boxes shift, each source must be read before it is
// overwritten: moving up by one starts at the highest box.
void moveBypass(int64_t chain, int64_t from, int64_t to) { setBoxBypassed(chain, to, boxBypassed(chain, from)); }

void resetBypass() { g_bypass = {}; }
bool noneBypassed()
{
    return std::all_of(g_bypass.begin(), g_bypass.end(),
                       [](const auto& chain) { return std::find(chain.begin(), chain.end(), true) == chain.end(); });
}

} // namespace New_FXModule
