#pragma once
// How the instrument lays out a layer's parameters for parameter messages of class 2: segment
// (controller 112), index (113) and parameter (114), and which layer setting each address holds.
// Written from the instrument's side, instance by instance, so it shares nothing with the editor's
// own address table: a wrong address there lands on another setting here, or on none.
#include <vector>

namespace testsupport::simlayer {

enum class Slot {
    None,     // the address holds nothing
    Setting,  // one setting, taken as its own value
    Packed,   // several settings in one value, or a translated value: the copy does not take it apart
};

struct Decoded {
    Slot slot = Slot::None;
    int number = -1; // the layer parameter number of a Setting
    // Values above 127 travel as value - 256 (signed block fields, envelope-control sources,
    // envelope times).
    bool wraps = false;
};

Decoded decode(int segment, int index, int parameter);
// Every layer parameter number that some address holds as a single setting, ascending.
std::vector<int> settingNumbers();

} // namespace testsupport::simlayer
