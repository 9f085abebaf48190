#pragma once
// The descriptor rows of the setup (multi) controls other than the auxiliary FX ones: the zone
// common parameters, the riff, the knob and ribbon assignments, the setup-wide (common) controls,
// and where the zone strip and the riff page place their controls.
//
// A SetContRow is the argument list of the control's SetCont (parameter, caption, range, domain
// 713, group, message address, value-text kind); a PlacementRow the arguments of its InitBounds
// and InitApear, for controls whose descriptor is given elsewhere.
#include "tables/ControlDescriptor.h"

#include <span>
#include <vector>

namespace descriptors {

struct SetContRow {
    int index;
    const char* caption;
    int min, max;
    int group;
    int segment, instance, parameter; // NRPN_s, NRPN_i, NRPN_p
    int param;                        // value-text kind
};

struct PlacementRow {
    int index;
    int left, top, width, height;
    bool visible;
    int backStyle;
    int cntType, valueLabWidth, align;
    bool hasBevel, hasCaption;
    int sliderSize;
};

// One inclusive range of numbers at which a builder creates controls.
struct NumberRange {
    int first, last;
};

// Zone common parameters (group 43, numbers 2-96), in the order they are described.
std::span<const SetContRow> zoneRows();
// Riff parameters (group 35, numbers 250-292), in the order they are described.
std::span<const SetContRow> riffRows();
// Knob assignments (group 370): seven fields for each of knobs 1-9 (controller 19-27).
std::span<const SetContRow> knobRows();
// Ribbon: the three setup-wide settings of each section (group 372, placed) and the assignment
// fields of each section with their placement on the section panel.
std::span<const ControlDescriptor> ribbonSettingRows();
std::span<const SetContRow> ribbonAssignmentRows();
std::span<const PlacementRow> ribbonAssignmentPlacement(); // per section, same places
// The setup-wide controls the common page and the FX page host (1022 is in AuxFXDescriptors).
std::span<const ControlDescriptor> commonRows();

// Where the zone strip (850 x 200) and the riff page (786 x 420) place their controls.
std::span<const PlacementRow> zoneStripPlacement();
std::span<const PlacementRow> riffPagePlacement();

// The numbers each table's builders create controls at.
std::span<const NumberRange> zoneNumbers();       // MLT_ZONE
std::span<const NumberRange> controllerNumbers(); // MLT_CNT
std::span<const NumberRange> switchNumbers();     // MLT_SW
std::span<const NumberRange> commonNumbers();     // MLT_COMM
std::span<const NumberRange> riffNumbers();       // MLT_RIFF

} // namespace descriptors
