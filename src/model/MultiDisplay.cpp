// Bringing the views of the edit multi up to date (main window's multi display, setup window,
// arpeggiator editor, each only while open), its names and the zone summary values.
#include "model/MultiClass.h"

#include "model/Declaration_Module.h"
#include "model/MultiViews.h"
#include "model/ProgramSelection.h"
#include "model/Win_Manage_Module.h"

namespace {
std::string titleOf(const MultiClass& m) { return std::to_string(Declaration_Module::CUR_SetNo) + "   " + m.getName(); }
} // namespace

void MultiClass::Display_Base()
{
    namespace D = Declaration_Module;
    const std::string title = titleOf(*this);
    const Int zones = read_ZONE_COUNT();
    // In multi mode the current zone is one the edit multi holds: a multi of fewer zones (the
    // instrument's own, changed on its panel) makes its last zone current, as the removal of the
    // zone that was last does; the program windows follow it below.
    const bool moved = Win_Manage_Module::Mtn_Mode == 1 && zones >= 1 && D::CUR_CHANNEL >= zones;
    if (moved)
        D::CUR_CHANNEL = zones - 1;
    if (views())
        views()->showMultiLines({title, "", "Zones: " + std::to_string(zones)});
    if (views() && Declaration_Module::Setup_Win)
        views()->setupDisplayMultiBase(title);
    if (moved)
        ProgramSelection::currentChannelShown();
}

void MultiClass::Display_Zone(Int zone)
{
    if (!views())
        return;
    // The main window's zone strip reads every zone from the image. Told only with the base (which
    // comes before any zone), it would go on showing the zones as they were before, or nothing for
    // each zone that arrives after the base.
    views()->showMultiLines({titleOf(*this), "", "Zones: " + std::to_string(read_ZONE_COUNT())});
    if (zone != Declaration_Module::CUR_CHANNEL)
        return;
    // A zone the image does not hold yet (the base announced it, its own dump has not come) has
    // nothing to show; its arrival shows it.
    measureZones(false);
    if (!zoneHeld(zone))
        return;
    // The arpeggiator window shows the zone's arpeggiator; the multi window, open beside it,
    // shows the zone as it now is too: left alone, its pages would go on showing the zone as it
    // was before the dump arrived, values the edit multi no longer holds.
    if (Declaration_Module::ArpEdit_ON)
        views()->arpArrangeMulti(zone);
    if (!Declaration_Module::Setup_Win)
        return;
    views()->setupDisplayZone(zone);
    // The setup tempo is a field of zone 0.
    if (zone == 0 && views()->setupCommonShown())
        views()->setupCommonDisplayTempo();
}

void MultiClass::Display_FX()
{
    if (views() && Declaration_Module::Setup_Win)
        views()->setupDisplayFX();
}

std::array<MultiClass::Int, 5> MultiClass::ZoneSumValues(Int zone)
{
    Calculate_Offsets();
    // A zone outside the offset tables fails (out of bounds). One inside them that the image does
    // not hold (announced by the base, its dump not come) reads zeros: its table entries point at
    // other data, which would show as the zone's program, keys and channel.
    const std::size_t z = zi(zone);
    if (!zoneHeld(zone))
        return {};
    return {get_Int(Zone_Offset_ProgramGroup[z]), get_Int(Zone_Offset_ProgramGroup[z] + 1),
            get_Int(Zone_Offset[z] + 18), get_Int(Zone_Offset[z] + 19), get_Int(Zone_Offset[z] + 3)};
}

std::string MultiClass::Name() const
{
    if (DATA.size() < 20)
        return {};
    std::size_t n = 0;
    while (n < 20 && DATA.byte(n) != 0)
        ++n;
    return DATA.stringValue(0, n);
}

std::string MultiClass::ZoneName(Int zone) { return "Zone " + std::to_string(zone + 1); }
