#pragma once
// The name of a stored FX preset by its ID, as the FX boxes are labelled.
#include <cstdint>
#include <string>

namespace FXPresetNamesModule {
// The stored preset's name (up to its first zero byte of 20); empty for an ID outside 0-8191,
// an empty preset, or before the store exists.
std::string FXPresetName(int64_t id);
} // namespace FXPresetNamesModule
