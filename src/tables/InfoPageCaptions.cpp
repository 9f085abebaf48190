/*
 * Gives the info page its captions for control numbers and subsystem numbers. Both lookups search
 * a constant table; controls without a row get a caption built from the number, while subsystems
 * without one get the empty text.
 */
#include "tables/InfoPageCaptions.h"

namespace InfoPageCaptions {

constexpr std::array<NumberNames::Row, 32> kControlCaptions{{
    {1, "MOD WHEEL"},
    {2, "BREATH"},
    {3, "KNOB 8"},
    {9, "KNOB 9"},
    {12, "SLIDER 1"},
    {13, "SLIDER 2"},
    {14, "KNOB 5"},
    {17, "KNOB 6"},
    {18, "KNOB 7"},
    {22, "SLIDER 3"},
    {23, "SLIDER 4"},
    {24, "SLIDER 5"},
    {25, "SLIDER 6"},
    {26, "SLIDER 7"},
    {27, "SLIDER 8"},
    {28, "SLIDER 9"},
    {29, "VARIATION"},
    {64, "SWITCH PDl"},
    {71, "KNOB 1"},
    {72, "KNOB 3"},
    {73, "KNOB 2"},
    {79, "KNOB 4"},
    {80, "SWITCH 1"},
    {81, "SWITCH 2"},
    {82, "SWITCH 3"},
    {83, "SWITCH 4"},
    {85, "SWITCH 5"},
    {86, "SWITCH 6"},
    {87, "SWITCH 7"},
    {89, "SWITCH 8"},
    {90, "SWITCH 9"},
    {128, "Description"},
}};

constexpr std::array<NumberNames::Row, 13> kSubSystems{{
    {0, "Global"},
    {1, "Synth"},
    {2, "Aux 1"},
    {3, "Aux 2"},
    {4, "Prg Insert"},
    {5, "Layer Insert 1"},
    {6, "Layer Insert 2"},
    {7, "Layer Insert 3"},
    {8, "Layer Insert 4"},
    {9, "Layer Insert 5"},
    {10, "Layer Insert 6"},
    {11, "Layer Insert 7"},
    {12, "Layer Insert 8"},
}};

std::string controlCaption(int64_t number)
{
    // The table is asked before the range test, so 128 gives its own row and never reaches the
    // "CC# " text. An empty result counts as not found, so a row with an empty caption would act
    // as if absent.
    const std::string_view found = NumberNames::find(kControlCaptions, number);
    if (!found.empty())
        return std::string(found);
    // Examples: 7 has no row and gives "Controller #7", 200 gives "CC# 200"; a negative number
    // also takes this branch.
    if (number < 128)
        return "Controller #" + std::to_string(number);
    return "CC# " + std::to_string(number);
}

std::string subSystemName(int64_t number) { return std::string(NumberNames::find(kSubSystems, number)); }

} // namespace InfoPageCaptions
