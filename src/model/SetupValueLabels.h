#pragma once
// The value texts of setup (multi) parameters by value-text kind, as the setup and master
// controls show them. An empty text means the value has none (value lists leave it out); a kind
// without texts of its own shows the plain number.
#include <cstdint>
#include <string>

namespace Setup_Module {

std::string Let_Setup_Label(int64_t kind, int64_t value);

} // namespace Setup_Module
