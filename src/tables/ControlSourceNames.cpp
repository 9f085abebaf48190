#include "tables/ControlSourceNames.h"

#include "tables/SourceNameRows.h"

namespace ControlSourceNames {

namespace {

// The rows only this table has: the physical controls with their numbers, the layer's own
// envelopes, functions and LFOs.
constexpr std::array<NumberNames::Row, 46> kOwn{{
    {3, "Knob 8"},
    {4, "CC Pedal 2"},
    {9, "9 Knob 9"},
    {11, "11 CC Pedal 1"},
    {12, "12 Slider 1"},
    {13, "13 Slider 2"},
    {14, "14 Knob 5"},
    {17, "17 Knob 6"},
    {18, "18 Knob 7"},
    {21, "21 Ribbon Section"},
    {22, "22 Slider 3"},
    {23, "23 Slider 4"},
    {24, "24 Slider 5"},
    {25, "25 Slider 6"},
    {26, "26 Slider 7"},
    {27, "27 Slider 8"},
    {28, "28 Slider 9"},
    {29, "29 Variation"},
    {41, "Data+MPr"},
    {64, "Sw.Pedal 1a"},
    {66, "Sw.Pedal 2a"},
    {67, "Sw.Pedal 2b"},
    {69, "69 Switch 4"},
    {71, "71 Knob 1"},
    {72, "72 Knob 3"},
    {73, "73 Knob 2"},
    {79, "79 Knob 4"},
    {80, "80 Switch 1"},
    {81, "81 Switch 2"},
    {82, "82 Switch 3"},
    {83, "83 Switch 4"},
    {85, "85 Switch 5"},
    {86, "86 Switch 6"},
    {87, "87 Switch 7"},
    {89, "89 Switch 8"},
    {90, "90 Switch 9"},
    {110, "ASR1"},
    {111, "ASR2"},
    {112, "FUN1"},
    {113, "FUN2"},
    {114, "LFO1"},
    {115, "LFO1PH"},
    {116, "LFO2"},
    {118, "FUN 3"},
    {119, "FUN 4"},
    {254, "Slid.9+Sw. 9"},
}};

} // namespace

// Declared extern in the header, so this constant table has one definition for all users.
constexpr std::array<NumberNames::Row, 107> kNames = NumberNames::merged(SourceNameRows::kShared, kOwn);

std::string name(int64_t number)
{
    std::string found = NumberNames::nameOrMidi(kNames, number);
    return found.empty() ? std::to_string(number) : found;
}

} // namespace ControlSourceNames
