#pragma once
// The value texts of the CC step sequencer's settings, chosen by a control's label type: the
// MIDI destinations, the sync and lane-mode names, controller numbers, percentages, the note value
// and the step count (shown one above the value it is edited as).
#include <cstdint>
#include <string>

namespace CCSValueTexts {

using Int = int64_t;

// Label types the sequencer's controls carry.
inline constexpr Int kNumber = 331, kSteps = 332, kDestination = 333, kPercent = 334, kSigned = 335,
                     kController = 336, kSync = 337, kNoteValue = 338, kMode = 341;
// A value menu that was dismissed returns this.
inline constexpr Int kMenuCancel = 999;

std::string Let_Label_CCS(Int labelType, Int value);
std::string PCC_MIDIDest(Int value);
std::string PCC_Sync(Int value);
std::string PCC_Mode(Int value);
std::string PCC_MIDIcc(Int value);

} // namespace CCSValueTexts
