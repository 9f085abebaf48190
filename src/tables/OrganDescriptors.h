#pragma once
// The descriptor rows of the organ window's controls: the organ controls (domain 707) of its
// panels, and the shared program-common and layer controls in their organ layout. Positions are
// relative to the panel that shows a row. Also the organ window's panel rectangles and row tops.
#include "tables/ControlDescriptor.h"

#include <array>
#include <cstdint>
#include <span>

namespace descriptors {

inline constexpr int kDomainOrgan = 707;

// Panel groups of the organ window: which panel repaints a changed value.
inline constexpr int kGroupDrawbars = 250;
inline constexpr int kGroupOrganDsp = 252;
inline constexpr int kGroupPercussion = 253;
inline constexpr int kGroupToneWheel = 254;
inline constexpr int kGroupOrganEq = 255;
inline constexpr int kGroupOrganMisc = 323;

// ---- Organ controls, set once at start-up ----
std::span<const ControlDescriptor> organEqRows();          // 28-37, 64, 65
std::span<const ControlDescriptor> organDrawbarRows();     // 72-80
std::span<const ControlDescriptor> organDrawbarKnobRows(); // 14-22 (their sends are deferred)
std::span<const ControlDescriptor> organDrawbarSettingRows(); // 7 "Mode", 8 "Steps"
std::span<const ControlDescriptor> organMiscRows();        // 5, 12, 24, 67-70, 87
std::span<const ControlDescriptor> organMiscLayerRows();   // layer 22, 23 with the short captions
std::span<const ControlDescriptor> organPercussionRows();  // 9, 40-63, 66, 81-83

// ---- The organ layout of the shared controls, applied when an organ program is shown ----
std::span<const ControlDescriptor> organToneWheelOrganRows();  // organ 3, 85, 13, 23, 25
std::span<const ControlDescriptor> organToneWheelLayerRows();  // layer 0, 2
std::span<const ControlDescriptor> organToneWheelCommonRows(); // common 100, 37, 53
std::span<const ControlDescriptor> organOutputLayerRows();     // layer 76
std::span<const ControlDescriptor> organOutputCommonRows();    // common 55, 57, 58
// Layer 210-228: the DSP page's rows with the organ's captions, ranges and group.
std::array<ControlDescriptor, 19> organDspRows();

// ---- The organ window's panel rectangles (window content coordinates, unscrolled) ----
inline constexpr int kOrganRects = 31;
struct OrganRect {
    int64_t left, top, width, height;
};
// Rectangles 0-11 and row tops 0-8 as the layout builds them; the other entries are zero.
std::array<OrganRect, kOrganRects> organPanelRects();
std::array<int64_t, kOrganRects> organRowTops();

} // namespace descriptors
