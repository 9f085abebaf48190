#pragma once
// The main category names of programs (entries 0-256), as the main window's modules fill them
// at start-up. The widgets read them through this hook; until a provider is installed every
// name is empty (and the first use is logged).
#include <cstdint>
#include <functional>
#include <string>

namespace ProgramCategoryNames {

constexpr int64_t kEntries = 257;

// The name of main category n; an empty text for n outside 0-256 or with no provider.
std::string mainCategory(int64_t n);
// Installs the provider (an empty function removes it).
void install(std::function<std::string(int64_t)> provider);

} // namespace ProgramCategoryNames
