#pragma once
// Comparing MIDI port names. Saved names find their port again by name, with letter case ignored.
// Some MIDI systems append a changing address to a port's name (ALSA: "Device:Port 24:0"); it is
// left out of the comparison so that a port plugged in at another place is still found.
#include <string>

namespace PortNames {

// The name without a trailing system address " <digits>:<digits>".
std::string withoutAddress(const std::string& name);

// The two names are the same port name: equal, letter case ignored, addresses left out.
bool sameName(const std::string& a, const std::string& b);

// A listed port is the instrument's when its whole name, or its device part (before the first
// ":"), or its port part (after it), lower-cased and without address, equals wanted (lower case).
// Names must be equal, not merely begin with wanted.
bool matchesDevice(const std::string& portName, const std::string& wanted);

} // namespace PortNames
