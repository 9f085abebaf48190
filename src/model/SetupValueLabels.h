#pragma once
// The value texts of setup (multi) parameters by value-text kind, as the setup and master
// controls show them. An empty text means the value has none (value lists leave it out); a kind
// without texts of its own shows the plain number.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Setup_Module {

std::string Let_Setup_Label(int64_t kind, int64_t value);

// A stored program as the multi shows it: its ID, three blanks and its name.
std::string programText(int64_t id);

// The items of a value menu: every value from first to last (both included) that has a text,
// in rising order, each with its text.
std::vector<std::pair<int64_t, std::string>> valueMenuItems(int64_t kind, int64_t first, int64_t last);

} // namespace Setup_Module
