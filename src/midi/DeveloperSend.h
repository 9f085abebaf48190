#pragma once
// What the developer windows send by hand: whole SysEx messages and command messages. Every
// field is checked before anything goes out (a SysEx message must run from F0 to F7 with data
// bytes between; channel 0..15; every controller value 0..127). A command message leaves the
// editor's parameter-message address cache asking for the whole address next time.
#include <cstdint>
#include <string>
#include <vector>

namespace DeveloperSend {

using Int = int64_t;

// Empty when sent; otherwise why nothing was sent.
std::string sysex(const std::string& message);

// A command message: controller 115 domain, 111 sub-domain, 112 action, then the three arguments
// + 8192 as MSB/LSB pairs on 113/114, 116/117, 118/119. rows receives the nine listing rows when
// it was sent.
std::string commandMessage(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3,
                           std::vector<std::string>* rows = nullptr);

} // namespace DeveloperSend
