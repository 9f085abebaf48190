#pragma once
// FX modulation cells whose target parameter the instrument takes in another unit than the
// control's steps: the exception code of a cell (by the target's display and unit type), the
// value sent for it, the tempo-synced delay texts and the Depth cell texts.
//
// Codes: Depth 1030 (percentage, wet/dry: twice the value), 1020 (delay time, 1/12 beats), 1040
// (LFO rate), 1051 (gain), 822 (frequency); Adjust 1010 (delay time, 1/24 beats), 1011 (LFO
// rate), 1050 (gain), 22 (frequency). 0: no exception.
#include <cstdint>
#include <string>

namespace FXM_Exceptions_Module {

using Int = int64_t;

inline constexpr Int kDepthPercent = 1030;
inline constexpr Int kDepthDelay = 1020;
inline constexpr Int kDepthRate = 1040;
inline constexpr Int kDepthGain = 1051;
inline constexpr Int kDepthFrequency = 822;
inline constexpr Int kAdjustDelay = 1010;
inline constexpr Int kAdjustRate = 1011;
inline constexpr Int kAdjustGain = 1050;
inline constexpr Int kAdjustFrequency = 22;

// The code of a Depth or an Adjust cell; minimum, maximum and value are not used.
Int FXMOD_Exceptions_Depth(Int displayType, Int unitType, Int minimum, Int maximum, Int value);
Int FXMOD_Exceptions_Adjust(Int displayType, Int unitType, Int minimum, Int maximum, Int value);

// The value that goes into the parameter message in place of the control value for a cell of
// that code; 0 for a code without a conversion (callers pass only codes above 0).
Int Exception_Value_FXM(Int code, Int value);

// The frequency in whole hertz of semitone index u (0-139: 8 Hz to 25088 Hz), as the instrument
// takes it; 0 outside. For 11-30 it names the note one semitone above the index, unlike the box
// parameter's frequency text (FXF_25088HZ); the adjust cell of a frequency shows this value, so
// what is shown there is what is sent.
Int semitoneHertz(Int u);
// The frequency sent for an Adjust cell value: semitoneHertz(v + 12), at most 7459; 0 outside.
Int z_Adjust_8Hz(Int value);

// Beat text of a tempo-synced delay time in 1/24-beat steps ("5 2/24 bts"); empty outside 0-254.
std::string FXF_DlyTime(Int value);
// The same in 1/12-beat steps for a Depth cell; "0" outside 0-78.
std::string FXF_DlyTime_X(Int value);

// The text of a Depth cell whose code is above 0.
std::string Let_FX_VALUELAB_X(Int code, Int displayType, Int unitType, Int value);

// The texts Let_FX_VALUELAB_X falls back on, which the FX value texts provide: the ordinary text
// of an FX parameter value by display and unit type, and the signed cent text of a pitch. Until
// they are given those steps give the empty text.
struct ValueTexts {
    std::string (*parameterText)(Int displayType, Int unitType, Int value) = nullptr;
    std::string (*centText)(Int value) = nullptr;
};
void setValueTexts(const ValueTexts& texts);

} // namespace FXM_Exceptions_Module
