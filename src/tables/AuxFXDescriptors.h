#pragma once
// The descriptor rows of the auxiliary-FX controls: the master FX controls of the "Master FX"
// window (domain 711), the setup FX controls of the "Multi FX" page with its "AUX FX Channel"
// (domain 713), and the setup's master EQ and compressor controls (domain 713, hosted by no page
// yet). Each row's index is its parameter number.
#include "tables/ControlDescriptor.h"

#include <array>
#include <span>

namespace descriptors {

inline constexpr int kDomainMaster = 711;
inline constexpr int kDomainSetup = 713;

// Master: allocation 3000-3015 (group 7), send points 3100-3115 / 3200-3215 (13, 21), send levels
// 3300-3315 / 3400-3415 (11, 19), override outputs 3171 / 3173 (25, 29), and the six controls the
// window hosts: 3162, 3164, 3167, 3169, 3174, 3175 (groups 23 and 27).
std::span<const ControlDescriptor> masterFXRows();
// The indices among the override block's 3162-3175 that hold a control without a descriptor.
inline constexpr std::array<int, 6> kMasterFXUndescribed{3163, 3165, 3166, 3168, 3170, 3172};

// Setup FX section, per channel index n: 3000+n allocation (13), 3100+n / 3200+n routing (19, 25),
// 3300+n / 3400+n send level (17, 23), 3500+n / 3600+n (15, 21), 3700+n output (46); then the
// override set 3167, 3169, 3162, 3164, 3171, 3173, 3174, 3175 (27, 31, 29, 33).
std::span<const ControlDescriptor> setupFXRows();
// "AUX FX Channel" (1022, group 3) on the setup FX page.
const ControlDescriptor& setupAuxFXChannelRow();
// The numbers the setup FX builder creates without describing them.
std::span<const int> setupFXUndescribed();

// The setup's master EQ (group 9), compressor (5) and routing row (11): 2189-2284.
std::span<const ControlDescriptor> setupEQRows();

} // namespace descriptors
