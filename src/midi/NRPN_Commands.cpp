// Command messages: nine control changes on controllers 111 to 119 asking the instrument to
// add, duplicate or delete a layer or a zone.
#include "midi/NRPN_Module.h"

#include "midi/MIDI_Module.h"

#include <QtGlobal>
#include <cstdio>

namespace NRPN_Module {

namespace {

struct CommandCC {
    Int controller;
    Int data;
};

// The nine control changes in wire order, or nothing when a field cannot be carried. A command
// goes whole or not at all: a channel past 15 would make its status another kind of message (a
// program change from 16 on), and a field past its range a data byte the controller sender
// refuses, so the instrument would take the rest of the command with the controller it missed
// still holding the last command's value, another command than the one meant (a zone deleted for
// a layer duplicated).
bool buildCommand(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3,
                  std::array<CommandCC, 9>& out)
{
    auto byte = [](Int v) { return v >= 0 && v <= 127; };
    auto arg = [](Int v) { return v >= -8192 && v <= 8191; };
    if (channel < 0 || channel > 15 || !byte(domain) || !byte(subDomain) || !byte(action) || !arg(arg1) ||
        !arg(arg2) || !arg(arg3))
        return false;
    Halves a1 = Split(arg1), a2 = Split(arg2), a3 = Split(arg3);
    out = {{{115, domain}, {111, subDomain}, {112, action}, {113, a1.msb}, {114, a1.lsb}, {116, a2.msb},
            {117, a2.lsb}, {118, a3.msb}, {119, a3.lsb}}};
    return true;
}

bool sendCommand(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3)
{
    std::array<CommandCC, 9> ccs;
    if (!buildCommand(channel, domain, subDomain, action, arg1, arg2, arg3, ccs)) {
        qWarning("command message refused: a field is outside its range");
        return false;
    }
    // The command rewrites controllers 111 to 113 on its channel, and the cache cannot tell what
    // the instrument's other channels hold: the next parameter message carries its whole address.
    // (A cache set to channel 0, class 0 and address 0/0 would let a message on channel 0 of class
    // 0 leave out an address the instrument does not hold, and change another parameter.)
    Reset_NRPNs();
    for (const auto& cc : ccs)
        MIDI_Module::Send_CC(0xB0 + channel, cc.controller, cc.data);
    return true;
}

std::function<void(const std::string&)>& rowSink()
{
    static std::function<void(const std::string&)> sink;
    return sink;
}

} // namespace

void setTSARowSink(std::function<void(const std::string& row)> sink) { rowSink() = std::move(sink); }

void Send_TSA(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3)
{
    sendCommand(channel, domain, subDomain, action, arg1, arg2, arg3);
}

std::vector<std::string> TSA_Rows(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3)
{
    std::vector<std::string> rows;
    std::array<CommandCC, 9> ccs;
    if (!buildCommand(channel, domain, subDomain, action, arg1, arg2, arg3, ccs))
        return rows;
    char buf[64];
    for (const auto& cc : ccs) {
        std::snprintf(buf, sizeof buf, "%llX  %llX  %llX          (%lld)", (long long)(0xB0 + channel),
                      (long long)cc.controller, (long long)cc.data, (long long)cc.controller);
        rows.push_back(buf);
    }
    return rows;
}

void Send_TSA_test(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3)
{
    if (!sendCommand(channel, domain, subDomain, action, arg1, arg2, arg3))
        return;
    for (const auto& row : TSA_Rows(channel, domain, subDomain, action, arg1, arg2, arg3))
        if (rowSink())
            rowSink()(row);
}

} // namespace NRPN_Module
