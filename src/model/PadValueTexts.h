#pragma once
// The value texts of the pads settings (kinds as in model/PadBlock.h): what a pads control shows,
// lists in its value menu and the pads value pop-up offers. The pads program shows the number and
// the name of the stored program of that number.
#include <cstdint>
#include <string>

namespace PadsModule {

using Int = int64_t;

// The text of a value of a setting kind; the empty text for any kind other than 101..107.
std::string Pad_Labels(Int kind, Int value);

std::string capPad_Control(Int value);    // below 0 "Switch", 0 "Arp", 1 "CC Sequencer", 2 "Note/Chords"
std::string capPad_Channel(Int value);    // below 0 "Current", 0 "Auto", n "Channel n"
std::string capPad_Program(Int value);    // 0 "Current Program", else number, three blanks, name
std::string capPad_VelMode(Int value);    // below 0 "PER NOTE", 0 "Auto", else the number
std::string capPad_SingleMode(Int value); // 0 "Off", else "On"
std::string capPad_Velocity(Int value);   // the number
std::string capPad_Key(Int value);        // below 0 "None", else note name and octave ("C 4" for 60)
// "C " .. "B " for 0..11 (each ends in one blank), else the empty text.
std::string KeyNumString(Int note);

} // namespace PadsModule
