#pragma once
// Comparing MIDI port names. Saved names find their port again by name, with letter case ignored.
// Some MIDI systems append a changing address to a port's name (ALSA: "Device:Port 24:0"); it is
// left out of the comparison so that a port plugged in at another place is still found (compared
// whole, a saved port would never be found again once its address changed, and the instrument
// would stay unconnected at every later start).
#include <cstdint>
#include <functional>
#include <optional>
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
// system's index of each (the index the transport opens). The editor's own ports are left out: the
// output connected to the editor's own input would bring every message it sends back as the
// instrument's answer, stored into the edit buffers.
struct Listing {
    std::vector<std::string> names;
    std::vector<int> indices;
};
Listing listPorts(const std::vector<std::string>& systemNames, std::size_t maxPorts);

// The name of the device connected to a port, from the port's connection list: the 32-bit signed
// unique IDs of the objects connected to it, one after another in the machine's byte order (none:
// the port has no such list). IDs of 0 and IDs that find no object are passed over; the first
// object found gives its name (empty when it has none), and only that one is named. Empty when
// nothing is found. A list that ends inside an ID raises out of bounds at that ID.
// findObject: the name of the object of an ID (nullopt: no object; an empty name: one without a
// name).
std::string connectedDeviceName(const std::optional<std::string>& connectionIds,
                                const std::function<std::optional<std::string>(int32_t id)>& findObject);

// The name a port is listed under: its system name and, when a connected device is named,
// ":" and that name.
std::string displayName(const std::string& systemName, const std::string& deviceName);

} // namespace PortNames
