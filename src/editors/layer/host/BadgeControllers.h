#pragma once
// Which modulation sources a layer-page badge knob may send as a MIDI controller. Only true MIDI
// controllers go out as CCs: sources 32-63 and 96 up name the instrument's internal sources
// (channel state, velocities, envelopes ...), and sending their numbers as CCs would change
// unrelated instrument state (CC 32-45 are LSBs, 100 is an RPN select).
#include <cstdint>

namespace layerhost {

constexpr bool isTrueMidiController(int64_t source)
{
    return (source >= 1 && source <= 31) || (source >= 64 && source <= 95);
}

} // namespace layerhost
