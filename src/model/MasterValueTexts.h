#pragma once
// Value texts of the global settings (master) controls by label code, and the item list of a
// master value menu. The label code is the number the control's descriptor puts in its Param,
// not the master parameter number; several controls share one code.
#include <cstdint>
#include <string>
#include <vector>

namespace Mtn_MIDI_MODE_Module {

// The text of value v under label code; a code without a row gives the decimal of v.
std::string Let_MASTER_Label(int64_t code, int64_t v);
// "None" below 0, "New Song" for 0, "Song n" above.
std::string Default_Song(int64_t song);

// One item of a value menu: its caption and the value it stands for.
struct ValueMenuItem {
    std::string caption;
    int64_t value;
    bool operator==(const ValueMenuItem&) const = default;
};
// The items of the value menu of code over first..last in rising order: one per value whose
// text is not empty. Empty when last is below first.
std::vector<ValueMenuItem> ValueMenuItems(int64_t code, int64_t first, int64_t last);

} // namespace Mtn_MIDI_MODE_Module

namespace Mtn_Labels_Module {

std::string MSF_Destin(int64_t v);   // MIDI destination, 0..7
std::string MSF_DigiOut(int64_t v);  // digital output rate, 0..9
std::string MSF_PressMap(int64_t v); // pressure map, 1..7
std::string MSF_VeloMap(int64_t v);  // velocity map, 1..10
// The audio input and output page, codes 500-520; a value a row does not list gives its decimal.
std::string MFS_Audio_io(int64_t code, int64_t v);

} // namespace Mtn_Labels_Module
