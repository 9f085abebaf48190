#pragma once
// The dump requests among the messages the editor sent: each a request of the dump protocol
// (mode 0: the header, type, ID in two bytes, slot, part, sub-index, mode, F7), in words.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// "type 2, ID 0, slot 0, part 0, sub 0" for each dump request from message `from` on.
inline std::vector<std::string> dumpRequestsIn(const std::vector<std::string>& sent, std::size_t from = 0)
{
    std::vector<std::string> requests;
    for (std::size_t i = from; i < sent.size(); ++i) {
        const std::string& m = sent[i];
        if (m.size() != 13 || uint8_t(m[0]) != 0xF0 || uint8_t(m[1]) == 0x7E || uint8_t(m[11]) != 0 ||
            uint8_t(m[12]) != 0xF7)
            continue;
        const auto at = [&m](std::size_t k) { return std::to_string(uint8_t(m[k])); };
        requests.push_back("type " + at(5) + ", ID " + std::to_string(uint8_t(m[6]) * 128 + uint8_t(m[7])) +
                           ", slot " + at(8) + ", part " + at(9) + ", sub " + at(10));
    }
    return requests;
}

} // namespace testsupport
