#include "midi/DeveloperSend.h"

#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"

#include <array>
#include <utility>

namespace DeveloperSend {

namespace {

bool dataByte(Int v) { return v >= 0 && v <= 127; }

std::string checkChannel(Int channel)
{
    return channel >= 0 && channel <= 15 ? std::string() : "channel " + std::to_string(channel) + " is not 1..16";
}

std::string sendAll(Int channel, const std::vector<std::pair<int, Int>>& controllers)
{
    for (const auto& [controller, value] : controllers)
        if (!dataByte(value))
            return "controller " + std::to_string(controller) + " would carry " + std::to_string(value) +
                   ", not 0..127";
    for (const auto& [controller, value] : controllers)
        if (!MIDI_Module::Send_CC(0xB0 + channel, controller, value))
            return "the MIDI output refused controller " + std::to_string(controller);
    return {};
}

} // namespace

std::string sysex(const std::string& message)
{
    if (message.empty())
        return "no message";
    if (!MIDI_Module::isWellFormedSysex(message))
        return "not sent: a SysEx message must begin with F0, end with F7 and hold bytes 00..7F between";
    return MIDI_Module::Send_sysex(message) ? std::string() : "the MIDI output refused the message";
}

std::string commandMessage(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3,
                           std::vector<std::string>* rows)
{
    if (std::string why = checkChannel(channel); !why.empty())
        return why;
    for (Int a : {arg1, arg2, arg3})
        if (a < -8192 || a > 8191)
            return "argument " + std::to_string(a) + " is outside -8192..8191";
    const auto h1 = NRPN_Module::Split(arg1), h2 = NRPN_Module::Split(arg2), h3 = NRPN_Module::Split(arg3);
    std::string why = sendAll(channel, {{115, domain}, {111, subDomain}, {112, action}, {113, h1.msb}, {114, h1.lsb},
                                        {116, h2.msb}, {117, h2.lsb}, {118, h3.msb}, {119, h3.lsb}});
    // Controllers 111 to 113 now hold the command's fields on that channel, and the instrument's
    // other channels hold what the cache cannot tell: the editor's next parameter message carries
    // its whole address. A cache set to channel 0 and class 0 instead would let a channel-0
    // message leave out an address the instrument does not hold, and reach another parameter.
    if (why.empty() || why.rfind("the MIDI output refused", 0) == 0)
        NRPN_Module::Reset_NRPNs();
    if (why.empty() && rows)
        *rows = NRPN_Module::TSA_Rows(channel, domain, subDomain, action, arg1, arg2, arg3);
    return why;
}

} // namespace DeveloperSend
