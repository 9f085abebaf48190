/*
 * Turns an FX modulation source number into its caption. The rows below are joined at compile time
 * with a set shared through SourceNameRows, and lookups go to the joined table. The table is
 * constant, so calls need no set-up.
 */
#include "tables/FXSourceNames.h"

#include "tables/SourceNameRows.h"

namespace FXSourceNames {

namespace {

// The rows only this table has: the MIDI controllers by name and the FX chain's own functions,
// LFOs and ASRs.
constexpr std::array<NumberNames::Row, 44> kOwn{{
    {2, "Breath"},
    {4, "Foot"},
    {5, "Port Time"},
    {7, "Volume"},
    {8, "Balance"},
    {11, "CC Pedal 1"},
    {12, "Slider 1"},
    {13, "Slider 2"},
    {16, "Control A"},
    {17, "Control B"},
    {18, "Control C"},
    {19, "Control D"},
    {21, "Ribbon Sect"},
    {22, "Slider 3"},
    {23, "Slider 4"},
    {28, "Slider 9"},
    {29, "Variation"},
    {38, "FX ASR 2"},
    {39, "FX FUN 2"},
    {40, "FX LFO 2"},
    {41, "Data + Mpr"},
    {42, "FX FUN 4"},
    {64, "Sw. Pedal 1a"},
    {65, "Port Sw"},
    {66, "Sw. Pedal 2a"},
    {67, "Sw. Pedal 2b"},
    {68, "Legato Sw"},
    {69, "Switch 4"},
    {80, "Control E"},
    {81, "Control F"},
    {82, "Switch 3"},
    {83, "Control H"},
    {90, "Switch 9"},
    {91, "FX Depth"},
    {110, "FX ASR 1"},
    {111, "ASR 2"},
    {112, "FX FUN 1"},
    {113, "FUN 2"},
    {114, "FX LFO 1"},
    {115, "FX LFO 1 PH"},
    {116, "FX LFO 2"},
    {118, "FX FUN 3"},
    {119, "FX FUN 4"},
    {254, "Slider 9+Switch 9"},
}};

} // namespace

// The extern declaration in the header gives this constexpr table external linkage. A row added to
// kOwn changes its size of 44 and also the 105 here and in the header.
constexpr std::array<NumberNames::Row, 105> kNames = NumberNames::merged(SourceNameRows::kShared, kOwn);

std::string name(int64_t number)
{
    return NumberNames::nameOrMidi(kNames, number);
}

} // namespace FXSourceNames
