#include "midi/CCS_Messages.h"
#include "midi/DumpReq_Module.h"

#include "midi/NRPN_Module.h"
#include "model/Win_Manage_Module.h"

namespace CCS_Messages {

namespace {

struct Code {
    Int param, code;
    bool lane;
};
constexpr Code kCodes[] = {{0, 0, false},  {15, 1, false},  {27, 2, false},  {23, 3, false},  {31, 4, false},
                           {35, 5, false}, {55, 7, true},   {67, 8, true},   {75, 9, true},   {71, 10, true},
                           {79, 11, true}, {59, 12, true},  {63, 13, true},  {99, 14, false}, {147, 15, false},
                           {195, 16, false}, {243, 17, false}};

} // namespace

std::array<Int, 3> get_TPN_ccs(Int param, Int lane)
{
    for (const Code& c : kCodes) {
        if (c.param != param)
            continue;
        if (c.code >= 14)
            return {11, lane, c.code};
        return {11, c.lane ? lane : 0, c.code};
    }
    return {0, 0, 0};
}

bool Send_NRPN_CCS(Int channel, Int param, Int lane, Int value)
{
    const auto a = get_TPN_ccs(param, lane);
    if (a[0] + a[1] + a[2] == 0)
        return false;
    // Lanes 0..3, steps 0..63: anything else would not be a data byte the instrument reads.
    if (a[2] >= 14 ? (lane < 0 || lane > 63) : (a[1] < 0 || a[1] > 3))
        return false;
    // A channel outside 0..15 is no controller status of the channel, and a value that does not
    // fit fourteen bits would put a byte of 128 or more into the message: neither is sent.
    if (channel < 0 || channel > 15)
        return false;
    const Int v = value + 8192 + (param == 27 ? 1 : 0);
    if (v < 0 || v > 16383)
        return false;
    // The message goes on the channel whose sequencer was edited (in multi mode that channel is
    // the zone), not on whichever channel is current: an edit stored for another channel would
    // otherwise change the current channel's sequencer on the instrument, and the edited one's
    // would never get it.
    const bool multiMode = Win_Manage_Module::Mtn_Mode == 1;
    const Int zone = multiMode ? channel : 0;
    const bool sent = NRPN_Module::Send_NRPN_Part(channel, 1, zone, a[0], a[1], a[2], v / 128, v % 128);
    // In multi mode the zone's sequencer is the edit multi's: a reply of it asked for before
    // is older than the edit.
    if (sent && multiMode)
        DumpReq_Module::setupEditSent(2, zone);
    return sent;
}

} // namespace CCS_Messages
