#pragma once
// What a run that stopped short says about the objects it did not do: a send that stopped names
// what the instrument did not confirm, a write what it did not write, a receive what it did not
// ask for. One wording for every run: consecutive IDs of one kind are told as a range
// ("programs 4100 to 8191"), a short list names each object ("program 4099 \"Lead\"").
//
// Plain text, no Qt.
#include <cstdint>
#include <string>
#include <vector>

namespace RunReport {

// One object of a run: its kind ("program", "channel"), its number (0 or less: none, as for
// "the edit multi") and its name (may be empty).
struct Item {
    std::string kind;
    int64_t id = 0;
    std::string name;
};

// The items as one phrase, in their order: "program 4099 \"Lead\", program 4101 \"Bass\"", or
// with more than kNamedAtMost items, ranges without names: "programs 4099 to 8191". Empty for none.
inline constexpr std::size_t kNamedAtMost = 8;
std::string listed(const std::vector<Item>& items);

// IDs first..last of one kind as a phrase: "CCS preset 5", "CCS presets 5 to 20".
std::string range(const std::string& kind, int64_t first, int64_t last);

// The kind word of an object-transfer type code ("program", "FX chain", ...).
std::string kindOfType(int64_t typeCode);

} // namespace RunReport
