/*
 * Turns a controller destination number into its display name, combining a rule for plain MIDI
 * controllers with a table for the rest. name() tries the rule first, then the table, then falls
 * back to a fixed text. The header's extern declaration of kNames has to be seen before the
 * definition, since a constexpr array would otherwise be local to this source file.
 */
#include "tables/SetupDestNames.h"

namespace SetupDestNames {

// The misspellings "Key Numuber" and "Tranpsose" are the instrument's own texts.
constexpr std::array<NumberNames::Row, 66> kNames{{
    {-1, "OFF"},
    {0, "Bank"},
    {96, "Data Incr"},
    {97, "Data Decr"},
    {98, "NRegParL"},
    {99, "NRegParM"},
    {100, "RegParL"},
    {101, "RegParM"},
    {120, "Sound OFF"},
    {121, "Reset Cntrs"},
    {122, "Local (MIDI 122)"},
    {123, "Notes OFF"},
    {124, "Poly"},
    {125, "Omni"},
    {126, "Mono ON"},
    {127, "Mono OFF"},
    {128, "Pitch"},
    {129, "Pitch Reverse"},
    {130, "Pitch Up"},
    {131, "Pitch Down"},
    {132, "Pressure"},
    {133, "Tempo"},
    {134, "Key Numuber"},
    {135, "Key Velocity"},
    {136, "Program Incr"},
    {137, "Program Decr"},
    {138, "Program Goto"},
    {139, "Multi Incr"},
    {140, "Multi Decr"},
    {141, "Multi GoTo"},
    {142, "Start"},
    {143, "Stop"},
    {144, "Continue"},
    {145, "Tranpsose Up"},
    {146, "Tranpsose Down"},
    {147, "Arp On/Off"},
    {148, "CC Seq On/Off"},
    {149, "Mute Zone"},
    {150, "Arp Order"},
    {151, "Arp Beats"},
    {152, "Arp Shift"},
    {153, "Arp Limit"},
    {154, "Arp Lmt Op"},
    {155, "Arp Vel"},
    {156, "Arp Dur"},
    {157, "Latch Sustain"},
    {158, "Latch 2 Sost"},
    {160, "Sus Latch"},
    {161, "Panic"},
    {162, "Solo Zone"},
    {163, "Riff On/Off"},
    {165, "Riff Duration"},
    {166, "Riff Velocity"},
    {167, "Riff Delay"},
    {168, "Tap Tempo"},
    {170, "-Arp Shift"},
    {171, "Shift Patt"},
    {172, "Shift Bank"},
    {173, "Vel Patt"},
    {174, "Vel Bank"},
    {175, "Vel Fixed"},
    {176, "ShKeyNum"},
    {177, "Shift Key"},
    {178, "ShKeyNum+Vel"},
    {180, "Chan Intonat"},
    {181, "Chan Int Key"},
}};

// The gaps 0, 96-101 and 120-127 are the controller numbers that have rows in kNames.
bool isNumbered(int64_t destination)
{
    return (destination >= 1 && destination <= 95) || (destination >= 102 && destination <= 119);
}

std::string name(int64_t destination)
{
    if (isNumbered(destination))
        return NumberNames::midiTwoDigits(destination);
    // An empty result counts as not found, so a row with an empty text would also show as unused.
    const std::string_view found = NumberNames::find(kNames, destination);
    if (!found.empty())
        return std::string(found);
    // Reached inside the range too: 159, 164, 169 and 179 have no row, nor does anything below -1
    // or above 181.
    return "Unused";
}

} // namespace SetupDestNames
