/*
 * Works out how MIDI ports are named, compared and listed. Comparisons pass through two steps,
 * cutting a trailing address and lower-casing, so a saved name and a wanted device meet a port in
 * the same reduced form. Listing filters the system's names through the own-port test and keeps
 * the position of each survivor. Nothing here holds state; every result comes from the arguments
 * alone.
 */
#include "midi/PortNames.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace PortNames {

namespace {
std::string lower(std::string s)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
// Tests the half-open range [from, to); an empty range is false, so "Port 24:" does not count as
// having an address.
bool digits(const std::string& s, std::size_t from, std::size_t to)
{
    if (from >= to)
        return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}
} // namespace

std::string withoutAddress(const std::string& name)
{
    // For "Synth:Port 24:0" the last space is at 10 and the next colon at 13; both sides are
    // digits, so "Synth:Port" is left. "Port 1" has no colon after its space and stays whole.
    std::size_t space = name.find_last_of(' ');
    if (space == std::string::npos)
        return name;
    std::size_t colon = name.find(':', space + 1);
    if (colon == std::string::npos || !digits(name, space + 1, colon) || !digits(name, colon + 1, name.size()))
        return name;
    return name.substr(0, space);
}

bool sameName(const std::string& a, const std::string& b) { return lower(withoutAddress(a)) == lower(withoutAddress(b)); }

bool matchesDevice(const std::string& portName, const std::string& wanted)
{
    std::string n = lower(withoutAddress(portName));
    if (n == wanted)
        return true;
    std::size_t colon = n.find(':');
    if (colon == std::string::npos)
        return false;
    return n.substr(0, colon) == wanted || n.substr(colon + 1) == wanted;
}

Listing listPorts(const std::vector<std::string>& systemNames, std::size_t maxPorts)
{
    Listing l;
    for (std::size_t i = 0; i < systemNames.size() && l.names.size() < maxPorts; ++i) {
        if (isOwnPort(systemNames[i]))
            continue;
        // The index counts skipped ports too: if entry 0 is the editor's own, the first name
        // listed carries index 1.
        l.names.push_back(systemNames[i]);
        l.indices.push_back(static_cast<int>(i));
    }
    return l;
}

bool isOwnPort(const std::string& portName)
{
    std::size_t colon = portName.find(':');
    if (colon == std::string::npos)
        return false;
    std::string client = lower(portName.substr(0, colon));
    std::string own = lower(kOwnClientName);
    // The size test below demands at least one character after the hyphen.
    if (client == own)
        return true;
    // JACK gives a second client of the same name a number: "Vorlan Editor-01".
    return client.size() > own.size() + 1 && client.compare(0, own.size(), own) == 0 && client[own.size()] == '-' &&
           digits(client, own.size() + 1, client.size());
}

std::string connectedDeviceName(const std::optional<std::string>& connectionIds,
                                const std::function<std::optional<std::string>(int32_t id)>& findObject)
{
    if (!connectionIds)
        return {};
    const std::string& data = *connectionIds;
    for (std::size_t offset = 0; offset < data.size(); offset += 4) {
        if (offset + 4 > data.size())
            throw platform::OutOfBoundsException("connection list of " + std::to_string(data.size()) +
                                                 " bytes read at " + std::to_string(offset));
        int32_t id = 0;
        // Copied bytewise, as the string's data need not be aligned for an int32_t.
        std::memcpy(&id, data.data() + offset, sizeof id);
        if (id == 0)
            continue;
        if (std::optional<std::string> name = findObject(id))
            return *name;
    }
    return {};
}

std::string displayName(const std::string& systemName, const std::string& deviceName)
{
    return deviceName.empty() ? systemName : systemName + ":" + deviceName;
}

} // namespace PortNames
