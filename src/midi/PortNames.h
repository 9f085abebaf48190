#pragma once
// Comparing MIDI port names. Saved names find their port again by name, with letter case ignored.
// Some MIDI systems append a changing address to a port's name (ALSA: "Device:Port 24:0"); it is
// left out of the comparison so that a port plugged in at another place is still found.
#include <string>
#include <vector>

namespace PortNames {

// The name without a trailing system address " <digits>:<digits>".
std::string withoutAddress(const std::string& name);

// The two names are the same port name: equal, letter case ignored, addresses left out.
bool sameName(const std::string& a, const std::string& b);

// A listed port is the instrument's when its whole name, or its device part (before the first
// ":"), or its port part (after it), lower-cased and without address, equals wanted (lower case).
// Names must be equal, not merely begin with wanted.
bool matchesDevice(const std::string& portName, const std::string& wanted);

// The editor's own ports, which some MIDI systems list among the others (ALSA lists every
// client's ports, the editor's included): "Vorlan Editor:...", and under JACK, which numbers
// clients of the same name, also "Vorlan Editor-01:...".
inline constexpr const char* kOwnClientName = "Vorlan Editor";
bool isOwnPort(const std::string& portName);

// The ports a listing shows: the system's, without the editor's own, at most maxPorts; with the
// system's index of each (the index the transport opens).
struct Listing {
    std::vector<std::string> names;
    std::vector<int> indices;
};
Listing listPorts(const std::vector<std::string>& systemNames, std::size_t maxPorts);

} // namespace PortNames
