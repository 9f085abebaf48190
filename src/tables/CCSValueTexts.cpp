/*
 * Turns the stored values of the CC step sequencer's controls into display text. Let_Label_CCS()
 * picks the wording by label type and passes named settings to the PCC_ functions, whose tables
 * are indexed by the value itself.
 */
#include "tables/CCSValueTexts.h"

#include <array>

namespace CCSValueTexts {

namespace {

template <std::size_t N>
std::string named(const std::array<const char*, N>& names, Int value)
{
    // Tested before the cast to size_t, where a negative value would become a huge index. For
    // kSyncs, 4 gives "Arp with Reset", while 5 and -1 come out as plain numbers.
    if (value >= 0 && value < static_cast<Int>(N))
        return names[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

// The value works as a sum of Local 1, MIDI 2 and USB 4, so 5 is "Local+USB"; the order must keep
// to that.
constexpr std::array<const char*, 8> kDestinations{"Zone", "Local", "MIDI", "Local+MIDI",
                                                   "USB",  "Local+USB", "MIDI+USB", "LOC+MIDI+USB"};
constexpr std::array<const char*, 5> kSyncs{"Free Run", "Every Note", "All Keys Up", "Arp", "Arp with Reset"};
constexpr std::array<const char*, 17> kModes{
    "User",          "Random",          "Random 32-96",    "Random 48-80",      "Random LoHi",
    "Random HiLo",   "Ramp LoHi",       "Ramp LoHi Rand1", "Ramp LoHi Rand2",   "Ramp HiLo",
    "Ramp HiLo Rand1", "Ramp HiLo Rand2", "Triang LoHiLo", "Triang HiLo Rand1", "Triang HiLo Rand2",
    "Tri HiLHio Rand1", "Tri HiLHio Rand2"};

} // namespace

std::string PCC_MIDIDest(Int value) { return named(kDestinations, value); }
std::string PCC_Sync(Int value) { return named(kSyncs, value); }
std::string PCC_Mode(Int value) { return named(kModes, value); }
std::string PCC_MIDIcc(Int value) { return value == 0 ? "None" : std::to_string(value); }

std::string Let_Label_CCS(Int labelType, Int value)
{
    switch (labelType) {
    // Stored from 0 but shown from 1: 63 reads "64".
    case kSteps: return std::to_string(value + 1);
    case kDestination: return PCC_MIDIDest(value);
    case kPercent: return std::to_string(value) + "%";
    case kController: return PCC_MIDIcc(value);
    case kSync: return PCC_Sync(value);
    case kNoteValue: return "1/" + std::to_string(value);
    case kMode: return PCC_Mode(value);
    default: return std::to_string(value);
    }
}

} // namespace CCSValueTexts
