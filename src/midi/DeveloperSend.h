#pragma once
// What the developer windows send by hand: whole SysEx messages, single parameter messages and
// command messages. Every field is checked before anything goes out (a SysEx message must run
// from F0 to F7 with data bytes between; channel 0..15; every controller value 0..127), and a
// developer message leaves the editor's parameter-message address cache as it was: it carries its
// whole address itself, and when it went out on the channel the cache remembers, the cached
// address controllers are sent again afterwards so the instrument holds what the cache says.
#include <cstdint>
#include <string>
#include <vector>

namespace DeveloperSend {

using Int = int64_t;

// Empty when sent; otherwise why nothing was sent.
std::string sysex(const std::string& message);

// Channel, class, three address values, parameter number and the value's two halves.
std::string parameterMessage(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter,
                             Int msb, Int lsb);

// A command message: controller 115 domain, 111 sub-domain, 112 action, then the three arguments
// + 8192 as MSB/LSB pairs on 113/114, 116/117, 118/119. rows receives the nine listing rows when
// it was sent.
std::string commandMessage(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3,
                           std::vector<std::string>* rows = nullptr);

} // namespace DeveloperSend
