#pragma once
// How the instrument lays out a layer's parameters for parameter messages of class 2: segment
// (controller 112), index (113) and parameter (114), and which layer setting each address holds.
// Written from the instrument's side, instance by instance, so it shares nothing with the editor's
// own address table: a wrong address there lands on another setting here, or on none.
#include "platform/ByteBuffer.h"

#include <vector>

namespace testsupport::simlayer {

enum class Slot {
    None,     // the address holds nothing
    Setting,  // one setting, taken as its own value
    Packed,   // several settings in one value, or a translated value (applyPacked)
};

struct Decoded {
    Slot slot = Slot::None;
    int number = -1; // the layer parameter number of a Setting
    // Values above 127 travel as value - 256 (signed block fields, envelope-control sources,
    // envelope times).
    bool wraps = false;
};

Decoded decode(int segment, int index, int parameter);
// A packed or translated value taken into the layer image as the instrument keeps it: each
// setting's bits land in the byte that holds them (the velocity limits and the playback mode
// bring their byte's free bits along; the pitch-bend mode travels in the instrument's own order,
// 0 for the editor's 1). In an organ program the pitch (10, 0, 15) is the image byte itself, the
// timbre shift added. False where the address holds no packed value.
bool applyPacked(int segment, int index, int parameter, int value, bool organ, platform::ByteBuffer& image);
// Every layer parameter number that some address holds as a single setting, ascending.
std::vector<int> settingNumbers();

} // namespace testsupport::simlayer
