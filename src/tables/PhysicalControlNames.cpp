/*
 * Answers two questions about a control-source number from two constant tables that share no
 * entry: which label its physical control has, and whether it is one of the plain controller
 * numbers; 0 and 21, for example, are in neither.
 */
#include "tables/PhysicalControlNames.h"

#include <algorithm>

namespace PhysicalControlNames {

constexpr std::array<NumberNames::Row, 34> kNames{{
    {12, "Slider 1"},
    {13, "Slider 2"},
    {22, "Slider 3"},
    {23, "Slider 4"},
    {24, "Slider 5"},
    {25, "Slider 6"},
    {26, "Slider 7"},
    {27, "Slider 8"},
    {28, "Slider 9"},
    {71, "Knob 1"},
    {73, "Knob 2"},
    {72, "Knob 3"},
    {79, "Knob 4"},
    {14, "Knob 5"},
    {17, "Knob 6"},
    {18, "Knob 7"},
    {3, "Knob 8"},
    {9, "Knob 9"},
    {80, "Switch 1"},
    {81, "Switch 2"},
    {82, "Switch 3"},
    {83, "Switch 4"},
    {85, "Switch 5"},
    {86, "Switch 6"},
    {87, "Switch 7"},
    {89, "Switch 8"},
    {90, "Switch 9"},
    {29, "Variation"},
    {64, "Sw.Pedal 1a"},
    {66, "Sw.Pedal 2a"},
    {67, "Sw.Pedal 2b"},
    {69, "Switch 4"},
    {11, "CC Pedal 1"},
    {4, "CC Pedal 2"},
}};

// The size must match the list: a missing entry would be filled with 0, and isMidiNamed(0) would
// turn true.
constexpr std::array<int64_t, 27> kMidiNamed{
    2, 5, 6, 7, 8, 10, 15, 16, 19, 20, 30, 31, 65, 68, 70, 74, 75, 76, 77, 78, 84, 88, 91, 92, 93, 94, 95,
};

std::string name(int64_t number) { return std::string(NumberNames::find(kNames, number)); }

bool isMidiNamed(int64_t number)
{
    return std::find(kMidiNamed.begin(), kMidiNamed.end(), number) != kMidiNamed.end();
}

} // namespace PhysicalControlNames
