// Finding the slider or knob row of a zone that sends MIDI controller 7 (volume) or 10 (pan), so
// the zone's Volume and Pan and that row's Entry value stay in step; and the per-model lists of
// slider-row parameters.
#include "model/MultiClass.h"

#include <algorithm>

namespace {

// Rows searched, in order: Slider 1-4, Slider 5-9, Knob 1-9.
constexpr MultiClass::Int kSearchRows[] = {40, 50, 60, 70, 140, 150, 160, 170, 180,
                                           190, 200, 210, 220, 230, 240, 250, 260, 270};
constexpr MultiClass::Int kVolumeController = 7, kPanController = 10;

std::vector<MultiClass::Int> sliderList(std::initializer_list<MultiClass::Int> rows)
{
    std::vector<MultiClass::Int> list;
    for (MultiClass::Int base : rows) {
        if (base == 40) {
            // The first row is listed in its own order.
            for (MultiClass::Int k : {7, 2, 3, 4, 5, 6, 0})
                list.push_back(base + k);
        } else {
            for (MultiClass::Int k : {7, 0, 2, 3, 4, 5, 6})
                list.push_back(base + k);
        }
    }
    return list;
}

} // namespace

MultiClass::Int MultiClass::Find_Controller_Match(Int zone, Int base, Int value)
{
    if (r_MULTI_PAR_VALUE_Zone_Control(zone, base + 7) < 0)
        return -1;
    return r_MULTI_PAR_VALUE_Zone_Control(zone, base) == value ? base + 4 : -1;
}

MultiClass::Int MultiClass::Find_Controller_Volume(Int zone)
{
    for (Int base : kSearchRows)
        if (Find_Controller_Match(zone, base, kVolumeController) >= 0)
            return base + 4;
    return -1;
}

MultiClass::Int MultiClass::Find_Controller_Pan(Int zone)
{
    for (Int base : kSearchRows)
        if (Find_Controller_Match(zone, base, kPanController) >= 0)
            return base + 4;
    return -1;
}

MultiClass::Int MultiClass::is_Controller_Volume(Int zone, Int p)
{
    const bool row = std::find(std::begin(kSearchRows), std::end(kSearchRows), p - 4) != std::end(kSearchRows);
    return row && Find_Controller_Match(zone, p - 4, kVolumeController) >= 0 ? p : -1;
}

MultiClass::Int MultiClass::is_Controller_Pan(Int zone, Int p)
{
    const bool row = std::find(std::begin(kSearchRows), std::end(kSearchRows), p - 4) != std::end(kSearchRows);
    return row && Find_Controller_Match(zone, p - 4, kPanController) >= 0 ? p : -1;
}

std::vector<MultiClass::Int> MultiClass::Array_controller_Slider_Blm()
{
    return sliderList({40, 50, 60, 70, 140, 150, 160, 170, 180});
}

std::vector<MultiClass::Int> MultiClass::Array_controller_Slider_Hesta()
{
    return sliderList({40, 50, 60, 70, 140, 150, 160, 170, 180});
}

std::vector<MultiClass::Int> MultiClass::Array_controller_Slider_Lumo()
{
    return sliderList({40, 50, 60, 70, 140, 190, 200, 210, 150, 160, 170, 180});
}
